#pragma once

#include "common/GateAnswer.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// What the main window decides without any widget: the program's version
// against the office's, the clock check's question, the day and counter
// states read back from TAX_PARAMETER, the holidays a day begin proposes,
// the gates of the menu commands and the purpose list of the transaction
// screen.
namespace Shell {

// This program's version, major.minor.revision.
QString programVersion();
// The status text at start and the marquee that scrolls through panel 2.
QString initialStatusText();
QString marqueeText();

// Compares two versions "a.b.c" part by part (1.0.10 is newer than 1.0.9,
// older than 1.1.0): -1, 0 or 1; no value when either has fewer than three
// numeric parts.
std::optional<int> compareVersions(const QString &left, const QString &right);

// The version check against PRINT_HEAD case "VER": a newer program (or no
// version stored) records its own; an older one must end.
struct VersionCheck
{
    enum Result { Recorded, Same, Older, Skipped } result = Skipped;
    QString stored; // the office's version, as read
};
VersionCheck checkVersion(const QString &own);
QString oldVersionMessage(const QString &own, const QString &stored);

// The clock check's question when the two dates differ by a calendar day,
// else an empty text.
QString dateMismatchQuestion(const QDate &client, const QDate &server);
// Makes the program's clock follow the server's date and time for the rest
// of the session (the workstation's own clock is left alone).
void adoptServerClock(const QDateTime &server);

// A row of TAX_PARAMETER (the office's day and counter switches), when present.
std::optional<db::Recordset> taxParameter(qint64 code);

// Sets gblnDayBegun (and gintHolidays) once row 6666 holds the server's
// date; a begun day stays begun.
void refreshDayBegin();
// Sets the fee and tax counter states from rows 8888 and 7777; a missing
// row leaves the state as it was.
void refreshCounterStates();

// The holidays the day begin proposes between the last working day and
// today: the days strictly between them ("0" for yesterday, today or later;
// "" without a last working day).
QString proposedHolidays(const std::optional<QDate> &lastWorkingDay, const QDate &today);

// Begins the working day: the day (row 6666) and the holidays before it (row
// 9999) are written together or not at all. "success" or why not.
QString beginDay(const QDate &day, int holidays);

// Runs the gates of a command in the order given ("DFCR": day begun, fee
// counter, tax counter, cash counter, receipt book); the first that fails
// refuses with its message (the main window shows it).
GateAnswer passGates(const QString &gates);

// The purposes the user may enter on the transaction screen, framed by
// commas (",20,49,"), or empty.
QString purCdListFor(const QString &userId);

// Adds the menu row of the date-wise report status when it is missing: the
// empty text, or the database error's description.
QString syncMenuRow();

// When the program opens the office: the days an earlier release freed by
// clearing an exemption to an earlier end, which no balance asks, priced
// and written as open balances in one transaction, what was done kept among
// the office's notes. Answers what must be told at once (an office that
// keeps no notes); empty otherwise. Throws db::DbError.
QString priceFreedDaysLeft();

} // namespace Shell
