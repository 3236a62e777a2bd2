// Tax receipt cancellation and correction, and the tax pass of the
// register's receipt cancellation.
#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/TaxLinesStanding.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/runtime/Separators.h"
#include "register/RegisterServices.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/vehicle/TaxClearHistory.h"
#include "register/vehicle/TaxModeChanges.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/ExemptedDaysPaid.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <map>

using RegisterSql::dateValue;
using RegisterSql::placeholders;

namespace {

const QString kSuccess = QStringLiteral("success");
using rt::kCrLf;

QVariantList codeValues(const QList<qint64> &codes)
{
    return RegisterSql::values(codes);
}

// Every tax receipt paid with one of the instruments, and every further
// instrument those receipts were paid with, until nothing new turns up: an
// instrument is cancelled with all the receipts it paid or not at all.
struct InstrumentGroup
{
    QStringList receipts; // as stored
    QList<qint64> codes;
};

InstrumentGroup receiptsSharing(const QString &receipt, const QList<qint64> &codes)
{
    InstrumentGroup group;
    group.receipts << receipt;
    group.codes = codes;
    for (qsizetype next = 0; next < group.codes.size(); ++next) {
        for (const QString &paid : {QStringLiteral("RD_TAXPAID"), QStringLiteral("ARD_TAXPAID")}) {
            QVariantList params;
            const QString names =
                clsRegistrationFees::namesDraft(paid, QStringLiteral("RECP_NO"), group.codes[next], params);
            db::Recordset rows = gCnn.query(
                QStringLiteral("SELECT RECP_NO, DRAFT_CD FROM %1 WHERE %2 ORDER BY RECP_NO").arg(paid, names),
                params);
            for (; !rows.eof(); rows.moveNext()) {
                const QString number = rows.text(QStringLiteral("RECP_NO"));
                bool known = false;
                for (const QString &r : std::as_const(group.receipts))
                    known = known || r.trimmed() == number.trimmed();
                if (!known)
                    group.receipts << number;
                for (qint64 code :
                     clsRegistrationFees::draftCodes(rows.text(QStringLiteral("DRAFT_CD")).trimmed()))
                    if (!group.codes.contains(code))
                        group.codes << code;
            }
        }
    }
    return group;
}

// A fee receipt paid with one of the instruments: its instrument must stay.
// The fee receipt whose own cancellation runs this tax pass (given or empty)
// is no other receipt: its fee part goes in the same transaction.
QString feeReceiptUsing(const QList<qint64> &codes, const QString &feeReceiptCancelled)
{
    QString leaveOut;
    QVariantList leaveOutValue;
    if (!feeReceiptCancelled.trimmed().isEmpty()) {
        leaveOut = QStringLiteral(" AND RTRIM(RCPT_NO) <> ?");
        leaveOutValue << feeReceiptCancelled.trimmed();
    }
    for (qint64 code : codes) {
        QVariantList params;
        const QString names = clsRegistrationFees::namesDraft(QStringLiteral("REG_DRAFT"),
                                                              QStringLiteral("RCPT_NO"), code, params);
        const db::Recordset fee = gCnn.query(
            QStringLiteral("SELECT RCPT_NO FROM REG_DRAFT WHERE %1%2 ORDER BY RCPT_NO").arg(names, leaveOut),
            params + leaveOutValue);
        if (!fee.eof())
            return QStringLiteral(
                       "Error: Instrument %1 also paid fee receipt %2; that receipt must be cancelled "
                       "first.")
                .arg(code)
                .arg(fee.text(QStringLiteral("RCPT_NO")));
    }
    return {};
}

QStringList trimmed(const QStringList &receipts)
{
    QStringList out;
    for (const QString &r : receipts)
        out << r.trimmed();
    return out;
}

tax::CancelStatus failedCheck(const QString &outcome)
{
    tax::CancelStatus status;
    status.outcome = outcome;
    return status;
}

// The check of one pass (road tax or the other taxes) of a receipt's
// cancellation: the receipts and instruments that go with it.
QString checkCancellation(bool roadTax, const QString &strRecptNo, const QString &strDate,
                          const QString &strUser, const QString &feeReceiptCancelled)
{
    const tax::ledger::LedgerTables t =
        roadTax ? tax::ledger::roadTaxTables() : tax::ledger::otherTaxTables();
    try {
        // A receipt of this office is cancelled on its own day; another
        // office's payment recorded here, on any later day too.
        const bool anyDay = OtherOfficeReceipt::cancelledOnAnyDay(strRecptNo);
        const db::Recordset lines =
            anyDay ? gCnn.query(QStringLiteral("SELECT DRAFT_CASH FROM %1 WHERE RECP_NO = ? AND RECP_DT <= ?")
                                    .arg(t.tax),
                                {strRecptNo, dateValue(strDate)})
                   : gCnn.query(QStringLiteral("SELECT DRAFT_CASH FROM %1 WHERE RECP_NO = ? AND RECP_DT = ?")
                                    .arg(t.tax),
                                {strRecptNo, dateValue(strDate)});
        if (lines.eof())
            return tax::formatCancelStatus(
                failedCheck(QStringLiteral("Can't find the receipt for user ") + strUser +
                            QStringLiteral(", may be receipt of previous date or account closed.")));
        tax::CancelStatus status;
        status.kind = QStringLiteral("S");
        status.receipts << strRecptNo.trimmed();
        status.outcome = kSuccess;
        if (lines.text(QStringLiteral("DRAFT_CASH")) == QLatin1String("C"))
            return tax::formatCancelStatus(status);
        const db::Recordset paid =
            gCnn.query(QStringLiteral("SELECT DRAFT_CD FROM %1 WHERE RECP_NO = ?").arg(t.paid), {strRecptNo});
        if (paid.eof())
            return tax::formatCancelStatus(status);
        status.drafts = paid.text(QStringLiteral("DRAFT_CD")).trimmed();
        const QList<qint64> codes = clsRegistrationFees::draftCodes(status.drafts);
        if (codes.isEmpty())
            return tax::formatCancelStatus(status);
        const InstrumentGroup group = receiptsSharing(strRecptNo, codes);
        const QString feeReceipt = feeReceiptUsing(group.codes, feeReceiptCancelled);
        if (!feeReceipt.isEmpty())
            return tax::formatCancelStatus(failedCheck(feeReceipt));
        status.drafts = clsRegistrationFees::draftList(group.codes);
        if (group.receipts.size() > 1) {
            status.kind = QStringLiteral("M");
            status.receipts = trimmed(group.receipts);
            status.message = QStringLiteral("Draft/Cheque is with multiple vehicle,") + kCrLf +
                             QStringLiteral("Please Check you have to cancel all the following receipts:") +
                             kCrLf + kCrLf + group.receipts.join(QStringLiteral(", "));
        }
        return tax::formatCancelStatus(status);
    } catch (const db::DbError &error) {
        return tax::formatCancelStatus(failedCheck(error.description()));
    } catch (const tax::TaxError &error) {
        return tax::formatCancelStatus(failedCheck(error.description()));
    }
}

// Deletes the clearances the listed receipts wrote: each is the period of
// one of their tax lines, of its vehicle and purpose, under the receipt's
// number. A clearance order or a typed challan number of another vehicle
// (or of another period) that happens to read like one of the receipts
// stays where it is. A clearance a later step (a conversion) moved to
// history goes too: a cancelled payment is no tax that step ended.
void deleteClearances(const QString &in, const QVariantList &receipts)
{
    const auto ofLine = [&in](const QString &clear, const QString &lines, const QString &purpose) {
        return QStringLiteral("DELETE FROM %1 WHERE TCR_NO IN (%2) AND EXISTS (SELECT 1 FROM %3 L WHERE "
                              "L.RECP_NO = %1.TCR_NO AND L.R_REG_NO = %1.REGN_NO AND L.PUR_CD = %4 "
                              "AND (L.TAX_FROM = %1.CLEAR_FR OR (L.TAX_FROM IS NULL AND %1.CLEAR_FR IS "
                              "NULL)) AND (L.TAX_UPTO = %1.CLEAR_TO OR (L.TAX_UPTO IS NULL AND "
                              "%1.CLEAR_TO IS NULL)))")
            .arg(clear, in, lines, purpose);
    };
    for (const tax::ledger::LedgerTables &t : {tax::ledger::roadTaxTables(), tax::ledger::otherTaxTables()}) {
        gCnn.execute(ofLine(t.clear, t.tax, t.clear + QStringLiteral(".PUR_CD")), receipts);
        // History keeps every head; an earlier release's road-tax row may name none.
        gCnn.execute(ofLine(QStringLiteral("TAX_CLEAR_HIST"), t.tax,
                            QStringLiteral("COALESCE(TAX_CLEAR_HIST.PUR_CD, 58)")),
                     receipts);
    }
}

// Moves the listed receipts and their instruments to the cancel tables;
// every receipt it cancelled goes into *cancelled when given.
QString deleteReceipts(const QString &strRecptNo, const QString &strDraftCD, const QString &strReason,
                       const QString &strDate, const QString &strUser, bool blnNeedBeginTrans,
                       const QString &feeReceiptCancelled, QStringList *cancelled = nullptr)
{
    QStringList receipts = tax::parseQuotedReceipts(strRecptNo);
    if (receipts.isEmpty())
        return QStringLiteral("Error: No receipt to cancel.");
    const QVariant date = dateValue(strDate);
    // Inside a caller's transaction an error is the caller's to handle.
    const bool joined = gCnn.inTransaction();
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuRcptCancel")});
        // The cancellation is recorded under the logged-in user.
        WriterGuard::requireBookedUser(strUser);
        for (const QString &receipt : std::as_const(receipts))
            if (const QString merged = ClsTaxSlab::mergedNumberRefusal(receipt); !merged.isEmpty())
                return QStringLiteral("Error: ") + merged;
        // Tax paid at another office goes with the fees this counter took for
        // recording it, which stand on a receipt of its own book. Called on
        // its own, the cancellation takes exactly the receipts it is given.
        for (const QString &fee : clsRegistrationFees::feeReceiptsFor(receipts, date.toDate())) {
            bool listed = false;
            for (const QString &receipt : std::as_const(receipts))
                listed = listed || receipt.trimmed() == fee.trimmed();
            if (listed)
                continue;
            if (!joined)
                return QStringLiteral("Error: Receipt %1 holds the fees taken for the tax paid at another "
                                      "office; it must be cancelled too.")
                    .arg(fee.trimmed());
            receipts << fee;
        }
        // Called on its own, the tax cancellation asks what the receipt
        // cancellation asks before it reaches here: the user, the day, the
        // counters and the receipts' own day.
        if (!joined) {
            if (const QString refusal =
                    clsRegistrationFees::cancellationRefusal(receipts, strUser, strDate, strReason);
                !refusal.isEmpty())
                return refusal;
            // A line of them that a service has used stays with that service.
            for (const QString &receipt : std::as_const(receipts))
                if (const QString used = clsRegistrationFees::lineUseRefusal(receipt); !used.isEmpty())
                    return used;
            // A later period of their vehicles' tax goes first.
            if (const QString later = clsRegistrationFees::laterPeriodRefusal(receipts); !later.isEmpty())
                return later;
        }
        // A tax receipt an approval judged the vehicle's arrears on stays,
        // however the cancellation is reached.
        for (const QString &receipt : std::as_const(receipts)) {
            if (const QString relied = TaxStartsAfresh::reliedOnRefusal(receipt); !relied.isEmpty())
                return relied;
            // And one a correction of its vehicle's modes relied on.
            if (const QString relied = TaxModeChanges::reliedOnRefusal(receipt); !relied.isEmpty())
                return relied;
        }
        const QString in = placeholders(receipts.size());
        const QVariantList list = RegisterSql::values(receipts);
        if (blnNeedBeginTrans &&
            !gCnn.query(QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE RECP_NO IN (%1) AND PUR_CD = 19")
                            .arg(in),
                        list)
                 .eof())
            return QStringLiteral("Cannot Delete Tax Receipt ") + strRecptNo + kCrLf +
                   QStringLiteral("Because this is with New Registration Fee.") + kCrLf +
                   QStringLiteral("So Please Select Cancel Registration Fee.");
        // The periods these receipts cleared go while their lines still name them.
        deleteClearances(in, list);
        // Cancelled lines are no correction's (MOVED_TO stays empty) and
        // follow every earlier step on their keys.
        const QVariant step = TaxLinesStanding::nextStep();
        for (const QString &table : {QStringLiteral("RD_TAX"), QStringLiteral("ARD_TAX")})
            gCnn.execute(
                QStringLiteral("INSERT INTO RD_TAX_CANCEL SELECT %1.*, ?, ?, ?, ?, NULL FROM %1 WHERE "
                               "RECP_NO IN (%2)")
                    .arg(table, in),
                QVariantList{strReason, date, strUser, step} + list);
        // The exemptions' days these receipts took off go with their lines.
        for (const QString &table :
             {QStringLiteral("RD_TAX"), QStringLiteral("RD_TAXPAID"), QStringLiteral("ARD_TAX"),
              QStringLiteral("ARD_TAXPAID"), QStringLiteral("TAX_EXEM_PAID")})
            gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE RECP_NO IN (%2)").arg(table, in), list);
        for (const QString &paid : {QStringLiteral("RD_TAXPAID"), QStringLiteral("ARD_TAXPAID")})
            clsRegistrationFees::unlinkDrafts(paid, receipts);
        // The balances these receipts settled are open again.
        gCnn.execute(
            QStringLiteral("UPDATE TAX_BALANCE SET RECP_NO = NULL, CASHIER_CD = NULL WHERE RECP_NO IN (%1)")
                .arg(in),
            list);
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO ACCOUNT_CANCEL SELECT ACCOUNT.*, ?, ?, ? FROM ACCOUNT WHERE RECP_NO IN (%1)")
                .arg(in),
            QVariantList{strReason, date, strUser} + list);
        gCnn.execute(QStringLiteral("DELETE FROM ACCOUNT WHERE RECP_NO IN (%1)").arg(in), list);
        // Tax paid at another office is booked under its receipt's key:
        // cancelled, the receipt may be entered again (for the right vehicle),
        // under another key, while the cancelled payment keeps its own and
        // stays found, with its office, under it.
        gCnn.execute(
            QStringLiteral("INSERT INTO OTH_OFF_PAYMENT_CANCEL SELECT OTH_OFF_PAYMENT.*, ?, ?, ? FROM "
                           "OTH_OFF_PAYMENT WHERE RECP_NO IN (%1) AND PUR_CD = 58")
                .arg(in),
            QVariantList{strReason, date, strUser} + list);
        gCnn.execute(
            QStringLiteral("DELETE FROM OTH_OFF_PAYMENT WHERE RECP_NO IN (%1) AND PUR_CD = 58").arg(in),
            list);
        gCnn.execute(QStringLiteral("DELETE FROM OTH_OFF_TAX_FEE WHERE OFF_RCPT_NO IN (%1)").arg(in), list);

        const QList<qint64> codes = clsRegistrationFees::draftCodes(strDraftCD.trimmed());
        if (!codes.isEmpty()) {
            // An instrument another receipt still names is never cancelled alone.
            const InstrumentGroup left = receiptsSharing(QString(), codes);
            if (left.receipts.size() > 1)
                return QStringLiteral(
                           "Error: Receipt %1 was paid with the same instrument; it must be cancelled "
                           "too.")
                    .arg(left.receipts[1].trimmed());
            const QString feeReceipt = feeReceiptUsing(codes, feeReceiptCancelled);
            if (!feeReceipt.isEmpty())
                return feeReceipt;
            const QString codeIn = placeholders(codes.size());
            gCnn.execute(
                QStringLiteral("INSERT INTO TAX_DRAFT_CANCEL SELECT TAX_DRAFT.*, ?, ? FROM TAX_DRAFT WHERE "
                               "DRAFT_CD IN (%1)")
                    .arg(codeIn),
                QVariantList{date, strUser} + codeValues(codes));
            gCnn.execute(QStringLiteral("DELETE FROM TAX_DRAFT WHERE DRAFT_CD IN (%1)").arg(codeIn),
                         codeValues(codes));
        }
        transaction.commit();
        if (cancelled)
            *cancelled = receipts;
        return kSuccess;
    } catch (const db::DbError &error) {
        if (joined)
            throw;
        return error.description();
    }
}

// Receipts in the order of their numbers (prefix, then running number).
void sortReceipts(QStringList &receipts)
{
    const clsCheck check;
    std::sort(receipts.begin(), receipts.end(),
              [&check](QString a, QString b) { return check.getFullRcptNo(a) < check.getFullRcptNo(b); });
}

// What holds the receipts paid with the same Draft/Cheque, sorted by the
// road that lifts it: a refusal no road at the screen lifts (an instrument
// that also paid a fee receipt, a receipt of an earlier day, one a service
// used or an approval relied on) and the cashiers whose closed counters
// must be opened again. What holds the person asking is none of it.
struct CompanionHolds
{
    QString held;
    QStringList closedCounters;
};

// A refusal as it reads inside a sentence.
QString plainRefusal(const QString &refusal)
{
    if (refusal.startsWith(QLatin1Char('!')))
        return refusal.mid(1);
    return refusal.startsWith(QLatin1String("Error: ")) ? refusal.mid(7) : refusal;
}

// Every other receipt that the cancellation of the receipt takes with it,
// those its instruments paid too (road tax and the other taxes), each one
// refused as the receipt itself would be refused: `refused` is what the
// screen says first. Where `holds` is given, every companion is judged and
// what holds them is put there by the road that lifts it.
ClsTaxSlab::CancelledWith companionsOf(const QString &rcptNo, const QString &day, const QString &user,
                                       const QString &reason, CompanionHolds *holds = nullptr)
{
    ClsTaxSlab::CancelledWith with;
    const QString own = rcptNo.trimmed();
    for (const bool roadTax : {true, false}) {
        const tax::CancelStatus status =
            tax::parseCancelStatus(checkCancellation(roadTax, rcptNo, day, user, rcptNo));
        if (status.outcome != kSuccess) {
            // Not found on that day: nothing of this pass goes.
            if (!status.outcome.startsWith(QLatin1String("Can't find the receipt"))) {
                with.refused = status.outcome;
                if (holds)
                    holds->held = plainRefusal(status.outcome);
                return with;
            }
            continue;
        }
        for (const QString &receipt : status.receipts)
            if (receipt.trimmed() != own && !with.receipts.contains(receipt.trimmed()))
                with.receipts << receipt.trimmed();
    }
    // A later period of their vehicles' tax on another receipt goes first
    // (the screen names it; the judge follows its chain itself).
    with.refused = clsRegistrationFees::laterPeriodRefusal(QStringList{own} + with.receipts);
    if (with.receipts.isEmpty() || (!with.refused.isEmpty() && !holds))
        return with;
    sortReceipts(with.receipts);
    const QString along = QStringLiteral("Receipt No %1 was paid with the same Draft/Cheque and is cancelled "
                                         "with Receipt No %2: ");
    // The person asking (his right, his own counter), then each receipt in
    // turn: its day, its cashier's counter, a service that used it.
    const QString asker = clsRegistrationFees::cancellationRefusal({}, user, day, reason);
    const QDate today = Main::serverDate();
    for (const QString &receipt : std::as_const(with.receipts)) {
        const QString earlier = clsRegistrationFees::previousDateRefusal(receipt, today);
        const QString cashier = clsRegistrationFees::closedCounterOf({receipt}, today);
        const QString used = clsRegistrationFees::usedRefusal(receipt);
        for (const QString &refusal :
             {asker, earlier,
              cashier.isEmpty() ? QString() : clsRegistrationFees::closedCounterRefusal(cashier), used})
            if (with.refused.isEmpty() && !refusal.isEmpty())
                with.refused = along.arg(receipt, own) + plainRefusal(refusal);
        if (!holds)
            continue;
        for (const QString &refusal : {earlier, used})
            if (holds->held.isEmpty() && !refusal.isEmpty())
                holds->held = along.arg(receipt, own) + plainRefusal(refusal);
        if (!cashier.isEmpty() && !holds->closedCounters.contains(cashier))
            holds->closedCounters << cashier;
    }
    if (!with.refused.isEmpty())
        return with;
    QStringList all = with.receipts;
    all << own;
    sortReceipts(all);
    with.message = QStringLiteral("Draft/Cheque is with multiple vehicle,") + kCrLf +
                   QStringLiteral("Please Check you have to cancel all the following receipts:") + kCrLf +
                   kCrLf + all.join(QStringLiteral(", "));
    return with;
}

} // namespace

ClsTaxSlab::CancelledWith ClsTaxSlab::receiptsCancelledWith(const QString &strRecptNo, const QString &strDate,
                                                            const QString &strUser, const QString &strReason)
{
    try {
        return companionsOf(strRecptNo, strDate, strUser, strReason);
    } catch (const db::DbError &error) {
        CancelledWith failed;
        failed.refused = error.description();
        return failed;
    }
}

QString ClsTaxSlab::cancelCheck(bool roadTax, const QString &strRecptNo, const QString &strDate,
                                const QString &strUser)
{
    return checkCancellation(roadTax, strRecptNo, strDate, strUser, {});
}

QString ClsTaxSlab::CancelTaxReceipt(const QString &strRecptNo, const QString &, const QString &strDate,
                                     const QString &strUser)
{
    return cancelCheck(true, strRecptNo, strDate, strUser);
}

QString ClsTaxSlab::CancelARDTaxReceipt(const QString &strRecptNo, const QString &, const QString &strDate,
                                        const QString &strUser)
{
    return cancelCheck(false, strRecptNo, strDate, strUser);
}

QString ClsTaxSlab::DeleteTaxReceipt(const QString &strRecptNo, const QString &strDraftCD,
                                     const QString &strReason, const QString &strDate, const QString &strUser,
                                     bool blnNeedBeginTrans)
{
    return deleteReceipts(strRecptNo, strDraftCD, strReason, strDate, strUser, blnNeedBeginTrans, {});
}

namespace {

// The fee heads the road tax counter takes with the tax on one receipt.
constexpr int kTaxCounterSpecialFee = 83;
constexpr int kTaxCounterServiceFee = 99;

// Why the tax receipt's periods may not stand on the vehicle regnNo, asked
// inside the correction's transaction: the first period of each head the
// receipt pays (road, additional, special tax and any other that clears a
// period) must start where the vehicle owes that head, as a collection
// would book it (TaxPaidUpTo::periodStartRefusal: not paid already, no day
// owed left before it).
QString periodsOnRefusal(const QString &rcptNo, const QString &regnNo)
{
    for (const tax::ledger::LedgerTables &tables :
         {tax::ledger::roadTaxTables(), tax::ledger::otherTaxTables()})
        for (db::Recordset first =
                 gCnn.query(QStringLiteral("SELECT t.PUR_CD, MIN(t.TAX_FROM) AS FIRST_FROM FROM %1 t WHERE "
                                           "t.RECP_NO = ? AND t.R_REG_NO <> ? AND %2 GROUP BY t.PUR_CD "
                                           "ORDER BY t.PUR_CD")
                                .arg(tables.tax, TaxPaidUpTo::paysAPeriod(QStringLiteral("t"))),
                            {rcptNo, regnNo});
             !first.eof(); first.moveNext()) {
            const QDate from = first.field(QStringLiteral("FIRST_FROM")).toDate();
            if (!from.isValid())
                continue;
            if (const QString refusal = TaxPaidUpTo::periodStartRefusal(
                    tables.clear, regnNo, first.field(QStringLiteral("PUR_CD")).toInt(), from);
                !refusal.isEmpty())
                return QStringLiteral("Error: Receipt No %1 is not moved to Registration No %2: %3")
                    .arg(rcptNo.trimmed(), regnNo.trimmed(), refusal);
        }
    return {};
}

// Days as runs from a first to a last day (both counted), in order, runs
// that overlap or touch joined: one set of days has one form.
using CorrectionDayRuns = std::vector<std::pair<QDate, QDate>>;
CorrectionDayRuns correctionJoinedRuns(CorrectionDayRuns runs)
{
    std::sort(runs.begin(), runs.end());
    CorrectionDayRuns joined;
    for (const auto &[first, last] : runs) {
        if (!first.isValid() || !last.isValid() || first > last)
            continue;
        if (!joined.empty() && first <= joined.back().second.addDays(1))
            joined.back().second = std::max(joined.back().second, last);
        else
            joined.emplace_back(first, last);
    }
    return joined;
}

QString correctionRunsText(const CorrectionDayRuns &runs)
{
    QStringList parts;
    for (const auto &[first, last] : runs)
        parts << (first == last ? rt::formatDate(first)
                                : rt::formatDate(first) + QStringLiteral(" to ") + rt::formatDate(last));
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

// The lines of one head (road, additional or special tax) of a receipt
// that took days off by an exemption: their periods, to be recorded again
// for the vehicle the receipt moves to.
struct CorrectionExemptedLines
{
    QString storedReceipt; // the receipt number as its lines hold it
    int head = 0;
    double exempted = 0;
    CorrectionDayRuns periods;
};

// Why the receipt's amounts exempted may not stand on the vehicle regnNo,
// asked inside the correction's transaction before anything is written:
// each head the receipt paid with an amount exempted took off the days it
// recorded (TAX_EXEM_PAID; for a payment that recorded none, the days its
// vehicle's exemptions cover in its periods, as the collection would have
// recorded them), and the vehicle it moves to must have exactly those days
// of those periods exempted, as the tax computation reads its exemptions:
// else it would read paid for days it paid nothing for, or its exemption's
// clearance be judged by another vehicle's. The lines to record again for
// regnNo are put in `lines`.
QString exemptedDaysOnRefusal(const QString &rcptNo, const QString &regnNo,
                              std::vector<CorrectionExemptedLines> &lines)
{
    for (const tax::ledger::LedgerTables &tables :
         {tax::ledger::roadTaxTables(), tax::ledger::otherTaxTables()}) {
        std::map<int, CorrectionExemptedLines> heads;
        std::map<int, QString> paidBy;
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral(
                     "SELECT t.RECP_NO, t.R_REG_NO, t.PUR_CD, t.TAX_FROM, t.TAX_UPTO, (SELECT "
                     "SUM(p.EXEMPTED) FROM %2 p WHERE p.RECP_NO = t.RECP_NO AND p.PUR_CD = "
                     "t.PUR_CD) AS EXEMPTED FROM %1 t WHERE t.RECP_NO = ? AND t.PUR_CD IN (58, 59, "
                     "97) ORDER BY t.PUR_CD, t.TAX_FROM")
                     .arg(tables.tax, tables.paid),
                 {rcptNo});
             !rs.eof(); rs.moveNext()) {
            const int head = int(rs.field(QStringLiteral("PUR_CD")).toLongLong());
            CorrectionExemptedLines &of = heads[head];
            of.storedReceipt = rs.text(QStringLiteral("RECP_NO"));
            of.head = head;
            of.exempted = rs.field(QStringLiteral("EXEMPTED")).toDouble();
            of.periods.emplace_back(rs.field(QStringLiteral("TAX_FROM")).toDate(),
                                    rs.field(QStringLiteral("TAX_UPTO")).toDate());
            paidBy[head] = rs.text(QStringLiteral("R_REG_NO")).trimmed();
        }
        for (auto &[head, of] : heads) {
            if (rt::cLng(of.exempted) <= 0)
                continue;
            CorrectionDayRuns recorded;
            for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT DAYS_FR, DAYS_TO FROM TAX_EXEM_PAID "
                                                              "WHERE RECP_NO = ? AND PUR_CD = ?"),
                                               {rcptNo, head});
                 !rs.eof(); rs.moveNext())
                recorded.emplace_back(rs.field(QStringLiteral("DAYS_FR")).toDate(),
                                      rs.field(QStringLiteral("DAYS_TO")).toDate());
            if (recorded.empty())
                for (const auto &[from, upto] : of.periods)
                    for (const tax::ledger::ExemptedDays &days :
                         tax::ledger::exemptedDaysOf(paidBy[head], from, upto))
                        recorded.emplace_back(days.first, days.last);
            recorded = correctionJoinedRuns(recorded);
            // The lines that took days off: those whose period holds one.
            CorrectionDayRuns exemptedLines, target;
            for (const auto &[from, upto] : of.periods) {
                const bool tookOff = std::any_of(recorded.begin(), recorded.end(), [&](const auto &run) {
                    return run.first <= upto && from <= run.second;
                });
                if (!tookOff)
                    continue;
                exemptedLines.emplace_back(from, upto);
                for (const tax::ledger::ExemptedDays &days : tax::ledger::exemptedDaysOf(regnNo, from, upto))
                    target.emplace_back(days.first, days.last);
            }
            target = correctionJoinedRuns(target);
            if (target != recorded) {
                // Days the target has exempted that the payment charged
                // cannot be taken off by another exemption: only the
                // receipt's cancellation lifts it.
                bool extra = false;
                for (const auto &[first, last] : target)
                    extra = extra || std::none_of(recorded.begin(), recorded.end(), [&](const auto &run) {
                                return run.first <= first && last <= run.second;
                            });
                // Each road offered is one its writer takes now: the
                // receipt's cancellation by the screen's rules of the day,
                // the target's exemption where it may be entered.
                const ClsTaxSlab::ReceiptCancellation cancel = ClsTaxSlab::receiptCancellation(rcptNo);
                const QString vehicle = regnNo.trimmed();
                QStringList roads;
                if (!cancel.road.isEmpty())
                    roads << QStringLiteral("cancel the receipt %1 and %2 for each vehicle")
                                 .arg(cancel.road, cancel.otherOffice
                                                       ? QStringLiteral("record it again")
                                                       : QStringLiteral("collect the tax again"));
                if (!extra && ClsTaxSlab::exemptionRefusal(vehicle).isEmpty())
                    roads << QStringLiteral("if Registration No %1 was exempted those days, enter its "
                                            "exemption at \"Tax - Tax Exemption\" first and correct the "
                                            "receipt again")
                                 .arg(vehicle);
                QString refusal =
                    QStringLiteral(
                        "Error: Receipt No %1 is not moved to Registration No %2: it paid the %3 of "
                        "%4 with the days %5 exempted by the exemptions of Registration No %6, while "
                        "Registration No %2 has %7 of that period exempted.")
                        .arg(cancel.named, vehicle, TaxPaidUpTo::periodHead(head),
                             correctionRunsText(correctionJoinedRuns(exemptedLines)),
                             correctionRunsText(recorded), paidBy[head], correctionRunsText(target));
                if (!roads.isEmpty())
                    refusal += QStringLiteral(" To move it, ") + roads.join(QStringLiteral(", or, ")) +
                               QStringLiteral(".");
                if (cancel.road.isEmpty())
                    refusal += QStringLiteral(" ") + cancel.closedText(!roads.isEmpty());
                return refusal;
            }
            of.periods = exemptedLines;
            lines.push_back(of);
        }
    }
    return {};
}

} // namespace

QString ClsTaxSlab::CorrectTaxReceipt(const QString &strRecptNo, const QString &strNewRegNo,
                                      const QString &strReason, const QString &strDate,
                                      const QString &strUser)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuCorrectTax")});
        // A receipt that carries a fee of a service (a new registration's)
        // is corrected by cancelling that fee. The special and the service
        // fee the tax counter adds to every tax receipt belong to the tax
        // and move with it: refusing them too would leave no receipt of the
        // counter that could ever be corrected.
        if (!gCnn.query(
                     QStringLiteral("SELECT RECP_NO FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD NOT IN (?, ?)"),
                     {strRecptNo, kTaxCounterSpecialFee, kTaxCounterServiceFee})
                 .eof())
            return QStringLiteral("Cannot correct tax receipt ") + strRecptNo + kCrLf +
                   QStringLiteral("Because this is with new registration fee.") + kCrLf +
                   QStringLiteral("So please select cancel registration fee.");
        // The correction is the logged-in user's, of today, to a number and
        // for a reason its columns hold.
        WriterGuard::requireBookedUser(strUser);
        const QDate today = WriterGuard::requireToday(strDate, QStringLiteral("date of the correction"));
        // Moved to another vehicle, the tax an approval judged this one's
        // arrears on would leave them settled by the approval.
        if (const QString relied = TaxStartsAfresh::reliedOnRefusal(strRecptNo); !relied.isEmpty())
            return relied;
        // Nor the tax a correction of the vehicle's modes relied on: its
        // days would be asked by no counter.
        // A correction that leaves the receipt on its own vehicle moves no
        // day paid: nothing that read them paid is judged.
        const bool staysOnItsVehicle =
            !gCnn.query(QStringLiteral("SELECT 1 FROM RD_TAX WHERE RECP_NO = ? AND TRIM(R_REG_NO) = ?"),
                        {strRecptNo, strNewRegNo.trimmed()})
                 .eof() &&
            gCnn.query(QStringLiteral("SELECT 1 FROM RD_TAX WHERE RECP_NO = ? AND TRIM(R_REG_NO) <> ?"),
                       {strRecptNo, strNewRegNo.trimmed()})
                .eof();
        if (!staysOnItsVehicle)
            if (const QString relied = TaxModeChanges::reliedOnRefusal(strRecptNo, true); !relied.isEmpty())
                return relied;
        // Nor is a receipt taken off its vehicle while a later period of its
        // tax stands on another receipt: that period would be read paid with
        // this one unpaid, as a cancellation would leave it.
        if (const QString later = clsRegistrationFees::laterPeriodRefusal({strRecptNo}); !later.isEmpty())
            return later;
        WriterGuard::requireTexts(QStringLiteral("RD_TAX"),
                                  {{QStringLiteral("R_REG_NO"), strNewRegNo.trimmed(),
                                    QStringLiteral("new registration number"), true}});
        if (gCnn.query(QStringLiteral("SELECT 1 FROM RD_TAX WHERE RECP_NO = ?"), {strRecptNo}).eof())
            return QStringLiteral("Error: Receipt number %1 has no road-tax lines.").arg(strRecptNo);
        // The vehicle the receipt moves to takes its periods as a collection
        // would book them: from where it owes each head, never a period it
        // has paid already.
        if (const QString refusal = periodsOnRefusal(strRecptNo, strNewRegNo); !refusal.isEmpty())
            return refusal;
        // Nor does it carry days another vehicle's exemptions took off onto
        // a vehicle not exempted those very days.
        std::vector<CorrectionExemptedLines> exempted;
        if (const QString refusal = exemptedDaysOnRefusal(strRecptNo, strNewRegNo, exempted);
            !refusal.isEmpty())
            return refusal;
        // Another office's payment moves with its lines, and still pays one
        // vehicle: its fees recorded here for a third vehicle keep it there.
        const OtherOfficeReceipt::Recorded elsewhere = OtherOfficeReceipt::byKey(strRecptNo);
        if (!elsewhere.key.isEmpty())
            if (const QString refusal = OtherOfficeReceipt::otherSideRefusal(
                    elsewhere.officeRcptNo, elsewhere.office, {strNewRegNo.trimmed()},
                    OtherOfficeReceipt::Side::Tax);
                !refusal.isEmpty())
                return QStringLiteral("Error: ") + refusal;
        const QString reason =
            strReason + QStringLiteral(" (Reg.No Change ") + strNewRegNo + QLatin1Char(')');
        WriterGuard::requireTexts(QStringLiteral("RD_TAX_CANCEL"),
                                  {{QStringLiteral("REASON"), reason, QStringLiteral("reason")}});
        // The whole receipt moves: its road-tax lines and its additional and
        // special tax lines, each with the clearance it gave. Their copies as
        // they stood name the vehicle they moved to and follow every earlier
        // step on the receipt.
        const QVariant step = TaxLinesStanding::nextStep();
        for (const tax::ledger::LedgerTables &tables :
             {tax::ledger::roadTaxTables(), tax::ledger::otherTaxTables()})
            for (db::Recordset lines = gCnn.query(
                     QStringLiteral("SELECT * FROM %1 WHERE RECP_NO = ?").arg(tables.tax), {strRecptNo});
                 !lines.eof(); lines.moveNext()) {
                const auto v = [&](const char *column) { return lines.value(QLatin1String(column)); };
                gCnn.execute(
                    QStringLiteral(
                        "INSERT INTO RD_TAX_CANCEL (STATE_CD, RTO_CD, R_REG_NO, TAX_MODE, DRAFT_CASH, "
                        "TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, DEAL_CD, PUR_CD, "
                        "REASON, CANCEL_DT, CANCEL_CD, CANCEL_SEQ, MOVED_TO) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {gstrStateCd, gintRtoCd, v("R_REG_NO"), v("TAX_MODE"), v("DRAFT_CASH"), v("TAX_AMT"),
                     v("FINE"), v("RECP_NO"), v("RECP_DT"), v("TAX_FROM"), v("TAX_UPTO"), v("DEAL_CD"),
                     v("PUR_CD"), reason, today, gstrUserId, step, strNewRegNo.trimmed()});
                // The period this receipt cleared moves with it: the clearance that
                // names the receipt, or one written without a receipt number (a
                // new vehicle's road tax) that matches the line's vehicle, period,
                // purpose, cashier and day.
                gCnn.execute(
                    QStringLiteral("UPDATE %1 SET REGN_NO = ? WHERE REGN_NO = ? AND PUR_CD = ? AND "
                                   "(TCR_NO = ? OR ((TCR_NO IS NULL OR TCR_NO = '') AND CLEAR_FR = ? AND "
                                   "CLEAR_TO = ? AND DEAL_CD = ? AND OP_DT = ?))")
                        .arg(tables.clear),
                    {strNewRegNo, v("R_REG_NO"), v("PUR_CD"), strRecptNo, v("TAX_FROM"), v("TAX_UPTO"),
                     v("DEAL_CD"), v("RECP_DT")});
                // A clearance a step of the old vehicle (its conversion)
                // moved aside stands again on the vehicle that paid it.
                TaxClearHistory::restoreLine(strRecptNo, v("R_REG_NO").toString(), v("PUR_CD").toInt(),
                                             v("TAX_FROM"), v("TAX_UPTO"), strNewRegNo);
            }
        for (const tax::ledger::LedgerTables &tables :
             {tax::ledger::roadTaxTables(), tax::ledger::otherTaxTables()}) {
            gCnn.execute(QStringLiteral("UPDATE %1 SET R_REG_NO = ? WHERE RECP_NO = ?").arg(tables.tax),
                         {strNewRegNo, strRecptNo});
            gCnn.execute(QStringLiteral("UPDATE %1 SET REGN_NO = ? WHERE RECP_NO = ?").arg(tables.paid),
                         {strNewRegNo, strRecptNo});
        }
        // The days the payment took off are recorded again for the other
        // vehicle's exemptions, which cover exactly those days, as a
        // collection for it would have recorded them.
        gCnn.execute(QStringLiteral("DELETE FROM TAX_EXEM_PAID WHERE RECP_NO = ?"), {strRecptNo});
        for (const CorrectionExemptedLines &lines : exempted)
            for (const auto &[from, upto] : lines.periods)
                tax::ledger::recordExemptedDays(lines.storedReceipt, lines.head, strNewRegNo, lines.exempted,
                                                from, upto);
        gCnn.execute(QStringLiteral("UPDATE ACCOUNT SET A_REG_NO = ? WHERE RECP_NO = ?"),
                     {strNewRegNo, strRecptNo});
        gCnn.execute(
            QStringLiteral("UPDATE OTH_OFF_PAYMENT SET VEH_NO = ? WHERE RECP_NO = ? AND PUR_CD = 58"),
            {strNewRegNo.trimmed(), strRecptNo});
        transaction.commit();
        return kSuccess;
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset ClsTaxSlab::GetTaxReceipt(const QString &strRcptNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM RD_TAX WHERE RECP_NO = ?"), {strRcptNo});
}

namespace {

// Step by step as the receipt cancellation needs it: the road-tax lines,
// then the other tax lines, each with every receipt sharing their instruments.
RegisterServices::TaxLinesCancelled cancelTaxLines(const QString &rcptNo, const QString &reason,
                                                   const QDate &date, const QString &user)
{
    RegisterServices::TaxLinesCancelled result;
    const QString day = rt::formatDate(date);
    // The receipts that go with it must each be cancellable, as the receipt is.
    const ClsTaxSlab::CancelledWith with = companionsOf(rcptNo, day, user, reason);
    if (!with.refused.isEmpty()) {
        result.refused = with.refused;
        return result;
    }
    for (const bool roadTax : {true, false}) {
        const tax::CancelStatus status =
            tax::parseCancelStatus(checkCancellation(roadTax, rcptNo, day, user, rcptNo));
        if (status.outcome != kSuccess) {
            // Not found on that day: nothing of this pass to cancel. Any other
            // answer stops the whole cancellation.
            if (!status.outcome.startsWith(QLatin1String("Can't find the receipt")))
                result.refused = status.outcome;
            if (!result.refused.isEmpty())
                return result;
            continue;
        }
        const QString in = placeholders(status.receipts.size());
        const QVariantList list = RegisterSql::values(status.receipts);
        result.lines +=
            RegisterSql::countOf(
                gCnn.query(QStringLiteral("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO IN (%1)").arg(in), list),
                {}) +
            RegisterSql::countOf(
                gCnn.query(QStringLiteral("SELECT COUNT(*) FROM ARD_TAX WHERE RECP_NO IN (%1)").arg(in),
                           list),
                {});
        QStringList cancelled;
        const QString deleted = deleteReceipts(tax::formatQuotedReceipts(status.receipts), status.drafts,
                                               reason, day, user, false, rcptNo, &cancelled);
        if (deleted != kSuccess) {
            result.refused = deleted;
            return result;
        }
        for (const QString &receipt : std::as_const(cancelled))
            if (receipt.trimmed() != rcptNo.trimmed() && !result.receipts.contains(receipt.trimmed()))
                result.receipts << receipt.trimmed();
    }
    sortReceipts(result.receipts);
    return result;
}

} // namespace

namespace {

// Why the cancellation screen would not take a receipt now, judged as it
// judges one: its day, a service that used it, an approval that relied on it.
QString laterReceiptCancelRefusal(const QString &receipt)
{
    if (const QString refusal = clsRegistrationFees::previousDateRefusal(receipt, Main::serverDate());
        !refusal.isEmpty())
        return refusal;
    if (const QString used = clsRegistrationFees::usedRefusal(receipt); !used.isEmpty())
        return used.startsWith(QLatin1Char('!')) ? used.mid(1) : used;
    if (const QString used = clsRegistrationFees::lineUseRefusal(receipt); !used.isEmpty())
        return used;
    return TaxStartsAfresh::reliedOnRefusal(receipt);
}

// Why the cancellation of the later receipt, judged for the vehicle alone,
// would take another vehicle's tax: a receipt paid with the same
// Draft/Cheque (that cancellation takes it along) that pays another vehicle,
// unless that receipt is among those that go anyway (`going`).
QString sharedInstrumentVehicleRefusal(const QString &later, const QString &vehicle, const QStringList &going)
{
    const QString day = rt::formatDate(Main::serverDate());
    for (const bool roadTax : {true, false}) {
        const tax::CancelStatus status =
            tax::parseCancelStatus(checkCancellation(roadTax, later, day, gstrUserId, later));
        if (status.outcome != kSuccess)
            continue;
        for (const QString &along : status.receipts) {
            if (along.trimmed() == later.trimmed() || going.contains(along.trimmed()))
                continue;
            const QStringList others = clsRegistrationFees::otherVehiclesOf(along, vehicle);
            if (others.isEmpty())
                continue;
            QStringList instruments;
            for (const qint64 code : clsRegistrationFees::draftCodes(status.drafts)) {
                const db::Recordset draft =
                    gCnn.query(QStringLiteral("SELECT DRAFT_NUM FROM TAX_DRAFT WHERE DRAFT_CD = ?"), {code});
                instruments << (draft.eof() ? QString::number(code)
                                            : draft.text(QStringLiteral("DRAFT_NUM")).trimmed());
            }
            return QStringLiteral("Receipt No %1 cannot be cancelled for Registration No %2 alone: it was "
                                  "paid with Draft/Cheque %3, which also paid Receipt No %4 of Registration "
                                  "No %5, and its cancellation would take that receipt with it")
                .arg(OtherOfficeReceipt::shown(later), vehicle, instruments.join(QStringLiteral(", ")),
                     OtherOfficeReceipt::shown(along), others.join(QStringLiteral(", ")));
        }
    }
    return {};
}

// Puts the receipts of later periods that go before `receipt` into `order`
// (each after those that go before it), answering the refusal of the first
// the screen would not take now. A receipt of `going` (those cancelled and
// the later periods of their tax) may be taken along.
QString laterReceiptChain(const QString &receipt, QStringList &order, int depth, const QStringList &going)
{
    const QString vehicle = clsRegistrationFees::laterPeriodVehicleOf(receipt);
    for (const QString &later : clsRegistrationFees::laterPeriodReceipts({receipt})) {
        if (order.contains(later))
            continue;
        // A receipt that paid other vehicles too would take their lines
        // with it: no advice to cancel it is given.
        if (const QStringList others = clsRegistrationFees::otherVehiclesOf(later, vehicle);
            !others.isEmpty())
            return QStringLiteral(
                       "Receipt No %1 cannot be cancelled for Registration No %2 alone: it also pays "
                       "the tax of Registration No %3, whose lines its cancellation would take")
                .arg(OtherOfficeReceipt::shown(later), vehicle, others.join(QStringLiteral(", ")));
        if (const QString refusal = sharedInstrumentVehicleRefusal(later, vehicle, going); !refusal.isEmpty())
            return refusal;
        if (depth < 64)
            if (const QString refusal = laterReceiptChain(later, order, depth + 1, going); !refusal.isEmpty())
                return refusal;
        if (const QString refusal = laterReceiptCancelRefusal(later); !refusal.isEmpty())
            return QStringLiteral("Receipt No %1 cannot be cancelled: %2")
                .arg(OtherOfficeReceipt::shown(later), refusal);
        if (!order.contains(later))
            order << later;
    }
    return {};
}

} // namespace

namespace {

// The receipts of later periods of the tax of every receipt that goes,
// which the screen takes first (each after those that go before it), or
// the refusal of the first of them the screen would not take now.
OtherOfficeReceipt::CancellationHold laterPeriodsFirst(const QStringList &going)
{
    OtherOfficeReceipt::CancellationHold hold;
    if (clsRegistrationFees::laterPeriodReceipts(going).isEmpty())
        return hold;
    // What goes anyway: the receipts and every later period of their tax,
    // which one receipt's cancellation may take along with another's.
    QStringList along = trimmed(going);
    for (QStringList step = along; !step.isEmpty() && along.size() < 256;) {
        QStringList next;
        for (const QString &later : trimmed(clsRegistrationFees::laterPeriodReceipts(step)))
            if (!along.contains(later))
                next << later;
        along << next;
        step = next;
    }
    QStringList order = going;
    for (const QString &receipt : going)
        if (const QString refusal = laterReceiptChain(receipt, order, 0, along); !refusal.isEmpty()) {
            hold.refusal =
                clsRegistrationFees::laterPeriodRefusal(going, false) + QStringLiteral(" ") + refusal;
            return hold;
        }
    for (const QString &receipt : going)
        order.removeAll(receipt);
    hold.first = order;
    return hold;
}

} // namespace

OtherOfficeReceipt::CancellationHold ClsTaxSlab::otherOfficeCancellationRefusal(const QString &key)
{
    // What the cancellation of the receipt on a later day asks of it besides
    // the user and the counter: no service or approval that relied on it,
    // and no later period of its tax on another receipt, unless the screen
    // can cancel those first.
    OtherOfficeReceipt::CancellationHold hold;
    const QString own = key.trimmed();
    if (const QString used = clsRegistrationFees::usedRefusal(own); !used.isEmpty()) {
        hold.refusal = used;
        return hold;
    }
    return laterPeriodsFirst({own});
}

ClsTaxSlab::CancellationJudged ClsTaxSlab::cancellationJudged(const QString &receipt)
{
    CancellationJudged judged;
    const QString own = receipt.trimmed();
    try {
        // A service or an approval that used or relied on it.
        if (const QString used = clsRegistrationFees::usedRefusal(own); !used.isEmpty()) {
            judged.refusal = plainRefusal(used);
            return judged;
        }
        // The receipts paid with the same Draft/Cheque go with it, each
        // judged as the screen judges it for whoever holds the right.
        const QString day = Main::getServerDate();
        CompanionHolds holds;
        const CancelledWith with =
            companionsOf(own, day, gstrUserId, QStringLiteral("named by a refusal"), &holds);
        if (!holds.held.isEmpty()) {
            judged.refusal = holds.held;
            return judged;
        }
        const QStringList going = QStringList{own} + with.receipts;
        // The later periods of their tax, which the screen takes first.
        const OtherOfficeReceipt::CancellationHold later = laterPeriodsFirst(going);
        if (!later.refusal.isEmpty()) {
            judged.refusal = plainRefusal(later.refusal);
            return judged;
        }
        judged.first = trimmed(later.first);
        // The counter of every cashier whose line goes (the fees taken here
        // for another office's tax included) or is cancelled first must be
        // open.
        judged.closedCounters = holds.closedCounters;
        const QDate today = Main::serverDate();
        for (const QString &r : going + clsRegistrationFees::feeReceiptsFor(going, today) + judged.first)
            if (const QString cashier = clsRegistrationFees::closedCounterOf({r}, today);
                !cashier.isEmpty() && !judged.closedCounters.contains(cashier))
                judged.closedCounters << cashier;
    } catch (const db::DbError &error) {
        judged.refusal = error.description();
    }
    return judged;
}

void ClsTaxSlab::installReceiptCancellation()
{
    RegisterServices::installTaxCancellation(&cancelTaxLines);
    OtherOfficeReceipt::installCancellationRefusal(&ClsTaxSlab::otherOfficeCancellationRefusal);
}
