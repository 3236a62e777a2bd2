#include "CounterWriters.h"
#include "QtPrinters.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"
#include "regentry/forms/frmOwnDet.h"
#include "register/clsRegistration.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

// Texts read as texts in a failed expectation.
namespace {

const QString kEntryPurposes = QStringLiteral(",1,19,20,39,49,50,51,54,55,74,88,");

// The demo office, a clerk at the registration counter.
class OwnDetScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrUserId = QStringLiteral("ADMIN");
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gblnApprovalMode = false;
        gstrScreenMode = QStringLiteral("New Owner");
        gstrPurCdList = kEntryPurposes;
    }
    void TearDown() override
    {
        gstrUserId.clear();
        gstrScreenMode.clear();
        gstrPurCdList.clear();
        gblnApprovalMode = false;
        gblnTransBlocked = false;
        database.reset();
    }
    std::unique_ptr<frmOwnDet> open()
    {
        auto screen = std::make_unique<frmOwnDet>();
        return screen;
    }
    static bool lookUp(frmOwnDet &screen, const QString &receipt)
    {
        screen.cboRcptNo->setEditText(receipt);
        return screen.cboRcptNo_Validate();
    }
    static QString text(const frmOwnDet &screen, const char *name)
    {
        return screen.box(QLatin1String(name))->text();
    }

    std::unique_ptr<TestDatabase> database;
    ui::ScriptedMessages messages;
};

TEST_F(OwnDetScreenTest, ANewRegistrationReceiptOpensItsEntryWithTheInspectedParticularsLocked)
{
    auto screen = open();
    const bool accepted = lookUp(*screen, QStringLiteral(" N1001 - counter 2"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(screen->cboTransaction->count(), 1);
    EXPECT_EQ(screen->currentPurCd(), 19);
    EXPECT_EQ(screen->strRegnNo, "N1001");
    EXPECT_TRUE(screen->blnFoundOwner);
    EXPECT_TRUE(screen->blnFirstEntry);
    EXPECT_EQ(text(*screen, "txtOName"), "ANITHA SHETTY");
    // The fee counter took the owner's name alone: the clerk takes the rest down.
    EXPECT_TRUE(text(*screen, "txtMobileNo").isEmpty() && screen->box("txtMobileNo")->isEnabled());
    EXPECT_EQ(text(*screen, "txtChasisNo"), "MA3DEMO2001");
    EXPECT_FALSE(screen->box("txtChasisNo")->isEnabled());
    EXPECT_FALSE(screen->box("txtEngNo")->isEnabled());
    EXPECT_TRUE(screen->combo("cboTaxOpt")->currentText().startsWith('L'));
    // The provisional number is not shown as a registration number.
    EXPECT_FALSE(!screen->FrameQuery1->isHidden());
}

TEST_F(OwnDetScreenTest, TheReceiptListsOnlyTheLinesTheUsersPurposesGrant)
{
    struct Case
    {
        QString purposes;
        QString receipt;
        QStringList listed;
        QString message;
    };
    const QList<Case> cases{
        {",54,", "E1001", {"054"}, ""},
        {kEntryPurposes, "E1001", {"039", "054"}, ""},
        {",54,", "E1002", {}, "You are not Authorized for transaction Addition of Hypothecation"},
        // A new registration is no exception to the user's purposes.
        {",54,", "N1001", {}, "You are not Authorized for transaction New Registration"},
        {kEntryPurposes, "Z9999", {}, "No Transaction Pending Against This Receipt No."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.purposes.toStdString() + " " + c.receipt.toStdString());
        gstrPurCdList = c.purposes;
        messages.clear();
        auto screen = open();
        const bool accepted = lookUp(*screen, c.receipt);
        QStringList listed;
        for (int i = 0; i < screen->cboTransaction->count(); ++i)
            listed << screen->cboTransaction->itemText(i).right(3);
        listed.sort();
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(accepted, !c.listed.isEmpty());
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
}

TEST_F(OwnDetScreenTest, TheServiceFeeIsNeverRefusedAndADecidedReceiptHasNothingPending)
{
    // The counter takes a change of address of KA01MA1001 with the service
    // fee it adds to every receipt.
    const QString today = rt::formatDate(Main::serverDate());
    const QString receipt = payFees("KA01MA1001", {{54, 200}, {99, 50}}, "CASHIER", today);
    // A clerk who holds neither the service fee nor (in the second case) the change of address.
    const auto lookedUp = [&](const QString &purposes) {
        gstrPurCdList = purposes;
        messages.clear();
        auto screen = open();
        lookUp(*screen, receipt);
        QStringList seen;
        for (int i = 0; i < screen->cboTransaction->count(); ++i)
            seen << screen->cboTransaction->itemText(i).right(3);
        return seen + messages.texts();
    };
    EXPECT_EQ(lookedUp(kEntryPurposes), QStringList{"054"});
    EXPECT_EQ(lookedUp(",39,"), QStringList{"You are not Authorized for transaction Change of Address"});

    // Entered by the clerk and approved by the officer, the receipt has nothing left to enter.
    const QStringList address{"14 LAKE ROAD", "", "MYSURU", "570001", today, "15-Jan-2020", "", ""};
    gstrUserId = QStringLiteral("CLERK");
    ASSERT_EQ(clsRegistration().UpdateChangeOfAddress(receipt, "KA01MA1001", address, gstrUserId, today,
                                                      false, {}, {}, true),
              "success");
    gstrUserId = QStringLiteral("OFFICER");
    ApprovalQueue::noteShownCase(receipt, 54);
    ASSERT_EQ(clsRegistration().UpdateChangeOfAddress(receipt, "KA01MA1001", address, gstrUserId, today, true,
                                                      "Y", {}, false),
              "VerifySuccess");
    gstrUserId = QStringLiteral("CLERK");
    EXPECT_EQ(lookedUp(kEntryPurposes), QStringList{"No Transaction Pending Against This Receipt No."});
}

// A service the office numbered itself past 999 is listed like any other
// when the clerk's purposes grant it, and chosen, it is that purpose.
TEST_F(OwnDetScreenTest, APurposeNumberedPast999IsListedAndChosenAsItself)
{
    database->exec("INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) VALUES (1054, 'Address "
                   "Verified at Home', 0)");
    const QString receipt = payFees("KA01MA1001", {{54, 200}, {1054, 100}, {99, 50}}, "CASHIER",
                                    rt::formatDate(Main::serverDate()));
    const struct
    {
        const char *purposes;
        QStringList listed;
        int chosen;
    } cases[] = {{",54,1054,", {"054", "1054"}, 54}, {",1054,", {"1054"}, 1054}, {",54,", {"054"}, 54}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.purposes);
        gstrPurCdList = QLatin1String(c.purposes);
        auto screen = open();
        ASSERT_TRUE(lookUp(*screen, receipt)) << messages.texts().join('|').toStdString();
        QStringList listed;
        for (int i = 0; i < screen->cboTransaction->count(); ++i)
            listed << screen->cboTransaction->itemText(i).section(':', -1);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(screen->currentPurCd(), c.chosen);
    }
}

// A receipt belongs before the first item whose sort key is greater: the
// digits count as a number within the same letters, so N99 comes before N100.
TEST_F(OwnDetScreenTest, AReceiptsPlaceInTheReceiptListFollowsItsSortKey)
{
    auto screen = open();
    screen->cboRcptNo->clear();
    EXPECT_EQ(screen->findReceiptPosition(QStringLiteral("N100")), 0);
    screen->cboRcptNo->addItems({QStringLiteral("N99"), QStringLiteral("N100"), QStringLiteral("P7")});
    const struct
    {
        const char *receipt;
        int position;
    } cases[] = {{"N5", 0}, {"N99", 1}, {" N100 ", 2}, {"N101", 2}, {"P10", 3}, {"C1", 0}, {"Z1", 3}};
    for (const auto &c : cases)
        EXPECT_EQ(screen->findReceiptPosition(QLatin1String(c.receipt)), c.position) << c.receipt;
}

TEST_F(OwnDetScreenTest, ChoosingATransactionShowsItsOwnPanel)
{
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, QStringLiteral("E1001")));
    const int address = screen->cboTransaction->findText(":054", Qt::MatchEndsWith);
    const int transfer = screen->cboTransaction->findText(":039", Qt::MatchEndsWith);
    screen->cboTransaction->setCurrentIndex(transfer);
    screen->cboTransaction->setCurrentIndex(address);
    EXPECT_EQ(screen->currentPurCd(), 54);
    EXPECT_TRUE(screen->SSTab1->isTabVisible(10));
    EXPECT_EQ(screen->SSTab1->tabText(10), "Change of Address");
    EXPECT_TRUE(!screen->FrameOwner(21)->isHidden());
    EXPECT_EQ(text(*screen, "txtRegNoPrefix"), "KA01MA");
    EXPECT_EQ(text(*screen, "txtRegNo"), "1003");

    screen->cboTransaction->setCurrentIndex(transfer);
    EXPECT_EQ(screen->currentPurCd(), 39);
    EXPECT_FALSE(!screen->FrameOwner(21)->isHidden());
    EXPECT_TRUE(!screen->FrameOwner(24)->isHidden());
    QComboBox *purpose = screen->combo("cboTransfer(1)");
    EXPECT_EQ(purpose->count(), 3);
    EXPECT_EQ(purpose->itemText(1), "SALE");
    EXPECT_FALSE(text(*screen, "txtTransfer(12)").isEmpty());
    // Only the owner's data (read-only) and the history stay beside the panel.
    EXPECT_FALSE(screen->SSTab1->isTabVisible(1));
    EXPECT_TRUE(screen->SSTab1->isTabVisible(2));
    EXPECT_FALSE(screen->FrameTAB(0)->isEnabled());
}

// Another transaction of the receipt chosen while the one on the screen
// holds a typed entry: asked first, No keeps the transaction and the entry,
// Yes shows the other; without a typed entry it is shown at once.
TEST_F(OwnDetScreenTest, AnotherTransactionAsksBeforeATypedEntryIsLost)
{
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, QStringLiteral("E1001")));
    const int address = screen->cboTransaction->findText(":054", Qt::MatchEndsWith);
    const int transfer = screen->cboTransaction->findText(":039", Qt::MatchEndsWith);
    screen->cboTransaction->setCurrentIndex(address);
    ASSERT_TRUE(showActive(screen.get()));
    QLineEdit *line = screen->box(QStringLiteral("txtChgAdd(0)"));
    QTest::mouseClick(line, Qt::LeftButton);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("12 LAKE ROAD"));
    messages.clear();
    messages.answer(ui::Answer::No);
    screen->cboTransaction->setCurrentIndex(transfer);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("The values typed for ")))
        << messages.texts().first().toStdString();
    EXPECT_EQ(screen->currentPurCd(), 54);
    EXPECT_EQ(line->text(), QStringLiteral("12 LAKE ROAD"));

    messages.clear();
    messages.answer(ui::Answer::Yes);
    screen->cboTransaction->setCurrentIndex(transfer);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(screen->currentPurCd(), 39);
    // What was let go is gone, not kept out of sight for a later save.
    messages.clear();
    screen->cboTransaction->setCurrentIndex(address);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->currentPurCd(), 54);
    EXPECT_TRUE(line->text().isEmpty()) << line->text().toStdString();
}

TEST_F(OwnDetScreenTest, ContactDetailsOfThePreviousVehicleAreNotCarriedOver)
{
    // KA01MA1003, the vehicle of E1001, without contact details on record.
    database->exec("DELETE FROM OWNER_CONTACT WHERE REGN_NO = 'KA01MA1003'");
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, QStringLiteral("E4402")));
    ASSERT_EQ(text(*screen, "txtMobileNo"), "9845004401");
    ASSERT_TRUE(lookUp(*screen, QStringLiteral("E1001")));
    EXPECT_EQ(text(*screen, "txtMobileNo"), "");
    EXPECT_EQ(text(*screen, "txtEmail"), "");
}

TEST_F(OwnDetScreenTest, ARegisteredVehicleLoadsItsFinanciersInsuranceAndTaxLine)
{
    gstrScreenMode = QStringLiteral("Owner Screen");
    auto screen = open();
    screen->VerifyRegnNo(QStringLiteral("KA01MA1002"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(text(*screen, "txtOName"), "SUMA RAO");
    EXPECT_EQ(screen->combo("CboHypothecated")->currentText(), "Yes");
    EXPECT_TRUE(screen->SSTab1->isTabVisible(1));
    ASSERT_EQ(screen->ListViewHP->topLevelItemCount(), 1);
    EXPECT_EQ(screen->ListViewHP->topLevelItem(0)->text(2), "CANARA BANK");
    EXPECT_TRUE(screen->blnFoundHp);
    EXPECT_TRUE(screen->blnFoundIns);
    EXPECT_EQ(text(*screen, "txtCoverNoteNo(0)"), "CN1002");
    // A stored life-time tax is shown as such, not as the first mode of the list.
    EXPECT_EQ(screen->combo("cboTaxOpt")->currentText(), "Life Time");
    EXPECT_EQ(screen->CboHistory->itemText(0), "Tax is Cleared Up To : (Paid Life Time)");
    EXPECT_FALSE(!screen->cmdSave->isHidden());
    EXPECT_TRUE(ui::isLocked(screen->box("txtOName")));
}

TEST_F(OwnDetScreenTest, AOneTimePayersTaxLineGivesTheEndOfItsTerm)
{
    // KA01MA1002 put on one-time tax and taxed so from today, stored with
    // thirty days: class 7's one-time tax covers fifteen years.
    database->exec("UPDATE OWNER SET TAX_OPT = 'O' WHERE REGN_NO = 'KA01MA1002'");
    // Its tax stands paid up to yesterday, as an earlier mode's clearance.
    const QDate today = rt::Clock::today();
    database->exec(QStringLiteral("UPDATE TAX_CLEAR SET TAX_OPT = 'Q', CLEAR_TO = '%1' WHERE REGN_NO = "
                                  "'KA01MA1002'")
                       .arg(today.addDays(-1).toString(Qt::ISODate)));
    ASSERT_FALSE(collectTax("KA01MA1002", "O", rt::formatDate(today), rt::formatDate(today.addDays(29)),
                            30000, "CASHIER", rt::formatDate(today))
                     .isEmpty());
    gstrScreenMode = QStringLiteral("Owner Screen");
    auto screen = open();
    screen->VerifyRegnNo(QStringLiteral("KA01MA1002"));
    EXPECT_EQ(screen->CboHistory->itemText(0),
              "Tax is Cleared Up To : " + rt::formatDate(today.addYears(15).addDays(-1)));
}

// A series of blanks is refused on leaving the series box, before the
// number box is reached (here by a click: Tab meets the box's own field
// rule first); a series lets the focus on, to the number box whatever
// control took it, unless the boxes name the registration in hand.
TEST_F(OwnDetScreenTest, TheSeriesBoxChecksItselfWhenLeftThenHandsTheFocusToTheNumber)
{
    gstrScreenMode = QStringLiteral("Owner Screen");
    auto screen = open();
    ASSERT_TRUE(showActive(screen.get()));
    screen->txtRegNoPrefix->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), screen->txtRegNoPrefix);
    screen->txtRegNoPrefix->setText(QStringLiteral("   "));
    QTest::mouseClick(screen->txtRegNo, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{"Wrong Vehicle No."});
    EXPECT_EQ(QApplication::focusWidget(), screen->txtRegNoPrefix);
    screen->txtRegNoPrefix->setText(QStringLiteral("KA01MA"));
    // The screen only shows the owner: a click on the name leaves the focus
    // in the series box, unchecked; the Tab key leaves it.
    QTest::mouseClick(screen->box("txtOName"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtRegNoPrefix);
    QTest::keyClick(screen->txtRegNoPrefix, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtRegNo);
    EXPECT_EQ(messages.texts().size(), 1);

    // The series of the registration in hand (as its look-up leaves it).
    screen->strRegnNo = QStringLiteral("KA01MA0001");
    screen->txtRegNo->setText(QStringLiteral("0001"));
    screen->keyLoaded(screen->m_vehicleKeys);
    screen->dropPendingCheck();
    QTest::mouseClick(screen->txtRegNoPrefix, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), screen->txtRegNoPrefix);
    QTest::mouseClick(screen->box("txtOName"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtRegNoPrefix);
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(OwnDetScreenTest, AFailedLookUpShowsTheErrorInsteadOfNoRows)
{
    database->exec("DROP TABLE OWNER_CONTACT");
    auto screen = open();
    EXPECT_THROW(lookUp(*screen, QStringLiteral("N1001")), db::DbError);
}

TEST_F(OwnDetScreenTest, HypothecationAddsAreLimitedToThosePaidAndCancelRemovesTheRowInTheFrame)
{
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, QStringLiteral("E1002")));
    ASSERT_EQ(screen->currentPurCd(), 50);
    ASSERT_TRUE(!screen->cmdAddHP->isHidden());
    screen->ListViewHP->clear();
    screen->intHypthAddPaid = 2;
    screen->cmdAddHP_Click();
    screen->box("txtHP(0)")->setText("FIRST BANK");
    screen->cmdAddHP_Click();
    messages.clear();
    screen->cmdAddHP_Click();
    EXPECT_EQ(messages.texts(), QStringList{"You can not add more than this hypothecations."});
    ASSERT_EQ(screen->ListViewHP->topLevelItemCount(), 2);

    // Row 1 was added and never updated: choosing it and cancelling removes
    // it, not the last row.
    screen->ListViewHP->topLevelItem(1)->setText(2, "SECOND BANK");
    screen->ListViewHP->setCurrentItem(screen->ListViewHP->topLevelItem(0));
    screen->cmdCancelHP_Click();
    ASSERT_EQ(screen->ListViewHP->topLevelItemCount(), 1);
    EXPECT_EQ(screen->ListViewHP->topLevelItem(0)->text(2), "SECOND BANK");
    EXPECT_EQ(screen->ListViewHP->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(screen->intHypthAdded, 1);
    messages.clear();
    screen->cmdAddHP_Click();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(screen->ListViewHP->topLevelItemCount(), 2);
}

TEST_F(OwnDetScreenTest, HypothecationUpdateWritesTheFrameIntoTheChosenRow)
{
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, QStringLiteral("E1002")));
    screen->cmdAddHP_Click();
    ASSERT_TRUE(!screen->FrameOwner(19)->isHidden());
    screen->combo("cboHPType")->setCurrentIndex(1);
    screen->box("txtHP(0)")->setText("STATE BANK");
    screen->box("txtHP(1)")->setText("MG ROAD");
    screen->box("txtHP(2)")->setText("BENGALURU");
    screen->box("txtHP(3)")->setText("560001");
    screen->box("txtHP(4)")->setText("01-Jun-2024");
    screen->cmdHP_Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_FALSE(!screen->FrameOwner(19)->isHidden());
    QTreeWidgetItem *row = screen->ListViewHP->currentItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(1), "HP: Hire Purchase");
    EXPECT_EQ(row->text(2), "STATE BANK");
    EXPECT_EQ(row->text(7), "E1002");
}

TEST_F(OwnDetScreenTest, TrailerListAddsUpdatesAndCancelsTheRightRow)
{
    gstrScreenMode = QStringLiteral("Owner Backlog");
    auto screen = open();
    screen->cmdAddNewTrlr_Click();
    for (int i = 0; i <= 10; ++i)
        screen->box(QStringLiteral("txtTrlr(%1)").arg(i))->setText(i == 0 ? "TRCH1" : "100");
    screen->box("txtTrlr(1)")->setText("8.25X20");
    screen->box("txtTrlr(2)")->setText("8.25X20");
    screen->box("txtTrlr(3)")->setText("");
    screen->box("txtTrlr(4)")->setText("");
    if (screen->combo("cboTrlrBodyType")->count() > 0)
        screen->combo("cboTrlrBodyType")->setCurrentIndex(0);
    else
        ui::setTag(screen->combo("cboTrlrBodyType"), "Trailer Body Type;C;Y");
    screen->cmdUpdateTrlr_Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    ASSERT_EQ(screen->TrailerListView->topLevelItemCount(), 1);
    EXPECT_EQ(screen->TrailerListView->topLevelItem(0)->text(4), "TRCH1");
    EXPECT_EQ(screen->TrailerListView->topLevelItem(0)->text(2), "100");

    screen->cmdAddNewTrlr_Click();
    screen->cmdCancelTrailer_Click();
    EXPECT_EQ(screen->TrailerListView->topLevelItemCount(), 1);
    // Cancel on a row with a laden weight removes nothing.
    screen->TrailerListView->setCurrentItem(screen->TrailerListView->topLevelItem(0));
    screen->TrailerListView_ItemClick(screen->TrailerListView->topLevelItem(0));
    screen->cmdCancelTrailer_Click();
    EXPECT_EQ(screen->TrailerListView->topLevelItemCount(), 1);
}

TEST_F(OwnDetScreenTest, ChecksBeforeSaveListEveryFailedLineInOneBoxInOrder)
{
    gstrScreenMode = QStringLiteral("Owner Backlog");
    struct Case
    {
        QString regnDate, purchase, year, month;
        QStringList lines;
    };
    const QString future = QStringLiteral("16-Jun-2024");
    const QList<Case> cases{
        {"15-Jun-2024",
         "10-Apr-2023",
         "2023",
         "5",
         {"- Manufacturing Month & Year should be less then Month & Year of Purchase Date"}},
        {"15-Jun-2024", "10-May-2023", "2023", "5", {}},
        // A backlog entry may leave the purchase date empty.
        {"15-Jun-2024", "", "2023", "5", {}},
        {future,
         "17-Jun-2024",
         "2023",
         "5",
         {"- Registration Date should not be greater then Today Date.",
          "- Purchase Date should not be greater then Registration Date."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.regnDate.toStdString() + " " + c.purchase.toStdString());
        auto screen = open();
        screen->box("txtRegDt")->setText(c.regnDate);
        screen->box("txtPurchaseDt")->setText(c.purchase);
        screen->box("txtManufYr")->setText(c.year);
        screen->box("txtManuMonth")->setText(c.month);
        screen->combo("CboHypothecated")->setCurrentIndex(0);
        screen->cmdAddNewTrlr_Click();
        messages.clear();
        EXPECT_FALSE(screen->checkBeforeSave(0));
        QStringList expected = c.lines;
        expected << "- You have selected Hypothecated but not entered the Hypothecation Details."
                 << "- You have selected the Addition of Trailer"
                 << ""
                 << "Please press the UPDATE TRAILER BUTTON or CANCEL BUTTON."
                 << "";
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_EQ(messages.texts().first().split("\r\n"), expected);
    }
}

TEST_F(OwnDetScreenTest, FieldRulesRefuseBadKeysAndAPaste)
{
    gstrScreenMode = QStringLiteral("Owner Backlog");
    auto screen = open();
    ASSERT_TRUE(showActive(screen.get()));
    QLineEdit *pin = screen->box("txtPinCode");
    EXPECT_EQ(ui::tag(pin), "Current Address Pin Code;N;N;;;6");
    EXPECT_EQ(pin->maxLength(), 6);
    // A registration in hand: the series box, left, keeps the focus where it went.
    screen->strRegnNo = QStringLiteral("KA01  0001");
    screen->txtRegNoPrefix->setText(QStringLiteral("KA01"));
    screen->txtRegNo->setText(QStringLiteral("0001"));
    screen->keyLoaded(screen->m_vehicleKeys);
    pin->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), pin);
    // A character refused is told, and what follows it in the run is not joined.
    messages.clear();
    QTest::keyClicks(pin, "56a0-1");
    EXPECT_EQ(pin->text(), "56");
    EXPECT_EQ(messages.texts(), QStringList{"Current Address Pin Code takes whole numbers only (digits): the "
                                            "letter \"a\" was not taken."});
    QTest::keyClick(pin, Qt::Key_End);
    QTest::keyClicks(pin, "01");
    EXPECT_EQ(pin->text(), "5601");
    // A paste is taken whole or not at all.
    pin->clear();
    messages.clear();
    pin->insert("5x6'0"); // what a paste does
    QApplication::processEvents();
    EXPECT_EQ(pin->text(), "");
    EXPECT_EQ(messages.texts(), QStringList{"Current Address Pin Code takes whole numbers only (digits): the "
                                            "letter \"x\" was not taken."});
    pin->insert("560");
    EXPECT_EQ(pin->text(), "560");
    // The backlog's own rules let the purchase date stay empty.
    EXPECT_EQ(ui::tag(screen->box("txtPurchaseDt")), "Purchase Date;D;Y");
    EXPECT_FALSE(screen->SSTab1->isTabVisible(2));
    EXPECT_TRUE(screen->SSTab1->isTabVisible(11));
}

} // namespace

namespace {

// The screen fits a 1280 x 1024 display whatever its mode: the tabs scroll
// rather than widen the window, which never outgrows the display it is on.
TEST_F(OwnDetScreenTest, TheScreenFitsTheDisplay)
{
    for (const auto &[mode, approval] : {std::pair{"New Owner", false},
                                         {"New Owner", true},
                                         {"Owner Admin", false},
                                         {"Owner Backlog", false}}) {
        gstrScreenMode = QLatin1String(mode);
        gblnApprovalMode = approval;
        auto screen = open();
        screen->fmVerify->setVisible(approval);
        ASSERT_TRUE(showActive(screen.get()));
        const QRect room = screen->screen()->availableGeometry();
        EXPECT_LE(screen->minimumSizeHint().width(), std::min(1280, room.width())) << mode << approval;
        EXPECT_LE(screen->width(), room.width()) << mode << approval;
        EXPECT_LE(screen->height(), room.height()) << mode << approval;
        EXPECT_GE(screen->x(), room.x()) << mode << approval;
        EXPECT_LE(screen->x() + screen->width(), room.x() + room.width()) << mode << approval;
    }
}

// The line above the tabs, while an officer decides: the transaction list
// shows its items whole (their codes out of sight), the number boxes a
// series of capitals, and the reason box a reason of a hundred characters.
TEST_F(OwnDetScreenTest, TheDecisionLineShowsItsValuesWhole)
{
    gblnApprovalMode = true;
    auto screen = open();
    ASSERT_TRUE(lookUp(*screen, QStringLiteral("E1001")));
    ASSERT_EQ(screen->cboTransaction->count(), 2);
    ASSERT_TRUE(showActive(screen.get()));
    QStyleOptionComboBox option;
    option.initFrom(screen->cboTransaction);
    const int room = screen->cboTransaction->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                          screen->cboTransaction)
                         .width();
    for (int i = 0; i < screen->cboTransaction->count(); ++i) {
        const QString shown = ui::shownText(screen->cboTransaction->itemText(i));
        EXPECT_FALSE(shown.contains(QLatin1Char(':'))) << shown.toStdString();
        EXPECT_LE(screen->cboTransaction->fontMetrics().horizontalAdvance(shown), room)
            << shown.toStdString();
    }
    EXPECT_TRUE(showsWhole(screen->txtRegNoPrefix, QStringLiteral("KA01MW")));
    EXPECT_TRUE(showsWhole(screen->txtRegNo, QStringLiteral("4401")));
    const QString reason =
        QStringLiteral("SIGNATURE OF SELLER MISSING ON FORM 29 AND ADDRESS PROOF OF THE NEW "
                       "OWNER IS NOT ATTACHED TO FORM 30");
    ASSERT_EQ(reason.size(), 100);
    EXPECT_TRUE(showsWhole(screen->txtReason, reason));
}

} // namespace

namespace {

// The screen as a clerk reads it: each frame's fields in the order an owner
// and a vehicle are read, the Tab key following them.

// The controls the Tab key moves through, from first on, that lie inside
// frame (a list's own edit box stands for its list); whether a control
// is enabled depends on the transaction, not on the order. The Tab key
// passes over the boxes the transaction locked; with them, the order is
// the one they take when they are open.
enum class Locked { PassedOver, InPlace };
QStringList tabOrder(QWidget *first, const QWidget *frame, Locked locked = Locked::PassedOver)
{
    QStringList names;
    QWidget *w = first;
    do {
        const bool stop =
            (w->focusPolicy() & Qt::TabFocus) || (locked == Locked::InPlace && ui::isClosedToFocus(w));
        if (frame->isAncestorOf(w) && stop && w->isVisibleTo(frame) && !w->focusProxy())
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

// The frame's controls row by row, left to right, as they stand on the screen.
QStringList readingOrder(QGroupBox *frame)
{
    auto *grid = static_cast<QGridLayout *>(frame->layout());
    QStringList names;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 1; column < grid->columnCount(); column += 2)
            if (QLayoutItem *item = grid->itemAtPosition(row, column)) {
                // Tick boxes that follow one another share a place.
                QList<QWidget *> standing{item->widget()};
                if (QLayout *shared = item->layout()) {
                    standing.clear();
                    for (int i = 0; i < shared->count(); ++i)
                        standing << shared->itemAt(i)->widget();
                }
                for (QWidget *w : standing)
                    if (w && w->isVisibleTo(frame))
                        names << w->objectName();
            }
    return names;
}

TEST_F(OwnDetScreenTest, TheOwnerTabReadsAndTabsInTheOrderOfAnOwnerAndAVehicle)
{
    frmOwnDet screen;
    ASSERT_TRUE(showActive(&screen));
    screen.cboRcptNo->setEditText(QStringLiteral("N1001"));
    ASSERT_TRUE(screen.cboRcptNo_Validate()) << messages.texts().join('|').toStdString();
    auto *owner = screen.findChild<QGroupBox *>(QStringLiteral("FrameOwner(2)"));
    auto *vehicle = screen.findChild<QGroupBox *>(QStringLiteral("FrameOwner(0)"));
    ASSERT_TRUE(owner && vehicle);

    const QStringList ownerOrder{"cboOwCode",   "txtOName",     "txtOFatherName", "txtAdd1",
                                 "txtAdd2",     "txtCity",      "txtPinCode",     "chkSameAdd",
                                 "txtPAdd1",    "txtPAdd2",     "txtPCity",       "txtPPin",
                                 "txtMobileNo", "txtTelephno",  "txtEmail",       "txtOwnrshipSrl",
                                 "txtPANGIRNo", "cboReportRTO", "txtFitInspDate"};
    EXPECT_EQ(readingOrder(owner).join(' ').toStdString(), ownerOrder.join(' ').toStdString());
    EXPECT_EQ(tabOrder(screen.combo("cboOwCode"), owner, Locked::InPlace).join(' ').toStdString(),
              ownerOrder.join(' ').toStdString());
    // The fee counter's values are locked: Tab passes over them.
    const auto open = [&screen](QStringList names) {
        names.removeIf([&screen](const QString &name) {
            auto *w = screen.findChild<QWidget *>(name);
            return !w || ui::isClosedToFocus(w);
        });
        return names;
    };
    EXPECT_EQ(tabOrder(screen.combo("cboOwCode"), owner).join(' ').toStdString(),
              open(ownerOrder).join(' ').toStdString());
    EXPECT_FALSE(open(ownerOrder).contains(QStringLiteral("txtOName")));
    // City and pin code of an address stand on one row.
    auto *grid = static_cast<QGridLayout *>(owner->layout());
    const auto rowOf = [&](const char *name) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(screen.box(QLatin1String(name))), &row, &column, &rows, &columns);
        return row;
    };
    EXPECT_EQ(rowOf("txtCity"), rowOf("txtPinCode"));
    EXPECT_EQ(rowOf("txtPCity"), rowOf("txtPPin"));

    // The vehicle: class, maker and model, chassis and engine, weights, dates.
    const QStringList vehicleOrder = tabOrder(screen.combo("cboRegnType"), vehicle, Locked::InPlace);
    EXPECT_EQ(vehicleOrder.join(' ').toStdString(), readingOrder(vehicle).join(' ').toStdString());
    EXPECT_EQ(tabOrder(screen.combo("cboRegnType"), vehicle).join(' ').toStdString(),
              open(readingOrder(vehicle)).join(' ').toStdString());
    EXPECT_FALSE(open(readingOrder(vehicle)).contains(QStringLiteral("txtChasisNo")));
    const auto before = [&vehicleOrder](const char *a, const char *b) {
        return vehicleOrder.indexOf(QLatin1String(a)) < vehicleOrder.indexOf(QLatin1String(b));
    };
    for (const auto &[a, b] : {std::pair{"cboVhClass", "cboManufacturer"},
                               {"cboManufacturer", "cboModel"},
                               {"cboModel", "txtChasisNo"},
                               {"txtChasisNo", "txtEngNo"},
                               {"txtEngNo", "txtUnladenWt"},
                               {"txtUnladenWt", "txtLadenWt"},
                               {"txtLadenWt", "txtPurchaseDt"}})
        EXPECT_TRUE(before(a, b)) << a << " before " << b << ": " << vehicleOrder.join(' ').toStdString();

    // And the Tab key itself moves that way, field by field.
    screen.dropPendingCheck(); // the receipt box's look-up is done
    // The fee counter took the owner's name alone: the clerk types what may
    // not be left blank as he moves on.
    for (const auto &[name, typed] :
         {std::pair{"txtOFatherName", "M SHETTY"}, {"txtAdd1", "21 HILL ROAD"}, {"txtCity", "BENGALURU"}})
        screen.box(QLatin1String(name))->setText(QLatin1String(typed));
    screen.box("txtOFatherName")->setFocus();
    for (const char *next : {"txtAdd1", "txtAdd2", "txtCity", "txtPinCode"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
    }
}

TEST_F(OwnDetScreenTest, TheTransferPanelStartsWithTheNewOwner)
{
    frmOwnDet screen;
    auto *transfer = screen.findChild<QGroupBox *>(QStringLiteral("FrameOwner(24)"));
    ASSERT_TRUE(transfer);
    transfer->setVisible(true);
    transfer->setEnabled(true);
    QStringList order;
    auto *grid = static_cast<QGridLayout *>(transfer->layout());
    for (int row = 0; row < grid->rowCount() && order.size() < 5; ++row)
        for (int column = 1; column < grid->columnCount(); column += 2)
            if (QLayoutItem *item = grid->itemAtPosition(row, column); item && item->widget())
                order << item->widget()->objectName();
    EXPECT_EQ(order.mid(0, 5).join(' ').toStdString(),
              "cboTransfer(0) txtTransfer(0) txtTransfer(1) txtTransfer(2) txtTransfer(3)");
}

} // namespace
