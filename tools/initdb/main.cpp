// quorvel-initdb FILE [--demo [--admin-password PASSWORD] ...]: creates a new office database.
// quorvel-initdb --upgrade FILE: brings an office database forward to the program's schema version.
// quorvel-initdb --notes FILE: prints the notes the office keeps for its users.
#include "DemoReceipts.h"
#include "OfficeDatabase.h"

#include "common/ConnectionSettings.h"
#include "common/globals.h"
#include "users/PasswordDigest.h"
#include "users/clsCheckUser.h"
#include "wiring/Services.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/OfficeFile.h"
#include "platform/db/SqlDialect.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The demo office's users and the option that gives each a password.
struct DemoUser
{
    QString id;
    QString option;
    QString password;
    bool given = false;
};

// Gives the demo office's users their passwords: "success" or why not.
QString setPasswords(const QString &path, const QList<DemoUser> &users)
{
    try {
        gCnn.open(db::sqliteConnectionString(path), {}, {});
    } catch (const db::DbError &error) {
        return error.description();
    }
    gintDbType = db::KindSqlite;
    QString result = QStringLiteral("success");
    for (const DemoUser &user : users) {
        // Each demo user's first password is his own, set as he would set it.
        gstrUserId = user.id;
        result = clsCheckUser().changePassword(user.id, user.password);
        if (result != QLatin1String("success"))
            break;
    }
    gstrUserId.clear();
    gCnn.close();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    // The writers it calls (the administrator's password) run wired as in the program.
    Wiring::installServices();
    if (const QStringList missing = Wiring::missingServices(); !missing.isEmpty()) {
        err << "quorvel-initdb: not wired: " << missing.join(QStringLiteral("; ")) << "\n";
        return 1;
    }
    QStringList args = app.arguments().mid(1);
    // The messages are the program's, whose lines end in CR LF.
    const auto lines = [](const QString &text) {
        return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    if (args.size() == 2 && args.first() == QLatin1String("--upgrade")) {
        const QString path = QFileInfo(args.at(1)).absoluteFilePath();
        try {
            const OfficeDatabase::Upgrade done = OfficeDatabase::upgrade(path);
            if (!done.before.older())
                out << path << " is at schema version " << OfficeSchema::builtVersion() << " already.\n";
            else
                out << "Upgraded " << path << ".\n";
            // What the upgrade did, and the twin user ids it kept, as the
            // office keeps them (with any note no workstation had shown).
            for (const OfficeNotes::Note &note : done.told)
                out << lines(note.text) << "\n";
            if (!done.journalWas.isEmpty())
                out << "Its journal was switched from " << done.journalWas.toUpper()
                    << " to WAL, so that the workstations share it.\n";
            if (!done.access.isEmpty())
                out << db::accessNote(done.access) << "\n";
        } catch (const db::DbError &error) {
            err << "quorvel-initdb: " << lines(error.description()) << "\n";
            return 1;
        }
        return 0;
    }
    if (args.size() == 2 && args.first() == QLatin1String("--notes")) {
        try {
            const QString path = QFileInfo(args.at(1)).absoluteFilePath();
            const QList<OfficeNotes::Note> notes = OfficeDatabase::notes(path);
            // An office with nothing to tell says so.
            if (notes.isEmpty())
                out << path << " keeps no notes for its users.\n";
            for (const OfficeNotes::Note &note : notes)
                out << note.notedOn << "  " << note.event << " ("
                    << (note.shownOn.isEmpty() ? QStringLiteral("not shown yet")
                                               : QStringLiteral("shown ") + note.shownOn)
                    << "):\n"
                    << lines(note.text) << "\n";
        } catch (const db::DbError &error) {
            err << "quorvel-initdb: " << lines(error.description()) << "\n";
            return 1;
        }
        return 0;
    }
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    QList<DemoUser> users;
    for (const QString &id : DemoReceipts::users())
        users.append({id, QStringLiteral("--") + id.toLower() + QStringLiteral("-password"), {}, false});
    bool passwordGiven = false;
    for (DemoUser &user : users) {
        const qsizetype option = args.indexOf(user.option);
        if (option >= 0 && option + 1 < args.size()) {
            user.password = args.takeAt(option + 1);
            args.removeAt(option);
            user.given = passwordGiven = true;
        }
    }
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')) || (passwordGiven && !demo)) {
        err << "usage: quorvel-initdb FILE [--demo [--admin-password PASSWORD] [--cashier-password "
               "PASSWORD]\n"
               "                               [--clerk-password PASSWORD] [--officer-password PASSWORD]]\n"
               "       quorvel-initdb --upgrade FILE\n"
               "       quorvel-initdb --notes FILE\n"
               "Creates a new office database in FILE (never over an existing file), readable\n"
               "and writable by its owner only.\n"
               "With --demo it fills a demo office, gives its users ADMIN, CASHIER, CLERK\n"
               "and OFFICER the passwords given (or random ones, printed once), and, when no\n"
               "connection settings are stored for this user, stores settings that point at it.\n"
               "With --upgrade it brings the office database in FILE forward to the\n"
               "schema version of this program, in one transaction, and takes the access of\n"
               "users outside the file's group from FILE and its journal; a step that fails\n"
               "leaves FILE as it was.\n"
               "With --notes it prints every note the office keeps for its users (what\n"
               "upgrades did, how twin user ids log in, who may use its files), changing\n"
               "nothing.\n";
        return 2;
    }
    for (const DemoUser &user : users)
        if (user.given && !PasswordDigest::isAcceptable(user.password)) {
            err << "quorvel-initdb: " << PasswordDigest::ruleRefusal() << "\n";
            return 2;
        }
    const QString path = QFileInfo(args.first()).absoluteFilePath();
    try {
        OfficeDatabase::create(path, demo);
    } catch (const db::DbError &error) {
        err << "quorvel-initdb: " << error.description() << "\n";
        return 1;
    }
    if (demo) {
        for (DemoUser &user : users)
            if (!user.given)
                user.password = PasswordDigest::randomPassword(12);
        const QString result = setPasswords(path, users);
        if (result != QLatin1String("success")) {
            QFile::remove(path);
            err << "quorvel-initdb: " << result << "\n";
            return 1;
        }
    }
    out << "Created " << path << (demo ? " with the demo office" : "") << "\n";
    if (demo)
        for (const DemoUser &user : users)
            if (!user.given)
                out << "User: " << user.id.leftJustified(8) << "  password: " << user.password
                    << "  (shown this once: note it now)\n";
    if (demo && Main::readConnectionSettings().connectionString.isEmpty()) {
        if (Main::saveConnectionSettings({db::sqliteConnectionString(path), db::KindSqlite, {}, {}}))
            out << "Stored the connection settings for this database.\n";
        else
            err << "quorvel-initdb: " << Main::settingsNotWritten() << "\n";
    }
    return 0;
}
