#pragma once

#include <QList>
#include <QString>

// The office's fitness officers (FIT_OFFICER) as "Manage Fitness Officer"
// edits them: a list read from the table, changed in the screen, and saved.
namespace FitOfficers {

struct Officer
{
    qint64 code = 0;
    QString name;   // as read, trimmed; as a screen changed it, as typed (stored trimmed)
    QString active; // "Y" or "N"
    bool operator==(const Officer &) const = default;
};

// Every officer as the table holds him, in its order.
QList<Officer> read();

// Stores what a screen changed of the officers it read (`read`, as read()
// gave them): each officer of `edited` it did not read is added, each whose
// name or flag differs from what it read is updated; an officer left as read
// is not written, so what another workstation saved meanwhile stays. An
// officer added under a code the table holds by now, or changed where the
// table no longer holds what the screen read, is refused, naming him and
// what the table holds, and nothing is saved. Checks the user's right
// (mnuManFitOfficer), each name and flag, in one transaction. Answers
// "success" or the refusal.
QString save(const QList<Officer> &read, const QList<Officer> &edited);

} // namespace FitOfficers
