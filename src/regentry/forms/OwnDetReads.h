#pragma once

#include "platform/db/Recordset.h"
#include "platform/runtime/Dates.h"

#include <QDate>

// Reads of the registration entry screen: a failed read is raised and shown
// as the error it is, never taken for an empty register.
namespace ownDet {

inline const db::Recordset &checked(const db::Recordset &rs)
{
    if (const db::DbError *failure = rs.failure())
        throw *failure;
    return rs;
}

// A date column as the screen shows it ("" when null).
inline QString dateText(const db::Recordset &row, const QString &column)
{
    const QDate date = row.field(column).toDate();
    return date.isValid() ? rt::formatDate(date) : QString();
}

} // namespace ownDet
