#pragma once

#include "taxengine/TaxTypes.h"

#include "platform/db/Recordset.h"

#include <QDate>

// Reading the rule rows and columns of the engine's tables.
namespace tax {

// The class's parameter row in force on the day (none when the class has no
// row for it); a failing query throws db::DbError.
db::Recordset classParametersOn(qint64 vchClass, const QDate &day);

// A number column of the current row; NULL or blank gives no value.
Num numberOf(const db::Recordset &rs, const QString &column);

} // namespace tax
