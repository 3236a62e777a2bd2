#include "CounterWriters.h"
#include "DemoOfficeFixture.h"
#include "PdfText.h"
#include "RegisterRecords.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/globals.h"
#include "fees/forms/frmFee2.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"
#include "register/vehicle/clsCheck.h"

#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The demo office (15-Jun-2024), a cashier with the shared book "A", and the
// registered-vehicle fee screen in its services mode.
class FeeCollectionTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        gstrFeeMode = QStringLiteral("R");
        gblnFeeCounterOpen = true;
        capture.emplace(printouts.path());
        screen = std::make_unique<frmFee2>();
    }
    void TearDown() override
    {
        screen.reset();
        capture.reset();
        gstrFeeMode.clear();
        gblnFeeCounterOpen = false;
        DemoOfficeTest::TearDown();
    }
    bool lookUp(const QString &series, const QString &number)
    {
        screen->txtVehNo->setText(series);
        screen->txtVehNONum->setText(number);
        return screen->validateControl(screen->txtVehNONum);
    }
    // Chooses the head of a purpose on a line; false when the line does not offer it.
    bool choose(int line, int purCd)
    {
        QComboBox *list = screen->cboFee1[size_t(line)];
        for (int i = 1; i < list->count(); ++i) {
            if (frmFee2::purposeOf(list->itemText(i)) == purCd) {
                list->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }
    // Types the series and the number and leaves the number box with Tab, as a cashier does.
    void typeVehicle(const QString &series, const QString &number)
    {
        screen->txtVehNo->setFocus();
        QTest::keyClicks(screen->txtVehNo, series);
        QTest::keyClick(screen->txtVehNo, Qt::Key_Tab);
        QTest::keyClicks(screen->txtVehNONum, number);
        QTest::keyClick(screen->txtVehNONum, Qt::Key_Tab);
    }
    // Saves the screen as the cashier does: pays and sets the paper; the
    // receipt's number, empty when none was issued.
    QString save()
    {
        messages.answer(ui::Answer::Yes); // You have to pay Rs. ...
        messages.answer(ui::Answer::Yes); // the paper
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
        const QString shown = screen->lblPmtNo->text();
        return shown.startsWith(QLatin1String("Last Receipt Printed: ")) ? shown.section(' ', -1) : QString();
    }
    QString lastPrintout() const
    {
        return capture->jobs().isEmpty() ? QString() : pdfText(capture->jobs().constLast().pdfPath);
    }
    // A new car of the demo office registered here, each step through the
    // writer its screen uses: its fees at the new-vehicle counter (unless
    // paid under feeReceipt) with the registration validity the counter
    // gives it, the clerk's entry with the given body type, and the officer's
    // approval. The number allotted.
    QString registerHere(const QString &provisional, QString feeReceipt, const QString &chassis,
                         const QString &bodyType)
    {
        clsRegistration reg;
        const QDate day = rt::Clock::today();
        const QString today = rt::formatDate(day);
        const QString validity = rt::formatDate(reg.newVehicleValidity(day, day, QStringLiteral("N"), 7));
        if (feeReceipt.isEmpty()) {
            feeReceipt = reg.updateNewVehicle(newCarFees(provisional, chassis, QStringLiteral("KAVYA MURTHY"),
                                                         today, validity, gstrUserId));
            EXPECT_FALSE(feeReceipt.startsWith(QLatin1String("Error"))) << feeReceipt.toStdString();
        }
        clsRegistration::OwnerDetails d = ownerDetails(provisional, QStringLiteral("New Owner"));
        d.strRegnDt = today;
        d.strRcptNo = feeReceipt;
        d.strDealCd = gstrUserId;
        d.strOpDt = today;
        d.strFound = QStringLiteral("|blnFoundOwner|");
        for (const auto &[i, text] :
             {std::pair{13, QStringLiteral("7")}, std::pair{23, chassis}, std::pair{25, bodyType},
              std::pair{26, QStringLiteral("WHITE")}, std::pair{29, validity},
              std::pair{32, QStringLiteral("L")}, std::pair{49, QStringLiteral("LMV")}})
            d.strOwnerDtl[i] = text;
        EXPECT_EQ(reg.updateOwnerDet(d), "success");
        // Its life-time tax taken at the tax counter, as the approval needs.
        collectTax(provisional, QStringLiteral("L"), today, validity, 5000, gstrUserId, today);
        ApprovalQueue::noteShownCase(feeReceipt, 19);
        const QString approved =
            reg.updateOwnerDetVerify(provisional, feeReceipt, true, {}, gstrUserId, today);
        EXPECT_TRUE(approved.startsWith(QLatin1String("VerifySuccess-"))) << approved.toStdString();
        return approved.mid(14);
    }
    // A car registered seventy days ago on a temporary registration of
    // ninety days, not kept here before: entered from its papers at the backlog
    // with the given body type, and approved.
    void enterTemporaryRegistration(const QString &number, const QString &chassis, const QString &bodyType)
    {
        const QDate day = rt::Clock::today();
        clsRegistration::OwnerDetails d = ownerDetails(number, QStringLiteral("Owner Backlog"));
        d.strRegnDt = rt::formatDate(day.addDays(-70));
        d.strDealCd = gstrUserId;
        d.strOpDt = rt::formatDate(day);
        for (const auto &[i, text] :
             {std::pair{13, QStringLiteral("7")}, std::pair{23, chassis}, std::pair{25, bodyType},
              std::pair{29, rt::formatDate(day.addDays(20))}, std::pair{32, QStringLiteral("L")},
              std::pair{49, QStringLiteral("LMV")}})
            d.strOwnerDtl[i] = text;
        const std::optional<QString> text = BacklogText::build(d);
        ASSERT_TRUE(text.has_value());
        ASSERT_EQ(clsRegistration().updateTempAprove(number, ApprovalQueue::kBacklogPurpose, *text,
                                                     gstrUserId, d.strOpDt),
                  "success");
        std::optional<clsRegistration::OwnerDetails> entered = BacklogText::parse(*text);
        ASSERT_TRUE(entered.has_value());
        entered->strRegnNo = number;
        entered->strRcptNo = number;
        entered->strDealCd = gstrUserId;
        entered->strOpDt = d.strOpDt;
        entered->strFromForm = QStringLiteral("Owner Backlog");
        ApprovalQueue::noteShownCase(number, ApprovalQueue::kBacklogPurpose);
        ASSERT_EQ(clsRegistration().updateOwnerDet(*entered), "success");
    }
    QString amount(int line) const { return screen->txtFeeAmt1[size_t(line)]->text(); }
    QString fine(int line) const { return screen->txtFine1[size_t(line)]->text(); }
    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    ui::ScriptedMessages messages;
    std::unique_ptr<frmFee2> screen;
};

TEST_F(FeeCollectionTest, LookUpShowsTheVehicleAndOffersTheHeadsOfItsClass)
{
    EXPECT_FALSE(lookUp("KA01MA", "0"));
    EXPECT_EQ(messages.lastText(), "Wrong Vehicle No.");
    EXPECT_FALSE(lookUp("KA01MA", "9999"));
    EXPECT_EQ(messages.lastText(), "Registration No does not exist, Please check!!");
    EXPECT_FALSE(screen->cmdSave->isEnabled());

    EXPECT_TRUE(lookUp("KA01MA", "1002"));
    EXPECT_EQ(screen->txtOName->text(), "SUMA RAO");
    EXPECT_EQ(screen->txtRegnDt->text(), "10-Mar-2021");
    EXPECT_EQ(screen->cboCatg->currentText(), "LMV");
    EXPECT_TRUE(screen->chkHypothecated->isChecked());
    EXPECT_TRUE(screen->cmdSave->isEnabled());
    EXPECT_EQ(screen->cboFee1[0]->itemText(0), "");
    EXPECT_FALSE(choose(0, 0)) << "fitness heads go to transport vehicles only";
    EXPECT_TRUE(choose(0, 39));
}

TEST_F(FeeCollectionTest, EachPurposePricesItsLineByItsRule)
{
    ASSERT_TRUE(lookUp("KA01MA", "1003")); // class 7, registered 01-Jul-2018, not hypothecated
    const struct
    {
        int purCd;
        bool kept;
        const char *amount;
        const char *box; // the last box shown, or empty
    } cases[] = {
        {9, true, "600", ""}, // the fee of a new registration
        // Its transfer fee (E1001, 300 and the add-on of a car older than
        // five years) waits for its entry: no second fee, the line takes
        // only the rest of that transfer's late fee.
        {39, true, "0", "Receipt E1001 of "},
        {54, true, "200", ""},
        {88, true, "200", ""},
        {20, false, "00", "Vehicle's Registration is Valid Upto "},
        {51, false, "00", "Vehicle: KA01MA1003 is not hypothecated."},
    };
    for (const auto &c : cases) {
        messages.clear();
        ASSERT_TRUE(choose(0, c.purCd)) << c.purCd;
        EXPECT_EQ(screen->cboFee1[0]->currentIndex() > 0, c.kept) << c.purCd;
        EXPECT_EQ(amount(0), c.amount) << c.purCd;
        if (*c.box) {
            EXPECT_TRUE(messages.lastText().startsWith(c.box)) << messages.lastText().toStdString();
        }
        screen->cboFee1[0]->setCurrentIndex(0);
    }
    EXPECT_EQ(screen->txtGrTot->text(), "0");
    EXPECT_EQ(screen->txtServiceFee->text(), "00");
}

// The office's own registrations carry a body type: they pay every fee as
// it falls due, and a car registered here holds its registration for fifteen
// years, so its renewal is not due. Only a vehicle the register holds on its
// provisional number is judged by its body (it renews only as a bare
// chassis, whose body is yet to be built); cars entered from the backlog on
// short papers renew whatever their body.
TEST_F(FeeCollectionTest, ACarRegisteredHerePaysItsTransferAndARegisteredCarRenewsWhateverItsBody)
{
    // The body type the program takes as a bare chassis, among the office's body types.
    TestDatabase::holdCodes(QStringLiteral("BD_TYPE"), {"BR1"});
    const QString car =
        registerHere(QStringLiteral("N4101"), {}, QStringLiteral("MA3DEMO4101"), QStringLiteral("HAT"));
    ASSERT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ? AND BODY_TP = 'HAT'", {car}), 1);
    enterTemporaryRegistration(QStringLiteral("KA01ZZ0001"), QStringLiteral("MA3TEMP0001"),
                               QStringLiteral("BR1"));
    enterTemporaryRegistration(QStringLiteral("KA01ZZ0002"), QStringLiteral("MA3TEMP0002"),
                               QStringLiteral("HAT"));

    // Whether a vehicle stands on its temporary registration is the
    // register's word, as the road tax counter reads it
    // (ProvisionalNumber::standsOn): only a vehicle on its provisional number
    // is judged by its body. A car the register holds registered, entered
    // from the backlog on papers valid for ninety days, renews whatever its
    // body (it had been refused for its built body, judged by its validity).
    ASSERT_TRUE(lookUp(QStringLiteral("KA01ZZ"), QStringLiteral("0001")))
        << messages.texts().join('|').toStdString();
    ASSERT_TRUE(choose(0, 20));
    EXPECT_EQ(amount(0), "400") << messages.texts().join('|').toStdString();
    screen->cboFee1[0]->setCurrentIndex(0);
    messages.clear();
    ASSERT_TRUE(lookUp(QStringLiteral("KA01ZZ"), QStringLiteral("0002")))
        << messages.texts().join('|').toStdString();
    ASSERT_TRUE(choose(0, 20));
    EXPECT_FALSE(
        messages.texts().contains(QStringLiteral("Renewal is applicable with Bare Chassis body type only")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(amount(0), "400") << messages.texts().join('|').toStdString();
    screen->cboFee1[0]->setCurrentIndex(0);

    // The car registered here is not due for renewal, and pays its transfer,
    // made out to the transferee.
    messages.clear();
    ASSERT_TRUE(lookUp(car.left(6), car.mid(6))) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->txtFitnessValidity->text(),
              rt::formatDate(rt::addMonths(rt::Clock::today(), 180).addDays(-1)));
    ASSERT_TRUE(choose(0, 20));
    EXPECT_EQ(messages.texts(),
              QStringList{"Vehicle's Registration is Valid Upto " + screen->txtFitnessValidity->text() +
                          ", Vehicle is not due for Renewal of Registration."});
    EXPECT_TRUE(screen->cboFee1[0]->currentText().isEmpty());
    EXPECT_EQ(screen->txtGrTot->text(), "0");
    ASSERT_TRUE(choose(0, 39));
    EXPECT_EQ(amount(0), "2700"); // 300 and the add-on of a car under five years old
    screen->txtSaleDt->setText(rt::formatDate(rt::Clock::today()));
    messages.clear();
    messages.answerInput(QStringLiteral("PRAKASH RAO"));
    const QString receipt = save();
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(
        count("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = ?", {receipt, car}),
        2750);
    const QString pdf = lastPrintout();
    EXPECT_TRUE(pdf.contains("PRAKASH RAO")) << pdf.toStdString();
}

// A head the vehicle may not take is refused before the question that
// would give up what was typed on the line: the cashier's transfer line,
// its sale date and the late fee he typed stay as they were, and the total
// with them. KA01HS4301 is not due for renewal and not hypothecated.
TEST_F(FeeCollectionTest, AHeadRefusedOverATypedLineKeepsTheLineAndAsksNothing)
{
    ASSERT_TRUE(lookUp(QStringLiteral("KA01HS"), QStringLiteral("4301")))
        << messages.texts().join('|').toStdString();
    ASSERT_TRUE(choose(0, 39));
    screen->txtSaleDt->setText(rt::formatDate(rt::Clock::today().addDays(-40)));
    ASSERT_TRUE(screen->validateControl(screen->txtSaleDt)) << messages.texts().join('|').toStdString();
    QLineEdit *typedFine = screen->txtFine1[0];
    typedFine->setFocus();
    typedFine->selectAll();
    QTest::keyClicks(typedFine, "500");
    QTest::keyClick(typedFine, Qt::Key_Tab);
    const QString fee = amount(0);
    const QString total = screen->txtGrTot->text();
    ASSERT_EQ(fine(0), "500");
    const struct
    {
        int purCd;
        QString refusal;
    } refused[] = {
        {20, "Vehicle's Registration is Valid Upto " + screen->txtFitnessValidity->text() +
                 ", Vehicle is not due for Renewal of Registration."},
        {51, "Vehicle: KA01HS4301 is not hypothecated."},
    };
    for (const auto &head : refused) {
        messages.clear();
        ASSERT_TRUE(choose(0, head.purCd)) << head.purCd;
        EXPECT_EQ(messages.texts(), QStringList{head.refusal}) << "no question before the refusal";
        EXPECT_EQ(frmFee2::purposeOf(screen->cboFee1[0]->currentText()), 39) << head.purCd;
        EXPECT_EQ(amount(0), fee);
        EXPECT_EQ(fine(0), "500") << "the typed late fee is kept";
        EXPECT_EQ(screen->txtGrTot->text(), total);
    }
    // The line chosen again after a refusal still asks before the typed fine goes.
    messages.clear();
    messages.answer(ui::Answer::No);
    ASSERT_TRUE(choose(0, 54));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(
        messages.texts().value(0).startsWith("The values typed for TRANSFER OF OWNERSHIP are not saved."))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(fine(0), "500");
}

// A fee of a vehicle whose road tax is behind: the cashier is asked, naming
// the road tax counter, before the money is taken, and told what of each head
// waits for the tax as its roads really pass the tax gate: a conversion's
// entry and approval and its certificate; a fitness test goes on and only its
// certificate waits. No keeps the screen and takes nothing; Yes takes the
// fee. A head nothing waits for is taken without a question.
struct TaxBehindHead
{
    const char *name;
    int purCd;
    const char *waits; // what the question says waits; empty: nothing is asked
};

class TaxBehindHeads : public FeeCollectionTest, public ::testing::WithParamInterface<TaxBehindHead>
{
public:
    static std::string name(const ::testing::TestParamInfo<TaxBehindHead> &info) { return info.param.name; }
};

TEST_P(TaxBehindHeads, AFeeOfAVehicleBehindWithItsTaxIsAskedWhatWaitsForTheTax)
{
    const TaxBehindHead c = GetParam();
    // Ten days before its fitness runs out, the carrier's tax is behind and
    // its test due.
    const QDate fit = database->scalar("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01TX2002'").toDate();
    ASSERT_TRUE(fit.isValid());
    rt::Clock::setFixed(QDateTime(fit.addDays(-10), QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("ADMIN"));
    ASSERT_FALSE(clsCheck().chkTaxClear(QStringLiteral("KA01TX2002"), Main::getServerDate()));
    ASSERT_TRUE(lookUp(QStringLiteral("KA01TX"), QStringLiteral("2002")))
        << messages.texts().join('|').toStdString();
    ASSERT_TRUE(choose(0, c.purCd)) << messages.texts().join('|').toStdString();
    const QString head = screen->cboFee1[0]->currentText();
    const qint64 before = count("SELECT COUNT(*) FROM ACCOUNT", {});
    messages.clear();
    if (QLatin1String(c.waits).isEmpty()) {
        EXPECT_FALSE(save().isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_FALSE(messages.texts().join('|').contains("Tax is not clear"))
            << messages.texts().join('|').toStdString();
        return;
    }
    messages.answer(ui::Answer::No);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(
        messages.texts()[0].startsWith("Vehicle KA01TX2002: Tax is not clear: its road tax is paid up to "));
    EXPECT_TRUE(messages.texts()[0].endsWith(QStringLiteral("Until then, of what this receipt pays: ") +
                                             QLatin1String(c.waits) +
                                             QStringLiteral(" Take the fee now all the same?")))
        << messages.texts()[0].toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT", {}), before);
    EXPECT_EQ(screen->cboFee1[0]->currentText(), head);

    messages.answer(ui::Answer::Yes);
    EXPECT_FALSE(save().isEmpty()) << messages.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Heads, TaxBehindHeads,
    ::testing::Values(
        TaxBehindHead{
            "Conversion", 49,
            "CONVERSION OF VEHICLE: its entry at Registration > \"Transaction Data Entry(New)\" and "
            "the approval of it are refused, and no certificate of registration (Print > "
            "\"Certificates\" > \"R.C. /Tax Card\") is printed."},
        TaxBehindHead{"Fitness", 0,
                      "FITNESS FEE: its test is entered at Fitness/Inspection > \"Transport - Fitness Data "
                      "Entry\" and decided by the officer at Approval > \"Registration/Tax/Fitness\" all the "
                      "same, but no fitness certificate (Print > \"Certificates\" > \"Fitness Ceritficate\") "
                      "is printed."},
        TaxBehindHead{"Particulars", 53, ""}),
    TaxBehindHeads::name);

// No fee list offers a head no fee line takes, whatever screens the
// office's fee schedule names it for: the heads of tax (the road tax
// counter's) and the service fee (every receipt's own). "Fee - Tax Related"
// ("T") then offers the demo's vehicles nothing, and says where the tax is
// taken.
TEST_F(FeeCollectionTest, NoListOffersAHeadOfTaxOrTheServiceFee)
{
    database->exec("INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES "
                   "(97, 'SPECIAL TAX', 0, NULL, ',R,T,'), (98, 'DEALER TAX', 0, NULL, ',R,T,')");
    database->exec("UPDATE ACTION SET SHOW_IN = ',R,T,' WHERE A_CODE IN (58, 59, 99)");
    const QList<int> untaken{58, 59, 97, 98, 99};
    for (const char *mode : {"R", "T"}) {
        gstrFeeMode = QLatin1String(mode);
        screen = std::make_unique<frmFee2>();
        for (const auto &[series, number] : {std::pair{"KA01TX", "2002"}, std::pair{"KA01HS", "4301"}}) {
            messages.clear();
            ASSERT_TRUE(lookUp(QLatin1String(series), QLatin1String(number)))
                << messages.texts().join('|').toStdString();
            QStringList offered;
            for (int i = 1; i < screen->cboFee1[0]->count(); ++i)
                offered << screen->cboFee1[0]->itemText(i).simplified();
            for (const QString &item : offered)
                EXPECT_FALSE(untaken.contains(frmFee2::purposeOf(item))) << mode << " " << item.toStdString();
            if (QLatin1String(mode) == QLatin1String("R")) {
                EXPECT_FALSE(offered.isEmpty());
                continue;
            }
            EXPECT_TRUE(offered.isEmpty()) << offered.join('|').toStdString();
            EXPECT_EQ(
                messages.texts(),
                QStringList{QStringLiteral("No fee is offered for vehicle %1%2 at this screen: the office's "
                                           "fee schedule names none here for its class. A head of tax "
                                           "(road tax, additional tax, special tax, dealer's tax) is taken "
                                           "at the road tax counter, Tax > \"Road Tax - Collection\".")
                                .arg(QLatin1String(series), QLatin1String(number))});
            EXPECT_FALSE(screen->cboFee1[0]->isEnabled());
        }
    }
}

// A head numbered past 999 is itself, not the head of its last three digits,
// and the service fee the screen adds is no line of its own.
TEST_F(FeeCollectionTest, AHeadNumberedPast999IsItselfAndTheServiceFeeIsChargedOnce)
{
    database->exec("INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) "
                   "VALUES (1053, 'PARTICULAR OF RC FOR COURT', 700, NULL, ',R,')");
    database->exec("INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE, A_HEAD) VALUES (1053, 'R', 'DUP')");
    ASSERT_TRUE(lookUp("KA01MA", "1003"));
    const QString owner = screen->txtOName->text();
    for (int i = 0; i < screen->cboFee1[0]->count(); ++i)
        EXPECT_NE(frmFee2::purposeOf(screen->cboFee1[0]->itemText(i)), 99)
            << screen->cboFee1[0]->itemText(i).toStdString();
    ASSERT_TRUE(choose(0, 53));
    ASSERT_TRUE(choose(1, 1053));
    EXPECT_TRUE(screen->validateControl(screen->cboFee1[1]));
    EXPECT_EQ(frmFee2::purposeOf(screen->cboFee1[1]->currentText()), 1053)
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(amount(1), "700");
    ASSERT_TRUE(choose(2, 1053));
    EXPECT_TRUE(screen->validateControl(screen->cboFee1[2]));
    EXPECT_EQ(messages.lastText(), "This Transaction you have already selected.");
    EXPECT_TRUE(screen->cboFee1[2]->currentText().isEmpty());
    EXPECT_EQ(screen->txtGrTot->text(), "950");

    messages.clear();
    const QString receipt = save();
    ASSERT_FALSE(receipt.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(PUR_CD || '=' || FEES) FROM (SELECT * FROM ACCOUNT WHERE "
                           "RECP_NO = ? ORDER BY PUR_CD)",
                           {receipt})
                  .toString(),
              "53=200,99=50,1053=700");
    // The receipt is made out to the registered owner and names each head.
    const QString pdf = lastPrintout();
    EXPECT_TRUE(pdf.contains(owner)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Particular of rc for cour")) << pdf.toStdString();
}

// Every figure of the fee lines and every instrument field shows whole, on
// the monitor of a counter, however the screen lays itself out.
TEST_F(FeeCollectionTest, EveryAmountAndInstrumentBoxShowsItsLongestText)
{
    ASSERT_TRUE(showActive(screen.get()));
    screen->cboPaymentMode->setCurrentIndex(1); // a draft
    QApplication::processEvents();
    ASSERT_TRUE(partsOffTheMonitor(screen.get()).isEmpty());
    std::vector<std::pair<QLineEdit *, QString>> boxes = {
        {screen->txtServiceFee, "999999"},  {screen->txtGrTot, "49999990"},
        {screen->txtDraftNo, "1234567890"}, {screen->txtDraftDate, "10-Dec-2026"},
        {screen->txtDraftAmt, "999999"},    {screen->txtBranchName, "MG ROAD BRANCH"}};
    for (int i = 0; i < frmFee2::kLines; ++i) {
        boxes.emplace_back(screen->txtFeeAmt1[size_t(i)], "999999");
        boxes.emplace_back(screen->txtFine1[size_t(i)], "999999");
        boxes.emplace_back(screen->txtTot1[size_t(i)], "1999998");
    }
    for (const auto &[box, text] : boxes)
        EXPECT_TRUE(showsWhole(box, text)) << box->objectName().toStdString() << " " << box->width();
}

TEST_F(FeeCollectionTest, TheSmartCardConversionClearsEveryOtherLine)
{
    ASSERT_TRUE(lookUp("KA01MA", "1003"));
    ASSERT_TRUE(choose(0, 39));
    ASSERT_TRUE(choose(1, 54));
    messages.clear();
    ASSERT_TRUE(choose(2, 88));
    EXPECT_EQ(messages.texts(),
              QStringList{"Cannot select any other fee with the conversion of Paper RC to Smart Card fee."});
    EXPECT_TRUE(screen->cboFee1[0]->currentText().isEmpty());
    EXPECT_TRUE(screen->cboFee1[1]->currentText().isEmpty());
    EXPECT_EQ(frmFee2::purposeOf(screen->cboFee1[2]->currentText()), 88);
    EXPECT_EQ(screen->txtGrTot->text(), "250");
}

TEST_F(FeeCollectionTest, AnExemptedFeeAsksForItsCRRNumber)
{
    database->exec("INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) "
                   "VALUES (93, 'FEE EXEMPTED', 0, NULL, ',R,')");
    ASSERT_TRUE(lookUp("KA01MA", "1003"));
    ASSERT_TRUE(choose(0, 93));
    EXPECT_FALSE(screen->txtCRRNo->isEnabled());
    messages.answerInput(std::nullopt);
    EXPECT_TRUE(screen->validateControl(screen->cboFee1[0]));
    EXPECT_TRUE(screen->cboFee1[0]->currentText().isEmpty()) << "no number, no exempted line";

    // An answer the box's rule does not take whole is refused, not joined.
    ASSERT_TRUE(choose(0, 93));
    messages.clear();
    messages.answerInput(QStringLiteral(" crr 4101 "));
    EXPECT_TRUE(screen->validateControl(screen->cboFee1[0]));
    EXPECT_TRUE(screen->cboFee1[0]->currentText().isEmpty());
    EXPECT_EQ(messages.lastText(),
              "CRR No/Remarks takes letters and digits only: the answer holds the blank. "
              "Nothing was taken.");
    EXPECT_EQ(screen->txtCRRNo->text(), "");

    ASSERT_TRUE(choose(0, 93));
    messages.answerInput(QStringLiteral(" crr4101 "));
    EXPECT_TRUE(screen->validateControl(screen->cboFee1[0]));
    EXPECT_EQ(frmFee2::purposeOf(screen->cboFee1[0]->currentText()), 93);
    EXPECT_EQ(screen->txtCRRNo->text(), "CRR4101") << "the box's own rule: capitals and digits";
}

TEST_F(FeeCollectionTest, TheTransferAddOnByAge)
{
    const struct
    {
        bool transport;
        const char *category;
        int vhClass;
        bool older;
        double addOn;
    } cases[] = {
        {false, "LMV", 7, false, 2400}, {false, "LMV", 7, true, 1900}, {false, "", 3, true, 270},
        {false, "", 16, false, 1900},   {true, "THR", 60, true, 300},  {true, "HGV", 110, false, 3700},
        {true, "XX", 60, false, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clsRegistrationFees::transferAddOn(c.transport, c.category, c.vhClass, c.older), c.addOn)
            << c.vhClass;
    EXPECT_EQ(frmFee2::bankCode("SBIN: STATE BANK"), "SBIN");
    EXPECT_EQ(frmFee2::bankCode("12: CANARA BANK"), "12");
}

// The paper not set, the receipt is taken and not printed, which the cashier
// is told once: the screen is cleared and may be left. The next receipt,
// the paper set, prints.
TEST_F(FeeCollectionTest, ACashReceiptIsPostedFromTheBookAndPrinted)
{
    ASSERT_TRUE(lookUp("KA01MA", "1003"));
    ASSERT_TRUE(choose(0, 88));
    EXPECT_EQ(screen->txtServiceFee->text(), "50");
    EXPECT_EQ(screen->txtGrTot->text(), "250");
    messages.clear();
    messages.answer(ui::Answer::Yes); // pay
    messages.answer(ui::Answer::No);  // the paper is not set
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.texts().first(), "You have to pay Rs. 250, continue?");
    EXPECT_EQ(messages.texts().count("Click Yes if paper is set for printing Receipt No AD1"), 1);
    EXPECT_EQ(messages.lastText(), "Receipt No AD1 is saved; it was not printed.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'AD1' AND A_REG_NO = 'KA01MA1003' AND "
                    "RECP_DT = '2024-06-15' AND DEAL_CD = 'ADMIN'"),
              2);
    EXPECT_EQ(screen->lblPmtNo->text(), "Last Receipt Printed: AD1");
    EXPECT_TRUE(capture->jobs().isEmpty());
    EXPECT_TRUE(screen->cboFee1[0]->currentText().isEmpty()) << "cleared for the next vehicle";

    ASSERT_TRUE(lookUp("KA01MA", "1001"));
    ASSERT_TRUE(choose(0, 88));
    messages.clear();
    messages.answer(ui::Answer::Yes); // pay
    messages.answer(ui::Answer::Yes); // the paper is set
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'AD2' AND A_REG_NO = 'KA01MA1001'"), 2);
    ASSERT_EQ(capture->jobs().size(), 1) << messages.texts().join('|').toStdString();
    const QString pdf = pdfText(capture->jobs().constLast().pdfPath);
    EXPECT_TRUE(pdf.contains("AD2")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("250")) << pdf.toStdString();
}

TEST_F(FeeCollectionTest, AFailedPostingKeepsTheLinesAndLogsNothing)
{
    ASSERT_TRUE(lookUp("KA01MA", "1003"));
    ASSERT_TRUE(choose(0, 88));
    database->exec("UPDATE RCPTNO_MAST SET EXPIRED = 'Y'");
    messages.clear();
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    // Said before the question, which is not asked.
    EXPECT_EQ(messages.texts(), QStringList{"Following error occured:\nError: NoBook"});
    EXPECT_EQ(frmFee2::purposeOf(screen->cboFee1[0]->currentText()), 88);
    EXPECT_TRUE(capture->jobs().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01MA1003' AND PUR_CD = 88"), 0);
}

TEST_F(FeeCollectionTest, NegativeAndZeroAmountsAreRefused)
{
    ASSERT_TRUE(lookUp("KA01MA", "1003"));
    ASSERT_TRUE(choose(0, 88));
    screen->txtFine1[0]->setText("-150");
    EXPECT_FALSE(screen->validateControl(screen->txtFine1[0]));
    EXPECT_EQ(messages.lastText(), "Negative amount is not allowed.");
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    EXPECT_FALSE(messages.texts().contains("You have to pay Rs. 100, continue?"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01MA1003' AND PUR_CD = 88"), 0);
}

// The screen worked by the keyboard, as a cashier does all day: Clear and Exit
// never ask the number box left behind to be valid.
TEST_F(FeeCollectionTest, ClearPutsTheFocusInTheSeriesAndAsksNothing)
{
    ASSERT_TRUE(showActive(screen.get()));
    for (const char *number : {"0", "2101"}) { // a refused number, then a served vehicle
        messages.clear();
        typeVehicle("KA01MC", number);
        screen->txtVehNONum->setFocus(); // back in the number box, as after a refusal
        messages.clear();
        QTest::keyClick(screen->txtVehNONum, Qt::Key_C, Qt::AltModifier);
        QTest::qWait(200); // the button's animated click
        EXPECT_TRUE(messages.shown().isEmpty()) << number << ": " << messages.texts().join('|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), screen->txtVehNo) << number;
        EXPECT_TRUE(screen->txtVehNo->text().isEmpty());
        EXPECT_TRUE(screen->txtVehNONum->text().isEmpty());
        // The next vehicle is typed straight away.
        QTest::keyClicks(screen->txtVehNo, "KA01MC");
        QTest::keyClick(screen->txtVehNo, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), screen->txtVehNONum);
        QTest::keyClicks(screen->txtVehNONum, "2101");
        QTest::keyClick(screen->txtVehNONum, Qt::Key_Tab);
        EXPECT_EQ(screen->txtOName->text(), "MEENA CABS") << messages.texts().join('|').toStdString();
        screen->txtVehNONum->setFocus();
        QTest::keyClick(screen->txtVehNONum, Qt::Key_C, Qt::AltModifier);
        QTest::qWait(200);
    }
}

TEST_F(FeeCollectionTest, ExitClosesAtTheFirstPressWhateverTheNumberBoxHolds)
{
    // Alt+X, Esc, and a click on the button; the number box left empty behind.
    for (const auto key : {Qt::Key_X, Qt::Key_Escape, Qt::Key_unknown}) {
        screen = std::make_unique<frmFee2>();
        ASSERT_TRUE(showActive(screen.get()));
        screen->txtVehNo->setFocus();
        QTest::keyClicks(screen->txtVehNo, "KA01MC");
        QTest::keyClick(screen->txtVehNo, Qt::Key_Tab);
        messages.clear();
        if (key == Qt::Key_unknown)
            QTest::mouseClick(screen->cmdExit, Qt::LeftButton);
        else
            QTest::keyClick(screen->txtVehNONum, key, key == Qt::Key_X ? Qt::AltModifier : Qt::NoModifier);
        QTest::qWait(200);
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_FALSE(screen->isVisible());
    }
}

// A date refused by its check keeps the focus with its text selected, and
// Ctrl+A selects it again once the caret has moved: what is typed next
// replaces it, in a box that is full.
TEST_F(FeeCollectionTest, ARefusedDateIsReplacedByTheNextOneTyped)
{
    ASSERT_TRUE(showActive(screen.get()));
    ASSERT_TRUE(lookUp("KA01MA", "1003"));
    ASSERT_TRUE(choose(0, 39));
    screen->dropPendingCheck();
    QLineEdit *sale = screen->txtSaleDt;
    sale->setFocus();
    QApplication::processEvents();
    const QString future = rt::formatDate(rt::Clock::today().addDays(5));
    const QString past = rt::formatDate(rt::Clock::today().addDays(-3));
    QTest::keyClicks(sale, future);
    QTest::keyClick(sale, Qt::Key_Tab);
    EXPECT_EQ(messages.lastText(), "Sale/Auction Date should be between Registration date and Current Date.");
    ASSERT_EQ(QApplication::focusWidget(), sale);
    EXPECT_EQ(sale->selectedText(), future);

    QTest::mouseClick(sale, Qt::LeftButton, {}, QPoint(sale->width() - 4, sale->height() / 2));
    ASSERT_FALSE(sale->hasSelectedText());
    QTest::keyClick(sale, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(sale, past);
    EXPECT_EQ(sale->text(), past);
    messages.clear();
    QTest::keyClick(sale, Qt::Key_Tab);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_NE(QApplication::focusWidget(), sale);
}

TEST_F(FeeCollectionTest, ADateIsTypedAsTheBoxShowsDates)
{
    ASSERT_TRUE(showActive(screen.get()));
    typeVehicle("KA01MC", "2101");
    ASSERT_EQ(screen->txtOName->text(), "MEENA CABS") << messages.texts().join('|').toStdString();
    screen->cboPaymentMode->setCurrentIndex(1); // a draft
    screen->dropPendingCheck();
    screen->txtDraftDate->setFocus();
    messages.clear();
    QTest::keyClicks(screen->txtDraftDate, "10-Dec-2026");
    EXPECT_EQ(screen->txtDraftDate->text().toStdString(), "10-Dec-2026");
    QTest::keyClick(screen->txtDraftDate, Qt::Key_Return);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(screen->txtDraftDate->text().toStdString(), "10-Dec-2026");
    // In small letters too, and shown the way the office writes dates.
    screen->txtDraftDate->clear();
    screen->txtDraftDate->setFocus();
    QTest::keyClicks(screen->txtDraftDate, "9-dec-2026");
    QTest::keyClick(screen->txtDraftDate, Qt::Key_Return);
    EXPECT_EQ(screen->txtDraftDate->text().toStdString(), "09-Dec-2026");
}

} // namespace

namespace {

// The dates asked with a transfer and a change of address show whole
// ("28-Dec-2026") beside the fee lines.
TEST_F(FeeCollectionTest, TheSaleAndEntryDateBoxesShowAWholeDate)
{
    ASSERT_TRUE(lookUp("KA01MA", "1003"));
    ASSERT_TRUE(choose(0, 39));
    ASSERT_TRUE(choose(1, 54));
    ASSERT_TRUE(showActive(screen.get()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    for (QLineEdit *box : {screen->txtSaleDt, screen->txtEntryDt}) {
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        EXPECT_TRUE(showsWhole(box, "28-Dec-2026")) << box->objectName().toStdString() << " " << box->width();
    }
}

} // namespace

namespace {

// A screen filled before another counter took the rest of the waiting
// transfer's late fee: its save is refused before any question, naming what
// is still owed and what to do, and its lines stay. Looked up again, the line
// asks what is still owed of that late fee: nothing.
TEST_F(FeeCollectionTest, AScreenFilledBeforeAnotherCounterTookTheRestOfALateFeeIsToldBeforeAnyQuestion)
{
    // The day E1001, KA01MA1003's transfer fee, was paid (its sale that day).
    const QDate paid = database->scalar("SELECT RECP_DT FROM ACCOUNT WHERE RECP_NO = 'E1001'").toDate();
    rt::Clock::setFixed(QDateTime(paid, QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("ADMIN"));
    const auto otherCounter = [&](double fine, const QDate &sold) {
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = QStringLiteral("KA01MA1003");
        posting.strRcptDt = rt::formatDate(paid);
        posting.strUserName = gstrUserId;
        posting.strPayMode = QStringLiteral("C");
        posting.lines.intFeeCodes[0] = 39;
        posting.lines.dblFines[0] = fine;
        posting.strLateFeeFrom[0] = rt::formatDate(sold);
        posting.dblCashAmt = fine;
        return clsRegistrationFees().updateAccount(posting);
    };
    // The cashier clears the screen and types the car: a look-up afresh.
    const auto priceTransfer = [&](const QDate &sold) {
        screen->cmdClear->click();
        EXPECT_TRUE(lookUp("KA01MA", "1003")) << messages.texts().join('|').toStdString();
        EXPECT_TRUE(choose(0, 39));
        screen->txtSaleDt->setText(rt::formatDate(sold));
        EXPECT_TRUE(screen->validateControl(screen->txtSaleDt)) << messages.texts().join('|').toStdString();
    };
    const auto refusedBeforeAnyQuestion = [&](const QString &told) {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::Yes);
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
        ASSERT_FALSE(messages.texts().isEmpty());
        EXPECT_TRUE(messages.texts().first().startsWith("Following error occured:\nError: " + told))
            << messages.texts().join('|').toStdString();
        EXPECT_FALSE(messages.texts().join('|').contains("You have to pay")) << "no question before it";
        EXPECT_TRUE(capture->jobs().isEmpty());
    };

    // The rest of E1001's late fee, sold sixty days before: another counter
    // takes it first.
    priceTransfer(paid.addDays(-60));
    EXPECT_EQ(fine(0), "1100");
    ASSERT_FALSE(otherCounter(1100, paid.addDays(-60)).startsWith("Error"));
    refusedBeforeAnyQuestion(
        QStringLiteral("Nothing more is owed of the late fee of the transfer of receipt "
                       "E1001 for the Sale/Auction Date %1 (late fee paid Rs. 1100): the "
                       "clerk enters the transfer under receipt E1001 with that date.")
            .arg(rt::formatDate(paid.addDays(-60))));
    EXPECT_EQ(fine(0), "1100");
    priceTransfer(paid.addDays(-60));
    EXPECT_EQ(fine(0), "0");
    EXPECT_EQ(count("SELECT SUM(FINE) FROM ACCOUNT WHERE A_REG_NO = 'KA01MA1003' AND PUR_CD = 39"), 1100);
}

// Two transfers of KA01MA1003 wait: this office's E1001 and RTO HASSAN's
// HSN/9 (recorded here, paid ten days before). Choosing the transfer line,
// the cashier is asked whose late fee's rest it takes and chooses E1001; the
// sale date prices E1001's rest. Meanwhile E1001 is entered and approved:
// the save is refused before any question, naming the look-up again, and
// nothing is taken. Looked up again, HSN/9 alone waits and the line is
// HASSAN's without a question, but HASSAN's earlier sale can no longer be
// recorded after E1001's: its rest is refused on the Sale/Auction Date.
TEST_F(FeeCollectionTest, TheCashierChoosesWhoseRestTheLineTakesAndATransferDecidedMeanwhileIsRefused)
{
    const QDate paid = database->scalar("SELECT RECP_DT FROM ACCOUNT WHERE RECP_NO = 'E1001'").toDate();
    rt::Clock::setFixed(QDateTime(paid, QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("ADMIN"));
    const QString car = QStringLiteral("KA01MA1003");
    clsRegistrationFees::ManualPosting elsewhere;
    elsewhere.strVehNo = car;
    elsewhere.strOthOffRcptNo = QStringLiteral("HSN/9");
    elsewhere.strOthOffRcptDt = rt::formatDate(paid.addDays(-10));
    elsewhere.strOthOffname = QStringLiteral("RTO HASSAN");
    elsewhere.strUserName = gstrUserId;
    elsewhere.strOpDate = rt::formatDate(paid);
    elsewhere.lines.intFeeCodes[0] = 39;
    elsewhere.lines.dblFees[0] = 2200;
    ASSERT_EQ(clsRegistrationFees().updateManualAccount(elsewhere), "success");
    const QString sold = rt::formatDate(paid.addDays(-60));
    const auto priceTransfer = [&] {
        EXPECT_TRUE(lookUp("KA01MA", "1003")) << messages.texts().join('|').toStdString();
        EXPECT_TRUE(choose(0, 39));
        screen->txtSaleDt->setText(sold);
        EXPECT_TRUE(screen->validateControl(screen->txtSaleDt)) << messages.texts().join('|').toStdString();
    };

    // Nothing proposed: an empty answer names no transfer, and the line goes.
    messages.clear();
    messages.answerInput(QString());
    EXPECT_TRUE(lookUp("KA01MA", "1003")) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(choose(0, 39));
    EXPECT_EQ(messages.lastText(), "Type a number from 1 to 2: choose the Transfer of Ownership line again.");
    EXPECT_EQ(screen->cboFee1[0]->currentIndex(), -1);
    screen->cmdClear->click();
    messages.clear();
    messages.answerInput(QStringLiteral("1"));
    priceTransfer();
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().first().title, "Transfer of Ownership");
    EXPECT_EQ(
        messages.shown().first().text,
        QStringLiteral("Transfers of vehicle KA01MA1003 wait for their entry or approval:\r\n1. Receipt "
                       "E1001, paid on %1\r\n2. Receipt HSN/9 of RTO HASSAN, paid on %2\r\n\r\nType the "
                       "number of the transfer whose late fee's rest this line takes:")
            .arg(rt::formatDate(paid), rt::formatDate(paid.addDays(-10))));
    EXPECT_EQ(fine(0), "1100");
    // Meanwhile the clerk enters E1001 sold on its day, and the officer approves it.
    QStringList entry = transferTo(QStringLiteral("1"));
    entry[12] = rt::formatDate(paid);
    entry[13] = rt::formatDate(paid);
    entry[16] = QStringLiteral("01-Jul-2018");
    ASSERT_EQ(clsRegistration().UpdateTransfer("E1001", car, 39, entry, gstrUserId, rt::formatDate(paid),
                                               false, {}, {}, true),
              "success");
    ApprovalQueue::noteShownCase(QStringLiteral("E1001"), 39);
    ASSERT_EQ(clsRegistration().UpdateTransfer("E1001", car, 39, entry, gstrUserId, rt::formatDate(paid),
                                               true, QStringLiteral("Y"), {}, false),
              "VerifySuccess");

    messages.clear();
    messages.answer(ui::Answer::Yes);
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(
        messages.texts().first(),
        "Following error occured:\nError: The rest of the late fee was priced for the transfer of receipt "
        "E1001, which no longer waits for its entry or approval: look the vehicle up again at \"Fee - "
        "Registered Vehicles\". Nothing was saved.");
    EXPECT_FALSE(messages.texts().join('|').contains("You have to pay")) << "no question before it";
    EXPECT_EQ(fine(0), "1100");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01MA1003' AND PUR_CD = 39 AND FINE > 0"), 0);

    // Looked up again, HSN/9 alone waits and the line is HASSAN's without a
    // question; but HASSAN's sale, made before E1001's, can no longer be
    // recorded after E1001's approval: no rest is taken for it.
    screen->cmdClear->click();
    messages.clear();
    EXPECT_TRUE(lookUp("KA01MA", "1003")) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(choose(0, 39));
    EXPECT_FALSE(messages.texts().join('|').contains("Type the number")) << "one transfer waits";
    messages.clear();
    screen->txtSaleDt->setText(sold);
    EXPECT_FALSE(screen->validateControl(screen->txtSaleDt));
    EXPECT_EQ(
        messages.lastText(),
        QStringLiteral("Registration No KA01MA1003 has passed to its present owner ASHA by the sale of %1 "
                       "(receipt E1001), approved already: this transfer's sale of %2 was made before it "
                       "and cannot be recorded after it. The administrator, or a user given Registration > "
                       "Administration > \"Dispose/Reject Receipt\", disposes of receipt HSN/9 of RTO "
                       "HASSAN there.")
            .arg(rt::formatDate(paid), sold));
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01MA1003' AND PUR_CD = 39 AND FINE > 0"), 0);
}

} // namespace

namespace {

// KA01HS4301 (a car registered 01-Apr-2015) passed to ASHA by a sale made
// 77 days ago, approved: the counter's transfer line takes a sale date only
// where the transfer's entry takes it, told when the date is typed and by
// the writer, before any question; the late fee it prices is that of a
// date the entry records.
TEST_F(FeeCollectionTest, ANewTransferIsPricedOnlyOnASaleDateItsEntryTakes)
{
    const QString car = QStringLiteral("KA01HS4301");
    const QDate today = rt::Clock::today();
    const QDate approvedSale = today.addDays(-77);
    const QDate firstPaid = today.addDays(-70);
    // The sale approved: its fee, its entry and its approval on the day it was paid.
    rt::Clock::setFixed(QDateTime(firstPaid, QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("ADMIN"));
    const auto transferLine = [&](double fee, double fine, const QDate &sold) {
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = car;
        posting.strRcptDt = rt::formatDate(rt::Clock::today());
        posting.strUserName = gstrUserId;
        posting.strPayMode = QStringLiteral("C");
        posting.lines.intFeeCodes[0] = 39;
        posting.lines.dblFees[0] = fee;
        posting.lines.dblFines[0] = fine;
        posting.strLateFeeFrom[0] = rt::formatDate(sold);
        posting.dblCashAmt = fee + fine;
        return clsRegistrationFees().updateAccount(posting);
    };
    const auto enterAndApprove = [&](const QString &receipt, const QDate &sold, const QString &buyer) {
        QStringList entry = transferTo(QStringLiteral("1"));
        entry[0] = buyer;
        entry[12] = rt::formatDate(rt::Clock::today());
        entry[13] = rt::formatDate(sold);
        entry[16] = QStringLiteral("01-Apr-2015");
        const QString day = rt::formatDate(rt::Clock::today());
        EXPECT_EQ(
            clsRegistration().UpdateTransfer(receipt, car, 39, entry, gstrUserId, day, false, {}, {}, true),
            "success");
        ApprovalQueue::noteShownCase(receipt, 39);
        EXPECT_EQ(clsRegistration().UpdateTransfer(receipt, car, 39, entry, gstrUserId, day, true,
                                                   QStringLiteral("Y"), {}, false),
                  "VerifySuccess");
    };
    const QString first = transferLine(2200, 0, approvedSale);
    ASSERT_FALSE(first.startsWith("Error")) << first.toStdString();
    // The entry's writer refuses a sale before the registration, as the counter does.
    {
        QStringList entry = transferTo(QStringLiteral("1"));
        entry[0] = QStringLiteral("ASHA");
        entry[12] = rt::formatDate(firstPaid);
        entry[13] = QStringLiteral("31-Mar-2015");
        entry[16] = QStringLiteral("01-Apr-2015");
        const QString refused = clsRegistration().UpdateTransfer(
            first, car, 39, entry, gstrUserId, rt::formatDate(firstPaid), false, {}, {}, true);
        EXPECT_EQ(
            refused.toStdString(),
            "The date the vehicle was sold, 31-Mar-2015, is before its registration, 01-Apr-2015: a "
            "vehicle is sold on or after the day it is registered. Enter the day the vehicle was sold.");
        EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ?", {first}), 0);
    }
    enterAndApprove(first, approvedSale, QStringLiteral("ASHA"));
    rt::Clock::setFixed(QDateTime(today, QTime(12, 0)));
    TestDatabase::openCounters(QStringLiteral("ADMIN"));

    const QString outside = "Sale/Auction Date should be between Registration date and Current Date.";
    const QString earlier = rt::formatDate(approvedSale.addDays(-11));
    const QString beforeApproved =
        QStringLiteral(
            "Registration No KA01HS4301 has passed to its present owner ASHA by the sale of %1 "
            "(receipt %2), approved already: a sale of %3 was made before it and cannot be recorded "
            "after it, so no transfer fee is taken for it. The transfer is entered with a "
            "Sale/Auction Date from %1 to %4: type the day the vehicle was sold.")
            .arg(rt::formatDate(approvedSale), first, earlier, rt::formatDate(today));
    const struct
    {
        QString sold;
        QString refusal; // empty: taken, with the fine
        const char *fine;
    } cases[] = {
        {earlier, beforeApproved, "0"},
        {rt::formatDate(today.addDays(1)), outside, "0"}, // after the transfer, made today
        {QStringLiteral("31-Mar-2015"), outside, "0"},    // before the registration
        {rt::formatDate(approvedSale), {}, "1100"},       // 77 days late: half the fee
        {rt::formatDate(today), {}, "0"},
    };
    ASSERT_TRUE(lookUp("KA01HS", "4301")) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(choose(0, 39));
    ASSERT_EQ(amount(0), "2200"); // 300 and the add-on of a car over five years old
    for (const auto &c : cases) {
        messages.clear();
        screen->txtSaleDt->setText(c.sold);
        EXPECT_EQ(screen->validateControl(screen->txtSaleDt), c.refusal.isEmpty()) << c.sold.toStdString();
        EXPECT_EQ(messages.texts().join('|'), c.refusal) << c.sold.toStdString();
        EXPECT_EQ(fine(0), c.fine) << c.sold.toStdString();
        EXPECT_EQ(screen->txtSaleDt->text(), c.sold) << "the date typed is kept";
        // The save tells the same before its question, and the writer refuses it.
        if (!c.refusal.isEmpty()) {
            messages.clear();
            EXPECT_TRUE(save().isEmpty());
            EXPECT_EQ(messages.texts(), QStringList{c.refusal});
            EXPECT_EQ(transferLine(2200, 1100, *rt::parseDate(c.sold)), "Error: " + c.refusal);
        }
    }
    // Nor does the writer take a late fee priced on no sale date.
    EXPECT_EQ(transferLine(2200, 1100, QDate()),
              "Error: The Sale/Auction Date of the transfer is missing or is no date: its late fee is priced "
              "on it. Nothing was saved.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = ? AND RECP_DT = ?", {car, today}), 0);

    // Taken on the approved sale's day, with its late fee: the entry takes
    // that date, and the officer approves it.
    screen->txtSaleDt->setText(rt::formatDate(approvedSale));
    ASSERT_TRUE(screen->validateControl(screen->txtSaleDt)) << messages.texts().join('|').toStdString();
    messages.clear();
    messages.answerInput(QStringLiteral("RAVI"));
    const QString second = save();
    ASSERT_FALSE(second.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE RECP_NO = ? AND PUR_CD = 39", {second}),
              3300);
    enterAndApprove(second, approvedSale, QStringLiteral("RAVI"));
    EXPECT_EQ(database->scalar("SELECT O_NAME FROM OWNER WHERE REGN_NO = ?", {car}).toString(), "RAVI");
}

} // namespace
