#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// What every desk of the demo office shares while its rows are made: the
// users who work the counters and desks, the day each works on and the
// refusal of an answer a writer was not expected to give.
namespace DemoDesk {

inline const QString kCashier = QStringLiteral("CASHIER");
inline const QString kAdministrator = QStringLiteral("ADMIN");
inline const QString kOfficer = QStringLiteral("OFFICER");
inline const QString kClerk = QStringLiteral("CLERK");

// The day the demo office is made: the database's own today, which the
// office's dates count from.
QDate madeOn();

// The user logs in at his desk on that day: the clock stands there, the
// writers see him as the logged-in user.
void sitDown(const QString &user, const QDate &date, const QTime &time = QTime(10, 0));

// The user at a counter on that day, as a cashier takes money: the
// administrator begins the day and opens the fee and tax counters when
// another day stands in the office's switches, and the user's own cash
// counter is opened, as his first login of the day opens it; then he sits
// down there. The fee and tax writers take money only so.
void openCounter(const QString &user, const QDate &date);

// What the office's day and counter switches held when the demo began;
// the history's days begun are counted from here.
struct Switches
{
    QString day;
    int holidays = 0;
    QString feeCounter;
    QString taxCounter;
};
Switches switches();
// Sets them back through the administrator's writer, so that the demo
// office greets its users as it found the office: the first morning still
// begins the day and opens the counters. The day begun is the last day the
// history began before the day it is made (made), the last working day the
// first morning's day begin shows; without such a day, the day held.
void restore(const Switches &held, const QDate &made);

// A date as the screens hand it to the writers.
QString day(const QDate &date);

// Stops the demo office: the writer refused what the demo asked of it.
[[noreturn]] void refuse(const QString &what, const QString &answer);
// Refuses unless the writer answered what was wanted.
void expect(const QString &what, const QString &wanted, const QString &answer);

// The administrator issues the user a receipt book of exactly one receipt, so that the
// writer he calls next takes that number.
void issueBook(const QString &receipt, const QString &user);

} // namespace DemoDesk
