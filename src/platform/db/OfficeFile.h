#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the embedded office file may lie, and who may use it. It is shared
// by the workstation processes of one machine only: its write-ahead journal
// keeps its index in memory shared between them, which a network file system
// does not give, so workstations on several machines sharing one file over
// the network would damage the office's data. They keep the office on a
// server database. On one machine the office is its owner's, or shared by
// the users of one group (a group folder, the file's mode 660): never open
// to the other users of the machine.
namespace db {

// The name of the network file system of a statfs type ("NFS", "SMB/CIFS",
// ...), empty for any other type.
QString networkFileSystemName(qint64 type);
// The network file system the file lies on, as the operating system tells
// it; empty when it lies on a local one or the system does not say.
QString networkFileSystemOf(const QString &path);

// The refusals of an office file, in words a clerk understands.
QString networkFileRefusal(const QString &path, const QString &fileSystem);
QString readOnlyFileRefusal(const QString &path);

// Why this user cannot open the office file at path, when its access
// stops him (the file, a folder on its way, the journal's side files, the
// folder in which they are made), in a clerk's words: the file and what
// this user may not do with it. Empty when the access stops nothing.
QString accessRefusal(const QString &path);
// Why the office file at path cannot be reached (not found, or the system's
// reason), in a clerk's words; empty when it is there.
QString missingFileRefusal(const QString &path);

// The office file and the side files of its write-ahead journal ("-wal",
// "-shm"), which SQLite makes with the file's own permissions.
QStringList officeFileAndJournal(const QString &path);
// The journal's side files of the office file at path that exist now
// ("-wal", "-shm", "-journal").
QStringList journalFilesOf(const QString &path);
// After a failed change of the office file, with no connection open on it:
// removes the side files not among those there before that hold nothing of
// the office (the log's index, an empty file, a log written to by no commit
// when committed is false). A rollback journal holding pages stays.
void removeJournalFilesLeft(const QString &path, const QStringList &before, bool committed);

// Whether the users a file's mode lets in may reach it at all: a folder on
// the way to it that they may not pass (search) keeps them out whatever the
// file's own mode says. Each names the first folder that keeps out the
// members of the file's group, or the users outside its owner and group;
// empty where they reach it.
struct Reach
{
    QString groupKeptOutBy;
    QString othersKeptOutBy;
    bool group() const { return groupKeptOutBy.isEmpty(); }
    bool others() const { return othersKeptOutBy.isEmpty(); }
};
// Who may pass the folders on the way to the file, judged by each folder's
// search permission. A class of users that only some of them may pass (a
// folder open to a group of its own) counts as reaching it.
Reach reachOf(const QString &file);

// What was done to the access of one file: its permission bits (the 0777
// part of its mode) as found, as they should be and as they are now, with
// its owner and group (names, or numbers where the system has none), and who
// may reach it through its folders.
struct AccessChange
{
    QString file;
    unsigned before = 0;
    unsigned wanted = 0;
    unsigned after = 0;
    QString owner;
    QString groupBefore;
    QString groupAfter;
    Reach reach;
    // Why the change could not be made; empty when it was.
    QString refusal;

    bool made() const { return refusal.isEmpty(); }
    // The change as one line of the workstation log ("664 to 660", or "644
    // kept: <why>").
    QString logText() const;
};

// The office's files hold every user's password digest and all of the
// office's data. Takes from each of the files that exists the access of
// users outside its owner's group (the "other" bits) and keeps its owner's
// and its group's. Answers each file whose access was not so: changed, or
// refused where the file system does not let this user change it.
QList<AccessChange> closeToOthers(const QStringList &files);
// The same for the office file and its journal's side files; each side
// file takes the office file's group and group access, so that the
// workstations of the office's group open the office in WAL mode.
QList<AccessChange> closeOfficeToOthers(const QString &path);
// Who may use a file of the given permission bits, in words ("its owner
// alice and the group staff can read and write it, and no other user
// can"); past tense with "could". A class of users its folders keep out is
// told so, not given the rights its mode would give it.
QString whoMayUse(unsigned bits, const QString &owner, const QString &group, bool past = false,
                  const Reach &reach = {});
// What the program tells of the changes, one line a file: what it changed,
// from which mode to which and who could use the file before and can now,
// and what it could not change, with why and who still can. Empty for no
// change.
QString accessNote(const QList<AccessChange> &changes);

} // namespace db
