#pragma once

#include "common/WriterGuard.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The dates a permit writer takes from its caller, each refused by its name
// (WriterGuard): a permit's validity and an authorisation's period are real
// days in order; the day a permit is issued, entered or printed is the
// server's; a date that may be left out (a vehicle's replacement) is empty or
// a date. No permit date is ever stored as NULL because its text was no date.
namespace permits {

// The validity of the permit of a vehicle; a renewal may name its new end alone.
WriterGuard::Period requireValidity(const QString &from, const QString &to, const QString &vehNo,
                                    WriterGuard::OpenEnds open = WriterGuard::OpenEnds::None);
// The day a permit of the vehicle is issued: the server's day.
QDate requireIssueDay(const QString &day, const QString &vehNo);
// The day a permit entered afterwards was issued: a date not after today.
QDate requireEarlierIssueDay(const QString &day, const QString &vehNo);
// The day a record is entered (or printed): the server's day.
QDate requireEntryDay(const QString &day);
// The day the vehicle's permit was replaced onto it, when given.
QVariant optionalReplacementDate(const QString &day, const QString &vehNo);

} // namespace permits
