/*
 * Reads the officer list for a screen and writes back the differences between the list as read and
 * the list as edited. save() makes one pass inside one transaction: it skips officers left as
 * read, checks the others, and compares the stored row with the one the screen read before it
 * inserts or updates. A refusal returns ahead of the commit, so officers written earlier in the
 * same pass are not kept either.
 */
#include "fitness/FitOfficers.h"

#include "common/ValidationTag.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <optional>

namespace FitOfficers {

namespace {

// Both texts are trimmed, so a column padded with blanks still compares equal to a name that
// save() has trimmed.
Officer officerOf(const db::Recordset &rs)
{
    return {rs.field(QStringLiteral("CODE")).toLongLong(), rs.text(QStringLiteral("ODESC")).trimmed(),
            rs.text(QStringLiteral("ACTIVE")).trimmed()};
}

// Reads the row afresh while save() runs. An empty result means a free code when an officer is
// added, and a removed officer when one is changed.
std::optional<Officer> stored(qint64 code)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT CODE, ODESC, ACTIVE FROM FIT_OFFICER WHERE CODE = ?"), {code});
    if (rs.eof())
        return std::nullopt;
    return officerOf(rs);
}

// The pointer leads into the list passed in and holds only while that list stays unchanged. Null
// means the screen did not read this code.
const Officer *find(const QList<Officer> &officers, qint64 code)
{
    for (const Officer &officer : officers)
        if (officer.code == code)
            return &officer;
    return nullptr;
}

QString described(const Officer &officer)
{
    return QStringLiteral("\"%1\", active %2").arg(officer.name, officer.active);
}

// Starts with a blank because it is appended straight to a finished sentence.
const QString kReopen = QStringLiteral(
    " Nothing was saved. Exit and open \"Manage Fitness Officer\" again to see the officers as they are "
    "stored, then make your change again.");

} // namespace

QList<Officer> read()
{
    QList<Officer> officers;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT * FROM FIT_OFFICER")); !rs.eof(); rs.moveNext())
        officers.append(officerOf(rs));
    return officers;
}

QString save(const QList<Officer> &read, const QList<Officer> &edited)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuManFitOfficer")});
        for (Officer officer : edited) {
            // A name is stored without the blanks around it, whether the
            // officer is added or his name changed.
            officer.name = officer.name.trimmed();
            const Officer *before = find(read, officer.code);
            // Skipping comes before the checks, so an untouched officer whose stored name or flag
            // would fail them does not block the saving of others.
            if (before && *before == officer)
                continue;
            if (officer.active != QLatin1String("Y") && officer.active != QLatin1String("N"))
                throw db::DbError(
                    QStringLiteral("An officer is active (Y) or not (N), not \"%1\".").arg(officer.active));
            WriterGuard::requireTexts(
                QStringLiteral("FIT_OFFICER"),
                {{QStringLiteral("ODESC"), officer.name, QStringLiteral("officer's name"), true}});
            // A name given or changed is held to the rule of every master's name.
            if (!before || before->name != officer.name)
                if (const QString refusal =
                        masterNameRefusal(QStringLiteral("The officer's name"), officer.name);
                    !refusal.isEmpty())
                    return refusal;
            const std::optional<Officer> now = stored(officer.code);
            if (!before) {
                if (now)
                    return QStringLiteral("Fitness Officer [%1] already exist: another workstation saved him "
                                          "(%2) since this screen read the list.")
                               .arg(officer.code)
                               .arg(described(*now)) +
                           kReopen;
                gCnn.execute(QStringLiteral("INSERT INTO FIT_OFFICER (STATE_CD, RTO_CD, CODE, ODESC, ACTIVE) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             {gstrStateCd, gintRtoCd, officer.code, officer.name, officer.active});
                continue;
            }
            // An empty optional differs from any officer, so a row deleted meanwhile is caught
            // here too and described as removed.
            if (now != *before)
                return QStringLiteral("Fitness Officer [%1] was changed at another workstation since this "
                                      "screen read the list: it was %2, it is now %3.")
                           .arg(officer.code)
                           .arg(described(*before), now ? described(*now) : QStringLiteral("removed")) +
                       kReopen;
            // Exactly one row has to change; none or several throws and leaves the transaction
            // uncommitted.
            if (gCnn.execute(QStringLiteral("UPDATE FIT_OFFICER SET ODESC = ?, ACTIVE = ? WHERE CODE = ?"),
                             {officer.name, officer.active, officer.code}) != 1)
                throw db::DbError(QStringLiteral("Fitness Officer [%1] was not updated.").arg(officer.code));
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        // Leaving the try block has already ended the transaction, so only the text remains to be
        // handed back.
        return error.description();
    }
}

} // namespace FitOfficers
