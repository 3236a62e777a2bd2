// clsRegistration: trade certificates, their numbers, issue and renewal.
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <utility>

using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {

// Certificates are the dealers' business; a fee taken with one is money
// taken at the fee counter, which must be open to the cashier.
void requireTradeCertRight(bool takesFee)
{
    // The fee decides which guard runs: with a fee above 0 the caller must pass requireCashier for
    // the fee counter, without one requireRight on the same menu item is enough. Both callers
    // therefore need the fee in hand before they ask.
    const QStringList items = {QStringLiteral("mnuDealerMaster")};
    if (takesFee)
        WriterGuard::requireCashier(items, WriterGuard::Counter::Fee);
    else
        WriterGuard::requireRight(items);
}

// A certificate and its fee are the logged-in user's, taken today, in
// amounts a counter takes. Answers the day.
QDate takenToday(const QString &user, const QString &opDate, double fee, double fine)
{
    WriterGuard::requireBookedUser(user);
    // The day that comes back is the one stored as OP_DT by both writers, so neither has to parse
    // the typed date of entry again.
    const QDate today = WriterGuard::requireToday(opDate, QStringLiteral("date of entry"));
    // Fee and late fee are checked apart, each against its own limit from money, so a late fee
    // cannot pass under the limit of the fee.
    WriterGuard::requireAmount(fee, QStringLiteral("The fee of the trade certificate"), money::kTradeCertFee);
    WriterGuard::requireAmount(fine, QStringLiteral("The late fee of the trade certificate"),
                               money::kTradeCertFine);
    return today;
}

// The days a certificate is valid: real dates, the end not before the start.
std::pair<QDate, QDate> certificatePeriod(const QString &issueDate, const QString &validUpto)
{
    const QDate issued = WriterGuard::requireDate(issueDate, QStringLiteral("issue date"));
    const QDate validTo = WriterGuard::requireDate(validUpto, QStringLiteral("validity of the certificate"));
    // The order is tested only after both texts have become real dates. The pair keeps that order
    // too: callers unpack it as start, then end.
    WriterGuard::requireOrder(issued, validTo, QStringLiteral("issue date"),
                              QStringLiteral("validity of the certificate"));
    return {issued, validTo};
}

} // namespace

// The new number is SERIES followed by the raised RUN_NO: with SERIES "TC" and RUN_NO at 41, the
// update makes it 42 and the answer is "TC42". The number is used up here, whether or not a
// certificate is later stored under it, unless a surrounding transaction is undone.
QString clsRegistration::getNewTradeCertNo() const
{
    // Raised first, then read, inside the caller's transaction (or one of its own).
    db::Transaction transaction(gCnn);
    // The update locks the counter until the transaction ends, so a second caller waits here and
    // reads the next number. Reading first would let two callers take the same one.
    gCnn.execute(QStringLiteral("UPDATE TRADE_CERT_MAST SET RUN_NO = RUN_NO + 1"));
    const db::Recordset rs = gCnn.query(QStringLiteral("SELECT SERIES, RUN_NO FROM TRADE_CERT_MAST"));
    transaction.commit();
    // With no counter row the update touches nothing and the answer is the plain text "No Number".
    // It does not begin with "Error: ", so a caller has to compare for it.
    if (!hasRow(rs))
        return QStringLiteral("No Number");
    return rs.text(QStringLiteral("SERIES")) +
           QString::number(rs.field(QStringLiteral("RUN_NO")).toLongLong());
}

// Issues a certificate in one transaction: right, user and day, period and texts are checked
// first, then the certificate and its fee are written. The answer is "success" or a text that
// starts with "Error: ".
QString clsRegistration::updateTradeCert(const QString &strCertFor, const QString &strIssueDate,
                                         const QString &strCertValidity, const QString &strCertNo,
                                         int intVhClass, const QString &strDealerName, const QString &strUser,
                                         const QString &strOpDate, const QString &strAdd1,
                                         const QString &strAdd2, const QString &strCity, int intNumOfVeh,
                                         const QString &strPincode, double dblFee, double dblFine,
                                         const QString &strRcptNo) const
{
    try {
        db::Transaction transaction(gCnn);
        requireTradeCertRight(dblFee > 0);
        const QDate today = takenToday(strUser, strOpDate, dblFee, dblFine);
        const auto [issued, validTo] = certificatePeriod(strIssueDate, strCertValidity);
        // The texts are checked against their tables before the first insert, so a refusal names
        // the field in the user's words. The receipt number is checked below even when no fee row
        // will follow.
        WriterGuard::requireTexts(
            QStringLiteral("TRADE_CERT"),
            {{QStringLiteral("CERT_NO"), strCertNo, QStringLiteral("certificate number"), true},
             {QStringLiteral("TRADE_CERT_FOR"), strCertFor, QStringLiteral("certificate's holder kind")},
             {QStringLiteral("DEALER_NAME"), strDealerName, QStringLiteral("dealer's name"), true},
             {QStringLiteral("DEALER_ADD1"), strAdd1, QStringLiteral("dealer's first address line")},
             {QStringLiteral("DEALER_ADD2"), strAdd2, QStringLiteral("dealer's second address line")},
             {QStringLiteral("DEALER_CITY"), strCity, QStringLiteral("dealer's city")},
             {QStringLiteral("DEALER_PIN"), strPincode, QStringLiteral("dealer's PIN code")}});
        WriterGuard::requireTexts(QStringLiteral("TRADE_CERT_FEE"),
                                  {{QStringLiteral("RCPT_NO"), strRcptNo, QStringLiteral("receipt number")}});
        // Values bind by position, thirteen for thirteen columns, so a new column needs its value
        // at the same place. An empty second address line is stored as NULL, and DEAL_CD takes
        // gstrUserId, not the strUser argument.
        gCnn.execute(
            QStringLiteral("INSERT INTO TRADE_CERT (TRADE_CERT_FOR, ISSUE_DT, CERT_VALID_TO, CERT_NO, "
                           "VH_CLASS, DEALER_NAME, DEALER_ADD1, DEALER_ADD2, DEALER_CITY, DEALER_PIN, "
                           "NUM_OF_VEH, OP_DT, DEAL_CD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {strCertFor, issued, validTo, strCertNo, intVhClass, strDealerName, strAdd1,
             strAdd2.isEmpty() ? QVariant() : QVariant(strAdd2), strCity, strPincode, intNumOfVeh, today,
             gstrUserId});
        // A certificate issued without a fee gets no row in TRADE_CERT_FEE. With one, the row
        // shares the certificate's transaction, so neither is committed without the other.
        if (dblFee > 0)
            gCnn.execute(
                QStringLiteral("INSERT INTO TRADE_CERT_FEE (CERT_NO, RCPT_NO, FEE_AMT, FINE_AMT, DEAL_CD, "
                               "OP_DT) VALUES (?, ?, ?, ?, ?, ?)"),
                {strCertNo, strRcptNo, dblFee, dblFine, gstrUserId, today});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        // Only a DbError becomes an answer; an exception of another type passes on to the caller.
        return QStringLiteral("Error: ") + error.description();
    }
}

// Renews by overwriting the dates of the existing TRADE_CERT row, after its old state is copied to
// TRADE_CERT_HIST. The certificate keeps its number, holder and class.
QString clsRegistration::updateTradeCertRenewal(const QString &strNewIssueDt, const QString &strNewValidUpto,
                                                const QString &strCertNo, const QString &strUserName,
                                                const QString &strOpDate, const QString &strRcptNo,
                                                const QString &strFee, const QString &strFine) const
{
    try {
        db::Transaction transaction(gCnn);
        // The amounts arrive as text and are parsed first, because the right asked for next
        // depends on whether the fee is above 0.
        const double fee = RegisterSql::requiredNumber(strFee, QStringLiteral("fee"));
        const double fine = RegisterSql::requiredNumber(strFine, QStringLiteral("late fee"));
        requireTradeCertRight(fee > 0);
        const QDate today = takenToday(strUserName, strOpDate, fee, fine);
        const auto [issued, validTo] = certificatePeriod(strNewIssueDt, strNewValidUpto);
        // Unlike an issue, a renewal writes its fee row even when the fee is 0.
        gCnn.execute(
            QStringLiteral("INSERT INTO TRADE_CERT_FEE (CERT_NO, RCPT_NO, FEE_AMT, FINE_AMT, DEAL_CD, OP_DT) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {strCertNo, strRcptNo, fee, fine, gstrUserId, today});
        // The history keeps the dates the renewal replaces.
        gCnn.execute(QStringLiteral("INSERT INTO TRADE_CERT_HIST SELECT * FROM TRADE_CERT WHERE CERT_NO = ?"),
                     {strCertNo});
        // This has to follow the history copy, or the history would receive the new dates. That
        // copy uses SELECT *, so both tables need matching columns in the same order. A count
        // below 1 means the number is unknown: the method returns before the commit, and the fee
        // row inserted above is not committed.
        if (gCnn.execute(QStringLiteral("UPDATE TRADE_CERT SET ISSUE_DT = ?, CERT_VALID_TO = ?, DEAL_CD = ?, "
                                        "OP_DT = ? WHERE CERT_NO = ?"),
                         {issued, validTo, gstrUserId, today, strCertNo}) < 1)
            return QStringLiteral("Error: No trade certificate %1.").arg(strCertNo);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

// Finds the certificate by its exact number. After a renewal the row shows the current period; the
// replaced one is in TRADE_CERT_HIST.
db::Recordset clsRegistration::getTradeDetail(const QString &strTrdNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TRADE_CERT WHERE CERT_NO = ?"), {strTrdNo});
}
