// Tax exemptions: entry, clearance and the open exemption of a vehicle.
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

int ClsTaxSlab::insertTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                               const QString &strExemBy, const QString &strPermNo, const QString &strPermDt,
                               const QString &strRemark, const QString &strUser,
                               const QString & /*strExemOn*/, QString *refusal)
{
    try {
        // An exemption is a period: it has a first day, and a last day (when
        // given) not before it. The tax computation leaves out its days.
        const WriterGuard::Period exemption = WriterGuard::requirePeriod(
            strExemFr, strExemTo, QStringLiteral("exemption"), WriterGuard::OpenEnds::End);
        const QVariant permitted =
            RegisterSql::optionalDate(strPermDt, QStringLiteral("date of the permission"));
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxExem")});
        // Entered by the logged-in user, on the server's day (the day of
        // entry the screen set when it opened is not taken: it may be an
        // earlier day's).
        WriterGuard::requireBookedUser(strUser, WriterGuard::Recorded::Act);
        const QDate exemptedOn = Main::serverDate();
        // One open exemption at a time: the clearance closes the one it
        // names, and a second left open would be closed by nothing.
        if (RegisterSql::anyRow(
                QStringLiteral("SELECT REGN_NO FROM TAX_EXEM WHERE REGN_NO = ? AND CLEAR_DT IS NULL"),
                {strRegNo}))
            throw db::DbError(QStringLiteral("Tax already exempted for this vehicle is not cleared so far"));
        WriterGuard::requireTexts(
            QStringLiteral("TAX_EXEM"),
            {{QStringLiteral("REGN_NO"), strRegNo, QStringLiteral("registration number"), true},
             {QStringLiteral("EXEM_BY"), strExemBy, QStringLiteral("exempting authority")},
             {QStringLiteral("PERM_NO"), strPermNo, QStringLiteral("permission number")},
             {QStringLiteral("REMARK"), strRemark, QStringLiteral("purpose")}});
        gCnn.execute(
            QStringLiteral("INSERT INTO TAX_EXEM (STATE_CD, RTO_CD, REGN_NO, EXEM_FR, EXEM_TO, EXEM_BY, "
                           "PERM_NO, PERM_DT, REMARK, DEAL_CD, OP_DT) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, strRegNo, exemption.fromValue(), exemption.toValue(), strExemBy,
             strPermNo, permitted, strRemark, gstrUserId, exemptedOn});
        transaction.commit();
        return 1;
    } catch (const db::DbError &error) {
        if (refusal)
            *refusal = error.description();
        return -1;
    }
}

int ClsTaxSlab::updateTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                               const QString &strClearPermDate, const QString &strClearBy,
                               const QString &strClearDate, const QString &strCUser)
{
    try {
        // The exemption cleared is the one its first day names: another
        // exemption of the vehicle keeps its own end.
        const QDate exemptedFrom =
            WriterGuard::requireDate(strExemFr, QStringLiteral("start of the exemption"));
        const QVariant exemptedTo =
            WriterGuard::optionalDate(strExemTo, QStringLiteral("end of the exemption"));
        const QVariant permitted =
            WriterGuard::optionalDate(strClearPermDate, QStringLiteral("date of the clearance's permission"));
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxClearance")});
        // Cleared by the logged-in user, on a day that has come.
        WriterGuard::requireBookedUser(strCUser, WriterGuard::Recorded::Act);
        const QDate clearedOn =
            WriterGuard::requirePastDate(strClearDate, QStringLiteral("date of the clearance"));
        WriterGuard::requireTexts(QStringLiteral("TAX_EXEM"), {{QStringLiteral("CLEAR_BY"), strClearBy,
                                                                QStringLiteral("clearing authority")}});
        // The exemption ends no earlier than it began: an end before its
        // first day would exempt no day, or days before it.
        if (!exemptedTo.isNull())
            WriterGuard::requireOrder(exemptedFrom, exemptedTo.toDate(),
                                      QStringLiteral("start of the exemption"),
                                      QStringLiteral("end of the exemption"));
        const qint64 cleared = gCnn.execute(
            QStringLiteral("UPDATE TAX_EXEM SET EXEM_TO = ?, CL_PERM_DT = ?, CLEAR_BY = ?, CLEAR_DT = ?, "
                           "C_DEAL_CD = ? WHERE REGN_NO = ? AND EXEM_FR = ? AND CLEAR_DT IS NULL"),
            {exemptedTo, permitted, strClearBy, clearedOn, gstrUserId, strRegNo, exemptedFrom});
        // Clearing an exemption that is not open (cleared meanwhile at
        // another workstation, or none) is a failure, not a save.
        if (cleared != 1)
            return -1;
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

db::Recordset ClsTaxSlab::GetExemNotClrd(const QString &strRegNo)
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_EXEM WHERE REGN_NO = ? AND CLEAR_DT IS NULL ORDER BY EXEM_FR"),
        {strRegNo});
}
