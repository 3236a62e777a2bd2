/*
 * Turns typed texts and query answers into what statements bind and callers count. On the writing
 * side a text is trimmed and parsed, then a needed date is checked against the permitted days,
 * with a refusal thrown as DbError before a value is handed back. On the reading side, row tests
 * and counts look only at the current row of a record set. Two paths reach the shared connection:
 * the row test that takes SQL, and the range check for dates it can't settle by itself.
 */
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"
#include "platform/db/SharedConnection.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace RegisterSql {

db::Recordset emptyResult()
{
    // The two-argument constructor gives an open set, so hasRow answers false here; a default
    // Recordset is closed and would throw instead.
    return db::Recordset(QStringList(), QList<QVariantList>());
}

bool hasRow(const db::Recordset &rs)
{
    return !rs.bof() && !rs.eof();
}

bool anyRow(const QString &sql, const QVariantList &params)
{
    return hasRow(db::sharedConnection().query(sql, params));
}

QVariant dateValue(const QString &dateText)
{
    const auto date = rt::parseDate(dateText.trimmed());
    return date ? QVariant(*date) : QVariant();
}

QVariant requiredDate(const QString &dateText, const QString &what)
{
    const QVariant date = dateValue(dateText);
    if (date.isNull())
        throw db::DbError(notADateText(dateText, what));
    // The range is checked only after the null test, since it needs a real date. An empty refusal
    // means the date is accepted.
    if (const QString refusal = dateRangeRefusal(date.toDate(), what); !refusal.isEmpty())
        throw db::DbError(refusal);
    return date;
}

QString dateRangeRefusal(const QDate &date, const QString &what)
{
    const QDate lowest(1930, 1, 1);
    // While the server's day is in this century, a day of it lies within
    // whatever that day is: the server is asked only about the rest.
    if (date >= lowest && date < QDate(2100, 1, 1))
        return {};
    // Dates before 1930 come here too, because their refusal names the upper bound. With a server
    // day of 15-Jun-2024 the last accepted day is 15-Jun-2124.
    const QDate highest = db::sharedConnection().serverDateTime().date().addYears(100);
    if (date >= lowest && date <= highest)
        return {};
    return QStringLiteral("The %1 %2 is not between %3 and %4; nothing was saved.")
        .arg(what, rt::formatDate(date), rt::formatDate(lowest), rt::formatDate(highest));
}

QString notADateText(const QString &dateText, const QString &what)
{
    return QStringLiteral("The %1 \"%2\" is not a date; nothing was saved.").arg(what, dateText);
}

QVariant optionalDate(const QString &dateText, const QString &what)
{
    // A text of blanks alone counts as empty. Other texts go on untrimmed, so a refusal quotes
    // them as typed.
    return dateText.trimmed().isEmpty() ? QVariant() : requiredDate(dateText, what);
}

double requiredNumber(const QString &text, const QString &what)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw db::DbError(QStringLiteral("The %1 \"%2\" is not a number.").arg(what, text));
    return value;
}

QVariantList zeroAsNull(const QVariantList &values)
{
    QVariantList out;
    out.reserve(values.size());
    for (const QVariant &value : values) {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            // The null test comes first because a null number also converts to 0. One value goes
            // out for each that came in, so positions still match the statement's placeholders. A
            // text "0" is not a number type and stays.
            out.append(!value.isNull() && value.toDouble() == 0.0 ? QVariant() : value);
            break;
        default:
            out.append(value);
        }
    }
    return out;
}

QString placeholders(qsizetype count)
{
    // A count of 0 gives an empty text, with no mark at all.
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

QString code3(qint64 code)
{
    return rt::zeroPad(code, 3);
}

qint64 countOf(const db::Recordset &rs, const QString &alias)
{
    if (!hasRow(rs))
        return 0;
    return alias.isEmpty() ? rs.field(0).toLongLong() : rs.field(alias).toLongLong();
}

} // namespace RegisterSql
