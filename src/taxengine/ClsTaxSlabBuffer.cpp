// The collection buffer: a cashier's entries for one instrument paying several vehicles.
#include "taxengine/ClsTaxSlab.h"
#include "common/Main.h"
#include "common/globals.h"

#include "platform/db/DbError.h"

db::Recordset ClsTaxSlab::GetTmpTaxDetail(const QString &strUser)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAX_TMP WHERE DEAL_CD = ? ORDER BY SRNO"),
                               {strUser});
}

int ClsTaxSlab::UpdateTmpRoadTax(double dblSrNo, const QString &strTax, const QString &strDraft1,
                                 const QString &strDraft2, const QString &strDraft3, const QString &strUser)
{
    try {
        db::Transaction transaction(gCnn);
        gCnn.execute(
            QStringLiteral("INSERT INTO RD_TAX_TMP (STATE_CD, RTO_CD, SRNO, TAX_STRING, DRAFT1_STRING, "
                           "DRAFT2_STRING, DRAFT3_STRING, DEAL_CD) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, dblSrNo, strTax, strDraft1, strDraft2, strDraft3, strUser});
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

int ClsTaxSlab::DeleteTmpRoadTax(double dblSrNo, const QString &strUser)
{
    try {
        db::Transaction transaction(gCnn);
        gCnn.execute(QStringLiteral("DELETE FROM RD_TAX_TMP WHERE SRNO = ? AND DEAL_CD = ?"),
                     {dblSrNo, strUser});
        // The later entries move up one by one, lowest first, so the key never
        // meets an entry still waiting to move.
        db::Recordset later = gCnn.query(
            QStringLiteral("SELECT SRNO FROM RD_TAX_TMP WHERE SRNO > ? AND DEAL_CD = ? ORDER BY SRNO"),
            {dblSrNo, strUser});
        for (; !later.eof(); later.moveNext())
            gCnn.execute(
                QStringLiteral("UPDATE RD_TAX_TMP SET SRNO = SRNO - 1 WHERE SRNO = ? AND DEAL_CD = ?"),
                {later.value(QStringLiteral("SRNO")), strUser});
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}
