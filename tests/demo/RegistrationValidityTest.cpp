// "A car registered here is served for fifteen years": new cars go from
// their fees through the clerk's entry, their road tax and the officer's
// approval, one numbered from the series the day of its fees, one under the
// choice number booked for it and approved the next day; each holds its
// registration for fifteen years less a day from the day it was registered,
// and forty days on the cashier takes its change of address, its renewal
// not yet due. The vehicles registered here before hold what those screens
// store: the cars their registration, the bus its fitness.
#include "DemoRoad.h"
#include "DemoVehicles.h"

#include "fees/forms/frmFee1.h"
#include "register/clsRegistration.h"

#include <QRadioButton>

namespace {

class RegistrationValidity : public DemoRoad
{
protected:
    // The validity of a car registered on a day: fifteen years less a day.
    static QDate registrationValidity(const QDate &registered)
    {
        return rt::addMonths(registered, 180).addDays(-1);
    }
    // What no screen does: the cashier books a choice number for a new car,
    // and its inspection is recorded under that number.
    void bookAndInspect(const QString &number, const QString &chassis)
    {
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        const clsRegistration registration;
        QString receipt;
        QString receiptDay;
        const QString day = rt::formatDate(made);
        const QString booked = registration.UpdateAdvNoFee(
            number, QStringLiteral("RTO"), day, QString(), receipt, receiptDay, QStringLiteral("RAVI KUMAR"),
            registration.getOneFee(7, 60), QStringLiteral("CASHIER"), day);
        ASSERT_TRUE(booked.startsWith(QLatin1String("success"))) << booked.toStdString();
        logOff();
        DemoVehicles::Vehicle car;
        for (const DemoVehicles::Vehicle &v : DemoVehicles::catalogue(made))
            if (v.number == QLatin1String("N4101"))
                car = v;
        car.number = number;
        car.chassis = chassis;
        car.engine = QStringLiteral("EN") + chassis.right(4);
        car.audio = QStringLiteral("N");
        ASSERT_NO_THROW(DemoVehicles::inspect(car, number, made));
        rt::Clock::setFixed(QDateTime(made, QTime(12, 0)));
        gstrUserId.clear();
    }
    // The cashier takes a new car's registration fees at "New Vehicle
    // Registration - Fee": answers the receipt.
    QString payRegistrationFees(const QString &chassis, const QString &owner)
    {
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // The total amount to be paid is ... Do you want to save?
        messages.answer(ui::Answer::Yes); // Click Yes if paper is set for printing
        QString receipt;
        EXPECT_EQ(choose(QStringLiteral("mnuNewReg"),
                         [&](QWidget *screen) {
                             auto *fee = qobject_cast<frmFee1 *>(screen);
                             ASSERT_NE(fee, nullptr);
                             type(screen, "txtChasisNo", chassis);
                             type(screen, "txtOName", owner);
                             typeDate(screen, "txtDtPurchase", made.addDays(-2));
                             click(screen, "cmdSave");
                             receipt = fee->lblRcptNo->text().section(QLatin1Char(' '), -1);
                         }),
                  QStringList{"frmFee1"});
        EXPECT_FALSE(receipt.isEmpty()) << shown().toStdString();
        logOff();
        return receipt;
    }
    // The clerk enters the new registration of the receipt with what only
    // he takes down of the car, and its tax mode.
    void enterRegistration(const QString &receipt)
    {
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        enter(receipt, [](QWidget *screen) {
            takeDownNewCar(screen);
            pick(screen, "cboTaxOpt", "Life Time");
        });
        logOff();
    }
    // The cashier collects the road tax of the new registration of the receipt.
    void collectRoadTax(const QString &receipt)
    {
        ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        messages.answer(ui::Answer::Yes); // the collection
        messages.answer(ui::Answer::Yes); // the paper is set
        EXPECT_EQ(work(QStringLiteral("mnuTaxCalc"),
                       [&](QWidget *screen) {
                           type(screen, "txtReceiptNo", receipt);
                           click(screen, "btnSave");
                       }),
                  QStringList{"frmRoadTax"});
        EXPECT_TRUE(shown().contains(QStringLiteral("Total Road Tax is to be paid = Rs.")))
            << shown().toStdString();
        logOff();
    }
    // The officer approves the receipt from the approval list: answers the
    // number the car is registered under.
    QString approveRegistration(const QString &receipt)
    {
        EXPECT_TRUE(logIn(QStringLiteral("OFFICER")));
        approve(receipt);
        logOff();
        return value("SELECT REGN_NO FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = 19", {receipt})
            .toString();
    }
    // The registration date and the validity the register holds, as the screens show them.
    static QString registration(const QString &number)
    {
        return rt::formatDate(value("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?", {number}).toDate()) +
               QStringLiteral(" to ") +
               rt::formatDate(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {number}).toDate());
    }
};

} // namespace

TEST_F(RegistrationValidity, ACarRegisteredHereIsServedFortyDaysOnItsRenewalNotYetDue)
{
    openTheOffice();
    // N4101 (chassis MA3DEMO4101), inspected this morning, is numbered from
    // the series the day its fees are paid.
    const QString seriesReceipt =
        payRegistrationFees(QStringLiteral("MA3DEMO4101"), QStringLiteral("KAVYA MURTHY"));
    const QString validUpto = rt::formatDate(registrationValidity(made));
    EXPECT_EQ(registration(QStringLiteral("N4101")), rt::formatDate(made) + " to " + validUpto);
    enterRegistration(seriesReceipt);
    EXPECT_EQ(registration(QStringLiteral("N4101")), rt::formatDate(made) + " to " + validUpto);
    collectRoadTax(seriesReceipt);
    const QString fromSeries = approveRegistration(seriesReceipt);
    ASSERT_FALSE(fromSeries.isEmpty());
    EXPECT_NE(fromSeries, QStringLiteral("N4101"));
    EXPECT_EQ(registration(fromSeries), rt::formatDate(made) + " to " + validUpto);

    // A car inspected under the choice number booked for it pays its fees
    // and is entered today, and approved tomorrow: its registration runs
    // from the day of the approval.
    bookAndInspect(QStringLiteral("KA01MD7001"), QStringLiteral("MA3DEMO7001"));
    const QString choiceReceipt =
        payRegistrationFees(QStringLiteral("MA3DEMO7001"), QStringLiteral("RAVI KUMAR"));
    enterRegistration(choiceReceipt);
    collectRoadTax(choiceReceipt);
    const QDate tomorrow = made.addDays(1);
    rt::Clock::setFixed(QDateTime(tomorrow, QTime(12, 0)));
    EXPECT_EQ(approveRegistration(choiceReceipt), QStringLiteral("KA01MD7001"));
    EXPECT_EQ(registration(QStringLiteral("KA01MD7001")),
              rt::formatDate(tomorrow) + " to " + rt::formatDate(registrationValidity(tomorrow)));

    // Forty days on, each is served at the fee counter: its renewal is not
    // due, and its change of address is taken.
    const QDate later = made.addDays(40);
    openTheOfficeOn(later);
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    for (const QString &vehicle : {fromSeries, QStringLiteral("KA01MD7001")}) {
        messages.clear();
        qint64 shownTotal = 0;
        const QString receipt = payForVehicle(
            vehicle.left(6), vehicle.mid(6),
            [&](frmFee2 &fee) {
                EXPECT_EQ(
                    fee.txtFitnessValidity->text(),
                    rt::formatDate(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {vehicle}).toDate()));
                messages.clear();
                EXPECT_FALSE(pick(fee.cboFee1[0], QStringLiteral("RENEWAL OF REGISTRATION")));
                EXPECT_EQ(shown(), QStringLiteral("Vehicle's Registration is Valid Upto ") +
                                       fee.txtFitnessValidity->text() +
                                       QStringLiteral(", Vehicle is not due for Renewal of Registration."));
                ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("CHANGE OF ADDRESS")))
                    << shown().toStdString();
                typeDate(fee.txtEntryDt, later.addDays(-5));
                // The month of audio the fees paid has run out: the next one goes with it.
                if (vehicle == fromSeries) {
                    ASSERT_TRUE(pick(fee.cboFee1[1], QStringLiteral("AUDIO FEE")));
                }
            },
            shownTotal);
        ASSERT_FALSE(receipt.isEmpty()) << vehicle.toStdString() << ": " << shown().toStdString();
        EXPECT_EQ(number("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ? AND A_REG_NO = ? AND PUR_CD = 54",
                         {receipt, vehicle}),
                  1);
    }
    logOff();
}

// The demo's vehicles registered through these screens hold what they store:
// the car of forty days ago and the one of two days ago their registration,
// the cars entered from their papers theirs, the bus its fitness test's
// validity.
TEST_F(RegistrationValidity, TheVehiclesRegisteredHereHoldWhatTheScreensStore)
{
    for (const auto &[number, daysAgo] :
         {std::pair{"KA01MB2001", 40}, {"KA01MA4501", 2}, {"KA01MB4701", 2}}) {
        const QDate registered = made.addDays(-daysAgo);
        EXPECT_EQ(registration(QLatin1String(number)),
                  rt::formatDate(registered) + " to " + rt::formatDate(registrationValidity(registered)))
            << number;
    }
    // The cars entered from their papers hold what the backlog screen
    // proposes: their registration's fifteen years less a day.
    for (const auto &[number, registered, validUpto] :
         {std::tuple{"KA01HS4301", QDate(2015, 4, 1), QDate(2030, 3, 31)},
          {"KA01MA1001", QDate(2020, 1, 15), QDate(2035, 1, 14)},
          {"KA01MA1002", QDate(2021, 3, 10), QDate(2036, 3, 9)},
          {"KA01MA1003", QDate(2018, 7, 1), QDate(2033, 6, 30)},
          {"KA01AB4401", made.addDays(-10), registrationValidity(made.addDays(-10))},
          {"KA01AB4402", made.addDays(-10), registrationValidity(made.addDays(-10))}})
        EXPECT_EQ(registration(QLatin1String(number)),
                  rt::formatDate(registered) + " to " + rt::formatDate(validUpto))
            << number;
    for (const char *number : {"KA01MA1004", "KA01MA1005"}) {
        const QDate registered = value("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?", {number}).toDate();
        EXPECT_EQ(registration(QLatin1String(number)),
                  rt::formatDate(registered) + " to " + rt::formatDate(registrationValidity(registered)))
            << number;
    }
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MB2002'").toDate(),
              value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE F_REG_NO = 'KA01MB2002'").toDate());
    EXPECT_LT(value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'KA01MB2003'").toDate(), made.addDays(30));
}
