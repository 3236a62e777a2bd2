// The collection buffer: a cashier's entries for one instrument paying several vehicles.
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"
#include "taxengine/WaitingCollection.h"

#include "platform/db/DbError.h"

QString tax::ledger::waitingCashier(const QString &regNo)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT DEAL_CD FROM RD_TAX_TMP WHERE REGN_NO = ?"), {regNo.trimmed()});
    return rs.eof() ? QString() : rs.text(QStringLiteral("DEAL_CD")).trimmed();
}

void tax::ledger::renumberBuffer(const QString &user)
{
    // Lowest first, each to its place, so the key never meets an entry still
    // waiting to move.
    db::Recordset entries =
        gCnn.query(QStringLiteral("SELECT SRNO FROM RD_TAX_TMP WHERE DEAL_CD = ? ORDER BY SRNO"), {user});
    qint64 place = 0;
    for (; !entries.eof(); entries.moveNext()) {
        const qint64 srNo = entries.field(QStringLiteral("SRNO")).toLongLong();
        if (srNo != ++place)
            gCnn.execute(QStringLiteral("UPDATE RD_TAX_TMP SET SRNO = ? WHERE SRNO = ? AND DEAL_CD = ?"),
                         {place, srNo, user});
    }
}

db::Recordset ClsTaxSlab::GetTmpTaxDetail(const QString &strUser)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAX_TMP WHERE DEAL_CD = ? ORDER BY SRNO"),
                               {strUser});
}

QString ClsTaxSlab::GetWaitingCashier(const QString &strRegNo)
{
    try {
        return tax::ledger::waitingCashier(strRegNo);
    } catch (const db::DbError &) {
        return {};
    }
}

int ClsTaxSlab::UpdateTmpRoadTax(double dblSrNo, const QString &strTax, const QString &strDraft1,
                                 const QString &strDraft2, const QString &strDraft3, const QString &strUser,
                                 const QString &strRegNo, const QString &strAssessment,
                                 const QString &strTaxState, QString *refusal)
{
    const QString regNo = strRegNo.trimmed();
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuTaxAcess")});
        // The lines wait at the logged-in cashier's own counter.
        const QString user = WriterGuard::requireBookedUser(strUser, WriterGuard::Recorded::Act);
        // A vehicle waits once in the whole office; its key refuses the second
        // of two counters keeping it at once.
        if (!regNo.isEmpty() && !tax::ledger::waitingCashier(regNo).isEmpty())
            return -1;
        // Every code the entry names is one its master holds now: read inside
        // the entry's transaction, which a renumbering waits for (and which
        // waits for a renumbering), so that the two never cross.
        if (const QString named = tax::waiting::codeRefusal(gCnn, strTax, strAssessment); !named.isEmpty()) {
            if (refusal)
                *refusal = named;
            return -1;
        }
        gCnn.execute(
            QStringLiteral("INSERT INTO RD_TAX_TMP (STATE_CD, RTO_CD, SRNO, TAX_STRING, DRAFT1_STRING, "
                           "DRAFT2_STRING, DRAFT3_STRING, DEAL_CD, REGN_NO, ASSESS_STRING, TAX_STATE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, dblSrNo, strTax, strDraft1, strDraft2, strDraft3, user,
             regNo.isEmpty() ? QVariant() : QVariant(regNo),
             strAssessment.isEmpty() ? QVariant() : QVariant(strAssessment),
             strTaxState.isEmpty() ? QVariant() : QVariant(strTaxState)});
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

int ClsTaxSlab::DeleteTmpRoadTax(double dblSrNo, const QString &strUser, const QString &strRegNo)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuTaxAcess")});
        // A cashier removes his own waiting lines only.
        const QString user = WriterGuard::requireBookedUser(strUser, WriterGuard::Recorded::Act);
        if (strRegNo.trimmed().isEmpty()) {
            // Named by its number alone, an entry is one kept without a
            // vehicle: a vehicle's entry that another workstation of the
            // same cashier has moved to that number meanwhile stays.
            gCnn.execute(
                QStringLiteral("DELETE FROM RD_TAX_TMP WHERE SRNO = ? AND DEAL_CD = ? AND REGN_NO IS NULL"),
                {dblSrNo, user});
        } else if (gCnn.execute(QStringLiteral("DELETE FROM RD_TAX_TMP WHERE DEAL_CD = ? AND (REGN_NO = ? OR "
                                               "(REGN_NO IS NULL AND SRNO = ?))"),
                                {user, strRegNo.trimmed(), dblSrNo}) != 1) {
            // The vehicle's own entry, whatever its number became meanwhile
            // (the same cashier may keep entries at another workstation too);
            // none left: nothing is removed.
            return -1;
        }
        tax::ledger::renumberBuffer(user);
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}
