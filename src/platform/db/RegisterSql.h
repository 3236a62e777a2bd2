#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

// Small SQL helpers every data class shares: bound IN lists, date values,
// row existence on the shared connection. (The namespace keeps the name it
// had when only the register used them.)
namespace RegisterSql {

// An open record set without rows: the answer to a request a reader has no statement for.
db::Recordset emptyResult();

// True when the record set stands on a row; a closed record set throws db::DbError.
bool hasRow(const db::Recordset &rs);
// True when the query answers a row; a failing query throws db::DbError.
bool anyRow(const QString &sql, const QVariantList &params = {});

// A date text (dd-mmm-yyyy or any accepted form) as a bound date value; NULL
// when the text is no date.
QVariant dateValue(const QString &dateText);
// The same for a date a writer cannot do without: a text that is no date (an
// empty one included) throws db::DbError "The <what> "<text>" is not a date; nothing was saved.",
// and so does a date outside the days a typed date may name (dateRangeRefusal).
QVariant requiredDate(const QString &dateText, const QString &what);
// A date a writer stores lies between 01-Jan-1930 and the server's day plus
// 100 years, both included, as a date box takes a typed date: a clearance "to
// 2999" or a year "0024" is a slip of the keys, not a day. The refusal names
// what the date is; "" for a date within.
QString dateRangeRefusal(const QDate &date, const QString &what);
// The refusal of a text that is no date, named by what it dates.
QString notADateText(const QString &dateText, const QString &what);
// An optional date: NULL for an empty text; any other text must be a date.
QVariant optionalDate(const QString &dateText, const QString &what);
// A number typed as text; a text that is no number throws db::DbError.
double requiredNumber(const QString &text, const QString &what);

// The values of the big OWNER statements: a number equal to 0 is written as
// NULL (0.5 and 10 stay); texts, dates and NULLs are left as they are.
QVariantList zeroAsNull(const QVariantList &values);

// The bound form of a list of values for an IN (...): "?, ?, ?" and the values.
QString placeholders(qsizetype count);
template <typename T> QVariantList values(const QList<T> &items)
{
    QVariantList out;
    for (const T &item : items)
        out.append(item);
    return out;
}

// A code written with at least three digits ("007").
QString code3(qint64 code);

// A count read from a query's first column, 64-bit so a large count cannot overflow.
qint64 countOf(const db::Recordset &rs, const QString &alias);

} // namespace RegisterSql
