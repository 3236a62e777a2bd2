#pragma once

#include <QString>
#include <QStringList>

// Where the embedded office file may lie. It is shared by the workstation
// processes of one machine only: its write-ahead journal keeps its index in
// memory shared between them, which a network file system does not give, so
// workstations on several machines sharing one file over the network would
// damage the office's data. They keep the office on a server database.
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

// The office file and the side files of its write-ahead journal ("-wal",
// "-shm"), which SQLite makes with the file's own permissions.
QStringList officeFileAndJournal(const QString &path);
// The file holds every user's password digest and all of the office's data:
// takes every access but its owner's from each of the files that exists,
// where the file system lets this user change it (a file of another owner,
// or on a file system without permissions, stays as it is). Answers the
// files it changed.
QStringList closeToOthers(const QStringList &files);
// What the program tells once, when closeToOthers changed files.
QString closedToOthersNote(const QStringList &files);

} // namespace db
