// What the administrator sees after a change: a maker just added is offered
// at once, typed values are not lost to a stray Esc, and a class's stored
// number series shows in the Parameters screen.
#include "AdminFixture.h"
#include "ScreenTest.h"
#include "TaxSlabFixture.h"
#include "admin/forms/frmMakerModel.h"
#include "admin/forms/frmTaxSlabParm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using MakersScreenTest = AdminTest;

TEST_F(MakersScreenTest, ANewMakerIsChosenAtOnceAndEscAsksBeforeTypedValuesGo)
{
    database->exec(QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (7, 'BAJAJ')"));
    auto screen = std::make_unique<frmMakerModel>();
    ASSERT_TRUE(showActive(screen.get()));
    QTest::mouseClick(screen->optNewMaker, Qt::LeftButton);
    screen->txtNewMaker->setText(QStringLiteral("EICHER"));
    QTest::mouseClick(screen->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(messages.lastText(), QStringLiteral("Added a new manufacturer."));
    QTest::mouseClick(screen->optNew, Qt::LeftButton);
    EXPECT_EQ(screen->cboMaker->findText(QStringLiteral("EICHER"), Qt::MatchStartsWith), 1)
        << "listed in name order with the makers already there";
    EXPECT_EQ(screen->cboMaker->count(), 2);

    // Nothing typed: Esc closes at once.
    messages.clear();
    QTest::keyClick(screen->cboMaker, Qt::Key_Escape);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(screen->isVisible());

    // A model's name typed: Esc asks, and No keeps the screen and the name.
    screen = std::make_unique<frmMakerModel>();
    ASSERT_TRUE(showActive(screen.get()));
    QTest::mouseClick(screen->optNew, Qt::LeftButton);
    screen->txtModel->setFocus();
    QTest::keyClicks(screen->txtModel, QStringLiteral("PULSAR"));
    messages.answer(ui::Answer::No);
    QTest::keyClick(screen->txtModel, Qt::Key_Escape);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().defaultAnswer, ui::Answer::No);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->txtModel->text(), QStringLiteral("PULSAR"));
    messages.answer(ui::Answer::Yes);
    QTest::keyClick(screen->txtModel, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
}

class SeriesOfAClassTest : public TaxSlabAdminTest
{
protected:
    void SetUp() override
    {
        TaxSlabAdminTest::SetUp();
        gstrHead1 = "TRANSPORT DEPARTMENT";
        gstrHead2 = "RTO ONE";
        gstrPrintDesc = "KARNATAKA";
    }
    ui::ScriptedMessages messages;
};

TEST_F(SeriesOfAClassTest, TheStoredSeriesIsShownAndSavedAsItsCategory)
{
    // One-letter and two-letter categories, as the office's series carry them.
    database->exec("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('B', 'KA01', 'MB', 1)");
    database->exec("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('AL', 'KA01', 'MA', 1)");
    database->exec(
        "UPDATE TAX_SLAB_VCH_PARM SET VCH_SERIES = 'B', TEMP_VCH_SERIES = 'AL' WHERE VCH_CLASS = 7");
    frmTaxSlabParm screen;
    for (int i = 0; i < screen.CboVhCategory->count(); ++i)
        if (screen.CboVhCategory->itemText(i).right(3).toInt() == 7)
            screen.CboVhCategory->setCurrentIndex(i);
    ASSERT_EQ(screen.CboEff_fm->currentText(), "01-Apr-2000");
    EXPECT_TRUE(screen.cboSeries->currentText().startsWith("KA01MB"))
        << screen.cboSeries->currentText().toStdString();
    EXPECT_TRUE(screen.cboSeries->currentText().endsWith(":B"));
    EXPECT_TRUE(screen.cboTempSeries->currentText().startsWith("KA01MA"));

    // Saved back unchanged: the category, never the colon before it.
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText().toStdString(), "Slab's parameters is successfully updated.");
    EXPECT_EQ(database
                  ->scalar("SELECT VCH_SERIES || '|' || TEMP_VCH_SERIES FROM TAX_SLAB_VCH_PARM WHERE "
                           "VCH_CLASS = 7")
                  .toString(),
              "B|AL");
}

} // namespace
