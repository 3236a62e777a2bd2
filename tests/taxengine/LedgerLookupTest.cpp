// Ledger look-ups, balances and orders, and the instrument summaries.
#include "LedgerFixture.h"

#include "platform/runtime/Dates.h"

// Runs the ledger's look-ups against a test database. Cases put rows in through the ledger's own
// writers or by plain SQL and then compare what the look-ups answer, mostly by number of rows or
// by receipt numbers in order. The set-up adds one book with prefix T, so the numbers a case
// expects follow from the order of its saves; moving a save changes them. Where a state cannot
// come from a save alone, such as an older receipt date, the case edits the tables between writing
// and reading. The last case compares table layouts only and needs no book.
class LedgerLookupTest : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The book is open to every cashier, so a save by CASH2 draws from the same run of numbers
        // as one by CASH1.
        addAllBook("T", 1, 100);
    }
    // Reads the recordset to its end and keeps both order and repeats: a receipt with two matching
    // lines is listed twice.
    QStringList receipts(db::Recordset rs, const QString &column = "RECP_NO")
    {
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(column);
        return out;
    }
};

TEST_F(LedgerLookupTest, PaymentsOfAVehicleAcrossBothTaxTables)
{
    tax::CollectionLine early = taxLine("A", 100);
    // This line ends before 1 April, unlike the quarter's other lines, so that the look-up from
    // that date has something to leave out.
    early.fromDate = "01-Jan-2024";
    early.uptoDate = "31-Mar-2024";
    save({text(early), text(taxLine("A", 50, 59))}); // T1, paid 15-Jun
    // The order leaves 500 open for the quarter, exactly what the balance line of the next save
    // collects.
    orderBalance("A", "01-Apr-2024", "30-Jun-2024", 500);
    ASSERT_FALSE(save({text(balanceLine("A", "01-Apr-2024", "30-Jun-2024", 500)), text(taxLine("A", 30, 98))})
                     .startsWith("Error")); // T2
    // The payment day is moved in both twin tables. T1 then counts as paid on 1 March, before the
    // date asked for below, while T2 keeps 15 June.
    database->exec("UPDATE RD_TAX SET RECP_DT = '2024-03-01' WHERE RECP_NO = 'T1'");
    database->exec("UPDATE ARD_TAX SET RECP_DT = '2024-03-01' WHERE RECP_NO = 'T1'");

    // Purpose 0 takes in all purposes: two lines of T1 and two of T2 make 4. A date that cannot be
    // read does not narrow the answer, so purpose 59 still finds its one line.
    EXPECT_EQ(slab.GetPaymentAfter("A", "", 0).recordCount(), 4);
    EXPECT_EQ(slab.GetPaymentAfter("A", "not a date", 59).recordCount(), 1);
    // Paid before the date for a period from it, or paid on or after it.
    EXPECT_EQ(receipts(slab.GetPaymentAfter("A", "01-Apr-2024", 0)), (QStringList{"T1", "T2", "T2"}));
    // T2 also holds a line of purpose 58, the collected balance, yet only T1 is expected here;
    // GetTaxPaidDtl below counts both.
    EXPECT_EQ(receipts(slab.GetLastFromRD_Tax("A", 58, "01-Jan-2024")), QStringList{"T1"});
    EXPECT_EQ(slab.GetLastFromRD_TaxPaid("T2", 58).recordCount(), 1);
    EXPECT_EQ(slab.GetTaxPaidDtl("A", 58).recordCount(), 2);
    EXPECT_EQ(slab.GetTaxRcptDtl("T1").recordCount(), 2);
    EXPECT_EQ(slab.getTaxFee("T2").recordCount(), 1);
    EXPECT_EQ(slab.getTaxDate("T2").recordCount(), 1);
    EXPECT_EQ(slab.GetTaxReceipt("T1").recordCount(), 1);
}

TEST_F(LedgerLookupTest, TheLatestBreakUpComparesReceiptNumbersAsNumbers)
{
    for (const char *rcpt : {"9", "10", "R2"})
        database->exec("INSERT INTO RD_TAXPAID (RECP_NO, REGN_NO, PUR_CD) VALUES (?, 'A', 58)",
                       {QString(rcpt)});
    // With R2 moved to vehicle B, A is left with 9 and 10. Compared as text, 9 would be the
    // greater; as numbers, 10 is.
    database->exec("UPDATE RD_TAXPAID SET REGN_NO = 'B' WHERE RECP_NO = 'R2'");
    EXPECT_EQ(receipts(slab.GetMaxFromRD_TaxPaid("A", 58)), QStringList{"10"});
    EXPECT_TRUE(slab.GetMaxFromRD_TaxPaid("C", 58).eof());
}

// A vehicle's payments of one day come in the order their receipts were
// taken, never as their numbers compare as text: T9 before T10 of one book,
// another office's payment recorded after them. Receipts of an earlier
// release, which carry no place in that order, come first on their day, by
// their running numbers.
TEST_F(LedgerLookupTest, PaymentsComeInTheOrderTheirReceiptsWereTaken)
{
    // Starting at 9 makes the next two receipts T9 and T10, the step at which text order and
    // number order part, since T10 sorts before T9 as text.
    database->exec("UPDATE RCPTNO_MAST SET CURRENT_NO = 9 WHERE PREFIX = 'T'");
    const auto quarter = [](const char *from, const char *upto) {
        tax::CollectionLine line = taxLine("A", 100);
        line.fromDate = QLatin1String(from);
        line.uptoDate = QLatin1String(upto);
        line.cashAmt = 100;
        return text(line);
    };
    ASSERT_EQ(save({quarter("01-Apr-2024", "30-Jun-2024")}), tax::formatReceiptList({"T9"}));
    ASSERT_EQ(save({quarter("01-Jul-2024", "30-Sep-2024")}), tax::formatReceiptList({"T10"}));
    tax::CollectionLine elsewhere = taxLine("A", 100);
    elsewhere.fromDate = "01-Oct-2024";
    elsewhere.uptoDate = "31-Dec-2024";
    // The save answers the other office's own number, MYS/77, but the look-ups below give the key
    // it is stored under, MYS/77/O.
    ASSERT_EQ(save({text(elsewhere)}, "O", {},
                   tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/77", "14-Jun-2024", 100})),
              tax::formatReceiptList({"MYS/77"}));
    EXPECT_EQ(receipts(slab.GetPaymentAfter("A", "", 58)), (QStringList{"T9", "T10", "MYS/77/O"}));

    // Emptying this table takes their place in the order from the three receipts so far, as if an
    // earlier release had written them. T11, saved afterwards, has a place and must come after
    // them.
    database->exec("DELETE FROM RECEIPT_ENTRY");
    ASSERT_EQ(save({quarter("01-Jan-2025", "31-Mar-2025")}), tax::formatReceiptList({"T11"}));
    EXPECT_EQ(receipts(slab.GetPaymentAfter("A", "", 58)), (QStringList{"T9", "T10", "MYS/77/O", "T11"}));
    EXPECT_EQ(receipts(slab.GetLastFromRD_Tax("A", 58, "01-Apr-2024")),
              (QStringList{"T9", "T10", "MYS/77/O", "T11"}));
}

TEST_F(LedgerLookupTest, FeeLinesOfAReceiptWithTheirSchedule)
{
    // The schedule row's code 99 equals the purpose of the receipt's second line. The tax line on
    // the same receipt has another purpose, so one row is expected.
    database->exec("INSERT INTO ACTION (A_CODE, A_DESC, A_FEES) VALUES (99, 'SERVICE FEE', 20)");
    save({text(taxLine("A", 100)), text(taxLine("A", 20, 99))});
    db::Recordset fee = slab.GetActionFee("T1", 99);
    ASSERT_EQ(fee.recordCount(), 1);
    EXPECT_EQ(fee.text("A_DESC"), "SERVICE FEE");
}

TEST_F(LedgerLookupTest, ClearanceOrdersReplaceBalancesExcessesAndTheClearance)
{
    // Four rows that the order must treat differently: A's open tax of 10 under purpose 59, A's
    // refund of 25, B's excess of 40, and a row of A that already carries receipt T9.
    database->exec(
        "INSERT INTO TAX_BALANCE (REGN_NO, PUR_CD, BAL_TAX, BAL_FINE, EXCESS_AMT, REFUND_AMT, RECP_NO) "
        "VALUES ('A', 59, 10, 0, 0, 0, NULL), ('A', 58, 0, 0, 0, 25, NULL), ('B', 58, 0, 0, 40, 0, NULL), "
        "('A', 58, 99, 0, 0, 0, 'T9')");
    TaxClearOrder order;
    order.strVehNo = "A";
    order.strClearFm = "01-Apr-2024";
    order.strClearTo = "31-Mar-2025";
    order.longBalRT = 300;
    order.longRefundRT = 50;
    order.strUser = gstrUserId;
    order.strOpDate = "15-Jun-2024";
    EXPECT_EQ(slab.UpdateTaxClear(order), "success");
    db::Recordset balance = slab.GetTaxBalance("A", 0);
    // One row for all purposes shows that the 10 under purpose 59 is gone too, and that the 99 on
    // receipt T9 does not count as open.
    ASSERT_EQ(balance.recordCount(), 1);
    EXPECT_EQ(balance.field("BAL_TAX").toLongLong(), 300);
    EXPECT_EQ(balance.field("PUR_CD").toLongLong(), 58);
    // The earlier refund-only row is replaced, not kept beside the new one.
    db::Recordset refund = slab.GetTaxRefund("A", 58);
    ASSERT_EQ(refund.recordCount(), 1);
    EXPECT_EQ(refund.field("REFUND_AMT").toLongLong(), 50);
    EXPECT_EQ(slab.GetTaxExcess("B", 58).recordCount(), 1);
    // A row tied to a receipt stays in the table; the order replaces only A's rows without one.
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO = 'T9'"), 1);

    // This collection gives A a clearance under T1, which the second order then has to supersede.
    save({text(taxLine("A", 100))});
    TaxClearOrder clear;
    clear.strVehNo = "A";
    clear.strClearFm = "01-Apr-2024";
    clear.strClearTo = "31-Mar-2030";
    clear.strOrderBy = "DTC";
    clear.strOrderNo = "ORD/1";
    clear.strOrderDt = "10-Jun-2024";
    clear.strUser = gstrUserId;
    clear.strOpDate = "15-Jun-2024";
    EXPECT_EQ(slab.UpdateTaxClear(clear), "success");
    // The superseded clearance is moved to the history, not lost, and the vehicle keeps a single
    // current row, now under the order's number.
    EXPECT_EQ(rows("TAX_CLEAR_HIST", "TCR_NO = 'T1'"), 1);
    EXPECT_EQ(rows("TAX_CLEAR"), 1);
    EXPECT_EQ(rows("TAX_CLEAR",
                   "TCR_NO = 'ORD/1' AND ISS_AUTH = 'DTC' AND CLEAR_TO = '2030-03-31' AND PUR_CD = 58"),
              1);
    // Despite the method's name, the answer is the last day of the clearance, not its first.
    EXPECT_EQ(slab.GetLastClearFromDate(58, "A"), "31-Mar-2030");
}

TEST_F(LedgerLookupTest, ManualOrdersAreRecordedAndStopped)
{
    QMap<QString, QString> order{
        {"REGN_NO", "A"},       {"M_TAX_FROM", "01-Apr-2024"}, {"M_TAX58_AMT", "1200"},
        {"M_TAX59_AMT", "300"}, {"ORDER_NO", "O/7"},           {"ORDER_BY", "DTC"},
        {"REMARKS", "court"},   {"DEAL_CD", gstrUserId},       {"OP_DT", "15-Jun-2024"}};
    EXPECT_EQ(slab.UpdateManualTax(order), "success");
    // The amount ends in two letters O instead of zeros, so it is no number and the whole order is
    // refused.
    order["M_TAX58_AMT"] = "12OO";
    EXPECT_EQ(slab.UpdateManualTax(order), "Error");
    // An order whose from-date cannot be read is refused, not stored without one.
    order["M_TAX58_AMT"] = "1200";
    for (const QString &from : {QString("31-Apr-2024"), QString("soon"), QString()}) {
        order["M_TAX_FROM"] = from;
        EXPECT_EQ(slab.UpdateManualTax(order), "Error") << from.toStdString();
    }
    // One order was accepted and four were refused, so a single row proves that no refusal left
    // anything behind.
    EXPECT_EQ(rows("TAX_MANUAL"), 1);
    db::Recordset pending = slab.GetTaxManualOrderPending("A");
    ASSERT_EQ(pending.recordCount(), 1);
    EXPECT_EQ(pending.field("M_TAX_FROM").toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(slab.UpdateStopManualTax("A", gstrUserId), "success");
    EXPECT_TRUE(slab.GetTaxManualOrderPending("A").eof());
    // Stopping marks the row with the user and the day and keeps it; only the look-up of pending
    // orders leaves it out.
    EXPECT_EQ(rows("TAX_MANUAL", "STOP_DEAL_CD = 'CASH1' AND STOP_DATE = '2024-06-15'"), 1);
    // No order in force: nothing is stopped, and that is said.
    EXPECT_EQ(slab.UpdateStopManualTax("B", gstrUserId), "Error: No manual tax order of B is in force.");
}

TEST_F(LedgerLookupTest, WelfareCollectionsTakeAReceiptNumberAndTheirInstrument)
{
    EXPECT_EQ(slab.UpdateWelfareTax("A", 40000, "D", "CASH1", "DD7", "10-Jun-2024", "SBI", "MAIN"), "T1");
    db::Recordset welfare = gCnn.query("SELECT * FROM TAX_WELFARE");
    EXPECT_EQ(welfare.field("WELFARE_AMT").toLongLong(), 40000);
    // The welfare row points to its instrument by the code the draft was stored under. The cash
    // payment below has no instrument and holds 0.
    EXPECT_EQ(welfare.field("DRAFT_CD").toLongLong(),
              count("SELECT DRAFT_CD FROM TAX_DRAFT WHERE DRAFT_NUM = 'DD7'"));
    EXPECT_EQ(slab.UpdateWelfareTax("A", 10, "C", "CASH1", "", "", "", ""), "T2");
    EXPECT_EQ(rows("TAX_WELFARE", "RCPT_NO = 'T2' AND DRAFT_CD = 0"), 1);
    database->exec("UPDATE RCPTNO_MAST SET EXPIRED = 'Y'");
    EXPECT_EQ(slab.UpdateWelfareTax("A", 10, "Q", "CASH1", "CQ1", "10-Jun-2024", "SBI", "MAIN"),
              "Error: NoBook");
    // Without a running book the cheque must not be stored either: the one row left is DD7 from
    // the first payment.
    EXPECT_EQ(rows("TAX_DRAFT"), 1);
    database->exec("INSERT INTO AUDIT_RECOVERY (REGN_NO, AUDIT_PARA) VALUES ('A', 'P12')");
    EXPECT_EQ(slab.GetAuditPara("A").text("AUDIT_PARA"), "P12");
}

TEST_F(LedgerLookupTest, InstrumentSummariesOfACashier)
{
    database->exec("INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK'), ('AXB', 'AXIS BANK')");
    // The lines of two vehicles in one save take a receipt each, T1 and T2, paid by the same two
    // drafts.
    save({text(taxLine("A", 1000)), text(taxLine("B", 500))}, "D",
         {draft("DD1", 1000.5), tax::formatDraftItem({"D", "DD2", "10-Jun-2024", 500, "AXB", "X"})});
    save({text(taxLine("C", 100))}, "Q", {draft("CQ1", 100, "Q")}, {}, "CASH2");
    save({text(taxLine("D", 70))}, "O", {}, tax::formatOtherOfficePayment({"MYS", "M1", "14-Jun-2024", 70}));

    EXPECT_EQ(receipts(slab.GetAllPrintedTaxRcptNo("CASH1", "15-Jun-2024")),
              (QStringList{"M1/O", "T1", "T2"}));
    // The drafts add up to 1500.5, but a whole 1500 is expected, and once only although two
    // receipts share them.
    EXPECT_EQ(slab.GetTotOtherThanCashAmt("CASH1", "15-Jun-2024", "15-Jun-2024", "D"), 1500);
    // An empty user means all cashiers, which brings in the cheque taken by CASH2.
    EXPECT_EQ(slab.GetTotOtherThanCashAmt("", "01-Jun-2024", "30-Jun-2024", "Q"), 100);
    EXPECT_EQ(slab.GetTotOtherThanCashAmt("CASH2", "01-Jun-2024", "30-Jun-2024", "D"), 0);
    // Paid elsewhere counts on the day it was entered here, not on the other office's receipt date.
    EXPECT_EQ(slab.GetTotOtherThanCashAmt("", "15-Jun-2024", "15-Jun-2024", "O"), 70);
    EXPECT_EQ(slab.GetTotOtherThanCashAmt("CASH1", "14-Jun-2024", "14-Jun-2024", "O"), 0);
    EXPECT_EQ(receipts(slab.getAllDrafts("D", "01-Jun-2024", "30-Jun-2024", ""), "DRAFT_NUM"),
              (QStringList{"DD2", "DD1"}));
    const QString list = gCnn.query("SELECT DRAFT_CD FROM RD_TAXPAID WHERE RECP_NO = 'T1'").text("DRAFT_CD");
    // The stored text is a list of draft codes, so one receipt leads to both drafts. An empty
    // list, or a code that is not stored, gives no rows.
    EXPECT_EQ(slab.GetDraftDetails(list).recordCount(), 2);
    EXPECT_TRUE(slab.GetDraftDetails("").eof());
    EXPECT_EQ(slab.GetDraftDetails(",12,").recordCount(), 0);
    // The other office's payment by the key its tax stands under here.
    EXPECT_EQ(slab.GetOthOffDetails("M1/O", 58).recordCount(), 1);
    EXPECT_TRUE(slab.GetOthOffDetails("M1", 58).eof());
}

TEST_F(LedgerTest, EveryTwinKeepsItsTablesColumnsInOrder)
{
    // Name and type are joined and listed in table order, so a column that is renamed, retyped or
    // moved in one twin makes the lists differ. Copying rows by position relies on this.
    const auto columns = [&](const QString &table) {
        QStringList names;
        for (db::Recordset rs = gCnn.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)); !rs.eof();
             rs.moveNext())
            names << rs.text("name") + QLatin1Char(' ') + rs.text("type");
        return names;
    };
    EXPECT_EQ(columns("ARD_TAX"), columns("RD_TAX"));
    EXPECT_EQ(columns("ARD_TAXPAID"), columns("RD_TAXPAID"));
    EXPECT_EQ(columns("ATAX_CLEAR"), columns("TAX_CLEAR"));
    EXPECT_EQ(columns("TAX_CLEAR_HIST"), columns("TAX_CLEAR"));
    // The cancel table may have further columns, but only after those of RD_TAX.
    EXPECT_EQ(columns("RD_TAX_CANCEL").mid(0, columns("RD_TAX").size()), columns("RD_TAX"));
    // The first 14 columns are fixed by name, type and place; a new column passes here only if it
    // is added after PUR_CD.
    EXPECT_EQ(columns("RD_TAXPAID").mid(0, 14).join(","),
              "STATE_CD VARCHAR(2),RTO_CD INTEGER,RECP_NO VARCHAR(20),PRV_ADJUSTMENT DECIMAL(14,2),TAX "
              "DECIMAL(14,2),"
              "EXEMPTED DECIMAL(14,2),REBATE DECIMAL(14,2),SURCHARGE DECIMAL(14,2),PENALTY "
              "DECIMAL(14,2),EXCESS_AMT "
              "DECIMAL(14,2),DRAFT_CD VARCHAR(200),CASH_AMT DECIMAL(14,2),OTHER_CRITERIA VARCHAR(200),PUR_CD "
              "INTEGER");
}
