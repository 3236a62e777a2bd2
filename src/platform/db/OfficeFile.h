#pragma once

#include <QString>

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

} // namespace db
