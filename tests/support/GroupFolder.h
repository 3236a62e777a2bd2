#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder in which the users of one group share an office on one computer:
// its files take the folder's group (setgid) and only the group may use it.
// Run as root the group is one of its own (kOfficeGroup, a group number no
// account of the machine needs to have); otherwise the user's primary group.
// made is false where the folder could not be made so.
struct GroupFolder
{
    static constexpr gid_t kOfficeGroup = 4243;

    explicit GroupFolder(const QString &folder) : path(folder)
    {
        group = ::geteuid() == 0 ? kOfficeGroup : ::getegid();
        const QByteArray name = QFile::encodeName(folder);
        made = QDir().mkpath(folder) && ::chown(name.constData(), uid_t(-1), group) == 0 &&
               ::chmod(name.constData(), 02770) == 0;
    }

    QString filePath(const QString &name) const { return path + QLatin1Char('/') + name; }

    QString path;
    gid_t group = 0;
    bool made = false;
};

// The permission bits of a file's mode (0 when it is not there).
inline unsigned modeOf(const QString &file)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

inline bool setMode(const QString &file, unsigned mode)
{
    return ::chmod(QFile::encodeName(file).constData(), mode) == 0;
}

// The names the program gives a user and a group: the account's, else the number.
inline QString nameOfUser(uid_t uid)
{
    const passwd *user = ::getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

inline QString nameOfGroup(gid_t gid)
{
    const group *found = ::getgrgid(gid);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString::number(gid);
}

inline QString ownerOf(const QString &file)
{
    return nameOfUser(QFileInfo(file).ownerId());
}

inline QString groupOf(const QString &file)
{
    return nameOfGroup(QFileInfo(file).groupId());
}
