/*
 * Turns the date texts handed to a permit writer into dates by passing each to the WriterGuard
 * check that suits its role, with the words that name it in a refusal. No rule is worked out here;
 * choosing a function chooses the check.
 */
#include "permits/PermitDates.h"

namespace permits {

namespace {

// The vehicle number is trimmed for the message alone: "AB12 " gives "validity of the permit of
// AB12".
QString ofPermit(const QString &vehNo)
{
    return QStringLiteral(" of the permit of ") + vehNo.trimmed();
}

} // namespace

WriterGuard::Period requireValidity(const QString &from, const QString &to, const QString &vehNo,
                                    WriterGuard::OpenEnds open)
{
    return WriterGuard::requirePeriod(from, to, QStringLiteral("validity") + ofPermit(vehNo), open);
}

QDate requireIssueDay(const QString &day, const QString &vehNo)
{
    return WriterGuard::requireToday(day, QStringLiteral("issue date") + ofPermit(vehNo));
}

QDate requireEarlierIssueDay(const QString &day, const QString &vehNo)
{
    return WriterGuard::requirePastDate(day, QStringLiteral("issue date") + ofPermit(vehNo));
}

QDate requireEntryDay(const QString &day)
{
    return WriterGuard::requireToday(day, QStringLiteral("date of entry"));
}

QVariant optionalReplacementDate(const QString &day, const QString &vehNo)
{
    return WriterGuard::optionalDate(day, QStringLiteral("replacement date") + ofPermit(vehNo));
}

} // namespace permits
