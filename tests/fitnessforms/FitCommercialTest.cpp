#include "CounterFees.h"
#include "DemoOfficeFixture.h"
#include "FitnessEntries.h"
#include "QtPrinters.h"
#include "ScreenTest.h"
#include "StatementLog.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "fitness/forms/frmFitCommercial.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

// Readable failures of texts.
namespace {

// An office with a goods class (103, transport) and a car class (7, not),
// fuels, body types, an officer and norms; today is 15-Jun-2024.
class FitCommercialTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        // The inspector enters the tests through the inspection items.
        TestDatabase::actAs(QStringLiteral("MVI"), QStringLiteral("mnuComVehFitDtl"));
        TestDatabase::grant(QStringLiteral("MVI"), QStringLiteral("mnuPvtFitChk"));
        TestDatabase::grant(QStringLiteral("MVI"), QStringLiteral("mnuFitBacklog"));
        gblnApprovalMode = false;
        gstrScreenMode.clear();
        gblnTransVerified = false;
        for (const char *sql :
             {"INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (103, 'GOODS CARRIER', 1), "
              "(7, 'MOTOR CAR', 2)",
              "INSERT INTO FUEL (CODE, DESCP) VALUES (1, 'PETROL'), (2, 'DIESEL'), (3, 'CNG')",
              "INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('OPN', 'OPEN BODY'), ('SAL', 'SALOON'), "
              "('TR1', 'TRAILER FLAT BED')",
              "INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 103, 'OPN'), "
              "('KA', 1, 7, 'SAL')",
              "INSERT INTO FIT_OFFICER VALUES ('KA', 1, 3, 'S KUMAR', 'Y')",
              "INSERT INTO VEH_NORMS (CODE, DESCRIPTION) VALUES (1, 'BHARAT STAGE II'), (2, 'BHARAT STAGE "
              "III')"})
            database->exec(QLatin1String(sql));
    }
    void TearDown() override
    {
        screen.reset();
        frmFitCommercial::askPenalty = nullptr;
        gblnApprovalMode = false;
        gstrUserId.clear();
        gintFitnessMode = 0;
        DatabaseTest::TearDown();
    }

    void open(int mode, const QString &screenMode = QStringLiteral("New Fitness"))
    {
        gintFitnessMode = mode;
        gstrFitnessScreen = screenMode;
        screen = std::make_unique<frmFitCommercial>();
        ASSERT_TRUE(showActive(screen.get()));
    }
    static void choose(QComboBox *list, const QString &start)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).startsWith(start)) {
                list->setCurrentIndex(i);
                return;
            }
        FAIL() << "no item " << start.toStdString();
    }
    // A goods vehicle passed, typed by the inspector after its chassis.
    void enterGoodsVehicle(const QString &chassis, const QString &engine)
    {
        screen->txtChasisNo->setText(chassis);
        ASSERT_TRUE(screen->validateControl(screen->txtChasisNo));
        choose(screen->cboVhClass, QStringLiteral("GOODS CARRIER"));
        screen->txtEngNo->setText(engine);
        choose(screen->cboOfficer, QStringLiteral("003"));
        choose(screen->cboBodyType, QStringLiteral("OPN"));
        choose(screen->cboFuel, QStringLiteral("DIESEL"));
        choose(screen->cboNorms, QStringLiteral("BHARAT STAGE II"));
        choose(screen->cboResult, QStringLiteral("PASS"));
        screen->txtFitnessTestTime->setText(QStringLiteral("11:30 AM"));
        for (auto [box, text] : {std::pair{screen->txtSeatCap, "2"},
                                 {screen->txtUnladenWt, "5000"},
                                 {screen->txtLadenWt, "12000"},
                                 {screen->txtManufYr, "2020"},
                                 {screen->txtNoCyl, "6"},
                                 {screen->txtCC, "5660"},
                                 {screen->txtWheelbase, "4200"},
                                 {screen->txtColor, "BLUE"},
                                 {screen->txtFrontAxleTyre, "2X10.00-20"},
                                 {screen->txtFrontWt, "6000"}})
            box->setText(QLatin1String(text));
    }
    // A new car (class 7) passed on the non-transport screen, typed after its chassis.
    void enterCar()
    {
        screen->txtChasisNo->setText(QStringLiteral("CAR001"));
        ASSERT_TRUE(screen->validateControl(screen->txtChasisNo));
        choose(screen->cboVhClass, QStringLiteral("MOTOR CAR"));
        screen->txtEngNo->setText(QStringLiteral("CAREN1"));
        choose(screen->cboOfficer, QStringLiteral("003"));
        choose(screen->cboBodyType, QStringLiteral("SAL"));
        choose(screen->cboFuel, QStringLiteral("PETROL"));
        choose(screen->cboNorms, QStringLiteral("BHARAT STAGE III"));
        choose(screen->cboResult, QStringLiteral("PASS"));
        for (auto [box, text] : {std::pair{screen->txtSeatCap, "5"},
                                 {screen->txtUnladenWt, "900"},
                                 {screen->txtManufYr, "2024"},
                                 {screen->txtNoCyl, "4"},
                                 {screen->txtCC, "1197"},
                                 {screen->txtColor, "RED"}})
            box->setText(QLatin1String(text));
    }
    void addTrailer(const QStringList &values, const QString &bodyType = QStringLiteral("TR1"))
    {
        screen->SSTab1->setCurrentIndex(frmFitCommercial::kTrailer);
        QTest::mouseClick(screen->cmdAddNewTrlr, Qt::LeftButton);
        choose(screen->cboTrlrBodyType, bodyType);
        for (int i = 0; i < values.size(); ++i)
            screen->txtTrlr[i]->setText(values[i]);
        QTest::mouseClick(screen->cmdUpdateTrlr, Qt::LeftButton);
    }
    // A registered goods vehicle without a fitness record: KA01  0007.
    void addBacklogVehicle()
    {
        database->exec(QStringLiteral(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, ADD1, CITY, VH_CLASS, CHASI_NO, ENG_NO, "
            "SEAT_CAP, UNLD_WT, LD_WT, FUEL, BODY_TP, COLOR, MANU_YR, NO_CYL, CUBIC_CAP, WHEELBASE, FIT_DT, "
            "NORMS) VALUES ('KA', 1, 'KA01  0007', 'RAMA', 'MG ROAD', 'CITY', 103, 'OLDCH7', 'OLDEN7', 2, "
            "5000, "
            "12000, 2, 'OPN', 'BLUE', 2018, 6, '5660', '4200', '2024-03-01', 1)"));
    }
    // The backlog screen (opened when none is) takes KA01  0007's test, passed.
    void enterBacklog(const QString &remark = QStringLiteral("BACKLOG"))
    {
        if (!screen)
            open(0, QStringLiteral("Fitness Backlog"));
        screen->txtRegNoPrefix->setText(QStringLiteral("KA01"));
        screen->txtRegNo->setText(QStringLiteral("7"));
        ASSERT_TRUE(screen->RegnNoValidate()) << messages.lastText().toStdString();
        EXPECT_TRUE(screen->mblnOldVehicle);
        EXPECT_EQ(screen->txtChasisNo->text(), QStringLiteral("OLDCH7"));
        EXPECT_EQ(screen->cboBodyType->currentText().left(3), QStringLiteral("OPN"));
        choose(screen->cboOfficer, QStringLiteral("003"));
        choose(screen->cboResult, QStringLiteral("PASS"));
        screen->txtRemarks->setPlainText(remark);
        screen->txtFitnessTestTime->setText(QStringLiteral("10:00 AM"));
        screen->txtFitnessTestDt->setText(QStringLiteral("15-Jun-2024"));
        save();
    }
    QString payFitnessFee(const QString &vehNo) { return ::payFitnessFee(*database, vehNo); }
    void grant(const QString &menuItem, const QString &purposes = {})
    {
        TestDatabase::grant(QStringLiteral("MVI"), menuItem, purposes);
    }
    void save(ui::Answer answer = ui::Answer::Yes)
    {
        messages.answer(answer);
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    }
    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }
    qint64 count(const QString &table)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
    }

    ui::ScriptedMessages messages;
    std::unique_ptr<frmFitCommercial> screen;
};

const QStringList kTrailer = {QStringLiteral("TCH1"),
                              QStringLiteral("T1"),
                              QStringLiteral("T2"),
                              QString(),
                              QString(),
                              QStringLiteral("3000"),
                              QStringLiteral("5000"),
                              QString(),
                              QString(),
                              QStringLiteral("2000"),
                              QStringLiteral("8000")};

TEST(FitCommercialKeys, ProvisionalKeyIsTheHexOfDateAndTime)
{
    EXPECT_EQ(frmFitCommercial::provisionalKey(QDateTime(QDate(2026, 12, 11), QTime(14, 30, 5))),
              QStringLiteral("1B27A22E9D"));
}

TEST(FitCommercialValidity, PassValidityFollowsTheLastValidityAndTheTestDate)
{
    const auto d = [](int y, int m, int day) { return std::optional<QDate>(QDate(y, m, day)); };
    const struct
    {
        std::optional<QDate> tested, last, expected;
    } cases[] = {
        {d(2015, 1, 5), d(2015, 1, 10), d(2015, 2, 8)},   // tested before the last ran out
        {d(2015, 1, 10), d(2015, 1, 10), d(2015, 2, 8)},  // on the day itself: from the test
        {d(2015, 1, 20), d(2015, 1, 10), d(2015, 2, 18)}, // late: from the test
        {d(2015, 1, 31), std::nullopt, d(2015, 3, 1)},    // no last validity
        {std::nullopt, d(2015, 1, 10), std::nullopt},     // no test date: nothing to compute
    };
    for (const auto &c : cases)
        EXPECT_EQ(clsFitness::passValidity(c.tested, c.last), c.expected);
}

TEST_F(FitCommercialTest, MenuModesSetCaptionAndTabs)
{
    open(1);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("FITNESS/INSPECTION OF VEHICLE - TRANSPORT"));
    EXPECT_FALSE(screen->tabShown(frmFitCommercial::kAxle));
    EXPECT_TRUE(screen->tabShown(frmFitCommercial::kTrailer));
    EXPECT_EQ(screen->txtFitDate->text(), QStringLiteral("15-Jun-2024"));
    EXPECT_EQ(screen->txtFitnessValidUpto->text(), QStringLiteral("14-Jul-2024"));
    // Only the norms whose code ends in neither 3 nor 4 are offered.
    EXPECT_EQ(screen->cboNorms->count(), 2);
    screen.reset();
    EXPECT_EQ(gintFitnessMode, 0);

    open(2);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("FITNESS/INSPECTION OF VEHICLE - NON TRANSPORT"));
    EXPECT_FALSE(screen->tabShown(frmFitCommercial::kTrailer));
    EXPECT_TRUE(screen->txtFitnessTestTime->isHidden());
    screen.reset();

    open(0, QStringLiteral("Fitness Backlog"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("FITNESS/INSPECTION BACKLOG OF VEHICLE"));
    EXPECT_FALSE(screen->FrameQuery1->isHidden());
    EXPECT_FALSE(screen->cmdSave->isHidden());
    screen.reset();

    // The read-only view: only the registration number takes input.
    addBacklogVehicle();
    open(0, QStringLiteral("Fitness Screen"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("SCREEN REPORT OF FITNESS/INSPECTION OF VEHICLE"));
    EXPECT_TRUE(screen->cmdSave->isHidden());
    EXPECT_FALSE(ui::isLocked(screen->txtRegNoPrefix));
    EXPECT_FALSE(ui::isLocked(screen->txtRegNo));
    for (QWidget *box : std::initializer_list<QWidget *>{screen->txtChasisNo, screen->txtEngNo,
                                                         screen->cboOfficer, screen->txtRemarks})
        EXPECT_TRUE(ui::isLocked(box)) << box->objectName().toStdString();
    EXPECT_FALSE(screen->chkAC->isEnabled());
    screen->txtRegNoPrefix->setText(QStringLiteral("KA01"));
    screen->txtRegNo->setText(QStringLiteral("7"));
    ASSERT_TRUE(screen->RegnNoValidate()) << messages.lastText().toStdString();
    EXPECT_EQ(screen->txtChasisNo->text(), QStringLiteral("OLDCH7"));
    EXPECT_TRUE(ui::isLocked(screen->txtChasisNo));
    EXPECT_FALSE(screen->chkAC->isEnabled());
}

TEST_F(FitCommercialTest, TransportEntryStoresAPendingTestWithItsSatellitesAndQueuesIt)
{
    open(1);
    enterGoodsVehicle(QStringLiteral("NEWCH1"), QStringLiteral("NEWEN1"));
    screen->txtWheelbase->setText(QStringLiteral("1234567890")); // as long as the box takes
    EXPECT_TRUE(screen->tabShown(frmFitCommercial::kAxle));
    addTrailer(kTrailer);
    addTrailer({}); // added, then given up
    QTest::mouseClick(screen->cmdCancelTrailer, Qt::LeftButton);
    ASSERT_EQ(screen->TrailerListView->topLevelItemCount(), 1);

    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been stored."));
    const QString key = frmFitCommercial::provisionalKey(rt::Clock::now());
    EXPECT_EQ(value(QStringLiteral("SELECT F_REG_NO || '/' || FEE_RCPT_NO || '/' || FIT_RESULT || '/' || "
                                   "FIT_VALID_TO || '/' || VH_CLASS || '/' || BODY_TP || '/' || FUEL "
                                   "FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = 'NEWCH1'"))
                  .toString(),
              key + QLatin1Char('/') + key + QStringLiteral("/P/2024-07-14/103/OPN/2"));
    EXPECT_EQ(value(QStringLiteral("SELECT WHEELBASE FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = 'NEWCH1'"))
                  .toString(),
              QStringLiteral("1234567890"))
        << "stored as typed";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = ? AND RCPT_NO = ? "
                                   "AND PUR_CD = 11"),
                    {key, key})
                  .toInt(),
              1);
    EXPECT_EQ(
        value(QStringLiteral("SELECT ATYRE_FAXLE FROM TEMP_APROVE_AXLE WHERE REGN_NO = ?"), {key}).toString(),
        QStringLiteral("2X10.00-20"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT CHASI_NO || '/' || LD_WT FROM TEMP_APROVE_TRAILER WHERE REGN_NO = ?"),
              {key})
            .toString(),
        QStringLiteral("TCH1/8000"));
    // Cleared for the next vehicle.
    EXPECT_TRUE(screen->txtChasisNo->text().isEmpty());
    EXPECT_EQ(screen->TrailerListView->topLevelItemCount(), 0);

    // A second brand-new chassis in the same second gets a key of its own.
    enterGoodsVehicle(QStringLiteral("NEWCH2"), QStringLiteral("NEWEN2"));
    save();
    EXPECT_EQ(count(QStringLiteral("TEMP_APROVE_FITNESS")), 2);
    EXPECT_NE(value(QStringLiteral("SELECT F_REG_NO FROM TEMP_APROVE_FITNESS WHERE F_CHASI_NO = 'NEWCH2'")),
              QVariant(key));

    // The first chassis again re-opens its pending test for correction.
    screen->txtChasisNo->setText(QStringLiteral("NEWCH1"));
    ASSERT_TRUE(screen->validateControl(screen->txtChasisNo));
    EXPECT_TRUE(screen->blnFoundFitness);
    EXPECT_EQ(screen->mstrVehNo, key);
    EXPECT_EQ(screen->txtEngNo->text(), QStringLiteral("NEWEN1"));
    EXPECT_EQ(screen->TrailerListView->topLevelItemCount(), 1);
    EXPECT_TRUE(screen->blnFoundTrlr);
}

TEST_F(FitCommercialTest, ChassisLookUpRefusesShortAndKnownChassisAlike)
{
    database->exec(QStringLiteral("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, VH_CLASS, CHASI_NO) VALUES "
                                  "('KA', 1, 'KA01AB0001', 103, 'AB1')"));
    open(1);
    for (const char *typed : {"AB", "AB1", "  AB1"}) {
        screen->txtChasisNo->setText(QLatin1String(typed));
        EXPECT_FALSE(screen->validateControl(screen->txtChasisNo)) << typed;
    }
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Either chasis number already exists or fees already collected."));
    EXPECT_EQ(screen->txtChasisNo->text(), QStringLiteral("AB1"));
}

TEST_F(FitCommercialTest, NonTransportEntryStoresTheRegisterRowAndTheInspection)
{
    open(2);
    enterCar();
    EXPECT_FALSE(screen->tabShown(frmFitCommercial::kAxle));
    const QString confirm = QStringLiteral("Please Confirm. Do you want to Save the data.");
    // Refused by the writer, the save tells so once and keeps the screen.
    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS WHERE USER_ID = 'MVI'"));
    messages.clear();
    save();
    ASSERT_EQ(messages.texts().size(), 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.texts().first(), confirm);
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Following error occured:\n")));
    EXPECT_EQ(screen->txtChasisNo->text(), QStringLiteral("CAR001"));
    EXPECT_EQ(count(QStringLiteral("PVT_MVI_CHK")), 0);
    for (const char *item : {"mnuComVehFitDtl", "mnuPvtFitChk", "mnuFitBacklog"})
        grant(QLatin1String(item));
    // Stored, it is told once.
    messages.clear();
    save();
    EXPECT_EQ(messages.texts(), (QStringList{confirm, QStringLiteral("Inspection results noted.")}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT PASSED || '/' || OFF1_CD FROM PVT_MVI_CHK WHERE CHASI_NO = 'CAR001'"))
            .toString(),
        QStringLiteral("Y/3"));
    EXPECT_EQ(value(QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE CHASI_NO = 'CAR001'")).toInt(), 7);
    EXPECT_EQ(count(QStringLiteral("TEMP_APROVE_FITNESS")), 0);
}

// A month still to come typed beside this year: the year box's check
// empties the month and tells so. A click on Save that left the year box
// stops at that notice, so that the inspector sees the emptied month before
// anything is asked or stored; his next click asks to save.
TEST_F(FitCommercialTest, AClickOnSaveStopsWhereTheCheckLeftEmptiedTheMonth)
{
    open(2);
    enterCar();
    screen->txtManuMonth->setText(QStringLiteral("12")); // today is 15-Jun-2024
    QTest::mouseClick(screen->txtManufYr, Qt::LeftButton);
    messages.clear();
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "Manufacturing Month Should Be Less Than Or Equal To Current Month.")});
    EXPECT_EQ(screen->txtManuMonth->text(), QString());
    EXPECT_EQ(count(QStringLiteral("PVT_MVI_CHK")), 0);
    messages.clear();
    messages.answer(ui::Answer::No);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please Confirm. Do you want to Save the data.")});
}

TEST_F(FitCommercialTest, NonTransportInspectionReopensWithItsResultOnlyAndTheRegisterRowStays)
{
    open(2);
    enterCar();
    save();
    screen.reset();
    // The car's register row has meanwhile been given its owner.
    database->exec(QStringLiteral("UPDATE OWNER SET O_NAME = 'ASHA RAO', ADD1 = '4 MG ROAD', CITY = 'MYSURU' "
                                  "WHERE CHASI_NO = 'CAR001'"));

    open(2);
    screen->txtChasisNo->setText(QStringLiteral("CAR001"));
    ASSERT_TRUE(screen->validateControl(screen->txtChasisNo));
    EXPECT_EQ(screen->txtEngNo->text(), QStringLiteral("CAREN1"));
    EXPECT_EQ(screen->txtColor->text(), QStringLiteral("RED"));
    EXPECT_TRUE(screen->cboVhClass->currentText().startsWith(QStringLiteral("MOTOR CAR")));
    // Only the result is taken again: the particulars are shown, not offered.
    EXPECT_FALSE(screen->txtColor->isEnabled());
    choose(screen->cboResult, QStringLiteral("FAIL"));
    screen->txtRemarks->setPlainText(QStringLiteral("BRAKES WEAK"));
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Inspection results noted."));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '/' || MAX(O_NAME) || '/' || MAX(CITY) || '/' || "
                                   "MAX(COLOR) FROM OWNER WHERE CHASI_NO = 'CAR001'"))
                  .toString(),
              QStringLiteral("1/ASHA RAO/MYSURU/RED"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '/' || MAX(PASSED) || '/' || MAX(REASON) FROM "
                                   "PVT_MVI_CHK WHERE CHASI_NO = 'CAR001'"))
                  .toString(),
              QStringLiteral("1/N/BRAKES WEAK"));

    // The next vehicle's particulars are open again.
    screen->txtChasisNo->setText(QStringLiteral("CAR002"));
    ASSERT_TRUE(screen->validateControl(screen->txtChasisNo));
    EXPECT_TRUE(screen->txtColor->isEnabled());
}

TEST_F(FitCommercialTest, AClickedTrailerIsEditedInPlace)
{
    open(1);
    enterGoodsVehicle(QStringLiteral("NEWCH1"), QStringLiteral("NEWEN1"));
    addTrailer(kTrailer);
    QStringList second = kTrailer;
    second[0] = QStringLiteral("TCH2");
    addTrailer(second);
    ASSERT_EQ(screen->TrailerListView->topLevelItemCount(), 2);

    QTreeWidgetItem *first = screen->TrailerListView->topLevelItem(0);
    const QRect place = screen->TrailerListView->visualItemRect(first);
    QTest::mouseClick(screen->TrailerListView->viewport(), Qt::LeftButton, {}, place.center());
    ASSERT_FALSE(screen->FrameTrailer->isHidden());
    EXPECT_EQ(screen->txtTrlr[0]->text(), QStringLiteral("TCH1"));
    EXPECT_EQ(screen->txtTrlr[10]->text(), QStringLiteral("8000"));
    EXPECT_TRUE(screen->cboTrlrBodyType->currentText().startsWith(QStringLiteral("TR1")));
    // Selecting the other row meanwhile does not move the edit there.
    screen->TrailerListView->setCurrentItem(screen->TrailerListView->topLevelItem(1));
    screen->txtTrlr[10]->setText(QStringLiteral("8500"));
    QTest::mouseClick(screen->cmdUpdateTrlr, Qt::LeftButton);
    EXPECT_TRUE(screen->FrameTrailer->isHidden());
    EXPECT_EQ(first->text(2), QStringLiteral("8500"));
    EXPECT_EQ(screen->TrailerListView->topLevelItem(1)->text(2), QStringLiteral("8000"));
    EXPECT_EQ(screen->TrailerListView->topLevelItem(1)->text(4), QStringLiteral("TCH2"));

    // Cancel on a stored trailer keeps it.
    QTest::mouseClick(screen->TrailerListView->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseClick(screen->cmdCancelTrailer, Qt::LeftButton);
    EXPECT_EQ(screen->TrailerListView->topLevelItemCount(), 2);
}

TEST_F(FitCommercialTest, TrailerCancelRemovesOnlyTheRowItsAddPutIn)
{
    // A pending inspection whose first trailer was stored without its laden weight.
    FitnessInspection f;
    f.strVehNo = QStringLiteral("P0000777");
    f.strRecpNo = f.strVehNo;
    f.strChasisNo = QStringLiteral("TRCH77");
    f.strFitChkDt = QStringLiteral("15-Jun-2024");
    f.strFitChkTim = QStringLiteral("11:30 AM");
    f.strFitResult = QStringLiteral("P");
    f.strFitValidity = QStringLiteral("14-Jul-2024");
    f.intVhClass = 103;
    f.strAxleTyre = QStringList(4);
    f.strAxleWt = QStringList(4);
    f.strRetrofittingDtl = QStringList(10);
    f.colTrlr = {QStringLiteral("2000><><TR1><OLD1><T1><T2><><><3000><5000><><>"),
                 QStringLiteral("2000><8000><TR1><OLD2><T1><T2><><><3000><5000><><>")};
    f.strFromForm = QStringLiteral("New Fitness");
    f.strUser = gstrUserId;
    ASSERT_EQ(clsFitness().updateFitnessInfo_Temp(f), QStringLiteral("success"));

    open(1);
    screen->txtChasisNo->setText(QStringLiteral("TRCH77"));
    ASSERT_TRUE(screen->validateControl(screen->txtChasisNo));
    ASSERT_EQ(screen->TrailerListView->topLevelItemCount(), 2);
    screen->SSTab1->setCurrentIndex(frmFitCommercial::kTrailer);
    const auto click = [this](int row) {
        const QRect place =
            screen->TrailerListView->visualItemRect(screen->TrailerListView->topLevelItem(row));
        QTest::mouseClick(screen->TrailerListView->viewport(), Qt::LeftButton, {}, place.center());
    };
    // The stored trailer without a laden weight is opened and left: both stay.
    click(0);
    ASSERT_FALSE(screen->FrameTrailer->isHidden());
    QTest::mouseClick(screen->cmdCancelTrailer, Qt::LeftButton);
    ASSERT_EQ(screen->TrailerListView->topLevelItemCount(), 2);
    EXPECT_EQ(screen->TrailerListView->topLevelItem(1)->text(4), QStringLiteral("OLD2"));
    // A row added and cancelled goes.
    QTest::mouseClick(screen->cmdAddNewTrlr, Qt::LeftButton);
    ASSERT_EQ(screen->TrailerListView->topLevelItemCount(), 3);
    QTest::mouseClick(screen->cmdCancelTrailer, Qt::LeftButton);
    EXPECT_EQ(screen->TrailerListView->topLevelItemCount(), 2);
    EXPECT_TRUE(screen->FrameTrailer->isHidden());
}

TEST_F(FitCommercialTest, ABacklogInspectionWaitsUnderItsNumberAndASecondEntryIsRefused)
{
    addBacklogVehicle();
    database->exec(QStringLiteral("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, VH_CLASS) VALUES "
                                  "('KA', 1, 'KA01  0008', 7)"));
    // A row of the register without a class (kept from before this program).
    database->exec(
        QStringLiteral("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, ADD1, CITY, CHASI_NO) VALUES "
                       "('KA', 1, 'KA01  0009', 'MG ROAD', 'CITY', 'OLDCH9')"));
    open(0, QStringLiteral("Fitness Backlog"));
    screen->txtRegNoPrefix->setText(QStringLiteral("KA01"));
    screen->txtRegNo->setText(QStringLiteral("8"));
    EXPECT_FALSE(screen->RegnNoValidate());
    EXPECT_EQ(messages.lastText(), QStringLiteral("Vehicle KA01  0008 is a Non-Transport vehicle."));

    // Loaded, its class left to be chosen; the locked parameters' notice is the run-time one.
    screen->txtRegNo->setText(QStringLiteral("9"));
    messages.clear();
    EXPECT_TRUE(screen->RegnNoValidate()) << messages.lastText().toStdString();
    EXPECT_EQ(screen->txtChasisNo->text(), QStringLiteral("OLDCH9"));
    EXPECT_EQ(screen->cboVhClass->currentIndex(), -1);
    EXPECT_EQ(screen->lblNotice->text(),
              QStringLiteral("If any mismatch in Technical Parameters, ask owner to pay Alteration Fee & MVI "
                             "approve the Alteration of Vehicle first."));

    enterBacklog();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been stored."));
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT F_CHASI_NO || '/' || FEE_RCPT_NO FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = "
                        "'KA01  0007'"))
                  .toString(),
              QStringLiteral("OLDCH7/KA01  0007"));
    EXPECT_EQ(value(QStringLiteral("SELECT RCPT_NO || '/' || REGN_NO FROM VERIFY_DTLS WHERE PUR_CD = 11 AND "
                                   "VERIFIED_FLAG IS NULL"))
                  .toString(),
              QStringLiteral("KA01  0007/KA01  0007"));

    // Entered again while it waits: the operator is told at the number.
    screen->txtRegNoPrefix->setText(QStringLiteral("KA01"));
    screen->txtRegNo->setText(QStringLiteral("7"));
    EXPECT_FALSE(screen->RegnNoValidate());
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("A fitness test of Registration No KA01  0007 waits for approval."));
    EXPECT_EQ(count(QStringLiteral("TEMP_APROVE_FITNESS")), 1);
}

TEST_F(FitCommercialTest, ARegisteredVehiclesTestIsEnteredAgainstItsFeeReceipt)
{
    addBacklogVehicle();
    const QString receipt = payFitnessFee(QStringLiteral("KA01  0007"));
    ASSERT_EQ(receipt, QStringLiteral("FT1"));
    open(1);
    ASSERT_FALSE(screen->txtRcptNo->isHidden());
    // Passed empty on the way to a new vehicle's chassis, the box asks nothing.
    EXPECT_TRUE(screen->validateControl(screen->txtRcptNo));
    EXPECT_TRUE(messages.texts().isEmpty());

    screen->txtRcptNo->setText(receipt);
    ASSERT_TRUE(screen->validateControl(screen->txtRcptNo)) << messages.lastText().toStdString();
    EXPECT_EQ(screen->mstrVehNo, QStringLiteral("KA01  0007"));
    EXPECT_TRUE(screen->mblnOldVehicle);
    EXPECT_EQ(screen->txtChasisNo->text(), QStringLiteral("OLDCH7"));
    EXPECT_FALSE(screen->txtChasisNo->isEnabled());
    EXPECT_FALSE(screen->cboVhClass->isEnabled());
    EXPECT_FALSE(screen->FrameQuery1->isHidden());
    // Its own boxes show the receipt and the number: the approval's labels stay hidden.
    EXPECT_TRUE(screen->lblCaseRcptNo->isHidden() && screen->lblCaseRegnNo->isHidden());
    EXPECT_EQ(screen->txtLastFitness->text(), QStringLiteral("01-Mar-2024"));
    choose(screen->cboOfficer, QStringLiteral("003"));
    choose(screen->cboResult, QStringLiteral("PASS"));
    screen->txtFitnessTestTime->setText(QStringLiteral("11:30 AM"));

    // Only an inspector enters a test against a fee receipt: without that
    // item (a private test's item is not enough) the writer refuses, the
    // screen keeps it all.
    database->exec(QStringLiteral(
        "DELETE FROM USR_PERMISSIONS WHERE USER_ID = 'MVI' AND INTERNAL_NAME = 'mnuComVehFitDtl'"));
    save();
    EXPECT_EQ(
        messages.lastText(),
        QStringLiteral("Following error occured:\nError: You are not authorised to enter fitness tests."));
    EXPECT_EQ(screen->mstrVehNo, QStringLiteral("KA01  0007"));
    grant(QStringLiteral("mnuComVehFitDtl"));
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been stored."));
    EXPECT_EQ(value(QStringLiteral("SELECT F_REG_NO || '/' || F_CHASI_NO || '/' || FIT_VALID_TO || '/' || "
                                   "BODY_TP FROM TEMP_APROVE_FITNESS WHERE FEE_RCPT_NO = ?"),
                    {receipt})
                  .toString(),
              QStringLiteral("KA01  0007/OLDCH7/2024-07-14/OPN"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND REGN_NO = "
                                   "'KA01  0007' AND PUR_CD = 11 AND VERIFIED_FLAG IS NULL"),
                    {receipt})
                  .toInt(),
              1);
    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM FITNESS_FEE WHERE RECP_NO = ?"), {receipt}).toInt(), 1);

    // Cleared for the next vehicle, which may be a new one typed in full.
    EXPECT_TRUE(screen->txtRcptNo->text().isEmpty());
    EXPECT_TRUE(screen->txtChasisNo->isEnabled());
    EXPECT_TRUE(screen->cboVhClass->isEnabled());
    EXPECT_TRUE(screen->FrameQuery1->isHidden());
    EXPECT_TRUE(screen->mstrVehNo.isEmpty());

    // The receipt again shows its test, waiting, to be corrected.
    screen->txtRcptNo->setText(receipt);
    ASSERT_TRUE(screen->validateControl(screen->txtRcptNo));
    EXPECT_TRUE(screen->blnFoundFitness);
    EXPECT_EQ(screen->txtFitnessValidUpto->text(), QStringLiteral("14-Jul-2024"));
    // A backlog test's number is no fee receipt here.
    screen->txtRcptNo->setText(QStringLiteral("KA01  0007"));
    EXPECT_FALSE(screen->validateControl(screen->txtRcptNo));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No fee against receipt number entered."));
}

TEST_F(FitCommercialTest, ARefusedSaveWritesNothing)
{
    open(1);
    enterGoodsVehicle(QStringLiteral("NEWCH1"), QStringLiteral("NEWEN1"));
    choose(screen->cboResult, QStringLiteral("FAIL"));
    // No validity, and no word standing in for one.
    EXPECT_EQ(screen->txtFitnessValidUpto->text(), QString());
    for (QCheckBox *box : screen->findChildren<QCheckBox *>())
        box->setChecked(true);
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Vehicle cannot fail when it has passed all tests"));

    // FAIL then PASS: the validity is computed again, never left empty.
    choose(screen->cboResult, QStringLiteral("PASS"));
    EXPECT_EQ(screen->txtFitnessValidUpto->text(), QStringLiteral("14-Jul-2024"));

    screen->txtManufYr->setText(QStringLiteral("2025"));
    save();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Manufacturing Year Can Not Greater Than Fitness Date Year.Check "
                             "Fitness Date Year And Correct It"));
    screen->txtManufYr->setText(QStringLiteral("999")); // an earlier year, compared as a number
    save(ui::Answer::No);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Please Confirm. Do you want to Save the data."));
    EXPECT_EQ(count(QStringLiteral("TEMP_APROVE_FITNESS")) + count(QStringLiteral("VERIFY_DTLS")) +
                  count(QStringLiteral("TEMP_APROVE_TRAILER")),
              0);
}

// The screen judges a fuel by its whole code, as its save reads it: fuels
// 104 and 109 are neither LPG (4) nor a battery (9), so their power is in
// H.P. and their gas kit is asked.
TEST_F(FitCommercialTest, AFuelIsJudgedByItsWholeCode)
{
    database->exec("INSERT INTO FUEL (CODE, DESCP) VALUES (4, 'LPG'), (104, 'HYDROGEN'), (9, 'BATTERY'), "
                   "(109, 'FUEL CELL')");
    open(1);
    screen->txtChasisNo->setText(QStringLiteral("GOODS104"));
    ASSERT_TRUE(screen->validateControl(screen->txtChasisNo));
    choose(screen->cboVhClass, QStringLiteral("GOODS CARRIER"));
    const struct
    {
        const char *fuel;
        const char *caption;
        bool kit;
    } cases[] = {{"PETROL", "H.P.:", false}, {"LPG", "BP:", false},        {"HYDROGEN", "H.P.:", true},
                 {"BATTERY", "BP:", false},  {"FUEL CELL", "H.P.:", true}, {"CNG", "H.P.:", true}};
    for (const auto &c : cases) {
        choose(screen->cboFuel, QLatin1String(c.fuel));
        EXPECT_EQ(screen->lblHP->text(), QLatin1String(c.caption)) << c.fuel;
        EXPECT_EQ(screen->tabShown(frmFitCommercial::kKit), c.kit) << c.fuel;
    }
}

// A trailer's body type is checked by the writer as the vehicle's is: one
// renumbered at another workstation after the list was filled is refused
// naming the code and the road (the screen opened again), nothing stored and
// the typed test kept; opened again, the new code is stored.
TEST_F(FitCommercialTest, ATrailersBodyTypeNoMasterHoldsIsRefused)
{
    open(1);
    enterGoodsVehicle(QStringLiteral("NEWCH1"), QStringLiteral("NEWEN1"));
    addTrailer(kTrailer);
    ASSERT_EQ(screen->TrailerListView->topLevelItemCount(), 1);
    database->exec("UPDATE BD_TYPE SET CODE = 'TR9' WHERE CODE = 'TR1'");
    const QString before = TestDatabase::everyRow();
    save();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral(
        "BD_TYPE holds no code TR1 (the BD_TYPE of TEMP_APROVE_TRAILER): it was renumbered or "
        "deleted after the list it was chosen from was filled. Reload the list (open the screen "
        "again) and choose again.")))
        << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    EXPECT_EQ(screen->txtChasisNo->text(), QStringLiteral("NEWCH1"));
    EXPECT_EQ(screen->TrailerListView->topLevelItemCount(), 1);

    screen.reset();
    open(1);
    enterGoodsVehicle(QStringLiteral("NEWCH1"), QStringLiteral("NEWEN1"));
    addTrailer(kTrailer, QStringLiteral("TR9"));
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been stored."));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(BD_TYPE) FROM TEMP_APROVE_TRAILER")).toString(),
              QStringLiteral("TR9"));
}

TEST_F(FitCommercialTest, TrailerUpdateRefusesALadenWeightBelowTheUnladen)
{
    open(1);
    QStringList heavy = kTrailer;
    heavy[9] = QStringLiteral("9000");
    addTrailer(heavy);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Trailer Laden Weight should not be less then Unladen Weight."));
    EXPECT_FALSE(screen->FrameTrailer->isHidden());
    screen->txtTrlr[9]->setText(QStringLiteral("2000"));
    QTest::mouseClick(screen->cmdUpdateTrlr, Qt::LeftButton);
    EXPECT_TRUE(screen->FrameTrailer->isHidden());
    const QTreeWidgetItem *row = screen->TrailerListView->topLevelItem(0);
    EXPECT_EQ(row->text(0) + row->text(1) + row->text(2) + row->text(3) + row->text(4),
              QStringLiteral("120008000TR1TCH1"));
}

// A pending test of a registered goods vehicle (fit up to 01-Jun-2024) under
// fee receipt F001 of the given date, waiting in the queue with the validity
// its test day gives.
class FitApprovalTest : public FitCommercialTest
{
protected:
    void pendingTest(const QString &receiptDate, const QString &testDate, qint64 fine = 0)
    {
        database->exec(QStringLiteral("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, ADD1, CITY, "
                                      "VH_CLASS, CHASI_NO, ENG_NO, FIT_DT) "
                                      "VALUES ('KA', 1, 'KA01AB1234', 'RAMA', 'MG ROAD', 'CITY', 103, "
                                      "'CH1234', 'EN1234', '2024-06-01')"));
        database->exec(
            QStringLiteral("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, CHASI_NO, VH_CLASS, "
                           "FEES, FINE, RECP_NO, RECP_DT) VALUES ('KA', 1, 'KA01AB1234', 'CH1234', "
                           "103, 600, ?, 'F001', ?)"),
            {fine, receiptDate});
        database->exec(
            QStringLiteral("INSERT INTO TEMP_APROVE_FITNESS (STATE_CD, RTO_CD, F_REG_NO, F_CHASI_NO, "
                           "FEE_RCPT_NO, FIT_CHK_DT, FIT_CHK_TM, FIT_RESULT, FIT_VALID_TO, OFF1_CD, "
                           "VH_CLASS, ENG_NO, SEAT_CAP, UNLD_WT, LD_WT, NORMS, BODY_TP, FUEL, COLOUR, "
                           "NOCYLS, CUBIC_CAP, WHEELBASE, MANU_YR) VALUES ('KA', 1, 'KA01AB1234', "
                           "'CH1234', 'F001', ?, '11:00 AM', 'P', ?, 3, 103, 'EN1234', 2, "
                           "5000, 12000, 1, 'OPN', 2, 'BLUE', 6, '5660', '4200', 2020)"),
            {testDate,
             *clsFitness::passValidity(QDate::fromString(testDate, Qt::ISODate), QDate(2024, 6, 1))});
        database->exec(QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, PUR_CD, REGN_NO, RCPT_NO) "
                                      "VALUES ('KA', 1, 11, 'KA01AB1234', 'F001')"));
    }
    void grantApproval()
    {
        TestDatabase::grant(QStringLiteral("MVI"), QStringLiteral("mnuGrntAprov"), QStringLiteral(",11,"));
    }
    // Opens the screen as the approval list does.
    bool openForApproval(const QString &receipt = QStringLiteral("F001"))
    {
        gblnApprovalMode = true;
        gstrScreenMode = QStringLiteral("New Fitness");
        gintFitnessMode = 0;
        gstrFitnessScreen = QStringLiteral("New Fitness");
        screen = std::make_unique<frmFitCommercial>();
        screen->txtRcptNo->setText(receipt);
        screen->txtRcptNo->setEnabled(false);
        return screen->RecpNoValidate();
    }
    QString asked;
};

// The test is approved with the validity its day gives (tested before the
// fitness of 01-Jun-2024 ran out: 30-Jun-2024), shown and stored in the
// fitness record and the register, though its entry stored the validity of
// a first entry's day, as a release that kept it on a corrected day did.
TEST_F(FitApprovalTest, ApprovalMovesThePendingTestLive)
{
    pendingTest(QStringLiteral("2024-05-28"), QStringLiteral("2024-05-30"));
    database->exec(QStringLiteral("UPDATE TEMP_APROVE_FITNESS SET FIT_VALID_TO = '2024-07-14'"));
    grantApproval();
    ASSERT_TRUE(openForApproval());
    EXPECT_EQ(gstrScreenMode, QStringLiteral("New Fitness")); // tested in time: no penalty
    ASSERT_TRUE(showActive(screen.get()));
    EXPECT_FALSE(screen->fmFit[0]->isEnabled());
    EXPECT_EQ(screen->txtChasisNo->text(), QStringLiteral("CH1234"));
    EXPECT_EQ(screen->txtFitnessValidUpto->text(), QStringLiteral("30-Jun-2024"));
    // The officer sees the receipt and the vehicle of the test he decides.
    for (const auto &[label, text] :
         {std::pair{screen->lblCaseRcptNo, "F001"}, std::pair{screen->lblCaseRegnNo, "KA01AB1234"}}) {
        EXPECT_TRUE(label->isVisible()) << text;
        EXPECT_EQ(label->text(), QLatin1String(text));
    }

    screen->txtReason->setPlainText(QStringLiteral("SEEN"));
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Please Select Approve or Disapprove."));
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been verified."));
    EXPECT_TRUE(gblnTransVerified);
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG || VERIFIED_BY FROM VERIFY_DTLS")).toString(),
              QStringLiteral("YMVI"));
    EXPECT_EQ(count(QStringLiteral("FITNESS_INFO")), 1);
    EXPECT_EQ(count(QStringLiteral("TEMP_APROVE_FITNESS")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT I.FIT_VALID_TO || ' ' || O.FIT_DT FROM FITNESS_INFO I, OWNER O "
                                   "WHERE O.REGN_NO = I.F_REG_NO"))
                  .toString(),
              QStringLiteral("2024-06-30 2024-06-30"));
}

TEST_F(FitApprovalTest, ColumnsWithoutAValueKeepTheBoxesAndTheOfficerDecidesOnTheLockedTabs)
{
    pendingTest(QStringLiteral("2024-05-28"), QStringLiteral("2024-05-30"));
    // A test stored without engine number, result, seats or colour (an older row).
    database->exec(QStringLiteral("UPDATE FITNESS_FEE SET ENG_NO = 'EN1234'"));
    database->exec(QStringLiteral("UPDATE TEMP_APROVE_FITNESS SET ENG_NO = NULL, FIT_RESULT = NULL, "
                                  "SEAT_CAP = NULL, COLOUR = ''"));
    grantApproval();
    ASSERT_TRUE(openForApproval());
    ASSERT_TRUE(showActive(screen.get()));
    EXPECT_EQ(screen->txtEngNo->text(), QStringLiteral("EN1234")); // as the fee gave it
    EXPECT_EQ(screen->cboResult->currentIndex(), -1);              // no result, no PASS
    EXPECT_EQ(screen->txtNoCyl->text(), QStringLiteral("6"));
    EXPECT_TRUE(screen->txtSeatCap->text().isEmpty());
    // Nothing on the tabs can be filled, so nothing there is asked for.
    EXPECT_TRUE(ui::isLocked(screen->txtSeatCap));
    EXPECT_TRUE(ui::isLocked(screen->cboResult));
    // A test without a result is no pass to approve: the approval is refused
    // by name, nothing decided, and the officer disapproves it instead, so
    // the case does not wait for ever.
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("is not a pass with its validity")))
        << messages.lastText().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COALESCE(VERIFIED_FLAG, '') FROM VERIFY_DTLS")).toString(),
              QString());
    EXPECT_EQ(count(QStringLiteral("FITNESS_INFO")), 0);
    QTest::mouseClick(screen->optNotVerified, Qt::LeftButton);
    screen->txtReason->setPlainText(QStringLiteral("NO RESULT ENTERED"));
    save();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Receipt No F001: Fitness test not approved. Reason: NO RESULT ENTERED"));
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG || REASON_VERIFY FROM VERIFY_DTLS")).toString(),
              QStringLiteral("NNO RESULT ENTERED"));
    EXPECT_EQ(count(QStringLiteral("FITNESS_INFO")), 0);
}

TEST_F(FitApprovalTest, AFeeNamingNoVehicleIsRefusedWithoutReadingTheRegister)
{
    database->exec(
        QStringLiteral("INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, VH_CLASS, RECP_NO, RECP_DT) "
                       "VALUES ('KA', 1, NULL, 103, 'F009', '2024-06-10')"));
    grantApproval();
    // The screen of an earlier receipt leaves no vehicle behind either.
    pendingTest(QStringLiteral("2024-05-28"), QStringLiteral("2024-05-30"));
    ASSERT_TRUE(openForApproval());
    const StatementLog log;
    screen->txtRcptNo->setText(QStringLiteral("F009"));
    EXPECT_FALSE(screen->RecpNoValidate());
    EXPECT_EQ(messages.lastText(), QStringLiteral("The fee of receipt F009 names no vehicle."));
    EXPECT_FALSE(log.statements().isEmpty());
    EXPECT_EQ(log.naming(QStringLiteral("OWNER")), QStringList());
}

TEST_F(FitApprovalTest, ABacklogInspectionIsDecidedUnderTheVehiclesNumber)
{
    addBacklogVehicle();
    enterBacklog();
    screen.reset();
    grantApproval();
    // No fee, so no late fee is asked for, although the old fitness ran out in March.
    bool penaltyAsked = false;
    frmFitCommercial::askPenalty = [&penaltyAsked](const QString &, const QString &) {
        penaltyAsked = true;
        return Print::PenaltyAnswer{};
    };
    ASSERT_TRUE(openForApproval(QStringLiteral("KA01  0007")));
    EXPECT_FALSE(penaltyAsked);
    EXPECT_EQ(gstrScreenMode, QStringLiteral("New Fitness"));
    ASSERT_TRUE(showActive(screen.get()));
    EXPECT_EQ(screen->txtRemarks->toPlainText(), QStringLiteral("BACKLOG"));
    // It has no receipt: the number it waits under is shown once, as the vehicle's.
    EXPECT_TRUE(screen->lblCaseRcptNo->isHidden() && screen->lblCaseRcptNo->text().isEmpty());
    for (const QLabel *caption : screen->findChildren<QLabel *>()) {
        if (caption->buddy() == screen->lblCaseRcptNo) {
            EXPECT_TRUE(caption->isHidden()) << caption->text().toStdString();
        }
    }
    EXPECT_TRUE(screen->lblCaseRegnNo->isVisible());
    EXPECT_EQ(screen->lblCaseRegnNo->text(), QStringLiteral("KA01  0007"));
    EXPECT_TRUE(screen->cboVhClass->currentText().startsWith(QStringLiteral("GOODS CARRIER")));
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been verified."));
    EXPECT_EQ(value(QStringLiteral("SELECT FEE_RCPT_NO || '/' || REMARK FROM FITNESS_INFO WHERE F_REG_NO = "
                                   "'KA01  0007'"))
                  .toString(),
              QStringLiteral("KA01  0007/BACKLOG"));
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(count(QStringLiteral("TEMP_APROVE_FITNESS")), 0);
    screen.reset();

    // Decided, the vehicle has its fitness record: no second backlog entry.
    gblnApprovalMode = false;
    open(0, QStringLiteral("Fitness Backlog"));
    screen->txtRegNoPrefix->setText(QStringLiteral("KA01"));
    screen->txtRegNo->setText(QStringLiteral("7"));
    EXPECT_FALSE(screen->RegnNoValidate());
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Fitness Detail is already there for Registration No KA01  0007"));
}

TEST_F(FitApprovalTest, AClassGivenNoBodyTypesIsTestedWithoutOneAndTheRegisterKeepsItsOwn)
{
    database->exec(QStringLiteral(
        "INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (61, 'CONTRACT CARRIAGE', 1)"));
    database->exec(QStringLiteral(
        "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, ADD1, CITY, VH_CLASS, CHASI_NO, ENG_NO, "
        "SEAT_CAP, UNLD_WT, LD_WT, FUEL, BODY_TP, COLOR, MANU_YR, NO_CYL, CUBIC_CAP, WHEELBASE, FIT_DT, "
        "NORMS) VALUES ('KA', 1, 'KA01  0061', 'RAMA', 'MG ROAD', 'CITY', 61, 'CCCH61', 'CCEN61', 40, 6000, "
        "9500, 2, 'BUS', 'WHITE', 2019, 6, '5660', '4200', '2024-03-01', 1)"));
    open(0, QStringLiteral("Fitness Backlog"));
    screen->txtRegNoPrefix->setText(QStringLiteral("KA01"));
    screen->txtRegNo->setText(QStringLiteral("61"));
    ASSERT_TRUE(screen->RegnNoValidate()) << messages.lastText().toStdString();
    EXPECT_EQ(screen->cboBodyType->count(), 0);
    choose(screen->cboOfficer, QStringLiteral("003"));
    choose(screen->cboResult, QStringLiteral("PASS"));
    screen->txtFitnessTestTime->setText(QStringLiteral("10:00 AM"));
    screen->txtFitnessTestDt->setText(QStringLiteral("15-Jun-2024"));
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been stored."));
    screen.reset();

    grantApproval();
    ASSERT_TRUE(openForApproval(QStringLiteral("KA01  0061")));
    ASSERT_TRUE(showActive(screen.get()));
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been verified."));
    EXPECT_EQ(value(QStringLiteral("SELECT BODY_TP || '/' || FIT_DT FROM OWNER WHERE REGN_NO = 'KA01  0061'"))
                  .toString(),
              QStringLiteral("BUS/2024-07-14"));
}

TEST_F(FitApprovalTest, AnApproverWithoutTheRightDecidesNothing)
{
    pendingTest(QStringLiteral("2024-05-28"), QStringLiteral("2024-05-30"));
    ASSERT_TRUE(openForApproval());
    ASSERT_TRUE(showActive(screen.get()));
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("You are not authorised to approve fitness tests."));
    EXPECT_EQ(count(QStringLiteral("FITNESS_INFO")), 0);
    EXPECT_TRUE(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS")).isNull());
}

// A test entered within its receipt's days opens for its decision however
// old the receipt has grown since, and is approved: the receipt's 90 days
// limit a new entry only.
TEST_F(FitApprovalTest, ATestEnteredInTimeIsDecidedWhateverItsReceiptsAge)
{
    // The receipt is 90 days old today; its test was made on its 74th day,
    // before the vehicle's fitness ran out.
    pendingTest(QStringLiteral("2024-03-17"), QStringLiteral("2024-05-30"));
    grantApproval();
    ASSERT_TRUE(openForApproval()) << messages.lastText().toStdString();
    EXPECT_EQ(gstrScreenMode, QStringLiteral("New Fitness"));
    ASSERT_TRUE(showActive(screen.get()));
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been verified."));
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS")).toString(), QStringLiteral("Y"));
}

TEST_F(FitApprovalTest, LatePenaltyIsFiftyPlusTheScheduleAndRecordsTheAmountDue)
{
    // Tested 10 days after the validity ran out; the schedule adds 20.
    pendingTest(QStringLiteral("2024-06-10"), QStringLiteral("2024-06-11"));
    database->exec(QStringLiteral("INSERT INTO PENALTY (PUR_CD, DAY_FROM, DAY_UPTO, VCH_CLASS, FLAT_PERCENT, "
                                  "FINE_AMT) VALUES (0, 1, 30, ',103,', 'F', 20)"));
    grantApproval();
    QString pending;
    frmFitCommercial::askPenalty = [&](const QString &message, const QString &amount) {
        asked = message;
        pending = amount;
        // The approver answers paid, typing a smaller figure: no receipt
        // holds the penalty, so the remark keeps the amount due, not paid.
        return Print::PenaltyAnswer{QStringLiteral("Yes"), QStringLiteral("False"),
                                    QStringLiteral("Paid Penalty Rs 1/- ")};
    };
    ASSERT_TRUE(openForApproval());
    EXPECT_EQ(pending, QStringLiteral("70"));
    EXPECT_TRUE(
        asked.contains(QStringLiteral("You Have to pay the Penalty Amount Rs 70/- for 10 delay days.")))
        << asked.toStdString();
    // Answered, the test opens (to be disapproved if the officer so decides).
    EXPECT_EQ(gstrScreenMode, QStringLiteral("New Fitness"));
    EXPECT_EQ(value(QStringLiteral("SELECT PENALTY_REMARK FROM VERIFY_DTLS")).toString(),
              QStringLiteral("Pending Penalty of Rs 70/- Not Paid  "));
    EXPECT_TRUE(
        messages.lastText().startsWith(QStringLiteral("Receipt No F001: no receipt holds the penalty of "
                                                      "Rs 70/-, so it is recorded as not paid")))
        << messages.lastText().toStdString();

    // A fine paid with the fee that covers the penalty asks nothing.
    database->exec(QStringLiteral("UPDATE FITNESS_FEE SET FINE = 70"));
    asked.clear();
    ASSERT_TRUE(openForApproval());
    EXPECT_TRUE(asked.isEmpty());
}

// A late test whose penalty no counter took opens once the officer has
// answered the penalty's question: his approval is refused before the
// question to save, naming the counter that takes the penalty, and he may
// disapprove it meanwhile (a retest, a correction): it was kept from his
// screen until a counter took a penalty for a test he meant to refuse.
TEST_F(FitApprovalTest, ALateTestOwingItsPenaltyIsDisapprovedAndItsApprovalNamesTheCounter)
{
    pendingTest(QStringLiteral("2024-06-10"), QStringLiteral("2024-06-11"));
    grantApproval();
    frmFitCommercial::askPenalty = [](const QString &, const QString &) {
        return Print::PenaltyAnswer{QStringLiteral("No"), QStringLiteral("False"), {}};
    };
    ASSERT_TRUE(openForApproval());
    ASSERT_NE(gstrScreenMode, QStringLiteral("Fail"));
    ASSERT_TRUE(showActive(screen.get()));
    EXPECT_EQ(screen->lblPenalty->text(), QStringLiteral("Pending Penalty of Rs 50/- Not Paid"));

    messages.clear();
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral(
        "owes a late penalty of Rs 50/- not paid (Rs 50/- due, Rs 0/- paid). The officer opens it by its "
        "receipt at \"Approval\" > \"Registration/Tax/Fitness\", which asks the penalty; the cashier takes "
        "it "
        "at \"Fee - Registered Vehicles\" (the line FITNESS FEE)")))
        << messages.lastText().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COALESCE(VERIFIED_FLAG, '-') FROM VERIFY_DTLS")).toString(), "-");

    QTest::mouseClick(screen->optNotVerified, Qt::LeftButton);
    screen->txtReason->setPlainText(QStringLiteral("BRAKES: RETEST"));
    save();
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Receipt No F001: Fitness test not approved. Reason: BRAKES: RETEST"));
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG || REASON_VERIFY FROM VERIFY_DTLS")).toString(),
              QStringLiteral("NBRAKES: RETEST"));
    EXPECT_EQ(count(QStringLiteral("FITNESS_INFO")), 0);
}

// A test dated before the fee receipt that pays it: the entry refuses the
// day before its question (the day typed kept), and a test an earlier
// release stored so (a day corrected to 30-May-2024 under a receipt of
// 10-Jun-2024) is not approved (its validity would have run out before the
// fee, and a late penalty gone), the refusal naming the clerk's correction
// before the question; corrected to a day on or after the receipt, it is
// approved with that day's validity. KA01AB1234 is fit up to 12-Jun-2024.
TEST_F(FitApprovalTest, ATestDatedBeforeItsReceiptIsCorrectedBeforeItsApproval)
{
    pendingTest(QStringLiteral("2024-06-10"), QStringLiteral("2024-05-30"));
    database->exec(QStringLiteral("UPDATE OWNER SET FIT_DT = '2024-06-12'"));
    grantApproval();
    ASSERT_TRUE(openForApproval());
    ASSERT_TRUE(showActive(screen.get()));
    messages.clear();
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "Error: The fitness test of KA01AB1234 under receipt F001 is dated 30-May-2024, before the "
                  "receipt was taken on 10-Jun-2024; it cannot be approved: the clerk corrects its Fitness "
                  "Date at \"Fitness/Inspection\" > \"Transport - Fitness Data Entry\" (on or after "
                  "10-Jun-2024). Nothing was decided.")});
    EXPECT_EQ(value(QStringLiteral("SELECT COALESCE(VERIFIED_FLAG, '-') FROM VERIFY_DTLS")).toString(), "-");
    EXPECT_EQ(count(QStringLiteral("FITNESS_INFO")), 0);

    // The clerk opens the receipt: a day before it is refused, and kept.
    screen.reset();
    gblnApprovalMode = false;
    open(1);
    screen->txtRcptNo->setText(QStringLiteral("F001"));
    ASSERT_TRUE(screen->validateControl(screen->txtRcptNo)) << messages.lastText().toStdString();
    EXPECT_EQ(screen->txtFitDate->text(), QStringLiteral("30-May-2024"));
    messages.clear();
    screen->txtFitDate->setText(QStringLiteral("09-Jun-2024"));
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "Fitness test date cannot be less than RECEIPT date.\n\nReceipt F001 "
                                    "of KA01AB1234 was taken on 10-Jun-2024: the test it pays is made on "
                                    "or after that day, not on 09-Jun-2024. The Fitness Date is the day "
                                    "the test was made.")});
    EXPECT_EQ(screen->txtFitDate->text(), QStringLiteral("09-Jun-2024"));
    screen->txtFitDate->setText(QStringLiteral("10-Jun-2024"));
    ASSERT_TRUE(screen->validateControl(screen->txtFitDate));
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been stored."));

    // Tested on the receipt's day, before its fitness ran out: approved.
    screen.reset();
    ASSERT_TRUE(openForApproval());
    ASSERT_TRUE(showActive(screen.get()));
    QTest::mouseClick(screen->optVerified, Qt::LeftButton);
    save();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been verified."));
    EXPECT_EQ(value(QStringLiteral("SELECT I.FIT_CHK_DT || ' ' || I.FIT_VALID_TO || ' ' || O.FIT_DT FROM "
                                   "FITNESS_INFO I, OWNER O WHERE O.REGN_NO = I.F_REG_NO"))
                  .toString(),
              QStringLiteral("2024-06-10 2024-07-11 2024-07-11"));
}

// The Last Fitness Validity box shows the validity the test's own validity
// and penalty are reckoned from: a registered vehicle's test follows the
// register's; a new vehicle's test, disapproved and waiting under the
// receipt that registered it (the register row holds that test's own
// validity), follows none, and is valid up to its day + 29 days.
TEST_F(FitApprovalTest, TheLastFitnessBoxShowsTheValidityTheTestFollows)
{
    pendingTest(QStringLiteral("2024-05-28"), QStringLiteral("2024-06-02"));
    database->exec(QStringLiteral("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'N', REASON_VERIFY = 'BLURRED'"));
    const auto shown = [this] {
        screen.reset();
        open(1);
        screen->txtRcptNo->setText(QStringLiteral("F001"));
        EXPECT_TRUE(screen->validateControl(screen->txtRcptNo)) << messages.lastText().toStdString();
        return screen->txtLastFitness->text() + "|" + screen->txtFitnessValidUpto->text();
    };
    EXPECT_EQ(shown(), QStringLiteral("01-Jun-2024|01-Jul-2024"));
    database->exec(QStringLiteral("UPDATE OWNER SET RCPT_NO = 'F001', FIT_DT = '2024-07-05'"));
    EXPECT_EQ(shown(), QStringLiteral("|01-Jul-2024"));
}

TEST_F(FitApprovalTest, PenaltyNotConfirmedKeepsTheScreenClosedAndNeedsTheRight)
{
    pendingTest(QStringLiteral("2024-05-28"), QStringLiteral("2024-06-02"));
    frmFitCommercial::askPenalty = [&](const QString &, const QString &) {
        return Print::PenaltyAnswer{QStringLiteral("Yes"), QStringLiteral("False"), QString()};
    };
    // Confirmed paid, but by a user who may not approve: nothing recorded.
    openForApproval();
    EXPECT_EQ(gstrScreenMode, QStringLiteral("Fail"));
    EXPECT_TRUE(value(QStringLiteral("SELECT REASON_VERIFY FROM VERIFY_DTLS")).isNull());

    grantApproval();
    frmFitCommercial::askPenalty = [&](const QString &, const QString &) {
        return Print::PenaltyAnswer{QString(), QStringLiteral("Cancel"), QString()};
    };
    openForApproval();
    EXPECT_EQ(gstrScreenMode, QStringLiteral("Fail"));
    EXPECT_TRUE(value(QStringLiteral("SELECT REASON_VERIFY FROM VERIFY_DTLS")).isNull());
}

using FitnessDemoOfficeTest = DemoOfficeTest;

// The approval screen shows the fittings of the test it decides: where the
// inspector's test stored none, the register's own; where he stored one,
// his, unticked ones included. The registered bus keeps its own fittings
// whatever its test holds (a change of them is an alteration's). Tried on
// the demo office's bus (every fitting), each test entered by the inspector
// and approved from the screen, the screen untouched.
TEST_F(FitnessDemoOfficeTest, TheApprovalScreenShowsTheFittingsItLeavesAndItsApprovalStands)
{
    const QString bus = QStringLiteral("KA01MB2002");
    const auto fittings = [this, &bus] {
        return database
            ->scalar(QStringLiteral("SELECT AC_FITTED || AUDIO_FITTED || VIDEO_FITTED FROM OWNER WHERE "
                                    "REGN_NO = ?"),
                     {bus})
            .toString();
    };
    ASSERT_EQ(fittings(), QStringLiteral("YYY"));
    struct Case
    {
        const char *what;
        QStringList stored;
        QString shown;
    };
    const Case cases[] = {{"no fittings stored", {}, QStringLiteral("YYY")},
                          {"the audio unticked", {"Y", "N", "Y"}, QStringLiteral("YNY")}};
    ui::ScriptedMessages messages;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Due again for each test (the one before made it fit for a year).
        fitnessDueWithinTheMonth({bus});
        const QString receipt = payServiceFee(bus, 0, 400, rt::Clock::today());
        TestDatabase::actAs(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
        const FitnessInspection f = passedTest(bus, receipt);
        clsFitness inspector;
        setFittings(inspector, c.stored);
        ASSERT_EQ(inspector.updateFitnessInfo_Temp(f), QStringLiteral("success"));

        gstrUserId = QStringLiteral("OFFICER");
        gblnApprovalMode = true;
        gstrScreenMode = QStringLiteral("New Fitness");
        gintFitnessMode = 0;
        gstrFitnessScreen = QStringLiteral("New Fitness");
        gblnTransVerified = false;
        frmFitCommercial screen;
        screen.txtRcptNo->setText(receipt);
        screen.txtRcptNo->setEnabled(false);
        ASSERT_TRUE(screen.RecpNoValidate()) << messages.texts().join('|').toStdString();
        const QString ticked = QLatin1String(screen.chkAC->isChecked() ? "Y" : "N") +
                               QLatin1String(screen.chkAudio->isChecked() ? "Y" : "N") +
                               QLatin1String(screen.chkVideo->isChecked() ? "Y" : "N");
        EXPECT_EQ(ticked, c.shown);
        QTest::mouseClick(screen.optVerified, Qt::LeftButton);
        messages.answer(ui::Answer::Yes);
        QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages.lastText(), QStringLiteral("Fitness test results have been verified."));
        EXPECT_EQ(fittings(), QStringLiteral("YYY"));
        gblnApprovalMode = false;
    }
}

TEST_F(FitnessDemoOfficeTest, EveryClassOfTheOfficeOffersItsBodyTypes)
{
    // The backlog screen lists every class of the office.
    gintFitnessMode = 0;
    gstrFitnessScreen = QStringLiteral("Fitness Backlog");
    gblnApprovalMode = false;
    frmFitCommercial screen;
    ASSERT_EQ(screen.cboVhClass->count(), count(QStringLiteral("SELECT COUNT(*) FROM VHCLASS_CD")));
    for (int i = 0; i < screen.cboVhClass->count(); ++i) {
        screen.cboVhClass->setCurrentIndex(i);
        EXPECT_GT(screen.cboBodyType->count(), 0)
            << screen.cboVhClass->currentText().simplified().toStdString();
    }
}

} // namespace
