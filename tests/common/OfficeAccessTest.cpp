// Who may use an office file on a computer whose users share the office as
// one group: the office's files are closed to users outside the group and
// kept open to the group, and a workstation whose user may not use the file
// is told so, naming the file.
#include "GroupFolder.h"
#include "OfficeDatabase.h"
#include "TestDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <functional>

namespace {

// The users of the other workstations: one of the office's group, one
// outside it. Numbers no account of the test machine needs to have.
constexpr uid_t kMember = 4242;
constexpr uid_t kStranger = 4244;

// An office (with its office row) in a folder of the office's group; the
// folders above it let anybody pass.
struct GroupOffice
{
    GroupOffice() : folder(top.filePath("office"))
    {
        ::chmod(QFile::encodeName(top.path()).constData(), 0711);
        if (!folder.made)
            return;
        OfficeDatabase::create(path(), false);
        db::Connection office;
        office.open(db::sqliteConnectionString(path()), {}, {});
        office.execute("INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC) VALUES "
                       "('KA', 1, 'RCP', 'REGIONAL TRANSPORT OFFICE', 'TEST NAGAR', 'RECEIPT')");
    }
    QString path() const { return folder.filePath("office.db"); }

    QTemporaryDir top;
    GroupFolder folder;
};

// Another user's workstation starting on the office: what its connection
// answered, and what it was told (the refusal, or the note on the files'
// access).
struct Start
{
    QString code;
    QString told;
};

Start startAs(uid_t user, const QString &groups, const QString &path)
{
    QProcess worker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The worker ends as another user, who may not read this process's records.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    worker.setProcessEnvironment(env);
    worker.start(testBinaryDir() + "/qv_workstation_worker",
                 {QString::number(user), QString::number(user), groups, path});
    if (!worker.waitForFinished(60000) || worker.exitCode() != 0) {
        ADD_FAILURE() << "the workstation failed (" << worker.exitCode()
                      << "): " << worker.readAllStandardError().toStdString();
        return {};
    }
    const QString output = QString::fromLocal8Bit(worker.readAllStandardOutput());
    return {output.section('\n', 0, 0), output.section('\n', 1)};
}

} // namespace

// The words a clerk reads of who may use a file, for the modes an office file
// is found in.
TEST(OfficeAccess, TheWordsSayWhoMayUseAFile)
{
    struct Case
    {
        unsigned mode;
        bool past;
        const char *words;
    } cases[] = {
        {0664, true,
         "its owner alice and the group staff could read and write it, and every other user of this computer "
         "could read it"},
        {0660, false, "its owner alice and the group staff can read and write it, and no other user can"},
        {0640, false,
         "its owner alice can read and write it, the group staff can read it, and no other user can"},
        {0644, false,
         "its owner alice can read and write it, the group staff can read it, and every other user of this "
         "computer can read it"},
        {0600, true, "only its owner alice could read and write it"},
        {0606, false,
         "its owner alice can read and write it, and every other user of this computer can read and write "
         "it"},
        {0000, false, "no user but the administrator can use it"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(db::whoMayUse(c.mode, "alice", "staff", c.past), QString::fromLatin1(c.words))
            << std::oct << c.mode;
}

// What the note says of who could use a file before the program closed it
// and who can now, for the modes an office file is found in, in the folders
// it is found in: a folder that a class of users may not pass keeps them out
// whatever the file's mode gives them (a group folder keeps out the users
// outside the group, an owner's own folder every other user), and the note
// says so instead of naming rights they never had.
TEST(OfficeAccess, TheNoteSaysWhoCouldReachTheFileThroughItsFolders)
{
    QTemporaryDir top;
    ::chmod(QFile::encodeName(top.path()).constData(), 0711);
    const QString owner = nameOfUser(::geteuid());
    // %1 the file's group, %2 its folder.
    const QString keptOut = "(the folder %2 on the way to it keeps them out)";
    struct Case
    {
        unsigned folder;
        unsigned file;
        QString before;
    } cases[] = {
        {02770, 0664,
         "its owner %0 and the group %1 could read and write it, and no other user could reach it " +
             keptOut},
        {02770, 0644,
         "its owner %0 could read and write it, the group %1 could read it, and no other user could "
         "reach it " +
             keptOut},
        {02750, 0664,
         "its owner %0 and the group %1 could read and write it, and no other user could reach it " +
             keptOut},
        {02755, 0664,
         "its owner %0 and the group %1 could read and write it, and every other user of this "
         "computer could read it"},
        {02711, 0644,
         "its owner %0 could read and write it, the group %1 could read it, and every other user of "
         "this computer could read it"},
        {0700, 0664,
         "its owner %0 could read and write it, the group %1 could not reach it " + keptOut +
             ", and no other user could reach it " + keptOut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("folder %1, file %2").arg(c.folder, 0, 8).arg(c.file, 0, 8).toStdString());
        const GroupFolder folder(top.filePath(QString("f%1-%2").arg(c.folder, 0, 8).arg(c.file, 0, 8)));
        ASSERT_TRUE(folder.made);
        ASSERT_TRUE(setMode(folder.path, c.folder));
        const QString file = folder.filePath("office.db");
        ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
        ASSERT_TRUE(setMode(file, c.file));
        const QString group = groupOf(file);
        const QList<db::AccessChange> changes = db::closeOfficeToOthers(file);
        ASSERT_EQ(changes.size(), 1);
        const unsigned after = c.file & 0770;
        EXPECT_EQ(
            db::accessNote(changes),
            QString("The program changed who may use these files on this computer:\n%1, from mode %2 to %3: "
                    "before, %4; now %5.")
                .arg(file, QString::number(c.file, 8), QString::number(after, 8),
                     QString(c.before).replace("%0", owner).replace("%1", group).replace("%2", folder.path),
                     db::whoMayUse(after, owner, group, false, db::reachOf(file))));
        EXPECT_EQ(modeOf(file), after);
    }
}

// quorvel-initdb --upgrade on an office of the group: the group keeps what it
// was given, the other users lose all; what changed is told file by file
// (the journal's side files, made with the office file's mode while the
// upgrade has it open, too) and a second run has nothing to tell. A
// workstation of the group then opens the office.
TEST(OfficeAccess, AnUpgradeKeepsTheGroupsAccessAndTakesEveryOtherUsers)
{
    struct Case
    {
        unsigned mode;
        unsigned after;
    } cases[] = {{0660, 0660}, {0640, 0640}, {0664, 0660}, {0604, 0600}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::number(c.mode, 8).toStdString());
        GroupOffice office;
        ASSERT_TRUE(office.folder.made);
        ASSERT_TRUE(setMode(office.path(), c.mode));
        const QString upToDate = QString("%1 is at schema version %2 already.\n")
                                     .arg(office.path())
                                     .arg(OfficeSchema::builtVersion());
        QString told;
        ASSERT_EQ(runInitdb(office.top, {"--upgrade", office.path()}, &told), 0);
        if (c.mode == c.after) {
            EXPECT_EQ(told, upToDate);
        } else {
            const QString owner = ownerOf(office.path());
            const QString group = groupOf(office.path());
            QString expected = upToDate + "The program changed who may use these files on this computer:\n";
            for (const QString &file : db::officeFileAndJournal(office.path()))
                expected += QString("%1, from mode %2 to %3: before, %4; now %5.\n")
                                .arg(file, QString::number(c.mode, 8), QString::number(c.after, 8),
                                     db::whoMayUse(c.mode, owner, group, true, db::reachOf(office.path())),
                                     db::whoMayUse(c.after, owner, group, false, db::reachOf(office.path())));
            EXPECT_EQ(told.toStdString(), expected.toStdString());
        }
        EXPECT_EQ(modeOf(office.path()), c.after);
        EXPECT_EQ(groupOf(office.path()), nameOfGroup(office.folder.group));
        ASSERT_EQ(runInitdb(office.top, {"--upgrade", office.path()}, &told), 0);
        EXPECT_EQ(told, upToDate);
        if (::geteuid() == 0 && (c.after & 060) == 060) {
            const Start member = startAs(kMember, QString::number(office.folder.group), office.path());
            EXPECT_EQ(member.code, "1") << member.told.toStdString();
        }
    }
}

// The workstations of other users on one office file. One whose user may not
// read the file (left its owner's only by an earlier upgrade), its journal's
// side files, or write the folder where they are made, or who is outside the
// group, is told the file and what this user may not do, not that a server is
// off. A member whose start cannot change the access of the office file,
// which is not his, is told that the other users can still read it; the side
// files his workstation made are closed to them.
TEST(OfficeAccess, AnotherUsersWorkstationIsToldWhatItMayNotDo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a process run as root can start the workstation of another user";
    const QString ask =
        "Ask the administrator to give this user access to it (where the users of one group share "
        "the office: to make this user a member of the office file's group), then start the "
        "program again.";
    const auto sideFilesLeft = [](GroupOffice &office) {
        setMode(office.path(), 0660);
        for (const QString &side : db::officeFileAndJournal(office.path()).mid(1)) {
            QFile file(side);
            file.open(QIODevice::WriteOnly);
            setMode(side, 0600);
        }
    };
    // %1 the office file, %2 the workstation's user, %3 the office's group, %4
    // its folder.
    struct Case
    {
        const char *name;
        uid_t user;
        std::function<void(GroupOffice &)> make;
        const char *code;
        QString told;
        unsigned modeAfter;
    } cases[] = {
        {"the office left its owner's only", kMember, [](GroupOffice &) {}, "-5",
         "The office database file %1 cannot be opened: this user (%2) may not read it.\nWho may use %1 "
         "(mode "
         "600): only its owner root can read and write it.\n" +
             ask,
         0600},
        {"its journal left its owner's only", kMember, sideFilesLeft, "-5",
         "The office database file %1 cannot be opened: this user (%2) may not read and write %1-wal, a file "
         "of "
         "its journal that every workstation of the office uses beside it.\nWho may use %1-wal (mode 600): "
         "only "
         "its owner root can read and write it.\n" +
             ask,
         0660},
        {"a folder the group may not write", kMember,
         [](GroupOffice &office) {
             setMode(office.path(), 0660);
             setMode(office.folder.path, 02750);
         },
         "-5",
         "The office database file %1 cannot be opened: this user (%2) may not write in its folder %4, where "
         "the "
         "files of its journal are made while the office is open.\nAsk the administrator to let this user "
         "write "
         "that folder, then start the program again.",
         0660},
        {"a user outside the group", kStranger, [](GroupOffice &office) { setMode(office.path(), 0660); },
         "-5",
         "The office database file %1 cannot be opened: this user (%2) may not open the folder %4 on the way "
         "to "
         "it.\n" +
             ask,
         0660},
        {"the office open to every user", kMember, [](GroupOffice &office) { setMode(office.path(), 0664); },
         "1",
         "The program changed who may use these files on this computer:\n"
         "%1-wal, from mode 664 to 660: before, its owner %2 and the group %3 could read and write it, and "
         "no other user could reach it (the folder %4 on the way to it keeps them out); now its owner %2 and "
         "the group %3 can read and write it, and no other user can.\n"
         "%1-shm, from mode 664 to 660: before, its owner %2 and the group %3 could read and write it, and "
         "no other user could reach it (the folder %4 on the way to it keeps them out); now its owner %2 and "
         "the group %3 can read and write it, and no other user can.\n"
         "The program could not change who may use these files on this computer:\n"
         "%1 (mode 664) could not be changed, since it belongs to root, and only its owner or the "
         "administrator may change who may use it: its mode still lets every other user of this computer "
         "read it, though the folder %4 on the way to it keeps them out now. Ask the administrator to "
         "change it.",
         0664},
        {"the office of the group", kMember, [](GroupOffice &office) { setMode(office.path(), 0660); }, "1",
         "", 0660},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GroupOffice office;
        ASSERT_TRUE(office.folder.made);
        c.make(office);
        const QString groups = c.user == kMember ? QString::number(office.folder.group) : QString("-");
        const Start start = startAs(c.user, groups, office.path());
        EXPECT_EQ(start.code, c.code);
        const QString told = QString(c.told)
                                 .replace("%1", office.path())
                                 .replace("%2", nameOfUser(c.user))
                                 .replace("%3", nameOfGroup(office.folder.group))
                                 .replace("%4", office.folder.path);
        EXPECT_EQ(start.told.toStdString(), told.toStdString());
        EXPECT_EQ(modeOf(office.path()), c.modeAfter);
        setMode(office.folder.path, 02770);
    }
}
