// Tax exemptions: entry, clearance and the open exemption of a vehicle.
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

namespace {

// A date the screens typed: a bound date, NULL when left empty; a text that
// is no date refuses the save, as the database refused it.
bool dateOrEmpty(const QString &text, QVariantList &values)
{
    if (text.trimmed().isEmpty()) {
        values << QVariant();
        return true;
    }
    const auto date = rt::parseDate(text.trimmed());
    if (!date)
        return false;
    values << *date;
    return true;
}

} // namespace

int ClsTaxSlab::insertTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                               const QString &strExemBy, const QString &strPermNo, const QString &strPermDt,
                               const QString &strRemark, const QString &strUser, const QString &strExemOn,
                               QString *refusal)
{
    try {
        // An exemption is a period: it has a first day, and a last day (when
        // given) not before it. The tax computation leaves out its months.
        const WriterGuard::Period exemption = WriterGuard::requirePeriod(
            strExemFr, strExemTo, QStringLiteral("exemption"), WriterGuard::OpenEnds::End);
        const QVariant permitted =
            RegisterSql::optionalDate(strPermDt, QStringLiteral("date of the permission"));
        const QVariant exemptedOn = RegisterSql::optionalDate(strExemOn, QStringLiteral("date of exemption"));
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxExem")});
        WriterGuard::requireBookedUser(strUser, WriterGuard::Recorded::Act);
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

int ClsTaxSlab::updateTaxExemp(const QString &strRegNo, const QString &strExemTo,
                               const QString &strClearPermDate, const QString &strClearBy,
                               const QString &strClearDate, const QString &strCUser)
{
    QVariantList dates;
    if (!dateOrEmpty(strExemTo, dates) || !dateOrEmpty(strClearPermDate, dates) ||
        !dateOrEmpty(strClearDate, dates) || dates[2].isNull())
        return -1;
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxClearance")});
        // Cleared by the logged-in user, on a day that has come.
        WriterGuard::requireBookedUser(strCUser, WriterGuard::Recorded::Act);
        WriterGuard::requirePastDate(strClearDate, QStringLiteral("date of the clearance"));
        WriterGuard::requireTexts(QStringLiteral("TAX_EXEM"), {{QStringLiteral("CLEAR_BY"), strClearBy,
                                                                QStringLiteral("clearing authority")}});
        const qint64 cleared =
            gCnn.execute(QStringLiteral("UPDATE TAX_EXEM SET EXEM_TO = ?, CL_PERM_DT = ?, CLEAR_BY = ?, "
                                        "CLEAR_DT = ?, C_DEAL_CD = ? WHERE REGN_NO = ? AND CLEAR_DT IS NULL"),
                         {dates[0], dates[1], strClearBy, dates[2], gstrUserId, strRegNo});
        // Clearing a vehicle that has no open exemption is a failure, not a save.
        if (cleared == 0)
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
        QStringLiteral("SELECT * FROM TAX_EXEM WHERE REGN_NO = ? AND CLEAR_DT IS NULL"), {strRegNo});
}
