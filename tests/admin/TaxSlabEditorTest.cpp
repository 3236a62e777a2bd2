// The tax slab editor driven as an administrator would: building and saving
// a slab that the engine then computes with, the change test, additional
// slabs and two editors at once.
#include "ScreenTest.h"
#include "TaxSlabFixture.h"
#include "admin/TaxSlabAdmin.h"
#include "admin/forms/frmTaxSlab.h"
#include "common/Main.h"
#include "common/PrintTexts.h"
#include "taxengine/TaxTexts.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class TaxSlabEditorTest : public TaxSlabAdminTest
{
protected:
    // A transport editor with a Maxi Cab slab of seats 5 to 12 at a flat yearly 1200.
    void buildCabSlab(frmTaxSlab &editor)
    {
        editor.CboVhCategory->setCurrentIndex(1);
        editor.NewCmd->click();
        ASSERT_EQ(editor.ListVchClass->count(), 2);
        editor.ListVchClass->item(0)->setCheckState(Qt::Checked); // 7: MAXI CAB
        EXPECT_EQ(editor.strTaxOnVch, ",7,");
        editor.txtEffFrom->setText("01-Apr-2000");
        editor.txtEffUpTo->setText("31-Mar-2050");
        editor.rangeChoices[0]->setCurrentIndex(1);
        editor.lowBoxes[0]->setText("5");
        ASSERT_TRUE(editor.validateControl(editor.lowBoxes[0]));
        editor.upBoxes[0]->setText("12");
        ASSERT_TRUE(editor.validateControl(editor.upBoxes[0]));
        editor.CboTax->setCurrentIndex(2);
        editor.txtTaxRate->setText("1200");
        ASSERT_TRUE(editor.validateControl(editor.txtTaxRate));
    }
    tax::SlabAmtRequest cabRequest(int seats)
    {
        tax::SlabAmtRequest r{"Y", *rt::parseDate("01-Apr-2016"), *rt::parseDate("31-Mar-2017"), "N", {}};
        r.vehicle.regNo = "KA01A1";
        r.vehicle.pvtComm = " 1";
        r.vehicle.vchCode = 7;
        r.vehicle.seat = seats;
        return r;
    }
    ui::ScriptedMessages messages;
};

} // namespace

TEST_F(TaxSlabEditorTest, ASlabBuiltOnTheScreenIsWhatTheEngineComputesWith)
{
    frmTaxSlab editor;
    EXPECT_EQ(editor.SSTab1->currentIndex(), 3);
    EXPECT_EQ(editor.lblSlab->text(), "Slab:New");
    EXPECT_FALSE(editor.PrvCmd->isEnabled());
    EXPECT_FALSE(editor.DelCmd->isEnabled());
    EXPECT_FALSE(editor.SSTab1->isTabEnabled(1)); // no class ticked: only the vehicle tab

    buildCabSlab(editor);
    EXPECT_TRUE(editor.SSTab1->isTabEnabled(1));
    EXPECT_EQ(editor.txtSlab->toPlainText(),
              "Road Tax[Yearly][Commercial]=> If Seating Capacity is from 5 "
              "to 12 Then Tax Rate is Flat Rs. 1200/-\n"); // the box shows the line break as one character
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "New Tax Slab is Successfully Inserted...!!!");
    EXPECT_EQ(editor.lblSlab->text(), "Slab:1");

    const QVariant stored = database->scalar(
        "SELECT TAX_ON_VCH || '|' || TAX_MODE || '|' || PVT_COMM || '|' || L_SEAT || '|' || U_SEAT || '|' || "
        "FLAT_RATE || '|' || BODY || '|' || DEAL_CD FROM TAX_SLAB WHERE VCH_TYPE = ' 1' AND SLAB_CODE = 1");
    EXPECT_EQ(stored.toString(), ",7,|Y|CM|5|12|1200.0|,B,C,|ADMIN");

    ClsTaxSlab engine;
    EXPECT_EQ(tax::parseSlabAmountText(engine.GetTaxSlabAmt(cabRequest(8))).tax, 1200);
    EXPECT_EQ(tax::parseSlabAmountText(engine.GetTaxSlabAmt(cabRequest(20))).tax,
              0); // outside the seat range

    // Saved again unchanged: nothing to save.
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "There is no change in the slab...!!!");
}

TEST_F(TaxSlabEditorTest, SaveRefusalsAndAChangeOfTheSeatDeductionAlone)
{
    frmTaxSlab editor;
    editor.CboVhCategory->setCurrentIndex(1);
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "Can't Save...!!! Vehicle is not selected...!!! Please check...!!!");
    editor.ListVchClass->item(0)->setCheckState(Qt::Checked);
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "Can't Save...!!! Slab is not properly made...!!! Please check...!!!");

    buildCabSlab(editor);
    editor.SaveCmd->click();
    ASSERT_EQ(editor.lblSlab->text(), "Slab:1");

    // Only the seats to be deducted change: the sentence stays, the slab is saved.
    editor.txtSeatDeduct->setText("1");
    EXPECT_FALSE(editor.isSlabUnchanged());
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "Tax Slab is Successfully Modified...!!!");
    EXPECT_EQ(database->scalar("SELECT SEAT_DEDUCT FROM TAX_SLAB WHERE SLAB_CODE = 1").toInt(), 1);

    // A stored slab shows as it was saved, and counts as unchanged.
    frmTaxSlab second;
    second.CboVhCategory->setCurrentIndex(1);
    EXPECT_EQ(second.lblSlab->text(), "Slab:1");
    EXPECT_EQ(second.txtSeatDeduct->text(), "1");
    EXPECT_EQ(second.rangeChoices[0]->currentIndex(), 1);
    EXPECT_EQ(second.CboTax->currentText(), "Flat Rate");
    EXPECT_EQ(second.txtSlab->toPlainText(), editor.txtSlab->toPlainText());
    EXPECT_TRUE(second.isSlabUnchanged());
    EXPECT_EQ(second.CmdShowVch->text(), "Show &All");
    EXPECT_EQ(second.ListVchClass->count(), 1); // only the slab's classes
}

// A slab a vehicle could fall under beside another of its class, tax type
// and mode is refused before it is stored, naming the other, whether it is
// new or an existing slab widened; one that meets none is stored.
TEST_F(TaxSlabEditorTest, ASlabThatMeetsAnotherOfItsKindIsRefusedNamingIt)
{
    frmTaxSlab editor;
    buildCabSlab(editor); // seats 5 to 12
    editor.txtItemNo->setText("4(a)");
    editor.SaveCmd->click();
    ASSERT_EQ(editor.lblSlab->text(), "Slab:1");

    const auto seats = [&editor](const char *low, const char *up) {
        editor.lowBoxes[0]->setText(QLatin1String(low));
        EXPECT_TRUE(editor.validateControl(editor.lowBoxes[0]));
        editor.upBoxes[0]->setText(QLatin1String(up));
        EXPECT_TRUE(editor.validateControl(editor.upBoxes[0]));
    };
    buildCabSlab(editor);
    seats("12", "20"); // meets seats 12
    editor.SaveCmd->click();
    EXPECT_EQ(
        messages.lastText().toStdString(),
        "Can't Save...!!! This slab meets slab 1 (item 4(a)) of the same vehicle class, tax type and tax "
        "mode: their periods, ranges and criteria meet, so a vehicle could fall under either. Narrow its "
        "ranges, classes, criteria or dates. Nothing was saved.");
    EXPECT_EQ(editor.lblSlab->text(), "Slab:New");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB").toInt(), 1);

    // Another mode, or seats above, meets nothing.
    seats("13", "20");
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "New Tax Slab is Successfully Inserted...!!!");
    ASSERT_EQ(editor.lblSlab->text(), "Slab:2");

    // Slab 2 widened down onto slab 1's seats: refused, stored as it was.
    seats("10", "20");
    editor.SaveCmd->click();
    EXPECT_TRUE(messages.lastText().startsWith("Can't Save...!!! This slab meets slab 1 (item 4(a))"))
        << messages.lastText().toStdString();
    EXPECT_EQ(database->scalar("SELECT L_SEAT FROM TAX_SLAB WHERE SLAB_CODE = 2").toInt(), 13);
}

// Two slabs that meet, as an office from before the check holds them (the
// second made by the slab writer itself, which has no overlap check): the
// first's rate is changed on the screen, stored and told; widened, refused.
TEST_F(TaxSlabEditorTest, AStoredOverlapKeepsARateChangeAndTellsIt)
{
    frmTaxSlab editor;
    buildCabSlab(editor); // seats 5 to 12
    editor.SaveCmd->click();
    ASSERT_EQ(editor.lblSlab->text(), "Slab:1");
    TaxSlabRecord older;
    older.strVchType = database->scalar("SELECT VCH_TYPE FROM TAX_SLAB WHERE SLAB_CODE = 1").toString();
    older.intTax_Type = database->scalar("SELECT TAX_TYPE FROM TAX_SLAB WHERE SLAB_CODE = 1").toInt();
    older.strTax_Mode = database->scalar("SELECT TAX_MODE FROM TAX_SLAB WHERE SLAB_CODE = 1").toString();
    older.strTax_on_Vch = QStringLiteral(",7,");
    older.intL_Seat = 10, older.intU_Seat = 30;
    older.dblFLAT_RATE = 2000;
    older.strDateFrom = QStringLiteral("01-Apr-2000");
    older.strDateTo = QStringLiteral("31-Mar-2050");
    ASSERT_EQ(ClsTaxSlab().InsertTaxSlab(older), 1);
    ASSERT_EQ(older.intSlab_Code, 2);

    editor.txtTaxRate->setText("1500");
    ASSERT_TRUE(editor.validateControl(editor.txtTaxRate));
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(),
              "Tax Slab is Successfully Modified...!!!\n\nThe slab still meets slab 2, as it did "
              "before the change; it was stored as before. A vehicle could fall under either: "
              "narrow one of them.");
    EXPECT_EQ(database->scalar("SELECT FLAT_RATE FROM TAX_SLAB WHERE SLAB_CODE = 1").toDouble(), 1500.0);

    editor.upBoxes[0]->setText("25");
    ASSERT_TRUE(editor.validateControl(editor.upBoxes[0]));
    editor.SaveCmd->click();
    EXPECT_TRUE(
        messages.lastText().startsWith("Can't Save...!!! This slab meets slab 2 as stored already, and the "
                                       "change would widen what they share"))
        << messages.lastText().toStdString();
    EXPECT_EQ(database->scalar("SELECT U_SEAT FROM TAX_SLAB WHERE SLAB_CODE = 1").toInt(), 12);
}

// Ctrl+A in the rate box of a stored slab, then the new rate: the rate
// typed replaces the one shown, rather than being added to its digits.
TEST_F(TaxSlabEditorTest, CtrlAThenTypingReplacesTheRate)
{
    frmTaxSlab editor;
    ASSERT_TRUE(showActive(&editor));
    buildCabSlab(editor);
    editor.SaveCmd->click();
    ASSERT_EQ(editor.lblSlab->text(), "Slab:1");
    QApplication::processEvents(); // the save brings the vehicle tab to the front
    editor.SSTab1->setCurrentIndex(1);
    QTest::mouseClick(editor.txtTaxRate, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), editor.txtTaxRate) << messages.texts().join('|').toStdString();
    editor.txtTaxRate->end(false);
    QTest::keyClick(editor.txtTaxRate, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor.txtTaxRate, "450");
    EXPECT_EQ(editor.txtTaxRate->text(), "450");
    QTest::keyClick(editor.txtTaxRate, Qt::Key_Tab);
    QTest::mouseClick(editor.SaveCmd, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Tax Slab is Successfully Modified...!!!");
    EXPECT_EQ(database->scalar("SELECT FLAT_RATE FROM TAX_SLAB WHERE SLAB_CODE = 1").toDouble(), 450.0);
}

TEST_F(TaxSlabEditorTest, AnEditorLeftOpenNeverWritesOverASlabChangedElsewhere)
{
    frmTaxSlab first;
    buildCabSlab(first);
    first.SaveCmd->click();
    first.NewCmd->click();
    first.ListVchClass->item(1)->setCheckState(Qt::Checked); // 8: BUS
    first.CboTax->setCurrentIndex(2);
    first.txtTaxRate->setText("3000");
    ASSERT_TRUE(first.validateControl(first.txtTaxRate));
    first.SaveCmd->click();
    ASSERT_EQ(first.lblSlab->text(), "Slab:2");

    // A second workstation shows slab 1 and goes on to slab 2.
    frmTaxSlab second;
    second.CboVhCategory->setCurrentIndex(1);
    second.NextCmd->click();
    ASSERT_EQ(second.lblSlab->text(), "Slab:2");

    // The first deletes slab 1: slab 2 becomes slab 1.
    first.PrvCmd->click();
    messages.answer(ui::Answer::Yes);
    first.DelCmd->click();
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB").toInt(), 1);

    // The second's save of "slab 2" is refused; nothing is written.
    second.txtItemNo->setText("O.O. 12/2016");
    second.SaveCmd->click();
    EXPECT_TRUE(
        messages.lastText().startsWith("The slab has been changed or deleted at another workstation"));
    messages.answer(ui::Answer::Yes);
    second.DelCmd->click();
    EXPECT_TRUE(
        messages.lastText().startsWith("The slab has been changed or deleted at another workstation"));
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB").toInt(), 1);
    EXPECT_EQ(database->scalar("SELECT FLAT_RATE FROM TAX_SLAB WHERE SLAB_CODE = 1").toDouble(), 3000);
    EXPECT_TRUE(database->scalar("SELECT ITEM_NO FROM TAX_SLAB WHERE SLAB_CODE = 1").toString().isEmpty());

    // A user without the right saves nothing.
    database->exec("DELETE FROM USR_PERMISSIONS WHERE INTERNAL_NAME = 'mnuTaxSlab'");
    first.CboVhCategory->setCurrentIndex(0);
    first.CboVhCategory->setCurrentIndex(1);
    first.txtItemNo->setText("X");
    first.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "You are not allowed to change the tax slabs or their parameters.");
}

TEST_F(TaxSlabEditorTest, AdditionalSlabsHangUnderTheirSlabWithoutHiddenLimits)
{
    frmTaxSlab editor;
    buildCabSlab(editor);
    editor.SSTab1->setCurrentIndex(2);
    // Flat rate per additional seat above 8; limits typed under a percentage kind are not kept when hidden.
    editor.CboTaxOn->setCurrentIndex(editor.CboTaxOn->findText("Seating Capacity", Qt::MatchStartsWith));
    editor.CboTaxRange->setCurrentIndex(1);
    editor.txtAddFrom->setText("8");
    editor.txtAddTo->setText("999");
    editor.txtAddMinTax->setText("500");
    editor.CboRate->setCurrentIndex(2);
    editor.txtRate->setText("100");
    editor.AddCmdOk->click(); // the new slab is stored first, silently
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB").toInt(), 1);
    EXPECT_EQ(database
                  ->scalar("SELECT TAX_ON || '|' || L_RANGE || '|' || FLAT_RATE || '|' || MIN_TAX FROM "
                           "TAX_SLAB_ADD WHERE SLAB_CODE = 1 AND ADD_CODE = 1")
                  .toString(),
              "0|8.0|100.0|0");
    EXPECT_EQ(messages.lastText(), "Tax Slab is Successfully Modified...!!!");
    EXPECT_TRUE(
        editor.txtSlab->toPlainText().contains("1 : If Seating Capacity is >= 8 Seat/s Then Flat Rs. 100/- "
                                               "for every Seat/s or part thereof above 8 Seat/s"));
    EXPECT_FALSE(messages.texts().contains("New Tax Slab is Successfully Inserted...!!!"));

    editor.txtRate->setText("0");
    editor.AddCmdOk->click();
    EXPECT_EQ(messages.lastText(), "Can't Save...!!! Tax Rate or Amount should not be null...!!!");
}

TEST_F(TaxSlabEditorTest, RangeFieldChecks)
{
    frmTaxSlab editor;
    editor.CboVhCategory->setCurrentIndex(1);
    editor.ListVchClass->item(0)->setCheckState(Qt::Checked);
    editor.rangeChoices[0]->setCurrentIndex(1);
    editor.upBoxes[0]->setText("400");
    editor.lowBoxes[0]->setText("");
    EXPECT_FALSE(editor.validateControl(editor.lowBoxes[0]));
    EXPECT_EQ(messages.lastText(),
              "Seats should be numeric and not to be left blank and value should be between 0 and 999.");
    EXPECT_EQ(editor.lowBoxes[0]->text(), "0");
    editor.lowBoxes[0]->setText("007");
    EXPECT_TRUE(editor.validateControl(editor.lowBoxes[0]));
    EXPECT_EQ(editor.lowBoxes[0]->text(), "7");
    editor.upBoxes[0]->setText("5");
    EXPECT_FALSE(editor.validateControl(editor.upBoxes[0]));
    EXPECT_EQ(messages.lastText(),
              "Seats should be numeric and not to be left blank and value should be between 7 and 999.");
    EXPECT_EQ(editor.upBoxes[0]->text(), "7");

    editor.rangeChoices[1]->setCurrentIndex(1);
    editor.upBoxes[1]->setText("400");
    editor.lowBoxes[1]->setText("500");
    EXPECT_TRUE(editor.validateControl(editor.lowBoxes[1]));
    EXPECT_EQ(editor.upBoxes[1]->text(), "500"); // raised to the low value

    editor.lowBoxes[9]->setText("");
    EXPECT_FALSE(editor.validateControl(editor.lowBoxes[9]));
    EXPECT_EQ(editor.lowBoxes[9]->text(), "1"); // the floor area resets to 1

    editor.CboTax->setCurrentIndex(1);
    editor.txtTaxUpto->setText("0");
    EXPECT_TRUE(editor.validateControl(editor.txtTaxUpto));
    EXPECT_EQ(editor.CboTax->currentIndex(), 0);

    editor.txtEffFrom->setText("01-Apr-2020");
    editor.txtEffUpTo->setText("31-Mar-2020");
    EXPECT_FALSE(editor.validateControl(editor.txtEffUpTo));
    EXPECT_EQ(messages.lastText(), "Effective Up To Date should not be less than From date.");
}

// A new slab opened after a stored one keeps nothing of it but its dates:
// every route type (as the stored slabs hold it), no age line, and counts as
// unchanged.
TEST_F(TaxSlabEditorTest, ANewSlabStartsClean)
{
    frmTaxSlab editor;
    buildCabSlab(editor);
    for (int i = 1; i < editor.ListRouteType->count(); ++i)
        editor.ListRouteType->item(i)->setCheckState(Qt::Unchecked); // A Class alone
    EXPECT_EQ(editor.strRouteClass, ",1,");
    editor.SSTab1->setCurrentIndex(4);
    editor.cmdAddAge->click();
    editor.txtAgeAmount->setText("25");
    editor.cmdSaveAge->click();
    ASSERT_EQ(editor.lviewAge->topLevelItemCount(), 1);
    editor.SaveCmd->click();
    ASSERT_EQ(editor.lblSlab->text(), "Slab:1");

    editor.NewCmd->click();
    EXPECT_EQ(editor.lblSlab->text(), "Slab:New");
    // Every route type, as a stored slab holds it: "ANY".
    EXPECT_EQ(editor.strRouteClass, "ANY");
    for (int i = 0; i < editor.ListRouteType->count(); ++i)
        EXPECT_EQ(editor.ListRouteType->item(i)->checkState(), Qt::Checked) << i;
    EXPECT_EQ(editor.lviewAge->topLevelItemCount(), 0);
    EXPECT_EQ(editor.txtEffFrom->text(), "01-Apr-2000");
    EXPECT_EQ(editor.txtEffUpTo->text(), "31-Mar-2050");
    EXPECT_TRUE(editor.isSlabUnchanged());
    EXPECT_FALSE(editor.txtSlab->toPlainText().contains("Route"));
}

// A slab without both effective dates would never be chosen by the engine:
// its save is refused with the empty box in front, nothing stored, whether
// Save Slab or the first additional slab of a new slab stores it.
TEST_F(TaxSlabEditorTest, ASlabWithoutItsDatesIsRefusedAndNothingStored)
{
    const QString missing =
        "Can't Save...!!! Slab Effective From and UpTo dates should be entered...!!! Please check...!!!";
    frmTaxSlab editor;
    buildCabSlab(editor);
    const QString before = TestDatabase::everyRow();
    const QString sentence = editor.txtSlab->toPlainText();
    const std::pair<const char *, const char *> cases[] = {
        {"", ""}, {"01-Apr-2000", ""}, {"", "31-Mar-2050"}, {"01-Apr-2000", "no date"}};
    for (const auto &[from, to] : cases) {
        editor.txtEffFrom->setText(from);
        editor.txtEffUpTo->setText(to);
        editor.SSTab1->setCurrentIndex(1);
        editor.SaveCmd->click();
        EXPECT_EQ(messages.lastText(), missing) << from << "|" << to;
        EXPECT_EQ(editor.SSTab1->currentIndex(), 3);
        EXPECT_EQ(editor.lblSlab->text(), "Slab:New");

        // The additional slab's silent save of its new slab is refused alike,
        // and the slab's own sentence comes back in place of the marker.
        editor.SSTab1->setCurrentIndex(2);
        editor.CboRate->setCurrentIndex(2);
        editor.txtRate->setText("100");
        messages.clear();
        editor.AddCmdOk->click();
        EXPECT_EQ(messages.lastText(), missing) << from << "|" << to;
        EXPECT_EQ(editor.txtSlab->toPlainText(), sentence);
        EXPECT_TRUE(TestDatabase::everyRow() == before) << from << "|" << to;
    }

    // With both dates the slab is stored under them.
    editor.txtEffFrom->setText("01-Apr-2000");
    editor.txtEffUpTo->setText("31-Mar-2050");
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "New Tax Slab is Successfully Inserted...!!!");
    EXPECT_EQ(
        database->scalar("SELECT DATE_FROM || '|' || DATE_TO FROM TAX_SLAB WHERE SLAB_CODE = 1").toString(),
        "2000-04-01|2050-03-31");

    // A stored slab whose dates are emptied is not updated either.
    const QString stored = TestDatabase::everyRow();
    editor.txtEffUpTo->clear();
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), missing);
    EXPECT_TRUE(TestDatabase::everyRow() == stored);
}

// The refusal puts the focus in the box still to be filled.
TEST_F(TaxSlabEditorTest, AMissingDateGetsTheFocus)
{
    frmTaxSlab editor;
    ASSERT_TRUE(showActive(&editor));
    buildCabSlab(editor);
    const struct
    {
        const char *from, *to;
        QLineEdit *focus;
    } cases[] = {{"", "", editor.txtEffFrom},
                 {"01-Apr-2000", "", editor.txtEffUpTo},
                 {"", "31-Mar-2050", editor.txtEffFrom}};
    for (const auto &c : cases) {
        editor.txtEffFrom->setText(c.from);
        editor.txtEffUpTo->setText(c.to);
        editor.SaveCmd->click();
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.from << "|" << c.to;
    }
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB").toInt(), 0);
}

// A date box that holds no date, or one out of range, names itself in its
// refusal, as every box does.
TEST_F(TaxSlabEditorTest, ADateBoxRefusedNamesItself)
{
    frmTaxSlab editor;
    const struct
    {
        QLineEdit *box;
        const char *text;
        QString told;
    } cases[] = {
        {editor.txtEffFrom, "", "Slab Effective From: Invalid date entered."},
        {editor.txtEffUpTo, "31-02-2050", "Slab Effective UpTo: Invalid date entered."},
        {editor.txtEffFrom, "31-12-1929",
         "Slab Effective From: Date must be between 01-Jan-1930 and " +
             rt::formatDate(Main::serverDate().addYears(100))},
    };
    for (const auto &c : cases) {
        c.box->setText(QLatin1String(c.text));
        messages.clear();
        EXPECT_FALSE(editor.validateControl(c.box)) << c.text;
        EXPECT_EQ(messages.texts(), QStringList{c.told}) << c.text;
    }
}

// Either date box can be reached whatever the other holds: the pair is
// checked on leaving Up To and at the save. No to the abandon question keeps
// the slab in hand and brings the vehicle tab to the front.
TEST_F(TaxSlabEditorTest, TheDatesArePairedWhereBothAreKnownAndNoKeepsTheSlab)
{
    frmTaxSlab editor;
    buildCabSlab(editor);
    editor.SaveCmd->click();
    ASSERT_EQ(editor.lblSlab->text(), "Slab:1");
    ASSERT_TRUE(showActive(&editor));
    editor.SSTab1->setCurrentIndex(3);
    messages.clear();

    // A From date past the stored Up To date: the Up To box is reached.
    editor.txtEffFrom->setFocus();
    editor.txtEffFrom->setText("01-Apr-2060");
    QTest::keyClick(editor.txtEffFrom, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor.txtEffUpTo);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.lastText().toStdString();
    QTest::keyClick(editor.txtEffUpTo, Qt::Key_Tab);
    EXPECT_EQ(messages.lastText(), "Effective Up To Date should not be less than From date.");
    EXPECT_EQ(QApplication::focusWidget(), editor.txtEffUpTo);
    editor.txtEffUpTo->setText("31-Mar-2070");
    QTest::keyClick(editor.txtEffUpTo, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), editor.txtEffUpTo);

    // A From date moved past Up To after Up To was left: the save refuses it.
    editor.txtEffFrom->setText("01-Apr-2080");
    ASSERT_TRUE(editor.validateControl(editor.txtEffFrom));
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "Effective From Date should be less than Up To date.");
    EXPECT_EQ(
        database->scalar("SELECT DATE_FROM || '|' || DATE_TO FROM TAX_SLAB WHERE SLAB_CODE = 1").toString(),
        "2000-04-01|2050-03-31");

    // No to the question: the changed slab stays, the vehicle tab comes to the front.
    editor.SSTab1->setCurrentIndex(1);
    messages.answer(ui::Answer::No);
    editor.NextCmd->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.lastText().startsWith("There is a change in the slab"));
    EXPECT_EQ(editor.lblSlab->text(), "Slab:1");
    EXPECT_EQ(editor.txtEffFrom->text(), "01-Apr-2080");
    EXPECT_EQ(editor.SSTab1->currentIndex(), 3);
}

TEST_F(TaxSlabEditorTest, AgeBandsAreAddedToTheListOnly)
{
    frmTaxSlab editor;
    buildCabSlab(editor);
    editor.SSTab1->setCurrentIndex(4);
    editor.cmdSaveAge->click(); // the entry frame is hidden: nothing
    EXPECT_EQ(editor.lviewAge->topLevelItemCount(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());

    editor.cmdAddAge->click();
    EXPECT_FALSE(editor.FrameAge->isHidden());
    EXPECT_TRUE(editor.cmdAddAge->isHidden());
    EXPECT_EQ(editor.txtVchAgeFrom->text(), "0");
    EXPECT_EQ(editor.txtVchAgeTo->text(), "99");
    EXPECT_EQ(editor.CboAgeAmtType->currentIndex(), 0);
    editor.txtVchAgeTo->setText("10");
    EXPECT_TRUE(editor.validateControl(editor.txtVchAgeTo));
    EXPECT_FALSE(editor.validateControl(editor.txtAgeAmount));
    EXPECT_EQ(messages.lastText(), "Tax Rate should be greater than zero.");
    editor.cmdSaveAge->click();
    EXPECT_EQ(messages.lastText(), "Please Enter Tax Rate.");
    editor.txtAgeAmount->setText("25");
    editor.cmdSaveAge->click();
    ASSERT_EQ(editor.lviewAge->topLevelItemCount(), 1);
    EXPECT_EQ(editor.lviewAge->topLevelItem(0)->text(2), "%");
    EXPECT_TRUE(editor.FrameAge->isHidden());

    editor.cmdAddAge->click();
    EXPECT_EQ(editor.txtVchAgeFrom->text(), "11");
    editor.txtVchAgeTo->setText("5");
    EXPECT_FALSE(editor.validateControl(editor.txtVchAgeTo));
    EXPECT_EQ(messages.lastText(), "Age upto should not be less than from age.");
    editor.txtVchAgeTo->setText("20");
    editor.CboAgeAmtType->setCurrentIndex(1);
    editor.txtAgeAmount->setText("500");
    editor.cmdSaveAge->click();
    ASSERT_EQ(editor.lviewAge->topLevelItemCount(), 2);
    EXPECT_EQ(editor.lviewAge->topLevelItem(1)->text(2), "F");
    // Shown, never stored.
    editor.cmdDelAge->click();
    EXPECT_EQ(editor.lviewAge->topLevelItemCount(), 2);
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB_AGE").toInt(), 0);
}

namespace {

// Saves an additional slab of the editor's slab: a flat rate per unit of a
// seat range.
void addSeatSlab(frmTaxSlab &editor, const char *from, const char *rate)
{
    editor.SSTab1->setCurrentIndex(2);
    editor.CboAddNo->setCurrentIndex(editor.CboAddNo->count() - 1); // "New"
    editor.CboTaxOn->setCurrentIndex(editor.CboTaxOn->findText("Seating Capacity", Qt::MatchStartsWith));
    editor.CboTaxRange->setCurrentIndex(1);
    editor.txtAddFrom->setText(from);
    editor.txtAddTo->setText("999");
    editor.CboRate->setCurrentIndex(2);
    editor.txtRate->setText(rate);
    editor.AddCmdOk->click();
}

QString addSlabs(TestDatabase &database)
{
    return database
        .scalar(
            "SELECT GROUP_CONCAT(ADD_CODE || ':' || L_RANGE || ':' || FLAT_RATE, ' ') FROM (SELECT * FROM "
            "TAX_SLAB_ADD WHERE SLAB_CODE = 1 ORDER BY ADD_CODE)")
        .toString();
}

} // namespace

// A delete of an additional slab renumbers the later ones: an editor still
// showing the earlier numbering must not save over what is now another one.
TEST_F(TaxSlabEditorTest, TwoEditorsOfOneSlabsAdditionalSlabs)
{
    frmTaxSlab first;
    buildCabSlab(first);
    first.SaveCmd->click();
    addSeatSlab(first, "8", "100");
    addSeatSlab(first, "10", "150");
    ASSERT_EQ(addSlabs(*database), "1:8.0:100.0 2:10.0:150.0");

    frmTaxSlab second;
    second.CboVhCategory->setCurrentIndex(1);
    ASSERT_EQ(second.lblSlab->text(), "Slab:1");
    second.SSTab1->setCurrentIndex(2);
    second.CboAddNo->setCurrentIndex(0); // additional slab 1, from 8 seats
    ASSERT_EQ(second.txtAddFrom->text(), "8");

    first.SSTab1->setCurrentIndex(2);
    first.CboAddNo->setCurrentIndex(0);
    messages.answer(ui::Answer::Yes);
    first.DelAddCmd->click();
    ASSERT_EQ(addSlabs(*database), "1:10.0:150.0");

    // The second's "additional slab 1" is gone; the one now numbered 1 stays as it was.
    second.txtRate->setText("120");
    second.AddCmdOk->click();
    EXPECT_EQ(messages.lastText(), TaxSlabAdmin::staleText());
    messages.answer(ui::Answer::Yes);
    second.DelAddCmd->click();
    EXPECT_EQ(messages.lastText(), TaxSlabAdmin::staleText());
    EXPECT_EQ(addSlabs(*database), "1:10.0:150.0");

    // The first editor's own changes never count against it.
    first.txtRate->setText("175");
    first.AddCmdOk->click();
    EXPECT_EQ(addSlabs(*database), "1:10.0:175.0");
    first.txtItemNo->setText("O.O. 7/2016");
    first.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "Tax Slab is Successfully Modified...!!!");
}

// The five lists a slab may not leave empty: leaving the list, and saving,
// are refused with the list's own message; the others may stay empty.
TEST_F(TaxSlabEditorTest, ACriteriaListLeftEmptyIsRefused)
{
    database->exec("INSERT INTO OWCODE (CODE, ODESC) VALUES (1, 'INDIVIDUAL'), (2, 'COMPANY')");
    database->exec("INSERT INTO FUEL (CODE, DESCP) VALUES (1, 'PETROL'), (2, 'DIESEL')");
    database->exec("INSERT INTO DOMAIN (CODE, DOMAIN) VALUES (1, 'STATE'), (2, 'INTER STATE')");
    database->exec("INSERT INTO PMT_MAST (PCODE, PDESC, LVH_CLASS, UVH_CLASS) VALUES (101, 'STAGE CARRIAGE', "
                   "0, 999), (102, 'CONTRACT CARRIAGE', 0, 999)");
    frmTaxSlab editor;
    buildCabSlab(editor);
    editor.SSTab1->setCurrentIndex(0);
    const std::pair<QListWidget *, const char *> lists[] = {
        {editor.ListOwner, "Atleast one ownership should be selected?"},
        {editor.ListBody, "Atleast one Body/Chassis type should be selected?"},
        {editor.ListPermitType, "Atleast one Permit Type should be selected?"},
        {editor.ListArea, "Atleast one Domain should be selected?"},
        {editor.ListFuel, "Atleast one Fuel Type should be selected?"},
    };
    for (const auto &[list, refusal] : lists) {
        ASSERT_EQ(list->count(), 2) << refusal;
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(editor.validateControl(list)) << refusal;
        EXPECT_EQ(messages.lastText(), refusal);
        const int slabs = database->scalar("SELECT COUNT(*) FROM TAX_SLAB").toInt();
        editor.SaveCmd->click();
        EXPECT_EQ(messages.lastText(), refusal);
        EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB").toInt(), slabs);
        list->item(0)->setCheckState(Qt::Checked);
        EXPECT_TRUE(editor.validateControl(list)) << refusal;
    }
    for (QListWidget *list : {editor.ListOwCatg, editor.ListRouteType, editor.ListServiceType}) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
        EXPECT_TRUE(editor.validateControl(list));
    }
    editor.SaveCmd->click();
    EXPECT_EQ(messages.lastText(), "New Tax Slab is Successfully Inserted...!!!");

    // The non-transport category lists no permit type and asks for none.
    editor.CboVhCategory->setCurrentIndex(0);
    EXPECT_EQ(editor.ListPermitType->count(), 0);
    EXPECT_TRUE(editor.validateControl(editor.ListPermitType));
}

// The editor opens within a 1366 x 768 monitor (less the window frame), every
// tab's controls and the Save and Exit buttons within its window.
TEST_F(TaxSlabEditorTest, TheEditorFitsA1366By768Monitor)
{
    database->exec("INSERT INTO TAX_SLAB_CRITERIA (VCH_CLASS, CRITERIA_CD, CRITERIA_DESC) VALUES (' 1', 1, "
                   "'EDUCATIONAL INSTITUTION BUS ON CONTRACT')");
    frmTaxSlab editor;
    editor.CboVhCategory->setCurrentIndex(1);
    const QSize monitor(1366 - 48, 768 - 48); // what the window frame leaves
    const QSize least = editor.minimumSizeHint();
    EXPECT_LE(least.width(), monitor.width());
    EXPECT_LE(least.height(), monitor.height());
    editor.resize(least);
    editor.show();
    const QRect window = editor.rect();
    for (int tab = 0; tab < editor.SSTab1->count(); ++tab) {
        editor.SSTab1->setCurrentIndex(tab);
        for (QWidget *control : editor.findChildren<QWidget *>()) {
            if (control->objectName().isEmpty() || !control->isVisible() || control->isWindow())
                continue;
            const QRect place(control->mapTo(&editor, QPoint(0, 0)), control->size());
            EXPECT_TRUE(window.contains(place))
                << "tab " << tab << ": " << control->objectName().toStdString();
        }
    }
    for (const char *name : {"SaveCmd", "cmdExit", "CboTaxType"}) {
        editor.SSTab1->setCurrentIndex(0);
        auto *control = editor.findChild<QWidget *>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(control->isVisible()) << name;
        EXPECT_TRUE(window.contains(QRect(control->mapTo(&editor, QPoint(0, 0)), control->size()))) << name;
    }
}

// The rate kind decides which boxes stand beside the rate, each with its
// captions: what a kind hides is emptied, so it is never stored unseen.
TEST_F(TaxSlabEditorTest, TheRateKindShowsItsBoxesWithTheirCaptions)
{
    frmTaxSlab editor;
    buildCabSlab(editor);
    editor.SSTab1->setCurrentIndex(1);
    const QList<QWidget *> upto{editor.txtTaxUpto, editor.LblTax1};
    const QList<QWidget *> limits{editor.txtMinTax, editor.Label12, editor.Label35,
                                  editor.txtMaxTax, editor.Label16, editor.Label34};
    const QList<QWidget *> unit{editor.lblUnitTax, editor.txtUnitNo, editor.lblUnitTax1, editor.CboUnitTax};
    const auto shown = [](const QList<QWidget *> &controls, bool expected) {
        for (QWidget *control : controls)
            EXPECT_EQ(!control->isHidden(), expected) << control->objectName().toStdString();
    };
    struct Case
    {
        int kind;
        const char *rateLabel;
        bool upto, limits, unit;
    };
    const Case cases[] = {
        {1, "% Upto", true, true, false},
        {3, "Rs.", false, false, true},
        {0, "%", false, true, false},
        {2, "Rs.", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        editor.CboTax->setCurrentIndex(c.kind);
        EXPECT_EQ(editor.LblTax->text(), c.rateLabel);
        shown(upto, c.upto);
        shown(limits, c.limits);
        shown(unit, c.unit);
    }

    // Values a kind does not show are reset when it is chosen.
    editor.CboTax->setCurrentIndex(1);
    editor.txtTaxUpto->setText("500000");
    editor.txtMinTax->setText("300");
    editor.txtMaxTax->setText("900");
    editor.CboTax->setCurrentIndex(3);
    EXPECT_EQ(editor.txtTaxUpto->text(), "0");
    EXPECT_EQ(editor.txtMinTax->text(), "0");
    EXPECT_EQ(editor.txtMaxTax->text(), "0");
    EXPECT_EQ(editor.txtUnitNo->text(), "1");
    EXPECT_EQ(editor.CboUnitTax->currentIndex(), 0); // the first unit when none was chosen
    editor.CboUnitTax->setCurrentIndex(4);
    editor.CboTax->setCurrentIndex(3);
    EXPECT_EQ(editor.CboUnitTax->currentIndex(), 4); // a chosen unit is kept
    editor.CboTax->setCurrentIndex(2);
    EXPECT_EQ(editor.CboUnitTax->currentIndex(), -1);
    EXPECT_EQ(editor.txtUnitNo->text(), "0");
    EXPECT_FALSE(editor.txtSlab->toPlainText().contains("for every"));
}

// While a money box has the focus its amount stands in words just under it,
// following what is typed; the rate counts as money only as a flat rate.
TEST_F(TaxSlabEditorTest, TheAmountInWordsStandsUnderTheMoneyBoxWhileItHasTheFocus)
{
    frmTaxSlab editor;
    buildCabSlab(editor);
    editor.CboTax->setCurrentIndex(0);
    ASSERT_TRUE(showActive(&editor));
    editor.SSTab1->setCurrentIndex(1);
    const auto words = [](double amount) {
        return QStringLiteral("Rs. ") + Main::amountInWords(amount) + QStringLiteral(" only ");
    };

    editor.txtMinTax->setText("250");
    editor.txtMinTax->setFocus();
    ASSERT_TRUE(editor.StrRs->isVisible()) << "shown on entering the box";
    EXPECT_EQ(editor.StrRs->text(), words(250));
    const QPoint under =
        editor.txtMinTax->mapTo(editor.StrRs->parentWidget(), QPoint(0, editor.txtMinTax->height()));
    EXPECT_EQ(editor.StrRs->pos(), under);
    editor.txtMinTax->selectAll();
    QTest::keyClicks(editor.txtMinTax, "1500");
    EXPECT_EQ(editor.StrRs->text(), words(1500));

    editor.txtRebate->setFocus();
    EXPECT_FALSE(editor.StrRs->isVisible());
    editor.txtTaxRate->setFocus(); // a percentage: no words
    EXPECT_FALSE(editor.StrRs->isVisible());
    editor.CboTax->setCurrentIndex(2);
    editor.txtRebate->setFocus();
    editor.txtTaxRate->setFocus();
    EXPECT_TRUE(editor.StrRs->isVisible());
    EXPECT_EQ(editor.StrRs->text(), words(1200));
    // A flat rate with paise, in rupees and paise.
    editor.txtTaxRate->selectAll();
    QTest::keyClicks(editor.txtTaxRate, "99.5");
    EXPECT_EQ(editor.StrRs->text(), "Rs.  Ninety Nine and Fifty Paise only ");
    // The longest amount stays on the tab, whichever box it stands under.
    editor.CboTax->setCurrentIndex(0);
    editor.txtMaxTax->setFocus();
    editor.txtMaxTax->selectAll();
    QTest::keyClicks(editor.txtMaxTax, "9999999");
    ASSERT_TRUE(editor.StrRs->isVisible());
    EXPECT_LE(editor.StrRs->geometry().right(), editor.StrRs->parentWidget()->width());
}

// Enter moves on from every list and choice of the editor as Tab does, one
// control at a time, running the check of the control left and changing
// neither its ticks nor its choice.
TEST_F(TaxSlabEditorTest, EnterMovesOnFromEveryListAndChoice)
{
    database->exec("INSERT INTO OWCODE (CODE, ODESC) VALUES (1, 'INDIVIDUAL'), (2, 'COMPANY')");
    database->exec("INSERT INTO FUEL (CODE, DESCP) VALUES (1, 'PETROL'), (2, 'DIESEL')");
    database->exec("INSERT INTO DOMAIN (CODE, DOMAIN) VALUES (1, 'STATE'), (2, 'INTER STATE')");
    frmTaxSlab editor;
    buildCabSlab(editor);
    editor.SSTab1->setCurrentIndex(4);
    editor.cmdAddAge->click(); // the age band's entry frame
    ASSERT_TRUE(showActive(&editor));

    const auto state = [](QWidget *control) {
        QString text;
        if (auto *combo = qobject_cast<QComboBox *>(control))
            return QString::number(combo->currentIndex());
        auto *list = static_cast<QListWidget *>(control);
        for (int i = 0; i < list->count(); ++i)
            text += list->item(i)->checkState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('.');
        return text;
    };
    const QList<std::pair<int, QList<QWidget *>>> tabs = {
        {0,
         {editor.ListOwner, editor.ListBody, editor.ListPermitType, editor.ListArea, editor.ListFuel,
          editor.ListOwCatg, editor.ListRouteType, editor.ListServiceType}},
        {1,
         {editor.rangeChoices[0], editor.rangeChoices[9], editor.CboPvtComm, editor.cboTaxMode, editor.CboTax,
          editor.CboAddOnTax1, editor.CboAddOnTax2}},
        {2, {editor.CboAddNo, editor.CboTaxOn, editor.CboTaxRange, editor.CboRate}},
        {3, {editor.ListVchClass, editor.cboVchType}},
        {4, {editor.CboAgeAmtType}},
    };
    for (const auto &[tab, controls] : tabs) {
        editor.SSTab1->setCurrentIndex(tab);
        for (QWidget *control : controls) {
            const std::string name = control->objectName().toStdString();
            control->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), control) << name;
            const QString before = state(control);
            QTest::keyClick(control, Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_NE(QApplication::focusWidget(), control) << name;
            EXPECT_EQ(state(control), before) << name;
        }
    }
    // One control on, not two: the purpose is followed by the tax mode while
    // the category has no other criteria.
    editor.SSTab1->setCurrentIndex(1);
    editor.CboPvtComm->setFocus();
    QTest::keyClick(editor.CboPvtComm, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), editor.cboTaxMode);

    // A list left with nothing ticked keeps the focus.
    editor.SSTab1->setCurrentIndex(0);
    editor.ListFuel->setFocus();
    for (int i = 0; i < editor.ListFuel->count(); ++i)
        editor.ListFuel->item(i)->setCheckState(Qt::Unchecked);
    QTest::keyClick(editor.ListFuel, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), editor.ListFuel);
    EXPECT_EQ(messages.lastText(), "Atleast one Fuel Type should be selected?");
}
