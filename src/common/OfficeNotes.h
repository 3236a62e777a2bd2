#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The notes an office's users must read (what an upgrade did, how each twin
// user id logs in, who may use the office's files since the program changed
// it), kept in the office's own record (OFFICE_NOTES) inside the transaction
// that made what they tell. A note stays there until a workstation has shown
// it, so that a program ended before it showed one shows it at its next
// start, and stays afterwards, marked shown, for the administrator to read
// again (quorvel-initdb --notes). The workstation log, which starts again
// past a few thousand bytes, is no record of them.
namespace OfficeNotes {

struct Note
{
    int number = 0;
    QString event;
    QString notedOn; // yyyy-MM-dd HH:mm:ss
    QString shownOn; // empty while no workstation has shown it
    QString text;
};

// Whether the office keeps notes (an office not brought forward to the
// table has none).
bool keptIn(db::Connection &connection);
// Keeps a note, in the caller's transaction (or one of its own); nothing
// when the text is empty or the office keeps no notes. Answers the note's
// number, 0 when it was not kept.
int keep(db::Connection &connection, const QString &event, const QString &text);
// The notes no workstation has shown yet, oldest first (none where the
// office keeps no notes).
QList<Note> unshown(db::Connection &connection);
// Every note the office keeps, oldest first.
QList<Note> all(db::Connection &connection);
// Marks a note shown (once: a note another workstation marked stays as it
// was marked).
void markShown(db::Connection &connection, int number);

// What the office's notes name already, as one text: every note it keeps,
// and the lines an upgrade under way has made so far (kept with it once it
// ends), so that a step names a row once though an earlier step of the same
// upgrade named it.
QString named(db::Connection &connection);
// While it lives, the lines of the upgrade under way (a list that grows as
// its steps run) count as named.
class UpgradeLines
{
public:
    explicit UpgradeLines(const QStringList &lines);
    ~UpgradeLines();
    UpgradeLines(const UpgradeLines &) = delete;
    UpgradeLines &operator=(const UpgradeLines &) = delete;

private:
    const QStringList *m_before;
};

} // namespace OfficeNotes
