#pragma once

#include <QString>

// Where a registration number is already held. The number-existence check
// of the backlog entry (clsRegistration::IsRegnNoExist) asks the five places
// its messages name: the register, a vehicle gone with a no-objection
// certificate, a number given up in a re-assignment, the earlier number of a
// vehicle from another state and the choice numbers booked. A number sold or
// given as a choice number must be held nowhere a vehicle could still bear
// it: those five places, a temporary registration, a vehicle known only for
// its tax, and the numbers the office withholds (BLOCK_VEH: the whole number,
// or its four digits, withheld in every series).
namespace NumberHolders {

// IsRegnNoExist's answer: its message of the first place holding the
// number (in the order above), or "" when none does.
QString existenceMessage(const QString &number);

// What a choice number is checked for.
enum class Choice {
    // Sold now: its booking is the first.
    Sold,
    // Given to a new vehicle under a booking made earlier: that booking
    // stands, every other place must be free.
    Booked,
};

// The refusal of a choice number some place holds, "" when it is free:
// IsRegnNoExist's message of the place (or, for a number withheld, that it
// is), then where the number stands and what it cannot be (use: "booked as a
// choice number"). A new vehicle inspected under the number it is to bear,
// whose register row carries that number as its receipt until the fee is
// paid, holds no number yet; a booking disposed of with its receipt holds it
// no longer.
QString choiceRefusal(const QString &number, Choice choice, const QString &use);
// The same, thrown as a db::DbError.
void requireFreeChoice(const QString &number, Choice choice, const QString &use);

// Whether the series allotment must pass over the number: every place above
// holds it, a booking of any state and a vehicle gone with a no-objection
// certificate included, so that no number is handed out twice.
bool takenForAllotment(const QString &number);

// The numbers of one series' letters that some place holds: a series
// renewed onto letters used before is told how many and the highest.
struct SeriesHeld
{
    qint64 count = 0;
    QString highest;
};
// prefix: the series and its letters in two places ("KA01AB", "KA01A ").
SeriesHeld heldInSeries(const QString &prefix);

} // namespace NumberHolders
