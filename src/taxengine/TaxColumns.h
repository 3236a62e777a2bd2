#pragma once

#include "TaxTypes.h"

#include "db/Recordset.h"

#include <QVariant>

// Reading rule columns and binding the dates the engine's writers take as texts.
namespace tax {

// A number column of the current row; NULL or blank gives no value.
Num numberOf(const db::Recordset &rs, const QString &column);
// The date a text names, bound as a date; a text that is no date binds NULL.
QVariant dateOrNull(const QString &text);
// "?, ?, ?" for n values.
QString placeholders(qsizetype count);

} // namespace tax
