#include "OfficeDatabase.h"

#include "DemoReceipts.h"
#include "sqltexts.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/OfficeFile.h"
#include "platform/db/SqlDialect.h"
#include "platform/runtime/Clock.h"

#include <QFile>
#include <QFileInfo>

namespace OfficeDatabase {

namespace {

// The demo office's money goes through the counters' writers, which work on
// the shared connection as the logged-in user of the office.
void takeDemoReceipts(const QString &filePath)
{
    struct Restore
    {
        ~Restore()
        {
            gCnn.close();
            gstrStateCd.clear();
            gintRtoCd = 0;
            gstrUserId.clear();
            gintDbType = 0;
            rt::Clock::reset();
        }
    } restore;
    gCnn.open(db::sqliteConnectionString(filePath), {}, {});
    gintDbType = db::KindSqlite;
    gstrStateCd = QStringLiteral("KA");
    gintRtoCd = 1;
    db::Transaction transaction(gCnn);
    DemoReceipts::take();
    transaction.commit();
}

} // namespace

void create(const QString &filePath, bool demo)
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
        if (demo) {
            runScript(connection, QString::fromUtf8(dbtexts::demoSql()));
            connection.close();
            takeDemoReceipts(filePath);
        }
    } catch (...) {
        QFile::remove(filePath);
        throw;
    }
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
