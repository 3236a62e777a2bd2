// A payment taken at another office under a number that this office's book
// gives one of its own receipts too: the two stay apart through the tax
// collection, the cancellation and the statements, and a receipt of another
// office that paid several vehicles counts once.
#include "common/OtherOfficeReceipt.h"
#include "../taxengine/LedgerFixture.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "register/vehicle/clsCheck.h"
#include "reports/forms/frmTR_ReceiptStatus.h"
#include "statements/AccountStatement.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

const QString kDay = QStringLiteral("15-Jun-2024");

// A number given by this office's book and by another office: this office's
// receipt of one vehicle, the other office's of one or of several.
struct ReceiptCase
{
    QString number;
    QString ownVehicle;
    double own;
    QStringList elsewhere; // the vehicles the other office's receipt paid
    double each;
    bool elsewhereFirst; // recorded before this office's book reaches the number
    bool dayBefore;      // recorded here on the day before
};
const ReceiptCase kReceiptCases[] = {
    {QStringLiteral("R1"), QStringLiteral("KA02B2"), 1900, {QStringLiteral("KA08H8")}, 900, false, false},
    {QStringLiteral("R2"),
     QStringLiteral("KA02B3"),
     700,
     {QStringLiteral("KA08H9"), QStringLiteral("KA08J1")},
     450,
     true,
     false},
    {QStringLiteral("R3"), QStringLiteral("KA02B4"), 500, {QStringLiteral("KA08J2")}, 300, true, true},
};

class OtherOfficeReceiptTest : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAllBook("R", 1, 100);
        for (const ReceiptCase &c : kReceiptCases) {
            if (c.elsewhereFirst)
                payElsewhere(c);
            tax::CollectionLine line = taxLine(c.ownVehicle, c.own);
            line.cashAmt = c.own;
            EXPECT_EQ(tax::parseReceiptList(save({text(line)})), QStringList{c.number});
            if (!c.elsewhereFirst)
                payElsewhere(c);
        }
    }
    // The other office's receipt of the case's number, entered here.
    void payElsewhere(const ReceiptCase &c)
    {
        QStringList lines;
        for (const QString &vehicle : c.elsewhere)
            lines << text(taxLine(vehicle, c.each));
        const QString office = tax::formatOtherOfficePayment({QStringLiteral("HASSAN RTO"), c.number,
                                                              QStringLiteral("12-Jun-2024"),
                                                              c.each * double(c.elsewhere.size())});
        QString result;
        if (c.dayBefore) {
            const TestDatabase::AtCounter counter("CASH1", {"mnuTaxCalc"}, QDate(2024, 6, 14));
            result = slab.UpdateRoadTax(lines, "14-Jun-2024", "CASH1", "O", {}, office);
        } else {
            result = save(lines, "O", {}, office);
        }
        EXPECT_EQ(tax::parseReceiptList(result), QStringList(c.elsewhere.size(), c.number))
            << result.toStdString();
    }
    // CASH1's statement of the day: each receipt's total by its number.
    static AccountStatement::Statement statement()
    {
        clsCheck check;
        const QString run = clsCheck::newStatementRun();
        EXPECT_EQ(check.setAcctStmt(run, "CASH1", kDay, kDay, true, true, true, true, true), "success");
        AccountStatement::Statement s;
        s.cashierId = "CASH1";
        AccountStatement::readLines(s, run, check.getAcctStmt(run));
        check.DropTmpTable(run);
        return s;
    }
    // Another office's payment by the number it wrote, and where it was
    // paid (the instrument's column of its last line names it).
    static QStringList totals(const AccountStatement::Statement &s)
    {
        QStringList listed;
        QString where;
        const auto close = [&] {
            if (!listed.isEmpty() && !where.isEmpty())
                listed.last().replace(QLatin1Char('='), QStringLiteral(" (") + where + QStringLiteral(")="));
            where.clear();
        };
        for (const AccountStatement::Line &line : s.lines) {
            if (!line.slno.isEmpty()) {
                close();
                listed << line.rcptno + QLatin1Char('=') + line.total;
            }
            if (line.dd_det.startsWith(QLatin1String("Other Office")))
                where = line.dd_det;
        }
        close();
        return listed;
    }
    // The rows each receipt holds, "tax/break-ups/payment/clearances", the
    // receipts' apart by a blank.
    QString everyRowOf(const QStringList &receipts)
    {
        QStringList each;
        for (const QString &receipt : receipts) {
            QStringList held;
            for (const char *table : {"RD_TAX", "RD_TAXPAID", "OTH_OFF_PAYMENT"})
                held << QString::number(rows(QLatin1String(table), "RECP_NO = ?", {receipt}));
            held << QString::number(rows("TAX_CLEAR", "TCR_NO = ?", {receipt}));
            each << held.join(QLatin1Char('/'));
        }
        return each.join(QLatin1Char(' '));
    }
    double stored(const QString &where)
    {
        return database->scalar(QStringLiteral("SELECT TOTAL(TAX_AMT + FINE) FROM RD_TAX WHERE ") + where)
            .toDouble();
    }
};

} // namespace

TEST_F(OtherOfficeReceiptTest, AnEqualNumberIsBookedApartAndEveryStatementCountsEachOnce)
{
    for (const ReceiptCase &c : kReceiptCases) {
        const QString key = OtherOfficeReceipt::key(c.number);
        const qint64 n = c.elsewhere.size();
        SCOPED_TRACE(c.number.toStdString());
        // This office's receipt holds its own vehicle's line alone.
        EXPECT_EQ(rows("RD_TAX", "RECP_NO = ?", {c.number}), 1);
        EXPECT_EQ(
            rows("RD_TAX", "RECP_NO = ? AND R_REG_NO = ? AND DRAFT_CASH = 'C'", {c.number, c.ownVehicle}), 1);
        EXPECT_EQ(rows("RD_TAXPAID", "RECP_NO = ?", {c.number}), 1);
        EXPECT_EQ(rows("TAX_CLEAR", "TCR_NO = ?", {c.number}), 1);
        // The other office's, every vehicle it paid, under its key; recorded once.
        EXPECT_EQ(rows("RD_TAX", "RECP_NO = ? AND DRAFT_CASH = 'O'", {key}), n);
        EXPECT_EQ(rows("RD_TAXPAID", "RECP_NO = ?", {key}), n);
        EXPECT_EQ(rows("TAX_CLEAR", "TCR_NO = ?", {key}), n);
        EXPECT_EQ(rows("OTH_OFF_PAYMENT", "OFF_RCPT_NO = ? AND RECP_NO = ? AND OFF_RCPT_AMT = ?",
                       {c.number, key, c.each * double(n)}),
                  1);
    }

    // The day's statement: this office's receipts in the order of their
    // numbers, the other office's entered that day after them.
    const AccountStatement::Statement s = statement();
    EXPECT_EQ(totals(s).join('|').toStdString(),
              "R1=1900|R2=700|R3=500|R1 (Other Office:- HASSAN RTO)=900|R2 (Other Office:- HASSAN RTO)=900");
    const QString today = QStringLiteral("RECP_DT = '2024-06-15'");
    EXPECT_EQ(s.grandTotal(), stored(today));
    EXPECT_EQ(s.grandTotal(), 4900);
    EXPECT_EQ(s.paidElsewhere, stored(today + QStringLiteral(" AND DRAFT_CASH = 'O'")));
    EXPECT_EQ(s.paidElsewhere,
              database->scalar("SELECT TOTAL(OFF_RCPT_AMT) FROM OTH_OFF_PAYMENT WHERE OP_DT = '2024-06-15'")
                  .toDouble());
    EXPECT_EQ(s.cash(), 3100);
    // The day's totals and the instruments' summary count what was paid there once.
    EXPECT_TRUE(fees.getTotalAccount(kDay, "CASH1").contains("Paid at Other Office:   Rs.1800\r\n"));
    EXPECT_EQ(slab.GetTotOtherThanCashAmt("CASH1", "01-Jun-2024", kDay, "O"), 2100);
}

TEST_F(OtherOfficeReceiptTest, CancellingOneOfAnEqualNumberNeverTouchesTheOther)
{
    const QString held = everyRowOf({"R1/O", "R2", "R3/O"});
    EXPECT_EQ(held, "1/1/1/1 1/1/0/1 1/1/1/1");
    // This office's R1 and R3 (the other office's R3, entered the day
    // before, does not make it a receipt of an earlier day), and the other
    // office's R2 with both its vehicles.
    EXPECT_EQ(fees.cancelReceipt("R1", "KA02B2", "Wrong vehicle", false, false, kDay, "CASH1"), "success");
    EXPECT_EQ(fees.cancelReceipt("R3", "KA02B4", "Wrong vehicle", false, false, kDay, "CASH1"), "success");
    EXPECT_EQ(fees.cancelReceipt("R2/O", "KA08J1", "Wrong vehicle", false, false, kDay, "CASH1"), "success");
    EXPECT_EQ(everyRowOf({"R1/O", "R2", "R3/O"}), held) << "the other of each number stays";
    EXPECT_EQ(everyRowOf({"R1", "R2/O", "R3"}), "0/0/0/0 0/0/0/0 0/0/0/0");
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(RECP_NO || ':' || R_REG_NO) FROM (SELECT RECP_NO, R_REG_NO "
                           "FROM RD_TAX_CANCEL ORDER BY RECP_NO, R_REG_NO)")
                  .toString(),
              "R1:KA02B2,R2/O:KA08H9,R2/O:KA08J1,R3:KA02B4");

    // The statement lists what stands and names exactly what was cancelled.
    const AccountStatement::Statement s = statement();
    EXPECT_EQ(totals(s).join('|').toStdString(), "R2=700|R1 (Other Office:- HASSAN RTO)=900");
    EXPECT_EQ(s.cancelledRcpts, "R1, R3, R2 of HASSAN RTO");
    EXPECT_EQ(s.grandTotal(), stored("RECP_DT = '2024-06-15'"));
    EXPECT_EQ(s.paidElsewhere, 900);

    // The other office's receipt, free again, may be entered anew, under a
    // key of its own: the cancelled one keeps R2/O. This office's book never
    // gives R1 again.
    payElsewhere(kReceiptCases[1]);
    EXPECT_EQ(everyRowOf({"R2/O", "R2/OB"}), "0/0/0/0 2/2/1/2");
}

// An office of the previous release: it recorded tax paid at another office
// under that office's number itself, and the upgrade that gave keys left
// each payment whose number one of this office's receipts also has merged
// with the receipt. Brought forward, each is told apart by its vehicles and
// its break-ups' amounts and payment, or, where they cannot be (R4, both
// break-ups of Rs.600 in cash, as the earlier counter stored a payment made
// elsewhere below its dues), named in the office's notes and kept from any
// cancellation. Then cancelled, looked up and put on the statement.
TEST_F(OtherOfficeReceiptTest, AnOfficeOfThePreviousReleaseIsToldApartWhereItsRowsAllowAndNamesTheRest)
{
    tax::CollectionLine own = taxLine("KA02B5", 600);
    own.cashAmt = 600;
    ASSERT_EQ(tax::parseReceiptList(save({text(own)})), QStringList{"R4"});
    payElsewhere({QStringLiteral("R4"), {}, 0, {QStringLiteral("KA08J3")}, 600, false, false});
    // As the previous release stored them: under the other office's number.
    for (const char *number : {"R1", "R2", "R3", "R4"}) {
        const QVariantList rename{QLatin1String(number), OtherOfficeReceipt::key(QLatin1String(number))};
        for (const char *table : {"RD_TAX", "RD_TAXPAID", "OTH_OFF_PAYMENT", "TAX_BALANCE"})
            database->exec(
                QStringLiteral("UPDATE %1 SET RECP_NO = ? WHERE RECP_NO = ?").arg(QLatin1String(table)),
                rename);
        database->exec("UPDATE TAX_CLEAR SET TCR_NO = ? WHERE TCR_NO = ?", rename);
    }
    database->exec("UPDATE RD_TAXPAID SET CASH_AMT = 600 WHERE RECP_NO = 'R4'");
    ASSERT_EQ(everyRowOf({"R2"}), "3/3/1/3");

    // Brought forward by this program.
    gCnn.execute("DELETE FROM SCHEMA_SCRIPTS WHERE NAME >= '0072'");
    gCnn.execute("DELETE FROM SCHEMA_VERSION");
    gCnn.execute("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (71, '2024-06-01 00:00:00')");
    ASSERT_EQ(OfficeSchema::upgrade(gCnn), 71);
    EXPECT_EQ(everyRowOf({"R1", "R2", "R3"}), "1/1/0/1 1/1/0/1 1/1/0/1");
    EXPECT_EQ(everyRowOf({"R1/O", "R2/O", "R3/O"}), "1/1/1/1 2/2/1/2 1/1/1/1");
    EXPECT_EQ(rows("RD_TAX", "RECP_NO LIKE 'R_/O' AND DRAFT_CASH <> 'O'") +
                  rows("RD_TAX", "RECP_NO NOT LIKE '%/O' AND DRAFT_CASH = 'O' AND RECP_NO <> 'R4'"),
              0);
    EXPECT_EQ(rows("RD_TAXPAID", "RECP_NO LIKE 'R_/O' AND (CASH_AMT <> 0 OR DRAFT_CD <> '')"), 0);
    EXPECT_EQ(everyRowOf({"R4"}), "2/2/1/2");
    const QString note = OfficeNotes::all(gCnn).constLast().text;
    for (const char *told :
         {"- Receipt No R1 of HASSAN RTO (tax paid there for Registration No KA08H8) now stands apart as "
          "R1/O, "
          "beside this office's Receipt No R1 (Registration No KA02B2).",
          "- Receipt No R2 of HASSAN RTO (tax paid there for Registration No KA08H9, KA08J1) now stands "
          "apart "
          "as R2/O, beside this office's Receipt No R2 (Registration No KA02B3).",
          "- Receipt No R4 of HASSAN RTO (tax paid there for Registration No KA08J3) still stands under this "
          "office's Receipt No R4 (Registration No KA02B5): a line of purpose 58 of the receipt and one of "
          "the "
          "payment are both of Rs.600 with a fine of Rs.0, and their break-ups cannot be told apart. Neither "
          "is cancelled until the two are told apart by hand."})
        EXPECT_TRUE(note.contains(QLatin1String(told))) << told << "\n" << note.toStdString();

    // Cancelled: this office's R1 alone; R4 not at all, naming why.
    EXPECT_EQ(fees.cancelReceipt("R1", "KA02B2", "Wrong vehicle", false, false, kDay, "CASH1"), "success");
    EXPECT_EQ(everyRowOf({"R1", "R1/O"}), "0/0/0/0 1/1/1/1");
    EXPECT_EQ(fees.cancelReceipt("R4", "KA02B5", "Wrong vehicle", false, false, kDay, "CASH1"),
              "Error: Receipt No R4 holds, under the same number, the tax of Registration No KA08J3 paid at "
              "HASSAN RTO, which an earlier program recorded so; it is not cancelled until the two are told "
              "apart (the office's notes name it).");
    EXPECT_EQ(everyRowOf({"R4"}), "2/2/1/2");

    // Looked up: this office's R2 holds its own line, and names the other
    // office's of its number; that one is found by its key, with the office.
    frmTR_ReceiptStatus screen;
    const auto status = [&screen](const QString &receipt) {
        screen.txtRcptNo->setText(receipt);
        EXPECT_TRUE(screen.validateControl(screen.txtRcptNo));
        QStringList shown{screen.lblRegnNo->text()};
        for (int i = 0; i < screen.lstRcptStatus->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = screen.lstRcptStatus->topLevelItem(i);
            if (row->text(1) == QLatin1String("    GRAND TOTAL"))
                shown << row->text(2);
        }
        return shown;
    };
    QStringList r2 = status("R2");
    EXPECT_EQ(r2.value(1), "Rs. 700/-");
    EXPECT_TRUE(r2.value(0).startsWith("Registration No: KA02B3")) << r2.value(0).toStdString();
    EXPECT_TRUE(
        r2.value(0).endsWith("\nReceipt No R2 of HASSAN RTO is recorded here as R2/O: type R2/O to see it."))
        << r2.value(0).toStdString();
    r2 = status("R2/O");
    EXPECT_EQ(r2.value(1), "Rs. 900/-");
    EXPECT_TRUE(r2.value(0).contains("       Paid at: HASSAN RTO")) << r2.value(0).toStdString();
    // Cancelled, the other office's receipt is still found, by its key and
    // beside this office's receipt of its number, with its cancelled lines.
    ASSERT_EQ(fees.cancelReceipt("R2/O", "KA08H9", "Wrong vehicle", false, false, kDay, "CASH1"), "success");
    r2 = status("R2/O");
    EXPECT_TRUE(r2.value(0).startsWith("Registration No: KA08H9")) << r2.value(0).toStdString();
    EXPECT_TRUE(r2.value(0).contains("       Receipt Cancelled")) << r2.value(0).toStdString();
    EXPECT_EQ(screen.lstRcptStatus->topLevelItem(0)->text(2), "450");
    EXPECT_TRUE(status("R2").value(0).endsWith(
        "\nReceipt No R2 of HASSAN RTO is recorded here as R2/O (cancelled): type R2/O to see it."));

    // On the statement each stands on its own line of receipts (R4, not
    // told apart, holds this office's line and the payment's).
    const AccountStatement::Statement s = statement();
    EXPECT_EQ(totals(s).join('|').toStdString(),
              "R2=700|R3=500|R4 (Other Office:- HASSAN RTO)=1200|R1 (Other Office:- HASSAN RTO)=900");
    EXPECT_EQ(s.cancelledRcpts, "R1, R2 of HASSAN RTO");
    EXPECT_EQ(s.grandTotal(), stored("RECP_DT = '2024-06-15'"));
}
