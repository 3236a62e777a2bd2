#include "LedgerFixture.h"
#include "ReceiptSpellings.h"
#include "common/OtherOfficeReceipt.h"

#include <QSet>

#include <functional>

class CollectionSaveTest : public LedgerTest
{
};

namespace {
// Any failure but a missing book: "Error: " followed by what failed.
bool failedWithReason(const QString &result)
{
    return result.startsWith("Error: ") && result != "Error: NoBook" && result.size() > 7;
}
} // namespace

TEST_F(CollectionSaveTest, VehiclesABAgainDrawThreeReceiptsAndBookEveryLine)
{
    addAllBook("T", 101, 200);
    // A waits for the instruments at CASH1's counter, beside D; C at CASH2's.
    ASSERT_EQ(keepWaiting(1, "a", "CASH1", "A"), 1);
    ASSERT_EQ(keepWaiting(2, "d", "CASH1", "D"), 1);
    ASSERT_EQ(keepWaiting(1, "c", "CASH2", "C"), 1);
    tax::CollectionLine addl = taxLine("A", 200, 59);
    addl.surcharge = 12.5;
    addl.fine = 30;
    tax::CollectionLine fee = taxLine("A", 150, 99);
    tax::CollectionLine again = taxLine("A", 400, 97);
    again.fromDate = "01-Jul-2024";
    again.uptoDate = "30-Sep-2024";
    const QString result =
        save({text(taxLine("A", 1000)), text(addl), text(fee), text(taxLine("B", 800)), text(again)}, "C", {},
             {}, "CASH1", {"A"});
    EXPECT_EQ(tax::parseReceiptList(result), (QStringList{"T101", "T102", "T103"}));
    EXPECT_EQ(result.size(), 3 * 17 + 2);
    EXPECT_EQ(result.mid(18, 17), QString("T102").rightJustified(17));
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 104);

    db::Recordset road = gCnn.query("SELECT * FROM RD_TAX WHERE R_REG_NO = 'A'");
    ASSERT_EQ(road.recordCount(), 1);
    EXPECT_EQ(road.text("RECP_NO"), "T101");
    EXPECT_EQ(road.text("DRAFT_CASH"), "C");
    EXPECT_EQ(road.field("TAX_FROM").toDate(), QDate(2024, 4, 1));
    db::Recordset other = gCnn.query("SELECT * FROM ARD_TAX WHERE PUR_CD = 59");
    EXPECT_DOUBLE_EQ(other.field("TAX_AMT").toDouble(), 212.5);
    EXPECT_EQ(other.field("FINE").toLongLong(), 30);
    EXPECT_EQ(rows("ATAX_CLEAR", "TCR_NO = 'T101' AND PUR_CD = 59"), 1);
    EXPECT_EQ(rows("ARD_TAXPAID", "RECP_NO = 'T101' AND PUR_CD = 59 AND DRAFT_CD = ''"), 1);
    EXPECT_EQ(
        rows("ACCOUNT", "RECP_NO = 'T101' AND PUR_CD = 99 AND FEES = 150 AND FINE = 0 AND FLAG IS NULL"), 1);
    EXPECT_EQ(rows("RD_TAX", "R_REG_NO = 'B' AND RECP_NO = 'T102'"), 1);
    EXPECT_EQ(rows("ARD_TAX", "RECP_NO = 'T103' AND PUR_CD = 97"), 1);
    EXPECT_EQ(rows("ATAX_CLEAR", "TCR_NO = 'T103'"), 1);
    // Exactly the entry the collection paid leaves the buffer; the cashier's
    // other entry moves up to number 1.
    EXPECT_EQ(rows("RD_TAX_TMP"), 2);
    EXPECT_EQ(rows("RD_TAX_TMP", "DEAL_CD = 'CASH1' AND REGN_NO = 'D' AND SRNO = 1"), 1);
    EXPECT_EQ(rows("RD_TAX_TMP", "DEAL_CD = 'CASH2' AND REGN_NO = 'C'"), 1);
}

TEST_F(CollectionSaveTest, OneDraftForTwoVehiclesIsOneInstrumentNamedOnBothReceipts)
{
    addAllBook({}, 7, 100);
    const QString result =
        save({text(taxLine("A", 1000)), text(taxLine("B", 500))}, "D",
             {draft("DD1", 1500), draft("DD0", 0)}); // an instrument without an amount is skipped
    EXPECT_EQ(result.size(), 35);
    EXPECT_EQ(tax::parseReceiptList(result), (QStringList{"7", "8"}));
    ASSERT_EQ(rows("TAX_DRAFT"), 1);
    const qint64 code = count("SELECT DRAFT_CD FROM TAX_DRAFT");
    EXPECT_EQ(rows("TAX_DRAFT",
                   "FLAG = 'D' AND DRAFT_NUM = 'DD1' AND AMOUNT = 1500 AND RECEIVED_DT = '2024-06-15'"),
              1);
    EXPECT_EQ(rows("RD_TAXPAID", "DRAFT_CD = ?", {QStringLiteral(",%1,").arg(code)}), 2);
    EXPECT_EQ(rows("RD_TAX", "DRAFT_CASH = 'D'"), 2);
}

TEST_F(CollectionSaveTest, ABookRunningOutAtTheSecondVehicleUndoesEverything)
{
    addAllBook("T", 200, 200);
    database->exec("INSERT INTO RD_TAX_TMP (SRNO, TAX_STRING, DEAL_CD) VALUES (1, 'x', 'CASH1')");
    EXPECT_EQ(save({text(taxLine("A", 1000)), text(taxLine("B", 500))}, "Q", {draft("CH1", 1500, "Q")}),
              "Error: NoBook");
    EXPECT_EQ(rows("RD_TAX") + rows("RD_TAXPAID") + rows("TAX_CLEAR") + rows("TAX_DRAFT"), 0);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 200);
    EXPECT_EQ(count("SELECT DRAFT_CD FROM TPT_SEQUENCE"), 0);
    EXPECT_EQ(rows("RD_TAX_TMP"), 1);
}

TEST_F(CollectionSaveTest, AnotherOfficesReceiptIsBookedOnTheDayItIsEnteredAndTheFeesOnAReceiptOfOurs)
{
    addAllBook("T", 1, 100);
    const QString office = tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/55", "02-Jun-2024", 1700});
    // The tax of two lines under the other office's receipt; the service fee
    // taken here in cash under the counter's own.
    tax::CollectionLine fee = taxLine("A", 50, 99);
    fee.cashAmt = 50;
    tax::CollectionLine road = taxLine("A", 1000);
    road.cashAmt = 1000; // no cash of this drawer, whatever the line says
    const QString result = save({text(road), text(taxLine("A", 700, 59)), text(fee)}, "O", {}, office);
    EXPECT_EQ(tax::parseReceiptList(result), (QStringList{"MYS/55", "T1"}));
    db::Recordset paid = gCnn.query("SELECT * FROM OTH_OFF_PAYMENT");
    ASSERT_EQ(paid.recordCount(), 1);
    EXPECT_EQ(paid.field("OFF_RCPT_AMT").toDouble(), 1700);
    EXPECT_EQ(paid.field("PUR_CD").toLongLong(), 58);
    EXPECT_EQ(paid.text("VEH_NO"), "A");
    // Its tax stands here under the key of its number, apart from any receipt of ours.
    EXPECT_EQ(paid.text("OFF_RCPT_NO"), "MYS/55");
    EXPECT_EQ(paid.text("RECP_NO"), "MYS/55/O");
    EXPECT_EQ(paid.field("OFF_RCPT_DT").toDate(), QDate(2024, 6, 2)) << "the other office's own date";
    EXPECT_EQ(paid.field("OP_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(paid.text("DEAL_CD"), "CASH1");
    // The day and counter that took it, whatever the other office's date.
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'MYS/55/O' AND RECP_DT = '2024-06-15' AND DEAL_CD = 'CASH1' AND "
                             "DRAFT_CASH = 'O'"),
              1);
    EXPECT_EQ(rows("ARD_TAX", "RECP_NO = 'MYS/55/O' AND RECP_DT = '2024-06-15'"), 1);
    EXPECT_EQ(rows("TAX_CLEAR", "TCR_NO = 'MYS/55/O' AND ISS_DT = '2024-06-15'"), 1);
    EXPECT_EQ(rows("RD_TAXPAID", "RECP_NO = 'MYS/55/O' AND CASH_AMT = 0"), 1);
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'MYS/55'") + rows("RD_TAXPAID", "RECP_NO = 'MYS/55'") +
                  rows("TAX_CLEAR", "TCR_NO = 'MYS/55'"),
              0);
    EXPECT_EQ(rows("OTH_OFF_TAX_FEE", "OFF_RCPT_NO = 'MYS/55/O' AND RECP_NO = 'T1'"), 1);
    EXPECT_EQ(rows("ACCOUNT", "PUR_CD = 99 AND RECP_NO = 'T1' AND RECP_DT = '2024-06-15' AND FEES = 50"), 1);
    EXPECT_EQ(rows("ACCOUNT", "RECP_NO = 'MYS/55'"), 0) << "nothing of ours under their receipt";

    // The same receipt again is refused, the book untouched.
    EXPECT_PRED1(failedWithReason, save({text(taxLine("B", 1000)), text(fee)}, "O", {}, office));
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 2);

    // Once cancelled, the other office's receipt is free to be entered again.
    // Called on its own, the cancellation takes the receipt of the fees taken here only when named.
    EXPECT_EQ(
        slab.DeleteTaxReceipt("'MYS/55/O'", "", "WRONG VEHICLE", "15-Jun-2024", gstrUserId, true),
        "Error: Receipt T1 holds the fees taken for the tax paid at another office; it must be cancelled "
        "too.");
    EXPECT_EQ(rows("OTH_OFF_PAYMENT") + rows("RD_TAX") + rows("ARD_TAX") + rows("ACCOUNT"), 4);
    EXPECT_EQ(slab.DeleteTaxReceipt("'MYS/55/O', 'T1'", "", "WRONG VEHICLE", "15-Jun-2024", gstrUserId, true),
              "success");
    EXPECT_EQ(rows("ACCOUNT_CANCEL", "RECP_NO = 'T1'"), 1);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT") + rows("RD_TAX") + rows("ARD_TAX"), 0);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS/55/O' AND DRAFT_CASH = 'O'"), 2) << "both lines kept";
    EXPECT_EQ(tax::parseReceiptList(save({text(taxLine("B", 1700))}, "O", {}, office)), QStringList{"MYS/55"})
        << "no fee taken here, no receipt of ours";
}

TEST_F(CollectionSaveTest, AnotherOfficesReceiptBelowTheTaxDueIsRefused)
{
    addAllBook("T", 1, 100);
    const QString office = tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/56", "02-Jun-2024", 1650});
    tax::CollectionLine addl = taxLine("A", 600, 59);
    addl.fine = 60; // the penalty is part of the tax due
    EXPECT_EQ(tax::refusalMessage(
                  save({text(taxLine("A", 1000)), text(addl), text(taxLine("A", 50, 99))}, "O", {}, office)),
              "The amount paid at the other office (Rs.1650/-) is less than the tax due (Rs.1660/-).");
    EXPECT_EQ(rows("RD_TAX") + rows("ARD_TAX") + rows("ACCOUNT") + rows("OTH_OFF_PAYMENT"), 0);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1);
}

// The criteria a line was charged by are codes as the office stores them
// (service types and owner categories are letters): a collection, or a
// vehicle kept waiting for its instrument, naming one its master no longer
// holds (renumbered since the counter's list was filled) is refused naming
// it, and nothing is stored; with the codes held the criteria are stored as
// charged.
TEST_F(CollectionSaveTest, TheCriteriaOfACollectionAreCodesTheirMastersHold)
{
    addAllBook("T", 1, 100);
    TestDatabase::holdCodes(QStringLiteral("PMT_MAST"), {101});
    TestDatabase::holdCodes(QStringLiteral("SERVICE_TYPE"), {"O", "E"});
    TestDatabase::holdCodes(QStringLiteral("OWCATG"), {"GEN", "SC"});
    const auto charged = [](const char *criteria) {
        tax::CollectionLine line = taxLine("A", 1000);
        line.otherCriteria = QLatin1String(criteria);
        return line;
    };
    const struct
    {
        const char *criteria;
        const char *master;
        const char *code;
        const char *column;
    } stale[] = {{",P=101,S=N,G=SC", "SERVICE_TYPE", "N", "SERVICE_TYPE"},
                 {",P=101,S=E,G=XY", "OWCATG", "XY", "OWNERCATEGORY"},
                 {",P=909,S=E", "PMT_MAST", "909", "PERMIT_TYPE"}};
    const auto refusalOf = [](const char *master, const char *code, const char *column, const char *table) {
        return QStringLiteral(
                   "%1 holds no code %2 (the %3 of %4): it was renumbered or deleted after the list "
                   "it was chosen from was filled. Reload the list (open the screen again) and choose "
                   "again. Nothing was saved.")
            .arg(QLatin1String(master), QLatin1String(code), QLatin1String(column), QLatin1String(table));
    };
    for (const auto &c : stale) {
        SCOPED_TRACE(c.criteria);
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(refusal(save({text(charged(c.criteria))})),
                  refusalOf(c.master, c.code, c.column, "RD_TAXPAID"));
        TestDatabase::actAs(QStringLiteral("CASH1"), QStringLiteral("mnuTaxCalc"));
        QString why;
        EXPECT_EQ(slab.UpdateTmpRoadTax(1, tax::formatBufferedEntry({charged(c.criteria)}), {}, {}, {},
                                        "CASH1", "A", {}, {}, &why),
                  -1);
        EXPECT_EQ(why, refusalOf(c.master, c.code, c.column, "RD_TAX_TMP"));
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    EXPECT_EQ(tax::parseReceiptList(save({text(charged(",P=101,S=E,G=SC"))})), QStringList{"T1"});
    EXPECT_EQ(rows("RD_TAXPAID", "RECP_NO = 'T1' AND OTHER_CRITERIA = ',P=101,S=E,G=SC'"), 1);
}

TEST_F(CollectionSaveTest, AVehicleThatBooksNothingDrawsNoNumber)
{
    addAllBook("T", 1, 100);
    tax::CollectionLine settled = taxLine("A", 300);
    settled.adjustment = -300; // the whole tax set off by an earlier excess
    EXPECT_EQ(tax::parseReceiptList(save({text(settled), text(taxLine("B", 500))})), QStringList{"T1"});
    EXPECT_EQ(rows("RD_TAX", "R_REG_NO = 'A'"), 0);
    EXPECT_EQ(save({text(settled)}), "");
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 2);
}

TEST_F(CollectionSaveTest, BalanceAndExcessRowsAreSettledByTheirPurposeAndPeriod)
{
    addAllBook("T", 1, 100);
    orderBalance("A", "01-Apr-2023", "31-Mar-2024", 100, 10, 50, 40);
    orderBalance("B", "01-Apr-2023", "31-Mar-2024", 70);
    // A's additional tax balance and a quarter with its excess set off; its
    // road-tax balance is not collected and stays open.
    tax::CollectionLine quarter = taxLine("A", 500);
    quarter.adjustment = -40;
    quarter.excessSetOff = true;
    EXPECT_EQ(tax::parseReceiptList(
                  save({text(balanceLine("A", "01-Apr-2023", "31-Mar-2024", 50, 0, 59)), text(quarter)})),
              QStringList{"T1"});
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO = 'T1' AND CASHIER_CD = 'CASH1'"), 2);
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO = 'T1' AND PUR_CD = 59 AND BAL_TAX = 50"), 1);
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO = 'T1' AND EXCESS_AMT = 40"), 1);
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO IS NULL"), 2);
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO IS NULL AND REGN_NO = 'A' AND PUR_CD = 58 AND BAL_TAX = 100"), 1);
    EXPECT_EQ(rows("TAX_CLEAR"), 1);
    EXPECT_EQ(count("SELECT TAX_AMT FROM RD_TAX WHERE TAX_MODE = 'Q'"), 460);

    // What is no longer open, or not paid as it is due, is refused with nothing written.
    const qint64 before = rows("RD_TAX") + rows("ARD_TAX") + count("SELECT CURRENT_NO FROM RCPTNO_MAST");
    const struct
    {
        tax::CollectionLine line;
        const char *refusal;
    } refused[] = {
        {balanceLine("A", "01-Apr-2023", "31-Mar-2024", 50, 0, 59),
         "The balance of Registration No A for 01-Apr-2023 to 31-Mar-2024 is no longer open."},
        {balanceLine("A", "01-Apr-2022", "31-Mar-2023", 100, 10),
         "The balance of Registration No A for 01-Apr-2022 to 31-Mar-2023 is no longer open."},
        {balanceLine("A", "01-Apr-2023", "31-Mar-2024", 100, 0),
         "The road tax of Registration No A has changed since it was looked up: the rules in force now ask "
         "Rs.110 for its balance of 01-Apr-2023 to 31-Mar-2024, not Rs.100. Nothing was saved: look the "
         "vehicle up again."},
        // Nor more than it holds: the row would keep less than was booked.
        {balanceLine("A", "01-Apr-2023", "31-Mar-2024", 100, 20),
         "The road tax of Registration No A has changed since it was looked up: the rules in force now ask "
         "Rs.110 for its balance of 01-Apr-2023 to 31-Mar-2024, not Rs.120. Nothing was saved: look the "
         "vehicle up again."},
        {quarter, "The excess of Registration No A is no longer Rs.40."},
    };
    for (const auto &c : refused) {
        tax::CollectionLine line = c.line;
        if (line.excessSetOff) {
            line.fromDate = "01-Jul-2024";
            line.uptoDate = "30-Sep-2024";
        }
        EXPECT_EQ(refusal(save({text(line)})), c.refusal);
    }
    EXPECT_EQ(rows("RD_TAX") + rows("ARD_TAX") + count("SELECT CURRENT_NO FROM RCPTNO_MAST"), before);
}

TEST_F(CollectionSaveTest, OfTwoOpenBalancePeriodsOnlyTheCollectedOneIsSettled)
{
    addAllBook("T", 1, 100);
    // Two open periods, as the writers leave them: an older balance collected,
    // a newer one ordered, then the older collection cancelled.
    orderBalance("A", "01-Apr-2022", "31-Mar-2023", 999);
    ASSERT_EQ(save({text(balanceLine("A", "01-Apr-2022", "31-Mar-2023", 999))}),
              QString("T1").rightJustified(17));
    orderBalance("A", "01-Apr-2023", "31-Mar-2024", 1500, 300);
    database->actAs("ADMIN", "mnuRcptCancel");
    ASSERT_EQ(
        clsRegistrationFees().cancelReceipt("T1", "A", "Wrong amount", false, false, "15-Jun-2024", "ADMIN"),
        "success");
    db::Recordset open = slab.GetTaxBalance("A", 0);
    ASSERT_EQ(open.recordCount(), 2);
    EXPECT_EQ(open.field("TAX_FROM").toDate(), QDate(2022, 4, 1)) << "the oldest period first";

    ASSERT_EQ(tax::parseReceiptList(save({text(balanceLine("A", "01-Apr-2022", "31-Mar-2023", 999))})),
              QStringList{"T2"});
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO = 'T2' AND BAL_TAX = 999"), 1);
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO IS NULL AND BAL_TAX = 1500 AND BAL_FINE = 300"), 1);
    ASSERT_EQ(tax::parseReceiptList(save({text(balanceLine("A", "01-Apr-2023", "31-Mar-2024", 1500, 300))})),
              QStringList{"T3"});
    EXPECT_TRUE(slab.GetTaxBalance("A", 0).eof());
    // What the ledger holds of the two collections is what the balances were.
    EXPECT_EQ(count("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO IN ('T2', 'T3')"),
              count("SELECT SUM(BAL_TAX + BAL_FINE) FROM TAX_BALANCE WHERE RECP_NO IN ('T2', 'T3')"));
}

TEST_F(CollectionSaveTest, APeriodAlreadyClearedIsNeverChargedAgain)
{
    addAllBook("T", 1, 100);
    ASSERT_EQ(tax::parseReceiptList(save({text(taxLine("A", 500)), text(taxLine("A", 200, 59))})),
              QStringList{"T1"});
    tax::CollectionLine overlapping = taxLine("A", 500);
    overlapping.fromDate = "01-Jun-2024";
    for (const tax::CollectionLine &line : {taxLine("A", 500), overlapping, taxLine("A", 200, 59)})
        EXPECT_EQ(refusal(save({text(line)}, "C", {}, {}, "CASH2")),
                  "Vehicle A has already paid tax up to 30-Jun-2024.");
    tax::CollectionLine next = taxLine("A", 500);
    next.fromDate = "01-Jul-2024";
    next.uptoDate = "30-Sep-2024";
    EXPECT_EQ(tax::parseReceiptList(save({text(next)})), QStringList{"T2"});
    EXPECT_EQ(rows("RD_TAX"), 2);
}

TEST_F(CollectionSaveTest, DealerTaxIsClearedWithNoLastDayButAFirstDay)
{
    addAllBook("T", 1, 100);
    tax::CollectionLine dealer = taxLine("A", 300, 98, "O");
    dealer.uptoDate = "";
    tax::CollectionLine withoutStart = dealer;
    withoutStart.fromDate = "";
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(refusal(save({text(withoutStart)})),
              "The start of the period of purpose 98 of A \"\" is not a date; nothing was saved.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    ASSERT_EQ(tax::parseReceiptList(save({text(dealer)})), QStringList{"T1"});
    EXPECT_EQ(rows("ARD_TAX", "PUR_CD = 98 AND TAX_FROM = '2024-04-01' AND TAX_UPTO IS NULL"), 1);
    EXPECT_EQ(rows("ATAX_CLEAR", "PUR_CD = 98 AND CLEAR_FR = '2024-04-01' AND CLEAR_TO IS NULL"), 1);
}

TEST_F(CollectionSaveTest, AnInstrumentPaysOnceEvenTypedTwiceInOneCollection)
{
    addAllBook("T", 1, 100);
    // One draft for two vehicles: one instrument row, one key.
    ASSERT_EQ(tax::parseReceiptList(
                  save({text(taxLine("A", 1000)), text(taxLine("B", 500))}, "D", {draft("DD7", 1500)})),
              (QStringList{"T1", "T2"}));
    EXPECT_EQ(rows("TAX_DRAFT"), 1);
    EXPECT_EQ(rows("TAX_DRAFT_KEY", "BANK_CODE = 'SBI' AND DRAFT_NUM = 'DD7'"), 1);

    const QString used = "Duplicate Draft (No-DD7) Found!!! Draft is already used";
    tax::CollectionLine later = taxLine("C", 700);
    EXPECT_EQ(refusal(save({text(later)}, "D", {draft("DD7", 700)})), used);
    EXPECT_EQ(refusal(save({text(later)}, "D", {draft("DD8", 300), draft("DD8", 400)})),
              "Duplicate Draft (No-DD8) Found!!! Draft is already used");
    EXPECT_EQ(rows("TAX_DRAFT"), 1);
    EXPECT_EQ(rows("RD_TAX", "R_REG_NO = 'C'"), 0);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 3);
    // The fee counter's writer refuses it too.
    clsRegistrationFees::AccountPosting posting = cashPosting("C");
    posting.lines.intFeeCodes[0] = 20;
    posting.lines.dblFees[0] = 300;
    posting.strPayMode = "D";
    posting.strDraftDtls = {"300", "DD7", "SBI", "10-Jun-2024", "MAIN", "D"};
    EXPECT_EQ(fees.updateAccount(posting), "Error: " + used);
    // The same number of another bank is another instrument.
    tax::DraftItem other = tax::parseDraftItem(draft("DD7", 700));
    other.bankCode = "CNB";
    EXPECT_EQ(tax::parseReceiptList(save({text(later)}, "D", {tax::formatDraftItem(other)})),
              QStringList{"T3"});

    // Cancelled (T1 with T2, which the draft paid too), the draft may pay
    // again: its key goes with it.
    database->actAs("ADMIN", "mnuRcptCancel");
    ASSERT_EQ(clsRegistrationFees().cancelReceipt("T1", "A", "Wrong vehicle", false, false, "15-Jun-2024",
                                                  "ADMIN", {"T2"}),
              "success");
    EXPECT_EQ(rows("TAX_DRAFT_KEY", "DRAFT_NUM = 'DD7' AND BANK_CODE = 'SBI'"), 0);
    EXPECT_EQ(tax::parseReceiptList(
                  save({text(taxLine("A", 1000)), text(taxLine("B", 500))}, "D", {draft("DD7", 1500)})),
              (QStringList{"T4", "T5"}));
}

TEST_F(CollectionSaveTest, AnotherOfficesReceiptPaysOnceAndNeverWithoutItsAmount)
{
    addAllBook("T", 1, 100);
    const QString office = tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/55", "02-Jun-2024", 500});
    ASSERT_EQ(tax::parseReceiptList(save({text(taxLine("A", 500))}, "O", {}, office)), QStringList{"MYS/55"});
    EXPECT_EQ(refusal(save({text(taxLine("B", 500))}, "O", {}, office, "CASH2")),
              "Other Office Receipt No MYS/55 of RTO MYSORE is already used for Registration No A. If it was "
              "recorded for Registration No A by mistake, cancel that receipt on the Receipt Cancellation "
              "screen (typed as MYS/55, on any day) and record it again.");
    // Without the other office's receipt, or its amount, nothing becomes cash here.
    const QString incomplete = "Some Other Office Details Entries Left Blank...First Fill Those Entries..!!!";
    for (const QString &record :
         {QString(), tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/56", "02-Jun-2024", 0}),
          tax::formatOtherOfficePayment({"RTO MYSORE", "", "02-Jun-2024", 500}),
          tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/56", "", 500})})
        EXPECT_EQ(refusal(save({text(taxLine("B", 500))}, "O", {}, record)), incomplete)
            << record.toStdString();
    // Its number's key must fit the ledger's receipt columns whole.
    EXPECT_EQ(refusal(save(
                  {text(taxLine("B", 500))}, "O", {},
                  tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/2024/567890123", "02-Jun-2024", 500}))),
              "Other Office Receipt No MYS/2024/567890123 has 18 characters; at most 17 are recorded.");
    EXPECT_EQ(rows("RD_TAX"), 1);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT"), 1);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1);
}

// Another office's receipt that paid two vehicles' tax at once, typed for a
// third, is refused without advising its cancellation, which would take the
// tax of both: the refusal says so.
TEST_F(CollectionSaveTest, AnotherOfficesReceiptOfTwoVehiclesIsNotAdvisedCancelledForAThird)
{
    addAllBook("T", 1, 100);
    const QString office = tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/60", "02-Jun-2024", 1000});
    ASSERT_EQ(
        tax::parseReceiptList(save({text(taxLine("A", 500)), text(taxLine("B", 500))}, "O", {}, office)),
        (QStringList{"MYS/60", "MYS/60"}));
    EXPECT_EQ(
        refusal(save({text(taxLine("C", 500))}, "O", {}, office, "CASH2")),
        "Other Office Receipt No MYS/60 of RTO MYSORE is already used for Registration No A. It paid the "
        "tax of Registration No A, B at once, and its cancellation on the Receipt Cancellation screen "
        "would take the tax of each of them: if it was recorded for them by mistake, the office must "
        "correct it by other means.");
    EXPECT_EQ(rows("RD_TAX", "R_REG_NO = 'C'"), 0);
}

// One other office's receipt pays once, however its number or its office is
// spelled: the number as people mean it from the same office is refused as
// used; from another office it is recorded, under a key of its own, only
// when the cashier, shown what is recorded, answered that it is another
// office's receipt. A number holds the signs every receipt number holds, and
// whatever it ends in it is the number that office gave. A key once used,
// cancelled or not, is never given again.
TEST_F(CollectionSaveTest, AnotherOfficesNumberIsRecordedOnceAsPeopleMeanItAndEachKeyOnce)
{
    addAllBook("T", 1, 100);
    const auto paid = [](const char *office, const char *number, double amount, QStringList answered = {}) {
        return tax::formatOtherOfficePayment({office, number, "02-Jun-2024", amount, answered});
    };
    const auto record = [&](const char *vehicle, const QString &office) {
        return save({text(taxLine(vehicle, 500))}, "O", {}, office);
    };
    ASSERT_EQ(tax::parseReceiptList(record("A", paid("RTO MYSORE", "MYS/77", 500))), QStringList{"MYS/77"});
    const QString used =
        "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No A. If it was "
        "recorded for Registration No A by mistake, cancel that receipt on the Receipt Cancellation screen "
        "(typed as MYS/77, on any day) and record it again.";
    const QString unanswered = "Other Office Receipt No %1 of RTO HASSAN is not recorded: MYS/77 of RTO "
                               "MYSORE for Registration No A "
                               "(Rs.500/-) is recorded here already, and it was not answered that %1 of RTO "
                               "HASSAN is the receipt of "
                               "another office.";
    const struct
    {
        const char *office, *number;
        QString refused;
    } twice[] = {
        {"RTO MYSORE", "MYS/77", used},
        {"RTO, MYSORE", "MYS/77", used},
        {"rto  mysore", "mys 77", used},
        {"R.T.O. MYSORE", "MYS-77", used},
        {"RTO MYSORE", "MYS77", used},
        {"RTO HASSAN", "MYS/77", unanswered.arg("MYS/77")},
        {"RTO HASSAN", "mys77", unanswered.arg("mys77")},
    };
    for (const auto &t : twice)
        EXPECT_EQ(refusal(record("B", paid(t.office, t.number, 500))), t.refused) << t.office << t.number;
    // A sign no receipt number holds is refused, naming it.
    EXPECT_EQ(
        refusal(record("B", paid("RTO HASSAN", "MYS#77", 500))),
        "Other Office Receipt No MYS#77 holds \"#\": a receipt number takes letters, digits, the blank, "
        "\"/\" and \"-\" only; type a blank or \"-\" in its place (numbers are told apart here by their "
        "groups of letters and of digits).");
    EXPECT_EQ(rows("RD_TAX"), 1);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT"), 1);

    // Answered to be another office's: recorded beside it, under the next key.
    ASSERT_EQ(tax::parseReceiptList(record("B", paid("RTO HASSAN", "MYS 77", 900, {"MYS/77/O"}))),
              QStringList{"MYS 77"});
    EXPECT_EQ(OtherOfficeReceipt::byKey("MYS 77/OB").office, "RTO HASSAN");
    // A number that ends as a key does is that office's number all the same.
    ASSERT_EQ(tax::parseReceiptList(record("C", paid("RTO KOLAR", "KLR/O", 500))), QStringList{"KLR/O"});
    EXPECT_EQ(OtherOfficeReceipt::byNumber("KLR/O").key, "KLR/O/O");

    const auto held = [this](const char *key) {
        return QStringLiteral("%1/%2/%3")
            .arg(rows("RD_TAX", "RECP_NO = ?", {key}))
            .arg(rows("RD_TAXPAID", "RECP_NO = ?", {key}))
            .arg(rows("OTH_OFF_PAYMENT", "RECP_NO = ?", {key}));
    };
    EXPECT_EQ(held("MYS/77/O"), "1/1/1");
    EXPECT_EQ(held("MYS 77/OB"), "1/1/1");

    // Mysore's is cancelled: it keeps its key, found with its office; its
    // number may be recorded again (from Mysore without a question), never
    // under a key a line stood under.
    database->actAs("ADMIN", "mnuRcptCancel");
    ASSERT_EQ(slab.DeleteTaxReceipt("'MYS/77/O'", {}, "Wrong vehicle", "15-Jun-2024", "ADMIN", true),
              "success");
    EXPECT_EQ(held("MYS/77/O"), "0/0/0");
    EXPECT_EQ(held("MYS 77/OB"), "1/1/1");
    EXPECT_EQ(rows("OTH_OFF_PAYMENT_CANCEL",
                   "RECP_NO = 'MYS/77/O' AND OFF_NAME = 'RTO MYSORE' AND VEH_NO = 'A' "
                   "AND REASON = 'Wrong vehicle' AND CANCEL_CD = 'ADMIN'"),
              1);
    EXPECT_TRUE(OtherOfficeReceipt::byKey("MYS/77/O", true).cancelled);
    EXPECT_EQ(
        refusal(record("D", paid("RTO MYSORE", "MYS/77", 500))),
        "Other Office Receipt No MYS/77 of RTO MYSORE is not recorded: MYS 77 of RTO HASSAN for Registration "
        "No B (Rs.900/-) is recorded here already, and it was not answered that MYS/77 of RTO MYSORE is the "
        "receipt of another office.");
    ASSERT_EQ(tax::parseReceiptList(record("D", paid("RTO MYSORE", "MYS/77", 500, {"MYS 77/OB"}))),
              QStringList{"MYS/77"});
    EXPECT_EQ(OtherOfficeReceipt::byKey("MYS/77/OC").vehicle, "D");
    QStringList keys;
    for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::everyByNumber("mys77"))
        keys << r.key + (r.cancelled ? "(cancelled)" : "");
    EXPECT_EQ(keys, (QStringList{"MYS/77/O(cancelled)", "MYS 77/OB", "MYS/77/OC"}));
}

namespace {

class OtherOfficeSpellingTest : public LedgerTest, public ::testing::WithParamInterface<ReceiptSpelling>
{
};

} // namespace

// Another office's number typed otherwise than it was recorded: the same
// office's receipt by its groups of letters and digits is refused as used,
// and from another office it waits for the cashier's answer; a number
// whose groups differ is another receipt, recorded under a key of its own.
TEST_P(OtherOfficeSpellingTest, TheSameOfficesNumberIsOneReceiptByItsGroupsOfLettersAndDigits)
{
    const ReceiptSpelling &s = GetParam();
    addAllBook("T", 1, 100);
    const auto record = [&](const char *vehicle, const char *office, const char *number) {
        return save({text(taxLine(QLatin1String(vehicle), 500))}, "O", {},
                    tax::formatOtherOfficePayment({office, number, "02-Jun-2024", 500}));
    };
    ASSERT_EQ(tax::parseReceiptList(record("A", "RTO MYSORE", s.first)), QStringList{s.first});
    if (s.oneReceipt) {
        EXPECT_EQ(
            refusal(record("B", "RTO, Mysore", s.second)),
            QStringLiteral("Other Office Receipt No %1 of RTO MYSORE is already used for Registration "
                           "No A. If it was recorded for Registration No A by mistake, cancel that receipt "
                           "on the Receipt Cancellation screen (typed as %1, on any day) and record it "
                           "again.")
                .arg(QLatin1String(s.first)));
        EXPECT_TRUE(refusal(record("B", "RTO HASSAN", s.second))
                        .startsWith(QStringLiteral("Other Office Receipt No %1 of RTO HASSAN is not recorded")
                                        .arg(QLatin1String(s.second))));
        EXPECT_EQ(rows("OTH_OFF_PAYMENT"), 1);
        EXPECT_EQ(rows("RD_TAX"), 1);
        // Found by either spelling.
        EXPECT_EQ(OtherOfficeReceipt::byNumber(QLatin1String(s.second)).vehicle, "A");
    } else {
        ASSERT_EQ(tax::parseReceiptList(record("B", "RTO MYSORE", s.second)), QStringList{s.second});
        EXPECT_EQ(OtherOfficeReceipt::byNumber(QLatin1String(s.first)).vehicle, "A");
        EXPECT_EQ(OtherOfficeReceipt::byNumber(QLatin1String(s.second)).vehicle, "B");
        EXPECT_EQ(OtherOfficeReceipt::byNumber(QLatin1String(s.second)).key, QLatin1String(s.second) + "/O");
        EXPECT_EQ(OtherOfficeReceipt::everyByNumber(QLatin1String(s.first)).size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpelling, OtherOfficeSpellingTest, ::testing::ValuesIn(receiptSpellings()),
                         [](const ::testing::TestParamInfo<ReceiptSpelling> &row) {
                             return std::string(row.param.name);
                         });

TEST_F(CollectionSaveTest, AnExcessOnAFeeLineIsRefusedNotLost)
{
    addAllBook("T", 1, 100);
    tax::CollectionLine fee = taxLine("A", 150, 99);
    fee.excessAmt = 75;
    EXPECT_EQ(refusal(save({text(fee), text(taxLine("A", 500))}, "D", {draft("DD9", 725)})),
              "The excess paid by the instruments cannot be booked on the fee line 99 of A.");
    EXPECT_EQ(rows("ACCOUNT") + rows("RD_TAX") + rows("TAX_DRAFT"), 0);
}

TEST_F(CollectionSaveTest, AVehicleWaitsOnceInTheOfficeAndLeavesTheBufferWhenPaid)
{
    addAllBook("T", 1, 100);
    ASSERT_EQ(keepWaiting(1, "w", "CASH1", "W"), 1);
    EXPECT_EQ(keepWaiting(1, "w", "CASH2", "W"), -1) << "waiting at CASH1 already";
    EXPECT_EQ(slab.GetWaitingCashier("W"), "CASH1");
    EXPECT_EQ(refusal(save({text(taxLine("W", 500))}, "C", {}, {}, "CASH2")),
              "Registration No W waits for an instrument at the counter of CASH1.");
    EXPECT_EQ(refusal(save({text(taxLine("W", 500))}, "C", {}, {}, "CASH2", {"W"})),
              "Registration No W no longer waits for these instruments.");
    EXPECT_EQ(tax::parseReceiptList(save({text(taxLine("W", 500))}, "C", {}, {}, "CASH1", {"W"})),
              QStringList{"T1"});
    EXPECT_EQ(rows("RD_TAX_TMP"), 0);
    EXPECT_TRUE(slab.GetWaitingCashier("W").isEmpty());
    // The same final save a second time (another workstation of the cashier) books nothing.
    EXPECT_EQ(refusal(save({text(taxLine("W", 500))}, "C", {}, {}, "CASH1", {"W"})),
              "Registration No W no longer waits for these instruments.");
    EXPECT_EQ(rows("RD_TAX"), 1);
}

// The ledger keeps a tax line in whole rupees but for its surcharge: paise
// anywhere else are refused by name, never rounded away.
TEST_F(CollectionSaveTest, AmountsAreWholeRupeesExceptTheSurchargeAndPaiseAreNeverRoundedAway)
{
    addAllBook("T", 1, 100);
    const std::pair<std::function<void(tax::CollectionLine &)>, const char *> paise[] = {
        {[](tax::CollectionLine &l) { l.tax = 2.5; }, "The tax of purpose 58 of A (2.50) has paise"},
        {[](tax::CollectionLine &l) { l.fine = 3.5; }, "The fine of purpose 58 of A (3.50) has paise"},
        {[](tax::CollectionLine &l) { l.rebate = 0.5; }, "The rebate of purpose 58 of A (0.50) has paise"},
        {[](tax::CollectionLine &l) { l.cashAmt = 7.5; }, "The cash of purpose 58 of A (7.50) has paise"},
    };
    for (const auto &[change, named] : paise) {
        tax::CollectionLine line = taxLine("A", 2);
        change(line);
        const QString before = TestDatabase::everyRow();
        const QString answer = save({text(line)});
        EXPECT_TRUE(answer.contains(named)) << answer.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before) << named;
    }
    tax::CollectionLine line = taxLine("A", 2);
    line.fine = 4;
    line.surcharge = 1.25;
    line.cashAmt = 8;
    save({text(line)});
    db::Recordset paid = gCnn.query("SELECT * FROM RD_TAXPAID");
    EXPECT_EQ(paid.field("TAX").toDouble(), 2);
    EXPECT_EQ(paid.field("PENALTY").toDouble(), 4);
    EXPECT_EQ(paid.field("CASH_AMT").toDouble(), 8);
    EXPECT_DOUBLE_EQ(paid.field("SURCHARGE").toDouble(), 1.25);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE TAX_AMT = 3.25"), 1);
}

TEST_F(CollectionSaveTest, UnreadableInputIsAnErrorWithNothingWritten)
{
    addAllBook("T", 1, 100);
    const QString good = text(taxLine("A", 100));
    for (const QString &bad :
         {QString("A=>058=> Q=>01-Apr-2024"), QString(good).replace("=>False=>", "=>Maybe=>"),
          QString(good).replace("=>100=>", "=>1OO=>")}) {
        EXPECT_PRED1(failedWithReason, save({good, bad})) << bad.toStdString();
    }
    EXPECT_EQ(rows("RD_TAX") + count("SELECT CURRENT_NO - 1 FROM RCPTNO_MAST"), 0);
}

TEST_F(CollectionSaveTest, ConcurrentCollectionsOnOneSharedBookNeverShareANumber)
{
    constexpr int kWorkers = 3;
    constexpr int kEach = 8;
    addAllBook("S", 500, 9999);
    for (int i = 0; i < kWorkers; ++i)
        TestDatabase::openCounters(QStringLiteral("CASH%1").arg(i), {"mnuTaxCalc"});
    gCnn.close(); // the workers are the only users of the file
    QList<QStringList> arguments;
    for (int i = 0; i < kWorkers; ++i)
        arguments << QStringList{database->path(), QString::number(kEach), QStringLiteral("CASH%1").arg(i)};
    const QStringList numbers = runWorkers("qv_taxcollection_worker", arguments);
    const int total = int(numbers.size());
    const QSet<QString> seen(numbers.begin(), numbers.end());
    const int expected = kWorkers * kEach * 2;
    EXPECT_EQ(total, expected);
    EXPECT_EQ(seen.size(), expected);
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 500 + expected);
    EXPECT_EQ(rows("RD_TAX"), expected);
}

TEST_F(CollectionSaveTest, WorkstationsPayingWithTheSameMoneyMakeExactlyOneCollectionOfIt)
{
    addAllBook("T", 1, 9999);
    // W waits for its draft at CASH1's counter while CASH2 takes it in cash.
    ASSERT_EQ(keepWaiting(1, "w", "CASH1", "W"), 1);
    for (const char *cashier : {"CASH1", "CASH2", "CASH3", "CASH4", "CASH5"})
        TestDatabase::openCounters(cashier, {"mnuTaxCalc"});
    gCnn.close(); // the workers are the only users of the file
    const QString file = database->path();
    const QStringList outcomes = runWorkers("qv_taxpayment_worker", {{file, "CASH1", "draft"},
                                                                     {file, "CASH2", "draft"},
                                                                     {file, "CASH3", "draft"},
                                                                     {file, "CASH4", "office"},
                                                                     {file, "CASH5", "spelled"},
                                                                     {file, "CASH1", "waiting"},
                                                                     {file, "CASH2", "cash"}});
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(outcomes.size(), 7);
    EXPECT_EQ(outcomes.filter("booked").size(), 3) << outcomes.join('|').toStdString();
    // The draft, the other office's receipt (however spelled) and the
    // waiting vehicle: one collection each.
    EXPECT_EQ(rows("TAX_DRAFT", "DRAFT_NUM = 'DDRACE'"), 1);
    EXPECT_EQ(rows("RD_TAX", "DRAFT_CASH = 'D' AND R_REG_NO LIKE 'CASH%V'"), 1);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT", "PUR_CD = 58"), 1);
    EXPECT_EQ(rows("RD_TAX", "RECP_NO IN ('MYS/RACE/O', 'mys race/O')"), 1);
    EXPECT_EQ(rows("RD_TAX", "R_REG_NO = 'W'"), 1);
    EXPECT_EQ(rows("TAX_CLEAR", "REGN_NO = 'W'"), 1);
    EXPECT_EQ(rows("RD_TAX_TMP"), 0);
}
