#include "platform/db/OfficeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_LINUX)
#include <sys/vfs.h>
#endif

namespace db {

QString networkFileSystemName(qint64 type)
{
    // The magic numbers Linux gives the network file systems in statfs.
    struct Known
    {
        qint64 type;
        const char *name;
    };
    static constexpr Known kNetwork[] = {
        {0x6969, "NFS"},           {0x517B, "SMB"},       {0xFF534D42, "CIFS"}, {0xFE534D42, "SMB2"},
        {0x73757245, "Coda"},      {0x5346414F, "AFS"},   {0x6B414653, "AFS"},  {0x564C, "NetWare"},
        {0x00C36400, "Ceph"},      {0x47504653, "GPFS"},  {0x0BD00BD0, "Lustre"},
    };
    for (const Known &known : kNetwork)
        if (known.type == type)
            return QString::fromLatin1(known.name);
    return {};
}

QString networkFileSystemOf(const QString &path)
{
#if defined(Q_OS_LINUX)
    struct statfs info = {};
    if (::statfs(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // f_type is a signed word on some platforms: compare its 32 bits.
    return networkFileSystemName(qint64(quint32(info.f_type)));
#else
    Q_UNUSED(path);
    return {};
#endif
}

QString networkFileRefusal(const QString &path, const QString &fileSystem)
{
    return QStringLiteral("The office database file %1 lies on a network drive (%2).\n"
                          "An office file can be shared only by the workstations of one computer: they share "
                          "its journal through that computer's memory, which a network drive cannot do, and "
                          "the office's data would be damaged.\n"
                          "Workstations on several computers keep the office on a database server (SQL Server "
                          "or Oracle); a single computer keeps the file on its own disk. Ask the administrator "
                          "to set up the connection again.")
        .arg(QDir::toNativeSeparators(path), fileSystem);
}

QString readOnlyFileRefusal(const QString &path)
{
    return QStringLiteral("The office database file %1 is read-only for this user: nothing could be saved in "
                          "it.\n"
                          "Ask the administrator to let this user write the file and its folder, then start "
                          "the program again.")
        .arg(QDir::toNativeSeparators(path));
}

QStringList officeFileAndJournal(const QString &path)
{
    return {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

QStringList closeToOthers(const QStringList &files)
{
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
    QStringList closed;
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        const QFileDevice::Permissions permissions = QFile::permissions(file);
        if (!(permissions & kOthers))
            continue;
        // Read back: a file system without permissions may take the change
        // without keeping it.
        if (QFile::setPermissions(file, permissions & ~kOthers) && !(QFile::permissions(file) & kOthers))
            closed << file;
    }
    return closed;
}

QString closedToOthersNote(const QStringList &files)
{
    QStringList shown;
    for (const QString &file : files)
        shown << QDir::toNativeSeparators(file);
    return QStringLiteral("Other users of this computer could read these files; they are now readable and "
                          "writable by their owner only: %1.")
        .arg(shown.join(QStringLiteral(", ")));
}

} // namespace db
