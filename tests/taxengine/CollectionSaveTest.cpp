#include "LedgerFixture.h"

#include <QSet>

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
    database->exec(
        "INSERT INTO RD_TAX_TMP (SRNO, TAX_STRING, DEAL_CD) VALUES (1, 'x', 'CASH1'), (1, 'y', 'CASH2')");
    tax::CollectionLine addl = taxLine("A", 200, 59);
    addl.surcharge = 12.5;
    addl.fine = 30;
    tax::CollectionLine fee = taxLine("A", 150, 99);
    const QString result = save({text(taxLine("A", 1000)), text(addl), text(fee), text(taxLine("B", 800)),
                                 text(taxLine("A", 400, 97, "B"))});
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
    // The balance collection of A's return clears no period.
    EXPECT_EQ(rows("ARD_TAX", "RECP_NO = 'T103' AND TAX_MODE = 'B'"), 1);
    EXPECT_EQ(rows("ATAX_CLEAR", "TCR_NO = 'T103'"), 0);
    // Only the cashier's own buffer is emptied.
    EXPECT_EQ(rows("RD_TAX_TMP"), 1);
    EXPECT_EQ(rows("RD_TAX_TMP", "DEAL_CD = 'CASH2'"), 1);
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

TEST_F(CollectionSaveTest, AnotherOfficesReceiptOverTwoLinesIsOnePaymentRow)
{
    QString day = "15-Jun-2024";
    const QString office = tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/55", "02-Jun-2024", 1700});
    const QString result = slab.UpdateRoadTax({text(taxLine("A", 1000)), text(taxLine("A", 700, 59))}, day,
                                              "CASH1", "O", {}, office);
    EXPECT_EQ(tax::parseReceiptList(result), QStringList{"MYS/55"});
    EXPECT_EQ(day, "02-Jun-2024");
    db::Recordset paid = gCnn.query("SELECT * FROM OTH_OFF_PAYMENT");
    ASSERT_EQ(paid.recordCount(), 1);
    EXPECT_EQ(paid.field("OFF_RCPT_AMT").toDouble(), 1700);
    EXPECT_EQ(paid.field("PUR_CD").toLongLong(), 58);
    EXPECT_EQ(paid.text("VEH_NO"), "A");
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'MYS/55' AND RECP_DT = '2024-06-02' AND DRAFT_CASH = 'O'"), 1);
    EXPECT_EQ(rows("ARD_TAX", "RECP_NO = 'MYS/55'"), 1);

    // A save that fails leaves the caller's receipt date as it was.
    QString again = "15-Jun-2024";
    EXPECT_PRED1(failedWithReason,
                 slab.UpdateRoadTax({text(taxLine("A", 1000))}, again, "CASH1", "O", {}, office));
    EXPECT_EQ(again, "15-Jun-2024");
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

TEST_F(CollectionSaveTest, BalanceAndExcessRowsAreSettledByTheirPurpose)
{
    addAllBook("T", 1, 100);
    database->exec(
        "INSERT INTO TAX_BALANCE (REGN_NO, PUR_CD, BAL_TAX, BAL_FINE, EXCESS_AMT, REFUND_AMT) VALUES "
        "('A', 58, 100, 10, 0, 0), ('A', 59, 50, 0, 0, 0), ('A', 58, 0, 0, 40, 0), ('B', 58, 70, 0, 0, 0)");
    tax::CollectionLine balance = taxLine("A", 50, 59, "B");
    tax::CollectionLine quarter = taxLine("A", 500);
    quarter.adjustment = -40;
    quarter.excessSetOff = true;
    EXPECT_EQ(tax::parseReceiptList(save({text(balance), text(quarter)})), QStringList{"T1"});
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO = 'T1' AND CASHIER_CD = 'CASH1'"), 2);
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO IS NULL"), 2);
    EXPECT_EQ(rows("TAX_CLEAR"), 1);
    EXPECT_EQ(count("SELECT TAX_AMT FROM RD_TAX WHERE TAX_MODE = 'Q'"), 460);
}

TEST_F(CollectionSaveTest, AmountsAreWholeRupeesHalfToEvenExceptTheSurcharge)
{
    addAllBook("T", 1, 100);
    tax::CollectionLine line = taxLine("A", 2.5);
    line.fine = 3.5;
    line.rebate = 0.5;
    line.surcharge = 1.25;
    line.cashAmt = 7.5;
    save({text(line)});
    db::Recordset paid = gCnn.query("SELECT * FROM RD_TAXPAID");
    EXPECT_EQ(paid.field("TAX").toDouble(), 2);
    EXPECT_EQ(paid.field("PENALTY").toDouble(), 4);
    EXPECT_EQ(paid.field("REBATE").toDouble(), 0);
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
