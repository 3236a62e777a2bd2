/*
 * Turns dates into texts with English month names or in ISO form, and reads typed texts back into
 * dates. parseDateTime splits off a time and hands the rest to parseDate, which tries its patterns
 * in turn and lets makeDate refuse impossible days. Two-digit years go through fullYear, which
 * depends on the current date, so a parse that meets one reads Clock. Failures come back as empty
 * values, not exceptions.
 */
#include "platform/runtime/Dates.h"

#include "platform/runtime/Clock.h"

#include <QRegularExpression>
#include <array>

namespace rt {

namespace {
constexpr std::array<const char *, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int monthFromAbbrev(const QString &text)
{
    for (int i = 0; i < 12; ++i) {
        if (text.compare(QLatin1String(kMonths[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    // Zero is no month, so callers can use it to mean not found.
    return 0;
}

int expandYear(int year, int digits)
{
    // The number of digits typed decides, not the value: "24" is expanded, while "0024" stays the
    // year 24.
    return digits == 2 ? fullYear(year, Clock::today()) : year;
}

std::optional<QDate> makeDate(int year, int month, int day)
{
    QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}
} // namespace

int fullYear(int twoDigits, const QDate &today)
{
    // This century, unless that lies more than fifty years ahead: then the
    // last ("31/03/30" is 2030 in 2026, "31/03/80" 1980).
    const int century = today.year() - today.year() % 100;
    const int year = century + twoDigits;
    // Exactly fifty years ahead still counts as this century: in 2026, 76 gives 2076 and 77 gives
    // 1977.
    return year > today.year() + 50 ? year - 100 : year;
}

QString monthAbbrev(int month)
{
    if (month < 1 || month > 12)
        return {};
    return QLatin1String(kMonths[month - 1]);
}

QString formatDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(monthAbbrev(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString formatDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    return formatDate(dateTime.date()) + QLatin1Char(' ') +
           dateTime.time().toString(QStringLiteral("HH:mm:ss"));
}

QString isoDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString isoDateTime(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

std::optional<QDateTime> parseDateTime(const QString &input)
{
    const QString text = input.trimmed();
    // The date part matches as little as it can but must be followed by a full hh:mm, so in "05
    // Jan 2024 14:03" the earlier blanks are passed over and the date is "05 Jan 2024". Fractions
    // of a second are matched and dropped.
    static const QRegularExpression withTime(
        QStringLiteral(R"(^(.+?)[ T](\d{1,2}):(\d{2})(?::(\d{2}))?(?:\.\d+)?$)"));
    const auto match = withTime.match(text);
    if (match.hasMatch()) {
        const auto date = parseDate(match.captured(1));
        // Without seconds the fourth capture is empty and toInt gives 0, so "9:05" becomes
        // 09:05:00.
        const QTime time(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
        // Refuses here instead of falling through: parseDate ignores an ISO time part, so
        // "2024-01-05 25:00" would otherwise pass as midnight.
        if (!date || !time.isValid())
            return std::nullopt;
        return QDateTime(*date, time);
    }
    // A date without a time means midnight at its start.
    if (const auto date = parseDate(text))
        return QDateTime(*date, QTime(0, 0));
    return std::nullopt;
}

std::optional<QDate> parseDate(const QString &input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    // dd-mmm-yyyy, dd-mmm-yy, also with blanks or slashes between the parts.
    static const QRegularExpression named(
        QStringLiteral(R"(^(\d{1,2})[-/ ]([A-Za-z]{3})[-/ ](\d{4}|\d{2})$)"));
    if (const auto m = named.match(text); m.hasMatch()) {
        const int month = monthFromAbbrev(m.captured(2));
        // The pattern lets any three letters through, so "05-Foo-2024" is only stopped here.
        if (month == 0)
            return std::nullopt;
        return makeDate(expandYear(m.captured(3).toInt(), int(m.captured(3).size())), month,
                        m.captured(1).toInt());
    }
    // ISO: yyyy-MM-dd (with an optional time part that is ignored here).
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T][\d:.]+)?$)"));
    // The four-digit year in front keeps this form apart from the day-first one, which starts with
    // at most two digits.
    if (const auto m = iso.match(text); m.hasMatch())
        return makeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Eight digits as a clerk types a date without its separators: ddmmyyyy.
    static const QRegularExpression eightDigits(QStringLiteral(R"(^(\d{2})(\d{2})(\d{4})$)"));
    // "05012024" is read as 5 January 2024. The year has all four digits, so it needs no
    // expanding.
    if (const auto m = eightDigits.match(text); m.hasMatch())
        return makeDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // Day first: dd.MM.yyyy, dd/MM/yyyy, dd-MM-yyyy.
    static const QRegularExpression dayFirst(QStringLiteral(R"(^(\d{1,2})([./-])(\d{1,2})\2(\d{4}|\d{2})$)"));
    // The back-reference asks for the same separator twice: "05/01/2024" matches, "05/01-2024"
    // does not. The day comes first, so "03/04/2024" is 3 April.
    if (const auto m = dayFirst.match(text); m.hasMatch())
        return makeDate(expandYear(m.captured(4).toInt(), int(m.captured(4).size())), m.captured(3).toInt(),
                        m.captured(1).toInt());
    return std::nullopt;
}

bool isDate(const QString &text)
{
    return parseDate(text).has_value();
}

QDate addMonths(const QDate &date, int months)
{
    return date.addMonths(months); // QDate clamps to the month's last day
}

int monthsBetween(const QDate &from, const QDate &to)
{
    // November 2023 to February 2024 is 12 + (2 - 11) = 3. From 31 January to 1 February counts as
    // 1, and the result is negative when the second date lies in an earlier month.
    return (to.year() - from.year()) * 12 + (to.month() - from.month());
}

qint64 daysBetween(const QDate &from, const QDate &to)
{
    return from.daysTo(to);
}

} // namespace rt
