#include "statements/AccountStatement.h"

#include "common/Main.h"
#include "common/PrintTexts.h"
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
#include <optional>

using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace AccountStatement {

namespace {

QString plain(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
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

qint64 Statement::instrumentTotal(const QString &kind) const
{
    double sum = 0;
    for (const auto &[flag, amount] : instruments)
        if (kind.isEmpty() || flag == kind)
            sum += amount;
    return rt::roundHalfEven(sum);
}

// The instruments (REG_DRAFT.DRAFT_CD) of every fee receipt of the run, by
// receipt, read in one statement; the progress is told as they come.
std::optional<QHash<QString, QString>> feePayments(const QString &runId,
                                                   const clsCheck::StatementProgress &progress)
{
    QHash<QString, QString> payments;
    qint64 read = 0;
    for (db::RowReader rs =
             gCnn.readRows(QStringLiteral("SELECT RCPT_NO, DRAFT_CD FROM REG_DRAFT WHERE RCPT_NO "
                                          "IN (SELECT rcptno FROM PRNACCT WHERE RUN_ID = ?)"),
                           {runId});
         rs.next();) {
        payments.insert(rs.text(QStringLiteral("RCPT_NO")), rs.text(QStringLiteral("DRAFT_CD")));
        if (progress && ++read % 100 == 0 && !progress(read))
            return std::nullopt;
    }
    return payments;
}

bool readLines(Statement &s, const QString &runId, db::Recordset rows,
               const clsCheck::StatementProgress &progress)
{
    ClsTaxSlab taxSlab;
    const std::optional<QHash<QString, QString>> paid = feePayments(runId, progress);
    if (!paid)
        return false;
    const QHash<QString, QString> &payments = *paid;
    bool inHand = false;
    QString handNo, previous;
    qsizetype handFirst = 0;
    double handTotal = 0;
    int serial = 1;
    QSet<qint64> taxInstruments;

    const auto close = [&] {
        const auto payment = payments.constFind(handNo);
        if (payment != payments.cend()) {
            db::Recordset drafts = taxSlab.GetDraftDetails(*payment);
            int number = 1;
            for (; !drafts.eof(); drafts.moveNext(), ++number) {
                const QString text =
                    QString::number(number) + QStringLiteral(". ") + clsCheck::instrumentText(drafts);
                if (number == 1) {
                    s.lines.last().dd_det = text;
                } else {
                    Line extra;
                    extra.dd_det = text;
                    s.lines.append(extra);
                }
            }
            noteInstruments(s, drafts);
        }
        s.lines[handFirst].total = plain(handTotal);
    };

    for (qint64 read = 1; !rows.eof(); rows.moveNext(), ++read) {
        if (progress && read % 100 == 0 && !progress(read))
            return false;
        const QString receipt = rows.text(QStringLiteral("rcptno"));
        if (rows.text(QStringLiteral("oname")).compare(QStringLiteral("Cancelled"), Qt::CaseInsensitive) ==
            0) {
            if (receipt != previous) {
                s.cancelledCount += 1;
                s.cancelledRcpts += (s.cancelledRcpts.isEmpty() ? QString() : QStringLiteral(", ")) + receipt;
            }
            previous = receipt;
            continue;
        }
        const double fee = amountOf(rows, "fee"), fine = amountOf(rows, "fine"),
                     surcharge = amountOf(rows, "surcharge");
        Line line;
        if (inHand && receipt == handNo) {
            handTotal += fee + fine + surcharge;
        } else {
            if (inHand)
                close();
            line.slno = QString::number(serial++);
            line.rcptno = receipt;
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
            line.fee = fee + surcharge;
        if (!rows.field(QStringLiteral("fine")).isNull())
            line.fine = fine;
        line.pur_cd = rows.text(QStringLiteral("pur_cd"));
        line.dd_det = rows.text(QStringLiteral("dd_det"));
        line.transname = rows.text(QStringLiteral("transname")).toUpper();
        s.feeTotal += fee + surcharge;
        s.fineTotal += fine;
        if (rows.text(QStringLiteral("draft_cash")) == QLatin1String("O"))
            s.paidElsewhere += fee + surcharge + fine;
        if (!rows.field(QStringLiteral("draft_cd")).isNull())
            taxInstruments.insert(rows.field(QStringLiteral("draft_cd")).toLongLong());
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
    const clsCheck::HeadTotals totals = check.getHeadTotals(runId);
    QList<HeadLine> lines;
    for (db::Recordset heads = check.getHeadAcctStmtDesc(); !heads.eof(); heads.moveNext()) {
        const int level = heads.field(QStringLiteral("HEAD_LAVEL")).toInt();
        const QString aHead = heads.text(QStringLiteral("A_HEAD"));
        const QString search = heads.text(QStringLiteral("SEARCH_CODE"));
        const QString key = !search.isEmpty() ? search : aHead;
        HeadLine head{levelPrefix(level) + heads.text(QStringLiteral("HEAD_DESC")) +
                          (aHead.isEmpty() ? QString() : QStringLiteral(" (") + aHead + QLatin1Char(')')),
                      {},
                      QString::number(level)};
        if (!allCashiers) {
            const double total = key.isEmpty() ? 0.0 : totals.total(s.cashierId, key);
            if (total > 0)
                head.amount = amountText(total);
            lines.append(head);
            continue;
        }
        lines.append(head);
        for (const QString &cashier : cashiers) {
            const double total = key.isEmpty() ? 0.0 : totals.total(cashier, key);
            if (total > 0)
                lines.append(
                    {levelPrefix(level + 1) + cashier, amountText(total), QString::number(level + 1)});
        }
    }
    // Parent heads show the sum of the lines below them, read from the last
    // line up. A sum starts afresh where a deeper group (seen from below)
    // begins and at every top head, so that no head counts another's lines.
    double top = 0, inner = 0;
    int previousLevel = lines.isEmpty() ? 0 : lines.last().level.toInt();
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        HeadLine &line = lines[i];
        const int level = line.level.toInt();
        if (level > previousLevel)
            inner = 0;
        if (!line.amount.isEmpty()) {
            const double amount = line.amount.chopped(2).toDouble();
            top += amount;
            inner += amount;
        }
        if (level == 0 || level != previousLevel) {
            if (level < previousLevel) {
                if (level > 0 && inner > 0) {
                    line.text += QStringLiteral(" (Rs. ") + plain(inner) + QStringLiteral("/-)");
                    inner = 0;
                }
                if (level == 0 && top > 0)
                    line.text += QStringLiteral(" (Rs. ") + plain(top) + QStringLiteral("/-)");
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
                       part("Draft", double(s.drafts())),
                       part("Cheque", double(s.cheques())),
                       part("Challan", double(s.challans())),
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
    r.setCaption(QStringLiteral("lbldft"), QString::number(s.drafts()) + QStringLiteral("/-"));
    r.setCaption(QStringLiteral("lblchq"), QString::number(s.cheques()) + QStringLiteral("/-"));
    r.setCaption(QStringLiteral("lblchallan"), QString::number(s.challans()) + QStringLiteral("/-"));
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
                                  const QVariant &taxCount)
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
    report::RowSource rows({QStringLiteral("a_head"), QStringLiteral("amount")});
    for (const HeadLine &line : s.heads)
        rows.addRow({line.text, line.amount});
    r.setRows(std::move(rows));
    return r;
}

namespace {

// The receipt numbers of the range taken by the cashier (every cashier when
// empty) in the tables given, each with the column that names its cashier:
// a SELECT of RECP_NO and its bound values.
std::pair<QString, QVariantList> receiptsOf(const QList<std::pair<const char *, const char *>> &tables,
                                            const QString &cashierId, const QString &fromDate,
                                            const QString &toDate)
{
    QStringList selects;
    QVariantList params;
    for (const auto &[table, cashier] : tables) {
        QString select =
            QStringLiteral("SELECT RECP_NO FROM %1 WHERE RECP_DT BETWEEN ? AND ? AND RECP_NO IS NOT NULL")
                .arg(QLatin1String(table));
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
    const auto [taxes, taxParams] = receiptsOf(kTaxTables, cashierId, fromDate, toDate);
    return countOf(
        QStringLiteral("SELECT COUNT(*) AS TOT FROM (%1) WHERE RECP_NO NOT IN (%2)").arg(fees, taxes),
        feeParams + taxParams);
}

QVariant taxReceiptCount(const QString &cashierId, const QString &fromDate, const QString &toDate)
{
    // Each receipt once, however many tax lines it holds and whichever tax
    // they are (road tax, or additional, special and dealer tax alone).
    const auto [taxes, params] = receiptsOf(kTaxTables, cashierId, fromDate, toDate);
    return countOf(QStringLiteral("SELECT COUNT(*) AS TOT FROM (%1)").arg(taxes), params);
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
            total += rt::roundHalfEven(amount.toDouble());
        rows.addRow(
            {QString::number(slno), drafts.text(QStringLiteral("DRAFT_NUM")),
             dated.isNull() || dated.toString().isEmpty() ? QString() : rt::formatDate(dated.toDate()),
             drafts.text(QStringLiteral("BNK_DSCP")), drafts.text(QStringLiteral("BRANCH_NAME")),
             hasAmount ? plain(amount.toDouble()) : QString()});
    }
    report::Report r = Print::loadLayout(QStringLiteral("rptDraftStmt"));
    r.setCaption(QStringLiteral("lblmain"),
                 title(h.officeHead, QStringLiteral(" - DAYWISE RECEIPT OF ") + kindText, h.cashierName,
                       h.cashierText, h.fromDate, h.toDate));
    r.setCaption(QStringLiteral("lblFullTot"), QString::number(total));
    r.setRows(std::move(rows));
    return r;
}

} // namespace AccountStatement
