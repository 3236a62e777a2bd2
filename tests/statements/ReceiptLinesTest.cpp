// Every paper that reads a tax receipt's lines with their payment lists each
// stored line once, under its own head, and tells the receipt's total, cash
// part and instruments as the writers stored them: receipts of one, two and
// three lines of one purpose, with a surcharge and a fine, in cash, by draft
// and by cheque.
#include "ScreenTest.h"
#include "StatementFixture.h"
#include "fees/forms/frmADM_DisposeReceipt.h"
#include "printing/Certificates.h"
#include "printing/TaxReceipt.h"
#include "printing/forms/ReportViewer.h"
#include "register/vehicle/clsCheck.h"
#include "reports/forms/frmTR_ReceiptStatus.h"
#include "statements/AccountStatement.h"
#include "statements/clsTaxStatement.h"

#include "common/PrintTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// What the ledger holds of one receipt, read from the stored rows.
struct Stored
{
    struct Line
    {
        int purCd = 0;
        QDate from, upto;
        QString mode;
        double amount = 0, fine = 0;
    };
    QList<Line> lines;
    double total = 0, cash = 0;
    double amount[2] = {}, fine[2] = {}, surcharge[2] = {}; // road tax [0], additional tax [1]
    QString kind;                                           // DRAFT_CASH
    QStringList instruments;                                // their numbers, each once
    double drafts = 0, cheques = 0;
};

QString plain(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// A day as the vehicle's tax statement writes it: 01 Apr 2024.
QString spaced(const QDate &day)
{
    return QStringLiteral("%1 %2 %3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(rt::monthAbbrev(day.month()))
        .arg(day.year());
}

// A line's description as the statements write it: ROAD TAX 01-04-23 To 31-03-24.
QString statementText(const Stored::Line &line)
{
    return (line.purCd == 58 ? QStringLiteral("ROAD TAX ") : QStringLiteral("ADDITIONAL TAX ")) +
           line.from.toString(QStringLiteral("dd-MM-yy")) + QStringLiteral(" To ") +
           line.upto.toString(QStringLiteral("dd-MM-yy"));
}

} // namespace

class ReceiptLinesTest : public StatementOffice
{
protected:
    void SetUp() override
    {
        StatementOffice::SetUp();
        exec("INSERT INTO ACTION_HEAD_DESC (HEAD_CODE, HEAD_LAVEL, HEAD_DESC, A_HEAD, SEARCH_CODE) VALUES "
             "(9, 0, 'Penalty on Tax', NULL, 'T_FINE')");
        // One line in cash: the year's tax with a surcharge and a fine.
        tax::CollectionLine one = taxLine(QStringLiteral("KA04D1"), 58, 1000, 50);
        one.surcharge = 100;
        receipts << collect({one}).value(0);
        // Two lines of one purpose: last year's open balance with its fine,
        // and this year's tax with a surcharge; a draft and the rest in cash.
        tax::CollectionLine balance = openBalance(QStringLiteral("KA04D2"), QStringLiteral("01-Apr-2023"),
                                                  QStringLiteral("31-Mar-2024"), 600, 60);
        balance.cashAmt = 660;
        tax::CollectionLine year = taxLine(QStringLiteral("KA04D2"), 58, 2400);
        year.surcharge = 200;
        year.cashAmt = 600;
        receipts << collect({balance, year}, QStringLiteral("D"),
                            {instrument(QStringLiteral("D"), QStringLiteral("DD2000"), 2000)})
                        .value(0);
        // Three quarters of one purpose, each with a surcharge, the first
        // with a fine, and a year's additional tax, by one cheque.
        QList<tax::CollectionLine> quarters;
        const char *periods[][2] = {
            {"01-Apr-2024", "30-Jun-2024"}, {"01-Jul-2024", "30-Sep-2024"}, {"01-Oct-2024", "31-Dec-2024"}};
        for (const auto &period : periods) {
            tax::CollectionLine quarter =
                taxLine(QStringLiteral("KA04D3"), 58, 500, quarters.isEmpty() ? 40 : 0, QStringLiteral("Q"));
            quarter.fromDate = QLatin1String(period[0]);
            quarter.uptoDate = QLatin1String(period[1]);
            quarter.surcharge = 25;
            quarters << quarter;
        }
        quarters << taxLine(QStringLiteral("KA04D3"), 59, 300);
        receipts << collect(quarters, QStringLiteral("Q"),
                            {instrument(QStringLiteral("Q"), QStringLiteral("CQ1915"), 1915)})
                        .value(0);
        ASSERT_EQ(receipts.size(), 3);
        for (const QString &receipt : std::as_const(receipts))
            ASSERT_FALSE(receipt.isEmpty());
    }

    Stored stored(const QString &receipt)
    {
        Stored s;
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral(
                     "SELECT PUR_CD, TAX_FROM, TAX_UPTO, TAX_MODE, TAX_AMT, FINE, DRAFT_CASH FROM RD_TAX "
                     "WHERE RECP_NO = ? UNION ALL SELECT PUR_CD, TAX_FROM, TAX_UPTO, TAX_MODE, "
                     "TAX_AMT, FINE, DRAFT_CASH FROM ARD_TAX WHERE RECP_NO = ? ORDER BY 1, 2"),
                 {receipt, receipt});
             !rs.eof(); rs.moveNext()) {
            Stored::Line line{rs.field(0).toInt(), rs.field(1).toDate(),   rs.field(2).toDate(),
                              rs.text("TAX_MODE"), rs.field(4).toDouble(), rs.field(5).toDouble()};
            s.lines << line;
            s.total += line.amount + line.fine;
            s.amount[line.purCd == 58 ? 0 : 1] += line.amount;
            s.fine[line.purCd == 58 ? 0 : 1] += line.fine;
            s.kind = rs.text("DRAFT_CASH");
        }
        QList<qint64> codes;
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral(
                     "SELECT PUR_CD, CASH_AMT, SURCHARGE, DRAFT_CD FROM RD_TAXPAID WHERE RECP_NO = ? "
                     "UNION ALL SELECT PUR_CD, CASH_AMT, SURCHARGE, DRAFT_CD FROM ARD_TAXPAID WHERE "
                     "RECP_NO = ?"),
                 {receipt, receipt});
             !rs.eof(); rs.moveNext()) {
            s.cash += rs.field(1).toDouble();
            s.surcharge[rs.field(0).toInt() == 58 ? 0 : 1] += rs.field(2).toDouble();
            for (const qint64 code : clsRegistrationFees::draftCodes(rs.text("DRAFT_CD")))
                if (!codes.contains(code))
                    codes << code;
        }
        for (const qint64 code : codes) {
            const db::Recordset draft = gCnn.query(
                QStringLiteral("SELECT DRAFT_NUM, FLAG, AMOUNT FROM TAX_DRAFT WHERE DRAFT_CD = ?"), {code});
            s.instruments << draft.text("DRAFT_NUM");
            (draft.text("FLAG") == QLatin1String("Q") ? s.cheques : s.drafts) += draft.field(2).toDouble();
        }
        return s;
    }

    // The statement of the day, of CASHIER or of every cashier (empty).
    AccountStatement::Statement statementOf(const QString &cashier)
    {
        clsCheck check;
        const QString run = clsCheck::newStatementRun();
        EXPECT_EQ(check.setAcctStmt(run, cashier, QStringLiteral("15-Jun-2024"),
                                    QStringLiteral("15-Jun-2024"), true, true, true, true, true),
                  QStringLiteral("success"));
        AccountStatement::Statement s;
        s.cashierId = cashier;
        AccountStatement::readLines(s, run, check.getAcctStmt(run));
        AccountStatement::readHeads(s, run, cashier.isEmpty());
        check.DropTmpTable(run);
        return s;
    }

    QStringList receipts;
};

// The daily statement, of the cashier and of every cashier: each stored
// line once, its receipt's total, each instrument once and the cash taken
// beside them; the footer's cash, drafts and cheques those of the rows.
TEST_F(ReceiptLinesTest, TheDailyStatementListsEachLineOnceWithItsReceiptsPayment)
{
    for (const QString &cashier : {QStringLiteral("CASHIER"), QString()}) {
        SCOPED_TRACE(cashier.isEmpty() ? "every cashier" : "CASHIER");
        const AccountStatement::Statement s = statementOf(cashier);
        double grand = 0, cash = 0, drafts = 0, cheques = 0;
        for (const QString &receipt : std::as_const(receipts)) {
            SCOPED_TRACE(receipt.toStdString());
            const Stored rows = stored(receipt);
            grand += rows.total;
            drafts += rows.drafts;
            cheques += rows.cheques;
            cash += rows.instruments.isEmpty() ? rows.total : rows.cash;
            // The receipt's lines: from its first (with a serial) to the next receipt's.
            QStringList listed, payment;
            QString total;
            bool in = false;
            for (const AccountStatement::Line &line : s.lines) {
                if (!line.slno.isEmpty()) {
                    in = line.rcptno == receipt;
                    if (in)
                        total = line.total;
                }
                if (!in)
                    continue;
                if (!line.transname.isEmpty())
                    listed << line.transname + QLatin1Char('|') + plain(line.fee.toDouble()) +
                                  QLatin1Char('|') + plain(line.fine.toDouble());
                if (!line.dd_det.isEmpty())
                    payment << line.dd_det;
            }
            QStringList expected;
            for (const Stored::Line &line : rows.lines)
                expected << statementText(line).toUpper() + QLatin1Char('|') + plain(line.amount) +
                                QLatin1Char('|') + plain(line.fine);
            listed.sort();
            expected.sort();
            EXPECT_EQ(listed, expected);
            EXPECT_EQ(total, plain(rows.total));
            // Each instrument once, then the cash beside them; a receipt in cash names none.
            QStringList told;
            for (const QString &number : rows.instruments)
                told << number;
            if (!rows.instruments.isEmpty() && rows.cash > 0)
                told << QStringLiteral("Cash:- Rs. ") + plain(rows.cash);
            ASSERT_EQ(payment.size(), told.size()) << payment.join('\n').toStdString();
            for (qsizetype i = 0; i < told.size(); ++i)
                EXPECT_TRUE(payment[i].contains(told[i])) << payment[i].toStdString();
        }
        EXPECT_EQ(s.grandTotal(), grand);
        EXPECT_EQ(s.cash(), cash);
        EXPECT_EQ(double(s.drafts()), drafts);
        EXPECT_EQ(double(s.cheques()), cheques);
    }

    // On paper: each receipt's total and each instrument once, the hand-over in words.
    const AccountStatement::Statement s = statementOf(QStringLiteral("CASHIER"));
    ReportViewer::preview(
        AccountStatement::dailyReport(s, {QStringLiteral("RTO DEMO"), QStringLiteral("Rama"),
                                          QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"),
                                          QStringLiteral("15-Jun-2024")}),
        nullptr);
    const QString pdf = lastPdfText();
    for (const char *number : {"DD2000", "CQ1915"})
        EXPECT_EQ(pdf.count(QLatin1String(number)), 1) << number << "\n" << pdf.toStdString();
    EXPECT_EQ(pdf.count(QStringLiteral("ROAD TAX 01-04-23 TO")), 1) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Handed over Cash/Drafts/Cheques of Rs. ") +
                             plain(s.grandTotal()) + QStringLiteral("/- (") +
                             Main::amountInWords(s.grandTotal()).trimmed()))
        << pdf.toStdString();
}

// The consolidated statement, of the cashier and of every cashier: the tax
// under the tax's head, its surcharge under its own, its fines under theirs;
// the heads add up to the stored rows. An office that lists no head of the
// surcharges counts them with their tax.
TEST_F(ReceiptLinesTest, TheConsolidatedStatementTotalsEachPartUnderItsHead)
{
    Stored all;
    for (const QString &receipt : std::as_const(receipts)) {
        const Stored rows = stored(receipt);
        all.total += rows.total;
        for (int i = 0; i < 2; ++i) {
            all.amount[i] += rows.amount[i];
            all.fine[i] += rows.fine[i];
            all.surcharge[i] += rows.surcharge[i];
        }
    }
    ASSERT_GT(all.surcharge[0], 0);
    // Each head's amount by its particulars (without a parent's subtotal),
    // and what all of them add up to.
    const auto heads = [](const AccountStatement::Statement &s) {
        QMap<QString, QString> amounts;
        double sum = 0;
        for (const AccountStatement::HeadLine &line : s.heads) {
            amounts.insert(line.text.section(QStringLiteral(" (Rs. "), 0, 0).trimmed(), line.amount);
            if (!line.amount.isEmpty())
                sum += line.amount.chopped(2).toDouble();
        }
        amounts.insert(QStringLiteral("sum"), plain(sum));
        return amounts;
    };
    const AccountStatement::Statement own = statementOf(QStringLiteral("CASHIER"));
    const QMap<QString, QString> ownHeads = heads(own);
    EXPECT_EQ(ownHeads.value("Road Tax (TAX)"), plain(all.amount[0] - all.surcharge[0]) + "/-")
        << QStringList(ownHeads.keys()).join('\n').toStdString();
    EXPECT_EQ(ownHeads.value("-Tax Surcharge"), plain(all.surcharge[0] + all.surcharge[1]) + "/-");
    EXPECT_EQ(ownHeads.value("-Additional Tax (ATX)"), plain(all.amount[1] - all.surcharge[1]) + "/-");
    EXPECT_EQ(ownHeads.value("Penalty on Tax"), plain(all.fine[0] + all.fine[1]) + "/-");
    EXPECT_EQ(ownHeads.value("sum"), plain(all.total));
    EXPECT_EQ(own.grandTotal(), all.total);
    EXPECT_EQ(heads(statementOf(QString())).value("sum"), plain(all.total));
    // The day's surcharges as the collection totals give them, and a
    // receipt's, each break-up once.
    EXPECT_EQ(
        clsRegistrationFees()
            .getTotalComp(QStringLiteral("CS"), 0, QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"))
            .field(QStringLiteral("CSATOT"))
            .toDouble(),
        all.surcharge[0]);
    EXPECT_EQ(clsCheck().getTaxSurcharge(receipts[2]), stored(receipts[2]).surcharge[0]);

    exec("DELETE FROM ACTION_HEAD_DESC WHERE SEARCH_CODE = 'T_CESS'");
    const QMap<QString, QString> together = heads(statementOf(QStringLiteral("CASHIER")));
    EXPECT_EQ(together.value("Road Tax (TAX)"), plain(all.amount[0]) + "/-")
        << QStringList(together.keys()).join('\n').toStdString();
    EXPECT_EQ(together.value("-Additional Tax (ATX)"), plain(all.amount[1]) + "/-");
    EXPECT_EQ(together.value("sum"), plain(all.total));
}

// The draft and the cheque statement: each instrument once, with its amount.
TEST_F(ReceiptLinesTest, TheDraftAndChequeStatementsListEachInstrumentOnce)
{
    const AccountStatement::Heading heading{QStringLiteral("RTO DEMO"), QStringLiteral("Rama"),
                                            QStringLiteral("CASHIER"), QStringLiteral("15-Jun-2024"),
                                            QStringLiteral("15-Jun-2024")};
    const struct
    {
        const char *kind, *text, *number, *amount;
    } cases[] = {{"D", "DRAFT  STATEMENT", "DD2000", "2000"}, {"Q", "CHEQUE STATEMENT", "CQ1915", "1915"}};
    // A bank missing from the banks' master takes nothing off the statement: it is named by its code.
    exec("DELETE FROM BANK");
    for (const auto &c : cases) {
        const std::optional<report::Report> r = AccountStatement::draftReport(
            QLatin1String(c.kind), QLatin1String(c.text), heading, QStringLiteral("CASHIER"));
        ASSERT_TRUE(r.has_value()) << c.kind;
        EXPECT_EQ(r->caption(QStringLiteral("lblFullTot")), QLatin1String(c.amount));
        ReportViewer::preview(*r, nullptr);
        const QString pdf = lastPdfText();
        EXPECT_EQ(pdf.count(QLatin1String(c.number)), 1) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(QStringLiteral("SBI"))) << pdf.toStdString();
    }
}

// The vehicle's tax statement: each road-tax line once, the receipt's cash
// part and instruments once, after its first line.
TEST_F(ReceiptLinesTest, TheVehiclesTaxStatementTellsEachReceiptsPaymentOnce)
{
    const char *vehicles[] = {"KA04D1", "KA04D2", "KA04D3"};
    for (qsizetype i = 0; i < receipts.size(); ++i) {
        SCOPED_TRACE(vehicles[i]);
        const Stored rows = stored(receipts[i]);
        QStringList expected;
        bool told = false;
        for (const Stored::Line &line : rows.lines) {
            if (line.purCd != 58)
                continue;
            QString text =
                QStringList{spaced(line.from),
                            spaced(line.upto),
                            line.mode == QLatin1String("B") ? QStringLiteral("Balance") : QString(),
                            plain(line.amount),
                            plain(line.fine),
                            receipts[i]}
                    .join(QLatin1Char('|'));
            text += QLatin1Char('|') + (rows.kind == QLatin1String("C")   ? QStringLiteral("Cash")
                                        : rows.kind == QLatin1String("D") ? QStringLiteral("Draft")
                                                                          : QStringLiteral("Cheque"));
            if (rows.kind != QLatin1String("C") && !told) {
                // The cash of the road-tax break-ups, then the instrument.
                double roadCash = 0;
                for (db::Recordset rs = gCnn.query(
                         QStringLiteral("SELECT CASH_AMT FROM RD_TAXPAID WHERE RECP_NO = ?"), {receipts[i]});
                     !rs.eof(); rs.moveNext())
                    roadCash += rs.field(0).toDouble();
                text += QLatin1Char('|') + plain(roadCash) + QLatin1Char('|') + rows.instruments.value(0) +
                        QStringLiteral("|10 Jun 2024|") + plain(rows.drafts + rows.cheques) +
                        QStringLiteral("|SBI|MAIN");
                told = true;
            }
            expected << text;
        }
        EXPECT_EQ(clsTaxStatement().getTaxStatement(QLatin1String(vehicles[i])), expected);
    }
}

// The printed tax receipt: each purpose's lines and break-ups once, the
// total and its words those of the stored lines.
TEST_F(ReceiptLinesTest, ThePrintedReceiptTotalsTheStoredLines)
{
    for (const QString &receipt : std::as_const(receipts)) {
        SCOPED_TRACE(receipt.toStdString());
        const Stored rows = stored(receipt);
        ASSERT_TRUE(PrintPmt::printTaxRcpt(receipt, QString()));
        const report::Report &printed = capture->jobs().constLast().report;
        EXPECT_EQ(printed.caption(QStringLiteral("lblTaxAmt")), plain(rows.amount[0]));
        EXPECT_EQ(printed.caption(QStringLiteral("lblTaxPenalty")), plain(rows.fine[0]));
        EXPECT_EQ(printed.caption(QStringLiteral("lblAddlTax")),
                  rows.amount[1] > 0 ? plain(rows.amount[1]) : "");
        const QString words = plain(rows.total) + QStringLiteral("/-\r\n(in words) ") +
                              Main::amountInWords(rows.total).trimmed() + QStringLiteral(" Only");
        EXPECT_EQ(printed.caption(QStringLiteral("lblTotAmt")).trimmed(), words);
        EXPECT_TRUE(
            lastPdfText().contains(QStringLiteral("(in words) ") + Main::amountInWords(rows.total).trimmed()))
            << lastPdfText().toStdString();
    }
    // The balance of last year and this year's tax: the whole period, marked as a balance.
    ASSERT_TRUE(PrintPmt::printTaxRcpt(receipts[1], QString()));
    const report::Report &printed = capture->jobs().constLast().report;
    EXPECT_TRUE(printed.caption(QStringLiteral("lblTaxPeriod")).contains(QStringLiteral("01-Apr-2023")));
    EXPECT_TRUE(printed.caption(QStringLiteral("lblTaxPeriod")).contains(QStringLiteral("31-Mar-2025")));
    EXPECT_TRUE(
        printed.caption(QStringLiteral("lblRemark")).startsWith(QStringLiteral("(Balance/Arrear Tax)")));
}

// The certificate cites each vehicle's receipt with what it took for its
// tax, each stored line once, whatever paid it: one line in cash, an open
// balance and the year's tax by a draft and cash, three quarters and an
// additional tax by a cheque.
TEST_F(ReceiptLinesTest, TheCertificateStatesWhatTheCitedReceiptTook)
{
    gstrUserId = QStringLiteral("CASHIER");
    const char *vehicles[] = {"KA04D1", "KA04D2", "KA04D3"};
    for (qsizetype i = 0; i < receipts.size(); ++i) {
        SCOPED_TRACE(receipts[i].toStdString());
        const Stored rows = stored(receipts[i]);
        ASSERT_GT(rows.total, 0);
        const qsizetype before = capture->jobs().size();
        Print::printRC(QLatin1String(vehicles[i]), QStringLiteral("F%1").arg(i), 29,
                       QStringLiteral("Duplicate RC"), QString());
        ASSERT_EQ(capture->jobs().size(), before + 1);
        const QString sentence = capture->jobs().constLast().report.caption(QStringLiteral("lblCopyForward"));
        EXPECT_TRUE(sentence.startsWith(QStringLiteral("Tax, Adnl. S.Tax & Dealer Tax (amounting Rs. ") +
                                        plain(rows.total) +
                                        QStringLiteral(" ) as applicable is realised vide receipt no. ") +
                                        receipts[i] + QStringLiteral(" dated ")))
            << sentence.toStdString();
    }
}

// The receipt status: each line once with its own period, the receipt's
// totals, and the instruments that paid it.
TEST_F(ReceiptLinesTest, TheReceiptStatusShowsEachLineWithItsPeriodAndTheInstruments)
{
    frmTR_ReceiptStatus screen;
    for (const QString &receipt : std::as_const(receipts)) {
        SCOPED_TRACE(receipt.toStdString());
        const Stored rows = stored(receipt);
        screen.txtRcptNo->setText(receipt);
        ASSERT_TRUE(screen.validateControl(screen.txtRcptNo));
        QStringList listed, expected;
        QString total;
        for (int i = 0; i < screen.lstRcptStatus->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = screen.lstRcptStatus->topLevelItem(i);
            if (!row->text(0).isEmpty())
                listed << row->text(1) + QLatin1Char('|') + row->text(2) + QLatin1Char('|') + row->text(3);
            if (row->text(1) == QLatin1String("    GRAND TOTAL"))
                total = row->text(2);
        }
        for (const Stored::Line &line : rows.lines)
            expected << (line.purCd == 58 ? QStringLiteral("Road Tax") : QStringLiteral("Additional Tax")) +
                            QStringLiteral(" (") + rt::formatDate(line.from) + QStringLiteral(" To ") +
                            rt::formatDate(line.upto) + QStringLiteral(")|") + plain(line.amount) +
                            QLatin1Char('|') + plain(line.fine);
        listed.sort();
        expected.sort();
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(total, QStringLiteral("Rs. ") + plain(rows.total) + QStringLiteral("/-"));
        QStringList instruments;
        for (int i = 0; i < screen.lstChallanStatus->topLevelItemCount(); ++i)
            instruments << screen.lstChallanStatus->topLevelItem(i)->text(1);
        EXPECT_EQ(instruments, rows.instruments);
    }
}

// A cancelled receipt's status says so: each of its lines, when, by whom and
// why it was cancelled, beside what the receipt still holds; the instruments
// that paid it, cancelled with it. On the counter's monitor every column
// stays in view, a long reason wrapping within its own, and the screen keeps
// its width.
TEST_F(ReceiptLinesTest, TheReceiptStatusOfACancelledReceiptSaysWhenByWhomAndWhy)
{
    const QString fee = postFees(QStringLiteral("KA01A1"), {{1, 500, 50}, {20, 300, 0}}, QStringLiteral("D"),
                                 QStringLiteral("DD850"));
    TestDatabase::actAs(QStringLiteral("OFFICER"), QStringLiteral("mnuRcptCancel"));
    const QString why =
        QStringLiteral("TAX OF ANOTHER VEHICLE TAKEN UNDER THIS NUMBER: THE OWNER BROUGHT THE "
                       "REGISTRATION CERTIFICATE OF KA04D1 BACK THE SAME DAY");
    cancel(fee, QStringLiteral("KA01A1"), QStringLiteral("WRONG VEHICLE"), QStringLiteral("OFFICER"));
    cancel(receipts[0], QStringLiteral("KA04D1"), why, QStringLiteral("OFFICER"));

    frmTR_ReceiptStatus screen;
    ASSERT_TRUE(showActive(&screen));
    const int width = screen.width();
    const QString cancelled = QStringLiteral("- Cancelled by OFFICER on 15-Jun-2024, Reason: WRONG VEHICLE");
    const struct
    {
        QString receipt;
        QList<QStringList> lines;
        QString instruments;
    } cases[] = {
        {fee,
         {{"1.", "NEW REGISTRATION", "500", "50", cancelled}, {"2.", "HYPOTHECATION", "300", "0", cancelled}},
         "DD850|CANCELLED"},
        {receipts[0],
         {{"1.", "Road Tax (01-Apr-2024 To 31-Mar-2025)", "1100", "50",
           "- Cancelled by OFFICER on 15-Jun-2024, Reason: " + why}},
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.receipt.toStdString());
        screen.txtRcptNo->setText(c.receipt);
        ASSERT_TRUE(screen.validateControl(screen.txtRcptNo));
        EXPECT_TRUE(screen.lblRegnNo->text().endsWith(QStringLiteral("       Receipt Cancelled")))
            << screen.lblRegnNo->text().toStdString();
        QList<QStringList> lines;
        QStringList totals;
        for (int i = 0; i < screen.lstRcptStatus->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = screen.lstRcptStatus->topLevelItem(i);
            QStringList cells;
            for (int column = 0; column < 5; ++column)
                cells << row->text(column);
            if (!cells[0].isEmpty())
                lines << cells;
            else if (cells[1].startsWith(QLatin1String("    ")))
                totals << cells[1].trimmed() + QLatin1Char('=') + cells[2];
        }
        EXPECT_EQ(lines, c.lines);
        double fees = 0, fines = 0;
        for (const QStringList &line : c.lines) {
            fees += line[2].toDouble();
            fines += line[3].toDouble();
        }
        // The receipt now holds nothing; what was cancelled is told apart.
        EXPECT_EQ(totals, (QStringList{"TOTAL=Rs. 0/-", "GRAND TOTAL=Rs. 0/-",
                                       "CANCELLED=Rs. " + plain(fees) + "/-"}));
        QStringList instruments;
        for (int i = 0; i < screen.lstChallanStatus->topLevelItemCount(); ++i)
            instruments << screen.lstChallanStatus->topLevelItem(i)->text(1) + QLatin1Char('|') +
                               screen.lstChallanStatus->topLevelItem(i)->text(5);
        EXPECT_EQ(instruments.join(QLatin1Char(',')), c.instruments);
        EXPECT_EQ(screen.disposeForm()->lstRcptReject->topLevelItemCount(), 0);
        // Every column in view and every cell whole, the screen as wide as it opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen.width(), width);
        EXPECT_EQ(
            (partsOffTheMonitor(&screen) + partsOutOfView(&screen) + listColumnsCut(&screen)).join(", "),
            QString());
        for (const QTreeWidget *list : {screen.lstRcptStatus, screen.lstChallanStatus}) {
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                for (int column = 0; column < list->columnCount(); ++column)
                    EXPECT_TRUE(showsWhole(list, list->model()->index(i, column)))
                        << list->objectName().toStdString() << " row " << i << " column " << column << ": "
                        << list->topLevelItem(i)->text(column).toStdString();
        }
    }
}
