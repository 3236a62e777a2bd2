#include "OfficeDatabase.h"

#include "DemoReceipts.h"
#include "sqltexts.h"

#include "admin/clsMaster.h"

#include "common/StartingRowsUpgrade.h"
#include "common/UserId.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "shell/ShellState.h"
#include "users/PasswordDigest.h"
#include "users/clsCheckUser.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"
#include "platform/db/SqlDialect.h"
#include "platform/runtime/Clock.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace OfficeDatabase {

namespace {

// The office open as the shared connection, its codes those of the office,
// for the writers the office is made through; all back as they were at
// the end.
class AtOffice
{
public:
    AtOffice(const QString &filePath, const QString &stateCode, int officeCode)
    {
        gCnn.open(db::sqliteConnectionString(filePath), {}, {});
        gintDbType = db::KindSqlite;
        gstrStateCd = stateCode;
        gintRtoCd = officeCode;
    }
    ~AtOffice()
    {
        gCnn.close();
        gstrStateCd.clear();
        gintRtoCd = 0;
        gstrUserId.clear();
        gintDbType = 0;
        rt::Clock::reset();
    }
    AtOffice(const AtOffice &) = delete;
    AtOffice &operator=(const AtOffice &) = delete;
};

// The demo office's money goes through the counters' writers, which work on
// the shared connection as the logged-in user of the office.
void takeDemoReceipts(const QString &filePath)
{
    const AtOffice office(filePath, QStringLiteral("KA"), 1);
    db::Transaction transaction(gCnn);
    DemoReceipts::take();
    transaction.commit();
}

// Makes the office file (never over an existing one), its owner's alone from
// the start, with the schema and the version the program was built for; then
// fill adds the rows of the office. Whatever fails removes the file.
void makeOffice(const QString &filePath, const std::function<void(db::Connection &)> &fill)
{
    if (QFileInfo::exists(filePath))
        throw db::DbError(
            QStringLiteral("%1 exists already; an office database is never overwritten.").arg(filePath));
    {
        // The file holds every user's password digest and all of the office's
        // data: it is its owner's alone from the start (SQLite gives its
        // journal files the same permissions), never readable by others for
        // a moment.
        QFile file(filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw db::DbError(QStringLiteral("Cannot create %1: %2").arg(filePath, file.errorString()));
    }
    try {
        db::Connection connection;
        connection.open(db::sqliteConnectionString(filePath), {}, {});
        db::Transaction transaction(connection);
        runScript(connection, QString::fromUtf8(dbtexts::schemaSql()));
        OfficeSchema::recordBuiltVersion(connection);
        transaction.commit();
        fill(connection);
    } catch (...) {
        QFile::remove(filePath);
        throw;
    }
}

// A writer's answer other than the one wanted stops the making of the office.
void expect(const QString &what, const QString &wanted, const QString &answer)
{
    if (answer != wanted)
        throw db::DbError(QStringLiteral("The new office's %1 was refused: %2").arg(what, answer));
}

} // namespace

void create(const QString &filePath, bool demo)
{
    makeOffice(filePath, [&](db::Connection &connection) {
        if (!demo)
            return;
        runScript(connection, QString::fromUtf8(dbtexts::officeSql()));
        runScript(connection, QString::fromUtf8(dbtexts::demoSql()));
        StartingRowsUpgrade::give(connection);
        connection.close();
        takeDemoReceipts(filePath);
    });
}

QStringList refusals(const NewOffice &office)
{
    QStringList refused;
    static const QRegularExpression twoLetters(QStringLiteral("^[A-Za-z]{2}$"));
    const QString state = office.stateCode.trimmed();
    if (state.isEmpty())
        refused << QStringLiteral("The office's state code is missing (--state-code, two letters, as KA).");
    else if (!twoLetters.match(state).hasMatch())
        refused << QStringLiteral("The state code \"%1\" is not two letters (as KA).").arg(state);
    const QString code = office.officeCode.trimmed();
    bool whole = false;
    const int number = code.toInt(&whole);
    if (code.isEmpty())
        refused << QStringLiteral("The office code is missing (--office-code, a whole number from 1 to %1).")
                       .arg(kLastOfficeCode);
    else if (!whole || number < 1 || number > kLastOfficeCode)
        refused << QStringLiteral("The office code \"%1\" is not a whole number from 1 to %2.")
                       .arg(code)
                       .arg(kLastOfficeCode);
    const struct
    {
        const QString &text;
        const char *what;
        const char *option;
    } headings[] = {{office.department, "department's name", "--department"},
                    {office.officeName, "office's name", "--office-name"},
                    {office.stateName, "state's name", "--state-name"}};
    for (const auto &heading : headings) {
        const QString text = heading.text.trimmed();
        if (text.isEmpty())
            refused << QStringLiteral("The %1 is missing (%2).")
                           .arg(QLatin1String(heading.what), QLatin1String(heading.option));
        else if (text.size() > kHeadingLength)
            refused << QStringLiteral("The %1 has %2 characters; it takes at most %3.")
                           .arg(QLatin1String(heading.what))
                           .arg(text.size())
                           .arg(kHeadingLength);
    }
    return refused;
}

QString passwordRefusal(const QString &password)
{
    if (password.isEmpty())
        return QStringLiteral("The administrator's password is missing (--admin-password-stdin, "
                              "--admin-password, or typed when asked).");
    if (!PasswordDigest::isAcceptable(password))
        return QStringLiteral("The administrator's password must have %1 to %2 characters.")
            .arg(PasswordDigest::kMinLength)
            .arg(PasswordDigest::kMaxLength);
    return {};
}

void create(const QString &filePath, const NewOffice &office)
{
    QStringList refused = refusals(office);
    if (const QString refusal = passwordRefusal(office.adminPassword); !refusal.isEmpty())
        refused << refusal;
    if (!refused.isEmpty())
        throw db::DbError(refused.join(QLatin1Char(' ')));
    makeOffice(filePath, [&](db::Connection &connection) {
        runScript(connection, QString::fromUtf8(dbtexts::officeSql()));
        connection.close();
        const AtOffice at(filePath, office.stateCode.trimmed().toUpper(),
                          office.officeCode.trimmed().toInt());
        db::Transaction transaction(gCnn);
        // The first administrator holds every menu item the program grants;
        // the purposes of db/office.sql he grants himself, to himself as to
        // the others, under "Manage Users". Nobody can log in yet to add him
        // through the users' screen: his row is written here, with no
        // password until he has set his own below.
        const QDate today = rt::Clock::today();
        gCnn.execute(
            QStringLiteral("INSERT INTO USERS (STATE_CD, RTO_CD, USER_ID, PASSWORD, COMMENTS, DEAL_CD, "
                           "OP_DT, APPROVE, CLOSE_CASH, FOLDED_ID) VALUES (?, ?, ?, NULL, ?, ?, ?, "
                           "'Y', 'N', ?)"),
            {gstrStateCd, gintRtoCd, kAdministrator, QStringLiteral("Administrator"), kAdministrator, today,
             UserId::key(kAdministrator)});
        gCnn.execute(QStringLiteral("INSERT INTO USR_PERMISSIONS (STATE_CD, RTO_CD, USER_ID, INTERNAL_NAME, "
                                    "PUR_CD, DEAL_CD, OP_DT) SELECT ?, ?, ?, INTERNAL_NAME, '', ?, ? FROM "
                                    "MENU_MASTER"),
                     {gstrStateCd, gintRtoCd, kAdministrator, kAdministrator, today});
        // The office's own state, by the name given, where the program names
        // a state by its code: a state db/office.sql lists takes that name.
        gCnn.execute(QStringLiteral("INSERT INTO STATE_CD (CODE, STATE) VALUES (?, ?) ON CONFLICT (CODE) DO "
                                    "UPDATE SET STATE = excluded.STATE"),
                     {gstrStateCd, office.stateName.trimmed().toUpper()});
        gstrUserId = kAdministrator;
        // The headings as the office's parameters screen stores them, and
        // the program's version as the start-up records it.
        expect(QStringLiteral("headings"), QStringLiteral("success"),
               clsRegistrationFees().UpdateCommonParameters(
                   QStringLiteral("RCP"), office.department.trimmed(), office.officeName.trimmed(),
                   office.stateName.trimmed()));
        // The rows no screen enters, from the one script an office brought
        // forward gets them by: the penalty rules of late road tax, and the
        // offices the registration entry's "Report RTO" list offers (a box it
        // requires), the office itself (by the name of its headings) and
        // "OTHERS", under which the clerk types another office's name.
        StartingRowsUpgrade::give(gCnn);
        if (Shell::checkVersion(Shell::programVersion()).result != Shell::VersionCheck::Recorded)
            throw db::DbError(QStringLiteral("The new office's version was not recorded."));
        // The administrator's password, set as he would set his own.
        expect(QStringLiteral("administrator's password"), QStringLiteral("success"),
               clsCheckUser().changePassword(kAdministrator, office.adminPassword));
        transaction.commit();
    });
}

namespace {

// The series' values as they are stored: in capitals, without blanks.
NewSeries storedForm(const NewSeries &given)
{
    return {given.category.trimmed().toUpper(), given.series.trimmed().toUpper(),
            given.letters.trimmed().toUpper(), given.from.trimmed(), given.to.trimmed()};
}

} // namespace

QStringList seriesRefusals(const NewSeries &given)
{
    const NewSeries s = storedForm(given);
    QStringList refused;
    static const QRegularExpression category(QStringLiteral("^[A-Z0-9]{1,%1}$").arg(kCategoryLength));
    static const QRegularExpression series(QStringLiteral("^[A-Z0-9]{1,4}$"));
    static const QRegularExpression letters(QStringLiteral("^[A-Z]{0,2}$"));
    // A value not given is named by its option.
    const struct
    {
        const QString &text;
        const char *what;
        const char *option;
    } required[] = {{s.category, "category", "--category"},
                    {s.series, "series", "--series"},
                    {s.from, "first number", "--from"},
                    {s.to, "last number", "--to"}};
    for (const auto &value : required)
        if (value.text.isEmpty())
            refused << QStringLiteral("The %1 is missing (%2).")
                           .arg(QLatin1String(value.what), QLatin1String(value.option));
    if (!refused.isEmpty())
        return refused;
    if (!category.match(s.category).hasMatch())
        refused << QStringLiteral("The category \"%1\" is not 1 to %2 letters or digits (--category, as the "
                                  "class's parameters name it, or AL).")
                       .arg(s.category)
                       .arg(kCategoryLength);
    // The temporary numbers' category is read by no screen: "Fee - Temporary
    // Registration" opens none, so a series of it would hand out nothing.
    if (s.category == QLatin1String("TM"))
        refused << QStringLiteral("The category TM is the temporary numbers', which no screen hands out "
                                  "(\"Fee - Temporary Registration\" opens no screen): no series is added "
                                  "for it.");
    if (!series.match(s.series).hasMatch())
        refused << QStringLiteral("The series \"%1\" is not 1 to 4 letters or digits (--series, as KA01).")
                       .arg(s.series);
    if (!letters.match(s.letters).hasMatch())
        refused << QStringLiteral("The letters \"%1\" are not 0 to 2 letters A to Z (--letters, as AB).")
                       .arg(s.letters);
    bool numbers = true;
    const struct
    {
        const QString &text;
        const char *option;
    } ends[] = {{s.from, "--from"}, {s.to, "--to"}};
    for (const auto &end : ends) {
        bool whole = false;
        const int number = end.text.toInt(&whole);
        if (!whole || number < 1 || number > kLastSeriesNumber) {
            numbers = false;
            refused << QStringLiteral("The number \"%1\" of %2 is not a whole number from 1 to %3.")
                           .arg(end.text, QLatin1String(end.option))
                           .arg(kLastSeriesNumber);
        }
    }
    if (numbers && s.from.toInt() > s.to.toInt())
        refused << QStringLiteral("The first number %1 is above the last %2.").arg(s.from, s.to);
    return refused;
}

QString seriesUse(const QString &category)
{
    const QString cat = category.trimmed().toUpper();
    if (cat == QLatin1String("AL"))
        return QStringLiteral("the numbers the bulk approval allots");
    return QStringLiteral(
               "the numbers the approval of a new registration allots to each class whose parameters name "
               "the "
               "category %1 in \"Allotment of TEMPORARY REGISTRATION MARK For New Vehicle From The Available "
               "Series:\", and those \"Re-Assign Vehicle Number\" gives to each class that names it in "
               "\"Allotment of PARMANENT REGISTRATION MARK For New Vehicle From The Available Series:\" "
               "(\"Settings\" > \"Masters\" > \"Parameters\")")
        .arg(cat);
}

namespace {

// The shared connection on the office in the file, of this program's schema
// version, in a transaction; closed again when it ends. Its journal mode is
// left as found: only what the caller writes is written.
class AtBuiltVersion
{
public:
    explicit AtBuiltVersion(const QString &filePath)
    {
        if (!QFileInfo(filePath).isFile())
            throw db::DbError(QStringLiteral("%1 does not exist.").arg(filePath));
        OfficeSchema::Standing standing;
        try {
            gCnn.open(db::sqliteConnectionString(filePath), {}, {}, 0, db::Journal::AsFound);
            m_transaction.emplace(gCnn);
            standing = OfficeSchema::standing(gCnn);
        } catch (const db::DbError &error) {
            throw db::DbError(QStringLiteral("%1 holds no office database (%2). Nothing was changed.")
                                  .arg(filePath, error.description()));
        }
        if (standing.newer())
            throw db::DbError(OfficeSchema::newerRefusal(standing));
        if (standing.older())
            throw db::DbError(
                QStringLiteral("The office database is at schema version %1, older than version "
                               "%2 of this program: bring it forward first (quorvel-initdb "
                               "--upgrade %3). Nothing was changed.")
                    .arg(standing.stored)
                    .arg(standing.built)
                    .arg(filePath));
    }
    ~AtBuiltVersion()
    {
        m_transaction.reset();
        gCnn.close();
    }
    AtBuiltVersion(const AtBuiltVersion &) = delete;
    AtBuiltVersion &operator=(const AtBuiltVersion &) = delete;
    void commit() { m_transaction->commit(); }

private:
    std::optional<db::Transaction> m_transaction;
};

} // namespace

QString addSeries(const QString &filePath, const NewSeries &given)
{
    if (const QStringList refused = seriesRefusals(given); !refused.isEmpty())
        throw db::DbError(refused.join(QLatin1Char(' ')));
    const NewSeries s = storedForm(given);
    AtBuiltVersion office(filePath);
    const db::Recordset held = gCnn.query(
        QStringLiteral("SELECT SERI, ALPHA FROM UP_MAST WHERE UPPER(TRIM(CAT)) = ?"), {s.category});
    if (!held.eof())
        throw db::DbError(QStringLiteral("The office holds the category %1 already (series %2%3); \"Manage "
                                         "Vehicle Series\" renews it once it has expired. Nothing was added.")
                              .arg(s.category, held.text(QStringLiteral("SERI")).trimmed(),
                                   held.text(QStringLiteral("ALPHA")).trimmed()));
    if (clsMaster().seriesExists(s.series, s.letters))
        throw db::DbError(QStringLiteral("Enter Series [%1%2] already exist").arg(s.series, s.letters) +
                          QStringLiteral(": another category holds it. Nothing was added."));
    gCnn.execute(QStringLiteral("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES (?, ?, "
                                "?, ?, ?, ?)"),
                 {s.category, s.series, s.letters.isEmpty() ? QVariant() : QVariant(s.letters),
                  s.from.toInt(), s.from.toInt(), s.to.toInt()});
    // Numbers the office holds under these letters already are passed over.
    const QString usedBefore = clsMaster::seriesUsedBefore(s.series, s.letters);
    office.commit();
    return usedBefore;
}

QString rebateRefusal(const QString &percent)
{
    const QString text = percent.trimmed();
    if (text.isEmpty())
        return QStringLiteral("The rebate is missing (--percent, a percentage from 0 to 100).");
    static const QRegularExpression form(QStringLiteral(R"(^\d{1,3}(\.\d{1,2})?$)"));
    if (!form.match(text).hasMatch() || text.toDouble() > 100)
        return QStringLiteral("The rebate \"%1\" is not a percentage from 0 to 100 (at most two decimals).")
            .arg(text);
    return {};
}

double setFullYearRebate(const QString &filePath, const QString &percent)
{
    if (const QString refusal = rebateRefusal(percent); !refusal.isEmpty())
        throw db::DbError(refusal);
    AtBuiltVersion office(filePath);
    const db::Recordset before = gCnn.query(
        QStringLiteral("SELECT AMT_TYPE, AMOUNT FROM TAX_PARAMETER WHERE PARAM_CD = ?"), {kFullYearRebate});
    if (before.eof())
        throw db::DbError(
            QStringLiteral("The office holds no full-year rebate (TAX_PARAMETER %1). Nothing was "
                           "changed.")
                .arg(kFullYearRebate));
    const double was = before.text(QStringLiteral("AMT_TYPE")).trimmed() == QLatin1String("%")
                           ? before.field(QStringLiteral("AMOUNT")).toDouble()
                           : 0;
    gCnn.execute(QStringLiteral("UPDATE TAX_PARAMETER SET AMT_TYPE = '%', AMOUNT = ? WHERE PARAM_CD = ?"),
                 {percent.trimmed().toDouble(), kFullYearRebate});
    office.commit();
    return was;
}

Upgrade upgrade(const QString &filePath)
{
    if (!QFileInfo(filePath).isFile())
        throw db::DbError(QStringLiteral("%1 does not exist.").arg(filePath));
    // The journal's side files the office had before: an upgrade that fails
    // leaves no other behind.
    const QStringList sideFiles = db::journalFilesOf(filePath);
    // The file is only read until the upgrade is done: one that fails
    // leaves it as it was, its journal mode too.
    db::Connection connection;
    bool written = false;
    try {
        try {
            connection.open(db::sqliteConnectionString(filePath), {}, {}, 0, db::Journal::AsFound);
        } catch (const db::DbError &error) {
            // A disk too full for the journal's index fails the first read:
            // named as any failed step is.
            throw db::DbError(OfficeSchema::upgradeFailure(QStringLiteral("opening the office database"),
                                                           error.description(), OfficeSchema::untouched()),
                              error.number(), error.statement());
        }
        Upgrade done;
        const OfficeSchema::Upgraded upgraded = OfficeSchema::bringForward(connection);
        written = !upgraded.told.isEmpty();
        done.before = upgraded.before;
        done.notes = upgraded.notes;
        done.journalWas = connection.shareJournal();
        // An office of an earlier program kept the permissions its file was
        // made with; the journal's side files exist while the connection is open.
        done.access = db::closeOfficeToOthers(filePath);
        done.told = OfficeNotes::unshown(connection);
        for (const OfficeNotes::Note &note : std::as_const(done.told))
            OfficeNotes::markShown(connection, note.number);
        return done;
    } catch (const db::DbError &) {
        connection.close();
        db::removeJournalFilesLeft(filePath, sideFiles, written);
        throw;
    }
}

QList<OfficeNotes::Note> notes(const QString &filePath)
{
    if (!QFileInfo(filePath).isFile())
        throw db::DbError(QStringLiteral("%1 does not exist.").arg(filePath));
    db::Connection connection;
    connection.open(db::sqliteConnectionString(filePath), {}, {}, 0, db::Journal::AsFound);
    return OfficeNotes::all(connection);
}

} // namespace OfficeDatabase
