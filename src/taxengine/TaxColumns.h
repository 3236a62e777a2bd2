#pragma once

#include "TaxTypes.h"

#include "db/Recordset.h"

// Reading the rule columns of the engine's tables.
namespace tax {

// A number column of the current row; NULL or blank gives no value.
Num numberOf(const db::Recordset &rs, const QString &column);

} // namespace tax
