// The Parameters screen: periods of class parameters, headings and colours,
// categories and body types of a class.
#include "DemoOfficeFixture.h"
#include "ScreenTest.h"
#include "TaxSlabFixture.h"
#include "admin/TaxSlabAdmin.h"
#include "admin/forms/frmTaxSlabParm.h"
#include "common/CodedItems.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxTexts.h"

#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

class TaxSlabParmTest : public TaxSlabAdminTest
{
protected:
    void SetUp() override
    {
        TaxSlabAdminTest::SetUp();
        database->exec("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('AB', 'KA01', 'A', 1)");
        database->exec(
            "UPDATE TAX_SLAB_VCH_PARM SET VCH_SERIES = 'AB', TEMP_VCH_SERIES = 'AB', CLASS_TYPE = 1");
        gstrHead1 = "TRANSPORT DEPARTMENT";
        gstrHead2 = "RTO ONE";
        gstrPrintDesc = "KARNATAKA";
    }
    // Chooses the class whose code ends the item.
    static void chooseClass(QComboBox *combo, int code)
    {
        for (int i = 0; i < combo->count(); ++i)
            if (Main::lastCode(combo->itemText(i)) == code)
                combo->setCurrentIndex(i);
    }
    ui::ScriptedMessages messages;
};

} // namespace

TEST_F(TaxSlabParmTest, ANewPeriodIsInsertedAndClosesThePreviousOne)
{
    frmTaxSlabParm screen;
    chooseClass(screen.CboVhCategory, 7);
    ASSERT_EQ(screen.CboEff_fm->count(), 2);
    EXPECT_EQ(screen.CboEff_fm->currentText(), "01-Apr-2000");
    EXPECT_EQ(screen.cboClass->currentText(), "1 : Transport Vehicle");

    screen.cmdAdd->click();
    EXPECT_EQ(screen.CboEff_fm->currentText(), "New");
    screen.txtNewEffDt->setText("01-Apr-2000");
    EXPECT_FALSE(screen.validateControl(screen.txtNewEffDt));
    EXPECT_EQ(
        messages.lastText(),
        "New effective date should not be less than or equal to last inserted effective date 01-Apr-2000.");
    screen.txtNewEffDt->setText("29-Feb-2012");
    EXPECT_TRUE(screen.validateControl(screen.txtNewEffDt));
    screen.cboSeries->setCurrentIndex(0);
    screen.ListParm->item(4)->setCheckState(Qt::Checked); // Seating Capacity
    screen.txtOneTime->clear();
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");

    // The class type is the previous period's; the years of an empty field are 0.
    EXPECT_EQ(
        database
            ->scalar(
                "SELECT EFF_UPTO || '|' || CLASS_TYPE || '|' || ONETIMETAXYR || '|' || CHKSEAT || '|' || "
                "CHKFUEL || '|' || SLABLOCKED FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 7 AND "
                "EFF_FM = '2012-02-29'")
            .toString(),
        "2062-02-28|1|0|Y|N|N");
    EXPECT_EQ(
        database
            ->scalar("SELECT EFF_UPTO FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 7 AND EFF_FM = '2000-04-01'")
            .toString(),
        "2012-02-28");
    EXPECT_EQ(screen.CboEff_fm->currentText(), "29-Feb-2012");

    // A stored period is updated in place.
    screen.ListParm->item(3)->setCheckState(Qt::Checked); // Fuel
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "Slab's parameters is successfully updated.");
    EXPECT_EQ(
        database
            ->scalar("SELECT CHKFUEL FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 7 AND EFF_FM = '2012-02-29'")
            .toString(),
        "Y");
}

// Two Parameters screens list the class's periods; one adds a period. The
// other's new date is checked against the periods as stored, not as it
// listed them, so no two periods of the class overlap.
TEST_F(TaxSlabParmTest, APeriodAddedAtAnotherWorkstationIsNotOverlapped)
{
    frmTaxSlabParm first;
    frmTaxSlabParm second;
    const auto addPeriod = [](frmTaxSlabParm &screen, const char *date) {
        chooseClass(screen.CboVhCategory, 7);
        screen.cmdAdd->click();
        screen.txtNewEffDt->setText(date);
        if (!screen.validateControl(screen.txtNewEffDt))
            return;
        screen.cboSeries->setCurrentIndex(0);
        screen.cmdSave->click();
    };
    chooseClass(second.CboVhCategory, 7);
    addPeriod(first, "01-Apr-2012");
    ASSERT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");

    // The second still lists 01-Apr-2000 as the latest period.
    second.cmdAdd->click();
    second.txtNewEffDt->setText("01-Apr-2011");
    ASSERT_TRUE(second.validateControl(second.txtNewEffDt));
    second.cboSeries->setCurrentIndex(0);
    second.cmdSave->click();
    EXPECT_EQ(
        messages.lastText(),
        "New effective date should not be less than or equal to last inserted effective date 01-Apr-2012.");
    // A later date follows the period added elsewhere, which it closes.
    second.txtNewEffDt->setText("01-Apr-2015");
    second.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(EFF_FM || '..' || EFF_UPTO, ' ') FROM (SELECT * FROM "
                           "TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 7 ORDER BY EFF_FM)")
                  .toString(),
              "2000-04-01..2012-03-31 2012-04-01..2015-03-31 2015-04-01..2065-04-01");
}

TEST_F(TaxSlabParmTest, ANewClassChoosesItsTypeAndALockedPeriodCannotBeSaved)
{
    frmTaxSlabParm screen;
    chooseClass(screen.CboVhCategory, 3); // no period yet
    EXPECT_EQ(screen.CboEff_fm->currentText(), "New");
    screen.txtNewEffDt->setText("01-Apr-2010");
    screen.cboSeries->setCurrentIndex(0);
    screen.cboTempSeries->setCurrentIndex(0);
    screen.cmdSave->click();
    EXPECT_TRUE(messages.lastText().contains("Whether Vehicle Category is Non-Transport/Transport"));
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 3").toInt(), 0);
    screen.cboClass->setCurrentIndex(1);
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");
    EXPECT_EQ(database->scalar("SELECT CLASS_TYPE FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 3").toInt(), 2);

    database->exec("UPDATE TAX_SLAB_VCH_PARM SET SLABLOCKED = 'Y' WHERE VCH_CLASS = 8");
    chooseClass(screen.CboVhCategory, 8);
    EXPECT_EQ(screen.cmdSave->text(), "Locked");
    EXPECT_FALSE(screen.cmdSave->isEnabled());
    screen.cmdAdd->click();
    EXPECT_EQ(screen.cmdSave->text(), "&Save");
}

// A class numbered past 999 is itself, not the class of its last three digits.
TEST_F(TaxSlabParmTest, AClassNumberedPast999KeepsItsOwnPeriods)
{
    database->exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (1007, 'TOWER WAGON', 1)");
    frmTaxSlabParm screen;
    chooseClass(screen.CboVhCategory, 1007);
    ASSERT_TRUE(screen.CboVhCategory->currentText().contains("TOWER WAGON"));
    EXPECT_EQ(screen.CboEff_fm->currentText(), "New") << "class 7's periods are not its own";
    screen.txtNewEffDt->setText("01-Apr-2010");
    screen.cboSeries->setCurrentIndex(0);
    screen.cboTempSeries->setCurrentIndex(0);
    screen.cboClass->setCurrentIndex(0);
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 1007").toInt(), 1);
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 7").toInt(), 1);
}

TEST_F(TaxSlabParmTest, HeadingsAndColoursAreSavedAndApplied)
{
    QWidget mainWindow; // the window the headings stand in
    mainWindow.setObjectName(QStringLiteral("frmADM_Main"));
    frmTaxSlabParm screen;
    screen.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(screen.txtRto->text(), "RTO ONE");
    glngFocusColor = 255;
    screen.cmdDefaultColorScheme->click();
    EXPECT_EQ(glngFocusColor, 12648384);
    EXPECT_EQ(glngErrorColor, 12632319);
    screen.txtRto->setText("rto two");
    screen.cmdSaveCommonParm->click();
    EXPECT_EQ(messages.lastText(), "Successfully saved the common parameters.");
    EXPECT_EQ(gstrHead2, "rto two");
    EXPECT_EQ(database->scalar("SELECT HEAD2 FROM PRINT_HEAD WHERE PNT_CASE = 'RCP'").toString(), "RTO TWO");
    // The caption shows the heading as stored, as it will after the next start.
    EXPECT_EQ(mainWindow.windowTitle(), "Quorvel  [RTO TWO, " + screen.txtState->text().toUpper() + "]");
    EXPECT_EQ(
        database->scalar("SELECT HEAD1 || '|' || HEAD2 FROM PRINT_HEAD WHERE PNT_CASE = 'SET'").toString(),
        "12648384|12632319");

    screen.txtRto->clear();
    screen.cmdSaveCommonParm->click();
    EXPECT_TRUE(messages.lastText().contains("RTO Name"));
}

TEST_F(TaxSlabParmTest, CategoriesAndBodyTypesOfAClass)
{
    // Codes of any width: a category of four letters, a body type of two.
    database->exec("INSERT INTO FITFEE_MAST (CATG, CATG_DESC, FEE) VALUES ('LMV', 'LIGHT MOTOR', 100), "
                   "('HGV', 'HEAVY GOODS', 300), ('LMVT', 'LIGHT TRANSPORT', 150)");
    database->exec(
        "INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON'), ('OPN', 'OPEN'), ('T2', 'TANKER')");
    database->exec("INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (7, 'LMV'), (7, 'LMVT')");
    frmTaxSlabParm screen;
    screen.SSTab1->setCurrentIndex(2);
    chooseClass(screen.cboVchClass, 7);
    ASSERT_EQ(screen.lstVchCategory->count(), 2);
    EXPECT_EQ(screen.lstVchCategory->item(0)->text(), "LMV: LIGHT MOTOR");
    EXPECT_EQ(screen.lstVchCategory->item(1)->text(), "LMVT: LIGHT TRANSPORT");
    EXPECT_EQ(screen.lstAvlVchCatg->count(), 1);
    screen.cmdSaveRegFee->click();
    EXPECT_EQ(messages.lastText(), "Please select atleast one Body Type.");

    for (int i = 0; i < 2; ++i) {
        screen.lstAvlBodyType->setCurrentRow(1); // SAL, then T2 (sorted)
        emit screen.lstAvlBodyType->itemDoubleClicked(screen.lstAvlBodyType->currentItem());
    }
    ASSERT_EQ(screen.lstBodyType->count(), 2);
    screen.cmdSaveRegFee->click();
    EXPECT_EQ(messages.lastText(), "Successfully saved the Registration Related Fees.");
    EXPECT_EQ(
        database
            ->scalar("SELECT GROUP_CONCAT(BD_CODE) FROM (SELECT BD_CODE FROM BD_TYPE_MAP WHERE VH_CLASS = 7 "
                     "ORDER BY BD_CODE)")
            .toString(),
        "SAL,T2");
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(VH_CATG) FROM (SELECT VH_CATG FROM VEHMAP_TAB WHERE VH_CLASS "
                           "= 7 ORDER BY VH_CATG)")
                  .toString(),
              "LMV,LMVT");
}

TEST_F(TaxSlabParmTest, TheColourDialogSetsTheFocusColourAndACancelKeepsIt)
{
    frmTaxSlabParm screen;
    screen.SSTab1->setCurrentIndex(1);
    const auto pick = [&screen](const QColor &colour, bool accept) {
        QTimer::singleShot(0, &screen, [&screen, colour, accept] {
            ASSERT_NE(screen.dlgCommon, nullptr);
            EXPECT_EQ(screen.dlgCommon->windowTitle(), "Current Active Fields Back Color");
            screen.dlgCommon->setCurrentColor(colour);
            accept ? screen.dlgCommon->accept() : screen.dlgCommon->reject();
        });
        screen.cmdCurrentActiveBackColor->click();
    };
    pick(QColor(0x10, 0x20, 0x30), true);
    EXPECT_EQ(glngFocusColor, 0x302010); // red in the low byte
    EXPECT_EQ(ui::backColor(screen.txtCurrentActiveBackColor), QColor(0x10, 0x20, 0x30));
    pick(QColor(0xFF, 0, 0), false);
    EXPECT_EQ(glngFocusColor, 0x302010);
    EXPECT_EQ(ui::backColor(screen.txtCurrentActiveBackColor), QColor(0x10, 0x20, 0x30));
}

TEST_F(TaxSlabParmTest, KeysDropTheApostropheAndTheParameterListHighlightsWhileFocused)
{
    frmTaxSlabParm screen;
    ASSERT_TRUE(showActive(&screen));
    screen.SSTab1->setCurrentIndex(1);
    screen.txtRto->clear();
    screen.txtRto->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), screen.txtRto);
    QTest::keyClicks(screen.txtRto, "RTO'S");
    EXPECT_FALSE(screen.txtRto->text().contains('\''));
    EXPECT_TRUE(screen.txtRto->text().startsWith("RTO"));

    screen.SSTab1->setCurrentIndex(0);
    chooseClass(screen.CboVhCategory, 7);
    ASSERT_GT(screen.ListParm->count(), 0);
    screen.ListParm->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(screen.ListParm->currentRow(), 0);
    screen.CboVhCategory->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(screen.ListParm->currentRow(), -1);
}

TEST_F(TaxSlabParmTest, TheHiddenFeeBoxesShowTheClassFees)
{
    database->exec("INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD) VALUES (19, 'NEW', 600, 7), "
                   "(19, 'NEW', 300, NULL), (39, 'TRANSFER', 150, NULL)");
    frmTaxSlabParm screen;
    screen.SSTab1->setCurrentIndex(2);
    chooseClass(screen.cboVchClass, 7);
    EXPECT_TRUE(screen.txtRegFee->isHidden());
    EXPECT_EQ(screen.txtRegFee->text(), "600");
    EXPECT_EQ(screen.txtTransferFee->text(), "150");
    EXPECT_EQ(screen.txtShowroomFee->text(), "0");
}

// A class without periods shows nothing of the class shown before it: its
// new period opens with its type and both series unchosen and its years at
// 0, and the save asks for each list; the series the approval numbers from
// is the one chosen. The date of a period saved is not kept for the next new
// period, of this class or another.
TEST_F(TaxSlabParmTest, ANewPeriodOfAClassWithoutPeriodsAsksForItsOwnChoices)
{
    database->exec("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('CR', 'KA01', 'CR', 1)");
    frmTaxSlabParm screen;
    chooseClass(screen.CboVhCategory, 7);
    screen.txtOneTime->setText("15");
    screen.cmdSave->click();
    ASSERT_EQ(messages.lastText(), "Slab's parameters is successfully updated.");
    ASSERT_EQ(screen.cboTempSeries->currentText().section(':', -1).trimmed(), "AB");

    chooseClass(screen.CboVhCategory, 3);
    EXPECT_EQ(screen.CboEff_fm->currentText(), "New");
    for (const QComboBox *list : {screen.cboClass, screen.cboSeries, screen.cboTempSeries}) {
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
        EXPECT_EQ(list->currentText(), "") << list->objectName().toStdString();
    }
    EXPECT_EQ(screen.txtOneTime->text(), "0");
    for (int i = 0; i < screen.ListParm->count(); ++i)
        EXPECT_EQ(screen.ListParm->item(i)->checkState(), Qt::Unchecked) << i;

    const auto choose = [](QComboBox *list, const QString &category) {
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).section(':', -1).trimmed() == category)
                list->setCurrentIndex(i);
    };
    screen.txtNewEffDt->setText("01-Apr-2010");
    screen.cboClass->setCurrentIndex(1);
    choose(screen.cboSeries, "CR");
    screen.cmdSave->click();
    EXPECT_TRUE(messages.lastText().contains("Allotment of TEMPORARY REGISTRATION MARK"))
        << messages.lastText().toStdString();
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 3").toInt(), 0);
    choose(screen.cboTempSeries, "CR");
    screen.cmdSave->click();
    ASSERT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");
    EXPECT_EQ(database
                  ->scalar("SELECT VCH_SERIES || TEMP_VCH_SERIES || ONETIMETAXYR FROM TAX_SLAB_VCH_PARM "
                           "WHERE VCH_CLASS = 3")
                  .toString(),
              "CRCR0");

    // The next new period, of another class, starts with an empty date,
    // which takes the date typed.
    chooseClass(screen.CboVhCategory, 8);
    screen.cmdAdd->click();
    EXPECT_EQ(screen.txtNewEffDt->text(), "");
    ASSERT_TRUE(showActive(&screen));
    screen.txtNewEffDt->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(screen.txtNewEffDt, "01-Apr-2012");
    EXPECT_EQ(screen.txtNewEffDt->text(), "01-Apr-2012");
    EXPECT_TRUE(screen.validateControl(screen.txtNewEffDt)) << messages.lastText().toStdString();
}

namespace {

// The demo office's goods classes: their slabs (5 to 7 of 101 to 103, by
// laden weight) are kept apart only by the laden weight their parameters
// judge them by.
class ParameterOverlapTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        // The office's headings, which the screen's save asks for.
        gstrHead1 = "TRANSPORT DEPARTMENT";
        gstrHead2 = "RTO ONE";
        gstrPrintDesc = "KARNATAKA";
    }
    // The quarterly road tax the engine charges the vehicle for the
    // quarter from `from`, as the counter describes it.
    static qint64 quarterOf(const QString &number, const QDate &from)
    {
        const db::Recordset rs = gCnn.query("SELECT * FROM OWNER WHERE REGN_NO = ?", {number});
        QVariantMap owner;
        for (int i = 0; i < rs.fieldCount(); ++i)
            owner.insert(rs.fieldName(i).toUpper(), rs.field(i).value());
        ClsTaxSlab engine;
        tax::SlabAmtRequest request;
        request.taxMode = "Q";
        request.frDate = from;
        request.toDate = from.addMonths(3).addDays(-1);
        request.vehicle = engine.counterVehicle(owner);
        request.vehicle.vchCode = owner.value("VH_CLASS").toInt();
        request.vehicle.pvtComm = QStringLiteral(" 1"); // a transport class
        request.vehicle.taxType = 58;                   // the road tax
        request.newOldVch = engine.newOldOf(number);
        return qint64(tax::parseSlabAmountText(engine.GetTaxSlabAmt(request)).tax);
    }
    ui::ScriptedMessages messages;
};

} // namespace

// A parameter period under which stored slabs of the class meet is refused
// in the slab editor's words, naming them, whether it is new or stored, and
// nothing is written; one under which none meet is saved, and the counter
// charges by it. Goods class 103, a new period from 01-Jan-2027 with only
// "Calculate Quarters as Calendar Quarter" ticked: the three slabs of goods
// vehicles by laden weight would all take the 16-tonne carrier KA01  2001
// (the engine would charge slab 5's 1200 a quarter, where its weight owes
// slab 7's 2500 and 300 for each of its 4 tonnes above 12: 3700).
TEST_F(ParameterOverlapTest, APeriodUnderWhichSlabsMeetIsRefusedAndOneUnderWhichNoneMeetIsSaved)
{
    const QString refusal =
        "Can't Save...!!! Under these parameters slab 5 (item 8(a)) meets slab 6 (item 8(b)); slab 5 "
        "(item 8(a)) meets slab 7 (item 8(c)); slab 6 (item 8(b)) meets slab 7 (item 8(c)) of the same "
        "vehicle class, tax type and tax mode: their periods, ranges and criteria meet, so a vehicle could "
        "fall under either. Tick the criteria that keep them apart, or narrow the slabs under Settings > "
        "Masters > Tax Slab. Nothing was saved.";
    const auto periods = [this] {
        return database
            ->scalar(
                "SELECT GROUP_CONCAT(EFF_FM || '..' || EFF_UPTO || ' ' || CHKLADENWT, ', ') FROM (SELECT * "
                "FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 103 ORDER BY EFF_FM)")
            .toString();
    };
    const QString before = periods();
    ASSERT_EQ(before, "2000-04-01..2050-03-31 Y");
    const QDate quarter(2027, 1, 1);
    ASSERT_EQ(quarterOf("KA01  2001", quarter), 2500 + 4 * 300);

    frmTaxSlabParm screen;
    for (int i = 0; i < screen.CboVhCategory->count(); ++i)
        if (Main::lastCode(screen.CboVhCategory->itemText(i)) == 103)
            screen.CboVhCategory->setCurrentIndex(i);
    screen.cmdAdd->click();
    ASSERT_EQ(screen.CboEff_fm->currentText(), "New");
    screen.txtNewEffDt->setText("01-Jan-2027");
    ASSERT_TRUE(screen.validateControl(screen.txtNewEffDt));
    for (int i = 0; i < screen.cboSeries->count(); ++i)
        if (screen.cboSeries->itemText(i).section(':', -1).trimmed() == "D")
            screen.cboSeries->setCurrentIndex(i);
    screen.ListParm->item(0)->setCheckState(Qt::Checked); // Calculate Quarters as Calendar Quarter
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), refusal) << messages.lastText().toStdString();
    EXPECT_EQ(periods(), before);
    // What was typed and ticked stays on the screen.
    EXPECT_EQ(screen.CboEff_fm->currentText(), "New");
    EXPECT_EQ(screen.txtNewEffDt->text(), "01-Jan-2027");
    EXPECT_EQ(screen.ListParm->item(0)->checkState(), Qt::Checked);

    // The laden weight ticked too keeps the slabs apart: saved, and the
    // carrier is charged its own slab in that period.
    screen.ListParm->item(7)->setCheckState(Qt::Checked); // Laden Weight
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");
    EXPECT_EQ(periods(), "2000-04-01..2026-12-31 Y, 2027-01-01..2077-01-01 Y");
    EXPECT_EQ(quarterOf("KA01  2001", quarter), 2500 + 4 * 300);

    // A stored period changed so that the slabs meet is refused alike.
    screen.ListParm->item(7)->setCheckState(Qt::Unchecked);
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), refusal);
    EXPECT_EQ(periods(), "2000-04-01..2026-12-31 Y, 2027-01-01..2077-01-01 Y");
}

namespace {

// The screen on the demo office's goods classes, walked as the administrator
// does: a class chosen, "Add New", keys typed into "New Effective Dt".
class ParameterScreenTest : public ParameterOverlapTest
{
protected:
    static void chooseClass(frmTaxSlabParm &screen, int code)
    {
        for (int i = 0; i < screen.CboVhCategory->count(); ++i)
            if (Main::lastCode(screen.CboVhCategory->itemText(i)) == code)
                screen.CboVhCategory->setCurrentIndex(i);
    }
    static void choosePeriod(frmTaxSlabParm &screen, const QString &period)
    {
        screen.CboEff_fm->setCurrentIndex(screen.CboEff_fm->findText(period));
    }
    static void choose(QComboBox *list, const QString &category)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).section(':', -1).trimmed() == category)
                list->setCurrentIndex(i);
    }
    static void tick(frmTaxSlabParm &screen, const QStringList &columns)
    {
        for (int i = 0; i < screen.ListParm->count(); ++i)
            if (columns.contains(screen.ListParm->item(i)->text().section(':', -1)))
                screen.ListParm->item(i)->setCheckState(Qt::Checked);
    }
    // Clicks into the date box and types, as a user does.
    static void typeDate(frmTaxSlabParm &screen, const QString &keys)
    {
        screen.cboSeries->setFocus();
        QApplication::processEvents();
        screen.txtNewEffDt->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(screen.txtNewEffDt, keys);
    }
    QString periods(int vchClass)
    {
        return database
            ->scalar(QStringLiteral("SELECT GROUP_CONCAT(EFF_FM || '..' || EFF_UPTO, ', ') FROM (SELECT * "
                                    "FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? ORDER BY EFF_FM)"),
                     {vchClass})
            .toString();
    }
};

// The ways the administrator leaves a new period of one class unsaved for
// another class.
enum class Road {
    OnlyTheDateTyped,    // nothing else changed: the date alone is typed work
    SaveRefused,         // a save refused (its slabs would meet), then lost on Yes
    OlderPeriodLookedAt, // an older period of the class looked at, then another class
};

class DateOfANewPeriod : public ParameterScreenTest, public ::testing::WithParamInterface<Road>
{
};

} // namespace

// A date typed for one class's new period never reaches another class's: the
// question before typed values are lost covers it, and the next new period,
// of any class, starts with an empty box that takes the date typed (a full
// one tells the key it refuses), which its save stores. Before, "New Effective Dt" kept 01-Jan-2027 typed for
// class 103 into class 101's new period, refusing the keys typed there, and
// the save stored class 101's period from that date.
TEST_P(DateOfANewPeriod, IsLostOnlyOnYesAndNeverReachesAnotherClass)
{
    frmTaxSlabParm screen;
    ASSERT_TRUE(showActive(&screen));
    chooseClass(screen, 103);
    screen.cmdAdd->click();
    typeDate(screen, "01-Jan-2027");
    ASSERT_TRUE(screen.validateControl(screen.txtNewEffDt)) << messages.lastText().toStdString();
    const QString lose = "The values typed for GOODS CARRIER (HEAVY) (a new period) are not saved. ";
    switch (GetParam()) {
    case Road::OnlyTheDateTyped:
        // No: the class and the date stay.
        messages.clear();
        messages.answer(ui::Answer::No);
        chooseClass(screen, 101);
        EXPECT_EQ(
            messages.texts(),
            QStringList{"The values typed for GOODS CARRIER (HEAVY) are not saved. Look up GOODS CARRIER "
                        "(LIGHT) instead and lose them?"});
        EXPECT_EQ(Main::lastCode(screen.CboVhCategory->currentText()), 103);
        EXPECT_EQ(screen.CboEff_fm->currentText(), "New");
        EXPECT_EQ(screen.txtNewEffDt->text(), "01-Jan-2027");
        break;
    case Road::SaveRefused:
        choose(screen.cboSeries, "D");
        tick(screen, {"ChkCalendarQtr"});
        screen.cmdSave->click();
        ASSERT_TRUE(messages.lastText().startsWith("Can't Save...!!! Under these parameters"));
        break;
    case Road::OlderPeriodLookedAt:
        messages.clear();
        messages.answer(ui::Answer::Yes);
        choosePeriod(screen, "01-Apr-2000");
        EXPECT_EQ(
            messages.texts(),
            QStringList{lose + "Look up GOODS CARRIER (HEAVY) from 01-Apr-2000 instead and lose them?"});
        EXPECT_EQ(screen.CboEff_fm->currentText(), "01-Apr-2000");
        break;
    }
    messages.clear();
    messages.answer(ui::Answer::Yes);
    chooseClass(screen, 101);
    if (GetParam() == Road::OlderPeriodLookedAt)
        EXPECT_EQ(messages.texts(), QStringList{}); // nothing typed is left to lose
    else
        EXPECT_EQ(
            messages.texts(),
            QStringList{"The values typed for GOODS CARRIER (HEAVY) are not saved. Look up GOODS CARRIER "
                        "(LIGHT) instead and lose them?"});
    ASSERT_EQ(Main::lastCode(screen.CboVhCategory->currentText()), 101);

    screen.cmdAdd->click();
    EXPECT_EQ(screen.txtNewEffDt->text(), "");
    typeDate(screen, "01-Feb-2027");
    EXPECT_EQ(screen.txtNewEffDt->text(), "01-Feb-2027");
    // The full box refuses a key aloud, as every date box does.
    messages.clear();
    typeDate(screen, "0");
    EXPECT_EQ(messages.texts(),
              QStringList{"New Effective Date takes at most 11 characters: the digit \"0\" was not taken."});
    EXPECT_EQ(screen.txtNewEffDt->text(), "01-Feb-2027");
    ASSERT_TRUE(screen.validateControl(screen.txtNewEffDt)) << messages.lastText().toStdString();
    choose(screen.cboSeries, "D");
    tick(screen, {"ChkCalendarQtr", "ChkLadenWt"});
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");
    EXPECT_EQ(periods(101), "2000-04-01..2027-01-31, 2027-02-01..2077-02-01");
    EXPECT_EQ(periods(103), "2000-04-01..2050-03-31");
}

INSTANTIATE_TEST_SUITE_P(Roads, DateOfANewPeriod,
                         ::testing::Values(Road::OnlyTheDateTyped, Road::SaveRefused,
                                           Road::OlderPeriodLookedAt));

// "Add New" while an older period is shown keeps what the class's latest
// period holds (its years, its class type and the TEMPORARY series the
// approval numbers from), not the shown period's; the PARMANENT series
// and the criteria are chosen afresh.
TEST_F(ParameterScreenTest, ANewPeriodKeepsTheLatestPeriodsValuesWhateverPeriodIsShown)
{
    frmTaxSlabParm screen;
    chooseClass(screen, 103);
    screen.cmdAdd->click();
    screen.txtNewEffDt->setText("01-Jan-2027");
    ASSERT_TRUE(screen.validateControl(screen.txtNewEffDt));
    screen.txtOneTime->setText("5");
    screen.cboClass->setCurrentIndex(1); // 2 : Non-Transport Vehicle
    choose(screen.cboSeries, "D");
    choose(screen.cboTempSeries, "A");
    tick(screen, {"ChkCalendarQtr", "ChkLadenWt"});
    screen.cmdSave->click();
    ASSERT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");

    choosePeriod(screen, "01-Apr-2000");
    ASSERT_EQ(screen.cboTempSeries->currentText().section(':', -1).trimmed(), "D");
    ASSERT_EQ(screen.txtOneTime->text(), "0");
    screen.cmdAdd->click();
    EXPECT_EQ(screen.cboTempSeries->currentText().section(':', -1).trimmed(), "A");
    EXPECT_EQ(screen.txtOneTime->text(), "5");
    EXPECT_EQ(screen.cboClass->currentText(), "2 : Non-Transport Vehicle");
    EXPECT_EQ(screen.cboSeries->currentIndex(), -1);
    for (int i = 0; i < screen.ListParm->count(); ++i)
        EXPECT_EQ(screen.ListParm->item(i)->checkState(), Qt::Unchecked) << i;

    screen.txtNewEffDt->setText("01-Jan-2028");
    ASSERT_TRUE(screen.validateControl(screen.txtNewEffDt));
    choose(screen.cboSeries, "D");
    tick(screen, {"ChkCalendarQtr", "ChkLadenWt"});
    screen.cmdSave->click();
    ASSERT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");
    EXPECT_EQ(
        database
            ->scalar("SELECT GROUP_CONCAT(EFF_FM || ' ' || TEMP_VCH_SERIES || ONETIMETAXYR || CLASS_TYPE, "
                     "', ') FROM (SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = 103 ORDER BY EFF_FM)")
            .toString(),
        "2000-04-01 D01, 2027-01-01 A52, 2028-01-01 A52");
}

// A new period that starts after days no parameters ruled runs the class's
// latest period on over them: the save judges those days by that period's
// criteria too. Two slabs of class 103 for 01-Apr to 31-Dec-2050, apart only
// by fuel, which the period from 01-Apr-2000 (ending 31-Mar-2050) does not
// judge: a new period from 01-Jan-2051 judging fuel would leave them meeting
// there (the engine charged the carrier KA01  2001 the 9,999 of the slab of
// the other fuel); it is refused, naming the days, the slabs and the roads.
// Started on 01-Apr-2050 it rules those days itself and is saved: the
// carrier is charged its own fuel's slab.
TEST_F(ParameterScreenTest, DaysANewPeriodRunsTheLatestOnOverAreJudgedByItsCriteria)
{
    const QString fuel =
        database->scalar("SELECT TRIM(FUEL) FROM OWNER WHERE REGN_NO = 'KA01  2001'").toString();
    ASSERT_FALSE(fuel.isEmpty());
    const QString otherFuel = fuel == "1" ? "2" : "1";
    QList<int> codes;
    for (const auto &[ownFuel, rate, item] :
         {std::tuple{fuel, 2600, "12(a)"}, std::tuple{otherFuel, 9999, "12(b)"}}) {
        TaxSlabRecord slab;
        slab.strVchType = QStringLiteral(" 1");
        slab.strTax_Mode = QStringLiteral("Q");
        slab.strPvtComm = QStringLiteral("CM");
        slab.strOwnership = slab.strOwnerCatg = slab.strRouteClass = slab.strPermit_Type =
            slab.strService_Type = slab.strDomain = QStringLiteral("ANY");
        slab.strFuel = QStringLiteral(",%1,").arg(ownFuel);
        slab.longL_Ldn_wt = 12001;
        slab.dblFLAT_RATE = rate;
        slab.strTax_on_Vch = QStringLiteral(",103,");
        slab.strItem_No = QLatin1String(item);
        slab.strDateFrom = QStringLiteral("01-Apr-2050");
        slab.strDateTo = QStringLiteral("31-Dec-2050");
        ClsTaxSlab taxSlab;
        QString refusal;
        ASSERT_EQ(TaxSlabAdmin::insertSlab(taxSlab, slab, &refusal), TaxSlabAdmin::Outcome::Done)
            << refusal.toStdString();
        codes << slab.intSlab_Code;
    }
    const QString before = periods(103);
    ASSERT_EQ(before, "2000-04-01..2050-03-31");

    frmTaxSlabParm screen;
    chooseClass(screen, 103);
    screen.cmdAdd->click();
    screen.txtNewEffDt->setText("01-Jan-2051");
    ASSERT_TRUE(screen.validateControl(screen.txtNewEffDt));
    choose(screen.cboSeries, "D");
    tick(screen, {"ChkCalendarQtr", "ChkLadenWt", "ChkFuel"});
    screen.cmdSave->click();
    EXPECT_EQ(
        messages.lastText(),
        QStringLiteral(
            "Can't Save...!!! A new period from 01-Jan-2051 runs the period from 01-Apr-2000 on from "
            "01-Apr-2050 to 31-Dec-2050, and under its parameters slab %1 (item 12(a)) meets slab %2 "
            "(item 12(b)) of the same vehicle class, tax type and tax mode: their periods, ranges and "
            "criteria meet, so a vehicle could fall under either. Start the new period on 01-Apr-2050, "
            "tick the criteria that keep them apart in the period from 01-Apr-2000, or narrow the slabs "
            "under Settings > Masters > Tax Slab. Nothing was saved.")
            .arg(codes[0])
            .arg(codes[1]));
    EXPECT_EQ(periods(103), before);

    screen.txtNewEffDt->setText("01-Apr-2050");
    ASSERT_TRUE(screen.validateControl(screen.txtNewEffDt));
    screen.cmdSave->click();
    EXPECT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.");
    EXPECT_EQ(periods(103), "2000-04-01..2050-03-31, 2050-04-01..2100-04-01");
    EXPECT_EQ(quarterOf("KA01  2001", QDate(2050, 4, 1)), 2600);
}
