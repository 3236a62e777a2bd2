// The tax collection save: one transaction for a whole collection.
#include "common/EntryOrder.h"
#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/ExemptedDaysPaid.h"
#include "taxengine/TaxLedgerSql.h"
#include "taxengine/TaxTexts.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QSet>

using RegisterSql::dateValue;
using tax::LedgerRefusal;
using tax::ledger::Booking;
using tax::ledger::kOpenBalance;

namespace {

const QString kNoBook = QStringLiteral("Error: NoBook");
// Any other failure: "Error: " and what failed, so the counter can show why.
QString failed(const QString &description)
{
    return QStringLiteral("Error: ") + description;
}

bool isFeeLine(const tax::CollectionLine &line)
{
    return line.purCd == 83 || line.purCd == 99;
}

// The whole-rupee part of a tax line: adjustment + tax - exempted - rebate.
qint64 integerPart(const tax::CollectionLine &line)
{
    return rt::cLng(line.adjustment) + rt::cLng(line.tax) - rt::cLng(line.exempted) - rt::cLng(line.rebate);
}

// A line books something: a fee above 0, or a tax line whose dues are above 0.
bool booksSomething(const tax::CollectionLine &line)
{
    if (isFeeLine(line))
        return line.tax > 0;
    return line.surcharge + double(integerPart(line)) + double(rt::cLng(line.fine)) > 0;
}

bool clearsPeriod(const QString &mode)
{
    static const QStringList clearing{QStringLiteral("O"), QStringLiteral("L"), QStringLiteral("Y"),
                                      QStringLiteral("H"), QStringLiteral("Q"), QStringLiteral("M")};
    return clearing.contains(mode);
}

QString shownDate(const QVariant &date)
{
    return date.isNull() ? QStringLiteral("-") : rt::formatDate(date.toDate());
}

void bookFeeLine(const tax::CollectionLine &line, const Booking &b)
{
    // A fee row has no place for the instruments' excess: it would be lost.
    if (rt::cLng(line.excessAmt) != 0)
        throw tax::TaxError(QStringLiteral("The excess paid by the instruments cannot be booked on the fee "
                                           "line %1 of %2.")
                                .arg(line.purCd)
                                .arg(b.regNo));
    gCnn.execute(QStringLiteral("INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, RECP_NO, RECP_DT, DEAL_CD, "
                                "FLAG, FEES, FINE, PUR_CD) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, 0, ?)"),
                 {gstrStateCd, gintRtoCd, b.regNo, b.rcptNo, b.rcptDt, b.user, line.tax, line.purCd});
}

// The period a tax line names. A line that clears a period names its real
// days, in order (dealer tax, 98, is cleared with no last day); any other
// line (a balance, an instalment) names the days of what it settles, or none.
WriterGuard::Period linePeriod(const tax::CollectionLine &line, const QString &regNo)
{
    using WriterGuard::OpenEnds;
    const OpenEnds open = !clearsPeriod(line.taxMode) ? OpenEnds::Both
                          : line.purCd == 98          ? OpenEnds::End
                                                      : OpenEnds::None;
    try {
        return WriterGuard::requirePeriod(
            line.fromDate, line.uptoDate,
            QStringLiteral("period of purpose %1 of %2").arg(line.purCd).arg(regNo), open);
    } catch (const db::DbError &refused) {
        // Told to the cashier with its reason, as every refusal of the collection is.
        throw LedgerRefusal(refused.description());
    }
}

// A period the vehicle has already paid is never charged again, whoever
// collected it meanwhile: its term is read as every reader of the paid-up
// day reads it, so a life-time tax covers the life of a vehicle still on
// life-time tax, and a vehicle since moved off it owes from the day its
// payment is stored to. Nor does a period of road tax start after the first
// day the vehicle owes, as the database holds it now, leaving the days
// before it unpaid.
void requirePeriodStart(const tax::CollectionLine &line, const QString &regNo, const QDate &from)
{
    if (!clearsPeriod(line.taxMode))
        return;
    if (const QString refusal = TaxPaidUpTo::periodStartRefusal(tax::ledger::tablesFor(line.purCd).clear,
                                                                regNo, line.purCd, from);
        !refusal.isEmpty())
        throw LedgerRefusal(refusal);
}

// Settles the rows that the condition names, all of them still open: the
// count read first must be the count the update changes.
void settle(const QString &condition, const QVariantList &params, qint64 expected, const Booking &b,
            const QString &refusal)
{
    const qint64 changed =
        gCnn.execute(QStringLiteral("UPDATE TAX_BALANCE SET RECP_NO = ?, CASHIER_CD = ? WHERE ") + condition,
                     QVariantList{b.rcptNo, b.user} + params);
    if (changed != expected)
        throw LedgerRefusal(refusal);
}

// A balance line settles the open balance rows of its own purpose and
// period, once the one rule of the dues has judged it pays what they are due.
void settleBalance(const tax::CollectionLine &line, const Booking &b)
{
    const QVariant from = dateValue(line.fromDate);
    const QVariant upto = dateValue(line.uptoDate);
    const auto [condition, params] = tax::ledger::openBalanceRows(b.regNo, line.purCd, from, upto);
    // What they are due on the day the tax is judged on, as the counter
    // asked it: a balance of freed days reckoned with its fine to the day it
    // is paid (here today, or at another office on the day its receipt
    // bears; ClsTaxSlab::freedBalanceDue), which the row then keeps.
    const QDate today = b.judgedOn.isValid()          ? b.judgedOn
                        : b.rcptDt.toDate().isValid() ? b.rcptDt.toDate()
                                                      : Main::serverDate();
    ClsTaxSlab engine;
    qint64 rows = 0;
    struct Reckoned
    {
        QVariant freedBy;
        ClsTaxSlab::FreedDaysTax due;
    };
    std::vector<Reckoned> freed;
    for (db::Recordset open =
             gCnn.query(QStringLiteral("SELECT * FROM TAX_BALANCE WHERE ") + condition, params);
         !open.eof(); open.moveNext()) {
        const ClsTaxSlab::FreedDaysTax owed = engine.freedBalanceDue(open, today);
        ++rows;
        if (!open.text(QStringLiteral("FREED_BY")).trimmed().isEmpty() && owed.tax + owed.fine > 0)
            freed.push_back({open.field(QStringLiteral("FREED_BY")).value(), owed});
    }
    const QString which = QStringLiteral("The balance of Registration No ") + b.regNo +
                          QStringLiteral(" for ") + shownDate(from) + QStringLiteral(" to ") +
                          shownDate(upto);
    const QString gone = which + QStringLiteral(" is no longer open.");
    if (rows == 0)
        throw LedgerRefusal(gone);
    // What it is due was judged before anything was booked, by the one rule
    // of the dues (requireDuesOfTheRule): the balance is paid as it is due.
    // The rows of freed days keep what they were reckoned to and paid.
    for (const Reckoned &r : freed)
        gCnn.execute(QStringLiteral("UPDATE TAX_BALANCE SET BAL_TAX = ?, BAL_FINE = ? WHERE ") + condition +
                         QStringLiteral(" AND FREED_BY = ?"),
                     QVariantList{r.due.tax, r.due.fine} + params + QVariantList{r.freedBy});
    settle(condition, params, rows, b, gone);
}

// A line that sets off the vehicle's open excess settles the excess rows of
// its purpose, and only the excess it set off.
void settleExcess(const tax::CollectionLine &line, const Booking &b)
{
    const QString condition =
        QStringLiteral("REGN_NO = ? AND PUR_CD = ? AND %1 AND (EXCESS_AMT > 0)").arg(kOpenBalance);
    const QVariantList params{b.regNo, line.purCd};
    const db::Recordset open = gCnn.query(
        QStringLiteral("SELECT COUNT(*), SUM(EXCESS_AMT) FROM TAX_BALANCE WHERE ") + condition, params);
    const qint64 rows = open.field(0).toLongLong();
    const qint64 setOff = -rt::cLng(line.adjustment);
    const QString changed = QStringLiteral("The excess of Registration No ") + b.regNo +
                            QStringLiteral(" is no longer Rs.") + QString::number(setOff) +
                            QStringLiteral(".");
    if (rows == 0 || open.field(1).toLongLong() != setOff)
        throw LedgerRefusal(changed);
    settle(condition, params, rows, b, changed);
}

// The vehicle's tax is still what the screen (or the buffer) saw when it was
// looked up: the empty text claims nothing (a caller without a screen, an
// entry kept before the buffer kept the state).
void requireTaxState(const QString &regNo, const QString &seen, bool kept)
{
    if (seen.isEmpty())
        return;
    if (const QString now = tax::ledger::taxState(regNo); now != seen)
        throw LedgerRefusal(tax::ledger::staleRefusal(regNo, seen, now, kept));
}

// A vehicle waits for an instrument once in the whole office. The waiting
// entries this collection pays are emptied, exactly those and each still
// there, its tax still as it was when it was kept; any other vehicle of the
// collection must not be waiting anywhere.
QHash<QString, QString> claimWaiting(const QList<tax::CollectionLine> &lines, const QStringList &waiting,
                                     const QString &user)
{
    QHash<QString, QString> pricedBy;
    for (const QString &regNo : waiting) {
        const QString vehicle = regNo.trimmed();
        const QString gone = QStringLiteral("Registration No ") + vehicle +
                             QStringLiteral(" no longer waits for these instruments.");
        const db::Recordset kept = gCnn.query(
            QStringLiteral(
                "SELECT TAX_STATE, ASSESS_STRING FROM RD_TAX_TMP WHERE DEAL_CD = ? AND REGN_NO = ?"),
            {user, vehicle});
        if (kept.eof())
            throw LedgerRefusal(gone);
        requireTaxState(vehicle, kept.text(QStringLiteral("TAX_STATE")).trimmed(), true);
        pricedBy.insert(vehicle, kept.text(QStringLiteral("ASSESS_STRING")).trimmed());
        if (gCnn.execute(QStringLiteral("DELETE FROM RD_TAX_TMP WHERE DEAL_CD = ? AND REGN_NO = ?"),
                         {user, vehicle}) != 1)
            throw LedgerRefusal(gone);
    }
    // A vehicle's lines share its number: each vehicle is looked up once.
    QSet<QString> checked(pricedBy.keyBegin(), pricedBy.keyEnd());
    for (const tax::CollectionLine &line : lines) {
        if (checked.contains(line.regNo))
            continue;
        checked << line.regNo;
        const QString holder = tax::ledger::waitingCashier(line.regNo);
        if (!holder.isEmpty())
            throw LedgerRefusal(QStringLiteral("Registration No ") + line.regNo +
                                QStringLiteral(" waits for an instrument at the counter of ") + holder +
                                QStringLiteral("."));
    }
    if (!pricedBy.isEmpty())
        tax::ledger::renumberBuffer(user);
    return pricedBy;
}

// Every vehicle whose lines a look-up priced (the screen's, or a waiting
// entry's kept with it), and every one that pays a balance, is asked what
// the one rule of the dues asks of it now (tax::ledger::duesRefusal): lines
// that are no longer the rule's book nothing. The lines of one vehicle are
// judged together.
void requireDuesOfTheRule(const QList<tax::CollectionLine> &lines, const QHash<QString, QString> &kept,
                          const QHash<QString, tax::ledger::Seen> &shown, const QDate &day)
{
    QStringList vehicles;
    for (const tax::CollectionLine &line : lines)
        if (!vehicles.contains(line.regNo.trimmed()))
            vehicles << line.regNo.trimmed();
    for (const QString &vehicle : std::as_const(vehicles)) {
        QList<tax::CollectionLine> its;
        bool balance = false;
        for (const tax::CollectionLine &line : lines)
            if (line.regNo.trimmed() == vehicle) {
                its << line;
                balance = balance || line.taxMode == QLatin1String("B");
            }
        const bool waiting = kept.contains(vehicle);
        const QString pricedBy = waiting ? kept.value(vehicle) : shown.value(vehicle).pricedBy;
        // A look-up that priced nothing (a caller without a screen, an entry
        // kept by an earlier release) claims no figures; a balance's are
        // judged all the same.
        if (pricedBy.isEmpty() && !balance)
            continue;
        if (const QString refusal = tax::ledger::duesRefusal(its, pricedBy, day, waiting); !refusal.isEmpty())
            throw LedgerRefusal(refusal);
    }
}

// What a tax line books: its ledger line's TAX_AMT and FINE.
double booked(const tax::CollectionLine &line)
{
    return double(integerPart(line)) + line.surcharge + double(rt::cLng(line.excessAmt)) +
           double(rt::cLng(line.fine));
}

// Another office's receipt pays once: the same number (as people mean it)
// from the same office (its name as people mean it) is refused as used, and
// so is one whose fees were recorded here for a vehicle whose tax it does
// not pay (`vehicles`); from another office it is recorded only when the
// cashier, shown the payments recorded under it, answered that it is another
// office's receipt. Its key is one no payment of the number was ever
// recorded under, held or cancelled.
QString keyOfUnusedReceipt(const tax::OtherOfficePayment &payment, const QStringList &vehicles)
{
    if (const QString refusal = OtherOfficeReceipt::otherSideRefusal(payment.receiptNo, payment.office,
                                                                     vehicles, OtherOfficeReceipt::Side::Tax);
        !refusal.isEmpty())
        throw LedgerRefusal(refusal);
    if (const QString refusal = OtherOfficeReceipt::recordingRefusal(
            payment.receiptNo, payment.office, OtherOfficeReceipt::allByNumber(payment.receiptNo),
            payment.answered, vehicles);
        !refusal.isEmpty())
        throw LedgerRefusal(refusal);
    const QString key = OtherOfficeReceipt::freeKey(gCnn, payment.receiptNo);
    if (key.isEmpty())
        throw LedgerRefusal(QStringLiteral("Other Office Receipt No ") + payment.receiptNo +
                            QStringLiteral(" is recorded from too many offices already."));
    // Every key of a number the counter takes fits the office's columns
    // (longestNumber): one that does not is refused, never cut.
    if (const int longest = OtherOfficeReceipt::longestKey(); key.size() > longest)
        throw LedgerRefusal(QStringLiteral("Other Office Receipt No ") + payment.receiptNo +
                            QStringLiteral(" would stand here under %1, longer than the %2 characters the "
                                           "office's receipt columns hold.")
                                .arg(key)
                                .arg(longest));
    return key;
}

// The other office's payment, once for the collection: its own receipt
// number and date as that office gave them, the key its tax stands under
// here, the day and counter that took it.
void recordOtherOffice(const tax::OtherOfficePayment &payment, const Booking &b)
{
    try {
        gCnn.execute(
            QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, RECP_NO, OFF_NAME, "
                           "OFF_RCPT_NO, OFF_RCPT_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, DEAL_CD, "
                           "OP_DT, OFF_RCPT_FOLDED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 58, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, b.regNo, b.rcptNo, payment.office, payment.receiptNo,
             dateValue(payment.receiptDate), payment.amount, b.user, b.rcptDt,
             ReceiptNumber::folded(payment.receiptNo)});
        // Taken here now, among this office's receipts.
        EntryOrder::receiptTaken(b.rcptNo);
    } catch (const db::DbError &) {
        // Another workstation recorded the same receipt at once.
        keyOfUnusedReceipt(payment, {b.regNo});
        throw;
    }
}

// The parts of a line are amounts a counter takes, as exactly as the ledger
// keeps them (whole rupees but for the surcharge; a counter's fee line with
// its paise, as the fee ledger keeps every fee); only the earlier difference
// may be negative (an excess set off).
void requireLineAmounts(const tax::CollectionLine &line)
{
    const QString of = QStringLiteral(" of purpose %1 of %2").arg(line.purCd).arg(line.regNo);
    WriterGuard::requireAmount(line.adjustment, QStringLiteral("The earlier difference") + of,
                               money::kTaxAdjustment, true);
    const struct
    {
        double amount;
        const char *what;
        MoneyColumn column;
    } parts[] = {{line.tax, "The tax", isFeeLine(line) ? money::kAccountFees : money::kTax},
                 {line.exempted, "The exempted amount", money::kTaxExempted},
                 {line.rebate, "The rebate", money::kTaxRebate},
                 {line.surcharge, "The surcharge", money::kTaxSurcharge},
                 {line.fine, "The fine", money::kTaxLineFine},
                 {line.cashAmt, "The cash", money::kTaxCash},
                 {line.excessAmt, "The excess", money::kTaxExcess}};
    for (const auto &part : parts)
        WriterGuard::requireAmount(part.amount, QLatin1String(part.what) + of, part.column);
}

// The cashier's receipt book gave no number.
struct NoBook
{
};

} // namespace

std::vector<tax::ledger::ExemptedDays> tax::ledger::exemptedDaysOf(const QString &regNo, const QDate &from,
                                                                   const QDate &to)
{
    std::vector<ExemptedDays> days;
    if (!from.isValid() || !to.isValid() || from > to)
        return days;
    for (const TaxPaidUpTo::Exemption &exemption : TaxPaidUpTo::exemptionsOf(regNo)) {
        const QDate first = std::max(exemption.from, from);
        const QDate last = exemption.end.isValid() ? std::min(exemption.end, to) : to;
        if (first <= last)
            days.push_back({exemption.from, first, last});
    }
    return days;
}

void tax::ledger::recordExemptedDays(const QString &rcptNo, int purCd, const QString &regNo, double exempted,
                                     const QDate &from, const QDate &to)
{
    if (rt::cLng(exempted) <= 0 || !TaxPaidUpTo::exemptionCovers(purCd))
        return;
    for (const ExemptedDays &days : exemptedDaysOf(regNo, from, to))
        gCnn.execute(
            QStringLiteral("INSERT INTO TAX_EXEM_PAID (STATE_CD, RTO_CD, RECP_NO, PUR_CD, REGN_NO, "
                           "EXEM_FR, DAYS_FR, DAYS_TO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, rcptNo, purCd, regNo, days.exemptionFrom, days.first, days.last});
}

void tax::ledger::bookTaxLine(const tax::CollectionLine &line, const Booking &b)
{
    const tax::ledger::LedgerTables t = tax::ledger::tablesFor(line.purCd);
    const qint64 p = integerPart(line);
    const WriterGuard::Period period = linePeriod(line, b.regNo);
    const QVariant from = period.fromValue();
    const QVariant upto = period.toValue();
    requirePeriodStart(line, b.regNo, period.from);
    // The criteria it was charged by name codes their masters hold: a list
    // filled before an administrator renumbered a code names one that no
    // longer exists.
    for (const auto &[column, code] : tax::criteriaCodes(tax::parseOtherCriteria(line.otherCriteria)))
        if (const QString refusal = MasterTables::missingRefusal(gCnn, t.paid, column, code);
            !refusal.isEmpty())
            throw tax::LedgerRefusal(refusal);
    gCnn.execute(QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, R_REG_NO, ZNCD, TAX_MODE, DRAFT_CASH, "
                                "TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, DEAL_CD, PUR_CD, USED) "
                                "VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)")
                     .arg(t.tax),
                 {gstrStateCd, gintRtoCd, b.regNo, line.taxMode, b.draftCash,
                  double(p) + line.surcharge + double(rt::cLng(line.excessAmt)), rt::cLng(line.fine),
                  b.rcptNo, b.rcptDt, from, upto, b.user, line.purCd});
    // The clearance carries the payment's place in the order of entry, by
    // which a later correction of the vehicle's modes is told to rely on it.
    if (clearsPeriod(line.taxMode))
        gCnn.execute(QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, "
                                    "ISS_DT, TAX_OPT, OP_DT, DEAL_CD, PUR_CD, USED, ENTRY_SEQ) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?)")
                         .arg(t.clear),
                     {gstrStateCd, gintRtoCd, b.regNo, from, upto, b.rcptNo, b.rcptDt, line.taxMode, b.rcptDt,
                      b.user, line.purCd, EntryOrder::next()});
    gCnn.execute(QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, RECP_NO, PRV_ADJUSTMENT, TAX, EXEMPTED, "
                                "REBATE, SURCHARGE, PENALTY, EXCESS_AMT, DRAFT_CD, CASH_AMT, OTHER_CRITERIA, "
                                "PUR_CD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(t.paid),
                 {gstrStateCd, gintRtoCd, b.rcptNo, rt::cLng(line.adjustment), rt::cLng(line.tax),
                  rt::cLng(line.exempted), rt::cLng(line.rebate), line.surcharge, rt::cLng(line.fine),
                  rt::cLng(line.excessAmt), b.draftList, rt::cLng(line.cashAmt), line.otherCriteria,
                  line.purCd});
    clsRegistrationFees::linkDrafts(t.paid, b.rcptNo, b.draftList);
    tax::ledger::recordExemptedDays(b.rcptNo, line.purCd, b.regNo, line.exempted, period.from, period.to);
    if (line.taxMode == QLatin1String("B"))
        settleBalance(line, b);
    if (line.excessSetOff)
        settleExcess(line, b);
}

QString ClsTaxSlab::UpdateRoadTax(const QStringList &ColTaxInfo, const QString &strRcptDt,
                                  const QString &strUser, const QString &strDraftCash,
                                  const QStringList &colDraftInfo, const QString &strOthOffInfo,
                                  const QStringList &waiting, const QHash<QString, tax::ledger::Seen> &shown)
{
    const bool otherOffice = strDraftCash == QLatin1String("O");
    try {
        QList<tax::CollectionLine> lines;
        for (const QString &text : ColTaxInfo)
            lines << tax::parseCollectionLine(text);
        std::optional<tax::OtherOfficePayment> payment;
        if (otherOffice) {
            // Money paid elsewhere is never booked as cash of this counter:
            // without the other office's receipt and amount there is no collection.
            const QString incomplete = QStringLiteral(
                "Some Other Office Details Entries Left Blank...First Fill Those Entries..!!!");
            if (strOthOffInfo.trimmed().isEmpty())
                throw LedgerRefusal(incomplete);
            payment = tax::parseOtherOfficePayment(strOthOffInfo);
            if (payment->receiptNo.isEmpty() || payment->amount <= 0 || !rt::parseDate(payment->receiptDate))
                throw LedgerRefusal(incomplete);
            // A number holds the signs every receipt number holds; whatever
            // it ends in, it is the number that office gave.
            if (const QString refusal =
                    ReceiptNumber::refusal(payment->receiptNo, QStringLiteral("Other Office Receipt No"));
                !refusal.isEmpty())
                throw LedgerRefusal(refusal);
            // Its tax stands here under the number's key, which the ledger's
            // receipt columns must hold whole.
            if (const int longest = OtherOfficeReceipt::longestNumber(); payment->receiptNo.size() > longest)
                throw LedgerRefusal(QStringLiteral("Other Office Receipt No ") + payment->receiptNo +
                                    QStringLiteral(" has %1 characters; at most %2 are recorded.")
                                        .arg(payment->receiptNo.size())
                                        .arg(longest));
            // The other office's receipt pays the tax in full: what it does not
            // cover is not taken here under its number.
            double dues = 0;
            for (const tax::CollectionLine &line : lines)
                if (!isFeeLine(line) && booksSomething(line))
                    dues += booked(line);
            if (dues > payment->amount)
                throw LedgerRefusal(tax::otherOfficeShortMessage(payment->amount, dues));
        }

        db::Transaction transaction(gCnn);
        QDate today;
        // What the guards refuse is told to the cashier with its reason,
        // as every refusal of the collection is.
        try {
            WriterGuard::requireCashier({QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuTaxAcess")},
                                        WriterGuard::Counter::Tax);
            // The collection is the logged-in cashier's, on the server's day,
            // of amounts a counter can take.
            WriterGuard::requireBookedUser(strUser);
            today = WriterGuard::requireToday(strRcptDt, QStringLiteral("receipt date"));
            for (const tax::CollectionLine &line : lines)
                requireLineAmounts(line);
            if (payment)
                WriterGuard::requireAmount(payment->amount,
                                           QStringLiteral("The amount paid at the other office"),
                                           money::kOtherOfficeAmount);
        } catch (const db::DbError &refused) {
            throw LedgerRefusal(refused.description());
        }
        // The vehicles whose tax the collection books (paid at another
        // office: under that office's receipt).
        QStringList taxedElsewhere;
        for (const tax::CollectionLine &line : lines)
            if (!isFeeLine(line) && booksSomething(line) && !taxedElsewhere.contains(line.regNo))
                taxedElsewhere << line.regNo;
        // Another office's receipt was paid there on its own day, which has
        // come, and once the vehicle whose tax it pays was there to pay it.
        if (payment) {
            if (const QString refusal = tax::otherOfficeDateRefusal(*payment, today); !refusal.isEmpty())
                throw LedgerRefusal(refusal);
            for (const QString &regNo : std::as_const(taxedElsewhere))
                if (const QString refusal = tax::otherOfficeBeforeVehicleRefusal(
                        *payment, regNo, TaxPaidUpTo::boughtOrRegistered(regNo));
                    !refusal.isEmpty())
                    throw LedgerRefusal(refusal);
        }
        const QHash<QString, QString> kept = claimWaiting(lines, waiting, strUser);
        // Each vehicle on the screen as the screen saw it, before anything is booked.
        for (auto seen = shown.cbegin(); seen != shown.cend(); ++seen)
            requireTaxState(seen.key(), seen.value().taxState, false);
        // Paid at another office, the tax is judged on the day its receipt bears.
        const std::optional<QDate> paidElsewhereOn =
            payment ? rt::parseDate(payment->receiptDate) : std::nullopt;
        requireDuesOfTheRule(lines, kept, shown, paidElsewhereOn ? *paidElsewhereOn : today);
        QList<qint64> codes;
        if (strDraftCash == QLatin1String("Q") || strDraftCash == QLatin1String("D") ||
            strDraftCash == QLatin1String("L")) {
            for (const QString &text : colDraftInfo) {
                const tax::DraftItem item = tax::parseDraftItem(text);
                WriterGuard::requireAmount(
                    item.amount, QStringLiteral("The amount of the instrument No-%1").arg(item.number),
                    money::kInstrumentAmount);
                if (item.amount == 0)
                    continue;
                codes << clsRegistrationFees::insertDraft(item.kind, item.number, dateValue(item.dated),
                                                          item.amount, item.bankCode, item.branch, today,
                                                          strUser);
            }
        }

        // Every line is booked on the day and at the counter that took it,
        // also what was paid at another office on an earlier day: a day whose
        // statement is printed never changes afterwards.
        Booking booking;
        booking.user = strUser;
        booking.draftCash = strDraftCash;
        booking.draftList = codes.isEmpty() ? QStringLiteral("") : clsRegistrationFees::draftList(codes);
        booking.rcptDt = today;
        if (paidElsewhereOn)
            booking.judgedOn = *paidElsewhereOn;
        QStringList receipts;
        clsRegistrationFees books;
        bool otherOfficeBooked = false;
        // The key the other office's receipt stands under, read inside the
        // transaction: another office's receipt of the same number has its own.
        const QString otherKey = payment ? keyOfUnusedReceipt(*payment, taxedElsewhere) : QString();
        const auto ownReceipt = [&]() {
            const QString number = books.getNewMloRcpt(strUser).trimmed();
            if (clsRegistrationFees::isNumberMarker(number))
                throw NoBook{};
            return number;
        };
        // The lines of one vehicle follow one another; a vehicle whose lines come
        // back after another's is a further receipt. A vehicle that books nothing
        // (every line at 0 or below) draws no number.
        for (qsizetype first = 0; first < lines.size();) {
            qsizetype end = first;
            bool booksTax = false;
            bool booksFee = false;
            for (; end < lines.size() && lines[end].regNo == lines[first].regNo; ++end)
                if (booksSomething(lines[end]))
                    (isFeeLine(lines[end]) ? booksFee : booksTax) = true;
            booking.regNo = lines[first].regNo;
            if (otherOffice) {
                // The tax stands under the other office's receipt, as paid
                // there, kept apart from this office's receipts by its key;
                // the fees this counter takes in cash under its own.
                if (booksTax) {
                    booking.rcptNo = otherKey;
                    if (!otherOfficeBooked) {
                        recordOtherOffice(*payment, booking);
                        otherOfficeBooked = true;
                    }
                    receipts << payment->receiptNo;
                    for (qsizetype i = first; i < end; ++i)
                        if (!isFeeLine(lines[i]) && booksSomething(lines[i])) {
                            tax::CollectionLine line = lines[i];
                            line.cashAmt = 0;
                            tax::ledger::bookTaxLine(line, booking);
                        }
                }
                if (booksFee) {
                    booking.rcptNo = ownReceipt();
                    receipts << booking.rcptNo;
                    // The fees were taken for that tax: they go when it is cancelled.
                    if (booksTax)
                        gCnn.execute(QStringLiteral("INSERT INTO OTH_OFF_TAX_FEE (STATE_CD, RTO_CD, "
                                                    "OFF_RCPT_NO, RECP_NO) VALUES (?, ?, ?, ?)"),
                                     {gstrStateCd, gintRtoCd, otherKey, booking.rcptNo});
                    for (qsizetype i = first; i < end; ++i)
                        if (isFeeLine(lines[i]) && booksSomething(lines[i]))
                            bookFeeLine(lines[i], booking);
                }
            } else if (booksTax || booksFee) {
                booking.rcptNo = ownReceipt();
                receipts << booking.rcptNo;
                for (qsizetype i = first; i < end; ++i) {
                    if (!booksSomething(lines[i]))
                        continue;
                    if (isFeeLine(lines[i]))
                        bookFeeLine(lines[i], booking);
                    else
                        tax::ledger::bookTaxLine(lines[i], booking);
                }
            }
            first = end;
        }
        transaction.commit();
        return tax::formatReceiptList(receipts);
    } catch (const NoBook &) {
        return kNoBook;
    } catch (const clsRegistrationFees::InstrumentUsed &refusal) {
        return tax::formatRefusal(refusal.description());
    } catch (const LedgerRefusal &refusal) {
        return tax::formatRefusal(refusal.description());
    } catch (const db::DbError &error) {
        return failed(error.description());
    } catch (const tax::TaxError &error) {
        // A line the ledger cannot book says why, to the cashier.
        return tax::formatRefusal(error.description());
    }
}
