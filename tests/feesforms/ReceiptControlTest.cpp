/*
 * Drives the screens that skip a receipt number, cancel a receipt and dispose of its transactions
 * by filling their boxes and clicking their buttons, then judges them by the messages shown and
 * the rows left in the database. The base fixture signs CASH1 in and adds the fee heads; the
 * cancellation and disposal fixtures build on it, add their own menu right and hold the form under
 * test. A click runs the whole dialogue before it returns, so answers to message boxes are queued
 * before it. A book is added before receipts are posted, because its prefix and running number
 * decide the receipt numbers the tests expect, such as AB1 from a book AB standing at 1.
 */
#include "CounterWriters.h"
#include "FeeRecordsFixture.h"
#include "FitnessEntries.h"
#include "TaxOrders.h"
#include "common/FeeUse.h"
#include "common/OtherOfficeReceipt.h"
#include "fees/forms/frmADM_DisposeReceipt.h"
#include "fees/forms/frmCanRcpt.h"
#include "fees/forms/frmResetRcpt.h"
#include "register/queue/ApprovalQueue.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <tuple>

namespace {

// Used directly by the tests of the running number, and as the base of the cancellation and
// disposal fixtures, which rely on its fee heads and its message script.
class ReceiptControlTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        // The cashier skips numbers of his book on the receipt control screen.
        TestDatabase::actAs(QStringLiteral("CASH1"), QStringLiteral("mnuResetRcpt"));
        // The descriptions matter as much as the codes: the cancellation question and its refusals
        // name a line by them. The prices here are not what the tests post; head 39 is scheduled
        // at 300 but posted at 250, and the question must show the posted 250.
        database->exec(
            "INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES "
            "(39, 'TRANSFER OF OWNERSHIP', 300, NULL, ',R,'), (50, 'HPA ENTRY', 100, NULL, ',R,'), "
            "(51, 'HPA TERMINATION', 100, NULL, ',R,')");
    }
    void TearDown() override
    {
        // The signed-in user is a global that outlives the fixture, so it is emptied here to keep
        // a test from starting under the user of the one before.
        gstrUserId.clear();
        FeeRecordsTest::TearDown();
    }
    // The number the book will give to its next receipt, not the last one given: a book at 57
    // issues AB57 and then stands at 58.
    qint64 currentNo(const QString &prefix)
    {
        return count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE PREFIX = ?", {prefix});
    }
    // As a base-class member it is built before the form a derived fixture holds and destroyed
    // after it. Texts pile up until clear() is called, so a test that counts messages or looks at
    // the first one clears the earlier ones away.
    ui::ScriptedMessages messages;
};

// ---- Running receipt number reset ----------------------------------------

TEST_F(ReceiptControlTest, SkipMovesASharedBookOnByOneAndRecordsTheSkippedNumber)
{
    // The book runs from 1 to 100, stands at 57 and belongs to no single cashier; CASH1 must still
    // be offered it.
    addBook("AB", 1, 57, 100, "-All-", "2024-06-01");
    // Built after the book is added, because the form shows the running number as soon as it is
    // constructed.
    frmResetRcpt screen;
    EXPECT_EQ(screen.txtCurrNo->text(), "57");
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Please Enter The Running Number.");

    // Skip only proposes a number in the box. The button goes dead after one use, so a second
    // click cannot propose 59 and pass over two numbers at once.
    QTest::mouseClick(screen.cmdSkip, Qt::LeftButton);
    EXPECT_EQ(screen.txtResetNo->text(), "58");
    EXPECT_FALSE(screen.cmdSkip->isEnabled());

    // Refusing the question leaves the book at 57 but keeps the proposal of 58, which is why the
    // second Save below needs no new click on Skip.
    messages.answer(ui::Answer::No);
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Are you sure to change the Running Number to AB58");
    EXPECT_EQ(currentNo("AB"), 57);

    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "saved the changes.");
    EXPECT_EQ(currentNo("AB"), 58);
    // The number recorded is the one passed over, 57, not the new running number 58. It is entered
    // under the signed-in cashier so that the gap in the book is accounted for.
    EXPECT_EQ(
        database->scalar("SELECT RECP_NO || '/' || DEAL_CD || '/' || REASON FROM ACCOUNT_CANCEL").toString(),
        "AB57/CASH1/SKIPPED");
}

// The screen was filled while the book stood at 57, and its Skip proposes 58 from that. Meanwhile
// AB57 goes out and the book itself reaches 58. Accepting the save would record an issued receipt
// as skipped, so the number shown is compared with the book's present one.
TEST_F(ReceiptControlTest, AReceiptIssuedAfterTheBookWasShownRefusesTheSkip)
{
    addBook("AB", 1, 57, 100, "CASH1", "2024-06-01");
    frmResetRcpt screen;
    EXPECT_EQ(fees.getNewMloRcpt("CASH1"), "AB57"); // another counter of the same cashier
    QTest::mouseClick(screen.cmdSkip, Qt::LeftButton);
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    // Said before the question, which is not asked.
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.lastText().startsWith("Error: The running number has changed to 58"))
        << messages.lastText().toStdString();
    EXPECT_EQ(currentNo("AB"), 58);
    // AB57 is a real receipt here, so no skipped number may be written for it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL"), 0);
}

// The accepted range starts at the running number and ends at the book's last. With both at 100,
// the proposed 101 falls outside it and the book stays where it is.
TEST_F(ReceiptControlTest, TheLastNumberOfABookCannotBeSkipped)
{
    addBook("AB", 1, 100, 100, "CASH1", "2024-06-01");
    frmResetRcpt screen;
    QTest::mouseClick(screen.cmdSkip, Qt::LeftButton);
    EXPECT_EQ(screen.txtResetNo->text(), "101");
    QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Running Number should be between 100 and 100.");
    EXPECT_EQ(currentNo("AB"), 100);
}

// ---- Receipt cancellation --------------------------------------------------

class CancelTest : public ReceiptControlTest
{
protected:
    void SetUp() override
    {
        ReceiptControlTest::SetUp();
        // Signs CASH1 in again, now for the cancellation screen instead of the number reset set up
        // by the base fixture.
        database->actAs("CASH1", "mnuRcptCancel");
    }
    // Queues one answer, meant for the final question. A test that expects an earlier box queues
    // that box's answer before calling this, since answers are used up in the order they were
    // given. The reason is fixed so that tests can look for it on the cancelled rows.
    void cancel(const QString &number, ui::Answer answer = ui::Answer::Yes)
    {
        screen.txtRcptNo->setText(number);
        screen.txtReason->setPlainText("WRONG VEHICLE");
        messages.answer(answer);
        QTest::mouseClick(screen.cmdCancel, Qt::LeftButton);
    }
    // Built together with the fixture object, which happens before SetUp runs; the form therefore
    // cannot count on the sign-in or the fee heads while it is being constructed.
    frmCanRcpt screen;
};

TEST_F(CancelTest, TodaysOwnReceiptIsCancelledAfterTheQuestion)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    // One posting with two heads gives one receipt with two ACCOUNT rows, which is why the
    // question speaks of 2 Transactions.
    ASSERT_EQ(post("KA01AB0001", {{39, 250}, {50, 100}}), "AB1");

    // The spaces around the number test the trimming: the lookup, the question and the box
    // afterwards must all show plain AB1.
    cancel(" AB1 ", ui::Answer::No);
    const QString question = messages.lastText();
    EXPECT_TRUE(
        question.startsWith("You have chosen to Cancel 2 Transactions\n\nRelated to the Receipt No AB1"
                            ".\n\nGiven for KA01AB0001.\n\n"))
        << question.toStdString();
    EXPECT_TRUE(question.contains("\nTRANSFER OF OWNERSHIP :  250/-  FINE : 0/-")) << question.toStdString();
    EXPECT_EQ(screen.txtRcptNo->text(), "AB1"); // No keeps the number (trimmed by the form check)
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 2);

    cancel(" AB1 ");
    EXPECT_EQ(messages.lastText(), "Receipt number AB1 has been cancelled.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 0);
    // Cancelling moves the lines rather than deleting them: the two rows gone from ACCOUNT are
    // both found in ACCOUNT_CANCEL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL WHERE RECP_NO = 'AB1'"), 2);
    EXPECT_TRUE(screen.txtRcptNo->text().isEmpty());
}

TEST_F(CancelTest, AUserHoldingTheRightCancelsAnotherCashiersReceipt)
{
    addBook("CD", 1, 1, 100, "CASH2", "2024-06-01");
    // The third argument posts the receipt as CASH2, the holder of book CD, although CASH1 is
    // signed in by the fixture.
    ASSERT_EQ(post("KA01AB0002", {{39, 250}}, "CASH2"), "CD1");
    // Signs in a user who neither issued the receipt nor holds its book, so that the menu right
    // alone decides whether the cancellation goes through.
    database->actAs("OFFICER", "mnuRcptCancel");
    cancel("CD1");
    EXPECT_EQ(messages.lastText(), "Receipt number CD1 has been cancelled.");
    // The cancelled line stays the issuing cashier's, under the officer's reason and day.
    EXPECT_EQ(database
                  ->scalar("SELECT DEAL_CD || '/' || REASON || '/' || CAN_DT FROM ACCOUNT_CANCEL WHERE "
                           "RECP_NO = 'CD1'")
                  .toString(),
              "CASH2/WRONG VEHICLE/2024-06-15");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 0);
}

TEST_F(CancelTest, RefusalsLeaveTheReceiptAlone)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    ASSERT_EQ(post("KA01AB0003", {{39, 250}, {50, 100}}), "AB1");
    // Filled by hand instead of through post() because the receipt needs the date of the day
    // before.
    clsRegistrationFees::AccountPosting yesterday = cashPosting("KA01AB0004");
    yesterday.strRcptDt = "14-Jun-2024";
    yesterday.lines.intFeeCodes[0] = 39;
    yesterday.lines.dblFees[0] = 250;
    {
        // The inner block puts CASH1 at the fee counter on 14-Jun-2024 just for this posting. When
        // it ends, the test is back on 15-Jun-2024, where AB2 counts as a receipt of a previous
        // date.
        const TestDatabase::AtCounter counter("CASH1", {"mnuFee2"}, QDate(2024, 6, 14));
        ASSERT_EQ(fees.updateAccount(yesterday), "AB2");
    }
    // Only one of the two lines of AB1 is used up, yet the whole receipt is refused: a receipt is
    // not cancelled in part.
    FeeUse::useFee("AB1", 50, "KA01AB0003"); // the clerk has entered the hypothecation

    const struct
    {
        const char *number;
        const char *box;
    } cases[] = {
        {"AB1",
         "Data of HPA ENTRY is already entered against this receipt, You can not Cancel this Receipt."},
        {"AB2", "Receipt of Previous Date, You can not Cancel this Receipt."},
        {"ZZ9", "***Wrong Receipt No...!!!*"},
    };
    for (const auto &c : cases) {
        cancel(c.number);
        EXPECT_EQ(messages.lastText(), c.box) << c.number;
        // What was typed stays to be mended.
        EXPECT_EQ(screen.txtRcptNo->text(), c.number);
        EXPECT_EQ(screen.txtReason->toPlainText(), "WRONG VEHICLE") << c.number;
    }
    // Two lines of AB1 and one of AB2, all still in place.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL"), 0);
}

// A goods carrier's fitness fee whose failed test the inspector has entered:
// the screen names the test, keeps what was typed and refunds nothing.
TEST_F(CancelTest, AFitnessFeeWhoseTestIsEnteredIsNotRefunded)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    database->exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (51, 'GOODS CARRIER', 1)");
    database->exec(
        "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, ADD1, CITY, VH_CLASS, CHASI_NO, FIT_DT) "
        "VALUES ('KA', 1, 'KA01AB0006', 'RAMA', 'MG ROAD', 'DEMO NAGAR', 51, 'CH0006', '2024-03-01')");
    ASSERT_EQ(post("KA01AB0006", {{0, 600}}), "AB1");
    // Adds the right to enter fitness tests without signing in anew, so CASH1 can both record the
    // test and try the cancellation.
    TestDatabase::grant("CASH1", "mnuComVehFitDtl");
    // Starts from a passing test and changes its result alone, showing that a failed test uses up
    // the fee just as a passed one does.
    FitnessInspection failed = passedTest("KA01AB0006", "AB1");
    failed.strFitResult = "F";
    ASSERT_EQ(clsFitness().updateFitnessInfo_Temp(failed), "success");

    // Taken after the test is entered and just before the click, so any row the refused
    // cancellation wrote, in whichever table, would show as a difference.
    const QString before = TestDatabase::everyRow();
    cancel("AB1");
    EXPECT_EQ(messages.lastText(),
              "Fitness test of KA01AB0006 (FAIL on 15-Jun-2024) is already entered against "
              "this receipt, You can not Cancel this Receipt.");
    EXPECT_EQ(screen.txtRcptNo->text(), "AB1");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

TEST_F(CancelTest, TaxPaidAtAnotherOfficeTakesTheFeeReceiptOfItsEntryAlong)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    // The road tax was paid at the other office and gets no cash amount here; the fee under head
    // 99 is taken at this counter, so its cash amount is set.
    const tax::CollectionLine road = quarterLine("KA01AB0005", 1500);
    tax::CollectionLine fee = quarterLine("KA01AB0005", 50, 99);
    fee.cashAmt = 50;
    QString day = "15-Jun-2024";
    // One call records both halves. The tax keeps the other office's number MYS/55, while the fee
    // takes the next number of the local book, and the returned list names them in that order.
    ASSERT_EQ(tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax(
                  {tax::formatCollectionLine(road), tax::formatCollectionLine(fee)}, day, gstrUserId, "O", {},
                  tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/55", "02-Jun-2024", 1500}))),
              (QStringList{"MYS/55", "AB1"}));

    // The fee receipt cannot go alone, since the tax entry it was taken for would remain. The
    // refusal names the receipt to cancel instead.
    cancel("AB1");
    EXPECT_EQ(messages.lastText(), "Receipt No AB1 holds the fees taken for the tax paid at another office "
                                   "under Receipt No MYS/55 of RTO MYSORE: cancel Receipt No MYS/55 of RTO "
                                   "MYSORE, and this receipt is cancelled with it.");
    const QString along = "Receipt No AB1 of the fees taken here for it is cancelled with it.";
    cancel("MYS/55", ui::Answer::No);
    EXPECT_TRUE(messages.lastText().endsWith("\n\n" + along +
                                             "\n\nClick Yes if you want to Cancel this "
                                             "Receipt?"))
        << messages.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL"), 0);
    cancel("MYS/55");
    EXPECT_EQ(messages.lastText(), "Receipt number MYS/55 of RTO MYSORE has been cancelled.\n" + along);
    // Row counts cannot be negative, so a sum of zero proves both tables empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX") + count("SELECT COUNT(*) FROM ACCOUNT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL WHERE RECP_NO = 'AB1' AND FEES = 50"), 1);
}

// Three vehicles paid by one draft, each on its receipt: cancelling the
// middle one cancels all three (a draft is never half cancelled), and the
// officer is shown all three before the question and in the answer.
TEST_F(CancelTest, AReceiptPaidWithADraftOfOthersNamesThemAllBeforeItsQuestionAndInItsAnswer)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    QString day = "15-Jun-2024";
    // One draft of 3000 covers three vehicles at 1000 each. The lines are saved in one call, but
    // each vehicle gets its own receipt, AB1 to AB3.
    ASSERT_EQ(tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax(
                  {tax::formatCollectionLine(quarterLine("KA01AB0011", 1000)),
                   tax::formatCollectionLine(quarterLine("KA01AB0012", 1000)),
                   tax::formatCollectionLine(quarterLine("KA01AB0013", 1000))},
                  day, gstrUserId, "D",
                  {tax::formatDraftItem({"D", "333555", "10-Jun-2024", 3000, "SBI", "MAIN"})}, {})),
              (QStringList{"AB1", "AB2", "AB3"}));
    const QString named = "Draft/Cheque is with multiple vehicle,\r\nPlease Check you have to cancel all the "
                          "following receipts:\r\n\r\nAB1, AB2, AB3";
    const QString along = "Receipt No AB1, AB3 paid with the same Draft/Cheque are cancelled with it.";

    // The notice naming the receipts comes before the question, so its Ok is queued ahead of the
    // answer that cancel() adds.
    messages.answer(ui::Answer::Ok);
    cancel("AB2", ui::Answer::No);
    ASSERT_EQ(messages.texts().size(), 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.texts().first(), named) << "before the question";
    EXPECT_TRUE(
        messages.lastText().endsWith("\n\n" + along + "\n\nClick Yes if you want to Cancel this Receipt?"))
        << messages.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX"), 3) << "No cancels nothing";

    messages.clear();
    messages.answer(ui::Answer::Ok);
    cancel("AB2");
    EXPECT_EQ(messages.texts().value(0), named);
    EXPECT_EQ(messages.lastText(), "Receipt number AB2 has been cancelled.\n" + along);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX"), 0);
    // The reason typed for AB2 is stored on the rows of AB1 and AB3 as well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX_CANCEL WHERE REASON = 'WRONG VEHICLE'"), 3);
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(RECP_NO) FROM (SELECT RECP_NO FROM RD_TAX_CANCEL ORDER BY "
                           "RECP_NO)")
                  .toString(),
              "AB1,AB2,AB3");
    // The draft is moved once, although three receipts shared it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_DRAFT_CANCEL WHERE DRAFT_NUM = '333555'"), 1);
}

// The question before a tax receipt's cancellation names each of its lines
// as the receipt prints it: the head of each tax line with the period it
// pays and its penalty, and the fee the counter took with the tax.
TEST_F(CancelTest, ATaxReceiptsQuestionNamesEachHeadWithItsPeriod)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    tax::CollectionLine road = quarterLine("KA01AB0021", 1500);
    road.fine = 100;
    tax::CollectionLine additional = quarterLine("KA01AB0021", 400, 59);
    tax::CollectionLine special = quarterLine("KA01AB0021", 300, 97);
    // Runs past the quarter the other lines pay, so the question must take the period from each
    // line and cannot repeat the first one's.
    special.uptoDate = "31-Mar-2025";
    tax::CollectionLine service = quarterLine("KA01AB0021", 50, 99);
    QStringList lines;
    // Loops over pointers so that the cash amount lands in the lines themselves and not in copies.
    // It is set after the fine and the period are changed, because the total is worked out from
    // the line as it then stands.
    for (tax::CollectionLine *line : {&road, &additional, &special, &service}) {
        line->cashAmt = tax::lineTotal(*line);
        lines << tax::formatCollectionLine(*line);
    }
    const QString answer = ClsTaxSlab().UpdateRoadTax(lines, "15-Jun-2024", gstrUserId, "C", {}, {});
    ASSERT_EQ(tax::parseReceiptList(answer), QStringList{"AB1"}) << answer.toStdString();

    cancel("AB1", ui::Answer::No);
    const QString question = messages.lastText();
    for (const char *line : {"\nRoad Tax (01-Apr-2024 - 30-Jun-2024) :  1500/-  Penalty : 100/-",
                             "\nAdditional Tax (01-Apr-2024 - 30-Jun-2024) :  400/-  Penalty : 0/-",
                             "\nSpecial Tax (01-Apr-2024 - 31-Mar-2025) :  300/-  Penalty : 0/-",
                             "\nService Charge :  50/-  FINE : 0/-"})
        EXPECT_TRUE(question.contains(QLatin1String(line))) << line << "\n" << question.toStdString();
    EXPECT_TRUE(question.startsWith("You have chosen to Cancel 4 Transactions")) << question.toStdString();
    // The question counts four transactions but the tax tables hold three rows: the service charge
    // is not a tax line and is kept elsewhere.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX") + count("SELECT COUNT(*) FROM ARD_TAX"), 3);
}

// A balance the counter collected on an authority's order is named in the
// question as its paper marks it, apart from the quarter's own tax.
TEST_F(CancelTest, ABalancesQuestionMarksItsLineAsTheBalance)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    // The order has to exist before the collection, which repeats its vehicle, period, tax of 500
    // and penalty of 20.
    orderBalance("KA01AB0031", "01-Apr-2024", "30-Jun-2024", 500, 20);
    ASSERT_EQ(collectBalance("KA01AB0031", "01-Apr-2024", "30-Jun-2024", 500, 20, "CASH1", "15-Jun-2024"),
              "AB1");
    cancel("AB1", ui::Answer::No);
    EXPECT_TRUE(messages.lastText().contains(
        "\nRoad Tax (01-Apr-2024 - 30-Jun-2024) (Balance/Arrear Tax) :  500/-  Penalty : 20/-"))
        << messages.lastText().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'AB1'"), 1);
}

// A receipt of another office recorded here under the number of one of
// this office's: the officer chooses which he cancels, and the other stays.
TEST_F(CancelTest, AnEqualNumberOfAnotherOfficeIsChosenAndCancelledApart)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    ASSERT_EQ(post("KA01AB0001", {{39, 250}}), "AB1");
    QString day = "15-Jun-2024";
    // The caller gets back the number as the other office wrote it, AB1, while the row is stored
    // under the key AB1/O. The suffix keeps it apart from this office's own AB1.
    ASSERT_EQ(tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax(
                  {tax::formatCollectionLine(quarterLine("KA08H8", 900))}, day, gstrUserId, "O", {},
                  tax::formatOtherOfficePayment({"HASSAN RTO", "AB1", "12-Jun-2024", 900}))),
              QStringList{"AB1"});
    const QString which =
        "Receipt No AB1 is a receipt of this office (Registration No KA01AB0001), and Receipt "
        "No AB1 of HASSAN RTO is recorded here for the tax of Registration No KA08H8 paid "
        "there.\n\nClick Yes to cancel Receipt No AB1 of HASSAN RTO, No to cancel the receipt "
        "of this office.";

    // No: this office's receipt, whose question names its own line only.
    messages.answer(ui::Answer::No);
    // Two answers are used in turn: the queued No picks this office's receipt, then the Yes from
    // cancel() confirms its cancellation. With the closing message that makes three texts.
    cancel("AB1");
    ASSERT_EQ(messages.texts().size(), 3) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.texts().first(), which);
    EXPECT_TRUE(messages.texts()[1].contains("TRANSFER OF OWNERSHIP :  250/-"))
        << messages.texts()[1].toStdString();
    EXPECT_EQ(messages.lastText(), "Receipt number AB1 has been cancelled.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'AB1/O'") +
                  count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE RECP_NO = 'AB1/O'"),
              2)
        << "the other office's receipt stays";

    // The number now names the other office's receipt alone.
    messages.clear();
    // One payment is left under the number, so there is nothing to choose and just the question
    // and the result appear.
    cancel("AB1");
    ASSERT_EQ(messages.texts().size(), 2) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().first().contains("Related to the Receipt No AB1 of HASSAN RTO."))
        << messages.texts().first().toStdString();
    EXPECT_EQ(messages.lastText(), "Receipt number AB1 of HASSAN RTO has been cancelled.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX") + count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL WHERE RECP_NO = 'AB1'"), 1);
    // The cancelled row keeps its key AB1/O, so that key stays taken when the same number is
    // recorded again below.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX_CANCEL WHERE RECP_NO = 'AB1/O'"), 1);

    // Two other offices' receipts of the number (the second recorded as the
    // cashier answered it is another office's, each under a key no line
    // stood under): the screen asks which is meant, and cancels that one alone.
    const std::tuple<const char *, const char *, QStringList> offices[] = {
        {"HASSAN RTO", "KA08H8", {}}, {"MYSURU RTO", "KA09M9", {"AB1/OB"}}};
    // AB1/O is held by the cancelled row, so Hassan's new payment is stored as AB1/OB. Mysuru's
    // entry passes that key along as the one already answered for, and is itself stored as AB1/OC.
    for (const auto &[office, vehicle, answered] : offices)
        ASSERT_EQ(
            tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax(
                {tax::formatCollectionLine(quarterLine(QLatin1String(vehicle), 900))}, day, gstrUserId, "O",
                {},
                tax::formatOtherOfficePayment({QLatin1String(office), "AB1", "12-Jun-2024", 900, answered}))),
            QStringList{"AB1"});
    messages.clear();
    // No passes over Hassan's payment. The one other candidate is then taken without a further
    // choice, and the Yes from cancel() confirms it.
    messages.answer(ui::Answer::No);
    cancel("AB1");
    EXPECT_EQ(
        messages.texts().value(0),
        "Receipt No AB1 of HASSAN RTO is recorded here for the tax of Registration No KA08H8 paid "
        "there.\n\nClick Yes to cancel Receipt No AB1 of HASSAN RTO, No for another receipt of that number.");
    EXPECT_EQ(messages.lastText(), "Receipt number AB1 of MYSURU RTO has been cancelled.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX_CANCEL WHERE RECP_NO = 'AB1/OC' AND R_REG_NO = 'KA09M9'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'AB1/OB' AND R_REG_NO = 'KA08H8'"), 1)
        << "Hassan's stays";
}

// Every payment a number names is judged before the officer is asked which
// he means: what refuses them all (the cash counter of the cashier who
// recorded both is closed) is said alone, asking nothing; once this office's
// receipt of the number may go, the refused ones are named first and the
// officer is asked about that receipt alone.
TEST_F(CancelTest, WhatRefusesThePaymentsANumberNamesComesBeforeTheQuestionWhichIsMeant)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    QString day = "15-Jun-2024";
    // Two other offices' receipts AB1, recorded by CASH2 at his counter.
    {
        // Signs CASH2 in for this block, so both payments belong to his cash counter, the one
        // closed later.
        const TestDatabase::AtCounter counter(QStringLiteral("CASH2"), {QStringLiteral("mnuTaxCalc")});
        for (const auto &[office, vehicle] : {std::pair{"HASSAN RTO", "KA08H8"}, {"MYSURU RTO", "KA09M9"}}) {
            // Collects the keys already recorded under AB1: none for the first office, one for the
            // second. Handing them over tells the writer that the equal number is known and
            // belongs to a different office.
            QStringList held;
            for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::allByNumber("AB1"))
                held << r.key;
            ASSERT_EQ(
                tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax(
                    {tax::formatCollectionLine(quarterLine(QLatin1String(vehicle), 900))}, day, gstrUserId,
                    "O", {},
                    tax::formatOtherOfficePayment({QLatin1String(office), "AB1", "12-Jun-2024", 900, held}))),
                QStringList{"AB1"});
        }
    }
    // CASH2 closes his cash counter.
    gstrUserId = QStringLiteral("CASH2");
    // Closed under CASH2's own name; the sign-in then goes back to CASH1, so the refusal comes
    // from the counter that recorded the payments and not from the user cancelling.
    ASSERT_EQ(clsCheckUser().UpdateCashClose("CASH2", QString(), "Y", QString(), QString()), "success");
    gstrUserId = QStringLiteral("CASH1");
    const QString closed =
        "Error: The cash counter of CASH2 is closed; the receipt can be cancelled once the "
        "counter is opened again.";
    messages.clear();
    cancel("AB1");
    // Compares the whole list: the shared refusal is said once, although it applies to two
    // payments, and no choice between them is offered.
    EXPECT_EQ(messages.texts(), QStringList{closed});
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX"), 2);
    EXPECT_EQ(screen.txtRcptNo->text(), "AB1") << "the number and the reason stay";
    EXPECT_EQ(screen.txtReason->toPlainText(), "WRONG VEHICLE");

    // This office's receipt AB1 as well: the officer is told which payments
    // cannot go, then asked about this office's receipt alone.
    ASSERT_EQ(post("KA01AB0001", {{39, 250}}), "AB1");
    messages.clear();
    cancel("AB1");
    ASSERT_EQ(messages.texts().size(), 3) << messages.texts().join('|').toStdString();
    // Now that one receipt can go, the refusals no longer share a single text: each is prefixed
    // with its receipt and office, and a blank line parts them.
    EXPECT_EQ(messages.texts()[0],
              "Receipt No AB1 of HASSAN RTO: " + closed + "\n\nReceipt No AB1 of MYSURU RTO: " + closed);
    EXPECT_TRUE(messages.texts()[1].startsWith("You have chosen to Cancel 1 Transactions\n\nRelated to the "
                                               "Receipt No AB1.\n"))
        << messages.texts()[1].toStdString();
    EXPECT_EQ(messages.lastText(), "Receipt number AB1 has been cancelled.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX"), 2) << "the other offices' payments stay";
}

// ---- Disposal ----------------------------------------------------------------

class DisposeTest : public ReceiptControlTest
{
protected:
    void SetUp() override
    {
        ReceiptControlTest::SetUp();
        // Adds the disposal right to the sign-in made by the base fixture.
        TestDatabase::grant("CASH1", "mnuDisposeRcpt");
        // Stands in for the screen that opens the dialog: the receipt, its vehicle and a reason
        // are given, so the tests get past any check for missing entries and reach the rules on
        // the ticked transactions.
        dialog.txtRcptNo->setText("AB1");
        dialog.strRegnNo = "KA01AB0001";
        dialog.txtRejectReason->setPlainText("NOT NEEDED");
    }
    // Items of the selectable list: purpose and tick.
    void fill(const QList<QPair<int, bool>> &items, const QList<int> &fixed = {})
    {
        // Both lists are emptied first, since the rule cases reuse one dialog and earlier rows
        // would count towards the next case.
        dialog.lstRcptReject->clear();
        dialog.lstRcptNotReject->clear();
        for (int i = 0; i < items.size(); ++i) {
            dialog.addTransaction(true, QString::number(i + 1), "T", "100", "0", "Pending", items[i].first);
            // Relies on rows staying in the order they were added, so that position i is the item
            // just added.
            if (items[i].second)
                dialog.lstRcptReject->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
        // The first argument false puts these in the other list: transactions that can no longer
        // be ticked but still weigh in the rules.
        for (int purCd : fixed)
            dialog.addTransaction(false, "9", "T", "100", "0", "Done", purCd);
    }
    frmADM_DisposeReceipt dialog;
};

TEST_F(DisposeTest, TheRulesOfANewRegistrationReceipt)
{
    const QString selectAll = "You must have to select ALL OTHER Transactions also to Dispose/Reject...";
    // Head 19 is the new registration. Its presence in the selectable list, even unticked, demands
    // that everything be ticked, and this is said before the plain request to select something, as
    // the third case shows. A 60 in the fixed list refuses even a full selection; an 11 there
    // changes the wording. Without 19, an empty selection gets the plain request.
    const struct
    {
        QList<QPair<int, bool>> items;
        QList<int> fixed;
        QString box;
    } cases[] = {
        {{{19, true}, {50, true}}, {60}, "FANCY REGISTRATION MARK Fee Paid..."},
        {{{19, true}, {50, false}},
         {},
         "You had selected to Dispose/Reject NEW REGISTRATION FEE...\n" + selectAll},
        {{{19, false}, {50, false}},
         {},
         "You had selected to Dispose/Reject NEW REGISTRATION FEE...\n" + selectAll},
        {{{19, false}, {50, true}}, {11}, "This is NEW REGISTRATION Case With FITNESS FEE...\n" + selectAll},
        {{{50, false}, {51, false}}, {}, "Please select atleast one Transaction."},
    };
    for (const auto &c : cases) {
        fill(c.items, c.fixed);
        QTest::mouseClick(dialog.cmdReject, Qt::LeftButton);
        EXPECT_TRUE(messages.lastText().startsWith(c.box)) << messages.lastText().toStdString();
        // An empty result tells the opener that no disposal was tried.
        EXPECT_TRUE(dialog.strResult.isEmpty());
    }
}

TEST_F(DisposeTest, PartOfAReceiptIsDisposedOf)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    ASSERT_EQ(post("KA01AB0001", {{50, 100}, {39, 300}, {51, 100}}), "AB1");
    // The middle line is left unticked, to show that the disposal goes by the ticked purposes and
    // not by a run of rows.
    fill({{50, true}, {39, false}, {51, true}});
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(dialog.cmdReject, Qt::LeftButton);
    EXPECT_EQ(dialog.strResult, "success");
    EXPECT_EQ(messages.lastText(), "Successfully Disposed Off / Rejected the Selected Transactions");
    // A disposed fee is marked used in ACCOUNT and stays there, unlike a cancelled one; head 39
    // keeps its null flag and can still be used.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 39 AND FLAG IS NULL"), 1);
    // Sorted by the inner query, so the text does not depend on the order in which the two
    // rejections were written.
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(PUR_CD) FROM (SELECT PUR_CD FROM VERIFY_DTLS WHERE "
                           "VERIFIED_FLAG = 'R' ORDER BY PUR_CD)")
                  .toString(),
              "50,51");
}

// What the disposal's writer would refuse (a transaction the receipt does
// not hold, ticked in a list shown before) is said before the question,
// which is not asked; nothing is disposed of.
TEST_F(DisposeTest, TheWritersRefusalComesBeforeTheQuestion)
{
    addBook("AB", 1, 1, 100, "CASH1", "2024-06-01");
    ASSERT_EQ(post("KA01AB0001", {{50, 100}}), "AB1");
    // Head 51 is ticked although the receipt holds 50 alone, as in a list that has gone stale.
    fill({{50, true}, {51, true}});
    QTest::mouseClick(dialog.cmdReject, Qt::LeftButton);
    const QString refused = "Error: Receipt number AB1 holds no transaction 51 of vehicle KA01AB0001.";
    EXPECT_EQ(messages.texts(), QStringList{refused});
    // A refusal by the writer is handed on in the result, whereas the dialog's own rules leave it
    // empty.
    EXPECT_EQ(dialog.strResult, refused);
    // Head 50 could have been disposed of by itself, but one refused item stops the whole
    // selection.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 0);
}

TEST_F(DisposeTest, TheDialogChecksTheRightItself)
{
    // Takes away the right granted in SetUp after the dialog was built, so the check must happen
    // at the click. No receipt is posted either, yet the message is about the right.
    database->exec("DELETE FROM USR_PERMISSIONS");
    fill({{50, true}});
    QTest::mouseClick(dialog.cmdReject, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(),
              "Only an administrator can Dispose off / Reject the Transactions of a Receipt.");
    EXPECT_TRUE(dialog.strResult.isEmpty());
}

} // namespace
