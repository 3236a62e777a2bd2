#include "DemoOfficeFixture.h"
#include "PdfText.h"
#include "RegisterRecords.h"
#include "ScreenTest.h"
#include "fees/forms/frmFee1.h"
#include "fees/forms/frmFee2.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"

#include "platform/report/Output.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo office (15-Jun-2024): the car MA3DEMO4101 passed its showroom
// inspection (receipt N4101, audio set fitted) and waits for its fees; the
// administrator draws receipts from the book "AD".
class NewVehicleFeeTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        gblnFeeCounterOpen = true;
        capture.emplace(printouts.path());
        screen = std::make_unique<frmFee1>();
    }
    void TearDown() override
    {
        screen.reset();
        capture.reset();
        gblnFeeCounterOpen = false;
        DemoOfficeTest::TearDown();
    }
    bool lookUp(const QString &chassis)
    {
        screen->txtChasisNo->setText(chassis);
        return screen->validateControl(screen->txtChasisNo);
    }
    // The demo car found, its class left and its owner and purchase typed in.
    void bringUpTheCar(const QString &purchased = QStringLiteral("10-Jun-2024"))
    {
        ASSERT_TRUE(lookUp(QStringLiteral("MA3DEMO4101")));
        ASSERT_TRUE(screen->validateControl(screen->cboVhClass));
        screen->txtOName->setText(QStringLiteral("KAVYA MURTHY"));
        screen->txtDtPurchase->setText(purchased);
        ASSERT_TRUE(screen->validateControl(screen->txtDtPurchase));
    }
    int lineOf(int purCd) const
    {
        for (int i = 0; i < frmFee1::kLines; ++i)
            if (screen->cboFee1[size_t(i)]->currentIndex() > 0 &&
                frmFee2::purposeOf(screen->cboFee1[size_t(i)]->currentText()) == purCd)
                return i;
        return -1;
    }
    bool choose(int line, int purCd)
    {
        QComboBox *list = screen->cboFee1[size_t(line)];
        for (int i = 1; i < list->count(); ++i)
            if (frmFee2::purposeOf(list->itemText(i)) == purCd) {
                list->setCurrentIndex(i);
                return true;
            }
        return false;
    }
    void chooseOwner(int code)
    {
        QComboBox *list = screen->cboOwnerCode;
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).right(2).toInt() == code)
                list->setCurrentIndex(i);
        ASSERT_TRUE(screen->validateControl(list));
    }
    QString fine0() const { return screen->txtFine1[0]->text(); }
    // The inspector passes the taxi MA3DEMO4102 at the showroom under its
    // provisional number FT4102, which stands for its receipt until the fees
    // are taken.
    void passTheTaxi()
    {
        FitnessInspection f;
        f.strVehNo = QStringLiteral("FT4102");
        f.strRecpNo = f.strVehNo;
        f.strChasisNo = QStringLiteral("MA3DEMO4102");
        f.strFitChkDt = QStringLiteral("14-Jun-2024");
        f.strFitChkTim = QStringLiteral("03:10 PM");
        f.strFitResult = QStringLiteral("P");
        f.strFitValidity = QStringLiteral("13-Jul-2024");
        f.intVhClass = 52;
        f.intSeatCap = 5;
        f.dblUnLdWt = 1100;
        f.dblLdWt = 1500;
        f.intManuMon = 2;
        f.intManuYr = 2024;
        f.strAxleTyre = QStringList{QStringLiteral("2X155R13"), QStringLiteral("2X155R13"), {}, {}};
        f.strAxleWt = QStringList{QStringLiteral("700"), QStringLiteral("800"), {}, {}};
        f.strRetrofittingDtl = QStringList(10);
        f.strFromForm = QStringLiteral("New Fitness");
        TestDatabase::actAs(QStringLiteral("INSPECTOR"), QStringLiteral("mnuComVehFitDtl"));
        f.strUser = gstrUserId;
        ASSERT_EQ(clsFitness().updateFitnessInfo_Temp(f), QStringLiteral("success"));
        gstrUserId = QStringLiteral("ADMIN");
    }
    // The taxi's fees taken at this screen by the administrator, its fitness
    // fee with them: the screen's note of the receipt.
    QString payTheTaxisFees()
    {
        gstrUserId = QStringLiteral("ADMIN");
        if (!lookUp(QStringLiteral("MA3DEMO4102")))
            return QStringLiteral("not found");
        EXPECT_EQ(screen->cboVehType->currentText(), "1 - TRANSPORT");
        EXPECT_TRUE(screen->cboVhClass->currentText().endsWith("052"));
        if (!screen->validateControl(screen->cboVhClass) || !choose(1, 11))
            return QStringLiteral("no fitness fee offered");
        // Registration 600, the fitness fee of its category with the
        // certificate (LMV: 400 + 200), the service fee 50.
        EXPECT_EQ(screen->txtFeeAmt1[1]->text(), "600");
        EXPECT_EQ(screen->txtGrTot->text(), "1250");
        screen->txtOName->setText(QStringLiteral("RAVI CABS"));
        screen->txtDtPurchase->setText(QStringLiteral("12-Jun-2024"));
        if (!screen->validateControl(screen->txtDtPurchase))
            return QStringLiteral("purchase refused");
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::Yes);
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
        return screen->lblRcptNo->text();
    }
    // Every row of the vehicle's inspection, pending and approved, of its
    // register row and of its queue rows under its own number, in one text.
    QString inspectionRows()
    {
        QString all;
        const struct
        {
            const char *table, *key;
        } tables[] = {{"TEMP_APROVE_FITNESS", "F_REG_NO"},
                      {"FITNESS_INFO", "F_REG_NO"},
                      {"FITNESS_PAST", "F_REG_NO"},
                      {"TEMP_APROVE_AXLE", "REGN_NO"},
                      {"AXLE", "REGN_NO"},
                      {"TEMP_APROVE_TRAILER", "REGN_NO"},
                      {"TRAILER", "REGN_NO"},
                      {"TEMP_APROVE_RETROFITTING_DTL", "REGN_NO"},
                      {"RETROFITTING_DTL", "REGN_NO"},
                      {"OWNER", "REGN_NO"},
                      {"VERIFY_DTLS", "RCPT_NO"}};
        for (const auto &t : tables) {
            all += QLatin1String(t.table) + QLatin1Char('\n');
            for (db::Recordset rows =
                     gCnn.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = 'FT4102' ORDER BY 1, 2, 3, 4")
                                    .arg(QLatin1String(t.table), QLatin1String(t.key)));
                 !rows.eof(); rows.moveNext()) {
                for (int i = 0; i < rows.fieldCount(); ++i)
                    all += rows.field(i).toString() + QLatin1Char('|');
                all += QLatin1Char('\n');
            }
        }
        return all;
    }
    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    ui::ScriptedMessages messages;
    std::unique_ptr<frmFee1> screen;
};

TEST_F(NewVehicleFeeTest, OpensEmptyOnNewTypeAndCash)
{
    EXPECT_EQ(screen->windowTitle(), "NEW VEHICLE REGISTRATION - FEE");
    EXPECT_TRUE(screen->cboRegnType->currentText().startsWith('N'));
    EXPECT_EQ(screen->cboRegnType->findText("O", Qt::MatchStartsWith), -1);
    EXPECT_EQ(screen->cboMode->currentText(), "C: Cash");
    EXPECT_FALSE(screen->cboMode->isEnabled());
    EXPECT_EQ(screen->cboVehType->currentText(), "2 - NON-TRANSPORT");
    EXPECT_FALSE(ui::isLocked(screen->txtChasisNo));
    EXPECT_EQ(screen->txtGrTot->text(), "0");
}

TEST_F(NewVehicleFeeTest, AnEmptyFeeLineSendsTheCashierToTheOwnersName)
{
    // No chassis looked up yet: the lines offer nothing.
    ASSERT_TRUE(showActive(screen.get()));
    screen->dropPendingCheck();
    screen->txtOName->setFocus();
    ASSERT_EQ(screen->cboFee1[2]->count(), 0);
    screen->cboFee1[2]->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == screen->txtOName; }, 1000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

// The wheel rolled over the fee lines on the way to the totals changes no
// fee: only a list with the focus takes it.
TEST_F(NewVehicleFeeTest, TheWheelOverAnUnfocusedFeeListChangesNothing)
{
    ASSERT_TRUE(showActive(screen.get()));
    bringUpTheCar();
    screen->txtOName->setFocus();
    QApplication::processEvents();
    const QString total = screen->txtGrTot->text();
    QComboBox *line5 = screen->cboFee1[4];
    ASSERT_TRUE(line5->isEnabled() && line5->isVisible());
    const int chosen = line5->currentIndex();
    for (int notches : {-1, -1, 1})
        rollWheel(line5, notches);
    EXPECT_EQ(line5->currentIndex(), chosen);
    EXPECT_EQ(screen->txtGrTot->text(), total);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtOName);
}

TEST_F(NewVehicleFeeTest, TheLookUpRefusesWhatHasNoUsableInspection)
{
    database->exec("INSERT INTO FIT_CANCEL (REGN_NO) VALUES ('N9941')");
    database->exec("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, CHASI_NO, VH_CLASS, RCPT_NO) "
                   "VALUES ('KA', 1, 'N9941', 'MA3DEMO4141', 7, 'N9941')");
    database->exec("INSERT INTO PVT_MVI_CHK (STATE_CD, RTO_CD, REGN_NO, CHASI_NO, PASSED) "
                   "VALUES ('KA', 1, 'N9941', 'MA3DEMO4141', 'Y')");
    const struct
    {
        const char *chassis;
        const char *refusal;
    } cases[] = {
        {" AB ", "Chassis no. should be minimum of 3 digit.."},
        {"MA3EWDE1S00234567", "Chassis no. is Black Listed Due To..\n STOLEN FROM MARKET PARKING"},
        {"MA3DEMO1003",
         "Duplicate chassis number !!\n\nIf This Chassi No has not paid TAX then select TAX ONLY "
         "option."},
        // Its registration fee paid under N1001, the receipt its inspection row also bears.
        {"MA3DEMO2001",
         "Duplicate chassis number !!\n\nIf This Chassi No has not paid TAX then select TAX ONLY "
         "option."},
        {"MA3DEMO4199",
         "No Fitness Inspection against Chassis No. entered: a new vehicle is inspected by its chassis "
         "before its fee is taken: a transport vehicle at Fitness/Inspection > \"Transport - Fitness Data "
         "Entry\", any other at Fitness/Inspection > \"Non Transport - Inspection Data Entry\"; its fees "
         "are then taken at Fee > \"Fee - New Vehicle\"."},
        {"MA3DEMO4141", "Fitness data entry canceled. Please re-enter fitness data."},
    };
    for (const auto &c : cases) {
        messages.clear();
        EXPECT_FALSE(lookUp(c.chassis)) << c.chassis;
        EXPECT_EQ(messages.lastText(), c.refusal) << c.chassis;
        EXPECT_FALSE(ui::isLocked(screen->txtChasisNo));
    }
    EXPECT_EQ(screen->txtChasisNo->text(), "MA3DEMO4141") << "the box holds the number trimmed";
}

TEST_F(NewVehicleFeeTest, ACashiersMorningFromChassisToPrintedReceipt)
{
    ASSERT_TRUE(lookUp(QStringLiteral("  MA3DEMO4101 ")));
    EXPECT_TRUE(ui::isLocked(screen->txtChasisNo));
    EXPECT_TRUE(screen->cboVhClass->currentText().endsWith("007"));
    EXPECT_TRUE(screen->chkShowroomInspection->isChecked());
    EXPECT_TRUE(screen->chkAudio->isChecked());
    EXPECT_FALSE(screen->chkVideo->isChecked());
    ASSERT_TRUE(screen->validateControl(screen->cboVhClass));
    EXPECT_EQ(screen->cboCatg->currentText(), "LMV");
    EXPECT_EQ(lineOf(19), 0);
    EXPECT_FALSE(screen->cboFee1[0]->isEnabled()) << "the registration fee is fixed";
    EXPECT_EQ(screen->cboFee1[1]->findText("NEW REGISTRATION", Qt::MatchStartsWith), -1);
    EXPECT_EQ(screen->txtFeeAmt1[0]->text(), "600");
    EXPECT_GT(lineOf(84), 0);
    EXPECT_GT(lineOf(81), 0);
    EXPECT_EQ(screen->txtServiceFee->text(), "50");
    EXPECT_EQ(screen->txtGrTot->text(), "900");

    screen->txtOName->setText(QStringLiteral("KAVYA MURTHY"));
    screen->txtDtPurchase->setText(QStringLiteral("10-Jun-2024"));
    ASSERT_TRUE(screen->validateControl(screen->txtDtPurchase));
    EXPECT_EQ(fine0(), "00") << "a new car bought within the week carries no fine";
    screen->chkHypothecated->setChecked(true);
    EXPECT_EQ(screen->txtFeeAmt1[size_t(lineOf(50))]->text(), "500");
    EXPECT_EQ(screen->txtGrTot->text(), "1400");

    messages.clear();
    messages.answer(ui::Answer::Yes); // save
    messages.answer(ui::Answer::No);  // paper not set: the receipt is taken and not printed
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.texts().first(), "The total amount to be paid is = Rs.1400\n\n Do you want to save?");
    EXPECT_EQ(messages.texts().count("Click Yes if paper is set for printing receipt no AD1"), 1);
    EXPECT_TRUE(messages.texts().contains("Receipt No AD1 is saved; it was not printed."))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'AD1' AND A_REG_NO = 'N4101' AND "
                    "RECP_DT = '2024-06-15' AND PUR_CD IN (19, 50, 81, 84, 99)"),
              5);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'N4101' AND RCPT_NO = 'AD1' AND HYPO_CD = 'Y' "
              "AND O_NAME = 'KAVYA MURTHY' AND PVT_COM = 'PV' AND FIT_DT = '2039-06-14'"),
        1);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE PREFIX = 'AD'"), 2);
    EXPECT_EQ(screen->lblRcptNo->text(), "Last Receipt: AD1");
    EXPECT_TRUE(capture->jobs().isEmpty());

    // Cleared for the next vehicle; the car just served is now registered.
    EXPECT_TRUE(screen->txtChasisNo->text().isEmpty());
    EXPECT_FALSE(ui::isLocked(screen->txtChasisNo));
    EXPECT_EQ(screen->txtGrTot->text(), "0");
    EXPECT_FALSE(lookUp(QStringLiteral("MA3DEMO4101")));
    EXPECT_TRUE(messages.lastText().startsWith("Duplicate chassis number !!"));
}

TEST_F(NewVehicleFeeTest, ATransportVehicleIsFoundByItsPendingFitnessTest)
{
    passTheTaxi();
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'FT4102' AND REGN_NO = 'FT4102' AND "
                    "PUR_CD = 11 AND VERIFIED_FLAG IS NULL"),
              1);
    EXPECT_EQ(payTheTaxisFees(), "Last Receipt: AD1") << messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'FT4102' AND CHASI_NO = 'MA3DEMO4102' AND "
                    "RCPT_NO = 'AD1' AND VH_CLASS = 52 AND PVT_COM = 'PS'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'AD1' AND A_REG_NO = 'FT4102'"), 3);
    // The inspector's pass is approved with the fee, under the fee's receipt,
    // and has used its fitness fee: nothing of it is left pending.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'AD1' AND PUR_CD = 11 AND "
                    "VERIFIED_FLAG = 'Y'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'AD1' AND PUR_CD = 11 AND FLAG = 1"), 1);
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn(QStringLiteral("FT4102"), {11}), QString());
}

// The look-up finds the inspection by the rule the save checks: a test
// stored without a result (as earlier programs left some) has not failed.
TEST_F(NewVehicleFeeTest, TheLookUpFindsAnInspectionTheSaveTakes)
{
    passTheTaxi();
    for (const char *result : {static_cast<const char *>("P"), static_cast<const char *>(nullptr),
                               static_cast<const char *>("F")}) {
        SCOPED_TRACE(result ? result : "no result");
        database->exec("UPDATE TEMP_APROVE_FITNESS SET FIT_RESULT = ? WHERE F_REG_NO = 'FT4102'",
                       {result ? QVariant(QString::fromLatin1(result)) : QVariant()});
        messages.clear();
        screen = std::make_unique<frmFee1>();
        EXPECT_EQ(lookUp(QStringLiteral("MA3DEMO4102")), !result || *result != 'F')
            << messages.texts().join('|').toStdString();
    }
}

// A new registration disposed of takes its vehicle back to its inspection:
// the pass approved with the fees waits again as the inspector left it, no
// entry of the registration is left waiting under the vehicle's number, and
// the taxi pays again at this screen. The disposal's own record stays with
// its receipt when the vehicle is disposed of a second time.
TEST_F(NewVehicleFeeTest, ADisposedRegistrationSendsTheTaxiBackToItsInspectionAndItPaysAgain)
{
    passTheTaxi();
    const QString inspected = inspectionRows();
    ASSERT_EQ(payTheTaxisFees(), "Last Receipt: AD1") << messages.texts().join('|').toStdString();
    ASSERT_NE(inspectionRows(), inspected);
    // The clerk enters the registration against the receipt.
    clsRegistration::OwnerDetails entry = ownerDetails(QStringLiteral("FT4102"), QStringLiteral("New Owner"));
    entry.strRcptNo = QStringLiteral("AD1");
    entry.strFound = QStringLiteral("|blnFoundOwner|");
    entry.strOwnerDtl[0] = QStringLiteral("RAVI CABS");
    entry.strOwnerDtl[23] = QStringLiteral("MA3DEMO4102");
    gstrUserId = QStringLiteral("CLERK");
    entry.strDealCd = gstrUserId;
    ASSERT_EQ(clsRegistration().updateOwnerDet(entry), "success");
    ASSERT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'AD1' AND PUR_CD = 19 AND "
                    "VERIFIED_FLAG IS NULL"),
              1);

    // The administrator disposes of the registration and of the fitness fee
    // with it, as the receipt's status offers them.
    const auto dispose = [](const QString &receipt) {
        gstrUserId = QStringLiteral("ADMIN");
        return clsRegistrationFees().RejectReceiptTransactions(
            receipt, QStringLiteral("FT4102"), QStringLiteral("19,11"), QStringLiteral("APPLICANT WITHDREW"),
            gstrUserId, true);
    };
    ASSERT_EQ(dispose(QStringLiteral("AD1")), "success");
    EXPECT_EQ(inspectionRows(), inspected);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = 'FT4102' AND RCPT_NO = 'AD1' AND "
                    "ADMIN_REASON = 'Receipt Disposed/Rejected' AND ADMIN_BY = 'ADMIN'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'AD1' AND VERIFIED_FLAG = 'R' AND "
                    "VERIFIED_BY = 'ADMIN' AND PUR_CD IN (19, 11)"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = 'AD1'"), 0);

    messages.clear();
    ASSERT_EQ(payTheTaxisFees(), "Last Receipt: AD2") << messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'FT4102' AND RCPT_NO = 'AD2'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = 'FT4102' AND FEE_RCPT_NO = 'AD2'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'AD2' AND PUR_CD = 11 AND "
                    "VERIFIED_FLAG = 'Y'"),
              1);

    // Disposed of again, the taxi is back at its inspection once more, and
    // the first receipt still shows what was disposed of on it.
    ASSERT_EQ(dispose(QStringLiteral("AD2")), "success");
    EXPECT_EQ(inspectionRows(), inspected);
    for (const char *receipt : {"AD1", "AD2"})
        EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = ? AND VERIFIED_FLAG = 'R'",
                        {QLatin1String(receipt)}),
                  2)
            << receipt;
}

TEST_F(NewVehicleFeeTest, AFailedSaveKeepsEveryEntryAndPrintsNothing)
{
    bringUpTheCar();
    screen->txtFitnessValidity->setText(QStringLiteral("20-Jun-2024"));
    database->exec("UPDATE RCPTNO_MAST SET EXPIRED = 'Y'");
    messages.clear();
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    // Said before the question, which is not asked.
    EXPECT_EQ(messages.texts(), QStringList{"Error: NoBook"});
    EXPECT_FALSE(screen->lblRcptNo->isVisible());
    EXPECT_EQ(screen->txtChasisNo->text(), "MA3DEMO4101");
    EXPECT_EQ(screen->txtOName->text(), "KAVYA MURTHY");
    EXPECT_EQ(screen->txtDtPurchase->text(), "10-Jun-2024");
    EXPECT_EQ(screen->txtFitnessValidity->text(), "20-Jun-2024") << "the validity is not moved on";
    EXPECT_EQ(screen->txtGrTot->text(), "900");
    EXPECT_TRUE(capture->jobs().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'N4101'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'N4101' AND RCPT_NO = 'N4101'"), 1);

    // The book issued again: the save stores the validity of a new car's
    // registration, fifteen years less a day from the day it is registered.
    database->exec("UPDATE RCPTNO_MAST SET EXPIRED = NULL WHERE PREFIX = 'AD'");
    messages.answer(ui::Answer::Yes);
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'N4101' AND RCPT_NO = 'AD1' AND "
                    "FIT_DT = '2039-06-14'"),
              1)
        << messages.texts().join('|').toStdString();
}

// A new car's registration runs from the day it is registered, by its type:
// fifteen years less a day, an ex-army car five; the save stores it whatever
// the type chosen last.
TEST_F(NewVehicleFeeTest, TheSaveStoresACarsRegistrationValidityByItsType)
{
    for (const auto &[type, validity] : {std::pair{'N', "2039-06-14"}, {'A', "2029-06-14"}}) {
        TearDown();
        SetUp();
        bringUpTheCar();
        for (int i = 0; i < screen->cboRegnType->count(); ++i)
            if (screen->cboRegnType->itemText(i).startsWith(QLatin1Char(type)))
                screen->cboRegnType->setCurrentIndex(i);
        ASSERT_TRUE(screen->cboRegnType->currentText().startsWith(QLatin1Char(type)));
        messages.answer(ui::Answer::Yes); // save
        messages.answer(ui::Answer::Yes); // the paper
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
        EXPECT_EQ(database
                      ->scalar("SELECT REGN_DT || ' ' || FIT_DT FROM OWNER WHERE CHASI_NO = 'MA3DEMO4101' "
                               "AND RCPT_NO = 'AD1'")
                      .toString(),
                  QStringLiteral("2024-06-15 ") + QLatin1String(validity))
            << type << messages.texts().join('|').toStdString();
    }
}

TEST_F(NewVehicleFeeTest, AChassisPaidAtAnotherCounterMeanwhileIsRefusedAtSave)
{
    bringUpTheCar();
    // Another counter takes the car's fees after this one found it.
    frmFee1 second;
    second.txtChasisNo->setText(QStringLiteral("MA3DEMO4101"));
    ASSERT_TRUE(second.validateControl(second.txtChasisNo));
    ASSERT_TRUE(second.validateControl(second.cboVhClass));
    second.txtOName->setText(QStringLiteral("KAVYA MURTHY"));
    second.txtDtPurchase->setText(QStringLiteral("10-Jun-2024"));
    ASSERT_TRUE(second.validateControl(second.txtDtPurchase));
    messages.answer(ui::Answer::Yes);
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(second.cmdSave, Qt::LeftButton);
    ASSERT_EQ(second.lblRcptNo->text(), "Last Receipt: AD1") << messages.texts().join('|').toStdString();

    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(messages.lastText().startsWith("Error: Duplicate chassis number !!"))
        << messages.lastText().toStdString();
    EXPECT_EQ(screen->txtOName->text(), "KAVYA MURTHY");
    EXPECT_EQ(screen->txtGrTot->text(), "900");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 19 AND A_REG_NO = 'N4101'"), 1);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE PREFIX = 'AD'"), 2);
}

TEST_F(NewVehicleFeeTest, TheSaveRefusesIncompleteOrImpossibleParticulars)
{
    bringUpTheCar();
    screen->txtOName->clear();
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Some of the required fields are missing.");

    screen->txtOName->setText(QStringLiteral("KAVYA MURTHY"));
    screen->txtDtPurchase->setText(QStringLiteral("15-Dec-2023")); // made in January 2024
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Purchase year should not be less than manufacture year");

    database->exec("UPDATE OWNER SET MANU_MON = 3 WHERE REGN_NO = 'N4101'");
    screen->txtDtPurchase->setText(QStringLiteral("20-Feb-2024"));
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), "Purchase year & month should not be less than manufacture year & month");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'N4101'"), 0);
}

TEST_F(NewVehicleFeeTest, TheLateFineFollowsThePurchaseDateAndTheOwnership)
{
    database->exec("INSERT INTO PENALTY (PUR_CD, DAY_FROM, DAY_UPTO, VCH_CLASS, FLAT_PERCENT, FINE_AMT) "
                   "VALUES (19, 1, 9999, 'ALL', NULL, 250)");
    bringUpTheCar(QStringLiteral("08-Jun-2024"));
    EXPECT_EQ(fine0(), "00") << "seven days: within the week's grace";
    // The grace is a new vehicle's: the same date judged under another type
    // is fined, and under the new type again is not.
    for (const auto &[type, fine] : {std::pair{'D', "250"}, {'N', "00"}}) {
        for (int i = 0; i < screen->cboRegnType->count(); ++i)
            if (screen->cboRegnType->itemText(i).startsWith(QLatin1Char(type)))
                screen->cboRegnType->setCurrentIndex(i);
        ASSERT_TRUE(screen->cboRegnType->currentText().startsWith(QLatin1Char(type)));
        EXPECT_EQ(fine0(), fine) << type;
        EXPECT_EQ(screen->txtGrTot->text(), type == 'D' ? "1150" : "900");
    }
    screen->txtDtPurchase->setText(QStringLiteral("07-Jun-2024"));
    ASSERT_TRUE(screen->validateControl(screen->txtDtPurchase));
    EXPECT_EQ(fine0(), "250");
    EXPECT_EQ(screen->txtGrTot->text(), "1150");

    chooseOwner(5); // a government vehicle pays no fine
    EXPECT_EQ(fine0(), "00");
    EXPECT_EQ(screen->txtGrTot->text(), "900");
    chooseOwner(5);
    chooseOwner(1);
    EXPECT_EQ(fine0(), "250") << "leaving code 5 twice does not lose the fine";

    // A fine set aside under code 5 never comes back over the date's own.
    chooseOwner(5);
    screen->txtDtPurchase->setText(QStringLiteral("12-Jun-2024"));
    ASSERT_TRUE(screen->validateControl(screen->txtDtPurchase));
    chooseOwner(1);
    EXPECT_EQ(fine0(), "00");
    EXPECT_EQ(screen->txtGrTot->text(), "900");

    screen->txtDtPurchase->setText(QStringLiteral("16-Jun-2024"));
    EXPECT_FALSE(screen->validateControl(screen->txtDtPurchase));
    EXPECT_EQ(messages.lastText(), "Purchase date must be less than today's date");
}

TEST_F(NewVehicleFeeTest, LeavingTheFoundChassisAgainKeepsTheLines)
{
    bringUpTheCar();
    screen->chkHypothecated->setChecked(true);
    const int line = lineOf(50);
    ASSERT_GT(line, 0);
    ASSERT_TRUE(lookUp(QStringLiteral("MA3DEMO4101")));
    EXPECT_EQ(lineOf(50), line);
    EXPECT_EQ(screen->txtOName->text(), "KAVYA MURTHY");
    EXPECT_EQ(screen->txtGrTot->text(), "1400");

    QTest::mouseClick(screen->cmdClear, Qt::LeftButton);
    EXPECT_FALSE(ui::isLocked(screen->txtChasisNo));
    ASSERT_TRUE(lookUp(QStringLiteral("MA3DEMO4101")));
    EXPECT_EQ(lineOf(50), -1) << "after Clear the look-up starts afresh";
}

TEST_F(NewVehicleFeeTest, FeeLinesTakeTheirHeadsAndBoxStates)
{
    database->exec("INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) "
                   "VALUES (21, 'OTHER FEE', 0, NULL, ',N,')");
    bringUpTheCar();
    const int free = lineOf(81) + 1;
    ASSERT_TRUE(choose(free, 21));
    EXPECT_TRUE(screen->txtFeeAmt1[size_t(free)]->isEnabled()) << "the cashier types this amount";
    EXPECT_FALSE(screen->txtFine1[size_t(free)]->isEnabled());
    ASSERT_TRUE(choose(free, 50));
    EXPECT_FALSE(screen->txtFeeAmt1[size_t(free)]->isEnabled()) << "another head is priced by the schedule";
    EXPECT_TRUE(screen->txtFine1[size_t(free)]->isEnabled());
    EXPECT_EQ(screen->txtFeeAmt1[size_t(free)]->text(), "500");

    // The same head on a second line is dropped when the line is left.
    ASSERT_TRUE(choose(free + 1, 50));
    EXPECT_TRUE(screen->validateControl(screen->cboFee1[size_t(free + 1)]));
    EXPECT_EQ(screen->cboFee1[size_t(free + 1)]->currentIndex(), -1);
    EXPECT_EQ(screen->txtGrTot->text(), "1400");

    // Unticking the audio box closes the gap below it.
    const int audio = lineOf(81);
    screen->chkAudio->setChecked(false);
    EXPECT_EQ(lineOf(81), -1);
    EXPECT_EQ(lineOf(50), audio);
    EXPECT_EQ(screen->txtGrTot->text(), "1300");
}

// An office whose fee schedule names the heads of tax and the service fee
// among the new vehicle's fees: no line offers them (the road tax counter
// takes the tax, the screen adds the service fee itself).
TEST_F(NewVehicleFeeTest, NoLineOffersAHeadOfTaxOrTheServiceFee)
{
    database->exec("UPDATE ACTION SET SHOW_IN = ',N,T1,' WHERE A_CODE IN (58, 59, 99)");
    bringUpTheCar();
    for (int line = 0; line < frmFee1::kLines; ++line) {
        const QComboBox *list = screen->cboFee1[size_t(line)];
        ASSERT_GT(list->count(), 1) << line;
        for (int i = 0; i < list->count(); ++i)
            EXPECT_FALSE(QList<int>({58, 59, 99}).contains(frmFee2::purposeOf(list->itemText(i))) &&
                         !list->itemText(i).isEmpty())
                << line << " " << list->itemText(i).simplified().toStdString();
    }
}

// A line shows an amount only under its fee head: the look-up ticks the
// inspection's fee boxes and takes the fees of the class it gives (the
// class list is locked, no key reaches it), their fees with their heads;
// the class left again changes nothing.
TEST_F(NewVehicleFeeTest, NoLineShowsAnAmountWithoutItsFeeHead)
{
    const auto headless = [this] {
        QStringList lines;
        for (int i = 0; i < frmFee1::kLines; ++i) {
            const auto n = size_t(i);
            if (!screen->cboFee1[n]->currentText().trimmed().isEmpty())
                continue;
            const bool months = screen->txtPeriod[n]->isVisibleTo(screen.get());
            if (screen->txtFeeAmt1[n]->text().toDouble() != 0 || screen->txtTot1[n]->text().toDouble() != 0 ||
                months)
                lines << QStringLiteral("line %1: %2 %3 %4")
                             .arg(i)
                             .arg(screen->txtFeeAmt1[n]->text(), screen->txtTot1[n]->text(),
                                  months ? screen->lblPeriod[n]->text() : QString());
        }
        return lines;
    };
    ASSERT_TRUE(lookUp(QStringLiteral("MA3DEMO4101")));
    ASSERT_TRUE(screen->chkAudio->isChecked() && screen->chkShowroomInspection->isChecked());
    EXPECT_EQ(headless().join(", ").toStdString(), "");
    EXPECT_GT(lineOf(81), 0);
    EXPECT_GT(lineOf(84), 0);
    const QString total = screen->txtGrTot->text();
    EXPECT_GT(total.toDouble(), 0);
    ASSERT_TRUE(screen->validateControl(screen->cboVhClass));
    EXPECT_EQ(headless().join(", ").toStdString(), "");
    EXPECT_EQ(screen->txtGrTot->text(), total);
}

} // namespace
