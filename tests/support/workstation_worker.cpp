// qv_workstation_worker UID GID GROUPS DBFILE: the start of another user's
// workstation on the office file DBFILE. Started as root, it becomes the user
// UID of the primary group GID and the other groups GROUPS (numbers joined
// by ",", or "-" for none) for good, then connects as the program's start
// does and, once connected, shares the office's journal and takes the
// office's files from users outside their group as the start does. It prints
// the connection's result, then the file's refusal or what was said of the
// files' access. Exit code 3:
// this process may not become another user.
#include "common/clsDBConnect.h"
#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/OfficeFile.h"

#include <QCoreApplication>
#include <QTextStream>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace {

bool becomeUser(const char *uid, const char *gid, const char *groups)
{
    std::vector<gid_t> others;
    for (const QString &group : QString::fromLatin1(groups).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (group != QLatin1String("-"))
            others.push_back(gid_t(group.toUInt()));
    if (::setgroups(others.size(), others.data()) != 0 || ::setgid(gid_t(QByteArray(gid).toUInt())) != 0 ||
        ::setuid(uid_t(QByteArray(uid).toUInt())) != 0)
        return false;
    // The sanitizers' own checks at the end read this process as before.
    ::prctl(PR_SET_DUMPABLE, 1);
    return ::getuid() != 0 && ::geteuid() != 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5)
        return 2;
    if (!becomeUser(argv[1], argv[2], argv[3]))
        return 3;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString path = app.arguments().at(4);
    clsDBConnect connector;
    connector.setConnectionString(db::sqliteConnectionString(path));
    connector.setDatabaseType(db::KindSqlite);
    out << connector.dbConnect() << '\n';
    if (gCnn.isOpen()) {
        try {
            gCnn.shareJournal();
            out << db::accessNote(db::closeOfficeToOthers(path));
        } catch (const db::DbError &error) {
            out << error.description();
        }
    } else {
        out << connector.fileRefusal();
    }
    gCnn.close();
    return 0;
}
