// quorvel-initdb FILE --state-code XX --office-code N --department TEXT --office-name TEXT
//                --state-name TEXT [--admin-password-stdin | --admin-password PASSWORD]:
//     creates a new office database, which its administrator ADMIN starts and builds.
// quorvel-initdb FILE --demo [--admin-password PASSWORD ...]: creates the demo office.
// quorvel-initdb --upgrade FILE: brings an office database forward to the program's schema version.
// quorvel-initdb --notes FILE: prints the notes the office keeps for its users.
// quorvel-initdb --add-series FILE --category CAT --series SERI [--letters AB] --from N --to N:
//     adds a registration number series to the office.
// quorvel-initdb --full-year-rebate FILE --percent N: sets the road tax counter's full-year rebate.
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

#include <algorithm>

#include <termios.h>
#include <unistd.h>

namespace {

// The demo office's users and the option that gives each a password.
struct DemoUser
{
    QString id;
    // The command-line word that sets this user's password. main builds it from the id, so CASHIER
    // gets "--cashier-password".
    QString option;
    // Empty until the command line gives one or main draws a random one. setPasswords needs it
    // filled for each user.
    QString password;
    // Kept apart from the password so that an empty one given on the command line still counts as
    // given: it is then judged like any other instead of being replaced by a random one.
    bool given = false;
};

// Gives the demo office's users their passwords: "success" or why not.
QString setPasswords(const QString &path, const QList<DemoUser> &users)
{
    try {
        // A failure to open returns before the kind of database or the user id is set, so there is
        // nothing to put back on that path.
        gCnn.open(db::sqliteConnectionString(path), {}, {});
    } catch (const db::DbError &error) {
        return error.description();
    }
    // changePassword is handed neither the connection nor the kind of database, so both are set in
    // the program's globals before the loop.
    gintDbType = db::KindSqlite;
    QString result = QStringLiteral("success");
    // Stops at the first user whose password is not taken and keeps that answer as the result.
    // Users before him have theirs already, which is why main removes the whole file on a failure.
    for (const DemoUser &user : users) {
        // Each demo user's first password is his own, set as he would set it.
        gstrUserId = user.id;
        result = clsCheckUser().changePassword(user.id, user.password);
        if (result != QLatin1String("success"))
            break;
    }
    // Reached after a full loop and after a break alike, so no user stays set and the connection
    // is closed before main goes on to remove or announce the file.
    gstrUserId.clear();
    gCnn.close();
    return result;
}

// A line of the standard input, the end of line left out. At a terminal
// the prompt is shown and what is typed is not; from a pipe or a file the
// line is read as it stands.
QString readLine(const QString &prompt)
{
    // Turns the terminal's echo off for as long as the object lives. The destructor puts the saved
    // settings back however the block is left, so the user's shell does not stay silent.
    struct NoEcho
    {
        termios saved{};
        // Stays false when the input is no terminal or its settings could not be read or changed;
        // the destructor then leaves the terminal alone, since saved may hold nothing real.
        bool changed = false;
        NoEcho()
        {
            if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0)
                return;
            termios quiet = saved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            // TCSAFLUSH also drops input that was typed but not yet read, so keys pressed before
            // the prompt do not become part of the password.
            changed = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
        ~NoEcho()
        {
            if (changed)
                tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        }
    };
    // One stream for all calls: it reads ahead into its own buffer, and a new stream in each call
    // would lose the lines the earlier one had already taken in.
    static QTextStream in(stdin);
    // The prompt goes to the standard error, so the standard output carries only results and can
    // be redirected without hiding the question.
    QTextStream err(stderr);
    const bool terminal = isatty(STDIN_FILENO);
    if (terminal)
        err << prompt << Qt::flush;
    QString line;
    {
        // The inner block ends the object's life right after the read, so the echo is back on
        // before anything else is written or asked.
        const NoEcho noEcho;
        // At the end of the input this gives an empty string, which the caller cannot tell from an
        // empty line; main passes either to passwordRefusal().
        line = in.readLine();
    }
    // The Enter that ended the line was not echoed either, so the cursor still stands behind the
    // prompt and has to be moved on.
    if (terminal)
        err << "\n" << Qt::flush;
    return line;
}

// Takes an option with its value out of args; an option without one is a
// fault of the command line (usage is set).
bool takeOption(QStringList &args, const QString &option, QString &value, bool &usage)
{
    // Finds the first exact match only. An option given twice leaves its second copy in args,
    // where the callers' check for a single remaining word turns it into a usage fault.
    const qsizetype at = args.indexOf(option);
    if (at < 0)
        return false;
    // The option is the last word. With FILE and "--percent" alone, at is 1 and at + 1 equals the
    // size 2: usage is set, the option is removed and value keeps what it had.
    if (at + 1 >= args.size()) {
        usage = true;
        args.removeAt(at);
        return false;
    }
    // The value goes first, while its index still holds; removing the option first would shift it
    // down by one. From FILE, "--percent", "5" this takes "5" at index 2, then the option at index
    // 1, and leaves FILE. The word is taken as it stands, even when it begins with a dash.
    value = args.takeAt(at + 1);
    args.removeAt(at);
    return true;
}

// Covers every mode. The modes with a help text of their own print it straight after this one, so
// the last line has to end in a newline.
const char *const kUsage =
    "usage: quorvel-initdb FILE --state-code XX --office-code N --department TEXT\n"
    "                      --office-name TEXT --state-name TEXT\n"
    "                      [--admin-password-stdin | --admin-password PASSWORD]\n"
    "       quorvel-initdb FILE --demo [--admin-password PASSWORD] [--cashier-password "
    "PASSWORD]\n"
    "                      [--clerk-password PASSWORD] [--officer-password PASSWORD]\n"
    "       quorvel-initdb --upgrade FILE\n"
    "       quorvel-initdb --notes FILE\n"
    "       quorvel-initdb --add-series FILE --category CAT --series SERI [--letters AB]\n"
    "                      --from N --to N\n"
    "       quorvel-initdb --full-year-rebate FILE --percent N\n";

const char *const kAddSeriesHelp =
    "With --add-series it adds to the office in FILE the number series of a category\n"
    "(the category a class's parameters name: the approval of a new registration\n"
    "numbers it from the series chosen in \"Allotment of TEMPORARY REGISTRATION MARK\n"
    "...\", \"Re-Assign Vehicle Number\" from the one chosen in \"Allotment of\n"
    "PARMANENT REGISTRATION MARK ...\"; or AL, the bulk approval's; TM, the\n"
    "temporary numbers', is refused, since no screen hands them out): its series\n"
    "(1 to 4 letters or digits) and letters (0 to 2),\n"
    "and the range of its numbers (1 to 9999), whose first number is allotted first.\n"
    "A category the office holds is renewed under \"Manage Vehicle Series\".\n";

// quorvel-initdb --add-series FILE ...: adds a number series to the office.
int addSeries(QStringList args, QTextStream &out, QTextStream &err)
{
    OfficeDatabase::NewSeries series;
    bool usage = false;
    // Pairs each option with the field it fills. The pointers lead into series, which therefore
    // has to outlive the loop below.
    const QList<std::pair<QString, QString *>> options{{QStringLiteral("--category"), &series.category},
                                                       {QStringLiteral("--series"), &series.series},
                                                       {QStringLiteral("--letters"), &series.letters},
                                                       {QStringLiteral("--from"), &series.from},
                                                       {QStringLiteral("--to"), &series.to}};
    // The answer of takeOption is not needed here: an option left out leaves its field empty, and
    // seriesRefusals() decides whether the field may be empty, as the letters may.
    for (const auto &[option, value] : options)
        takeOption(args, option, *value, usage);
    // Once the known options are taken out, FILE alone should be left. More words mean an unknown
    // or repeated option, and a leading dash means an option standing where the file should be.
    if (usage || args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        err << kUsage << kAddSeriesHelp;
        // The exit status is 2 when the command line or its values are refused, and 1 when the
        // work on the database fails.
        return 2;
    }
    // What is known to be wrong is told before the office is opened.
    if (const QStringList refused = OfficeDatabase::seriesRefusals(series); !refused.isEmpty()) {
        for (const QString &refusal : refused)
            err << "quorvel-initdb: " << refusal << "\n";
        return 2;
    }
    const QString path = QFileInfo(args.first()).absoluteFilePath();
    try {
        const QString usedBefore = OfficeDatabase::addSeries(path, series);
        // The report shows the values trimmed and in capitals, so " ka01 " typed for the series is
        // told as KA01.
        const QString category = series.category.trimmed().toUpper();
        const QString letters = series.letters.trimmed().toUpper();
        out << "Added to " << path << " the series " << series.series.trimmed().toUpper()
            << (letters.isEmpty() ? QStringLiteral(" (no letters)") : QStringLiteral(" ") + letters)
            << " of category " << category << ", numbers " << series.from.trimmed().toInt() << " to "
            << series.to.trimmed().toInt() << ": " << OfficeDatabase::seriesUse(category) << ".\n";
        // This is a notice and not a failure: the series has been added by now and the exit status
        // stays 0.
        if (!usedBefore.isEmpty())
            out << usedBefore << "\n";
    } catch (const db::DbError &error) {
        err << "quorvel-initdb: " << QString(error.description()).replace(QStringLiteral("\r\n"), "\n")
            << "\n";
        return 1;
    }
    return 0;
}

const char *const kRebateHelp =
    "With --full-year-rebate it sets the office's full-year rebate: the per cent of a\n"
    "whole year of periodic road tax paid at once (a year, two half years, four\n"
    "quarters or twelve months) that the road tax counter takes off; 0 for none.\n"
    "A new office starts with 5; no screen changes it.\n";

// quorvel-initdb --full-year-rebate FILE --percent N: sets the rebate.
int setRebate(QStringList args, QTextStream &out, QTextStream &err)
{
    QString percent;
    bool usage = false;
    // Without --percent the text stays empty and is left to rebateRefusal() below; only an option
    // that lacks its value sets usage.
    takeOption(args, QStringLiteral("--percent"), percent, usage);
    if (usage || args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        err << kUsage << kRebateHelp;
        return 2;
    }
    if (const QString refusal = OfficeDatabase::rebateRefusal(percent); !refusal.isEmpty()) {
        err << "quorvel-initdb: " << refusal << "\n";
        return 2;
    }
    const QString path = QFileInfo(args.first()).absoluteFilePath();
    try {
        const double was = OfficeDatabase::setFullYearRebate(path, percent);
        // Shows the number and not the text typed, so "5.50" is told as 5.5. The rate replaced
        // comes from setFullYearRebate, so the administrator can set it back.
        out << "The full-year rebate of " << path << " is now " << percent.trimmed().toDouble()
            << " % (it was " << was << " %): the road tax counter takes it off a whole year of periodic "
            << "tax paid at once.\n";
    } catch (const db::DbError &error) {
        err << "quorvel-initdb: " << QString(error.description()).replace(QStringLiteral("\r\n"), "\n")
            << "\n";
        return 1;
    }
    return 0;
}

} // namespace

// The modes that work on an existing office come first and each return their own exit status. What
// is left is the making of a new or a demo office: options are taken out of args, everything that
// can be checked without the file is checked, then the file is made, the demo users get their
// passwords, and the connection settings are stored if there are none.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    // The writers it calls (the administrator's password) run wired as in the program.
    Wiring::installServices();
    // Stops before any argument is read, so no office is touched by a program that is only partly
    // wired.
    if (const QStringList missing = Wiring::missingServices(); !missing.isEmpty()) {
        err << "quorvel-initdb: not wired: " << missing.join(QStringLiteral("; ")) << "\n";
        return 1;
    }
    QStringList args = app.arguments().mid(1);
    // The messages are the program's, whose lines end in CR LF.
    const auto lines = [](const QString &text) {
        // Works on a copy because replace() changes the string it is called on.
        return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    // Taken only as the first of exactly two words. In another position or number the word falls
    // through to the checks for a new office, where it ends in the usage text.
    if (args.size() == 2 && args.first() == QLatin1String("--upgrade")) {
        const QString path = QFileInfo(args.at(1)).absoluteFilePath();
        try {
            const OfficeDatabase::Upgrade done = OfficeDatabase::upgrade(path);
            // before is the standing the office had when the upgrade began. Even for an office
            // already at the built version the lines below can appear, since notes, journal and
            // access are reported on their own.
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
        // Reading the notes does not mark them as shown, so a note told here as "not shown yet"
        // stays so for the workstations.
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
    // Only the first word is tested, not the count, so an incomplete command still reaches the
    // mode's own function and gets the help for that mode.
    if (!args.isEmpty() && args.first() == QLatin1String("--add-series"))
        return addSeries(args.mid(1), out, err);
    if (!args.isEmpty() && args.first() == QLatin1String("--full-year-rebate"))
        return setRebate(args.mid(1), out, err);
    // removeAll answers how many it removed, so the flag may stand anywhere on the line and may be
    // repeated. It has to be gone before the check that FILE alone is left.
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    const bool passwordOnStdin = args.removeAll(QStringLiteral("--admin-password-stdin")) > 0;
    // Filled for a new office too, not just for the demo: its --admin-password is read through the
    // ADMIN entry of this list.
    QList<DemoUser> users;
    for (const QString &id : DemoReceipts::users())
        users.append({id, QStringLiteral("--") + id.toLower() + QStringLiteral("-password"), {}, false});
    OfficeDatabase::NewOffice office;
    const QList<std::pair<QString, QString *>> officeOptions{
        {QStringLiteral("--state-code"), &office.stateCode},
        {QStringLiteral("--office-code"), &office.officeCode},
        {QStringLiteral("--department"), &office.department},
        {QStringLiteral("--office-name"), &office.officeName},
        {QStringLiteral("--state-name"), &office.stateName}};
    bool usage = false;
    // Starts true with --admin-password-stdin because that flag belongs to a new office only, and
    // so clashes with --demo just as the codes and headings do.
    bool officeGiven = passwordOnStdin;
    bool othersGiven = false; // a password of a demo user other than the administrator
    // Each option with its value; an option without one, or one the program
    // does not know, is a fault of the command line.
    const auto take = [&args, &usage](const QString &option, QString &value) {
        return takeOption(args, option, value, usage);
    };
    for (DemoUser &user : users)
        if (take(user.option, user.password)) {
            // Set by the option's presence and not by its text, so an empty password is checked
            // and refused or taken on its merits later.
            user.given = true;
            othersGiven = othersGiven || user.id != OfficeDatabase::kAdministrator;
        }
    // take() has to stand on the left of the ||. The other way round, the first option found would
    // stop the rest from being taken: with --state-code KA --office-code 1 the second pair would
    // stay in args and end in a usage fault.
    for (const auto &[option, value] : officeOptions)
        officeGiven = take(option, *value) || officeGiven;
    // Only adds to the faults: usage may be true already from an option that lacked its value.
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
        usage = true;
    if (usage) {
        err << kUsage
            << "Creates a new office database in FILE (never over an existing file), readable\n"
               "and writable by its owner only, and, when no connection settings are stored\n"
               "for this user, stores settings that point at it.\n"
               "A new office takes its state code (two letters), its office (RTO) code and\n"
               "the headings of its printouts and main window: the department, the office's\n"
               "name and the state's name. Its administrator ADMIN, who holds every menu\n"
               "item and builds the office, gets the password read from the first line of\n"
               "the standard input with --admin-password-stdin, or given with\n"
               "--admin-password (which other users of the computer can see in the list of\n"
               "its processes), or typed twice when asked at a terminal.\n"
               "With --demo it fills a demo office, gives its users ADMIN, CASHIER, CLERK\n"
               "and OFFICER the passwords given (or random ones, printed once).\n"
               "With --upgrade it brings the office database in FILE forward to the\n"
               "schema version of this program, in one transaction, and takes the access of\n"
               "users outside the file's group from FILE and its journal; a step that fails\n"
               "leaves FILE as it was.\n"
               "With --notes it prints every note the office keeps for its users (what\n"
               "upgrades did, how twin user ids log in, who may use its files), changing\n"
               "nothing.\n"
            << kAddSeriesHelp;
        return 2;
    }
    if (demo && officeGiven) {
        err << "quorvel-initdb: --demo makes the demo office, with its own codes and headings; "
               "--state-code, --office-code, --department, --office-name, --state-name and "
               "--admin-password-stdin are for a new office.\n";
        return 2;
    }
    if (!demo && othersGiven) {
        err << "quorvel-initdb: only the demo office (--demo) has the users CASHIER, CLERK and OFFICER; "
               "a new office has its administrator alone.\n";
        return 2;
    }
    // Made absolute because the path also goes into the stored connection settings, which have to
    // find the file from any working directory.
    const QString path = QFileInfo(args.first()).absoluteFilePath();
    if (demo) {
        // Only passwords given are checked here, before a file exists; the missing ones are drawn
        // after the office is made.
        for (const DemoUser &user : users)
            if (user.given && !PasswordDigest::isAcceptable(user.password)) {
                err << "quorvel-initdb: " << PasswordDigest::ruleRefusal() << "\n";
                return 2;
            }
    } else {
        // What is known to be wrong is told before the password is asked for.
        if (const QStringList refused = OfficeDatabase::refusals(office); !refused.isEmpty()) {
            for (const QString &refusal : refused)
                err << "quorvel-initdb: " << refusal << "\n";
            return 2;
        }
        // Asked early to spare the administrator typing a password for nothing. create() refuses
        // an existing file itself, and the demo office relies on that alone.
        if (QFileInfo::exists(path)) {
            err << "quorvel-initdb: " << path
                << " exists already; an office database is never overwritten.\n";
            return 1;
        }
        // The iterator is dereferenced at once, so DemoReceipts::users() has to keep ADMIN in its
        // list even for runs that make no demo office.
        const DemoUser &admin = *std::find_if(users.cbegin(), users.cend(), [](const DemoUser &user) {
            return user.id == OfficeDatabase::kAdministrator;
        });
        if (admin.given && passwordOnStdin) {
            err << "quorvel-initdb: give the administrator's password once: --admin-password-stdin or "
                   "--admin-password.\n";
            return 2;
        }
        // The sources in order: the option, the standard input when asked for, then a terminal.
        // With none of them the run ends here instead of waiting on a pipe nobody meant to fill.
        if (admin.given) {
            office.adminPassword = admin.password;
        } else if (passwordOnStdin) {
            office.adminPassword = readLine(QStringLiteral("The administrator's password: "));
        } else if (isatty(STDIN_FILENO)) {
            // Typed unseen, so it is asked for twice. An empty first answer skips the second
            // question and goes straight to passwordRefusal().
            office.adminPassword = readLine(QStringLiteral("The administrator's password: "));
            if (!office.adminPassword.isEmpty() &&
                readLine(QStringLiteral("The same password again: ")) != office.adminPassword) {
                err << "quorvel-initdb: the two passwords differ; nothing was made.\n";
                return 2;
            }
        } else {
            err << "quorvel-initdb: the administrator's password is missing: give it on the standard "
                   "input with --admin-password-stdin, or run quorvel-initdb at a terminal, which asks "
                   "for it.\n";
            return 2;
        }
        // One check for all three sources, made while there is still no file to remove.
        if (const QString refusal = OfficeDatabase::passwordRefusal(office.adminPassword);
            !refusal.isEmpty()) {
            err << "quorvel-initdb: " << refusal << "\n";
            return 2;
        }
    }
    try {
        // The second argument picks the overload: true fills the demo office, a NewOffice makes
        // one with its own codes and administrator.
        if (demo)
            OfficeDatabase::create(path, true);
        else
            OfficeDatabase::create(path, office);
    } catch (const db::DbError &error) {
        err << "quorvel-initdb: " << error.description() << "\n";
        return 1;
    }
    if (demo) {
        // The random passwords are kept in users, so the text set in the database is the same text
        // printed below.
        for (DemoUser &user : users)
            if (!user.given)
                user.password = PasswordDigest::randomPassword(12);
        const QString result = setPasswords(path, users);
        if (result != QLatin1String("success")) {
            // A demo office without all its passwords is not left behind. The file is this run's
            // own, since create() refuses one that existed before.
            QFile::remove(path);
            err << "quorvel-initdb: " << result << "\n";
            return 1;
        }
        out << "Created " << path << " with the demo office\n";
        // Passwords the caller chose are not repeated on the screen; only the drawn ones are, as
        // they can be learned nowhere else.
        for (const DemoUser &user : users)
            if (!user.given)
                out << "User: " << user.id.leftJustified(8) << "  password: " << user.password
                    << "  (shown this once: note it now)\n";
    } else {
        // State and office code are joined without a space, so " ka " and "12" are told as KA12.
        out << "Created " << path << " for the office " << office.stateCode.trimmed().toUpper()
            << office.officeCode.trimmed().toInt() << ". Its administrator " << OfficeDatabase::kAdministrator
            << " logs in with the password given and builds the office from the menus.\n";
    }
    // Settings already stored for this user are left alone, so making a second office does not
    // turn his program away from the first.
    if (Main::readConnectionSettings().connectionString.isEmpty()) {
        // A failure to store them is told but leaves the exit status at 0, because the office
        // itself has been made.
        if (Main::saveConnectionSettings({db::sqliteConnectionString(path), db::KindSqlite, {}, {}}))
            out << "Stored the connection settings for this database.\n";
        else
            err << "quorvel-initdb: " << Main::settingsNotWritten() << "\n";
    }
    return 0;
}
