/*
 * Drives the administration screens (makers and models, dealers, master tables, black list,
 * blocked numbers) through their own widgets, and judges them by the message shown, the boxes and
 * the stored rows. The fixtures build on AdminTest, adding master rows and at times an open
 * screen. Messages are scripted, so an answer has to be queued before the click that asks for it.
 * Where a test sets a box from code, it calls validateControl itself to have the entry checked and
 * its consequences, such as a filled list, take place. The last tests hold several writers and
 * screens to one rule for names.
 */
#include "AdminFixture.h"
#include "ScreenTest.h"
#include "admin/clsMaster.h"
#include "admin/forms/frmBlackList.h"
#include "admin/forms/frmBlockVehNo.h"
#include "admin/forms/frmDealer.h"
#include "admin/forms/frmMakerModel.h"
#include "admin/forms/frmMasters.h"
#include "common/ConnectionSettings.h"
#include "fitness/FitOfficers.h"
#include "fitness/forms/frmFitOfficer.h"
#include "permits/clsPermit.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

// Gives the first match or -1, and -1 passed to setCurrentIndex leaves nothing chosen. Callers put
// the separator into the end they look for: ": 234" does not match "TATA: 1234", while a bare
// "234" would.
int indexEndingWith(const QComboBox *list, const QString &end)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).endsWith(end))
            return i;
    return -1;
}

// Types 2 into every number box a new model needs but its floor area.
void typeModelNumbers(frmMakerModel &screen)
{
    // With the floor area left out, a caller can have the screen name it as missing, or rely on
    // the "0" the box opens with for a new model.
    for (QLineEdit *box :
         {screen.txtHorsePower, screen.txtUnladenWt, screen.txtSeatCap, screen.txtLadenWt, screen.txtStandCap,
          screen.txtNoCyl, screen.txtSaleAmt, screen.txtWheelbase, screen.txtCubicCap})
        box->setText(QStringLiteral("2"));
}

// "Modify Model" on the first model of maker 7.
void modifyFirstModelOfMaker7(frmMakerModel &screen)
{
    // The order matters: the mode first, then the maker, whose validation fills the model list,
    // then the model, whose validation loads the boxes. A failed ASSERT leaves just this helper,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    click(screen.optModify);
    screen.cboMaker->setCurrentIndex(indexEndingWith(screen.cboMaker, QStringLiteral(": 007")));
    ASSERT_TRUE(screen.validateControl(screen.cboMaker));
    screen.cboModels->setCurrentIndex(0);
    ASSERT_TRUE(screen.validateControl(screen.cboModels));
}

using MakerModelScreenTest = AdminTest;

// Takes one screen through its three modes in turn, new maker, new model and modify, so that what
// one save leaves in the boxes is what the next mode starts from.
TEST_F(MakerModelScreenTest, AddsAMakerAndAModelAndRefusesAnUnchangedModify)
{
    database->exec(QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (7, 'BAJAJ')"));
    database->exec(QStringLiteral("INSERT INTO FUEL (CODE, DESCP) VALUES (2, 'DIESEL')"));
    database->exec(QStringLiteral("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON')"));
    frmMakerModel screen;
    screen.show();
    click(screen.optNewMaker);
    EXPECT_EQ(screen.cmdAdd->text(), QStringLiteral("Add Maker"));
    // The name is already taken by maker 7, so the box's own check refuses it before any save and
    // names the maker that has it.
    screen.txtNewMaker->setText(QStringLiteral("BAJAJ"));
    EXPECT_FALSE(screen.validateControl(screen.txtNewMaker));
    EXPECT_EQ(messages.lastText(), QStringLiteral("This maker exists already.\n\nIt is BAJAJ (code 7)."));
    screen.txtNewMaker->setText(QStringLiteral("EICHER"));
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Added a new manufacturer."));
    // The new maker gets the code after the highest one stored: 7 + 1 = 8.
    EXPECT_EQ(value(QStringLiteral("SELECT M_CODE FROM MAKER WHERE M_NAME = 'EICHER'")).toInt(), 8);

    click(screen.optNew);
    screen.cboMaker->setCurrentIndex(indexEndingWith(screen.cboMaker, QStringLiteral(": 007")));
    ASSERT_TRUE(screen.validateControl(screen.cboMaker));
    screen.txtModel->setText(QStringLiteral("PULSAR"));
    ASSERT_TRUE(screen.validateControl(screen.txtModel));
    EXPECT_FALSE(screen.fmDtls->isHidden());
    // One body type and one fuel are stored, so the first entry of each list is SAL and 2. The
    // query further down joins the two columns and expects "SAL2".
    screen.cboBodyType->setCurrentIndex(0);
    screen.cboFuel->setCurrentIndex(0);
    // The save after the maker emptied every box, its first "0"s included.
    typeModelNumbers(screen);
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Some of the required values are missing: Floor Area."));
    screen.txtFloorArea->setText(QStringLiteral("0"));
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Added a new model in BAJAJ: 007."));
    EXPECT_EQ(
        value(QStringLiteral("SELECT BODY_TP || FUEL FROM MODELS WHERE CODE = 7 AND MODEL_NAME = 'PULSAR'"))
            .toString(),
        QStringLiteral("SAL2"));

    // The model is loaded back and saved untouched. The refusal shows that the texts in the boxes
    // compare equal to the stored numbers, the floor area of 0 included.
    ASSERT_NO_FATAL_FAILURE(modifyFirstModelOfMaker7(screen));
    EXPECT_EQ(screen.cmdAdd->text(), QStringLiteral("Update"));
    EXPECT_EQ(screen.txtSeatCap->text(), QStringLiteral("2"));
    EXPECT_EQ(screen.txtFloorArea->text(), QStringLiteral("0")) << "stored with the model";
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("No change in values."));
    // The floor area alone is a change, and is stored.
    screen.txtFloorArea->setText(QStringLiteral("12.5"));
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Modified an existing model of BAJAJ: 007."));
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT FLOOR_AREA FROM MODELS WHERE MODEL_NAME = 'PULSAR'")).toDouble(), 12.5);
}

// A model is stored for a chosen maker (whatever the length of its code) and
// fuel, with its numbers as typed; nothing is written otherwise.
TEST_F(MakerModelScreenTest, AModelNeedsItsMakerItsFuelAndNumbersThatAreNumbers)
{
    // The codes are chosen to collide when cut to a fixed width: 1234 ends in 234, and fuel 12
    // ends in 2. Had the screen read just the last digits, the model would land on ASHOK or on
    // DIESEL.
    database->exec(
        QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (234, 'ASHOK'), (1234, 'TATA')"));
    database->exec(QStringLiteral("INSERT INTO FUEL (CODE, DESCP) VALUES (2, 'DIESEL'), (12, 'CNG')"));
    database->exec(QStringLiteral("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON')"));
    frmMakerModel screen;
    screen.show();
    click(screen.optNew);
    screen.txtModel->setText(QStringLiteral("NEXON")); // no maker chosen
    ASSERT_TRUE(screen.validateControl(screen.txtModel));
    screen.cboBodyType->setCurrentIndex(0);
    // Fills the boxes whose absence would be reported first, so that the saves below get as far as
    // the maker and then the fuel. The cylinders, sale amount, wheel base and cubic capacity are
    // judged after those two.
    for (QLineEdit *box : {screen.txtHorsePower, screen.txtUnladenWt, screen.txtSeatCap, screen.txtLadenWt,
                           screen.txtStandCap, screen.txtFloorArea})
        box->setText(QStringLiteral("5"));
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Choose the maker of the model."));
    screen.cboMaker->setCurrentIndex(indexEndingWith(screen.cboMaker, QStringLiteral(": 1234")));
    ASSERT_TRUE(screen.validateControl(screen.cboMaker));
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Choose the fuel of the model."));
    screen.cboFuel->setCurrentIndex(indexEndingWith(screen.cboFuel, QStringLiteral(": 12")));

    const struct
    {
        QLineEdit *box;
        const char *typed;
        const char *refusal;
    } numbers[] = {
        {screen.txtNoCyl, "V", "The number of cylinders should be a whole number."},
        {screen.txtNoCyl, "", "The number of cylinders should be a whole number."},
        {screen.txtSaleAmt, "5.5.0", "The sale amount should be a number."},
        {screen.txtWheelbase, "", "The wheel base should be a number."},
        {screen.txtCubicCap, "12O0", "The cubic capacity should be a number."},
    };
    // A valid number of cylinders goes in first, because that box is judged before the others:
    // left wrong, it would be the refusal seen for the sale amount, the wheel base and the cubic
    // capacity too.
    screen.txtNoCyl->setText(QStringLiteral("4"));
    for (const auto &n : numbers) {
        // Each row spoils one box and puts its former text back after the save, so that the next
        // refusal can come from the next box alone. "12O0" has a letter O among its digits.
        const QString kept = n.box->text();
        n.box->setText(QLatin1String(n.typed));
        click(screen.cmdAdd);
        EXPECT_EQ(messages.lastText(), QLatin1String(n.refusal)) << n.typed;
        n.box->setText(kept);
    }
    // One count after the whole run covers each refusal above, those for the maker and the fuel
    // included.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MODELS")).toInt(), 0);

    screen.txtCubicCap->setText(QStringLiteral("1199"));
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Added a new model in TATA: 1234."));
    // The bars keep neighbouring numbers apart: without them fuel 12 with 4 cylinders would read
    // the same as fuel 1 with 24.
    EXPECT_EQ(
        value(QStringLiteral("SELECT CODE || '|' || FUEL || '|' || NO_CYL || '|' || CUBIC_CAP FROM MODELS "
                             "WHERE MODEL_NAME = 'NEXON'"))
            .toString(),
        QStringLiteral("1234|12|4|1199"));
}

// A body type is read as the master holds its code, whatever its width: a
// code of two letters is stored and shown again as itself (its first three
// characters, "T2:", had been stored), and the model writer refuses a code
// its master does not hold.
TEST_F(MakerModelScreenTest, ABodyTypeIsReadWhateverTheWidthOfItsCode)
{
    database->exec(QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (7, 'BAJAJ')"));
    database->exec(QStringLiteral("INSERT INTO FUEL (CODE, DESCP) VALUES (2, 'DIESEL')"));
    database->exec(
        QStringLiteral("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON'), ('T2', 'TANKER')"));
    frmMakerModel screen;
    screen.show();
    click(screen.optNew);
    screen.cboMaker->setCurrentIndex(indexEndingWith(screen.cboMaker, QStringLiteral(": 007")));
    ASSERT_TRUE(screen.validateControl(screen.cboMaker));
    screen.txtModel->setText(QStringLiteral("TANKER X"));
    ASSERT_TRUE(screen.validateControl(screen.txtModel));
    // Chosen by its whole text, so the test does not depend on the order in which the list shows
    // the two body types.
    screen.cboBodyType->setCurrentIndex(screen.cboBodyType->findText(QStringLiteral("T2: TANKER")));
    screen.cboFuel->setCurrentIndex(0);
    typeModelNumbers(screen);
    screen.txtFloorArea->setText(QStringLiteral("2"));
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Added a new model in BAJAJ: 007."));
    EXPECT_EQ(value(QStringLiteral("SELECT BODY_TP FROM MODELS WHERE MODEL_NAME = 'TANKER X'")).toString(),
              QStringLiteral("T2"));

    ASSERT_NO_FATAL_FAILURE(modifyFirstModelOfMaker7(screen));
    EXPECT_EQ(screen.cboBodyType->currentText(), QStringLiteral("T2: TANKER"));

    // Goes to the writer directly, with a code the screen's list does not offer, to show that the
    // writer checks the body type against its master by itself.
    ModelValues stray;
    stray.intMaker = 7;
    stray.strModel = QStringLiteral("STRAY");
    stray.intFuel = 2;
    stray.strBodyTp = QStringLiteral("T2:");
    // A picture of the whole database, compared after the refusal, shows that nothing was written
    // anywhere and not just that MODELS is unchanged.
    const QString before = TestDatabase::everyRow();
    EXPECT_TRUE(clsMaster()
                    .updateMaker(stray, false, false, QString())
                    .startsWith(QStringLiteral("BD_TYPE holds no code T2: (the BODY_TP of MODELS)")));
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

// A column the second model leaves empty shows as the screen opens the box
// (empty, or "0" where a new model starts at 0), never the first model's
// value, so that a save cannot copy that value into the second model; a
// model stored without a standing capacity, laden weight or floor area (as
// rows from before this screen can be) is modified without their being typed.
TEST_F(MakerModelScreenTest, ALoadedModelShowsOnlyItsOwnValuesAndIsModifiedWithoutTheMissingOnes)
{
    database->exec(QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (1234, 'TATA')"));
    database->exec(QStringLiteral("INSERT INTO FUEL (CODE, DESCP) VALUES (2, 'DIESEL')"));
    database->exec(QStringLiteral("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON')"));
    // ACE has a value in each column listed, BOLT just a seating capacity and an unladen weight.
    // Loading ACE first puts something into the boxes that BOLT then has to clear.
    database->exec(QStringLiteral(
        "INSERT INTO MODELS (CODE, MODEL_NAME, SEAT_CAP, STAND_CAP, LD_WT, UL_WT, HP, NO_CYL, FUEL, BODY_TP, "
        "FAXLE, SALE_AMT, WHEELBASE, CUBIC_CAP, FLOOR_AREA) VALUES (1234, 'ACE', 2, 1, 1500, 900, 16, 2, 2, "
        "'SAL', '2 X 145 R12', 350000, 2100, 702, 4.5), (1234, 'BOLT', 5, NULL, NULL, 950, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL)"));
    frmMakerModel screen;
    screen.show();
    click(screen.optModify);
    screen.cboMaker->setCurrentIndex(0);
    ASSERT_TRUE(screen.validateControl(screen.cboMaker));
    ASSERT_EQ(screen.cboModels->count(), 2);
    screen.cboModels->setCurrentIndex(0);
    ASSERT_TRUE(screen.validateControl(screen.cboModels));
    EXPECT_EQ(screen.txtHorsePower->text(), QStringLiteral("16"));
    EXPECT_EQ(screen.txtFloorArea->text(), QStringLiteral("4.5"));
    EXPECT_EQ(screen.cboFuel->currentText(), QStringLiteral("DIESEL: 02"));

    screen.cboModels->setCurrentIndex(1);
    ASSERT_TRUE(screen.validateControl(screen.cboModels));
    EXPECT_EQ(screen.txtSeatCap->text(), QStringLiteral("5"));
    // Two kinds of empty column: horse power, cylinders and the front tyre show as empty boxes,
    // while the six in the next loop show "0". Either way the values of ACE, such as 16 or 4.5,
    // must be gone.
    for (const QLineEdit *box : {screen.txtHorsePower, screen.txtNoCyl, screen.txtFrontAxleTyre})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    for (const QLineEdit *box : {screen.txtStandCap, screen.txtLadenWt, screen.txtFloorArea,
                                 screen.txtSaleAmt, screen.txtWheelbase, screen.txtCubicCap})
        EXPECT_EQ(box->text(), QStringLiteral("0")) << box->objectName().toStdString();
    EXPECT_EQ(screen.cboFuel->currentIndex(), -1);
    EXPECT_EQ(screen.cboBodyType->currentIndex(), -1);
    // Supplies what a save needs except the fuel, so that the refusal is for the fuel alone. The
    // fuel of ACE, chosen a moment ago, must not have been taken over for BOLT.
    screen.cboBodyType->setCurrentIndex(0);
    screen.txtHorsePower->setText(QStringLiteral("20"));
    screen.txtNoCyl->setText(QStringLiteral("2"));
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Choose the fuel of the model."));
    EXPECT_TRUE(value(QStringLiteral("SELECT FUEL FROM MODELS WHERE MODEL_NAME = 'BOLT'")).isNull());

    screen.cboFuel->setCurrentIndex(0);
    click(screen.cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Modified an existing model of TATA: 1234."));
    // The standing capacity, laden weight and floor area were NULL and are now stored as the 0
    // their boxes showed. Joining with || gives NULL as soon as one part is NULL, so the text also
    // proves that the four columns are filled.
    EXPECT_EQ(value(QStringLiteral("SELECT HP || '|' || STAND_CAP || '|' || LD_WT || '|' || FLOOR_AREA FROM "
                                   "MODELS WHERE MODEL_NAME = 'BOLT'"))
                  .toString(),
              QStringLiteral("20|0|0|0"));
    // The row of the model loaded first keeps its own numbers after the second one is saved.
    EXPECT_EQ(value(QStringLiteral("SELECT LD_WT || '|' || FLOOR_AREA FROM MODELS WHERE MODEL_NAME = 'ACE'"))
                  .toString(),
              QStringLiteral("1500|4.5"));
}

// The maker 7 BAJAJ with the model PULSAR, added on the screen, and the
// screen in modify mode on that model.
class MakerModelValuesTest : public AdminTest
{
protected:
    // Stores maker 8 beside 7 and gives it no model in any of the tests, which is what the test of
    // the empty model list relies on. The one body type and the one fuel let addModel choose both
    // by index 0.
    void SetUp() override
    {
        AdminTest::SetUp();
        database->exec(
            QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (7, 'BAJAJ'), (8, 'EICHER')"));
        database->exec(QStringLiteral("INSERT INTO FUEL (CODE, DESCP) VALUES (2, 'DIESEL')"));
        database->exec(QStringLiteral("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON')"));
        screen = std::make_unique<frmMakerModel>();
        screen->show();
    }
    void TearDown() override
    {
        // The screen goes before the base takes the database down, so it never outlives the data
        // it was opened on.
        screen.reset();
        AdminTest::TearDown();
    }
    // Needs a mode chosen beforehand. In modify mode the validation fills the model list, so
    // loadModel can look for its model only after this. A failed ASSERT in these helpers ends the
    // helper and not the test that called it.
    void chooseMaker(const QString &code)
    {
        screen->cboMaker->setCurrentIndex(indexEndingWith(screen->cboMaker, code));
        ASSERT_TRUE(screen->validateControl(screen->cboMaker));
    }
    // Adds PULSAR with the given texts in its boxes.
    void addModel(const QList<std::pair<QLineEdit *, QString>> &typed)
    {
        click(screen->optNew);
        chooseMaker(QStringLiteral(": 007"));
        screen->txtModel->setText(QStringLiteral("PULSAR"));
        ASSERT_TRUE(screen->validateControl(screen->txtModel));
        screen->cboBodyType->setCurrentIndex(0);
        screen->cboFuel->setCurrentIndex(0);
        // Written after the model's name was validated, which opens the details. Boxes not named
        // in the list keep what the screen put into them for a new model.
        for (const auto &[box, text] : typed)
            box->setText(text);
        click(screen->cmdAdd);
        ASSERT_EQ(messages.lastText(), QStringLiteral("Added a new model in BAJAJ: 007."));
    }
    void loadModel()
    {
        // Goes through mode, maker and model again each time, so that the boxes are filled from
        // the stored row and not left with what was typed last.
        click(screen->optModify);
        chooseMaker(QStringLiteral(": 007"));
        screen->cboModels->setCurrentIndex(screen->cboModels->findText(QStringLiteral("PULSAR")));
        ASSERT_TRUE(screen->validateControl(screen->cboModels));
    }
    std::unique_ptr<frmMakerModel> screen;
};

// Every box filled to its length is stored as typed and shows so again:
// a ten-digit wheel base or cubic capacity is no "1e+10".
TEST_F(MakerModelValuesTest, TheLargestValuesTheBoxesTakeAreStoredAsTyped)
{
    // setText cuts a text at the box's maximum length, so a value one character too long for its
    // box would come back shorter and fail the comparison after the load. The list is used twice,
    // for typing and for comparing.
    const QList<std::pair<QLineEdit *, QString>> typed = {
        {screen->txtSaleAmt, QStringLiteral("9999999")},
        {screen->txtSeatCap, QStringLiteral("999")},
        {screen->txtStandCap, QStringLiteral("99")},
        {screen->txtUnladenWt, QStringLiteral("99999")},
        {screen->txtLadenWt, QStringLiteral("99999")},
        {screen->txtHorsePower, QStringLiteral("9999999")},
        {screen->txtNoCyl, QStringLiteral("9")},
        {screen->txtCubicCap, QStringLiteral("9999999999")},
        {screen->txtWheelbase, QStringLiteral("1234567890")},
        {screen->txtHeight, QStringLiteral("9999999999")},
        {screen->txtLength, QStringLiteral("9999999999")},
        {screen->txtWidth, QStringLiteral("99999999.9")},
        {screen->txtFloorArea, QStringLiteral("9999999.99")},
        {screen->txtFrontAxleTyre, QStringLiteral("2 X 10.00-20 16")},
        {screen->txtRearAxleTyre, QStringLiteral("4 X 10.00-20 16")},
        {screen->txtOtherAxleTyre, QStringLiteral("2 X 9.00-20 14P")},
        {screen->txtTandemAxleTyre, QStringLiteral("4 X 9.00-20 14P")},
        {screen->txtFrontWt, QStringLiteral("999999999")},
        {screen->txtRearWt, QStringLiteral("12345.678")},
        {screen->txtOtherWt, QStringLiteral("999999999")},
        {screen->txtTandemWt, QStringLiteral("99999.999")},
    };
    addModel(typed);
    // Both numbers need care on the way to the database: 9999999999 is beyond a 32-bit integer,
    // whose largest value is 2147483647, and a short floating-point format would turn it into an
    // exponent.
    EXPECT_EQ(value(QStringLiteral("SELECT WHEELBASE || '|' || CUBIC_CAP FROM MODELS WHERE MODEL_NAME = "
                                   "'PULSAR'"))
                  .toString(),
              QStringLiteral("1234567890|9999999999"));

    loadModel();
    for (const auto &[box, text] : typed)
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    // Saving the loaded values untouched must count as no change, which also holds the decimals
    // such as 12345.678 and 99999999.9 to the text they were typed as.
    click(screen->cmdAdd);
    EXPECT_EQ(messages.lastText(), QStringLiteral("No change in values."));
}

// The modify compares field by field: values moved from one box into the
// next are a change, although the boxes joined read the same.
TEST_F(MakerModelValuesTest, ValuesThatJoinToTheSameTextAreAChange)
{
    // In each row the two pairs join to the same text: "12" and "3" give "123" as "1" and "23" do,
    // and "2450" with "1199" gives "24501199" as "24501" with "199" does. A comparison of the
    // joined boxes would call the second save unchanged.
    const struct
    {
        QLineEdit *first;
        QLineEdit *second;
        const char *before[2];
        const char *after[2];
    } cases[] = {
        {screen->txtHorsePower, screen->txtLadenWt, {"12", "3"}, {"1", "23"}},
        {screen->txtSeatCap, screen->txtStandCap, {"4", "10"}, {"41", "0"}},
        {screen->txtWheelbase, screen->txtCubicCap, {"2450", "1199"}, {"24501", "199"}},
        {screen->txtFrontAxleTyre, screen->txtRearAxleTyre, {"2X165", ""}, {"2X", "165"}},
        {screen->txtTandemWt, screen->txtRearWt, {"70", "10"}, {"701", "0"}},
    };
    // The starting values differ from the first pair of each case, so that the first save of a
    // case is a real change as well and is reported as one.
    addModel({{screen->txtHorsePower, QStringLiteral("1")},
              {screen->txtUnladenWt, QStringLiteral("900")},
              {screen->txtSeatCap, QStringLiteral("2")},
              {screen->txtNoCyl, QStringLiteral("1")}});
    for (const auto &c : cases) {
        // The model is loaded afresh before each save, so the second pair is compared with the
        // first pair as stored. A wrong comparison would show here as "No change in values." in
        // place of the message expected.
        for (const char *const *values : {c.before, c.after}) {
            loadModel();
            c.first->setText(QLatin1String(values[0]));
            c.second->setText(QLatin1String(values[1]));
            click(screen->cmdAdd);
            EXPECT_EQ(messages.lastText(), QStringLiteral("Modified an existing model of BAJAJ: 007."))
                << c.first->objectName().toStdString() << " " << values[0];
        }
        // One more load shows that both halves of the last pair reached their own columns, and not
        // merely that a save was reported.
        loadModel();
        EXPECT_EQ(c.first->text(), QLatin1String(c.after[0]));
        EXPECT_EQ(c.second->text(), QLatin1String(c.after[1]));
    }
}

// A maker without models in modify mode: Tab leaves the empty model list as
// it leaves any other, and another mode can be chosen.
TEST_F(MakerModelValuesTest, AMakerWithoutModelsLetsTheFocusMoveOn)
{
    // Focus moves in an active window only, so the screen has to be shown and activated before the
    // keys are sent.
    ASSERT_TRUE(showActive(screen.get()));
    click(screen->optModify);
    screen->cboMaker->setFocus();
    screen->cboMaker->setCurrentIndex(indexEndingWith(screen->cboMaker, QStringLiteral(": 008")));
    // A real Tab is sent in place of a call to validateControl, so that the check made on leaving
    // a box runs as it does for the user and can hold the focus back if it refuses.
    QTest::keyClick(screen->cboMaker, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen->cboModels);
    EXPECT_EQ(screen->cboModels->count(), 0);
    QTest::keyClick(screen->cboModels, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), screen->cboModels);
    // The empty list must let go without a word: a message here would mean that leaving it was
    // treated as a missing choice.
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.lastText().toStdString();
    click(screen->optNewMaker);
    EXPECT_TRUE(screen->optNewMaker->isChecked());
    EXPECT_EQ(screen->cmdAdd->text(), QStringLiteral("Add Maker"));
}

using DealerScreenTest = AdminTest;

// Dealer 1234 is dealer 1234, not dealer 234; a colon in a name an earlier
// release stored hides no code, and the dealer is saved under that name.
TEST_F(DealerScreenTest, ADealerIsChosenByItsWholeCode)
{
    // The two codes differ by a leading digit and share the last three, so a code cut to three
    // digits would modify SMALL MOTORS in place of BIG MOTORS.
    clsMaster master;
    for (const auto &[code, name] : {std::pair{234, "SMALL MOTORS"}, std::pair{1234, "BIG MOTORS"}})
        ASSERT_EQ(master.saveDealer(true, code, {}, QLatin1String(name), QStringLiteral("MG ROAD"), {}, {}),
                  QStringLiteral("success"));
    // Put in by SQL because saveDealer refuses a colon in the name of a new dealer, as the test of
    // the names shows.
    database->exec(QStringLiteral(
        "INSERT INTO DEALER (STATE_CD, RTO_CD, DEALER_CD, DEALER, ADD1) VALUES ('KA', 1, 1235, 'A:1 AUTOS', "
        "'MG ROAD')"));
    frmDealer screen;
    screen.show();
    // The next code follows the highest one stored, 1235 + 1 = 1236, even though the codes have
    // gaps.
    EXPECT_EQ(screen.txtDealerCD->text(), QStringLiteral("1236"));
    click(screen.optModify);
    for (const char *name : {"BIG MOTORS", "A:1 AUTOS"}) {
        // Found by the start of the name, leaving the code to the screen. For "A:1 AUTOS" the
        // first colon of the entry belongs to the name, so the code cannot be what follows that
        // one.
        screen.cmbDealer->setCurrentIndex(
            screen.cmbDealer->findText(QLatin1String(name), Qt::MatchStartsWith));
        ASSERT_TRUE(screen.validateControl(screen.cmbDealer));
        EXPECT_EQ(screen.txtDealerName->text(), QLatin1String(name));
    }
    screen.cmbDealer->setCurrentIndex(screen.cmbDealer->findText(QStringLiteral("BIG MOTORS :1234")));
    ASSERT_TRUE(screen.validateControl(screen.cmbDealer));
    screen.txtDealerAdd1->setText(QStringLiteral("RING ROAD"));
    // The save asks for confirmation, and the answer must be waiting before the click.
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSave);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Dealer[BIG MOTORS] updated successfully"));
    EXPECT_EQ(value(QStringLiteral("SELECT ADD1 FROM DEALER WHERE DEALER_CD = 1234")).toString(),
              QStringLiteral("RING ROAD"));
    // The dealer whose code is the tail of the modified one keeps both its name and its address.
    EXPECT_EQ(value(QStringLiteral("SELECT DEALER || ADD1 FROM DEALER WHERE DEALER_CD = 234")).toString(),
              QStringLiteral("SMALL MOTORSMG ROAD"));
    // The first argument says whether the dealer is new. With false the stored name may keep its
    // colon, so an old dealer can still have its address changed.
    EXPECT_EQ(
        master.saveDealer(false, 1235, {}, QStringLiteral("A:1 AUTOS"), QStringLiteral("NH 48"), {}, {}),
        QStringLiteral("success"));
}

// Follows the screen from an added dealer into modify mode, with a refused date before the one
// save and a modify without a choice before the other.
TEST_F(DealerScreenTest, NewDealerTakesTheNextCodeAndAModifyNeedsADealer)
{
    // The names are padded to two digits, "DEALER 01" to "DEALER 12", so that they sort in the
    // order of their codes.
    for (int code = 1; code <= 12; ++code)
        database->exec(QStringLiteral("INSERT INTO DEALER (DEALER_CD, DEALER, ADD1) VALUES (?, ?, 'ROAD')"),
                       {code, QStringLiteral("DEALER %1").arg(code, 2, 10, QLatin1Char('0'))});
    frmDealer screen;
    screen.show();
    EXPECT_EQ(screen.txtDealerCD->text(), QStringLiteral("13"));
    screen.txtDealerName->setText(QStringLiteral("CITY MOTORS"));
    screen.txtDealerAdd1->setText(QStringLiteral("MG ROAD"));
    // The date is judged before the confirmation is asked, which is why no answer is queued for
    // this click.
    screen.txtValidto->setText(QStringLiteral("abc"));
    click(screen.cmdSave);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Please Enter valid date."));
    screen.txtValidto->clear();
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSave);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Dealer[CITY MOTORS] added successfully"));
    // An empty date box is stored as NULL and not as an empty text.
    EXPECT_TRUE(value(QStringLiteral("SELECT VALID_TO FROM DEALER WHERE DEALER_CD = 13")).isNull());
    EXPECT_EQ(screen.txtDealerCD->text(), QStringLiteral("14"));

    // The mode is clicked twice to show that the list is not filled a second time on top of the
    // first: the 12 dealers and the new one make 13, not 26.
    click(screen.optModify);
    click(screen.optModify);
    ASSERT_EQ(screen.cmbDealer->count(), 13);
    // CITY sorts before DEALER, so the new dealer stands first, with its code padded to three
    // digits. The choice by index 0 further down relies on that.
    EXPECT_EQ(screen.cmbDealer->itemText(0), QStringLiteral("CITY MOTORS :013"));
    // No dealer chosen: the update matches nothing and says so.
    screen.txtDealerName->setText(QStringLiteral("X"));
    screen.txtDealerAdd1->setText(QStringLiteral("Y"));
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSave);
    EXPECT_EQ(messages.lastText(), QStringLiteral("No dealer with the code 0 to modify."));

    screen.cmbDealer->setCurrentIndex(0);
    ASSERT_TRUE(screen.validateControl(screen.cmbDealer));
    EXPECT_EQ(screen.txtDealerAdd1->text(), QStringLiteral("MG ROAD"));
    // The NULL date comes back as an empty box. The date then typed as 31-Mar-2025 is stored in
    // the form 2025-03-31.
    EXPECT_TRUE(screen.txtValidto->text().isEmpty());
    screen.txtValidto->setText(QStringLiteral("31-Mar-2025"));
    messages.answer(ui::Answer::Yes);
    click(screen.cmdSave);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Dealer[CITY MOTORS] updated successfully"));
    EXPECT_EQ(value(QStringLiteral("SELECT VALID_TO FROM DEALER WHERE DEALER_CD = 13")).toString(),
              QStringLiteral("2025-03-31"));
}

// Saves connection settings before any screen is opened, as the master screen begins with a log-on
// panel that shows the saved user name. The ownership types 1 and 2 are the rows that the grid
// tests edit and try to bring into conflict.
class MasterGridTest : public AdminTest
{
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        Main::saveConnectionSettings({database->connectionString(), 4, QStringLiteral("ADMIN"), QString()});
        database->exec(
            QStringLiteral("INSERT INTO OWCODE (CODE, ODESC) VALUES (1, 'INDIVIDUAL'), (2, 'FIRM')"));
    }
};

TEST_F(MasterGridTest, EditsAListedTableAndReportsWhatTheDatabaseRefuses)
{
    // Three kinds of entry: a table written in small letters, one the database does not have, and
    // one it has but without rows. The missing one is left out of the list, which gives the count
    // of 2, and OWCODE is shown in capitals.
    database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('owcode', 'Ownership types', 2), "
                                  "('GONE', 'Missing table', 2), ('FUEL', 'Fuels', 3)"));
    frmMasters screen;
    screen.show();
    EXPECT_EQ(screen.txtUserName->text(), QStringLiteral("ADMIN"));
    click(screen.cmdOK);
    ASSERT_FALSE(screen.fmEdMas->isHidden());
    EXPECT_TRUE(screen.fmLogin->isHidden());
    ASSERT_EQ(screen.cboTabs->count(), 2);
    // The entry carries the table's name after the caption, a hundred blanks and a colon, so a
    // search or comparison by caption alone would not match its whole text.
    EXPECT_EQ(screen.cboTabs->itemText(0),
              QStringLiteral("Ownership types") + QString(100, QLatin1Char(' ')) + QStringLiteral(":OWCODE"));
    EXPECT_EQ(screen.shownTable(), QStringLiteral("OWCODE"));
    // A table the catalogue does not list is refused even when asked for by name, and the grid
    // stays on the table it had.
    EXPECT_FALSE(screen.openTable(QStringLiteral("USERS")));
    EXPECT_EQ(screen.shownTable(), QStringLiteral("OWCODE"));

    auto *model = qobject_cast<QSqlTableModel *>(screen.dtgMastTab->model());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 2);
    const int description = model->fieldIndex(QStringLiteral("ODESC"));
    ASSERT_TRUE(model->setData(model->index(1, description), QStringLiteral("FIRM-HUF")));
    // Lets the work that the edit has queued run before the stored row is read. The same step
    // follows the other edits made through the model in this test.
    QCoreApplication::processEvents();
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM OWCODE WHERE CODE = 2")).toString(),
              QStringLiteral("FIRM-HUF"));

    // A second row with the first one's key: the database refuses it, the grid
    // shows the stored rows again and nothing changed.
    model = qobject_cast<QSqlTableModel *>(screen.dtgMastTab->model());
    const int code = model->fieldIndex(QStringLiteral("CODE"));
    // Finds the row that holds code 2 rather than assuming its place, since the order of the rows
    // may differ after a save. Giving that row the code 1 then collides with INDIVIDUAL.
    int second = model->data(model->index(0, code)).toInt() == 2 ? 0 : 1;
    ASSERT_TRUE(model->setData(model->index(second, code), 1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("The change was not saved: ")))
        << messages.lastText().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OWCODE WHERE CODE = 2")).toInt(), 1);
    // The stored row and the cell are checked separately: the database must still hold code 2, and
    // the grid must have dropped the refused 1.
    EXPECT_EQ(model->data(model->index(second, code)).toInt(), 2);

    // Without the right, no edit reaches the table.
    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS"));
    // The grant is withdrawn while the screen is open, so the right has to be judged at the edit
    // and not just when the screen opens. setData itself still succeeds; the refusal comes
    // afterwards as a message.
    ASSERT_TRUE(model->setData(model->index(0, description), QStringLiteral("CHANGED")));
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("The change was not saved: ") + admin::notAllowedText());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OWCODE WHERE ODESC = 'CHANGED'")).toInt(), 0);
}

// The administrator types into the grid as he would: an edit written is
// said so, Esc in a cell being typed gives it back its stored value, and Esc
// then leaves the screen without asking about anything typed (the password
// he logged on with, the table chosen and an edit refused included).
TEST_F(MasterGridTest, AnEditWrittenIsSaidSoAndEscapeLosesNothing)
{
    database->exec(QStringLiteral(
        "INSERT INTO MASTTAB_NAMES VALUES ('OWCODE', 'Ownership types', 2), ('FUEL', 'Fuels', 3)"));
    frmMasters screen;
    ASSERT_TRUE(showActive(&screen));
    QTest::keyClicks(screen.txtPassword, QStringLiteral("dba"));
    click(screen.cmdOK);
    ASSERT_FALSE(screen.fmEdMas->isHidden());
    // The password box is emptied by the log-on, so nothing typed there is left to be asked about
    // when the screen is closed.
    EXPECT_TRUE(screen.txtPassword->text().isEmpty());
    // The table chosen in its list as the user chooses it: by the keyboard.
    screen.cboTabs->setFocus();
    QTest::keyClick(screen.cboTabs, Qt::Key_Down);
    EXPECT_EQ(screen.shownTable(), QStringLiteral("FUEL"));
    QTest::keyClick(screen.cboTabs, Qt::Key_Up);
    ASSERT_EQ(screen.shownTable(), QStringLiteral("OWCODE"));
    auto *model = qobject_cast<QSqlTableModel *>(screen.dtgMastTab->model());
    ASSERT_NE(model, nullptr);
    const int description = model->fieldIndex(QStringLiteral("ODESC"));
    // Opens the editor of a cell in the description column and types over its text, handing the
    // editor back so that the caller can end it with Return or Esc. It reports a missing editor
    // with EXPECT and a null pointer, because ASSERT cannot be used in a function that returns a
    // value; callers therefore check for null.
    const auto typeInto = [&screen, model, description](int row, const QString &text) {
        const QModelIndex cell = model->index(row, description);
        screen.dtgMastTab->setCurrentIndex(cell);
        screen.dtgMastTab->edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        EXPECT_TRUE(editor && screen.dtgMastTab->viewport()->isAncestorOf(editor));
        if (!editor)
            return static_cast<QLineEdit *>(nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    };
    // The row is found by its code, since nothing here fixes the order in which the grid shows the
    // two rows.
    const int firm =
        model->data(model->index(0, model->fieldIndex(QStringLiteral("CODE")))).toInt() == 2 ? 0 : 1;

    QLineEdit *editor = typeInto(firm, QStringLiteral("PARTNERSHIP"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    // The edit is written once the grid has closed the cell's editor, which
    // it does on its own time: wait for it rather than for a fixed while.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.lblStatus->text().isEmpty(); }, 5000));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM OWCODE WHERE CODE = 2")).toString().toStdString(),
              "PARTNERSHIP");
    EXPECT_EQ(screen.lblStatus->text().toStdString(), "The change to OWCODE was saved.");

    // Cleared so that the wait for a message further down cannot be satisfied by an earlier one.
    messages.clear();
    editor = typeInto(firm, QStringLiteral("TRUST"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    // That nothing happens cannot be waited for, so a short fixed time is given in which a wrong
    // write or a closing screen would show itself.
    QTest::qWait(50);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(model->data(model->index(firm, description)).toString(), QStringLiteral("PARTNERSHIP"));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM OWCODE WHERE CODE = 2")).toString(),
              QStringLiteral("PARTNERSHIP"));

    // A renumbering refused: the grid shows the stored rows again, and
    // nothing typed remains to be asked about.
    const QModelIndex code = model->index(firm, model->fieldIndex(QStringLiteral("CODE")));
    // Edits the code and not the description, so typeInto does not fit: it is bound to the other
    // column.
    screen.dtgMastTab->setCurrentIndex(code);
    screen.dtgMastTab->edit(code);
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The refusal arrives after the editor has closed, so the test waits for its message for up to
    // five seconds and goes on as soon as it is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts().isEmpty(); }, 5000));
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("The change was not saved: ")))
        << messages.lastText().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OWCODE WHERE CODE = 2")).toInt(), 1);
    QTest::qWait(50);

    messages.clear();
    // Sent to whatever has the focus after the refusal, as a key pressed by the user would be. The
    // messages were cleared just before, so the empty text at the end proves that closing asked no
    // question.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(messages.texts().join('|').toStdString(), "");
}

// Connected, to an office whose catalogue lists no master table it holds
// (none, or one it does not have): told so, not as a failed connection.
TEST_F(MasterGridTest, AnEmptyCatalogueEndsTheScreen)
{
    // The first pass has an empty catalogue, the second one whose single entry names a table the
    // database lacks. Each pass opens a screen of its own, because the refusal closes it.
    for (const bool listsAMissingTable : {false, true}) {
        if (listsAMissingTable)
            database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('GONE', 'Missing table', 2)"));
        frmMasters screen;
        screen.show();
        click(screen.cmdOK);
        EXPECT_EQ(messages.lastText(), QStringLiteral("No master table is listed."));
        EXPECT_FALSE(screen.isVisible());
    }
}

// The types 1 and 101 share their last two digits, so a code cut to two digits would turn forged
// papers into a reported theft. The helpers cover the search and the entry of a complaint; the
// messages each test expects are left to the test.
class BlackListScreenTest : public AdminTest
{
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        database->exec(
            QStringLiteral("INSERT INTO BLACK_LIST_CD VALUES (1, 'THEFT REPORTED'), (2, 'COURT ORDER'), "
                           "(101, 'FORGED PAPERS')"));
    }
    // Lists the complaints against AB number.
    static void search(frmBlackList &screen, const QString &number)
    {
        // The letters and the number are separate boxes, and validating the number runs the
        // search. A 7 typed here finds the vehicle stored as "AB    0007", the number padded to
        // four digits.
        screen.txtSearchRegNo->setText(QStringLiteral("AB"));
        screen.txtSearchRegSr->setText(number);
        ASSERT_TRUE(screen.validateControl(screen.txtSearchRegSr));
    }
    // Records a complaint against AB number, of the type whose item ends so,
    // once Add Complain is pressed: the vehicle is not the office's, and the
    // save is confirmed.
    void recordComplaint(frmBlackList &screen, const QString &number, const QString &typeEnd,
                         const QString &text)
    {
        screen.txtRegNo->setText(QStringLiteral("AB"));
        screen.txtRegSr->setText(number);
        // The end must include the colon: ":01" finds type 1 and not ":101". An entry not found
        // gives -1 and leaves no type chosen.
        screen.cboComplainType->setCurrentIndex(indexEndingWith(screen.cboComplainType, typeEnd));
        screen.txtComplain->setText(text);
        messages.answer(ui::Answer::Yes); // not a vehicle of the office
        messages.answer(ui::Answer::Yes); // save
        click(screen.cmdUpdate);
    }
};

// A complaint type numbered past 99 is stored and shown again as itself.
TEST_F(BlackListScreenTest, AComplaintTypePast99IsItself)
{
    frmBlackList screen;
    screen.show();
    // The search comes first, for the same number as the complaint, so that the list shows the new
    // entry once it is saved.
    search(screen, QStringLiteral("8"));
    click(screen.cmdAddComplain);
    recordComplaint(screen, QStringLiteral("8"), QStringLiteral(":101"), QStringLiteral("FORGED INVOICE"));
    ASSERT_EQ(messages.lastText(), QStringLiteral("New Complain is Recorded Successfully."));
    EXPECT_EQ(value(QStringLiteral("SELECT COMPLAIN_TYPE FROM VEH_BLACK_LIST")).toInt(), 101);
    ASSERT_EQ(screen.lstBlackListVch->topLevelItemCount(), 1);
    // The signal is emitted directly, which runs the screen's handler for a click without needing
    // the place of the row on the screen.
    emit screen.lstBlackListVch->itemClicked(screen.lstBlackListVch->topLevelItem(0), 0);
    EXPECT_TRUE(screen.cboComplainType->currentText().startsWith(QStringLiteral("FORGED PAPERS")))
        << screen.cboComplainType->currentText().toStdString();
}

// The complaint's boxes show what they hold whole: a registration number, a
// chassis number of thirty characters, the complaint's and the action's dates.
TEST_F(BlackListScreenTest, TheComplaintsBoxesShowTheirTextWhole)
{
    database->exec(
        QStringLiteral("INSERT INTO VEH_BLACK_LIST (REGN_NO, COMPLAIN_TYPE, COMPLAIN, COMPLAIN_DT) "
                       "VALUES ('AB    0007', 1, 'STOLEN', '2024-06-15')"));
    frmBlackList screen;
    // The screen is really shown, because the widths measured below are settled only once its
    // layout has been applied.
    ASSERT_TRUE(showActive(&screen));
    search(screen, QStringLiteral("7"));
    ASSERT_EQ(screen.lstBlackListVch->topLevelItemCount(), 1);
    emit screen.lstBlackListVch->itemClicked(screen.lstBlackListVch->topLevelItem(0), 0);
    // Selecting the complaint may have asked for a new layout. Delivering those requests now makes
    // the widths final before they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    // The texts are samples of the longest content expected and need not be what the boxes hold
    // now: the row loaded has AB and a date in June, while the widths are tested with KA01AB and a
    // date in December.
    const QList<std::pair<QLineEdit *, QString>> boxes{{screen.txtRegNo, QStringLiteral("KA01AB")},
                                                       {screen.txtRegSr, QStringLiteral("0007")},
                                                       {screen.txtChasisNo, QString(30, QLatin1Char('8'))},
                                                       {screen.txtComplainDt, QStringLiteral("28-Dec-2026")},
                                                       {screen.txtActionDt, QStringLiteral("28-Dec-2026")}};
    for (const auto &[box, text] : boxes) {
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        EXPECT_TRUE(showsWhole(box, text)) << box->objectName().toStdString() << " " << box->width();
    }
}

// The closed complaint and the new one agree in vehicle, type, text and date, so an update that
// looked for its row by those alone would overwrite the closed one too.
TEST_F(BlackListScreenTest, ANewComplaintAndItsActionLeaveAClosedTwinAlone)
{
    const QString regn = QStringLiteral("AB    0007");
    // The same complaint closed earlier, then entered again.
    database->exec(
        QStringLiteral("INSERT INTO VEH_BLACK_LIST (REGN_NO, COMPLAIN_TYPE, COMPLAIN, COMPLAIN_DT, "
                       "ACTION_TAKEN, ACTION_DT, ACTION_DEAL_CD) VALUES "
                       "(?, 1, 'STOLEN', '2024-06-15', 'RECOVERED', '2024-06-15', 'OLD')"),
        {regn});
    frmBlackList screen;
    screen.show();
    search(screen, QStringLiteral("7"));
    // The search lists complaints still open, so the closed one does not appear.
    EXPECT_EQ(screen.lstBlackListVch->topLevelItemCount(), 0);

    click(screen.cmdAddComplain);
    // The new complaint opens with the date of the closed one, which completes the match between
    // the two rows.
    EXPECT_EQ(screen.txtComplainDt->text(), QStringLiteral("15-Jun-2024"));
    recordComplaint(screen, QStringLiteral("7"), QStringLiteral(":01"), QStringLiteral("STOLEN"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("New Complain is Recorded Successfully."));
    ASSERT_EQ(screen.lstBlackListVch->topLevelItemCount(), 1);
    QTreeWidgetItem *item = screen.lstBlackListVch->topLevelItem(0);
    EXPECT_EQ(item->text(1), regn);
    EXPECT_EQ(item->text(3), QStringLiteral("THEFT REPORTED"));

    emit screen.lstBlackListVch->itemClicked(item, 0);
    // With a recorded complaint chosen, the same button stores the action instead, and the
    // complaint's own boxes are locked so that its text cannot be altered along the way.
    EXPECT_EQ(screen.cmdUpdate->text(), QStringLiteral("&Update Action"));
    EXPECT_FALSE(screen.frameComplain->isEnabled());
    screen.txtActionTaken->setText(QStringLiteral("SEIZED"));
    messages.answer(ui::Answer::Yes);
    click(screen.cmdUpdate);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Action is Recorded Successfully Against Complain."));
    // The recorded action closes the complaint, which therefore leaves the list at once.
    EXPECT_EQ(screen.lstBlackListVch->topLevelItemCount(), 0);
    // The new row has the action typed and the user logged in, "SEIZED" and "ADMIN" joined. The
    // count after it shows that the closed row still has its own action and the name OLD.
    EXPECT_EQ(value(QStringLiteral("SELECT ACTION_TAKEN || ACTION_DEAL_CD FROM VEH_BLACK_LIST "
                                   "WHERE ACTION_TAKEN <> 'RECOVERED'"))
                  .toString(),
              QStringLiteral("SEIZEDADMIN"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VEH_BLACK_LIST WHERE ACTION_TAKEN = 'RECOVERED' "
                                   "AND ACTION_DEAL_CD = 'OLD'"))
                  .toInt(),
              1);
}

// Opens the screen on the series KA01 with the letters MA, so the numbers blocked read KA01MA and
// four digits. The screen is held by the fixture, and block fills the boxes for one attempt.
class BlockScreenTest : public AdminTest
{
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        database->exec(
            QStringLiteral("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('AL', 'KA01', 'MA', 1)"));
        screen = std::make_unique<frmBlockVehNo>();
        screen->show();
        screen->cboSeries->setCurrentIndex(0);
        ASSERT_TRUE(screen->validateControl(screen->cboSeries));
    }
    void block(const QString &from, const QString &to)
    {
        // The series is chosen again for each attempt, since a successful block leaves the list
        // with nothing chosen.
        screen->cboSeries->setCurrentIndex(0);
        screen->txtAlpha1->setText(QStringLiteral("M"));
        screen->txtAlpha2->setText(QStringLiteral("A"));
        screen->txtNumber->setText(from);
        screen->txtToNo->setText(to);
        messages.answer(ui::Answer::Yes); // the block's question, or the refusal before it
        click(screen->cmdBlock);
    }
    // Counts the whole table, so a test also notices numbers blocked outside the range it asked
    // for.
    int blocked() { return value(QStringLiteral("SELECT COUNT(*) FROM BLOCK_VEH")).toInt(); }
    std::unique_ptr<frmBlockVehNo> screen;
};

// Runs four attempts on one screen, so that each one meets whatever the earlier ones left behind
// in the boxes and in the table.
TEST_F(BlockScreenTest, BlocksExactlyTheRangeTheBoxesShow)
{
    block(QStringLiteral("1"), QStringLiteral("10"));
    // Both ends belong to the range, so 1 to 10 makes ten numbers. The question names the same
    // range as the report after it.
    EXPECT_EQ(messages.texts(),
              QStringList({QStringLiteral("Block vehicle number KA01MA0001 to KA01MA0010 (10 numbers)?"),
                           QStringLiteral("Vehicle No blocked.\r\nKA01MA0001 to KA01MA0010 (10 numbers)")}));
    EXPECT_EQ(messages.shown().first().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(blocked(), 10);
    // MIN and MAX compare texts here, which gives the order of the numbers because they are padded
    // to four digits.
    EXPECT_EQ(value(QStringLiteral("SELECT MIN(REGN_NO) || MAX(REGN_NO) || MIN(BLOCKED_BY) FROM BLOCK_VEH"))
                  .toString(),
              QStringLiteral("KA01MA0001KA01MA0010ADMIN"));
    EXPECT_EQ(screen->lstBlockList->topLevelItemCount(), 10);
    EXPECT_EQ(screen->cboSeries->currentIndex(), -1);

    // A new From alone never writes the range kept from the last block.
    block(QStringLiteral("20"), QString());
    EXPECT_EQ(messages.lastText(), QStringLiteral("Upto Number cannot be blank or zero."));
    EXPECT_EQ(blocked(), 10);
    // The range 5 to 12 overlaps the ten numbers already blocked. It is refused as a whole: 11 and
    // 12 were free, yet the count stays at 10.
    block(QStringLiteral("5"), QStringLiteral("12"));
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("This number has been blocked by ADMIN on ")));
    EXPECT_EQ(blocked(), 10);

    // One number in single-number mode, whatever range was accepted before.
    click(screen->optBlockVehNo);
    // The upper number 15 is filled in but has no part in this mode: one number is added, 10 + 1 =
    // 11, and it is the one from the first box.
    block(QStringLiteral("11"), QStringLiteral("15"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Vehicle No blocked.\r\nKA01MA0011"));
    EXPECT_EQ(blocked(), 11);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM BLOCK_VEH WHERE REGN_NO = 'KA01MA0011'")).toInt(),
              1);
}

// Two of the ten numbers belong to registered vehicles. The refusal must name both and not stop at
// the first, and the eight free numbers must not be blocked either.
TEST_F(BlockScreenTest, ARangeWithRegisteredNumbersNamesThemAllAndBlocksNothing)
{
    database->exec(QStringLiteral("INSERT INTO OWNER (REGN_NO) VALUES ('KA01MA0003'), ('KA01MA0008')"));
    block(QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Vehicle Number(s) KA01MA0003, KA01MA0008 is already registered."));
    EXPECT_EQ(blocked(), 0);
    // A range running backwards, from 9 to 4, is refused with a message of its own.
    block(QStringLiteral("9"), QStringLiteral("4"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Upto Number cannot be below the From Number."));
    EXPECT_EQ(blocked(), 0);
}

// No to the question blocks nothing; a letter typed into a series letter
// box the series filled takes the place of its letter.
TEST_F(BlockScreenTest, TheBlockAsksFirstAndATypedLetterReplacesTheSeriesLetter)
{
    // Fills the boxes by hand in place of calling block, which would queue a Yes where this test
    // needs a No.
    click(screen->optBlockVehNo);
    screen->txtAlpha1->setText(QStringLiteral("M"));
    screen->txtAlpha2->setText(QStringLiteral("A"));
    screen->txtNumber->setText(QStringLiteral("7"));
    messages.answer(ui::Answer::No);
    click(screen->cmdBlock);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Block vehicle number KA01MA0007?"));
    EXPECT_EQ(blocked(), 0);

    ASSERT_TRUE(showActive(screen.get()));
    QTest::mouseClick(screen->txtAlpha1, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), screen->txtAlpha1);
    // Puts the cursor behind the letter with nothing selected, so the typed letter cannot replace
    // the old one merely by overwriting a selection. The small b also shows that the box turns
    // letters into capitals.
    screen->txtAlpha1->end(false);
    QTest::keyClicks(screen->txtAlpha1, QStringLiteral("b"));
    EXPECT_EQ(screen->txtAlpha1->text(), QStringLiteral("B"));
}

// A cell of the grid takes at most what its column holds: the key past it
// is refused aloud, naming the column, and the cell keeps what was typed.
TEST_F(MasterGridTest, ACellTakesAtMostWhatItsColumnHolds)
{
    database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('OWCODE', 'Ownership types', 2)"));
    frmMasters screen;
    ASSERT_TRUE(showActive(&screen));
    click(screen.cmdOK);
    auto *model = qobject_cast<QSqlTableModel *>(screen.dtgMastTab->model());
    ASSERT_NE(model, nullptr);
    const QModelIndex cell = model->index(0, model->fieldIndex(QStringLiteral("ODESC")));
    screen.dtgMastTab->setCurrentIndex(cell);
    screen.dtgMastTab->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor && screen.dtgMastTab->viewport()->isAncestorOf(editor));
    editor->selectAll();
    // Cleared so that the list compared at the end holds the one refusal and nothing from opening
    // the screen.
    messages.clear();
    // Fifty letters fill the column and the B is the fifty-first. A different last letter makes
    // clear from the cell's text which key was dropped.
    QTest::keyClicks(editor, QString(50, QLatin1Char('A')) + QStringLiteral("B"));
    EXPECT_EQ(editor->text(), QString(50, QLatin1Char('A')));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "ODESC takes at most 50 characters: the letter \"B\" was not taken.")});
}

} // namespace

// After a model is added (or modified), the next model of the maker is typed
// at once: the mode and the maker stay, the model box is empty and has the
// focus, the details start afresh. What a save misses is named.
TEST_F(MakerModelScreenTest, AfterAModelIsAddedTheNextOfTheMakerIsTypedAtOnce)
{
    database->exec(QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (7, 'BAJAJ')"));
    database->exec(QStringLiteral("INSERT INTO FUEL (CODE, DESCP) VALUES (2, 'DIESEL')"));
    database->exec(QStringLiteral("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON')"));
    frmMakerModel screen;
    ASSERT_TRUE(showActive(&screen));
    click(screen.optNew);
    screen.cboMaker->setCurrentIndex(indexEndingWith(screen.cboMaker, QStringLiteral(": 007")));
    ASSERT_TRUE(screen.validateControl(screen.cboMaker));
    // Types into whatever has the focus and checks afterwards that it was the model box, so the
    // second call fails if the first save left the focus elsewhere. The events are processed first
    // to let a pending change of focus finish. The save tried before the details are filled shows
    // which values are reported missing; boxes that open with "0", such as the floor area, are not
    // among them.
    const auto addModel = [&](const QString &typed) {
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        ASSERT_EQ(QApplication::focusWidget(), screen.txtModel);
        ASSERT_TRUE(screen.validateControl(screen.txtModel));
        ASSERT_FALSE(screen.fmDtls->isHidden());
        click(screen.cmdAdd);
        EXPECT_EQ(messages.lastText(),
                  QStringLiteral("Some of the required values are missing: Body Type, "
                                 "Horse Power, Weight - Unladen (Kgs), Capacity - Seating."));
        screen.cboBodyType->setCurrentIndex(0);
        screen.cboFuel->setCurrentIndex(0);
        typeModelNumbers(screen);
        click(screen.cmdAdd);
        EXPECT_EQ(messages.lastText(), QStringLiteral("Added a new model in BAJAJ: 007."));
    };
    // The focus is set by hand for the first model alone; for the second the screen has to have
    // put it there itself.
    screen.txtModel->setFocus();
    addModel(QStringLiteral("pulsar"));
    EXPECT_TRUE(screen.optNew->isChecked());
    EXPECT_EQ(screen.cmdAdd->text(), QStringLiteral("Add Model"));
    EXPECT_TRUE(screen.cboMaker->currentText().startsWith(QStringLiteral("BAJAJ")));
    EXPECT_TRUE(screen.txtModel->text().isEmpty());
    // The details are hidden again until the next model's name is validated, and their boxes are
    // back at the start: standing capacity "0", horse power empty, no body type or fuel chosen.
    EXPECT_TRUE(screen.fmDtls->isHidden());
    EXPECT_EQ(screen.cboBodyType->currentIndex(), -1);
    EXPECT_EQ(screen.cboFuel->currentIndex(), -1);
    EXPECT_EQ(screen.txtStandCap->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen.txtHorsePower->text().isEmpty());
    // The next model typed lands in the model box, for the same maker.
    addModel(QStringLiteral("platina"));
    // The inner query sorts the names before they are joined. Both models are stored for maker 7
    // although the maker was chosen just once, and the names typed in small letters are stored in
    // capitals.
    EXPECT_EQ(
        value(QStringLiteral("SELECT GROUP_CONCAT(MODEL_NAME) FROM (SELECT MODEL_NAME FROM MODELS WHERE "
                             "CODE = 7 ORDER BY MODEL_NAME)"))
            .toString(),
        QStringLiteral("PLATINA,PULSAR"));
    EXPECT_EQ(QApplication::focusWidget(), screen.txtModel);
}

// A master's name is held to one rule by every screen and writer that stores
// one (a maker, a model, a dealer, a fitness officer, a route's place and
// its via points, a row of a master table, by its writer or in the master
// grid): none of the signs " # & ' + ` : ; < = > ? @, which a
// name box refuses as it is typed and a writer refuses whole; the hyphen and
// the other signs names carry are taken.
TEST_F(MasterGridTest, AMastersNameIsHeldToOneRuleByEveryScreenAndWriter)
{
    // The fixture does not grant this menu item, and the fitness officers are stored and shown
    // here too.
    grant(QStringLiteral("mnuManFitOfficer"));
    database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('OWCODE', 'Ownership types', 2)"));
    database->exec(QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (7, 'BAJAJ')"));
    database->exec(QStringLiteral("INSERT INTO FUEL (CODE, DESCP) VALUES (2, 'DIESEL')"));
    database->exec(QStringLiteral("INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('SAL', 'SALOON')"));
    // The grid stays open on OWCODE during the whole loop, since one of the writers below edits
    // its first row.
    frmMasters grid;
    grid.show();
    click(grid.cmdOK);
    ASSERT_EQ(grid.shownTable(), QStringLiteral("OWCODE"));
    const clsMaster master;
    // Shared by the writers that need a code and raised before each use, so that a refusal cannot
    // come from a code already taken. Counting on from 10 also keeps clear of the ownership types
    // 1 and 2. Each entry of the table answers "success" for a name it stored.
    int code = 10;
    // Each writer stores a name; "" when it took it, else what it said.
    const std::vector<std::pair<const char *, std::function<QString(const QString &)>>> writers{
        {"maker", [&](const QString &name) { return master.addMaker(name); }},
        {"model",
         [&](const QString &name) {
             ModelValues v;
             v.intMaker = 7;
             v.strModel = name;
             v.intFuel = 2;
             v.strBodyTp = QStringLiteral("SAL");
             return master.updateMaker(v, false, false, {});
         }},
        {"dealer",
         [&](const QString &name) {
             ++code;
             return master.saveDealer(true, code, QStringLiteral("TR-%1").arg(code), name,
                                      QStringLiteral("MG ROAD"), {}, {});
         }},
        {"two-column master",
         [&](const QString &name) {
             const QString status =
                 master.update2(QStringLiteral("OWCODE"), QStringLiteral("CODE"), QStringLiteral("ODESC"),
                                ++code, true, name, {}, {}, false);
             // This writer reports a new row as "inserted", which is turned into the word the
             // others use so that the loop can compare them alike.
             return status == QLatin1String("inserted") ? QStringLiteral("success") : status;
         }},
        {"fitness officer",
         [&](const QString &name) {
             ++code;
             return FitOfficers::save({}, {{code, name, QStringLiteral("Y")}});
         }},
        {"route's starting place",
         [&](const QString &name) {
             clsPermit::RouteUpdate route;
             route.strRCode = QString::number(++code);
             route.strClass = QStringLiteral("O");
             route.strFrom = name;
             route.strTo = QStringLiteral("MANDYA");
             route.intLength = 45;
             route.blnRouteNew = true;
             return clsPermit().updtRouteDetails(route);
         }},
        {"route's via point",
         [&](const QString &name) {
             // The two places are plain names and the name under test goes into the via point
             // alone, so a refusal can only be about that point.
             clsPermit::RouteUpdate route;
             route.strRCode = QString::number(++code);
             route.strClass = QStringLiteral("O");
             route.strFrom = QStringLiteral("MYSURU");
             route.strTo = QStringLiteral("MANDYA");
             route.intLength = 45;
             route.blnRouteNew = true;
             route.vias << clsPermit::RouteVia{name, 15, 0};
             return clsPermit().updtRouteDetails(route);
         }},
        {"master grid",
         [&](const QString &name) {
             // The grid gives no status of its own, so the message decides: the text after the
             // fixed beginning is the refusal, and no such message counts as stored. The messages
             // are cleared first, or an earlier refusal would be read again.
             auto *model = qobject_cast<QSqlTableModel *>(grid.dtgMastTab->model());
             messages.clear();
             model->setData(model->index(0, model->fieldIndex(QStringLiteral("ODESC"))), name);
             QCoreApplication::processEvents();
             const QString told = messages.lastText();
             return told.startsWith(QStringLiteral("The change was not saved: "))
                        ? told.mid(QStringLiteral("The change was not saved: ").size())
                        : QStringLiteral("success");
         }},
    };
    const struct
    {
        const char *name;
        const char *sign; // the sign refused; empty: taken
    } names[] = {
        {"MARUTI: SUZUKI", ":"}, {"SAI \"EXPRESS\"", "\""}, {"O'NEIL", "'"}, {"A & B", "&"}, {"X#1", "#"},
        {"TRL-TANK", ""},        {"M/S. ROY (P) LTD", ""}};
    // The writer's number is added to each name, as in "TRL-TANK 1" and "TRL-TANK 2", so that the
    // count below finds what this writer stored and not the same name from another one.
    int w = 0;
    for (const auto &[writer, store] : writers) {
        ++w;
        for (const auto &n : names) {
            // A name each writer has not stored before.
            const QString name = QLatin1String(n.name) + QStringLiteral(" %1").arg(w);
            const QString status = store(name);
            if (*n.sign == 0)
                EXPECT_EQ(status, QStringLiteral("success")) << writer << ": " << n.name;
            else
                EXPECT_TRUE(
                    status.contains(QStringLiteral("holds the sign \"%1\": a master's name takes none of "
                                                   "the signs \" # & ' + ` : ; < = > ? @. Nothing was "
                                                   "saved.")
                                        .arg(QLatin1String(n.sign))))
                    << writer << ": " << n.name << ": " << status.toStdString();
            // Looks for the name in the seven tables together. A name taken must be there exactly
            // once and a refused one nowhere. The count is taken right after each store, because
            // the grid's next name replaces its last one in the same row.
            const int stored =
                value(QStringLiteral(
                          "SELECT (SELECT COUNT(*) FROM MAKER WHERE M_NAME = ?) + (SELECT COUNT(*) "
                          "FROM MODELS WHERE MODEL_NAME = ?) + (SELECT COUNT(*) FROM DEALER WHERE "
                          "DEALER = ?) + (SELECT COUNT(*) FROM OWCODE WHERE ODESC = ?) + (SELECT "
                          "COUNT(*) FROM FIT_OFFICER WHERE ODESC = ?) + (SELECT COUNT(*) FROM "
                          "ROUTE_MASTER WHERE FLOC = ?) + (SELECT COUNT(*) FROM VIA_MASTER WHERE VIA = ?)"),
                      {name, name, name, name, name, name, name})
                    .toInt();
            EXPECT_EQ(stored, *n.sign == 0 ? 1 : 0) << writer << ": " << n.name;
        }
    }

    // The name boxes of the screens refuse the signs as they are typed,
    // saying so, and take the rest.
    frmMakerModel makers;
    // The same rule is now tried at the keyboard. The screens are made once and shown in turn, the
    // makers' screen twice, for its two name boxes.
    frmDealer dealers;
    frmFitOfficer officers;
    const struct
    {
        ui::Form *screen;
        QAbstractButton *mode;
        QLineEdit *box;
    } boxes[] = {{&makers, makers.optNewMaker, makers.txtNewMaker},
                 {&makers, makers.optNew, makers.txtModel},
                 {&dealers, dealers.optNew, dealers.txtDealerName},
                 {&officers, nullptr, officers.txtOfficer}};
    for (const auto &b : boxes) {
        // The box can take keys only in an active window, and for three of the four boxes after
        // its mode is chosen. The officers' screen has no mode to press, hence the null button.
        ASSERT_TRUE(showActive(b.screen));
        if (b.mode)
            click(b.mode);
        b.box->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), b.box) << b.box->objectName().toStdString();
        messages.clear();
        QTest::keyClicks(b.box, QStringLiteral("trl-tank: 1"));
        // What is typed on after the refused sign goes with it.
        EXPECT_EQ(b.box->text(), QStringLiteral("TRL-TANK")) << b.box->objectName().toStdString();
        // Compared by its end, since the message begins with the name of the box and that differs
        // from one box to the next.
        EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral(
            " takes a name without the signs \" # & ' + ` : ; < = > ? @: the sign \":\" was not taken.")))
            << b.box->objectName().toStdString() << ": " << messages.lastText().toStdString();
        // Hidden before the next turn, so that one screen at a time competes for the focus.
        b.screen->hide();
    }
}
