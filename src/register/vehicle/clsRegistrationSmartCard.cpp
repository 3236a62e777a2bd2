// clsRegistration: the smart-card export record and the advance booking of a
// choice number.
#include "register/clsRegistration.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/vehicle/RegistrationNumber.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {

// The 56 columns of the export record, in order.
const QStringList &exportColumns()
{
    static const QStringList columns = {
        QStringLiteral("VehRegNo"),     QStringLiteral("RegDate"),       QStringLiteral("OwnerName"),
        QStringLiteral("Fname"),        QStringLiteral("CAddress"),      QStringLiteral("Manufacturer"),
        QStringLiteral("ModelNo"),      QStringLiteral("Colour"),        QStringLiteral("Fuel"),
        QStringLiteral("VehClass"),     QStringLiteral("BodyType"),      QStringLiteral("SeatCap"),
        QStringLiteral("StandCap"),     QStringLiteral("ManufDate"),     QStringLiteral("UnladenWt"),
        QStringLiteral("CubicCap"),     QStringLiteral("WheelBase"),     QStringLiteral("NoofCylin"),
        QStringLiteral("OwnerSerial"),  QStringLiteral("ChasisNo"),      QStringLiteral("EngineNo"),
        QStringLiteral("TaxPaidUpto"),  QStringLiteral("RegnValidity"),  QStringLiteral("ApprovingAuth"),
        QStringLiteral("FinName"),      QStringLiteral("FinAddress"),    QStringLiteral("HypoFrom"),
        QStringLiteral("HypoTo"),       QStringLiteral("NOCNo"),         QStringLiteral("StateTo"),
        QStringLiteral("RTOTo"),        QStringLiteral("NCRBClearNo"),   QStringLiteral("NOCIssueDt"),
        QStringLiteral("InsCompName"),  QStringLiteral("CoverPolicyNo"), QStringLiteral("InsType"),
        QStringLiteral("InsValidUpto"), QStringLiteral("PUCCenterCode"), QStringLiteral("PUCValidUpto"),
        QStringLiteral("TaxAmount"),    QStringLiteral("Fine"),          QStringLiteral("ExemptRecptNo"),
        QStringLiteral("PaymentDt"),    QStringLiteral("TaxValidFrom"),  QStringLiteral("TaxValidTo"),
        QStringLiteral("Exemption"),    QStringLiteral("DRTOCode"),      QStringLiteral("BUFlag"),
        QStringLiteral("FitValidUpto"), QStringLiteral("FitInsOfficer"), QStringLiteral("FitLocation"),
        QStringLiteral("GrossVehWt"),   QStringLiteral("SemiTrailers"),  QStringLiteral("TyreInfo"),
        QStringLiteral("AxleInfo"),     QStringLiteral("Status")};
    return columns;
}

constexpr int kChoiceNumberFee = 60;

// A choice number is sold once, and only a number no vehicle holds: not one
// in the register (where a new vehicle also stands under its provisional
// number once its fee is paid), of a vehicle gone with a no-objection
// certificate, on a temporary registration or of a vehicle known only for
// its tax; nor one booked on a receipt whose booking was not disposed of. A
// new vehicle inspected under the number it is to bear, whose row carries
// that number as its receipt until the fee is paid, holds no number yet.
// Throws db::DbError naming who holds it.
void requireFreeChoiceNumber(const QString &number)
{
    struct Holder
    {
        const char *table;
        const char *column;
        const char *condition;
        const char *where;
    };
    static const Holder holders[] = {
        {"OWNER", "REGN_NO", " AND (RCPT_NO IS NULL OR RCPT_NO <> REGN_NO)", "in the register"},
        {"OWNER_NOC", "REGN_NO", "", "that left with a no-objection certificate"},
        {"TEMP_OWNER", "TMP_REGN_NO", "", "on a temporary registration"},
        {"TAX_OWNER", "REGN_NO", "", "known for its tax"},
    };
    for (const Holder &h : holders)
        if (RegisterSql::anyRow(
                QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?%3")
                    .arg(QLatin1String(h.column), QLatin1String(h.table), QLatin1String(h.condition)),
                {number}))
            throw db::DbError(
                QStringLiteral("Registration No %1 is held by a vehicle %2; it cannot be booked as "
                               "a choice number; nothing was saved.")
                    .arg(number, QLatin1String(h.where)));
    const db::Recordset booked = gCnn.query(
        QStringLiteral("SELECT RECP_NO FROM FANCY_REGISTER f WHERE f.REGN_NO = ? AND NOT EXISTS (SELECT "
                       "v.RCPT_NO FROM VERIFY_DTLS v WHERE v.RCPT_NO = f.RECP_NO AND v.PUR_CD = ? AND "
                       "v.VERIFIED_FLAG = 'R')"),
        {number, kChoiceNumberFee});
    if (!booked.eof())
        throw db::DbError(
            QStringLiteral("Fancy/Choice Registration No Already Assigned!!! Registration No %1 is "
                           "booked on receipt %2; nothing was saved.")
                .arg(number, booked.text(QStringLiteral("RECP_NO")).trimmed()));
}

} // namespace

QString clsRegistration::UpdateAdvNoFee(const QString &strRegNo, const QString &strAppAuth,
                                        const QString &strDtOfApp, const QString &strFileNo,
                                        QString &strRecpNo, QString &strRecpDt, const QString &strName,
                                        double dblAmount, const QString &strUserName,
                                        const QString &strOpDt) const
{
    try {
        db::Transaction transaction(gCnn);
        const bool newReceipt = strRecpNo.isEmpty();
        // A booking on a receipt issued earlier takes no money now.
        const QStringList items = {QStringLiteral("mnuFee2"), QStringLiteral("mnuNewReg")};
        if (newReceipt)
            WriterGuard::requireCashier(items, WriterGuard::Counter::Fee);
        else
            WriterGuard::requireRight(items);
        // The booking is the logged-in user's, of today; a new receipt is
        // dated today, one issued earlier keeps its real, past date.
        WriterGuard::requireBookedUser(strUserName);
        const QDate today = WriterGuard::requireToday(strOpDt, QStringLiteral("date of entry"));
        WriterGuard::requireAmount(dblAmount, QStringLiteral("The amount of the choice number"),
                                   money::kChoiceNumberAmount);
        const QDate dateOfApplication =
            WriterGuard::requirePastDate(strDtOfApp, QStringLiteral("date of the application"));
        // The number booked is a registration number nobody holds.
        if (const QString malformed =
                RegistrationNumber::formRefusal(strRegNo, QStringLiteral("choice number"));
            !malformed.isEmpty())
            throw db::DbError(malformed);
        requireFreeChoiceNumber(strRegNo);
        QString receipt = strRecpNo;
        const QDate receiptDt =
            newReceipt ? today : WriterGuard::requirePastDate(strRecpDt, QStringLiteral("receipt date"));
        if (newReceipt) {
            receipt = getNewMloRcpt(gstrUserId);
            if (isNumberMarker(receipt)) {
                strRecpNo = receipt;
                return receipt;
            }
        } else {
            // A receipt issued earlier pays for this number once: its unused
            // choice-number fee taken for this number.
            FeeUse::useFee(receipt, kChoiceNumberFee, strRegNo);
        }
        gCnn.execute(
            QStringLiteral("INSERT INTO FANCY_REGISTER (STATE_CD, RTO_CD, REGN_NO, APP_AUTH, DT_OF_APP, "
                           "FILE_NO, RECP_NO, RECP_DT, NAME, AMOUNT, DEAL_CD, OP_DT) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, strRegNo, strAppAuth, dateOfApplication, strFileNo, receipt, receiptDt,
             strName, dblAmount, gstrUserId, today});
        if (newReceipt)
            insertAccountLine(strRegNo, receipt, receiptDt, gstrUserId, dblAmount, 0, kChoiceNumberFee);
        transaction.commit();
        // The caller learns the receipt only once it is really issued.
        strRecpNo = receipt;
        strRecpDt = rt::formatDate(receiptDt);
        return QStringLiteral("success") + receipt;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

db::Recordset clsRegistration::getRecordForSmartCard() const
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE PUR_CD = 19 AND VERIFIED_FLAG = 'Y' "
                       "AND REGN_NO NOT IN (SELECT VEHREGNO FROM RC_BE_TO_BO WHERE VEHREGNO IS NOT NULL) "
                       "AND REGN_NO NOT IN (SELECT VEHREGNO FROM RC_IA_TO_BE WHERE STATUS IN (0, 1) AND "
                       "VEHREGNO IS NOT NULL)"));
}

QString clsRegistration::UpdateSmartCard_RC_BE_TO_BO(const QStringList &strRegnDtls) const
{
    const QStringList &columns = exportColumns();
    try {
        if (strRegnDtls.size() <= columns.size())
            throw db::DbError(QStringLiteral("Subscript out of range"));
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuPrintNewRC")});
        QVariantList values;
        for (qsizetype k = 1; k <= columns.size(); ++k)
            values << strRegnDtls[k];
        // The checks find an export record by the receipt of the approved registration.
        const db::Recordset queue = gCnn.query(
            QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD IN (19, 88) "
                           "AND VERIFIED_FLAG = 'Y' ORDER BY VERIFIED_ON DESC"),
            {strRegnDtls[1]});
        // Only a registration approved is exported, and once.
        if (!hasRow(queue))
            return QStringLiteral("Error: The registration of %1 is not approved; no smart card record was "
                                  "written.")
                .arg(strRegnDtls[1].trimmed());
        if (RegisterSql::anyRow(QStringLiteral("SELECT VEHREGNO FROM RC_BE_TO_BO WHERE VEHREGNO = ?"),
                                {strRegnDtls[1]}))
            return QStringLiteral("Error: The smart card record of %1 is written already.")
                .arg(strRegnDtls[1].trimmed());
        values << queue.value(QStringLiteral("RCPT_NO"));
        gCnn.execute(QStringLiteral("INSERT INTO RC_BE_TO_BO (%1, RCPT_NO) VALUES (%2)")
                         .arg(columns.join(QStringLiteral(", ")), RegisterSql::placeholders(values.size())),
                     values);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
