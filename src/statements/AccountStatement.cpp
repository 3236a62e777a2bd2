#include "statements/AccountStatement.h"

#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/Paise.h"
#include "common/PrintTexts.h"
#include "common/TaxLinesStanding.h"
#include "common/UserId.h"
#include "common/globals.h"
#include "printing/Printouts.h"
#include "register/clsRegistration.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/db/RegisterSql.h"
#include "platform/db/RowReader.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <functional>
#include <optional>

using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace AccountStatement {

namespace {

// Money as the statement prints it: to the paisa, no trailing zeros.
QString statementPaiseText(qint64 amount)
{
    return QString::number(paise::rupees(amount), 'f', QLocale::FloatingPointShortest);
}

QString plain(double value)
{
    return statementPaiseText(paise::of(value));
}

// A statement's sum, added to in paise.
void addToStatementSum(double &total, qint64 amount)
{
    total = paise::rupees(paise::of(total) + amount);
}

double amountOf(const db::Recordset &rs, const char *column)
{
    const db::Field f = rs.field(QLatin1String(column));
    return f.isNull() || f.toString().isEmpty() ? 0.0 : f.toDouble();
}

void noteInstruments(Statement &statement, db::Recordset drafts)
{
    for (drafts.moveFirst(); !drafts.eof(); drafts.moveNext())
        statement.instruments.insert(drafts.field(QStringLiteral("DRAFT_CD")).toLongLong(),
                                     {drafts.text(QStringLiteral("FLAG")), amountOf(drafts, "AMOUNT")});
}

// The level prefix: five blanks and "-" for every level below the top.
QString levelPrefix(int level)
{
    return level >= 1 ? QString(5 * level, QLatin1Char(' ')) + QLatin1Char('-') : QString();
}

} // namespace

double Statement::instrumentTotal(const QString &kind) const
{
    qint64 sum = 0;
    for (const auto &[flag, amount] : instruments)
        if (kind.isEmpty() || flag == kind)
            sum += paise::of(amount);
    return paise::rupees(sum);
}

double Statement::challans() const
{
    return paise::rupees(paise::of(instrumentTotal()) - paise::of(drafts()) - paise::of(cheques()));
}

double Statement::grandTotal() const
{
    return paise::rupees(paise::of(feeTotal) + paise::of(fineTotal));
}

double Statement::received() const
{
    return paise::rupees(paise::of(grandTotal()) - paise::of(paidElsewhere));
}

double Statement::cash() const
{
    return paise::rupees(paise::of(received()) - paise::of(instrumentTotal()));
}

namespace {

// How a fee receipt was paid: its instruments (REG_DRAFT.DRAFT_CD) and the
// cash beside them.
struct FeePayment
{
    QString drafts;
    double cash = 0;
};

// The payments of every fee receipt of the run, by receipt, read in one
// statement; the progress is told as they come.
std::optional<QHash<QString, FeePayment>> feePayments(const QString &runId,
                                                      const clsCheck::StatementProgress &progress)
{
    QHash<QString, FeePayment> payments;
    qint64 read = 0;
    for (db::RowReader rs =
             gCnn.readRows(QStringLiteral("SELECT RCPT_NO, DRAFT_CD, CASH_AMT FROM REG_DRAFT WHERE RCPT_NO "
                                          "IN (SELECT rcptno FROM PRNACCT WHERE RUN_ID = ?)"),
                           {runId});
         rs.next();) {
        payments.insert(
            rs.text(QStringLiteral("RCPT_NO")),
            {rs.text(QStringLiteral("DRAFT_CD")), rs.field(QStringLiteral("CASH_AMT")).toDouble()});
        if (progress && ++read % 100 == 0 && !progress(read))
            return std::nullopt;
    }
    return payments;
}

// How the receipt in hand was paid, as its rows tell it: each instrument
// once (the lines of a receipt paid by one draft each name it), or where it
// was paid, then the cash part beside the instruments.
struct ReceiptPayment
{
    QStringList texts;
    QSet<qint64> codes;
    QString cash;

    void note(const db::Recordset &row)
    {
        const QString text = row.text(QStringLiteral("dd_det"));
        if (text.isEmpty())
            return;
        if (row.field(QStringLiteral("slno")).isNull() &&
            row.text(QStringLiteral("draft_cash")) == clsCheck::kCashPart) {
            cash = text;
            return;
        }
        const db::Field code = row.field(QStringLiteral("draft_cd"));
        if (code.isNull() ? texts.contains(text) : codes.contains(code.toLongLong()))
            return;
        if (!code.isNull())
            codes.insert(code.toLongLong());
        texts << text;
    }
};

} // namespace

bool readLines(Statement &s, const QString &runId, db::Recordset rows,
               const clsCheck::StatementProgress &progress)
{
    ClsTaxSlab taxSlab;
    const std::optional<QHash<QString, FeePayment>> paid = feePayments(runId, progress);
    if (!paid)
        return false;
    const QHash<QString, FeePayment> &payments = *paid;
    bool inHand = false;
    QString handNo, previous;
    qsizetype handFirst = 0;
    qint64 handTotal = 0; // in paise
    ReceiptPayment handPayment;
    int serial = 1;
    QSet<qint64> taxInstruments;

    // The receipt's payment follows its lines: the first part on its last
    // line, every further part on a row of its own.
    const auto close = [&] {
        QStringList parts;
        const auto payment = payments.constFind(handNo);
        if (payment != payments.cend()) {
            db::Recordset drafts = taxSlab.GetDraftDetails(payment->drafts);
            int number = 1;
            for (; !drafts.eof(); drafts.moveNext(), ++number)
                parts << QString::number(number) + QStringLiteral(". ") + clsCheck::instrumentText(drafts);
            noteInstruments(s, drafts);
            if (number > 1 && payment->cash > 0)
                parts << clsCheck::cashPartText(payment->cash);
        }
        parts += handPayment.texts;
        if (!handPayment.cash.isEmpty())
            parts << handPayment.cash;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i == 0) {
                s.lines.last().dd_det = parts.at(i);
            } else {
                Line extra;
                extra.dd_det = parts.at(i);
                s.lines.append(extra);
            }
        }
        s.lines[handFirst].total = statementPaiseText(handTotal);
        handPayment = {};
    };

    for (qint64 read = 1; !rows.eof(); rows.moveNext(), ++read) {
        if (progress && read % 100 == 0 && !progress(read))
            return false;
        const QString receipt = rows.text(QStringLiteral("rcptno"));
        if (rows.text(QStringLiteral("oname")).compare(QStringLiteral("Cancelled"), Qt::CaseInsensitive) ==
            0) {
            if (receipt != previous) {
                s.cancelledCount += 1;
                // Another office's payment as that office wrote it, and where.
                s.cancelledRcpts += (s.cancelledRcpts.isEmpty() ? QString() : QStringLiteral(", ")) +
                                    OtherOfficeReceipt::shown(receipt);
            }
            previous = receipt;
            continue;
        }
        if (!rows.field(QStringLiteral("draft_cd")).isNull())
            taxInstruments.insert(rows.field(QStringLiteral("draft_cd")).toLongLong());
        // A further instrument (or the cash part) of the receipt in hand is part of its payment.
        if (inHand && receipt == handNo && rows.field(QStringLiteral("slno")).isNull()) {
            handPayment.note(rows);
            previous = receipt;
            continue;
        }
        const qint64 fee = paise::of(amountOf(rows, "fee")), fine = paise::of(amountOf(rows, "fine")),
                     surcharge = paise::of(amountOf(rows, "surcharge"));
        Line line;
        if (inHand && receipt == handNo) {
            handTotal += fee + fine + surcharge;
        } else {
            if (inHand)
                close();
            line.slno = QString::number(serial++);
            // Another office's payment by the number that office wrote, not
            // the key it stands under here.
            line.rcptno = OtherOfficeReceipt::numberOf(receipt);
            line.vhclass = rows.text(QStringLiteral("vhclass")).toUpper();
            line.oname = rows.text(QStringLiteral("oname"));
            line.regnno = rows.text(QStringLiteral("regnno"));
            line.chasino = rows.text(QStringLiteral("chasino"));
            // A number that begins with two digits is a provisional one: the chassis shows the vehicle.
            bool numeric = false;
            line.regnno.left(2).trimmed().toDouble(&numeric);
            if (!line.chasino.isEmpty() && !line.regnno.isEmpty() && numeric)
                line.regnno = line.chasino;
            inHand = true;
            handNo = receipt;
            handFirst = s.lines.size();
            handTotal = fee + fine + surcharge;
        }
        if (!rows.field(QStringLiteral("fee")).isNull())
            line.fee = paise::rupees(fee + surcharge);
        if (!rows.field(QStringLiteral("fine")).isNull())
            line.fine = paise::rupees(fine);
        line.pur_cd = rows.text(QStringLiteral("pur_cd"));
        line.transname = rows.text(QStringLiteral("transname")).toUpper();
        handPayment.note(rows);
        addToStatementSum(s.feeTotal, fee + surcharge);
        addToStatementSum(s.fineTotal, fine);
        if (rows.text(QStringLiteral("draft_cash")) == QLatin1String("O"))
            addToStatementSum(s.paidElsewhere, fee + surcharge + fine);
        s.lines.append(line);
        previous = receipt;
    }
    if (inHand)
        close();
    if (!taxInstruments.isEmpty()) {
        QString list = QStringLiteral(",");
        for (qint64 code : taxInstruments)
            list += QString::number(code) + QLatin1Char(',');
        noteInstruments(s, taxSlab.GetDraftDetails(list));
    }
    return true;
}

void readHeads(Statement &s, const QString &runId, bool allCashiers)
{
    clsCheck check;
    QStringList cashiers;
    if (allCashiers)
        for (db::Recordset rs = check.getCashiers(runId); !rs.eof(); rs.moveNext())
            cashiers << rs.text(QStringLiteral("DEAL_CD"));
    else
        cashiers << s.cashierId;
    const clsCheck::HeadTotals totals = check.getHeadTotals(runId);
    QList<HeadLine> lines;
    // The heads' own lines: for one cashier the amount on the head, for all
    // cashiers one line per cashier beneath it.
    const auto addHead = [&](const QString &text, int level,
                             const std::function<double(const QString &)> &of) {
        HeadLine head{text, {}, QString::number(level)};
        if (!allCashiers) {
            const double total = of(s.cashierId);
            if (total > 0)
                head.amount = amountText(total);
            lines.append(head);
            return;
        }
        lines.append(head);
        for (const QString &cashier : cashiers) {
            const double total = of(cashier);
            if (total > 0)
                lines.append(
                    {levelPrefix(level + 1) + cashier, amountText(total), QString::number(level + 1)});
        }
    };
    // Each head's money stands once: a head keyed as an earlier one counts nothing again.
    QStringList keys;
    QSet<QString> counted;
    for (db::Recordset heads = check.getHeadAcctStmtDesc(); !heads.eof(); heads.moveNext()) {
        const int level = heads.field(QStringLiteral("HEAD_LAVEL")).toInt();
        const QString aHead = heads.text(QStringLiteral("A_HEAD"));
        const QString search = heads.text(QStringLiteral("SEARCH_CODE"));
        QString key = !search.isEmpty() ? search : aHead;
        if (!key.isEmpty() && counted.contains(clsCheck::HeadTotals::keyOf(key)))
            key.clear();
        if (!key.isEmpty()) {
            counted.insert(clsCheck::HeadTotals::keyOf(key));
            keys << key;
        }
        addHead(levelPrefix(level) + heads.text(QStringLiteral("HEAD_DESC")) +
                    (aHead.isEmpty() ? QString() : QStringLiteral(" (") + aHead + QLatin1Char(')')),
                level,
                [&](const QString &cashier) { return key.isEmpty() ? 0.0 : totals.total(cashier, key); });
    }
    // The money of purposes that no listed head counts stands under a head
    // of its own that says so, naming the purposes, so that the heads add up
    // to the statement's total whatever the office's masters list.
    QList<int> purposes;
    bool unlisted = false;
    for (const QString &cashier : cashiers)
        unlisted = totals.unlisted(cashier, keys, &purposes) > 0 || unlisted;
    if (unlisted) {
        QStringList codes;
        for (int code : purposes)
            codes << QString::number(code);
        addHead(kUnlistedHead + (codes.isEmpty() ? QString()
                                                 : (codes.size() == 1 ? QStringLiteral(" (Purpose ")
                                                                      : QStringLiteral(" (Purposes ")) +
                                                       codes.join(QStringLiteral(", ")) + QLatin1Char(')')),
                0, [&](const QString &cashier) { return totals.unlisted(cashier, keys); });
    }
    // Parent heads show the sum of the lines below them, read from the last
    // line up. A sum starts afresh where a deeper group (seen from below)
    // begins and at every top head, so that no head counts another's lines.
    qint64 top = 0, inner = 0; // in paise
    int previousLevel = lines.isEmpty() ? 0 : lines.last().level.toInt();
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        HeadLine &line = lines[i];
        const int level = line.level.toInt();
        if (level > previousLevel)
            inner = 0;
        if (!line.amount.isEmpty()) {
            const qint64 amount = paise::of(line.amount.chopped(2).toDouble());
            top += amount;
            inner += amount;
        }
        if (level == 0 || level != previousLevel) {
            if (level < previousLevel) {
                if (level > 0 && inner > 0) {
                    line.text += QStringLiteral(" (Rs. ") + statementPaiseText(inner) + QStringLiteral("/-)");
                    inner = 0;
                }
                if (level == 0 && top > 0)
                    line.text += QStringLiteral(" (Rs. ") + statementPaiseText(top) + QStringLiteral("/-)");
            }
            previousLevel = level;
            if (previousLevel == 0)
                top = inner = 0;
        }
    }
    s.heads = lines;
}

QList<HeadLine> closingLines(const Statement &s)
{
    if (s.heads.isEmpty())
        return {};
    const HeadLine rule{QStringLiteral("=============================="), QStringLiteral("=========="), {}};
    const double total = s.grandTotal();
    return {rule,
            {QStringLiteral("GRAND TOTAL"),
             (total >= 0 ? QStringLiteral(" ") : QString()) + plain(total) + QStringLiteral("/-"),
             {}},
            rule};
}

QString amountText(double amount)
{
    return plain(amount).trimmed() + QStringLiteral("/-");
}

QString title(const QString &officeHead, const QString &kind, const QString &cashierName,
              const QString &cashierText, const QString &fromDate, const QString &toDate)
{
    return officeHead + kind + QStringLiteral("\r\n") + QStringLiteral("For ") + cashierName +
           QStringLiteral(" (") + cashierText + QStringLiteral(")\r\n") +
           (toDate != fromDate ? QStringLiteral("From ") + fromDate + QStringLiteral(" To ") + toDate
                               : QStringLiteral("Date : ") + fromDate);
}

QString paymentsLine(const Statement &s)
{
    const auto part = [](const char *name, double amount) {
        return QLatin1String(name) + QStringLiteral(": ") + amountText(amount);
    };
    return QStringList{part("Cash", s.cash()),
                       part("Draft", s.drafts()),
                       part("Cheque", s.cheques()),
                       part("Challan", s.challans()),
                       part("Other Office", s.paidElsewhere),
                       part("Total", s.grandTotal())}
        .join(QStringLiteral("   "));
}

QString cancelledLine(const Statement &s)
{
    if (!(s.cancelledCount > 0) && s.cancelledRcpts.isEmpty())
        return {};
    return QStringLiteral("Cancelled Challans : ") + plain(s.cancelledCount) + QStringLiteral(" (") +
           s.cancelledRcpts + QLatin1Char(')');
}

namespace {

// The footer both statements share: the total by draft, cheque, challan,
// payment at another office and cash, which add up to it.
void writeTotals(report::Report &r, const Statement &s)
{
    r.setCaption(QStringLiteral("lblcancelled"), cancelledLine(s));
    r.setCaption(QStringLiteral("lblfulltot"), amountText(s.grandTotal()));
    r.setCaption(QStringLiteral("lblGrTot"), amountText(s.grandTotal()));
    r.setCaption(QStringLiteral("lbldft"), amountText(s.drafts()));
    r.setCaption(QStringLiteral("lblchq"), amountText(s.cheques()));
    r.setCaption(QStringLiteral("lblchallan"), amountText(s.challans()));
    r.setCaption(QStringLiteral("lblothoff"), amountText(s.paidElsewhere));
    r.setCaption(QStringLiteral("lblcash"), amountText(s.cash()));
    r.setCaption(QStringLiteral("lblCashStatus"), QString());
}

} // namespace

report::Report dailyReport(const Statement &s, const Heading &h)
{
    report::Report r = Print::loadLayout(QStringLiteral("rptDayAccStmt"));
    r.setCaption(QStringLiteral("lblmain"),
                 title(h.officeHead, QStringLiteral(" - DAYWISE RECEIPT OF FEE AND TAX ACCOUNT STATEMENT"),
                       h.cashierName, h.cashierText, h.fromDate, h.toDate));
    r.setCaption(QStringLiteral("lblFeeTot"), amountText(s.feeTotal));
    r.setCaption(QStringLiteral("lblFinTot"), amountText(s.fineTotal));
    writeTotals(r, s);
    // The hand-over names only the money this counter received, never what was paid elsewhere.
    const QString total = amountText(s.received());
    const QString words = Main::amountInWords(s.received()).trimmed();
    r.setCaption(QStringLiteral("lblHcash"), QStringLiteral("Handed over Cash/Drafts/Cheques of Rs. ") +
                                                 total + QStringLiteral(" (") + words +
                                                 QStringLiteral(" Only) to Suprintendent."));
    r.setCaption(QStringLiteral("lblScash"), QStringLiteral("Received Cash/Drafts/Cheques Rs. ") + total +
                                                 QStringLiteral(" (") + words +
                                                 QStringLiteral(" Only) from Cashier."));
    r.setCaption(QStringLiteral("lblAcash"),
                 QStringLiteral("Verified an amount of Rs. ") + total + QStringLiteral(" (") + words +
                     QStringLiteral(" Only) with reference to office copy of the challans issued by ") +
                     h.cashierName + QStringLiteral(" (") + UserId::shown(s.cashierId) +
                     QStringLiteral(") and found correct."));
    report::RowSource rows({QStringLiteral("slno"), QStringLiteral("rcptno"), QStringLiteral("regnno"),
                            QStringLiteral("chasino"), QStringLiteral("fee"), QStringLiteral("fine"),
                            QStringLiteral("oname"), QStringLiteral("pur_cd"), QStringLiteral("transname"),
                            QStringLiteral("vhclass"), QStringLiteral("total"), QStringLiteral("dd_det")});
    const auto number = [](const QVariant &v) { return v.isNull() ? QString() : plain(v.toDouble()); };
    // A receipt's lines and instruments print on one page: each line after
    // its first (no serial number) keeps with the one before.
    for (const Line &l : s.lines)
        rows.addRow({l.slno, l.rcptno, l.regnno, l.chasino, number(l.fee), number(l.fine), l.oname, l.pur_cd,
                     l.transname, l.vhclass, l.total, l.dd_det},
                    l.slno.isEmpty());
    r.setRows(std::move(rows));
    return r;
}

report::Report consolidatedReport(const Statement &s, const Heading &h, const QVariant &feeCount,
                                  const QVariant &taxCount, const QVariant &otherOfficeCount)
{
    report::Report r = Print::loadLayout(QStringLiteral("rptTotAccStmt"));
    r.setCaption(QStringLiteral("lblmain"),
                 title(h.officeHead, QStringLiteral(" - CONSOLIDATED ACCOUNT STATEMENT"), h.cashierName,
                       h.cashierText, h.fromDate, h.toDate));
    writeTotals(r, s);
    if (!feeCount.isNull())
        r.setCaption(QStringLiteral("lblFees"), feeCount.toString());
    if (!taxCount.isNull())
        r.setCaption(QStringLiteral("lblTax"), taxCount.toString());
    if (!otherOfficeCount.isNull())
        r.setCaption(QStringLiteral("lblOthOffRcpt"), otherOfficeCount.toString());
    report::RowSource rows({QStringLiteral("a_head"), QStringLiteral("amount")});
    for (const HeadLine &line : s.heads)
        rows.addRow({line.text, line.amount});
    r.setRows(std::move(rows));
    return r;
}

namespace {

// The receipt numbers of the range taken by the cashier (every cashier when
// empty) in the tables given, each with the column that names its cashier:
// a SELECT of RECP_NO (or of the columns given) and its bound values; the
// condition narrows each table's rows.
std::pair<QString, QVariantList> receiptsOf(const QList<std::pair<const char *, const char *>> &tables,
                                            const QString &cashierId, const QString &fromDate,
                                            const QString &toDate, const QString &condition = {},
                                            const QString &columns = QStringLiteral("RECP_NO"))
{
    QStringList selects;
    QVariantList params;
    for (const auto &[table, cashier] : tables) {
        // The tax lines as they stood at the end of the range.
        const QString name = QLatin1String(table);
        const bool ledger = name == QLatin1String("RD_TAX") || name == QLatin1String("ARD_TAX");
        const QString source =
            ledger ? TaxLinesStanding::source(name, dateValue(toDate), params) + QStringLiteral(" T") : name;
        QString select =
            QStringLiteral("SELECT %1 FROM %2 WHERE RECP_DT BETWEEN ? AND ? AND RECP_NO IS NOT NULL")
                .arg(columns, source) +
            condition;
        params << dateValue(fromDate) << dateValue(toDate);
        if (!cashierId.isEmpty()) {
            select += QStringLiteral(" AND %1 = ?").arg(QLatin1String(cashier));
            params << cashierId;
        }
        selects << select;
    }
    return {selects.join(QStringLiteral(" UNION ")), params};
}

const QList<std::pair<const char *, const char *>> kTaxTables{{"RD_TAX", "DEAL_CD"}, {"ARD_TAX", "DEAL_CD"}};
// The cashier's own tax receipts: not what was paid at another office and
// only recorded here.
const QString kOwnTax = QStringLiteral(" AND COALESCE(DRAFT_CASH, '') <> 'O'");

QVariant countOf(const QString &sql, const QVariantList &params)
{
    const db::Recordset rs = gCnn.query(sql, params);
    return hasRow(rs) ? rs.value(QStringLiteral("TOT")) : QVariant();
}

} // namespace

QVariant feeReceiptCount(const QString &cashierId, const QString &fromDate, const QString &toDate)
{
    // Every receipt the statement lists with a fee, fitness fee or permit fee
    // line, whatever its purposes (a fitness fee with its service fee alone
    // in the fee ledger is a fee receipt too); a tax receipt that also took
    // a fee counts once, as a tax receipt.
    const auto [fees, feeParams] =
        receiptsOf({{"ACCOUNT", "DEAL_CD"}, {"FITNESS_FEE", "DEAL_CD"}, {"PMTFEE", "DL_CD"}}, cashierId,
                   fromDate, toDate);
    const auto [taxes, taxParams] = receiptsOf(kTaxTables, cashierId, fromDate, toDate, kOwnTax);
    return countOf(
        QStringLiteral("SELECT COUNT(*) AS TOT FROM (%1) WHERE RECP_NO NOT IN (%2)").arg(fees, taxes),
        feeParams + taxParams);
}

TaxReceiptCounts taxReceiptCounts(const QString &cashierId, const QString &fromDate, const QString &toDate)
{
    // Each receipt once, however many tax lines it holds and whichever tax
    // they are (road tax, or additional, special and dealer tax alone); a
    // payment made at another office is no receipt of the cashier's. Both
    // counts from one reading of the tax lines.
    const auto [taxes, params] =
        receiptsOf(kTaxTables, cashierId, fromDate, toDate, {},
                   QStringLiteral("RECP_NO, CASE WHEN DRAFT_CASH = 'O' THEN 1 ELSE 0 END AS ELSEWHERE"));
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT COUNT(CASE WHEN ELSEWHERE = 0 THEN 1 END) AS OWN, "
                                  "COUNT(CASE WHEN ELSEWHERE = 1 THEN 1 END) AS ELSEWHERE FROM (%1)")
                       .arg(taxes),
                   params);
    if (!hasRow(rs))
        return {};
    return {rs.value(QStringLiteral("OWN")), rs.value(QStringLiteral("ELSEWHERE"))};
}

std::optional<report::Report> draftReport(const QString &kind, const QString &kindText, const Heading &h,
                                          const QString &cashierId)
{
    db::Recordset drafts = ClsTaxSlab().getAllDrafts(kind, h.fromDate, h.toDate, cashierId);
    if (!hasRow(drafts))
        return std::nullopt;
    report::RowSource rows({QStringLiteral("slno"), QStringLiteral("ddno"), QStringLiteral("d_date"),
                            QStringLiteral("bank"), QStringLiteral("branch"), QStringLiteral("amount")});
    qint64 total = 0;
    int slno = 1;
    for (; !drafts.eof(); drafts.moveNext(), ++slno) {
        const db::Field dated = drafts.field(QStringLiteral("DATED"));
        const db::Field amount = drafts.field(QStringLiteral("AMOUNT"));
        const bool hasAmount = !amount.isNull() && !amount.toString().isEmpty();
        if (hasAmount)
            total += paise::of(amount.toDouble());
        rows.addRow(
            {QString::number(slno), drafts.text(QStringLiteral("DRAFT_NUM")),
             dated.isNull() || dated.toString().isEmpty() ? QString() : rt::formatDate(dated.toDate()),
             // A bank missing from the banks' master is named by its code.
             drafts.text(QStringLiteral("BNK_DSCP")).isEmpty() ? drafts.text(QStringLiteral("BANK_CODE"))
                                                               : drafts.text(QStringLiteral("BNK_DSCP")),
             drafts.text(QStringLiteral("BRANCH_NAME")), hasAmount ? plain(amount.toDouble()) : QString()});
    }
    report::Report r = Print::loadLayout(QStringLiteral("rptDraftStmt"));
    // The layout serves both statements: each job and its PDF bear the
    // statement's own name.
    if (kind == QLatin1String("Q"))
        r.setTitle(QStringLiteral("Cheque Statement"));
    r.setCaption(QStringLiteral("lblmain"),
                 title(h.officeHead, QStringLiteral(" - DAYWISE RECEIPT OF ") + kindText, h.cashierName,
                       h.cashierText, h.fromDate, h.toDate));
    r.setCaption(QStringLiteral("lblFullTot"), statementPaiseText(total));
    r.setRows(std::move(rows));
    return r;
}

} // namespace AccountStatement
