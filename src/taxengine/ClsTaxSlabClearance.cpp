// Clearance by order, balances, excess and refunds, manual tax orders,
// welfare-fund collections and the audit-recovery look-up.
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/TaxClearHistory.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

using RegisterSql::dateValue;
using tax::ledger::kOpenBalance;

namespace {

// Shared reader behind GetTaxBalance, GetTaxExcess and GetTaxRefund. The kind argument is an SQL
// condition pasted into the statement as it stands, so callers pass fixed text only, while the
// registration number and purpose are bound as parameters. With anyPurpose set, purCd is ignored.
db::Recordset openRows(const QString &strRegNo, const QString &kind, int purCd, bool anyPurpose)
{
    // Both fragments go in through one two-argument arg call, so a percent sign inside one
    // fragment is not taken for a place marker of the other.
    QString sql =
        QStringLiteral("SELECT * FROM TAX_BALANCE WHERE REGN_NO = ? AND %1 AND %2").arg(kOpenBalance, kind);
    QVariantList params{strRegNo};
    if (!anyPurpose) {
        // The condition and its value must be added together: the bound values match the question
        // marks by position, registration number first and purpose second.
        sql += QStringLiteral(" AND PUR_CD = ?");
        params << purCd;
    }
    // Oldest period first: a counter collects the periods in the order they fell due.
    sql += QStringLiteral(" ORDER BY TAX_FROM, TAX_UPTO, PUR_CD");
    return Main::openRecordset(sql, params);
}

// An order as checked: the day of its entry, the period it clears and the
// day it was made (NULL when not given).
struct CheckedOrder
{
    // Taken from the check on the entry date, so the rows written later use this value and not the
    // text the caller sent.
    QDate today;
    WriterGuard::Period period;
    QVariant orderDate;
};

// An order is the logged-in officer's, entered today, for a period that
// has two real ends in order, dated a day that has come, with amounts and
// texts its columns hold.
CheckedOrder requireOfficersOrder(const TaxClearOrder &o)
{
    WriterGuard::requireBookedUser(o.strUser);
    CheckedOrder checked;
    checked.today = WriterGuard::requireToday(o.strOpDate, QStringLiteral("date of entry"));
    checked.period = WriterGuard::requirePeriod(o.strClearFm, o.strClearTo, QStringLiteral("period cleared"));
    // An order date of blanks only counts as not given and leaves the variant unset. A date that
    // is given must pass the check, even where the order ends up writing only balance rows, which
    // do not store it.
    if (!o.strOrderDt.trimmed().isEmpty())
        checked.orderDate = WriterGuard::requirePastDate(o.strOrderDt, QStringLiteral("date of the order"));
    // Pairs each of the eight amounts with the words a refusal uses for it and the column limits
    // it must meet. Road tax and additional tax share the same limits, since both land in the same
    // columns of TAX_BALANCE under different purpose codes. A new amount in the order needs a line
    // here, or it reaches the insert unchecked.
    const struct
    {
        qint64 amount;
        const char *what;
        const MoneyColumn &column;
    } amounts[] = {{o.longBalRT, "road tax left to pay", money::kBalanceTax},
                   {o.longBalRTFine, "road tax fine left to pay", money::kBalanceFine},
                   {o.longBalSRT, "additional tax left to pay", money::kBalanceTax},
                   {o.longBalSRTFine, "additional tax fine left to pay", money::kBalanceFine},
                   {o.longExcessRT, "road tax paid in excess", money::kBalanceExcess},
                   {o.longRefundRT, "road tax to refund", money::kBalanceRefund},
                   {o.longExcessSRT, "additional tax paid in excess", money::kBalanceExcess},
                   {o.longRefundSRT, "additional tax to refund", money::kBalanceRefund}};
    for (const auto &a : amounts)
        WriterGuard::requireAmount(double(a.amount), QStringLiteral("The ") + QLatin1String(a.what),
                                   a.column);
    // The trailing true is given for the registration number alone, the value by which the
    // deletes, the history move and the inserts find their vehicle.
    WriterGuard::requireTexts(
        QStringLiteral("TAX_CLEAR"),
        {{QStringLiteral("REGN_NO"), o.strVehNo, QStringLiteral("registration number"), true},
         {QStringLiteral("ISS_AUTH"), o.strOrderBy, QStringLiteral("ordering authority")},
         {QStringLiteral("TCR_NO"), o.strOrderNo, QStringLiteral("order number")},
         {QStringLiteral("REMARK"), o.strRemarks, QStringLiteral("remarks")}});
    return checked;
}

// Writes one row for one purpose: 58 carries road tax and 59 additional tax. UpdateTaxClear fills
// either the balance pair or the excess and refund pair and passes zero for the other, so the two
// kinds never share a row written here. FREED_BY is not among the columns named, and the row is
// booked to the logged-in user.
void insertBalance(const TaxClearOrder &o, const CheckedOrder &checked, int purCd, qint64 balTax,
                   qint64 balFine, qint64 excess, qint64 refund)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO TAX_BALANCE (STATE_CD, RTO_CD, REGN_NO, PUR_CD, TAX_FROM, TAX_UPTO, "
                       "BAL_TAX, BAL_FINE, EXCESS_AMT, REFUND_AMT, ENTRY_DT, DEAL_CD) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {gstrStateCd, gintRtoCd, o.strVehNo, purCd, checked.period.from, checked.period.to, balTax, balFine,
         excess, refund, checked.today, gstrUserId});
}

} // namespace

db::Recordset ClsTaxSlab::GetTaxBalance(const QString &strRegNo, int intTax_Type)
{
    // A type of zero or less asks for the balances of all purposes. A row counts when tax and fine
    // together exceed zero, so a fine left over with no tax is still returned.
    return openRows(strRegNo, QStringLiteral("(BAL_TAX + BAL_FINE > 0)"), intTax_Type, intTax_Type <= 0);
}

db::Recordset ClsTaxSlab::GetTaxExcess(const QString &strRegNo, int intTax_Type)
{
    // Unlike GetTaxBalance, zero is no wildcard here: the type is matched as a purpose code as it
    // stands. GetTaxRefund does the same.
    return openRows(strRegNo, QStringLiteral("EXCESS_AMT > 0"), intTax_Type, false);
}

db::Recordset ClsTaxSlab::GetTaxRefund(const QString &strRegNo, int intTax_Type)
{
    return openRows(strRegNo, QStringLiteral("REFUND_AMT > 0"), intTax_Type, false);
}

// Applies a clearance order in one transaction. Amounts left to pay replace the open balances,
// amounts in excess or to refund replace the open excess rows, and one order may do both. Only an
// order with no amounts at all writes a clearance to TAX_CLEAR. Returns "success", or the bare
// text of the database error without a prefix, so callers should compare with "success".
QString ClsTaxSlab::UpdateTaxClear(const TaxClearOrder &o)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxClear")});
        // Balances, excess and refunds are money of the ledger: entered under
        // the logged-in user, today, for a period and in amounts it holds.
        const CheckedOrder checked = requireOfficersOrder(o);
        // The two sums choose the branches below. With road tax 500, its fine 50 and all else
        // zero, balances is 550 and excesses is 0: the open balances are replaced by a single row
        // under 58 holding 500 and 50, and neither the excess rows nor TAX_CLEAR are touched.
        const qint64 balances = o.longBalRT + o.longBalRTFine + o.longBalSRT + o.longBalSRTFine;
        const qint64 excesses = o.longExcessRT + o.longRefundRT + o.longExcessSRT + o.longRefundSRT;
        if (balances > 0) {
            // An order replaces the balances orders left, never the freed
            // days' balances a clearance of an exemption wrote (FREED_BY),
            // which stand beside it until collected.
            gCnn.execute(QStringLiteral("DELETE FROM TAX_BALANCE WHERE (BAL_TAX + BAL_FINE) > 0 AND %1 AND "
                                        "REGN_NO = ? AND (FREED_BY IS NULL OR FREED_BY = '')")
                             .arg(kOpenBalance),
                         {o.strVehNo});
            // The delete above covers both purposes, so an order naming only road tax also removes
            // an earlier open balance of additional tax. Each purpose gets a new row only if it
            // has something to pay, which keeps empty rows out of the table.
            if (o.longBalRT + o.longBalRTFine > 0)
                insertBalance(o, checked, 58, o.longBalRT, o.longBalRTFine, 0, 0);
            if (o.longBalSRT + o.longBalSRTFine > 0)
                insertBalance(o, checked, 59, o.longBalSRT, o.longBalSRTFine, 0, 0);
        }
        // This runs after the balances are inserted and must not remove them. It does not, because
        // those new rows hold zero in both EXCESS_AMT and REFUND_AMT and so fail the condition of
        // this delete.
        if (excesses > 0) {
            // An open row that holds only a refund is replaced too, never kept beside its successor.
            gCnn.execute(
                QStringLiteral("DELETE FROM TAX_BALANCE WHERE (EXCESS_AMT > 0 OR REFUND_AMT > 0) AND "
                               "%1 AND REGN_NO = ? AND (FREED_BY IS NULL OR FREED_BY = '')")
                    .arg(kOpenBalance),
                {o.strVehNo});
            // Excess and refund of one purpose share a row. An excess of 0 with a refund of 300
            // still writes one under 58, with both balance columns at zero.
            if (o.longExcessRT + o.longRefundRT > 0)
                insertBalance(o, checked, 58, 0, 0, o.longExcessRT, o.longRefundRT);
            if (o.longExcessSRT + o.longRefundSRT > 0)
                insertBalance(o, checked, 59, 0, 0, o.longExcessSRT, o.longRefundSRT);
        }
        // The move to history has to come before the insert: its condition is the registration
        // number alone, which the new clearance would match as well.
        if (balances + excesses == 0) {
            // The clearances the order replaces name it in history.
            TaxClearHistory::move(QStringLiteral("TAX_CLEAR"), QStringLiteral("REGN_NO = ?"), {o.strVehNo},
                                  o.strOrderNo);
            // The clearance is always filed under purpose 58 and starts with USED empty. This is
            // the only branch that stores the ordering authority, order number, order date and
            // remarks.
            gCnn.execute(
                QStringLiteral("INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, "
                               "ISS_AUTH, TCR_NO, ISS_DT, REMARK, DEAL_CD, OP_DT, PUR_CD, USED) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 58, NULL)"),
                {gstrStateCd, gintRtoCd, o.strVehNo, checked.period.from, checked.period.to, o.strOrderBy,
                 o.strOrderNo, checked.orderDate, o.strRemarks, gstrUserId, checked.today});
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Finds the paid periods during which a new tax slab of the vehicle class took effect. The tables
// share no key; they meet only where EFF_FM lies within the period, both ends included. A payment
// for January to December matches a slab effective from April, and comes back twice if a second
// slab starts in October.
db::Recordset ClsTaxSlab::GetTaxDiffAmt(const QString &strRegNo, const QString &strVchClass)
{
    return Main::openRecordset(
        QStringLiteral(
            "SELECT RD_TAX.TAX_FROM, RD_TAX.TAX_UPTO, RD_TAX.TAX_MODE, RD_TAX.TAX_AMT FROM RD_TAX, "
            "TAX_SLAB_PARM WHERE RD_TAX.R_REG_NO = ? AND TAX_SLAB_PARM.VCH_TYPE = ? AND "
            "TAX_SLAB_PARM.EFF_FM BETWEEN RD_TAX.TAX_FROM AND RD_TAX.TAX_UPTO"),
        {strRegNo, strVchClass});
}

db::Recordset ClsTaxSlab::GetTaxManualOrderPending(const QString &strRegNo)
{
    // An order is in force as long as STOP_DATE is null, the state UpdateManualTax inserts and
    // UpdateStopManualTax ends.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_MANUAL WHERE REGN_NO = ? AND STOP_DATE IS NULL"), {strRegNo});
}

// Enters a manual tax order from a map keyed by column name. Amounts and first day are parsed
// before the transaction opens, and a value that cannot be read returns a plain "Error"; later
// refusals add their reason after "Error: ".
QString ClsTaxSlab::UpdateManualTax(const QMap<QString, QString> &colManualTax)
{
    // Reads one amount and clears ok if it is not a number, never setting it back to true, so one
    // test after both calls covers the two. "1250.50" gives 1250.5, while a missing key yields an
    // empty text and fails. An order without additional tax must therefore send "0".
    const auto amount = [&](const char *key, bool &ok) {
        const QString text = colManualTax.value(QLatin1String(key)).trimmed();
        bool parsed = false;
        const double value = text.toDouble(&parsed);
        ok = ok && parsed;
        return value;
    };
    bool ok = true;
    const double tax58 = amount("M_TAX58_AMT", ok);
    const double tax59 = amount("M_TAX59_AMT", ok);
    if (!ok)
        return QStringLiteral("Error");
    const auto text = [&](const char *key) { return colManualTax.value(QLatin1String(key)); };
    // An order without the day it takes effect from could never be applied,
    // nor one from a day no date box takes.
    const auto from = rt::parseDate(text("M_TAX_FROM").trimmed());
    if (!from)
        return QStringLiteral("Error");
    try {
        // An empty refusal means the day is within range. The test sits ahead of the transaction,
        // so a refused day returns before any statement is run.
        if (const QString refusal =
                RegisterSql::dateRangeRefusal(*from, QStringLiteral("first day of the order"));
            !refusal.isEmpty())
            return QStringLiteral("Error: ") + refusal;
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxClear")});
        // The officer's order of today, of amounts the order keeps exactly.
        WriterGuard::requireBookedUser(text("DEAL_CD"));
        const QDate today = WriterGuard::requireToday(text("OP_DT"), QStringLiteral("date of entry"));
        WriterGuard::requireAmount(tax58, QStringLiteral("The road tax of the order"), money::kManualRoadTax);
        WriterGuard::requireAmount(tax59, QStringLiteral("The additional tax of the order"),
                                   money::kManualAdditionalTax);
        WriterGuard::requireTexts(
            QStringLiteral("TAX_MANUAL"),
            {{QStringLiteral("REGN_NO"), text("REGN_NO"), QStringLiteral("registration number"), true},
             {QStringLiteral("ORDER_NO"), text("ORDER_NO"), QStringLiteral("order number")},
             {QStringLiteral("ORDER_BY"), text("ORDER_BY"), QStringLiteral("ordering authority")},
             {QStringLiteral("REMARKS"), text("REMARKS"), QStringLiteral("remarks")}});
        // Both stop columns start as null, which marks the order as in force. The user stored is
        // the logged-in one, and the entry date is the checked day and not the text from the map.
        gCnn.execute(
            QStringLiteral("INSERT INTO TAX_MANUAL (STATE_CD, RTO_CD, REGN_NO, M_TAX_FROM, M_TAX58_AMT, "
                           "M_TAX59_AMT, ORDER_NO, ORDER_BY, REMARKS, DEAL_CD, OP_DT, STOP_DEAL_CD, "
                           "STOP_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL)"),
            {gstrStateCd, gintRtoCd, text("REGN_NO"), *from, tax58, tax59, text("ORDER_NO"), text("ORDER_BY"),
             text("REMARKS"), gstrUserId, today});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

// Ends every manual order of the vehicle still in force, not one chosen order, by filling in who
// stopped it and the server's date. Orders stopped earlier keep their own stop date, because the
// condition passes over them.
QString ClsTaxSlab::UpdateStopManualTax(const QString &strRegn_no, const QString &strStopDealCd)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxClear")});
        WriterGuard::requireBookedUser(strStopDealCd);
        // Stopping no order in force has stopped nothing.
        if (gCnn.execute(
                QStringLiteral("UPDATE TAX_MANUAL SET STOP_DEAL_CD = ?, STOP_DATE = ? WHERE REGN_NO = ? AND "
                               "STOP_DATE IS NULL"),
                {gstrUserId, Main::serverDate(), strRegn_no}) < 1)
            return QStringLiteral("Error: No manual tax order of %1 is in force.").arg(strRegn_no);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset ClsTaxSlab::GetAuditPara(const QString &strVchNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM AUDIT_RECOVERY WHERE REGN_NO = ?"), {strVchNo});
}

// Books a welfare-fund payment: draft first if there is one, then the receipt number, then the
// TAX_WELFARE row that refers to both. On success it returns the receipt number and not "success",
// so callers tell failure by the leading "Error: ".
QString ClsTaxSlab::UpdateWelfareTax(const QString &strRegnNo, qint64 intWelfareAmt,
                                     const QString &strDraftCash, const QString &strUser,
                                     const QString &strDraftNo, const QString &strDraftDate,
                                     const QString &strBank, const QString &strBranch)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireCashier({QStringLiteral("mnuTaxCalc")}, WriterGuard::Counter::Tax);
        WriterGuard::requireBookedUser(strUser);
        WriterGuard::requireAmount(double(intWelfareAmt), QStringLiteral("The welfare amount"),
                                   money::kWelfareAmount);
        // Read once and used for the draft, the receipt date and the entry date, so the three
        // agree even if midnight passes during the booking.
        const QDate today = Main::serverDate();
        qint64 draftCode = 0;
        // Only the exact capitals Q and D record a draft, for the full welfare amount. With any
        // other value the draft number, date, bank and branch are ignored and the row keeps draft
        // code 0.
        if (strDraftCash == QLatin1String("Q") || strDraftCash == QLatin1String("D"))
            draftCode = clsRegistrationFees::insertDraft(strDraftCash, strDraftNo, dateValue(strDraftDate),
                                                         intWelfareAmt, strBank, strBranch, today, strUser);
        const QString rcptNo = clsRegistrationFees().getNewMloRcpt(strUser).trimmed();
        // The call can hand back a marker in place of a number. It must be caught here, or the
        // marker would be stored and returned as if it were a receipt number. This return leaves
        // before the commit, with a draft possibly already inserted in the open transaction.
        if (clsRegistrationFees::isNumberMarker(rcptNo))
            return QStringLiteral("Error: NoBook");
        gCnn.execute(
            QStringLiteral("INSERT INTO TAX_WELFARE (STATE_CD, RTO_CD, REGN_NO, RCPT_NO, RCPT_DT, "
                           "WELFARE_AMT, DRAFT_CD, DEAL_CD, OP_DT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, strRegnNo, rcptNo, today, intWelfareAmt, draftCode, strUser, today});
        transaction.commit();
        return rcptNo;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}
