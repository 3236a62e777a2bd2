// clsRegistration: transfer of ownership (purposes 39 and 74).
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/ServiceWriter.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

using RegisterSql::dateValue;

QString clsRegistration::UpdateTransfer(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                                        const QStringList &strTransferDtl, const QString &strUsrName,
                                        const QString &strOpDt, bool blnForVerification,
                                        const QString &strVerifyFlag, const QString &strVerifyComments,
                                        bool blnFirstEntry) const
{
    if (const QString missing = ServiceTexts::tooFew(strTransferDtl, ServiceTexts::kTransferFields);
        !missing.isEmpty())
        return missing;
    const QStringList v = strTransferDtl.mid(0, ServiceTexts::kTransferFields);
    if (!blnForVerification)
        return ServiceWriter::enter(strRecpNo, strRegNo, intPurCd, v, strUsrName, strOpDt, blnFirstEntry);

    return ServiceWriter::decide(
        strRecpNo, strRegNo, intPurCd, v, strVerifyFlag, strVerifyComments, strUsrName, strOpDt,
        [&](const QString &clerk) -> QString {
            // The outgoing owner's ownership ends the day before the transfer,
            // never before it began.
            const auto ownUpto = ServiceTexts::periodEnd(v[12], v[16]);
            if (!ownUpto)
                return QStringLiteral("Error: The transfer date or the date from which the previous owner "
                                      "held the vehicle is not a date.");
            // The copy is taken before the register row changes: it keeps the
            // outgoing owner and his serial number.
            if (gCnn.execute(
                    QStringLiteral(
                        "INSERT INTO P_OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, F_NAME, ADD1, ADD2, "
                        "CITY, PINCODE, PADD1, PADD2, PCITY, PPINCODE, OWNER_CD, OWNER_CTG, OWNER_SR, "
                        "OWN_FROM, OWN_UPTO, SALE_DT, TRNSF_DT, PAN_NO, SALE_AMT, REASON, DEAL_CD, "
                        "OP_DT, RCPT_NO, GARAGE_ADD) SELECT STATE_CD, RTO_CD, REGN_NO, O_NAME, F_NAME, "
                        "ADD1, ADD2, CITY, PINCODE, PADD1, PADD2, PCITY, PPINCODE, OWNER_CD, NULL, "
                        "OWNER_SR, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GARAGE_ADD FROM OWNER WHERE REGN_NO = ?"),
                    {dateValue(v[16]), *ownUpto, dateValue(v[13]), dateValue(v[12]), v[10], rt::val(v[14]),
                     v[15], clerk, dateValue(strOpDt), strRecpNo, strRegNo}) < 1)
                return ServiceWriter::notRegistered(strRegNo);
            gCnn.execute(
                QStringLiteral("UPDATE OWNER SET O_NAME = ?, F_NAME = ?, PAN_NO = ?, OWNER_SR = ?, "
                               "OWNER_CD = ?, ADD1 = ?, ADD2 = ?, CITY = ?, PINCODE = ?, PADD1 = ?, "
                               "PADD2 = ?, PCITY = ?, PPINCODE = ?, GARAGE_ADD = ? WHERE REGN_NO = ?"),
                {v[0], v[1], v[10], qint64(rt::val(v[11])), qint64(rt::val(v[18])), v[2], v[3], v[4], v[5],
                 v[6], v[7], v[8], v[9], v[17], strRegNo});
            return {};
        });
}

QString clsRegistration::getFromDatePrevOwner(const QString &strVehNo) const
{
    const db::Recordset last = Main::openRecordset(
        QStringLiteral("SELECT %1 FROM P_OWNER WHERE REGN_NO = ?")
            .arg(gCnn.dialect().alias(QStringLiteral("MAX(OWNER_SR)"), QStringLiteral("maxownrsrl"))),
        {strVehNo});
    if (!last.isOpen() || last.eof())
        return QStringLiteral("no date");
    const qint64 serial = last.field(0).isNull() ? 0 : last.field(0).toLongLong();
    const db::Recordset row =
        Main::openRecordset(QStringLiteral("SELECT OWN_UPTO FROM P_OWNER WHERE REGN_NO = ? AND OWNER_SR = ?"),
                            {strVehNo, serial});
    if (!row.isOpen() || row.eof())
        return QStringLiteral("no date");
    const QDate upto = row.field(0).toDate();
    return upto.isValid() ? rt::formatDate(upto) : row.text(QStringLiteral("OWN_UPTO"));
}
