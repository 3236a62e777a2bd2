/*
 * Decides whether this user can work with an office database file, and words the answer for a
 * clerk or an administrator. One part only inspects: the file system's type, the folders on the
 * way, and the permissions of the file and its journal files, where an empty string means nothing
 * to refuse. The other part changes permissions: closeOne() takes the other users' access away and
 * records the outcome in an AccessChange, which accessNote() and logText() then put into words.
 * Both parts describe access through whoMayUse(), which combines a file's mode with what reachOf()
 * finds out about its folders.
 */
#include "platform/db/OfficeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The values are written as unsigned 32-bit numbers held in 64 bits, so a caller must pass the
    // type without sign extension: 0xFF534D42 taken as a signed word would be negative and match
    // nothing.
    static constexpr Known kNetwork[] = {
        {0x6969, "NFS"},      {0x517B, "SMB"},      {0xFF534D42, "CIFS"},   {0xFE534D42, "SMB2"},
        {0x73757245, "Coda"}, {0x5346414F, "AFS"},  {0x6B414653, "AFS"},    {0x564C, "NetWare"},
        {0x00C36400, "Ceph"}, {0x47504653, "GPFS"}, {0x0BD00BD0, "Lustre"},
    };
    for (const Known &known : kNetwork)
        if (known.type == type)
            return QString::fromLatin1(known.name);
    return {};
}

// An empty answer means that no listed network file system was recognised. It also comes when
// statfs fails, for instance on a path that does not exist, and on every platform but Linux.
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
    // Both values go in with one arg() call, which replaces the markers in a single pass: a path
    // that itself holds "%2" is shown as it is.
    return QStringLiteral(
               "The office database file %1 lies on a network drive (%2).\n"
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
    // The office file must stay first: closeOfficeToOthers() and accessRefusal() take mid(1) of
    // this list to get the side files alone.
    return {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

QStringList journalFilesOf(const QString &path)
{
    // Unlike officeFileAndJournal(), this names only files that exist now, and it includes the
    // rollback journal. A list taken before the file is opened can later serve as "before" in
    // removeJournalFilesLeft().
    QStringList there;
    for (const char *side : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(path + QLatin1String(side)))
            there << path + QLatin1String(side);
    return there;
}

// Removes the side files that appeared since "before" was taken; those already there belong to
// someone else's work and are not touched. With committed false, a new "-wal" goes whatever its
// size; with committed true it goes only when empty. A new "-journal" goes only when empty, in
// either case.
void removeJournalFilesLeft(const QString &path, const QStringList &before, bool committed)
{
    for (const QString &side : journalFilesOf(path)) {
        if (before.contains(side))
            continue;
        const QFileInfo file(side);
        // The index of a write-ahead log is made again from the log; a log
        // holds nothing of the office unless something was committed to it; a
        // rollback journal that holds pages is the way back for a change that
        // did not end, and stays for SQLite to play back.
        const bool log = side.endsWith(QLatin1String("-wal"));
        const bool index = side.endsWith(QLatin1String("-shm"));
        if (index || file.size() == 0 || (log && !committed))
            QFile::remove(side);
    }
}

namespace {

constexpr unsigned kOtherBits = 0007;
constexpr unsigned kGroupBits = 0070;

QString userName(uid_t uid)
{
    // getpwuid answers a pointer into storage that the next call may overwrite, so the name is
    // copied into a QString at once. A user id without an account is shown as its number.
    // groupName() works the same way.
    const passwd *user = ::getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

QString groupName(gid_t gid)
{
    const group *found = ::getgrgid(gid);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString::number(gid);
}

QString thisUser()
{
    return QStringLiteral("this user (%1)").arg(userName(::geteuid()));
}

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

QString modeText(unsigned bits)
{
    // Three octal digits, padded with zeros: 0600 gives "600" and 0040 gives "040". The mask drops
    // the file type and the set-id and sticky bits that st_mode also carries.
    return QStringLiteral("%1").arg(bits & 0777, 3, 8, QLatin1Char('0'));
}

// What one class of users (its three bits) may do with a file: "read and
// write", "read", "write" or nothing. Running a file is not told.
QString rightsOf(unsigned bits)
{
    // Only the lowest three bits are looked at, so the caller shifts the class it wants into place
    // and need not mask the rest. For mode 0640, bits >> 6 gives "read and write", bits >> 3 gives
    // "read", and the unshifted bits give nothing.
    const bool read = bits & 04;
    const bool write = bits & 02;
    if (read && write)
        return QStringLiteral("read and write");
    if (read)
        return QStringLiteral("read");
    if (write)
        return QStringLiteral("write");
    return {};
}

bool denied(const QString &file, int mode)
{
    // AT_EACCESS asks for the effective user, the one thisUser() names, where a plain access()
    // would ask for the real one. Only a refusal of permission or a read-only file system counts
    // as denied: a missing file answers false, so callers test for existence themselves.
    return ::faccessat(AT_FDCWD, QFile::encodeName(file).constData(), mode, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EPERM || errno == EROFS);
}

// "Who may use /office/office.db (mode 600): only its owner alice can read and
// write it."
QString accessOf(const QString &file)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return {};
    return QStringLiteral("Who may use %1 (mode %2): %3.")
        .arg(shown(file), modeText(info.st_mode),
             whoMayUse(info.st_mode & 0777, userName(info.st_uid), groupName(info.st_gid), false,
                       reachOf(file)));
}

// The folders on the way to a file, from the root down.
QStringList foldersAbove(const QString &path)
{
    // Root first: "/srv/office/office.db" gives "/", "/srv", "/srv/office". closedFolderOnTheWay()
    // relies on this order to name the outermost closed folder, since nothing behind it can be
    // judged.
    QStringList folders;
    for (QDir dir = QFileInfo(path).absoluteDir();; dir.cdUp()) {
        folders.prepend(dir.absolutePath());
        if (dir.isRoot())
            break;
    }
    return folders;
}

QString askForAccess()
{
    return QStringLiteral(
        "Ask the administrator to give this user access to it (where the users of one group "
        "share the office: to make this user a member of the office file's group), then "
        "start the program again.");
}

// The first folder on the way to the file that this user may not pass.
QString closedFolderOnTheWay(const QString &path)
{
    // On a folder, X_OK is the right to pass through it to what lies inside; the right to list it
    // is not needed to open a file by its full path.
    for (const QString &folder : foldersAbove(path))
        if (denied(folder, X_OK))
            return folder;
    return {};
}

// Why the access of a file could not be changed.
QString changeRefusal(int error, uid_t owner)
{
    // EPERM has this plain explanation only when the file belongs to someone else. An owner who
    // gets it is told the system's own message at the end.
    if (error == EPERM && owner != ::geteuid())
        return QStringLiteral("it belongs to %1, and only its owner or the administrator may change who may "
                              "use it")
            .arg(userName(owner));
    if (error == EROFS)
        return QStringLiteral("it lies on a file system that is read-only");
    return QStringLiteral("the file system refused the change (%1)")
        .arg(QString::fromLocal8Bit(::strerror(error)));
}

// The office file's group and group access, which its side files take.
struct OfficeGroup
{
    gid_t gid;
    unsigned bits;
};

// Takes the other users' bits away from one file; with "office" given, also brings a side file's
// group and group bits in line with the office file. Answers nothing when the file cannot be
// examined, is not a regular file or needs no change. A change that was tried and refused is still
// answered, with its refusal.
std::optional<AccessChange> closeOne(const QString &file, std::optional<OfficeGroup> office)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    AccessChange change;
    change.file = file;
    change.owner = userName(info.st_uid);
    change.before = info.st_mode & 0777;
    change.groupBefore = groupName(info.st_gid);
    // A side file made by a workstation of another group (a folder that does
    // not give its files its own group) is given the office file's group,
    // where its owner may: else it keeps its own group and that group's
    // access.
    if (office && info.st_gid != office->gid && (office->bits & kGroupBits) &&
        ::chown(name.constData(), uid_t(-1), office->gid) == 0)
        info.st_gid = office->gid;
    change.groupAfter = groupName(info.st_gid);
    // Taken after the chown, because reachOf() compares the folders' groups with the group the
    // file has now.
    change.reach = reachOf(file);
    change.wanted = change.before & ~kOtherBits;
    // Group bits are copied only when the groups match, or a foreign group would gain the office
    // group's access. With an office file of mode 0660, a side file of 0644 in its group becomes
    // 0660; in another group it becomes 0640.
    if (office && info.st_gid == office->gid)
        change.wanted = (change.wanted & ~kGroupBits) | (office->bits & kGroupBits);
    // A changed group is reported even when the mode was right already.
    if (change.wanted == change.before && change.groupAfter == change.groupBefore)
        return std::nullopt;
    change.after = change.before;
    if (change.wanted != change.before) {
        // chmod sets all the mode bits at once, so the set-id and sticky bits (07000) are put back
        // in from the old mode.
        if (::chmod(name.constData(), (info.st_mode & 07000) | change.wanted) != 0) {
            change.refusal = changeRefusal(errno, info.st_uid);
        } else {
            // Read back: a file system without permissions may take the
            // change without keeping it.
            struct stat now = {};
            // Should this stat fail, "after" still holds the old mode, which differs from the
            // wanted one, so the change is recorded as refused and not as made.
            if (::stat(name.constData(), &now) == 0)
                change.after = now.st_mode & 0777;
            if (change.after != change.wanted)
                change.refusal =
                    QStringLiteral("the file system it lies on does not keep who may use its files");
        }
    }
    return change;
}

// The users a refused change leaves with access they should not have, or
// without access they should have.
QString stillAfterRefusal(const AccessChange &change)
{
    QStringList still;
    // The empty branch is for others without any rights left: nothing to tell. Otherwise the text
    // depends on whether the folders let them reach the file at all.
    if (const QString others = rightsOf(change.after & kOtherBits); others.isEmpty()) {
    } else if (change.reach.others()) {
        still << QStringLiteral("every other user of this computer can still %1 it").arg(others);
    } else {
        still << QStringLiteral("its mode still lets every other user of this computer %1 it, though the "
                                "folder %2 on the way to it keeps them out now")
                     .arg(others, shown(change.reach.othersKeptOutBy));
    }
    // The bits wanted but not there, shifted down for rightsOf(): wanted 0660 and after 0644 leave
    // 0020, which becomes 02, "write".
    if (const QString missing = rightsOf((change.wanted & ~change.after & kGroupBits) >> 3);
        !missing.isEmpty())
        still << QStringLiteral(
                     "the group %1 still cannot %2 it, so the group's workstations cannot open the "
                     "office")
                     .arg(change.groupAfter, missing);
    return still.isEmpty() ? QStringLiteral("it stays as it was") : still.join(QStringLiteral("; "));
}

} // namespace

QString AccessChange::logText() const
{
    if (made())
        return QStringLiteral("%1 to %2").arg(modeText(before), modeText(after));
    return QStringLiteral("%1 kept: %2").arg(modeText(after), refusal);
}

// Puts a mode into one sentence part, without a full stop, so that callers can set it inside their
// own text. Mode 0640 with open folders gives "its owner alice can read and write it, the group
// office can read it, and no other user can". "past" turns "can" into "could", for access as it
// was before a change.
QString whoMayUse(unsigned bits, const QString &owner, const QString &group, bool past, const Reach &reach)
{
    const QString can = past ? QStringLiteral("could") : QStringLiteral("can");
    const QString ownerMay = rightsOf(bits >> 6);
    // A class of users that its mode lets in but a folder keeps out may not
    // use the file: it is told so, with the folder.
    const bool groupKeptOut = !reach.group() && !rightsOf(bits >> 3).isEmpty();
    const bool othersKeptOut = !reach.others() && !rightsOf(bits).isEmpty();
    const QString groupMay = groupKeptOut ? QString() : rightsOf(bits >> 3);
    const QString othersMay = othersKeptOut ? QString() : rightsOf(bits);
    const auto keptOutBy = [](const QString &folder) {
        return QStringLiteral("the folder %1 on the way to it keeps them out").arg(shown(folder));
    };
    // The short form is used only when no folder plays a part; a class that its mode lets in but a
    // folder stops has to be told with that folder, in the clauses below.
    if (groupMay.isEmpty() && othersMay.isEmpty() && !groupKeptOut && !othersKeptOut)
        return ownerMay.isEmpty() ? QStringLiteral("no user but the administrator %1 use it").arg(can)
                                  : QStringLiteral("only its owner %1 %2 %3 it").arg(owner, can, ownerMay);
    QStringList clauses;
    if (!ownerMay.isEmpty() && ownerMay == groupMay) {
        clauses << QStringLiteral("its owner %1 and the group %2 %3 %4 it").arg(owner, group, can, ownerMay);
    } else {
        if (!ownerMay.isEmpty())
            clauses << QStringLiteral("its owner %1 %2 %3 it").arg(owner, can, ownerMay);
        if (!groupMay.isEmpty())
            clauses << QStringLiteral("the group %1 %2 %3 it").arg(group, can, groupMay);
    }
    if (groupKeptOut)
        clauses << QStringLiteral("the group %1 %2 reach it (%3)")
                       .arg(group, past ? QStringLiteral("could not") : QStringLiteral("cannot"),
                            keptOutBy(reach.groupKeptOutBy));
    if (!othersMay.isEmpty())
        clauses << QStringLiteral("every other user of this computer %1 %2 it").arg(can, othersMay);
    else if (othersKeptOut)
        clauses
            << QStringLiteral("no other user %1 reach it (%2)").arg(can, keptOutBy(reach.othersKeptOutBy));
    else
        clauses << QStringLiteral("no other user %1").arg(can);
    // There is a last clause to take in every case, since the choice above adds one about the
    // other users whichever way it goes. It may be the only one, as with mode 0004, and then
    // stands without "and".
    const QString last = clauses.takeLast();
    return clauses.isEmpty() ? last : clauses.join(QStringLiteral(", ")) + QStringLiteral(", and ") + last;
}

// Finds the folders that keep the file's group, or the other users, from reaching it, whatever the
// file's own mode says. When the file cannot be examined, the Reach is answered as it was
// constructed.
Reach reachOf(const QString &file)
{
    Reach reach;
    struct stat target = {};
    if (::stat(QFile::encodeName(file).constData(), &target) != 0)
        return reach;
    for (const QString &folder : foldersAbove(QFileInfo(file).absoluteFilePath())) {
        struct stat info = {};
        // A folder that everyone may pass keeps nobody out, and one that cannot be examined is not
        // held against anyone.
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || (info.st_mode & S_IXOTH))
            continue;
        // The folder's owner, when he is a user of his own, may be one of
        // either class; so may the members of a group the folder lets in
        // that is not the file's: some of the class pass, and it counts as
        // reaching the file.
        const bool ownerOfHisOwn =
            (info.st_mode & S_IXUSR) && info.st_uid != target.st_uid && info.st_uid != 0;
        const bool groupPasses = info.st_mode & S_IXGRP;
        // A folder of mode 0750 whose group is the file's keeps the others out but not the group;
        // with mode 0700 and the file's own owner it keeps out both. The root user is not counted
        // as an owner of his own, since folder modes do not stop him.
        if (reach.others() && !ownerOfHisOwn && !(groupPasses && info.st_gid != target.st_gid))
            reach.othersKeptOutBy = folder;
        if (reach.group() && !ownerOfHisOwn && !groupPasses)
            reach.groupKeptOutBy = folder;
    }
    return reach;
}

QList<AccessChange> closeToOthers(const QStringList &files)
{
    QList<AccessChange> changes;
    for (const QString &file : files)
        if (const std::optional<AccessChange> change = closeOne(file, std::nullopt))
            changes << *change;
    return changes;
}

QList<AccessChange> closeOfficeToOthers(const QString &path)
{
    // The office file goes first and is then examined again, so that the side files follow the
    // group and group bits it really has now. If it cannot be examined there is nothing to follow,
    // and the side files are left alone.
    QList<AccessChange> changes = closeToOthers({path});
    struct stat office = {};
    if (::stat(QFile::encodeName(path).constData(), &office) != 0)
        return changes;
    const OfficeGroup group{office.st_gid, unsigned(office.st_mode) & kGroupBits};
    for (const QString &side : officeFileAndJournal(path).mid(1))
        if (const std::optional<AccessChange> change = closeOne(side, group))
            changes << *change;
    return changes;
}

QString accessNote(const QList<AccessChange> &changes)
{
    // Changes made and changes refused are gathered apart, so that each heading comes once and
    // only with files under it. An empty list of changes gives an empty note.
    QStringList made;
    QStringList refused;
    for (const AccessChange &change : changes) {
        if (change.made())
            made << QStringLiteral("%1, from mode %2 to %3: before, %4; now %5.")
                        .arg(shown(change.file), modeText(change.before), modeText(change.after),
                             whoMayUse(change.before, change.owner, change.groupBefore, true, change.reach),
                             whoMayUse(change.after, change.owner, change.groupAfter, false, change.reach));
        else
            refused << QStringLiteral(
                           "%1 (mode %2) could not be changed, since %3: %4. Ask the administrator "
                           "to change it.")
                           .arg(shown(change.file), modeText(change.after), change.refusal,
                                stillAfterRefusal(change));
    }
    QStringList note;
    if (!made.isEmpty())
        note << QStringLiteral("The program changed who may use these files on this computer:") << made;
    if (!refused.isEmpty())
        note << QStringLiteral("The program could not change who may use these files on this computer:")
             << refused;
    return note.join(QLatin1Char('\n'));
}

// Looks for the first thing that stops this user from opening and writing the office, from the
// outside in: folders, the file, its journal files, then the folder they are made in. Empty means
// that none was found, or that the file does not exist, which missingFileRefusal() puts into
// words.
QString accessRefusal(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // This must come before the test for existence: behind a closed folder a file looks missing
    // even when it is there.
    if (const QString folder = closedFolderOnTheWay(file); !folder.isEmpty())
        return QStringLiteral(
                   "The office database file %1 cannot be opened: %2 may not open the folder %3 on "
                   "the way to it.\n%4")
            .arg(shown(file), thisUser(), shown(folder), askForAccess());
    if (!QFileInfo::exists(file))
        return {};
    if (denied(file, R_OK))
        return QStringLiteral("The office database file %1 cannot be opened: %2 may not read it.\n%3\n%4")
            .arg(shown(file), thisUser(), accessOf(file), askForAccess());
    if (denied(file, W_OK))
        return readOnlyFileRefusal(file);
    // Becomes false when either side file is missing. SQLite then has to create it, and only in
    // that case does the right to write in the folder matter.
    bool sideFilesThere = true;
    for (const QString &side : officeFileAndJournal(file).mid(1)) {
        if (!QFileInfo::exists(side)) {
            sideFilesThere = false;
            continue;
        }
        if (denied(side, R_OK | W_OK))
            return QStringLiteral(
                       "The office database file %1 cannot be opened: %2 may not read and write %3, "
                       "a file of its journal that every workstation of the office uses beside it.\n"
                       "%4\n%5")
                .arg(shown(file), thisUser(), shown(side), accessOf(side), askForAccess());
    }
    const QString folder = QFileInfo(file).absolutePath();
    // Creating a file takes both rights on the folder, to write in it and to pass through it.
    if (!sideFilesThere && denied(folder, W_OK | X_OK))
        return QStringLiteral(
                   "The office database file %1 cannot be opened: %2 may not write in its folder %3, "
                   "where the files of its journal are made while the office is open.\n"
                   "Ask the administrator to let this user write that folder, then start the "
                   "program again.")
            .arg(shown(file), thisUser(), shown(folder));
    return {};
}

QString missingFileRefusal(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return {};
    // ENOTDIR counts as missing too: a part of the path that should be a folder is something else.
    // Any other error, such as a failing drive, is told in the system's own words.
    const QString why = errno == ENOENT || errno == ENOTDIR
                            ? QStringLiteral("there is no such file on this computer now")
                            : QString::fromLocal8Bit(::strerror(errno));
    return QStringLiteral(
               "The office database file %1 cannot be found: %2.\n"
               "If it lies on a drive that is not connected, connect the drive and start the program "
               "again; if the file was moved or renamed, ask the administrator to set up the "
               "connection again.")
        .arg(shown(path), why);
}

} // namespace db
