#include "DecisionRace.h"
#include "LedgerFixture.h"
#include "register/RegisterServices.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/clsCheck.h"

class TaxCancellationTest : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAllBook("T", 1, 100);
        database->actAs("ADMIN", "mnuRcptCancel");
    }
    // The receipt cancelled for the vehicle of its first line, as the
    // cancellation screen names it, the officer shown the other receipts that
    // go with it.
    QString cancel(const QString &rcpt, const QStringList &shownWith = {}, const QString &day = "15-Jun-2024")
    {
        const QString vehicle = clsCheck().checkAllFee(rcpt).text("REGN_NO");
        return clsRegistrationFees().cancelReceipt(rcpt, vehicle, "Wrong vehicle", false, false, day, "ADMIN",
                                                   shownWith);
    }
    // A receipt paid with the given instrument list, written as the save writes it.
    void addPaidReceipt(const QString &rcpt, const QString &list, const QString &table = "RD_TAX")
    {
        const QString paid = table == "RD_TAX" ? "RD_TAXPAID" : "ARD_TAXPAID";
        database->exec(
            QStringLiteral("INSERT INTO %1 (R_REG_NO, TAX_MODE, DRAFT_CASH, TAX_AMT, RECP_NO, RECP_DT, "
                           "PUR_CD) VALUES ('V', 'Q', 'D', 100, ?, '2024-06-15', ?)")
                .arg(table),
            {rcpt, table == "RD_TAX" ? 58 : 59});
        database->exec(
            QStringLiteral("INSERT INTO %1 (RECP_NO, DRAFT_CD, PUR_CD) VALUES (?, ?, ?)").arg(paid),
            {rcpt, list, table == "RD_TAX" ? 58 : 59});
        clsRegistrationFees::linkDrafts(paid, rcpt, list);
    }
    // A fee receipt paid with the given instrument list.
    void addFeeDraft(const QString &rcpt, const QString &list)
    {
        database->exec("INSERT INTO REG_DRAFT (RCPT_NO, DRAFT_CD) VALUES (?, ?)", {rcpt, list});
        clsRegistrationFees::linkDrafts("REG_DRAFT", rcpt, list);
    }
    void addDraft(qint64 code)
    {
        database->exec("INSERT INTO TAX_DRAFT (DRAFT_CD, FLAG, DRAFT_NUM, AMOUNT) VALUES (?, 'D', ?, 100)",
                       {code, QString::number(code)});
    }
};

TEST_F(TaxCancellationTest, OneInstrumentSharedByThreeReceiptsCancelsAllThree)
{
    const QString result =
        save({text(taxLine("A", 1000)), text(taxLine("B", 500)), text(taxLine("C", 300, 59))}, "D",
             {draft("DD1", 1800)});
    ASSERT_EQ(tax::parseReceiptList(result), (QStringList{"T1", "T2", "T3"}));
    const tax::CancelStatus status =
        tax::parseCancelStatus(slab.CancelTaxReceipt("T2", "", "15-Jun-2024", "ADMIN"));
    EXPECT_EQ(status.kind, "M");
    EXPECT_EQ(status.receipts, (QStringList{"T2", "T1", "T3"}));
    EXPECT_EQ(status.message,
              "Draft/Cheque is with multiple vehicle,\r\nPlease Check you have to cancel all the "
              "following receipts:\r\n\r\nT2, T1, T3");

    // The one instrument is linked to each receipt it paid, in the table of its list.
    EXPECT_EQ(rows("DRAFT_RECEIPT", "SRC_TABLE = 'RD_TAXPAID'"), 2);
    EXPECT_EQ(rows("DRAFT_RECEIPT", "SRC_TABLE = 'ARD_TAXPAID' AND RECP_NO = 'T3'"), 1);

    // The cancellation of T2 takes T1 and T3 along, each named, and only
    // once the officer was shown them.
    const ClsTaxSlab::CancelledWith with =
        slab.receiptsCancelledWith("T2", "15-Jun-2024", "ADMIN", "Wrong vehicle");
    EXPECT_EQ(with.receipts, (QStringList{"T1", "T3"}));
    EXPECT_EQ(with.message,
              "Draft/Cheque is with multiple vehicle,\r\nPlease Check you have to cancel all the "
              "following receipts:\r\n\r\nT1, T2, T3");
    EXPECT_TRUE(with.refused.isEmpty());
    const QString before = TestDatabase::everyRow();
    for (const QStringList &shown : {QStringList(), QStringList{"T1"}, QStringList{"T1", "T3", "T4"}}) {
        EXPECT_TRUE(cancel("T2", shown)
                        .startsWith("Error: Cancelling Receipt number T2 now takes Receipt No T1, "
                                    "T3 with it, where "))
            << shown.join(',').toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing cancelled";
    }
    EXPECT_EQ(cancel("T2", {"T3", "T1"}), "success");
    EXPECT_EQ(rows("RD_TAX") + rows("ARD_TAX") + rows("RD_TAXPAID") + rows("ARD_TAXPAID") +
                  rows("TAX_CLEAR") + rows("ATAX_CLEAR") + rows("TAX_DRAFT") + rows("DRAFT_RECEIPT"),
              0);
    EXPECT_EQ(rows("RD_TAX_CANCEL",
                   "REASON = 'Wrong vehicle' AND CANCEL_DT = '2024-06-15' AND CANCEL_CD = 'ADMIN'"),
              3);
    EXPECT_EQ(rows("TAX_DRAFT_CANCEL", "DRAFT_NUM = 'DD1' AND CANCEL_CD = 'ADMIN'"), 1);
}

TEST_F(TaxCancellationTest, OverlappingInstrumentListsAreCancelledTogether)
{
    addDraft(12);
    addDraft(13);
    addDraft(112);
    addPaidReceipt("X", ",12,");
    addPaidReceipt("Y", ",12,13,", "ARD_TAX");
    addPaidReceipt("Z", ",112,");
    const tax::CancelStatus status =
        tax::parseCancelStatus(slab.CancelTaxReceipt("X", "", "15-Jun-2024", "ADMIN"));
    EXPECT_EQ(status.receipts, (QStringList{"X", "Y"}));
    EXPECT_EQ(status.drafts, ",12,13,");

    EXPECT_EQ(cancel("X", {"Y"}), "success");
    EXPECT_EQ(rows("RD_TAX_CANCEL"), 2);
    EXPECT_EQ(count("SELECT DRAFT_CD FROM TAX_DRAFT"), 112);
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'Z'"), 1);
}

TEST_F(TaxCancellationTest, AnInstrumentAFeeReceiptAlsoUsedIsRefusedWithNothingChanged)
{
    addDraft(12);
    addPaidReceipt("X", ",12,");
    addFeeDraft("F1", ",12,");
    EXPECT_EQ(cancel("X"),
              "Error: Instrument 12 also paid fee receipt F1; that receipt must be cancelled first.");
    EXPECT_EQ(rows("RD_TAX") + rows("TAX_DRAFT"), 2);
    EXPECT_EQ(rows("RD_TAX_CANCEL"), 0);
    // Called on its own, the delete refuses to leave the instrument behind half used.
    addPaidReceipt("W", ",12,");
    EXPECT_TRUE(slab.DeleteTaxReceipt("'X'", ",12,", "r", "15-Jun-2024", "ADMIN", true)
                    .startsWith("Error: Receipt W"));
    EXPECT_EQ(rows("RD_TAX"), 2);
}

TEST_F(TaxCancellationTest, ReleasedBalancesReadAsOpenAgain)
{
    orderBalance("A", "01-Apr-2023", "31-Mar-2024", 100, 10);
    const tax::CollectionLine balance = balanceLine("A", "01-Apr-2023", "31-Mar-2024", 100, 10);
    ASSERT_EQ(save({text(balance)}), QString("T1").rightJustified(17));
    EXPECT_TRUE(slab.GetTaxBalance("A", 58).eof());

    EXPECT_EQ(cancel("T1"), "success");
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO IS NULL AND CASHIER_CD IS NULL"), 1);
    EXPECT_EQ(slab.GetTaxBalance("A", 0).recordCount(), 1);
    // A row an earlier version released with the empty text is open too.
    database->exec("UPDATE TAX_BALANCE SET RECP_NO = '', CASHIER_CD = ''");
    EXPECT_EQ(slab.GetTaxBalance("A", 58).recordCount(), 1);
    save({text(balance)});
    EXPECT_EQ(rows("TAX_BALANCE", "RECP_NO = 'T2'"), 1);
}

TEST_F(TaxCancellationTest, ChecksOfCashReceiptsAndOfReceiptsNotFound)
{
    save({text(taxLine("A", 100))});
    EXPECT_EQ(slab.CancelTaxReceipt("T1", "", "15-Jun-2024", "ADMIN"), "S*'T1'***success");
    const QString notFound =
        "****Can't find the receipt for user ADMIN, may be receipt of previous date or account "
        "closed.";
    EXPECT_EQ(slab.CancelTaxReceipt("T1", "", "14-Jun-2024", "ADMIN"), notFound);
    EXPECT_EQ(slab.CancelTaxReceipt("T1", "", "not a date", "ADMIN"), notFound);
    EXPECT_EQ(slab.CancelARDTaxReceipt("T1", "", "15-Jun-2024", "ADMIN"), notFound);
    // A cancellation is of the server's day, and nothing pretends it was made.
    EXPECT_EQ(
        cancel("T1", {}, "16-Jun-2024"),
        "Error: The date of cancellation 16-Jun-2024 is not today's date 15-Jun-2024; nothing was saved.");
    EXPECT_EQ(rows("RD_TAX"), 1);
}

TEST_F(TaxCancellationTest, CorrectionMovesTheReceiptToAnotherNumberOrChangesNothing)
{
    save({text(taxLine("A", 100))});
    database->exec("INSERT INTO ACCOUNT (A_REG_NO, RECP_NO, PUR_CD, FEES) VALUES ('A', 'T1', 19, 600)");
    EXPECT_EQ(
        slab.CorrectTaxReceipt("T1", "A2", "Typo", "15-Jun-2024", "ADMIN"),
        "Cannot correct tax receipt T1\r\nBecause this is with new registration fee.\r\nSo please select "
        "cancel registration fee.");
    // The service fee the tax counter adds moves with the tax.
    save({text(taxLine("C", 100)), text(taxLine("C", 50, 99))});
    EXPECT_EQ(slab.CorrectTaxReceipt("T2", "C2", "Typo", "15-Jun-2024", "ADMIN"), "success");
    EXPECT_EQ(rows("ACCOUNT", "RECP_NO = 'T2' AND PUR_CD = 99 AND A_REG_NO = 'C2'"), 1);
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'T2' AND R_REG_NO = 'C2'"), 1);
    EXPECT_EQ(rows("TAX_CLEAR", "TCR_NO = 'T2' AND REGN_NO = 'C2'"), 1);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "R_REG_NO = 'C' AND REASON = 'Typo (Reg.No Change C2)'"), 1);
    // The receipt moves whole: its additional tax line, its payment and its clearance with the road tax's.
    save({text(taxLine("D", 100)), text(taxLine("D", 50, 59))});
    EXPECT_EQ(slab.CorrectTaxReceipt("T3", "D2", "Typo", "15-Jun-2024", "ADMIN"), "success");
    EXPECT_EQ(rows("ARD_TAX", "RECP_NO = 'T3' AND R_REG_NO = 'D2'"), 1);
    EXPECT_EQ(rows("ARD_TAXPAID", "RECP_NO = 'T3' AND REGN_NO = 'D2'"), 1);
    EXPECT_EQ(rows("ATAX_CLEAR", "TCR_NO = 'T3' AND REGN_NO = 'D2'"), 1);
    EXPECT_EQ(rows("ARD_TAX", "R_REG_NO = 'D'") + rows("ARD_TAXPAID", "REGN_NO = 'D'") +
                  rows("ATAX_CLEAR", "REGN_NO = 'D'") + rows("RD_TAX", "R_REG_NO = 'D'"),
              0);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'T3' AND R_REG_NO = 'D'"), 2);
    EXPECT_EQ(slab.CorrectTaxReceipt("NONE", "C2", "Typo", "15-Jun-2024", "ADMIN"),
              "Error: Receipt number NONE has no road-tax lines.");
    // A failing statement leaves nothing behind and no transaction open.
    database->exec(
        "CREATE TRIGGER NO_CHANGE BEFORE UPDATE ON RD_TAXPAID BEGIN SELECT RAISE(ABORT, 'locked'); END");
    EXPECT_NE(slab.CorrectTaxReceipt("T2", "C3", "Typo", "15-Jun-2024", "ADMIN"), "success");
    EXPECT_FALSE(gCnn.inTransaction());
    EXPECT_EQ(rows("RD_TAX", "R_REG_NO = 'C3'") + rows("TAX_CLEAR", "REGN_NO = 'C3'"), 0);
}

TEST_F(TaxCancellationTest, AReceiptWithFeeAndTaxOnOneInstrumentIsCancelledWhole)
{
    addDraft(12);
    addPaidReceipt("X", ",12,");
    database->exec("INSERT INTO REG_DRAFT (RCPT_NO, DRAFT_CD) VALUES ('X', ',12,')");
    database->exec("INSERT INTO ACCOUNT (A_REG_NO, RECP_NO, RECP_DT, PUR_CD, FEES) VALUES "
                   "('V', 'X', '2024-06-15', 39, 300)");
    EXPECT_EQ(cancel("X"), "success");
    EXPECT_EQ(rows("RD_TAX") + rows("ACCOUNT") + rows("TAX_DRAFT"), 0);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'X'") + rows("ACCOUNT_CANCEL", "RECP_NO = 'X'"), 2);
    EXPECT_EQ(rows("TAX_DRAFT_CANCEL", "DRAFT_CD = 12"), 1);
}

TEST_F(TaxCancellationTest, CorrectionMovesAClearanceWrittenWithoutItsReceipt)
{
    // A new vehicle's road tax: its clearance carries no receipt number.
    database->exec(
        "INSERT INTO RD_TAX (R_REG_NO, TAX_MODE, DRAFT_CASH, TAX_AMT, RECP_NO, RECP_DT, TAX_FROM, "
        "TAX_UPTO, DEAL_CD, PUR_CD) VALUES ('P1', 'A', 'C', 900, 'N1', '2024-06-15', '2024-06-15', "
        "'2025-03-31', 'CASH1', 58)");
    database->exec("INSERT INTO RD_TAXPAID (RECP_NO, REGN_NO, PUR_CD) VALUES ('N1', 'P1', 58)");
    for (const char *upto : {"2025-03-31", "2024-03-31"})
        database->exec("INSERT INTO TAX_CLEAR (REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, OP_DT, DEAL_CD, PUR_CD) "
                       "VALUES ('P1', '2024-06-15', ?, NULL, '2024-06-15', 'CASH1', 58)",
                       {upto});
    EXPECT_EQ(slab.CorrectTaxReceipt("N1", "P2", "Typo", "15-Jun-2024", "ADMIN"), "success");
    EXPECT_EQ(rows("TAX_CLEAR", "REGN_NO = 'P2' AND CLEAR_TO = '2025-03-31'"), 1);
    // A clearance of another period is not this receipt's.
    EXPECT_EQ(rows("TAX_CLEAR", "REGN_NO = 'P1' AND CLEAR_TO = '2024-03-31'"), 1);
    EXPECT_EQ(rows("RD_TAXPAID", "REGN_NO = 'P2'"), 1);
}

TEST_F(TaxCancellationTest, DeletingOnItsOwnRefusesANewRegistrationReceipt)
{
    save({text(taxLine("A", 100))});
    database->exec("INSERT INTO ACCOUNT (A_REG_NO, RECP_NO, PUR_CD, FEES) VALUES ('A', 'T1', 19, 600)");
    EXPECT_EQ(
        slab.DeleteTaxReceipt("'T1'", "", "r", "15-Jun-2024", "ADMIN", true),
        "Cannot Delete Tax Receipt 'T1'\r\nBecause this is with New Registration Fee.\r\nSo Please Select "
        "Cancel Registration Fee.");
    EXPECT_EQ(rows("RD_TAX"), 1);
    database->exec("UPDATE ACCOUNT SET PUR_CD = 39");
    EXPECT_EQ(slab.DeleteTaxReceipt("'T1'", "", "r", "15-Jun-2024", "ADMIN", true), "success");
    EXPECT_EQ(rows("ACCOUNT_CANCEL", "RECP_NO = 'T1' AND REASON = 'r'"), 1);
    EXPECT_EQ(rows("RD_TAX") + rows("ACCOUNT"), 0);
}

// A receipt that goes with another is refused as the receipt itself would
// be: one of them of an earlier day, or one a service relied on, keeps all.
TEST_F(TaxCancellationTest, AReceiptThatMustNotGoKeepsEveryReceiptOfItsInstrument)
{
    addDraft(12);
    addPaidReceipt("X", ",12,");
    addPaidReceipt("Y", ",12,");
    database->exec("UPDATE RD_TAX SET RECP_DT = '2024-06-14' WHERE RECP_NO = 'Y'");
    const QString refusal =
        "Receipt No Y was paid with the same Draft/Cheque and is cancelled with Receipt No X: "
        "Receipt of Previous Date, You can not Cancel this Receipt.";
    EXPECT_EQ(slab.receiptsCancelledWith("X", "15-Jun-2024", "ADMIN", "Wrong vehicle").refused, refusal);
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(cancel("X", {"Y"}), refusal);
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

// Two officers at two workstations cancel two receipts of one draft at once:
// one cancellation takes the three, the other is refused aloud, and each
// line and the draft are cancelled once.
TEST_F(TaxCancellationTest, TwoWorkstationsCancellingReceiptsOfOneDraftCancelEachLineOnce)
{
    ASSERT_EQ(tax::parseReceiptList(
                  save({text(taxLine("A", 1000)), text(taxLine("B", 500)), text(taxLine("C", 300))}, "D",
                       {draft("DD1", 1800)})),
              (QStringList{"T1", "T2", "T3"}));
    TestDatabase::openCounters("ADMIN", {"mnuRcptCancel"});
    TestDatabase::openCounters("CASH1", {"mnuRcptCancel"});
    gCnn.close(); // the workers are the only users of the file
    const QStringList answers = saveAtOnce("qv_cancel_worker", database->path(),
                                           {{"ADMIN", {"T1", "T2,T3"}}, {"CASH1", {"T3", "T1,T2"}}});
    gCnn.open(database->connectionString(), {}, {});
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.filter("success").size(), 1) << answers.join('|').toStdString();
    EXPECT_TRUE(answers.contains("Error: Receipt number T1 has no fee lines to cancel.") ||
                answers.contains("Error: Receipt number T3 has no fee lines to cancel."))
        << answers.join('|').toStdString();
    EXPECT_EQ(rows("RD_TAX"), 0);
    EXPECT_EQ(rows("RD_TAX_CANCEL"), 3);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT R_REG_NO) FROM RD_TAX_CANCEL"), 3);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "REASON = 'RACE'"), 3);
    EXPECT_EQ(rows("TAX_DRAFT_CANCEL", "DRAFT_NUM = 'DD1'"), 1);
}

// A tax receipt is cancelled from the latest period back: cancelled while a
// later period of the same vehicle and head stands on another receipt, its
// period would read paid by the later one and never be asked again. The
// receipt cancellation, its screen's check before the question and the tax
// cancellation on its own refuse it alike, naming what goes first; cancelled
// in that order, every receipt goes and the period can be collected again.
TEST_F(TaxCancellationTest, AReceiptIsNotCancelledWhileALaterPeriodOfItsTaxStandsOnAnother)
{
    // A line of a receipt: a vehicle's quarter of 2024 (2: Apr-Jun, 3: Jul-Sep, 4: Oct-Dec) of a head.
    struct Line
    {
        const char *regNo;
        int purCd, quarter;
    };
    const auto text = [](const Line &l) {
        tax::CollectionLine line = taxLine(l.regNo, 500, l.purCd);
        const QDate from(2024, 3 * l.quarter - 2, 1);
        line.fromDate = rt::formatDate(from);
        line.uptoDate = rt::formatDate(from.addMonths(3).addDays(-1));
        return LedgerTest::text(line);
    };
    const struct
    {
        const char *name;
        std::vector<std::vector<Line>> receipts; // each saved on a receipt of its own, in order
        int cancelled;                           // the receipt cancelled, by its place
        bool alone;                              // by the tax cancellation on its own
        std::vector<int> first;                  // the receipts named to go first; none: it goes
        const char *head;
        bool severalHeads = false; // the later receipts pay more heads than one
    } cases[] = {
        {"road tax, the next quarter on a later receipt",
         {{{"GAP1", 58, 2}}, {{"GAP1", 58, 3}}},
         0,
         false,
         {1},
         "road tax"},
        {"the tax cancellation on its own", {{{"GAP2", 58, 2}}, {{"GAP2", 58, 3}}}, 0, true, {1}, "road tax"},
        {"additional tax", {{{"GAP3", 59, 2}}, {{"GAP3", 59, 3}}}, 0, false, {1}, "additional tax"},
        {"two later receipts, the latest first",
         {{{"GAP4", 58, 2}}, {{"GAP4", 58, 3}}, {{"GAP4", 58, 4}}},
         0,
         false,
         {2, 1},
         "road tax"},
        {"later receipts of two heads that interleave, each after the one that holds it",
         {{{"MIX", 58, 2}, {"MIX", 59, 2}},
          {{"MIX", 58, 3}, {"MIX", 59, 3}, {"MIX", 59, 4}},
          {{"MIX", 58, 4}}},
         0,
         false,
         {2, 1},
         "road tax",
         true},
        {"the latest receipt", {{{"LAST", 58, 2}}, {{"LAST", 58, 3}}}, 1, false, {}, ""},
        {"the later period on the same receipt", {{{"SAME", 58, 2}, {"SAME", 58, 3}}}, 0, false, {}, ""},
        {"a later period of another head", {{{"HEAD", 58, 2}}, {{"HEAD", 59, 3}}}, 0, false, {}, ""},
        {"a later period of another vehicle", {{{"VEH1", 58, 2}}, {{"VEH2", 58, 3}}}, 0, false, {}, ""},
    };
    const auto cancelOne = [this](const QString &receipt, bool alone) {
        return alone ? slab.DeleteTaxReceipt("'" + receipt + "'", "", "Wrong vehicle", "15-Jun-2024", "ADMIN",
                                             true)
                     : cancel(receipt);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList numbers;
        for (const std::vector<Line> &lines : c.receipts) {
            QStringList texts;
            for (const Line &line : lines)
                texts << text(line);
            const QStringList saved = tax::parseReceiptList(save(texts));
            ASSERT_EQ(saved.size(), 1);
            numbers << saved[0];
        }
        const QString receipt = numbers[c.cancelled];
        if (c.first.empty()) {
            EXPECT_EQ(cancelOne(receipt, c.alone), "success");
            continue;
        }
        const QString cancelledLine = text(c.receipts[std::size_t(c.cancelled)][0]);
        const tax::CollectionLine period = tax::parseCollectionLine(cancelledLine);
        QStringList first;
        for (int i : c.first)
            first << numbers[i];
        const QString refusal =
            QStringLiteral(
                "Receipt No %1 pays the %2 of Registration No %3 for %4 to %5, and %8 on Receipt No %6: "
                "cancelled before it, this period would be left unpaid. Cancel Receipt No %7 first.")
                .arg(receipt, QLatin1String(c.head), period.regNo, period.fromDate, period.uptoDate,
                     first.join(", "), first.join(", then "),
                     c.severalHeads ? QStringLiteral("later periods of its tax stand")
                                    : QStringLiteral("a later period of it stands"));
        if (!c.alone) {
            EXPECT_EQ(slab.receiptsCancelledWith(receipt, "15-Jun-2024", "ADMIN", "Wrong vehicle").refused,
                      refusal)
                << "said before the question";
        }
        const QString before = TestDatabase::everyRow();
        // Nor is it moved to another vehicle by a correction (which takes road-tax receipts).
        if (QLatin1String(c.head) == QLatin1String("road tax")) {
            EXPECT_EQ(slab.CorrectTaxReceipt(receipt, "MOVED", "Wrong vehicle", "15-Jun-2024", "ADMIN"),
                      refusal);
        }
        EXPECT_EQ(cancelOne(receipt, c.alone), refusal);
        EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing written";
        // The later receipts first, then this one: all go, and its period is owed again.
        for (const QString &later : std::as_const(first))
            EXPECT_EQ(cancelOne(later, c.alone), "success") << later.toStdString();
        EXPECT_EQ(cancelOne(receipt, c.alone), "success");
        EXPECT_EQ(tax::parseReceiptList(save({cancelledLine})).size(), 1) << "its period collected again";
    }
}
