// clsRegistration: the smart-card export record and the advance booking of a
// choice number.
#include "register/clsRegistration.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/vehicle/NumberHolders.h"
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
    // The order is a contract with UpdateSmartCard_RC_BE_TO_BO: the name at position i here
    // receives element i + 1 of the caller's list, so VehRegNo takes element 1 and Status element
    // 56. The names also become the column list of the INSERT, so adding or moving one changes
    // both. The list is built once, on first use.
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

// The purpose code of the choice-number fee. The same code books the money on a new receipt and
// finds it on an earlier one, so the two paths must keep sharing it.
constexpr int kChoiceNumberFee = 60;

} // namespace

// Books a choice number, paid either by a new receipt (strRecpNo empty) or by one issued earlier
// (strRecpNo given). strRecpNo and strRecpDt are also outputs, set after the commit; when no
// receipt number can be had, strRecpNo receives the marker instead. Failed checks are thrown as
// db::DbError and come back as a text starting with "Error: ".
QString clsRegistration::UpdateAdvNoFee(const QString &strRegNo, const QString &strAppAuth,
                                        const QString &strDtOfApp, const QString &strFileNo,
                                        QString &strRecpNo, QString &strRecpDt, const QString &strName,
                                        double dblAmount, const QString &strUserName,
                                        const QString &strOpDt) const
{
    try {
        db::Transaction transaction(gCnn);
        // Decided once from the caller's argument; the right demanded, the source of date and
        // amount, and the account line below all follow it.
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
        const QDate dateOfApplication =
            WriterGuard::requirePastDate(strDtOfApp, QStringLiteral("date of the application"));
        WriterGuard::requireTexts(
            QStringLiteral("FANCY_REGISTER"),
            {{QStringLiteral("APP_AUTH"), strAppAuth, QStringLiteral("approving authority")},
             {QStringLiteral("FILE_NO"), strFileNo, QStringLiteral("file number")},
             {QStringLiteral("NAME"), strName, QStringLiteral("applicant's name")}});
        // The number booked is a registration number nobody holds.
        if (const QString malformed =
                RegistrationNumber::formRefusal(strRegNo, QStringLiteral("choice number"));
            !malformed.isEmpty())
            throw db::DbError(malformed);
        // Form and availability are checked before a receipt number is drawn or an earlier fee is
        // used, so a refused number costs neither.
        NumberHolders::requireFreeChoice(strRegNo, NumberHolders::Choice::Sold,
                                         QStringLiteral("booked as a choice number"));
        QString receipt = strRecpNo;
        // Today's date and the caller's amount hold for a new receipt; the branch for an earlier
        // receipt replaces both with what was really paid.
        QDate receiptDt = today;
        double amount = dblAmount;
        if (newReceipt) {
            // Only a new receipt has its amount checked, because on an earlier one dblAmount is
            // not used: if the caller passes 5000 and the paid line says 3000, 3000 is booked.
            WriterGuard::requireAmount(dblAmount, QStringLiteral("The amount of the choice number"),
                                       money::kChoiceNumberAmount);
            receipt = getNewMloRcpt(gstrUserId);
            if (isNumberMarker(receipt)) {
                strRecpNo = receipt;
                return receipt;
            }
        } else {
            // A receipt issued earlier pays for this number once: its unused
            // choice-number fee taken for this number, whose day and amount
            // the booking records.
            FeeUse::useFee(receipt, kChoiceNumberFee, strRegNo);
            // Must follow useFee, which ties the fee to this number; the paid line is then looked
            // up under the same number.
            const std::optional<FeeUse::PaidLine> paid = FeeUse::paidLine(receipt, kChoiceNumberFee, strRegNo);
            // Without a paid line and a valid date the booking would have no receipt date to
            // record. The throw leaves before the commit, so the use of the fee is not committed.
            if (!paid || !paid->date.isValid())
                throw db::DbError(FeeUse::refusal(receipt, FeeUse::purposeName(kChoiceNumberFee), strRegNo));
            receiptDt = paid->date;
            amount = paid->amount;
        }
        // RECP_DT and OP_DT may differ: a receipt of 3 May used on 10 May is stored with 3 May as
        // its receipt date and 10 May as the day of entry.
        gCnn.execute(
            QStringLiteral("INSERT INTO FANCY_REGISTER (STATE_CD, RTO_CD, REGN_NO, APP_AUTH, DT_OF_APP, "
                           "FILE_NO, RECP_NO, RECP_DT, NAME, AMOUNT, DEAL_CD, OP_DT) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, strRegNo, strAppAuth, dateOfApplication, strFileNo, receipt, receiptDt,
             strName, amount, gstrUserId, today});
        // An earlier receipt already has its account line; writing another would count the same
        // money twice.
        if (newReceipt)
            insertAccountLine(strRegNo, receipt, receiptDt, gstrUserId, amount, 0, kChoiceNumberFee);
        transaction.commit();
        // The caller learns the receipt only once it is really issued.
        strRecpNo = receipt;
        strRecpDt = rt::formatDate(receiptDt);
        // The receipt number is joined directly to the word, so a caller must test how the text
        // begins and not compare it with "success" as a whole.
        return QStringLiteral("success") + receipt;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

db::Recordset clsRegistration::getRecordForSmartCard() const
{
    // Lists approved entries of purpose 19 whose number has no export record yet and no
    // RC_IA_TO_BE row of status 0 or 1. The IS NOT NULL tests are needed: in SQL, a single NULL
    // inside a NOT IN list keeps the condition from ever being true, and the list would come back
    // empty.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM VERIFY_DTLS WHERE PUR_CD = 19 AND VERIFIED_FLAG = 'Y' "
                       "AND REGN_NO NOT IN (SELECT VEHREGNO FROM RC_BE_TO_BO WHERE VEHREGNO IS NOT NULL) "
                       "AND REGN_NO NOT IN (SELECT VEHREGNO FROM RC_IA_TO_BE WHERE STATUS IN (0, 1) AND "
                       "VEHREGNO IS NOT NULL)"));
}

// Writes one export record from a list that counts from 1: element 0 is not read, element 1 is the
// registration number, and the rest follow exportColumns. "success" is the only result that means
// a record was written.
QString clsRegistration::UpdateSmartCard_RC_BE_TO_BO(const QStringList &strRegnDtls) const
{
    const QStringList &columns = exportColumns();
    try {
        // Element 56 is read below, so the list needs at least 57 elements; one of exactly 56 is
        // refused here. The throw is caught at the end of this method and returned as text.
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
        // Looked up inside the transaction that also inserts, so a repeated export of the same
        // number is refused and not stored as a second row.
        if (RegisterSql::anyRow(QStringLiteral("SELECT VEHREGNO FROM RC_BE_TO_BO WHERE VEHREGNO = ?"),
                                {strRegnDtls[1]}))
            return QStringLiteral("Error: The smart card record of %1 is written already.")
                .arg(strRegnDtls[1].trimmed());
        // Appended last because RCPT_NO is the last column of the INSERT: 56 values from the list
        // and this one make 57, and the placeholders are counted from the same list.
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
