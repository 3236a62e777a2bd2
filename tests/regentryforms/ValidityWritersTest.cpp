// One rule of a vehicle's validity, by the class it is left in, through the
// screens of its writers on the demo office: a private class's runs fifteen
// years less a day from its registration (an ex-army vehicle's five), a
// transport class's is its fitness. A conversion's panel and the backlog
// entry propose it, the writer refuses any other date aloud (the screen
// keeping what was typed), and the officer's approval stores it.
#include "DemoVehicles.h"
#include "OwnDetSaveFixture.h"

#include "register/clsRegistration.h"

#include "platform/ui/Controls.h"

#include <QTreeWidget>

namespace {

class ValidityWritersTest : public OwnDetSaveTest
{
protected:
    static QDate validity(const QString &number)
    {
        return value("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {number}).toDate();
    }
    // A vehicle like the demo's given, entered from its papers by the
    // office's writers as an ex-army vehicle (registration type A)
    // registered on the day given, its tax paid to the end of time: a car's
    // validity its registration's, a transport vehicle's the fitness typed.
    static void registerExArmy(const QString &like, const QString &number, const QDate &registered,
                               const QDate &fitness = {})
    {
        const QDate today = Main::serverDate();
        const QString user = gstrUserId;
        DemoVehicles::Vehicle v;
        for (const DemoVehicles::Vehicle &known : DemoVehicles::catalogue(today))
            if (known.number == like)
                v = known;
        ASSERT_FALSE(v.number.isEmpty());
        v.number = number;
        v.chassis = QStringLiteral("MA3DEMO") + number.right(4);
        v.engine = QStringLiteral("EN") + number.right(4);
        v.regnType = QStringLiteral("A");
        v.registered = v.purchased = registered;
        v.madeYear = registered.year();
        v.fitUpto = fitness.isValid()
                        ? fitness
                        : clsRegistration::registrationValidity(registered, v.regnType, v.vhClass);
        v.taxPaidUpto = QDate(2099, 12, 31);
        v.taxReceipt = QStringLiteral("OLD") + number.right(4);
        EXPECT_NO_THROW(DemoVehicles::enterBacklog(v)) << number.toStdString();
        rt::Clock::setFixed(QDateTime(today, QTime(12, 0)));
        gstrUserId = user;
    }
    static void chooseEnding(QComboBox *list, const QString &end)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).endsWith(end)) {
                list->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no item ending " << end.toStdString() << " in " << list->objectName().toStdString();
    }
    // The officer approves the entered receipt from "Registration/Tax/Fitness".
    void approveEntered(const QString &receipt)
    {
        gstrUserId = QStringLiteral("OFFICER");
        messages.clear();
        auto list = officer("R", approve);
        list->txtRcptNo->setText(receipt);
        list->txtRcptNo_Validate();
        EXPECT_TRUE(shown("VERIFY RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    }
    // The officer approves the one backlog entry waiting, from "Backlog".
    void approveBacklogEntry()
    {
        auto backlog = officer("B", approve);
        backlog->callRefresh();
        ASSERT_EQ(backlog->lstPendingcases->topLevelItemCount(), 1);
        backlog->lstPendingcases->setCurrentItem(backlog->lstPendingcases->topLevelItem(0));
        backlog->lstPendingcases_DblClick();
        ASSERT_TRUE(shown("Verified Registration No : KA01AB4409."))
            << messages.texts().join('|').toStdString();
    }
    // The cashier takes the alteration fee of the vehicle; the clerk alters
    // it into the class given through the alteration's panel; the officer
    // approves.
    void alter(const QString &vehicle, const QString &toClass)
    {
        const QString receipt = payFees(vehicle, {{55, 200}}, QStringLiteral("CASHIER"), today());
        gstrUserId = QStringLiteral("CLERK");
        auto screen = enter(receipt, 55);
        chooseEnding(screen->combo("cboAlteration(0)"), toClass);
        for (const char *list : {"cboAlteration(1)", "cboAlteration(2)", "cboAlteration(3)"})
            screen->combo(QLatin1String(list))->setCurrentIndex(0);
        for (const auto &[name, text] : {std::pair{"txtAlteration(0)", "MA3ALTERED"},
                                         {"txtAlteration(1)", "ENALTERED"},
                                         {"txtAlteration(4)", "BLACK"},
                                         {"txtAlteration(7)", "4"},
                                         {"txtAlteration(10)", "1197"},
                                         {"txtAlteration(9)", "2430"},
                                         {"txtAlteration(2)", "5"},
                                         {"txtAlteration(5)", "1100"},
                                         {"txtAlteration(6)", "1500"}})
            set(*screen, name, QLatin1String(text));
        save(*screen);
        ASSERT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
        screen.reset();
        approveEntered(receipt);
    }
    // The backlog entry of KA01AB4409 registered sixteen years ago, renewed
    // at another office when its fifteen years ended (its papers' validity,
    // typed), approved by the officer; answers that validity.
    QDate enterRenewedElsewhere()
    {
        auto screen =
            openNumber(QStringLiteral("Owner Backlog"), QStringLiteral("KA01AB"), QStringLiteral("4409"));
        fillBacklogEntry(*screen);
        const QDate registered = Main::serverDate().addYears(-16);
        const QDate renewed =
            registered.addYears(15).addDays(-1).addYears(clsRegistration::kRenewalTermYears);
        set(*screen, "txtRegDt", rt::formatDate(registered));
        set(*screen, "txtManufYr", QString::number(registered.year()));
        screen->proposeValidity();
        screen->box("txtFitnessvalidity")->setText(rt::formatDate(renewed));
        save(*screen);
        EXPECT_TRUE(shown("Registration No : KA01AB4409 Updated."))
            << messages.texts().join('|').toStdString();
        screen.reset();
        approveBacklogEntry();
        gblnApprovalMode = false;
        EXPECT_EQ(validity(QStringLiteral("KA01AB4409")), renewed);
        return renewed;
    }
    // What the conversion panel did with a date: proposed, refused, stored.
    struct Conversion
    {
        QString proposed;
        QString refusal; // what the Save of the wrong date said
        QString kept;    // the box after that refusal
        QDate stored;    // the register's validity once approved
    };
    // The cashier takes the conversion fee of the vehicle; the clerk chooses
    // the class on the panel (its first category, its tax mode, and 400000
    // for what its tax reads), reads the validity proposed, saves the wrong
    // date, then the right one (empty: the proposal); the officer approves.
    Conversion convert(const QString &vehicle, const QString &classCode, const QString &wrong,
                       const QString &right)
    {
        Conversion c;
        const QString receipt = payFees(vehicle, {{49, 200}}, QStringLiteral("CASHIER"), today());
        gstrUserId = QStringLiteral("CLERK");
        auto screen = enter(receipt, 49);
        chooseEnding(screen->combo("cboConversion(1)"), classCode);
        screen->combo("cboConversion(2)")->setCurrentIndex(0);
        // Life Time, but a cab is taxed by the year.
        QComboBox *mode = screen->combo("cboConversion(3)");
        mode->setCurrentIndex(classCode == QLatin1String("052") ? mode->findText(QStringLiteral("Yearly"))
                                                                : 0);
        for (int i = 1; i <= 8; ++i)
            if (QLineEdit *criterion = screen->box(QStringLiteral("txtConversion(%1)").arg(i));
                ui::isLogicallyVisible(criterion) && criterion->text().isEmpty())
                criterion->setText(QStringLiteral("400000"));
        QLineEdit *box = screen->box("txtConversion(0)");
        c.proposed = box->text();
        box->setText(wrong);
        save(*screen);
        c.refusal = messages.texts().join('|');
        c.kept = box->text();
        box->setText(right.isEmpty() ? c.proposed : right);
        save(*screen);
        EXPECT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
        screen.reset();
        approveEntered(receipt);
        c.stored = validity(vehicle);
        return c;
    }
};

// The conversion panel's Tax Mode is one the new class is taxed in: the
// car converted to a cab keeping "Life Time" (no cab slab prices it) is
// refused before the question, naming the modes a cab is taxed in, the
// panel as typed and nothing entered; with "Yearly" chosen it is entered,
// and approved, the car is on a yearly tax.
TEST_F(ValidityWritersTest, AConversionTakesOnlyAModeItsNewClassIsTaxedIn)
{
    const QString car = QStringLiteral("KA01MA1001");
    const QString receipt = payFees(car, {{49, 200}}, QStringLiteral("CASHIER"), today());
    gstrUserId = QStringLiteral("CLERK");
    auto screen = enter(receipt, 49);
    chooseEnding(screen->combo("cboConversion(1)"), QStringLiteral("052"));
    screen->combo("cboConversion(2)")->setCurrentIndex(0);
    QComboBox *mode = screen->combo("cboConversion(3)");
    mode->setCurrentIndex(mode->findText(QStringLiteral("Life Time")));
    for (int i = 1; i <= 8; ++i)
        if (QLineEdit *criterion = screen->box(QStringLiteral("txtConversion(%1)").arg(i));
            ui::isLogicallyVisible(criterion) && criterion->text().isEmpty())
            criterion->setText(QStringLiteral("400000"));
    const QString validity = screen->box("txtConversion(0)")->text();
    messages.clear();
    save(*screen);
    const QString told = messages.texts().join('|');
    EXPECT_TRUE(told.contains(QStringLiteral("is taxed Yearly or One Time")) &&
                told.contains(QStringLiteral("not Life Time")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Do you want to Save"))) << told.toStdString();
    EXPECT_EQ(mode->currentText(), "Life Time");
    EXPECT_EQ(screen->box("txtConversion(0)")->text(), validity);
    EXPECT_EQ(value("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = ?", {receipt}).toInt(), 0);

    mode->setCurrentIndex(mode->findText(QStringLiteral("Yearly")));
    messages.clear();
    save(*screen);
    EXPECT_TRUE(shown("UPDATED RECEIPT NO : " + receipt)) << messages.texts().join('|').toStdString();
    screen.reset();
    approveEntered(receipt);
    EXPECT_EQ(value("SELECT VH_CLASS || ' ' || TAX_OPT FROM OWNER WHERE REGN_NO = ?", {car}).toString(),
              "52 Y");
}

} // namespace

// The conversion panel and the backlog entry, each over the cases of the
// rule: the date proposed, a wrong date refused naming the rule's and kept
// in its box, and the date the register holds once the officer approves.
TEST_F(ValidityWritersTest, EveryWriterStoresTheValidityOfTheClassItLeavesAndRefusesAnyOther)
{
    const QDate day = Main::serverDate();
    const QString aYearOn = today(365);
    struct Case
    {
        const char *what;
        const char *vehicle;
        const char *toClass; // "012" a JEEP, "052" a motor cab, "051" an auto rickshaw
        QString wrong, right;
        QString proposed; // and, where right is empty, stored
        const char *rule; // in the refusal
    };
    const Case cases[] = {
        {"transport to private",
         "KA01MC2101",
         "012",
         aYearOn,
         {},
         "19-May-2034",
         "fifteen years less a day from its registration on 20-May-2019"},
        // The date the inspection of its conversion gave, typed: a test
        // passed today gives 29 days at the latest.
        {"private to transport", "KA01MA1001", "052", today(30), today(20), today(29), "no later than"},
        // An ex-army cab registered on 01-Mar-2024 made a JEEP: five years less a day.
        {"ex-army",
         "KA01EA0001",
         "012",
         aYearOn,
         {},
         "28-Feb-2029",
         "five years less a day from its registration on 01-Mar-2024 (ex-army)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const QString vehicle = QLatin1String(c.vehicle);
        if (vehicle == QLatin1String("KA01EA0001")) {
            registerExArmy(QStringLiteral("KA01MC2101"), vehicle, QDate(2024, 3, 1), day.addDays(20));
            ASSERT_EQ(validity(vehicle), day.addDays(20));
        }
        const Conversion done = convert(vehicle, QLatin1String(c.toClass), c.wrong, c.right);
        EXPECT_EQ(done.proposed.toStdString(), c.proposed.toStdString());
        EXPECT_TRUE(done.refusal.contains(QLatin1String(c.rule)) &&
                    done.refusal.contains(c.wrong + QStringLiteral(" is not taken")))
            << done.refusal.toStdString();
        EXPECT_EQ(done.kept.toStdString(), c.wrong.toStdString());
        EXPECT_EQ(rt::formatDate(done.stored).toStdString(),
                  (c.right.isEmpty() ? c.proposed : c.right).toStdString());
    }

    // A backlog registration: a car's validity is worked out from the
    // registration date typed (five days ago) and takes no typing; a
    // transport vehicle's is its fitness, as its papers give it.
    for (const bool transport : {false, true}) {
        SCOPED_TRACE(transport ? "backlog transport vehicle" : "backlog car");
        TearDown();
        SetUp();
        clerk(QStringLiteral("Owner Backlog"));
        auto screen = std::make_unique<frmOwnDet>();
        screen->txtRegNoPrefix->setText("KA01AB");
        screen->txtRegNo->setText("4409");
        ASSERT_TRUE(screen->txtRegNo_Validate()) << messages.texts().join('|').toStdString();
        fillBacklogEntry(*screen);
        QLineEdit *box = screen->box("txtFitnessvalidity");
        if (transport) {
            chooseEnding(screen->combo("cboVhClass"), "052");
            // The class's own categories and body types, listed afresh, chosen.
            screen->combo("cboCatg")->setCurrentIndex(0);
            screen->combo("cboBodyType")->setCurrentIndex(0);
            set(*screen, "txtWheelbase", "2430");
            EXPECT_FALSE(box->isReadOnly());
            box->setText(today(20));
        } else {
            EXPECT_EQ(box->text(), rt::formatDate(day.addDays(-5).addYears(15).addDays(-1)));
            EXPECT_TRUE(box->isReadOnly());
        }
        const QString shownValidity = box->text();
        save(*screen);
        ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated."))
            << messages.texts().join('|').toStdString();
        screen.reset();
        approveBacklogEntry();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(rt::formatDate(validity(QStringLiteral("KA01AB4409"))).toStdString(),
                  shownValidity.toStdString());
    }

    // A car past its fifteen years whose registration was renewed at another
    // office (its papers: five years from the day it fell due): the box
    // proposes the fifteen-year date and is open; a date no renewal made by
    // today could give is refused at the save, kept in its box; the papers'
    // date is taken and the officer's approval stores it.
    {
        SCOPED_TRACE("backlog car renewed elsewhere");
        TearDown();
        SetUp();
        clerk(QStringLiteral("Owner Backlog"));
        auto screen = std::make_unique<frmOwnDet>();
        screen->txtRegNoPrefix->setText("KA01AB");
        screen->txtRegNo->setText("4409");
        ASSERT_TRUE(screen->txtRegNo_Validate()) << messages.texts().join('|').toStdString();
        fillBacklogEntry(*screen);
        const QDate registered = day.addYears(-16);
        const QDate fifteen = registered.addYears(15).addDays(-1);
        const QDate renewed = fifteen.addYears(clsRegistration::kRenewalTermYears);
        const QDate never =
            day.addDays(clsRegistration::kRenewalDueDays + 1).addYears(clsRegistration::kRenewalTermYears);
        set(*screen, "txtRegDt", rt::formatDate(registered));
        set(*screen, "txtManufYr", QString::number(registered.year()));
        screen->proposeValidity(); // as leaving the registration date's box does
        QLineEdit *box = screen->box("txtFitnessvalidity");
        EXPECT_EQ(box->text().toStdString(), rt::formatDate(fifteen).toStdString());
        EXPECT_FALSE(box->isReadOnly());
        box->setText(rt::formatDate(never));
        save(*screen);
        const QString told = messages.texts().join('|');
        EXPECT_TRUE(told.contains(rt::formatDate(never) + " is not taken") &&
                    told.contains("renewal of registration"))
            << messages.texts().join('|').toStdString();
        EXPECT_EQ(box->text().toStdString(), rt::formatDate(never).toStdString());
        box->setText(rt::formatDate(renewed));
        save(*screen);
        ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated."))
            << messages.texts().join('|').toStdString();
        screen.reset();
        approveBacklogEntry();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(validity(QStringLiteral("KA01AB4409")), renewed);
    }

    // Private to private: a car and an ex-army car (registered on
    // 01-Mar-2024) altered into a JEEP through the alteration's panel keep
    // the validity of their registration, fifteen and five years less a day.
    for (const auto &[vehicle, toClass, expected] :
         {std::tuple{"KA01MA1001", "012", QDate(2035, 1, 14)}, {"KA01EA0002", "012", QDate(2029, 2, 28)}}) {
        SCOPED_TRACE(vehicle);
        TearDown();
        SetUp();
        if (QLatin1String(vehicle) == QLatin1String("KA01EA0002"))
            registerExArmy(QStringLiteral("KA01MA1001"), QLatin1String(vehicle), QDate(2024, 3, 1));
        alter(QLatin1String(vehicle), QLatin1String(toClass));
        EXPECT_EQ(value("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?", {QLatin1String(vehicle)}).toInt(),
                  QString::fromLatin1(toClass).toInt());
        EXPECT_EQ(validity(QLatin1String(vehicle)), expected);
    }
}

// A car whose papers show a renewal of registration at another office keeps
// that validity through the writers that follow: the administrator's
// correction shows it, closed, and a correction of the registration date
// leaves it; an alteration approved leaves it too.
TEST_F(ValidityWritersTest, ARenewalThePapersShowedIsKeptByEveryLaterWriter)
{
    const QDate renewed = enterRenewedElsewhere();
    const QString car = QStringLiteral("KA01AB4409");
    gstrUserId = QStringLiteral("ADMIN");
    {
        auto admin =
            openNumber(QStringLiteral("Owner Admin"), QStringLiteral("KA01AB"), QStringLiteral("4409"));
        QLineEdit *box = admin->box("txtFitnessvalidity");
        EXPECT_EQ(box->text().toStdString(), rt::formatDate(renewed).toStdString());
        EXPECT_TRUE(box->isReadOnly());
        const QDate registered = value("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?", {car}).toDate();
        set(*admin, "txtRegDt", rt::formatDate(registered.addDays(1)));
        admin->proposeValidity(); // as leaving the registration date's box does
        EXPECT_EQ(box->text().toStdString(), rt::formatDate(renewed).toStdString());
        admin->txtAdminReason->setText("TYPING SLIP");
        save(*admin);
        ASSERT_TRUE(shown("Registration No : KA01AB4409 Updated."))
            << messages.texts().join('|').toStdString();
        EXPECT_FALSE(messages.texts().join('|').contains("Fit_UpTo"))
            << messages.texts().join('|').toStdString();
        EXPECT_EQ(value("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?", {car}).toDate(),
                  registered.addDays(1));
        EXPECT_EQ(validity(car), renewed);
    }
    alter(car, QStringLiteral("007"));
    EXPECT_EQ(validity(car), renewed);
}

// The administrator's correction of a transport vehicle's validity (the bus
// KA01MB2002) corrects its live test's record and the register; a failed
// test recorded as its last (from the earlier inspection screen) keeps the
// no validity it gave, and the register alone takes the date typed.
TEST_F(ValidityWritersTest, TheCorrectionOfAFitnessValidityWritesOnlyTheLiveTest)
{
    const QString bus = QStringLiteral("KA01MB2002");
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "last test failed" : "live test passed");
        TearDown();
        SetUp();
        if (failed)
            gCnn.execute(QStringLiteral("UPDATE FITNESS_INFO SET FIT_RESULT = 'F', FIT_VALID_TO = NULL WHERE "
                                        "F_REG_NO = ?"),
                         {bus});
        gstrUserId = QStringLiteral("ADMIN");
        auto admin =
            openNumber(QStringLiteral("Owner Admin"), QStringLiteral("KA01MB"), QStringLiteral("2002"));
        admin->box("txtFitnessvalidity")->setText(today(300));
        admin->txtAdminReason->setText("TYPING SLIP");
        save(*admin);
        ASSERT_TRUE(shown("Registration No : KA01MB2002 Updated."))
            << messages.texts().join('|').toStdString();
        EXPECT_EQ(rt::formatDate(validity(bus)).toStdString(), today(300).toStdString());
        const QVariant tested = value("SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE F_REG_NO = ?", {bus});
        EXPECT_EQ(tested.isNull() ? std::string("none") : rt::formatDate(tested.toDate()).toStdString(),
                  failed ? "none" : today(300).toStdString());
    }
}
