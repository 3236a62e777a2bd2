#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Date texts as the office keeps them: "dd-mmm-yyyy" with English month
// abbreviations whatever the workstation's locale, and the forms a clerk may
// type that the program accepts as dates.
namespace rt {

// "05-Jan-2024"; an invalid date gives an empty text.
QString formatDate(const QDate &date);
// "05-Jan-2024 14:03:09"
QString formatDateTime(const QDateTime &dateTime);
// The ISO form stored in the embedded database: "2024-01-05".
QString isoDate(const QDate &date);
// "2024-01-05 14:03:09"
QString isoDateTime(const QDateTime &dateTime);

// The one rule of the date texts the program accepts, typed into any date
// box or read from a row: dd-mmm-yyyy (any letter case), dd-mmm-yy,
// dd.MM.yyyy, dd/MM/yyyy, dd-MM-yyyy (one-digit day and month too, a
// two-digit year too), eight digits ddmmyyyy, the ISO forms yyyy-MM-dd and
// yyyy-MM-dd HH:mm:ss. Anything else, and impossible dates such as
// 31-Feb-2024, give no value. A two-digit year is read by fullYear.
std::optional<QDate> parseDate(const QString &text);
std::optional<QDateTime> parseDateTime(const QString &text);
bool isDate(const QString &text);
// The year a two-digit year names on `today`: this century, unless that is
// more than fifty years ahead of today, then the century before.
int fullYear(int twoDigits, const QDate &today);

// Month arithmetic as the original language did it: adding months clamps to
// the month's end (31-Jan + 1 month = 28/29-Feb).
QDate addMonths(const QDate &date, int months);
// Months between two dates counting only year and month (days ignored).
int monthsBetween(const QDate &from, const QDate &to);
// Days between two dates (to - from).
qint64 daysBetween(const QDate &from, const QDate &to);

// English three-letter abbreviation of month 1..12 ("Jan").
QString monthAbbrev(int month);

} // namespace rt
