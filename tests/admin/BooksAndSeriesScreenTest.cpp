/*
 * Drives the receipt book form and the vehicle series form against a test database, working their
 * widgets as a user would and then checking the last message shown and the rows stored. The two
 * fixtures build on the common administrator fixture and grant the menu right of their form before
 * a test body runs. The lists are checked straight after a form is built, so rows a test wants
 * listed are inserted before the form is constructed. Later changes made behind an open form stand
 * for a second workstation.
 */
#include "AdminFixture.h"
#include "ScreenTest.h"
#include "admin/forms/frmReceiptMaster.h"
#include "admin/forms/frmVehSeries.h"
#include "register/fees/clsRegistrationFees.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Qt emits itemClicked() for a real mouse click only, so the signal is emitted by hand after the
// row is made current. A row out of range gives a null item, which would be handed on to the
// form's slot.
void clickRow(QTreeWidget *list, int row)
{
    list->setCurrentItem(list->topLevelItem(row));
    emit list->itemClicked(list->topLevelItem(row), 0);
}

class ReceiptMasterScreenTest : public AdminTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the grant and the inserts below use what it prepares.
        AdminTest::SetUp();
        grant(QStringLiteral("mnuManRcpt"));
        database->exec(QStringLiteral(
            "INSERT INTO USERS (USER_ID, FOLDED_ID) VALUES ('CASH1', 'cash1'), ('CASH2', 'cash2')"));
    }
    // Writes the row straight into the table, past the form's checks, so a test can start from
    // states such as a padded prefix or a used-up book. CURRENT_NO is the next number to issue:
    // 1051 means 1050 was the last, and 61 in a book ending at 60 means none is left. With expired
    // left out, an invalid QVariant is bound, which stores NULL: the book is not expired.
    void book(const QVariant &prefix, int start, int current, int end, const QString &user,
              const QVariant &expired = {})
    {
        database->exec(
            QStringLiteral("INSERT INTO RCPTNO_MAST (PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, "
                           "EXPIRED) VALUES (?, ?, ?, ?, ?, ?)"),
            {prefix, start, current, end, user, expired});
    }
    // Issues a book through the new-book frame; the last message tells what happened.
    void issue(frmReceiptMaster &screen, const QString &prefix, const QString &start, const QString &end)
    {
        click(screen.optAddNew);
        screen.txtBookNo->setText(prefix);
        screen.txtStartNo->setText(start);
        // The start is checked before the end is typed because this check can empty the end box. A
        // failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(screen.validateControl(screen.txtStartNo));
        screen.txtEndNo->setText(end);
        ASSERT_TRUE(screen.validateControl(screen.txtEndNo));
        // A missing name gives index -1, which leaves no cashier chosen.
        screen.cboCashier->setCurrentIndex(screen.cboCashier->findText(QStringLiteral("CASH2")));
        click(screen.cmdSave);
    }
    // Counts running, used-up and expired books alike, so only an insert or a real delete changes
    // it.
    int books() { return value(QStringLiteral("SELECT COUNT(*) FROM RCPTNO_MAST")).toInt(); }
};

// Both ends of a book belong to it, so sharing a single number is already an overlap. Expired and
// used-up books still block their numbers, since receipts from them may exist.
TEST_F(ReceiptMasterScreenTest, ANewBookThatMeetsABookOfItsPrefixIsRefused)
{
    book(QStringLiteral("A"), 1, 1, 100, QStringLiteral("CASH1"));
    book(QStringLiteral("B "), 50, 61, 60, QStringLiteral("CASH1"));           // used up, blank-padded prefix
    book(QVariant(), 1, 5, 100, QStringLiteral("CASH1"), QStringLiteral("Y")); // expired, no prefix
    book(QStringLiteral(""), 201, 201, 300, QStringLiteral("CASH1"));          // no prefix stored as ''
    frmReceiptMaster screen;
    // The office's users: the administrator issuing the books and the two cashiers.
    EXPECT_EQ(screen.cboCashier->count(), 3);
    // Book A and the book 201-300 are running. B has passed its end (61 of 60) and the book 1-100
    // without prefix is expired, so neither is listed.
    EXPECT_EQ(screen.lstBooks->topLevelItemCount(), 2);

    const QString refused = QStringLiteral("This series is already alloted!!! Please Check...");
    struct Case
    {
        const char *prefix;
        const char *start;
        const char *end;
        bool accepted;
    };
    // A 100-200 shares number 100 with A 1-100, while 101-200 starts right after it. B 1-300
    // encloses the stored 50-60 although that prefix carries a blank. Without a prefix, 100-150
    // meets the book stored with NULL and 150-250 the one stored with '', so both count as the
    // same series; 101-200 fits exactly between them. Accepted books stay in the table, so the
    // order of the cases matters.
    const Case cases[] = {
        {"A", "100", "200", false}, {"A", "101", "200", true}, {"B", "1", "300", false},
        {"C", "1", "100", true},    {"", "100", "150", false}, {"", "150", "250", false},
        {"", "101", "200", true},
    };
    for (const Case &c : cases) {
        const int before = books();
        issue(screen, QLatin1String(c.prefix), QLatin1String(c.start), QLatin1String(c.end));
        SCOPED_TRACE(std::string(c.prefix) + " " + c.start + "-" + c.end);
        EXPECT_EQ(messages.lastText(), c.accepted ? QStringLiteral("Receipt Master updated.") : refused);
        EXPECT_EQ(books(), before + (c.accepted ? 1 : 0));
    }
    // A new book's next number is its first one, and it goes to the cashier chosen: "1" joined to
    // "CASH2".
    EXPECT_EQ(
        value(QStringLiteral("SELECT CURRENT_NO || USER_ID FROM RCPTNO_MAST WHERE PREFIX = 'C'")).toString(),
        QStringLiteral("1CASH2"));
    // The boxes are empty after a save.
    EXPECT_TRUE(screen.txtStartNo->text().isEmpty());
}

// The checks run one at a time: an empty start, a zero start, an end below the start, then a valid
// book that fails only for want of the right.
TEST_F(ReceiptMasterScreenTest, StartAndEndChecksAndTheRightToIssue)
{
    frmReceiptMaster screen;
    click(screen.optAddNew);
    EXPECT_FALSE(screen.validateControl(screen.txtStartNo));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Enter the first number of the series."));
    screen.txtStartNo->setText(QStringLiteral("0"));
    EXPECT_FALSE(screen.validateControl(screen.txtStartNo));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Enter the correct first number of the series."));
    // The end of 40 is set first so that the start of 50 makes it impossible; the check then
    // accepts the start and empties the end.
    screen.txtEndNo->setText(QStringLiteral("40"));
    screen.txtStartNo->setText(QStringLiteral("50"));
    EXPECT_TRUE(screen.validateControl(screen.txtStartNo));
    EXPECT_TRUE(screen.txtEndNo->text().isEmpty());
    EXPECT_EQ(screen.txtCurrNo->text(), QStringLiteral("50"));
    screen.txtEndNo->setText(QStringLiteral("50")); // a book of one receipt
    EXPECT_TRUE(screen.validateControl(screen.txtEndNo));

    // The right is taken away while the form is open with valid numbers in it, so the refusal has
    // to come from a check made on saving.
    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS"));
    screen.cboCashier->setCurrentIndex(0);
    click(screen.cmdSave);
    EXPECT_EQ(messages.lastText(), admin::notAllowedText());
    EXPECT_EQ(books(), 0);
}

TEST_F(ReceiptMasterScreenTest, RunningBooksAreShortenedExpiredDeletedAndRestored)
{
    // Numbers 1001 to 1050 are issued and 1051 is next. B has issued nothing, as its next number
    // is still its first.
    book(QStringLiteral("A"), 1001, 1051, 1100, QStringLiteral("CASH1"));
    book(QStringLiteral("B"), 1, 1, 100, QStringLiteral("CASH2"));
    frmReceiptMaster screen;
    ASSERT_EQ(screen.lstBooks->topLevelItemCount(), 2);

    clickRow(screen.lstBooks, 0);
    // A book that has issued receipts can only be expired; an untouched one, like B further down,
    // is offered for deletion.
    EXPECT_EQ(screen.cmdDel->text(), QStringLiteral("&Expire"));
    EXPECT_EQ(screen.txtNewEnd->text(), QStringLiteral("1100"));
    screen.txtNewEnd->setText(QStringLiteral("1049"));
    click(screen.cmdUpdate);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("New receipt no should be greater than 1050 and less than 1100"));
    // 1050 is the last number issued (1051 - 1), so it is the lowest end allowed; 1049 would leave
    // an issued receipt outside its book.
    screen.txtNewEnd->setText(QStringLiteral("1050"));
    click(screen.cmdUpdate);
    // The book is used up now: it leaves the running list.
    EXPECT_EQ(screen.lstBooks->topLevelItemCount(), 1);

    clickRow(screen.lstBooks, 0);
    EXPECT_EQ(screen.cmdDel->text(), QStringLiteral("&Delete"));
    click(screen.cmdDel);
    EXPECT_EQ(screen.lstBooks->topLevelItemCount(), 0);
    // B's row is gone from the table, and the used-up A remains.
    EXPECT_EQ(books(), 1);

    // A book in use is expired, then restored from the other view.
    book(QStringLiteral("C"), 1, 7, 100, QStringLiteral("CASH2"));
    // C was inserted behind the open form, so the view is switched away and back to read the list
    // again.
    click(screen.optExpire);
    click(screen.optRunning);
    clickRow(screen.lstBooks, 0);
    click(screen.cmdDel);
    click(screen.optExpire);
    ASSERT_EQ(screen.lstBooks->topLevelItemCount(), 2);
    EXPECT_EQ(screen.lstBooks->topLevelItem(0)->text(3), QStringLiteral("Used All"));
    clickRow(screen.lstBooks, 0);
    EXPECT_FALSE(screen.cmdUpdate->isEnabled()); // used up, not expired
    clickRow(screen.lstBooks, 1);
    ASSERT_TRUE(screen.cmdUpdate->isEnabled());
    click(screen.cmdUpdate);
    // Restoring puts EXPIRED back to NULL instead of storing another mark.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM RCPTNO_MAST WHERE PREFIX = 'C' AND EXPIRED IS NULL"))
                  .toInt(),
              1);
}

// The list is drawn while book A is unused; a counter then issues A1 to A5.
// The delete and the shortening the stale list offers are refused by the
// writer, so the issued numbers stay inside the book and no new book can be
// issued over them.
TEST_F(ReceiptMasterScreenTest, AStaleListNeverDeletesOrShortensABookBelowWhatItIssued)
{
    // Stands for the counter at another workstation: it works on the same table without the form
    // hearing of it.
    clsRegistrationFees counter;
    ASSERT_EQ(
        counter.updateReceiptMaster({}, {}, QStringLiteral("A"), 1, QStringLiteral("CASH1"), 100, false, 1),
        QStringLiteral("success"));
    frmReceiptMaster screen;
    clickRow(screen.lstBooks, 0);
    // The next number was still 1 when the list was drawn, hence the offer to delete. The five
    // receipts below move it to 6 while the form keeps showing 1.
    ASSERT_EQ(screen.cmdDel->text(), QStringLiteral("&Delete"));
    for (int n = 1; n <= 5; ++n)
        ASSERT_EQ(counter.getNewMloRcpt(QStringLiteral("CASH1")), QStringLiteral("A%1").arg(n));

    click(screen.cmdDel);
    EXPECT_EQ(
        messages.lastText(),
        QStringLiteral("Can't save due to Error: Receipts up to A5 have been issued from this book since "
                       "the list was shown; it cannot be deleted. Expire it instead."));
    EXPECT_EQ(books(), 1);
    // The form still reckons from next number 1, so 3 and 4 pass its own check and reach the
    // writer, which reads the stored 6 and demands at least 5.
    for (const char *newEnd : {"3", "4"}) { // within the bounds of the list as drawn
        screen.txtNewEnd->setText(QLatin1String(newEnd));
        click(screen.cmdUpdate);
        EXPECT_EQ(
            messages.lastText(),
            QStringLiteral("Can't save due to Error: Receipts up to A5 have been issued from this book; "
                           "its last number cannot be set below 5."));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT U_NO FROM RCPTNO_MAST")).toInt(), 100);

    // Down to the last number issued is allowed: the book is then used up.
    screen.txtNewEnd->setText(QStringLiteral("5"));
    click(screen.cmdUpdate);
    EXPECT_EQ(value(QStringLiteral("SELECT U_NO FROM RCPTNO_MAST")).toInt(), 5);
    EXPECT_EQ(screen.lstBooks->topLevelItemCount(), 0);
    // 1-50 meets the shortened book 1-5 and is refused; 6-50 begins right after it and is
    // accepted.
    issue(screen, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("50"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("This series is already alloted!!! Please Check..."));
    issue(screen, QStringLiteral("A"), QStringLiteral("6"), QStringLiteral("50"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Receipt Master updated."));
    // issue() gives its books to CASH2, so that cashier's first receipt comes from the new book.
    EXPECT_EQ(counter.getNewMloRcpt(QStringLiteral("CASH2")), QStringLiteral("A6"));

    // A running book is never lengthened into the next book of its series.
    EXPECT_EQ(
        counter.updateBook(QStringLiteral("UPDATE"), QStringLiteral("A"), 1, 5, QStringLiteral("CASH1"), 7),
        QStringLiteral("Error: The numbers A6 to A7 belong to another book of this series."));
}

// Restore is enabled as soon as the expired view opens, so the button's state does not prove that
// a row was chosen; the action itself has to tell a clicked row from a merely current one.
TEST_F(ReceiptMasterScreenTest, RestoreActsOnlyOnAChosenRow)
{
    book(QStringLiteral("B"), 1, 10, 50, QStringLiteral("CASH1"), QStringLiteral("Y"));
    book(QStringLiteral("C"), 1, 1, 50, QStringLiteral("CASH2"));
    frmReceiptMaster screen;
    click(screen.optExpire);
    ASSERT_TRUE(screen.cmdUpdate->isEnabled());
    ASSERT_EQ(screen.cmdUpdate->text(), QStringLiteral("&Restore"));
    // The list makes its first row current when it takes the focus; that chooses no row.
    screen.lstBooks->setCurrentItem(screen.lstBooks->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    click(screen.cmdUpdate);
    EXPECT_EQ(value(QStringLiteral("SELECT EXPIRED FROM RCPTNO_MAST WHERE PREFIX = 'B'")).toString(),
              QStringLiteral("Y"));
    // The click without a chosen row neither restored nor removed a book.
    EXPECT_EQ(books(), 2);
    clickRow(screen.lstBooks, 0);
    click(screen.cmdUpdate);
    EXPECT_TRUE(value(QStringLiteral("SELECT EXPIRED FROM RCPTNO_MAST WHERE PREFIX = 'B'")).isNull());
}

TEST_F(ReceiptMasterScreenTest, ABookOfEveryCashierStopsTheIssueOfAnother)
{
    // The user "-All-" marks one book shared by all cashiers, which rules out a book for a single
    // cashier beside it.
    book(QStringLiteral("Z"), 1, 1, 10, QStringLiteral("-All-"));
    frmReceiptMaster screen;
    EXPECT_TRUE(screen.allCashiersBook());
    click(screen.optAddNew);
    EXPECT_EQ(messages.lastText(), QStringLiteral("All users have a single book !! Expire this first."));
    // The test never shows the form, so isVisible() would be false in any case; isHidden() turns
    // false once the frame itself is shown.
    EXPECT_TRUE(screen.fmNew->isHidden());
}

class VehSeriesScreenTest : public AdminTest
{
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        grant(QStringLiteral("mnuManVehSeries"));
        // A stands inside its range and is current. B has reached its upper limit of 9999 and so
        // counts as expired.
        database->exec(QStringLiteral("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES "
                                      "('A', 'KA01', 'MA', 10, 1, 9999), ('B', 'KA01', 'MB', 9999, 1, 9999), "
                                      "('C', 'KA01', 'MC', 10000, 1, 9999)"));
    }
};

TEST_F(VehSeriesScreenTest, AnExpiredSeriesIsRenewedUnderNewLetters)
{
    frmVehSeries screen;
    ASSERT_EQ(screen.lstCurrentSeries->topLevelItemCount(), 1);
    ASSERT_EQ(screen.lstExpiredSeries->topLevelItemCount(), 1); // C is above its range: in neither

    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Series should not be blank."));
    // Typed values alone are not enough: without a row chosen from the expired list there is no
    // category to renew.
    screen.txtSeries->setText(QStringLiteral("KA01"));
    screen.txtAlpha->setText(QStringLiteral("MD"));
    screen.txtRunningNo->setText(QStringLiteral("1"));
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), clsMaster::noSeriesChosenText());

    clickRow(screen.lstExpiredSeries, 0);
    EXPECT_EQ(screen.chosenCategory(), QStringLiteral("B"));
    // The box offers 1 for the new letters, not the 9999 stored for the old ones.
    EXPECT_EQ(screen.txtRunningNo->text(), QStringLiteral("1"));
    click(screen.cmdSaveRegFee); // unchanged letters
    EXPECT_EQ(messages.lastText(), QStringLiteral("Enter Series [KA01MB] already exist"));
    // The check for existing letters covers all categories: KA01MA belongs to A while B is being
    // renewed.
    screen.txtAlpha->setText(QStringLiteral("MA")); // letters of another category
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Enter Series [KA01MA] already exist"));

    screen.txtAlpha->setText(QStringLiteral("MD"));
    // Free letters lead to a question before saving, and No must leave the stored MB untouched.
    messages.answer(ui::Answer::No);
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(value(QStringLiteral("SELECT ALPHA FROM UP_MAST WHERE CAT = 'B'")).toString(),
              QStringLiteral("MB"));
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Vehicle Series Updated."));
    // The columns joined: KA01, MD, number 1, range 1 to 9999. The number starts over and the
    // range is kept.
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT SERI || ALPHA || NUM || L_RANGE || U_RANGE FROM UP_MAST WHERE CAT = 'B'"))
                  .toString(),
              QStringLiteral("KA01MD119999"));
    EXPECT_EQ(screen.lstCurrentSeries->topLevelItemCount(), 2);
    EXPECT_EQ(screen.lstExpiredSeries->topLevelItemCount(), 0);

    // Clear keeps the category but empties the range, so a save stops again.
    click(screen.btnClear);
    EXPECT_EQ(screen.chosenCategory(), QStringLiteral("B"));
    EXPECT_TRUE(screen.txtUrange->text().isEmpty());
    // The same three boxes are filled as for a good save, so only the emptied range can stop it.
    screen.txtSeries->setText(QStringLiteral("KA01"));
    screen.txtAlpha->setText(QStringLiteral("ME"));
    screen.txtRunningNo->setText(QStringLiteral("1"));
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), clsMaster::noSeriesChosenText());
}

// Two expired series: the one whose values the boxes hold stays chosen when
// No keeps what was typed for it, and clicked again keeps it without a
// question; the current list is shown only.
TEST_F(VehSeriesScreenTest, NoKeepsTheSeriesShownAndItsRowChosen)
{
    // D stands at 500 of 500, so it is expired like B and gives the test a second row to move to.
    database->exec(QStringLiteral("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES "
                                  "('D', 'KA01', 'MD', 500, 1, 500)"));
    frmVehSeries screen;
    screen.show();
    ASSERT_EQ(screen.lstExpiredSeries->topLevelItemCount(), 2);
    EXPECT_EQ(screen.lstCurrentSeries->selectionMode(), QAbstractItemView::NoSelection);
    clickRow(screen.lstExpiredSeries, 0);
    const QString first = screen.chosenCategory();
    screen.txtAlpha->selectAll();
    // Real key presses mark the box as edited by the user, which setText() does not.
    QTest::keyClicks(screen.txtAlpha, QStringLiteral("QQ"));
    clickRow(screen.lstExpiredSeries, 0); // the same row again
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(screen.txtAlpha->text(), QStringLiteral("QQ"));

    messages.answer(ui::Answer::No);
    // The click has already made row 1 current when the question is answered, so after No the form
    // has to move the selection back to the first row.
    clickRow(screen.lstExpiredSeries, 1);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(screen.txtAlpha->text(), QStringLiteral("QQ"));
    EXPECT_EQ(screen.chosenCategory(), first);
    ASSERT_EQ(screen.lstExpiredSeries->selectedItems().size(), 1);
    // Column 3 of the list carries the category, so the selected row can be matched with the one
    // chosen before.
    EXPECT_EQ(screen.lstExpiredSeries->selectedItems().first()->text(3), first);
    EXPECT_TRUE(screen.lstCurrentSeries->selectedItems().isEmpty());
}

TEST_F(VehSeriesScreenTest, TheRenewalNeedsTheUsersRight)
{
    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS"));
    frmVehSeries screen;
    clickRow(screen.lstExpiredSeries, 0);
    screen.txtAlpha->setText(QStringLiteral("MZ"));
    // Yes is prepared so that a refusal can come only from the missing right, not from a declined
    // question.
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), admin::notAllowedText());
    EXPECT_EQ(value(QStringLiteral("SELECT ALPHA FROM UP_MAST WHERE CAT = 'B'")).toString(),
              QStringLiteral("MB"));
}

} // namespace
