/*
 * Works out which certificates, slips and tax cards can be printed for a receipt or vehicle, and
 * releases a printed receipt for another print. The list builders read the receipt's fee lines,
 * check approvals in the register and return items whose text ends in a purpose code; itemKind,
 * itemDescription and itemCode take such an item apart again. Refusals travel back as messages in
 * the same PrintItems. For a reprint, allowReprint moves the receipt's rows from RC_PRINT to a log
 * in one transaction, and getLastPrintReceipt finds the latest row still in RC_PRINT.
 */
#include "printing/CertificateItems.h"
#include "common/PurposeCodes.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/WriterGuard.h"
#include "printing/EndorsementSlips.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/ClsTaxSlab.h"

#include "common/globals.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <QSet>
#include <algorithm>

namespace Print {

namespace {

// The commas at both ends belong to the search: purpose 5 is looked up as ",5," and does not match
// 15 or 55. A code added here needs a comma on each side.
const QString kCertificatePurposes = QStringLiteral(",15,20,29,39,49,50,51,54,55,74,");

// Approval means a queued transaction with the flag Y; a purpose with no transaction entered
// counts as not approved.
bool approved(const clsRegistration &registration, const QString &rcptNo, int purCd)
{
    const db::Recordset row = registration.getPendingTransaction(rcptNo, purCd);
    return !row.eof() && row.text(QStringLiteral("VERIFIED_FLAG")) == QLatin1String("Y");
}

const QString kNothingToPrint =
    QStringLiteral("Either Wrong Transaction or Transaction is pending for Approval Against.");

// The duplicate tax card of the vehicle: its latest road-tax payment that is
// not a balance payment (the payments come in the order they were taken),
// or the message that it has none. Another office's payment is named as
// that office wrote it.
void addTaxCard(PrintItems &result, const QString &regnNo)
{
    db::Recordset payments = ClsTaxSlab().GetPaymentAfter(regnNo, QString(), 58);
    QString taxRcpt;
    if (!payments.eof()) {
        // Walks back from the newest payment and stops at the first that is no balance payment. If
        // the last two are balance payments, the third from the end is taken.
        for (payments.moveLast(); !payments.bof(); payments.movePrevious()) {
            if (payments.text(QStringLiteral("TAX_MODE")) != QLatin1String("B")) {
                taxRcpt = payments.text(QStringLiteral("RECP_NO"));
                break;
            }
        }
    }
    // Reached both when the vehicle has no payments and when all of them are balance payments.
    if (taxRcpt.isEmpty()) {
        result.messages << QStringLiteral("No Tax Paid Record Found For Registration No ") + regnNo;
        return;
    }
    // Keeps the receipt number as stored, for finding the payment; the form shown to the user goes
    // into the item text alone.
    result.taxCardReceipt = taxRcpt;
    result.items.append(printItem(
        QStringLiteral("Duplicate Tax Card (") + OtherOfficeReceipt::shown(taxRcpt) + QLatin1Char(')'), 72));
}

// The end of every list built to the last line: nothing printable is said
// so, also after a tax card that found no payment has been told.
PrintItems closeList(PrintItems result)
{
    if (result.items.isEmpty()) {
        // Must be set before the message below is added, or it would always be false. A receipt
        // for just a tax card without a payment already has a message, so it stays false there and
        // the general message follows.
        result.nothingPrintable = result.messages.isEmpty();
        result.messages << kNothingToPrint;
    }
    return result;
}

} // namespace

// Lays an item out as text, 100 blanks, a colon and the code padded to three digits, so code 72
// ends in ":072". itemDescription counts on those last four characters; a code above 999 would
// break its cut.
QString printItem(const QString &text, int code)
{
    return text + QString(100, QLatin1Char(' ')) + QLatin1Char(':') +
           QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
}

int itemCode(const QString &item)
{
    return Main::lastCode(item);
}

// The kind is the first 12 characters, which is why the labels are padded to that width: "Form-24"
// carries five blanks. "RC:Temporary Registration" gives the kind "RC:Temporary" and the
// description "Registration".
QString itemKind(const QString &item)
{
    return item.left(12).trimmed();
}

QString itemDescription(const QString &item)
{
    // The 16 are the 12 characters of the kind and the four of the colon and code; trimming
    // removes the 100 blanks. Without the lower bound of 0, an item of 15 characters would give
    // the length -1, which mid takes as the whole rest.
    return item.mid(12, std::max<qsizetype>(0, item.size() - 16)).trimmed();
}

// Accepts a receipt number or a registration number. The number is tried as a receipt with fee
// lines, then as a transaction without fee, then as a vehicle. For a receipt, one pass over the
// lines gathers what is wanted and the items are appended afterwards in a fixed order.
PrintItems listPrintItems(const QString &strNumber)
{
    const clsRegistration registration;
    PrintItems result;
    db::Recordset lines = clsRegistrationFees().getReceiptDetail(strNumber, 0);
    if (lines.eof()) {
        const db::Recordset feeless = registration.getPendingTransaction(strNumber, kFeeless);
        if (!feeless.eof()) {
            // Without a fee line to go by, the approval alone decides: both papers or a refusal.
            if (feeless.text(QStringLiteral("VERIFIED_FLAG")) == QLatin1String("Y")) {
                result.items.append(printItem(QStringLiteral("RC          "), kFeeless));
                result.items.append(printItem(QStringLiteral("Form-24     "), kFeeless));
            } else {
                result.messages << kNothingToPrint;
            }
            return result;
        }
        if (registration.getAllOwnerDetails(strNumber, QString(), false).eof()) {
            // A vehicle gone with its NOC is no wrong number: it is told so.
            const QString left = Main::leftWithNocRefusal(strNumber);
            result.messages << (left.isEmpty() ? QStringLiteral("Wrong Receipt/Registration No.") : left);
            return result;
        }
        // A registered vehicle named by its number, without a receipt, gets Form-24 and no
        // certificate.
        result.items.append(printItem(QStringLiteral("Form-24     "), kFeeless));
        return result;
    }

    QString regnNo;
    QString description;
    // Zero means that no line has asked for a certificate yet.
    int certificateCode = 0;
    bool certificate = false, provisional = false, notApproved = false, taxCard = false;
    QSet<int> particulars;
    QList<int> slips;
    for (; !lines.eof(); lines.moveNext()) {
        // After the loop this holds the number from the last line read, which addTaxCard uses.
        regnNo = lines.text(QStringLiteral("A_REG_NO"));
        const int purCd = int(lines.field(QStringLiteral("PUR_CD")).toLongLong());
        auto wantCertificate = [&](int code, const QString &desc) {
            certificate = true;
            certificateCode = certificateCode == 0 ? code : std::min(certificateCode, code);
            if (!desc.isEmpty())
                description += (description.isEmpty() ? QString() : QStringLiteral("/")) + desc;
        };
        // Either of these purposes ends the reading, so lines after it are not looked at. What
        // earlier lines gathered, such as slips or a missing approval, still counts.
        if (purCd == 19 || purCd == kFeeless) {
            if (approved(registration, strNumber, purCd)) {
                certificate = true;
                if (purCd == 19) {
                    // Set directly instead of through wantCertificate, so that a lower code or a
                    // description from an earlier line does not replace it.
                    certificateCode = 19;
                    description.clear();
                } else {
                    wantCertificate(purCd, QString());
                }
            } else {
                notApproved = true;
            }
            break;
        }
        if (kCertificatePurposes.contains(QLatin1Char(',') + QString::number(purCd) + QLatin1Char(','))) {
            if (!approved(registration, strNumber, purCd)) {
                notApproved = true;
            } else if (purCd == 15) {
                provisional = true;
            } else {
                wantCertificate(purCd, registration.getShortDescPurpose(purCd).trimmed());
                // The slip comes in addition to the certificate, not in its place.
                if (hasSlip(purCd))
                    slips.append(purCd);
            }
            continue;
        }
        if (purCd == 9) {
            // Here the number actually being re-assigned takes the place of the approval flag. No
            // items have been appended at this point, so the early return carries the message
            // alone.
            if (!clsCheck().chkReAssignNoRcpt(strNumber)) {
                result.messages << QStringLiteral("Vehicle is Not Re-Assigned the Registration Mark.");
                return result;
            }
            wantCertificate(9, QStringLiteral("RE-ASSIGENED"));
        } else if (purCd == 53 || purCd == 93 || purCd == 73) {
            // A set, so a purpose charged on two lines is listed once.
            particulars.insert(purCd);
        } else if (purCd == 72) {
            taxCard = true;
        } else if (purCd == 52 && approved(registration, strNumber, purCd)) {
            // A continuation of hypothecation endorses the certificate on a slip only.
            slips.append(purCd);
        }
    }
    // One unapproved line holds back the whole receipt: with purpose 20 approved and 39 pending,
    // nothing is listed, not even the papers for 20.
    if (notApproved) {
        result.messages << QStringLiteral("Some of Transaction in the Receipt is not verified!!!");
        return result;
    }
    if (certificate)
        result.items.append(printItem(QStringLiteral("RC          ") + description, certificateCode));
    if (provisional)
        result.items.append(printItem(QStringLiteral("RC:Temporary Registration"), 15));
    if (particulars.contains(53))
        result.items.append(printItem(QStringLiteral("Particular  of RC"), 53));
    if (particulars.contains(93))
        result.items.append(printItem(QStringLiteral("Particular  of RC For Govt Deptt"), 93));
    if (particulars.contains(73))
        result.items.append(printItem(QStringLiteral("Particular  of RC (CERTIFIED)"), 73));
    for (const int purCd : slips)
        result.items.append(printItem(
            QStringLiteral("Slip        ") + registration.getShortDescPurpose(purCd).trimmed(), purCd));
    if (taxCard)
        addTaxCard(result, regnNo);
    return closeList(result);
}

// Takes a receipt number only and lists its lines one by one instead of joining them into one
// certificate. A first pass looks for a purpose that decides alone; a second lists the rest.
PrintItems listReceiptItems(const QString &strRcptNo)
{
    const clsRegistration registration;
    PrintItems result;
    db::Recordset lines = clsRegistrationFees().getReceiptDetail(strRcptNo, 0);
    if (lines.eof()) {
        result.messages << QStringLiteral("Wrong Receipt No.");
        return result;
    }
    // A new registration, a provisional one or a duplicate certificate decides alone.
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        const int purCd = int(lines.field(QStringLiteral("PUR_CD")).toLongLong());
        if (purCd != 19 && purCd != 15 && purCd != 29)
            continue;
        // The first such line settles the result even when it is not approved; the list is then
        // empty and closeList adds the message that there is nothing to print.
        if (approved(registration, strRcptNo, purCd)) {
            if (purCd == 15) {
                result.items.append(printItem(QStringLiteral("RC:Temporary Registration"), purCd));
            } else if (purCd == 29) {
                result.items.append(printItem(QStringLiteral("Duplicate RC"), purCd));
            } else {
                result.items.append(printItem(QStringLiteral("RC          "), purCd));
                result.items.append(printItem(QStringLiteral("Form-24     "), purCd));
            }
        }
        return closeList(result);
    }
    // Starts again from the first line, since the pass above has run to the end.
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        const int purCd = int(lines.field(QStringLiteral("PUR_CD")).toLongLong());
        // A continuation of hypothecation and a re-assignment need no approval.
        const bool isApproved = purCd == 52 || purCd == 9 || approved(registration, strRcptNo, purCd);
        if (isApproved && purCd == 72)
            addTaxCard(result, lines.text(QStringLiteral("A_REG_NO")));
        else if (isApproved)
            result.items.append(
                printItem(QStringLiteral("RC          ") + lines.text(QStringLiteral("A_DESC")), purCd));
        else if (purCd == 53)
            result.items.append(printItem(QStringLiteral("Particular  of RC"), purCd));
        else if (purCd == 73)
            result.items.append(printItem(QStringLiteral("Particular  of RC (CERTIFIED)"), purCd));
    }
    return closeList(result);
}

// Asks whether the reprint menu item is granted to the user. A blank id is refused before the
// database is asked.
bool mayAllowReprint(const QString &strUserId)
{
    // The user as stored: a twin " CASHIER" is not "CASHIER".
    return !strUserId.trimmed().isEmpty() &&
           !clsRegistration().getPurCdForTransaction(QStringLiteral("mnuRcReprint"), strUserId).eof();
}

QString getLastPrintReceipt(const QString &strRegnNo)
{
    // The CASE puts prints without a time last within their day whatever place the database gives
    // nulls in its sort order. The first row is the answer; a vehicle with no dated print gives an
    // empty text.
    const QString regn = strRegnNo.trimmed();
    // The latest print: of the latest day, the one recorded last that day (a
    // print recorded without its moment counts as the day's earliest).
    const db::Recordset rs = Main::openRecordset(
        QStringLiteral("SELECT RECP_NO FROM RC_PRINT WHERE REGN_NO = ? AND PRN_DATE IS NOT NULL ORDER BY "
                       "PRN_DATE DESC, CASE WHEN "
                       "PRN_TIME IS NULL THEN 0 ELSE 1 END DESC, PRN_TIME DESC"),
        {regn});
    return rs.eof() ? QString() : rs.text(QStringLiteral("RECP_NO"));
}

// Copies the receipt's print rows to the log with user, day and remark, then deletes them, and
// returns how many there were; 0 means the receipt had no print on record. Each refusal is thrown
// before the commit.
int allowReprint(const QString &strRcptNo, const QString &strRemarks, const QString &strUserId)
{
    const QString receipt = strRcptNo.trimmed();
    const QVariant today = RegisterSql::dateValue(Main::getServerDate());
    db::Transaction transaction(gCnn);
    // Asked again inside the write, of the logged-in user who releases the
    // print: the item may have been withdrawn while the screen's question was
    // open, and no caller releases a reprint in another user's name.
    WriterGuard::requireBookedUser(strUserId, WriterGuard::Recorded::Act);
    if (!WriterGuard::rightRefusal({QStringLiteral("mnuRcReprint")}).isEmpty())
        throw db::DbError(QStringLiteral("You are not allowed to permit a reprint."));
    WriterGuard::requireTexts(QStringLiteral("ZEB_RC_REPRINT"),
                              {{QStringLiteral("REMARKS"), strRemarks.trimmed(), QStringLiteral("remark")}});
    // Has to run before the deletion, since it reads the rows that the deletion removes.
    const qint64 logged = gCnn.execute(
        QStringLiteral(
            "INSERT INTO ZEB_RC_REPRINT (REGN_NO, DEAL_CD, PRN_DATE, RECP_NO, PUR_CD, REPRINT_ORDER_BY, "
            "REPRINT_ORDER_DT, REMARKS) SELECT REGN_NO, DEAL_CD, PRN_DATE, RECP_NO, PUR_CD, ?, ?, ? "
            "FROM RC_PRINT WHERE RECP_NO = ?"),
        {gstrUserId, today, strRemarks.trimmed(), receipt});
    const qint64 deleted = gCnn.execute(QStringLiteral("DELETE FROM RC_PRINT WHERE RECP_NO = ?"), {receipt});
    // The two counts differ if rows came or went between the statements. With two rows logged and
    // three deleted, one print would vanish without a trace, so the release is given up.
    if (logged != deleted)
        throw db::DbError(QStringLiteral("The print records of receipt ") + receipt +
                          QStringLiteral(" changed while the reprint was allowed."));
    transaction.commit();
    return int(deleted);
}

} // namespace Print
