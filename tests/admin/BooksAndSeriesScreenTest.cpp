#include "AdminFixture.h"
#include "admin/forms/frmReceiptMaster.h"
#include "admin/forms/frmVehSeries.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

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
        AdminTest::SetUp();
        grant(QStringLiteral("mnuManRcpt"));
        database->exec(QStringLiteral("INSERT INTO USERS (USER_ID) VALUES ('CASH1'), ('CASH2')"));
    }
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
        ASSERT_TRUE(screen.validateControl(screen.txtStartNo));
        screen.txtEndNo->setText(end);
        ASSERT_TRUE(screen.validateControl(screen.txtEndNo));
        screen.cboCashier->setCurrentIndex(screen.cboCashier->findText(QStringLiteral("CASH2")));
        click(screen.cmdSave);
    }
    int books() { return value(QStringLiteral("SELECT COUNT(*) FROM RCPTNO_MAST")).toInt(); }
};

TEST_F(ReceiptMasterScreenTest, ANewBookThatMeetsABookOfItsPrefixIsRefused)
{
    book(QStringLiteral("A"), 1, 1, 100, QStringLiteral("CASH1"));
    book(QStringLiteral("B "), 50, 61, 60, QStringLiteral("CASH1"));           // used up, blank-padded prefix
    book(QVariant(), 1, 5, 100, QStringLiteral("CASH1"), QStringLiteral("Y")); // expired, no prefix
    book(QStringLiteral(""), 201, 201, 300, QStringLiteral("CASH1"));          // no prefix stored as ''
    frmReceiptMaster screen;
    EXPECT_EQ(screen.cboCashier->count(), 2);
    EXPECT_EQ(screen.lstBooks->topLevelItemCount(), 2);

    const QString refused = QStringLiteral("This series is already alloted!!! Please Check...");
    struct Case
    {
        const char *prefix;
        const char *start;
        const char *end;
        bool accepted;
    };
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
    EXPECT_EQ(
        value(QStringLiteral("SELECT CURRENT_NO || USER_ID FROM RCPTNO_MAST WHERE PREFIX = 'C'")).toString(),
        QStringLiteral("1CASH2"));
    // The boxes are empty after a save.
    EXPECT_TRUE(screen.txtStartNo->text().isEmpty());
}

TEST_F(ReceiptMasterScreenTest, StartAndEndChecksAndTheRightToIssue)
{
    frmReceiptMaster screen;
    click(screen.optAddNew);
    EXPECT_FALSE(screen.validateControl(screen.txtStartNo));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Enter the first number of the series."));
    screen.txtStartNo->setText(QStringLiteral("0"));
    EXPECT_FALSE(screen.validateControl(screen.txtStartNo));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Enter the correct first number of the series."));
    screen.txtEndNo->setText(QStringLiteral("40"));
    screen.txtStartNo->setText(QStringLiteral("50"));
    EXPECT_TRUE(screen.validateControl(screen.txtStartNo));
    EXPECT_TRUE(screen.txtEndNo->text().isEmpty());
    EXPECT_EQ(screen.txtCurrNo->text(), QStringLiteral("50"));
    screen.txtEndNo->setText(QStringLiteral("50")); // a book of one receipt
    EXPECT_TRUE(screen.validateControl(screen.txtEndNo));

    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS"));
    screen.cboCashier->setCurrentIndex(0);
    click(screen.cmdSave);
    EXPECT_EQ(messages.lastText(), admin::notAllowedText());
    EXPECT_EQ(books(), 0);
}

TEST_F(ReceiptMasterScreenTest, RunningBooksAreShortenedExpiredDeletedAndRestored)
{
    book(QStringLiteral("A"), 1001, 1051, 1100, QStringLiteral("CASH1"));
    book(QStringLiteral("B"), 1, 1, 100, QStringLiteral("CASH2"));
    frmReceiptMaster screen;
    ASSERT_EQ(screen.lstBooks->topLevelItemCount(), 2);

    clickRow(screen.lstBooks, 0);
    EXPECT_EQ(screen.cmdDel->text(), QStringLiteral("&Expire"));
    EXPECT_EQ(screen.txtNewEnd->text(), QStringLiteral("1100"));
    screen.txtNewEnd->setText(QStringLiteral("1049"));
    click(screen.cmdUpdate);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("New receipt no should be greater than 1050 and less than 1100"));
    screen.txtNewEnd->setText(QStringLiteral("1050"));
    click(screen.cmdUpdate);
    // The book is used up now: it leaves the running list.
    EXPECT_EQ(screen.lstBooks->topLevelItemCount(), 1);

    clickRow(screen.lstBooks, 0);
    EXPECT_EQ(screen.cmdDel->text(), QStringLiteral("&Delete"));
    click(screen.cmdDel);
    EXPECT_EQ(screen.lstBooks->topLevelItemCount(), 0);
    EXPECT_EQ(books(), 1);

    // A book in use is expired, then restored from the other view.
    book(QStringLiteral("C"), 1, 7, 100, QStringLiteral("CASH2"));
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
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM RCPTNO_MAST WHERE PREFIX = 'C' AND EXPIRED IS NULL"))
                  .toInt(),
              1);
}

TEST_F(ReceiptMasterScreenTest, ABookOfEveryCashierStopsTheIssueOfAnother)
{
    book(QStringLiteral("Z"), 1, 1, 10, QStringLiteral("-All-"));
    frmReceiptMaster screen;
    EXPECT_TRUE(screen.allCashiersBook());
    click(screen.optAddNew);
    EXPECT_EQ(messages.lastText(), QStringLiteral("All users have a single book !! Expire this first."));
    EXPECT_TRUE(screen.fmNew->isHidden());
}

class VehSeriesScreenTest : public AdminTest
{
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        grant(QStringLiteral("mnuManVehSeries"));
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
    screen.txtSeries->setText(QStringLiteral("KA01"));
    screen.txtAlpha->setText(QStringLiteral("MD"));
    screen.txtRunningNo->setText(QStringLiteral("1"));
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), QStringLiteral("L_Range should not be blank."));

    clickRow(screen.lstExpiredSeries, 0);
    EXPECT_EQ(screen.chosenCategory(), QStringLiteral("B"));
    EXPECT_EQ(screen.txtRunningNo->text(), QStringLiteral("1"));
    click(screen.cmdSaveRegFee); // unchanged letters
    EXPECT_EQ(messages.lastText(), QStringLiteral("Enter Series [KA01MB] already exist"));
    screen.txtAlpha->setText(QStringLiteral("MA")); // letters of another category
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Enter Series [KA01MA] already exist"));

    screen.txtAlpha->setText(QStringLiteral("MD"));
    messages.answer(ui::Answer::No);
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(value(QStringLiteral("SELECT ALPHA FROM UP_MAST WHERE CAT = 'B'")).toString(),
              QStringLiteral("MB"));
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Vehicle Series Updated."));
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
}

TEST_F(VehSeriesScreenTest, TheRenewalNeedsTheUsersRight)
{
    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS"));
    frmVehSeries screen;
    clickRow(screen.lstExpiredSeries, 0);
    screen.txtAlpha->setText(QStringLiteral("MZ"));
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSaveRegFee);
    EXPECT_EQ(messages.lastText(), admin::notAllowedText());
    EXPECT_EQ(value(QStringLiteral("SELECT ALPHA FROM UP_MAST WHERE CAT = 'B'")).toString(),
              QStringLiteral("MB"));
}

} // namespace
