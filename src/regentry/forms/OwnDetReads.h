#pragma once

#include "common/CodedItems.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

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

// The code that ends a list item ("CITY MOTORS: 1234", "MOTOR CAR: 007"),
// whatever its number of digits; an item without a colon ends in a code of
// the list's usual width.
inline int codeAtEnd(const QString &item, int width)
{
    return item.contains(QLatin1Char(':')) ? Main::lastCode(item) : int(rt::val(item.right(width)));
}

} // namespace ownDet
