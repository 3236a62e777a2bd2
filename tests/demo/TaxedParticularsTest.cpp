// What a vehicle's road tax is judged by changes by its alteration alone:
// the backlog fitness test of the cab KA01TX2003 that finds nine seats and
// air conditioning waits until the alteration that records them is approved
// (and the counter asks the nine-seat cab's tax); a fitness test of the cab
// KA01MC2101 entered and approved around the alteration of its seats and
// colour, in every order, leaves the register as the alteration left it,
// and the counter asks the six-seat cab's one-time tax; a Tax Mode the
// vehicle's class is not taxed in is refused where it is typed.
#include "FitnessDesks.h"

#include "fees/forms/frmFee2.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "roadtax/forms/frmRoadTax.h"

#include "platform/runtime/Dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

class TaxedParticulars : public FitnessDesks
{
protected:
    // The cashier's receipt of one fee of the vehicle at "Fee - Registered Vehicles".
    QString feePaid(const QString &series, const QString &digits, const QString &item)
    {
        messages.clear();
        qint64 shownTotal = 0;
        return payForVehicle(
            series, digits,
            [&](frmFee2 &fee) { ASSERT_TRUE(pick(fee.cboFee1[0], item)) << shown().toStdString(); },
            shownTotal);
    }
    // The clerk's alteration panel of a cab kept in its class: a new colour,
    // engine size, seats, weights and tyres, and its air conditioning.
    static std::function<void(QWidget *)> cabAltered(const char *seats, bool airConditioned)
    {
        return [seats, airConditioned](QWidget *s) {
            openTab(s, QStringLiteral("Alteration of Vehicle"));
            auto *classes = child<QComboBox>(s, "cboAlteration(0)");
            ASSERT_TRUE(pick(classes, classes->itemText(classes->findText("052", Qt::MatchEndsWith))));
            for (const char *list : {"cboAlteration(3)", "cboAlteration(1)"})
                if (auto *box = child<QComboBox>(s, QLatin1String(list)); box && box->count() > 0)
                    pick(box, box->itemText(0));
            typeAll(s, {{"txtAlteration(4)", "BLACK"},
                        {"txtAlteration(10)", "1197"},
                        {"txtAlteration(6)", "1550"},
                        {"txtAlteration(9)", "2450"},
                        {"txtAlteration(15)", "165/80 R14"},
                        {"txtAlteration(16)", "165/80 R14"},
                        {"txtAlteration(19)", "700"},
                        {"txtAlteration(20)", "850"}});
            type(s, "txtAlteration(2)", QLatin1String(seats));
            if (airConditioned)
                tick(s, "chkAlteration(0)");
        };
    }
    // The inspector's pass of the vehicle on the inspection screen: who
    // tested it and when, and Save.
    static void passAndSave(QWidget *screen)
    {
        pick(screen, "cboOfficer", "001: S KUMAR");
        type(screen, "txtFitnessTestTime", "10:00 AM");
        pick(screen, "cboResult", "PASS");
        click(screen, "cmdSave");
    }
    // What the road tax counter asks of the vehicle, collected in cash.
    struct Asked
    {
        QString mode;
        QString from;
        qint64 roadTax = -1;
        qint64 fine = -1;
        qint64 serviceFee = -1;
        qint64 net = -1;
        QString receipt;
    };
    Asked collected(const QString &series, const QString &digits)
    {
        Asked asked;
        messages.clear();
        atTheTaxCounter(series, digits, [&](frmRoadTax *tax) {
            asked.mode = tax->cboTaxMode->currentText();
            asked.from = tax->txtDateFm->text();
            asked.roadTax = tax->txtTotal[0]->text().toLongLong();
            asked.fine = tax->txtFine[0]->text().toLongLong();
            asked.serviceFee = tax->txtServiceFee->text().toLongLong();
            asked.net = tax->txtNetTotal->text().toLongLong();
            asked.receipt = collectInCash(tax);
        });
        return asked;
    }
    // The register's particulars of the vehicle: seats, colour, air conditioning.
    static QString particulars(const QString &vehicle)
    {
        return value("SELECT SEAT_CAP || ' ' || COALESCE(COLOR, '') || ' ' || COALESCE(AC_FITTED, 'N') FROM "
                     "OWNER WHERE REGN_NO = ?",
                     {vehicle})
            .toString();
    }
};

} // namespace

// The backlog fitness test of the registered cab KA01TX2003 (five seats, no
// air conditioning, its year's tax of 2200 paid this morning), which finds
// nine seats and air conditioning, is refused before the question, naming
// the alteration and its road, the typed values kept, nothing stored. The
// road is walked: the cab's open balance is paid (its alteration's entry
// waits for it), the alteration fee taken, the alteration entered and
// approved on the first day of the next quarter, and the counter asks the
// nine-seat cab's tax from that day: by hand (9 - 1) x 500 = 4000 a year,
// its quarters to the end of March (three months from 01-Jan: 1000), the
// cess of 10 % of that, less the office's rebate of 5 % for a year paid to
// its end: 1000 + 100 - 50 = 1050. The test is then entered with those
// particulars and approved at "Registration Backlog", the register keeping
// them.
TEST_F(TaxedParticulars, ABacklogTestOfACabFindingOtherSeatsWaitsForItsAlteration)
{
    const QString cab = QStringLiteral("KA01TX2003");
    ASSERT_EQ(particulars(cab).section(' ', 0, 0), "5");
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    QString seatsKept;
    bool airConditioningKept = false;
    EXPECT_EQ(work(QStringLiteral("mnuFitBacklog"),
                   [&](QWidget *screen) {
                       type(screen, "txtRegNoPrefix", "KA01TX");
                       type(screen, "txtRegNo", "2003");
                       EXPECT_EQ(child<QLineEdit>(screen, "txtSeatCap")->text(), "5")
                           << shown().toStdString();
                       EXPECT_FALSE(child<QCheckBox>(screen, "chkAC")->isChecked());
                       type(screen, "txtSeatCap", "9");
                       tick(screen, "chkAC");
                       pick(screen, "cboNorms", "BHARAT STAGE III");
                       type(screen, "txtColor", "WHITE");
                       // The backlog asks the day of the test besides.
                       type(screen, "txtFitnessTestDt", rt::formatDate(made));
                       passAndSave(screen);
                       seatsKept = child<QLineEdit>(screen, "txtSeatCap")->text();
                       airConditioningKept = child<QCheckBox>(screen, "chkAC")->isChecked();
                   }),
              QStringList{"frmFitCommercial"});
    const QString told = shown();
    for (const char *named :
         {"The register holds vehicle KA01TX2003 with other particulars its road tax is judged by (Seating "
          "Capacity, AC Fitted) than the test's: a change of them is an alteration, not a fitness test",
          "ALTERATION OF VEHICLE", "Fee - Registered Vehicles", "Transaction Data Entry(New)",
          "Registration/Tax/Fitness", "enter it again once the alteration is approved"})
        EXPECT_TRUE(told.contains(QLatin1String(named))) << named << ": " << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Do you want to Save"))) << told.toStdString();
    EXPECT_EQ(seatsKept, "9");
    EXPECT_TRUE(airConditioningKept);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = ?", {cab}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = 11", {cab}), 0);
    EXPECT_EQ(particulars(cab), "5  N");
    logOff();

    // The alteration's road: the open balance first, then, on the first day
    // of the next quarter, its fee, its entry and its approval.
    cabsBalancePaid();
    const QDate day = QDate(made.year(), (made.month() - 1) / 3 * 3 + 1, 1).addMonths(3);
    openTheOfficeOn(day);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString fee =
        feePaid(QStringLiteral("KA01TX"), QStringLiteral("2003"), QStringLiteral("ALTERATION OF VEHICLE"));
    ASSERT_FALSE(fee.isEmpty()) << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    enter(fee, cabAltered("9", true));
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    approve(fee);
    logOff();
    EXPECT_EQ(particulars(cab), "9 BLACK Y");
    EXPECT_EQ(TaxPaidUpTo::of(cab), day.addDays(-1));

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const Asked asked = collected(QStringLiteral("KA01TX"), QStringLiteral("2003"));
    // The months from the day to the end of March.
    const int months = (15 - day.month()) % 12 + 1;
    const qint64 tax = 4000 * months / 12;
    EXPECT_EQ(asked.mode, "Yearly") << shown().toStdString();
    EXPECT_EQ(asked.from, rt::formatDate(day));
    EXPECT_EQ(asked.fine, 0);
    EXPECT_EQ(asked.roadTax, tax + tax / 10 - tax / 20) << shown().toStdString();
    ASSERT_FALSE(asked.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(
        number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {asked.receipt}),
        asked.roadTax);
    logOff();

    // The test with the particulars the register now holds is entered and approved.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.clear();
    messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
    work(QStringLiteral("mnuFitBacklog"), [&](QWidget *screen) {
        type(screen, "txtRegNoPrefix", "KA01TX");
        type(screen, "txtRegNo", "2003");
        EXPECT_EQ(child<QLineEdit>(screen, "txtSeatCap")->text(), "9");
        EXPECT_TRUE(child<QCheckBox>(screen, "chkAC")->isChecked());
        pick(screen, "cboNorms", "BHARAT STAGE III");
        type(screen, "txtFitnessTestDt", rt::formatDate(made));
        passAndSave(screen);
    });
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been stored.")))
        << shown().toStdString();
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    work(QStringLiteral("mnuGrntAprovBacklog"), {[](QWidget *list) {
                                                     click(list, "cmdRefresh");
                                                     auto *cases =
                                                         child<QTreeWidget>(list, "lstPendingcases");
                                                     clickRow(cases, 2, "KA01TX2003", true);
                                                 },
                                                 [](QWidget *screen) {
                                                     click(screen, "optVerified");
                                                     click(screen, "cmdSave");
                                                 }});
    EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been verified.")))
        << shown().toStdString();
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = 11", {cab}).toString(),
        "Y");
    EXPECT_EQ(particulars(cab), "9 BLACK Y");
}

// The cab KA01MC2101 (five seats, YELLOW, its one-time tax paid) pays its
// fitness fee and the fee of an alteration the same day; the test is entered
// as the register shows the cab, the alteration (six seats, BLACK) entered,
// each in turn first, and each approved in turn first. Whatever the order,
// the register holds the altered cab, six seats and BLACK, the test its own
// validity, and the counter asks the six-seat cab's one-time tax from the
// alteration's approval, by hand ten years of (6 - 1) x 500 = 2500 with the
// cess of 10 %: 27500, and the service fee of 50.
struct Order
{
    const char *name;
    bool testEnteredFirst;
    bool testApprovedFirst;
};

class TestBesideAlteration : public TaxedParticulars, public ::testing::WithParamInterface<Order>
{
public:
    static std::string name(const ::testing::TestParamInfo<Order> &info) { return info.param.name; }
};

TEST_P(TestBesideAlteration, LeavesTheRegisterAsTheAlterationLeftIt)
{
    const Order &order = GetParam();
    const QString cab = QStringLiteral("KA01MC2101");
    ASSERT_EQ(particulars(cab), "5 YELLOW N");
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const QString fitnessFee =
        feePaid(QStringLiteral("KA01MC"), QStringLiteral("2101"), QStringLiteral("FITNESS FEE "));
    const QString alterationFee =
        feePaid(QStringLiteral("KA01MC"), QStringLiteral("2101"), QStringLiteral("ALTERATION OF VEHICLE"));
    ASSERT_FALSE(fitnessFee.isEmpty() || alterationFee.isEmpty()) << shown().toStdString();
    logOff();

    const auto enterTest = [&] {
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
        work(QStringLiteral("mnuComVehFitDtl"), [&](QWidget *screen) {
            type(screen, "txtRcptNo", fitnessFee);
            pick(screen, "cboNorms", "BHARAT STAGE III");
            passAndSave(screen);
        });
        EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been stored.")))
            << shown().toStdString();
        logOff();
    };
    const auto enterAlteration = [&] {
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        enter(alterationFee, cabAltered("6", false));
        logOff();
    };
    const auto approveTest = [&] {
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        messages.answer(ui::Answer::Yes);
        work(QStringLiteral("mnuGrntAprov"), {[&](QWidget *list) { type(list, "txtRcptNo", fitnessFee); },
                                              [](QWidget *screen) {
                                                  click(screen, "optVerified");
                                                  click(screen, "cmdSave");
                                              }});
        EXPECT_TRUE(shown().contains(QStringLiteral("Fitness test results have been verified.")))
            << shown().toStdString();
        logOff();
    };
    const auto approveAlteration = [&] {
        ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
        approve(alterationFee);
        logOff();
    };
    if (order.testEnteredFirst) {
        enterTest();
        enterAlteration();
    } else {
        enterAlteration();
        enterTest();
    }
    if (order.testApprovedFirst) {
        approveTest();
        approveAlteration();
    } else {
        approveAlteration();
        approveTest();
    }

    EXPECT_EQ(particulars(cab), "6 BLACK N");
    EXPECT_EQ(value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = ?", {fitnessFee}).toString(), "Y");
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {cab}).toDate(),
              value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE FEE_RCPT_NO = ?", {fitnessFee}).toDate());
    EXPECT_EQ(TaxPaidUpTo::of(cab), made.addDays(-1));

    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    const Asked asked = collected(QStringLiteral("KA01MC"), QStringLiteral("2101"));
    EXPECT_EQ(asked.from, rt::formatDate(made)) << asked.mode.toStdString();
    EXPECT_EQ(asked.fine, 0);
    EXPECT_EQ(asked.roadTax, 10 * 2500 + 2500) << shown().toStdString();
    EXPECT_EQ(asked.serviceFee, 50);
    EXPECT_EQ(asked.net, 27500 + 50);
    ASSERT_FALSE(asked.receipt.isEmpty()) << shown().toStdString();
    EXPECT_EQ(
        number("SELECT SUM(TAX_AMT + FINE) FROM RD_TAX WHERE RECP_NO = ? AND PUR_CD = 58", {asked.receipt}),
        27500);
}

INSTANTIATE_TEST_SUITE_P(Orders, TestBesideAlteration,
                         ::testing::Values(Order{"TestEnteredFirstApprovedLast", true, false},
                                           Order{"TestEnteredFirstApprovedFirst", true, true},
                                           Order{"AlterationEnteredFirstTestApprovedLast", false, false},
                                           Order{"AlterationEnteredFirstTestApprovedFirst", false, true}),
                         TestBesideAlteration::name);

// A Tax Mode the vehicle's class is not taxed in is refused before the
// question where it is typed, naming the modes its class is taxed in, the
// typed values kept; the mode chosen among them is saved. A new cab, passed
// at the showroom and its fees paid, at its registration entry
// ("Transaction Data Entry(New)"), and the cab KA01TX2003 at "Change
// Registration Data": a cab's slabs name Yearly (and One Time, for the
// class's one-time tax years), not Life Time.
struct ModeTyped
{
    const char *name;
    bool entry; // the registration entry; else the administrator's correction
    const char *chosen;
    const char *stored;
};

class ModeOfItsClass : public TaxedParticulars, public ::testing::WithParamInterface<ModeTyped>
{
public:
    static std::string name(const ::testing::TestParamInfo<ModeTyped> &info) { return info.param.name; }
};

TEST_P(ModeOfItsClass, IsTheOnlyModeTakenWhereItIsTyped)
{
    const ModeTyped &c = GetParam();
    QString receipt;
    QString vehicle = QStringLiteral("KA01TX2003");
    if (c.entry) {
        openTheOffice();
        const QString chassis = QStringLiteral("MA3CAB005302");
        inspectNewTaxi(chassis);
        receipt = takeNewVehicleFees(chassis, false).receipt;
        ASSERT_FALSE(receipt.isEmpty()) << shown().toStdString();
        vehicle = value("SELECT REGN_NO FROM OWNER WHERE RCPT_NO = ?", {receipt}).toString();
        ASSERT_FALSE(vehicle.isEmpty());
    }
    const QString before = value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString();
    ASSERT_TRUE(logIn(c.entry ? QStringLiteral("CLERK") : QStringLiteral("ADMIN")));
    // Typed on its screen, saved: the question, were one asked, answered Yes.
    const auto typedAndSaved = [&](const char *mode, QString *kept) {
        messages.clear();
        messages.answer(ui::Answer::Yes);
        work(QLatin1String(c.entry ? "mnuOwnDetails" : "mnuChgRegData"), [&](QWidget *s) {
            if (c.entry) {
                typeIn(s, "cboRcptNo", receipt);
                takeDownNewTaxi(s);
            } else {
                type(s, "txtRegNoPrefix", "KA01TX");
                type(s, "txtRegNo", "2003");
                type(s, "txtAdminReason", "WRONGLY ENTERED");
            }
            pick(s, "cboTaxOpt", QLatin1String(mode));
            click(s, "cmdSave");
            if (kept)
                *kept = child<QComboBox>(s, "cboTaxOpt")->currentText();
        });
    };
    QString kept;
    typedAndSaved("Life Time", &kept);
    const QString told = shown();
    EXPECT_TRUE(
        told.contains(QStringLiteral("as MOTOR CAB is taxed Yearly or One Time on %1, not Life Time: choose "
                                     "its Tax Mode among those in the Tax Mode list of")
                          .arg(rt::formatDate(made))))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Do you want to Save"))) << told.toStdString();
    EXPECT_EQ(kept, "Life Time");
    EXPECT_EQ(value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(), before);

    typedAndSaved(c.chosen, nullptr);
    EXPECT_TRUE(shown().contains(c.entry ? QStringLiteral("UPDATED RECEIPT NO : ") + receipt
                                         : QStringLiteral("Registration No : KA01TX2003 Updated.")))
        << shown().toStdString();
    EXPECT_EQ(value("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toString(),
              QLatin1String(c.stored))
        << shown().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ModeOfItsClass,
                         ::testing::Values(ModeTyped{"NewCabsEntry", true, "Yearly", "Y"},
                                           ModeTyped{"CabsCorrection", false, "One Time", "O"}),
                         ModeOfItsClass::name);
