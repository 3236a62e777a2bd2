// The road tax counter's captions agree with its values: the number of
// periods is named by the tax mode in view, and Clear leaves no receipt
// number behind for the next one to be typed after.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "roadtax/forms/frmRoadTax.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TaxModeCaptionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        // The demo office's vehicles are in arrears as of today.
        rt::Clock::setFixed(QDateTime::currentDateTime());
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gstrUserId = QStringLiteral("ADMIN");
        // The day begun and the tax counter open, as the screen is opened.
        TestDatabase::openCounters(QStringLiteral("ADMIN"));
        gblnTaxCounterOpen = true;
        screen = std::make_unique<frmRoadTax>(nullptr, false);
        ASSERT_TRUE(showActive(screen.get()));
    }
    void TearDown() override
    {
        screen.reset();
        gstrUserId.clear();
        gblnTaxCounterOpen = false;
        database.reset();
    }
    std::unique_ptr<TestDatabase> database;
    ui::ScriptedMessages messages;
    std::unique_ptr<frmRoadTax> screen;
};

TEST_F(TaxModeCaptionTest, TheNumberOfPeriodsIsNamedByTheMode)
{
    // A quarterly payer in arrears: the look-up chooses its mode (and, should
    // it ask from when the tax is pending, it is told).
    for (int i = 0; i < 3; ++i)
        messages.answerInput(QStringLiteral("01-Apr-2023"));
    screen->txtRegNoPrefix->setText("KA01TX");
    screen->txtRegNo->setText("2002");
    ASSERT_TRUE(screen->validateControl(screen->txtRegNo)) << messages.texts().join('|').toStdString();
    ASSERT_EQ(screen->cboTaxMode->currentText(), "Quarterly");
    EXPECT_EQ(screen->lblMode->text(), "No of Quarter(s)");
    EXPECT_TRUE(screen->txtPeriod->isVisibleTo(screen.get()));

    const struct
    {
        const char *mode;
        const char *caption;
        bool periods;
        bool upto;
    } cases[] = {
        {"Yearly", "No of Year(s)", true, true},   {"Quarterly", "No of Quarter(s)", true, true},
        {"Monthly", "No of Month(s)", true, true}, {"One Time Tax", "", false, true},
        {"Life Time Tax", "", false, false},
    };
    for (const auto &c : cases) {
        screen->cboTaxMode->setCurrentIndex(screen->cboTaxMode->findText(QLatin1String(c.mode)));
        ASSERT_EQ(screen->cboTaxMode->currentText(), QLatin1String(c.mode));
        EXPECT_EQ(screen->lblMode->text(), QLatin1String(c.caption)) << c.mode;
        EXPECT_EQ(screen->txtPeriod->isVisibleTo(screen.get()), c.periods) << c.mode;
        EXPECT_EQ(screen->txtDateTo->isVisibleTo(screen.get()), c.upto) << c.mode;
    }
    // No mode chosen (a cleared screen): nothing is counted.
    QTest::mouseClick(screen->btnClear, Qt::LeftButton);
    EXPECT_EQ(screen->lblMode->text(), "");
    EXPECT_FALSE(screen->txtPeriod->isVisibleTo(screen.get()));
}

TEST_F(TaxModeCaptionTest, ClearEmptiesTheReceiptBox)
{
    screen->cboMainLabel->setCurrentIndex(1); // by the receipt of a new registration
    screen->txtReceiptNo->setFocus();
    QTest::keyClicks(screen->txtReceiptNo, "N1001");
    QTest::mouseClick(screen->btnClear, Qt::LeftButton);
    EXPECT_TRUE(screen->txtReceiptNo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), screen->txtReceiptNo);
    QTest::keyClicks(screen->txtReceiptNo, "N2005");
    EXPECT_EQ(screen->txtReceiptNo->text(), "N2005");
}

} // namespace
