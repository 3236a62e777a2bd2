/*
 * Drives the registration number dialog with simulated keys and clicks, then checks the text in
 * its boxes, the focus, the messages raised and the value handed back. The fixture shows a new
 * dialog for each test and puts the focus in the series box, and a message recorder lets the tests
 * read the texts afterwards. The tests cover which characters the series takes, how the number is
 * checked and padded, and that an empty series holds the focus.
 */
#include "ScreenTest.h"
#include "common/forms/frmRegnNo.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class RegnNoPromptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(showActive(&dialog));
        dialog.txtRegNoPrefix->setFocus();
        QApplication::processEvents();
    }
    // Declared before the dialog, so it is constructed first and still exists while the dialog is
    // destroyed.
    ui::ScriptedMessages messages;
    frmRegnNo dialog;
};
} // namespace

TEST_F(RegnNoPromptTest, SeriesTakesCapitalsAndDigitsOnlyAfterTwoLetters)
{
    const QString takes =
        "Registration No Series takes two letters of the state followed by letters and digits: ";
    QTest::keyClicks(dialog.txtRegNoPrefix, "1");
    EXPECT_EQ(dialog.txtRegNoPrefix->text(), "");
    EXPECT_EQ(messages.texts(), QStringList{takes + "the digit \"1\" was not taken."});
    messages.clear();
    QTest::keyClick(dialog.txtRegNoPrefix, Qt::Key_End);
    // The small letters come out as capitals and only the hyphen is refused, so exactly one
    // message is expected for seven keys.
    QTest::keyClicks(dialog.txtRegNoPrefix, "xy12ab-");
    EXPECT_EQ(dialog.txtRegNoPrefix->text(), "XY12AB");
    EXPECT_EQ(messages.texts(), QStringList{takes + "the sign \"-\" was not taken."});
    dialog.txtRegNoPrefix->clear();
    dialog.txtRegNoPrefix->insert("xy12"); // pasted: the same rule
    EXPECT_EQ(dialog.txtRegNoPrefix->text(), "XY12");
}

TEST_F(RegnNoPromptTest, NumberIsCheckedPaddedAndHandedBack)
{
    QTest::keyClicks(dialog.txtRegNoPrefix, "xy12");
    QTest::keyClick(dialog.txtRegNoPrefix, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtRegNo);

    QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Invalid Registration No!!!");
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtRegNo);
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClicks(dialog.txtRegNo, "7a");
    EXPECT_EQ(dialog.txtRegNo->text(), "7");
    QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    EXPECT_EQ(dialog.txtRegNo->text(), "0007");
    // The series is filled with blanks to six places and the number with zeros to four: XY12 and 7
    // give XY12, two blanks, 0007.
    EXPECT_EQ(dialog.strCommonRegnNo, "XY12  0007");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());

    dialog.show(); // opened again: no value yet
    EXPECT_EQ(dialog.strCommonRegnNo, "");
}

TEST_F(RegnNoPromptTest, EmptySeriesCannotBeLeft)
{
    QTest::keyClick(dialog.txtRegNoPrefix, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(messages.texts(), QStringList{"Wrong Registration No..."});
    EXPECT_EQ(messages.shown().first().icon, ui::Icon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtRegNoPrefix);

    QTest::keyClicks(dialog.txtRegNoPrefix, "ka01");
    QTest::keyClick(dialog.txtRegNoPrefix, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtRegNo);
    QTest::keyClicks(dialog.txtRegNo, "0012");
    QTest::keyClick(dialog.txtRegNo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(dialog.strCommonRegnNo, "KA01  0012");
}
