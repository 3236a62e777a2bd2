// A decision writes into the register what the entry stored, and only that:
// a register column the entry left empty keeps its value, and values the
// entry never stored are neither written nor taken as what the officer saw.
// One table of the decisions that copy an entry into the register (the
// fitness test, the alteration, the conversion), tried on the demo office's
// vehicles, registered and served by the program's own writers.
#include "CounterFees.h"
#include "DemoOfficeFixture.h"
#include "DemoOfficeVehicles.h"
#include "FitnessEntries.h"
#include "TestDatabase.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/queue/PendingText.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <functional>

namespace {

// The office's bus (42 seats, yellow, every fitting) and a car (class 7, LMV).
const QString kBus = QStringLiteral("KA01MB2002");
using demovehicles::kCar;

using demovehicles::today;

class StoredEntryTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
    }

    // A fee of the vehicle paid at the counter today.
    static QString paid(const QString &vehicle, int purCd)
    {
        const QString receipt = payServiceFee(vehicle, purCd, 400, rt::Clock::today());
        EXPECT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        return receipt;
    }
    // What the register holds of the vehicle, in the columns given ("A, B"), joined by "|".
    QString registered(const QString &vehicle, const QString &columns)
    {
        QStringList values;
        for (const QString &column : columns.split(QLatin1Char(',')))
            values << QStringLiteral("COALESCE(%1, '')").arg(column.trimmed());
        return database
            ->scalar(QStringLiteral("SELECT %1 FROM OWNER WHERE REGN_NO = ?")
                         .arg(values.join(QStringLiteral(" || '|' || "))),
                     {vehicle})
            .toString();
    }

    // The inspector's test of the bus under the receipt, with the particulars
    // given (none: a test that records none) and his fittings (AC, audio,
    // video; empty: none stored).
    static QString enterTest(const QString &receipt, int seats, const QString &colour,
                             const QStringList &fittings)
    {
        gstrUserId = QStringLiteral("CLERK");
        FitnessInspection f = passedTest(kBus, receipt);
        f.intSeatCap = seats;
        f.strColor = colour;
        clsFitness inspector;
        setFittings(inspector, fittings);
        return inspector.updateFitnessInfo_Temp(f);
    }
    // The officer's approval, on the particulars and fittings his decision carries.
    static QString approveTest(const QString &receipt, const FitnessInspection &shown,
                               const QStringList &fittings)
    {
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, 11);
        clsFitness officer;
        setFittings(officer, fittings);
        return officer.updateFitnessInfoVerify_Temp(kBus, receipt, true, QString(), gstrUserId, shown,
                                                    today());
    }
    // The pending test as the officer's screen reads it back.
    static FitnessInspection pending(const QString &receipt)
    {
        FitnessInspection f = clsFitness::pendingParticulars(kBus, receipt);
        f.blnOldvehicle = true;
        return f;
    }
};

// The case and its neighbours on the bus: a test that stored no seat
// capacity, colour or fittings, approved on a decision carrying 55 seats and
// PINK, is refused and writes nothing; approved on what was stored (or on
// the register's own values, which it keeps) it leaves the register's 42,
// YELLOW and fittings. A test that stored a colour and an unticked fitting
// is decided on them as stored, and the registered bus keeps its own: its
// particulars change by an alteration alone.
TEST_F(StoredEntryTest, TheFitnessApprovalWritesOnlyWhatTheInspectorStored)
{
    const QString columns = QStringLiteral("SEAT_CAP, COLOR, AC_FITTED, AUDIO_FITTED, VIDEO_FITTED");
    ASSERT_EQ(registered(kBus, columns), "42|YELLOW|Y|Y|Y");
    struct Case
    {
        const char *what;
        int storedSeats;
        QString storedColour;
        QStringList storedFittings;
        // The particulars the decision carries over the pending test's.
        std::function<void(FitnessInspection &)> carried;
        QStringList carriedFittings;
        QString refusal;
        QString after;
    };
    const auto nothing = [](FitnessInspection &) {};
    const QList<Case> cases = {
        {"values the inspector never stored",
         0,
         {},
         {},
         [](FitnessInspection &f) {
             f.intSeatCap = 55;
             f.strColor = QStringLiteral("PINK");
         },
         {},
         "it now holds \"42\" where \"55\" was shown",
         "42|YELLOW|Y|Y|Y"},
        {"fittings the inspector never stored, shown unticked",
         0,
         {},
         {},
         nothing,
         {"N", "N", "N"},
         "it now holds \"Y\" where \"N\" was shown",
         "42|YELLOW|Y|Y|Y"},
        {"what was stored: nothing", 0, {}, {}, nothing, {}, {}, "42|YELLOW|Y|Y|Y"},
        {"the register's own values where nothing was stored",
         0,
         {},
         {},
         [](FitnessInspection &f) {
             f.intSeatCap = 42;
             f.strColor = QStringLiteral("YELLOW");
         },
         {"Y", "Y", "Y"},
         {},
         "42|YELLOW|Y|Y|Y"},
        {"stored values the tax is not judged by, a fitting unticked",
         0,
         "WHITE",
         {"Y", "N", "Y"},
         nothing,
         {"Y", "N", "Y"},
         {},
         "42|YELLOW|Y|Y|Y"},
        {"stored values, the unticked fitting shown ticked",
         0,
         "WHITE",
         {"Y", "N", "Y"},
         nothing,
         {"Y", "Y", "Y"},
         "it now holds \"N\" where \"Y\" was shown",
         "42|YELLOW|Y|Y|Y"},
    };
    // One case after another on the bus: the last two change its register row.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Due again for each test (the one before made it fit for a year).
        fitnessDueWithinTheMonth({kBus});
        const QString receipt = paid(kBus, 0);
        ASSERT_EQ(enterTest(receipt, c.storedSeats, c.storedColour, c.storedFittings), "success");
        FitnessInspection shown = pending(receipt);
        c.carried(shown);
        const QString before = TestDatabase::everyRow();
        const QString answer = approveTest(receipt, shown, c.carriedFittings);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(answer, "Verified");
        } else {
            EXPECT_TRUE(answer.contains(c.refusal)) << answer.toStdString();
            EXPECT_TRUE(TestDatabase::everyRow() == before);
            // Taken as stored, it is approved: the case is not left open.
            ASSERT_EQ(approveTest(receipt, pending(receipt), c.storedFittings), "Verified");
        }
        EXPECT_EQ(registered(kBus, columns), c.after);
    }
}

// The other decisions that copy an entry into the register: the alteration
// and the conversion. An entry that leaves a column empty leaves the
// register's value; one that fills it writes it.
TEST_F(StoredEntryTest, AnAlterationOrAConversionLeavesWhatItsEntryLeftEmpty)
{
    struct Case
    {
        const char *what;
        int purCd;
        std::function<QString(const QString &receipt, bool decision)> save;
        QString columns;
        QString after;
    };
    QStringList emptyAlteration(40, QString());
    emptyAlteration[0] = QStringLiteral("MA3DEMO4501");
    emptyAlteration[18] = QStringLiteral("LMV");
    QStringList colourAlteration = emptyAlteration;
    colourAlteration[4] = QStringLiteral("RED");
    colourAlteration[2] = QStringLiteral("4");
    const auto alteration = [](const QStringList &v) {
        return [v](const QString &r, bool decision) {
            return clsFitness().UpdateAlteration(r, kCar, v.mid(0, 22), v.mid(22, 4), v.mid(26, 4),
                                                 v.mid(30, 10), gstrUserId, today(), decision,
                                                 decision ? QStringLiteral("Y") : QString(), {}, !decision);
        };
    };
    const auto conversion = [](int vhClass, const QString &fitDate, const QString &taxMode) {
        return [=](const QString &r, bool decision) {
            return clsRegistration().UpdateConversion(
                r, kCar, gstrUserId, today(), vhClass, QStringLiteral("LMV"), fitDate, taxMode, decision,
                decision ? QStringLiteral("Y") : QString(), {}, !decision);
        };
    };
    const QString particulars = QStringLiteral("VH_CLASS, SEAT_CAP, COLOR, ENG_NO, AC_FITTED, FUEL");
    const QString converted = QStringLiteral("VH_CLASS, VCH_CATG, FIT_DT, TAX_OPT");
    const QString kept = registered(kCar, particulars);
    const QString keptConversion = registered(kCar, converted);
    QStringList altered = kept.split('|');
    ASSERT_EQ(altered.size(), 6);
    altered[1] = QStringLiteral("4");
    altered[2] = QStringLiteral("RED");
    // The validity the conversion panel proposes for the car kept in its class.
    const QDate proposed = clsRegistration::conversionValidity(kCar, 0, rt::Clock::today()).proposed();
    const QString fitDate = rt::formatDate(proposed);
    const QList<Case> cases = {
        {"an alteration of nothing but the category", 55, alteration(emptyAlteration), particulars, kept},
        {"an alteration of the seats and the colour", 55, alteration(colourAlteration), particulars,
         altered.join('|')},
        {"a conversion with no class, date or tax mode", 49, conversion(0, {}, {}), converted,
         keptConversion},
        {"a conversion to a date and tax mode", 49, conversion(0, fitDate, QStringLiteral("Q")), converted,
         keptConversion.section('|', 0, 1) + '|' + proposed.toString(Qt::ISODate) + "|Q"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString receipt = paid(kCar, c.purCd);
        gstrUserId = QStringLiteral("CLERK");
        ASSERT_EQ(c.save(receipt, false), "success");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, c.purCd);
        ASSERT_EQ(c.save(receipt, true), "VerifySuccess");
        EXPECT_EQ(registered(kCar, c.columns), c.after);
    }
}

// An alteration or a conversion that changes what the road tax is judged by
// leaves the vehicle in a Tax Mode its new class is taxed in, read by the
// approval from the new class's slabs: the car on life-time tax made a
// tractor (taxed yearly alone) is left yearly, made a jeep (life-time or,
// for an old one, yearly) keeps its life-time tax; the cab on one-time tax
// made a goods carrier (quarterly alone) is left quarterly, its seats
// altered it keeps its one-time tax (its class takes one); the auto on a
// quarterly tax made a cab (taxed by the year) keeps paying by the quarter.
// A conversion takes the mode chosen in its panel where the class is taxed
// in it, and is refused at its entry, naming the modes, where it is not or
// none was chosen among several.
TEST_F(StoredEntryTest, AClassChangeLeavesTheVehicleInAModeItsNewClassIsTaxedIn)
{
    struct Case
    {
        const char *what;
        QString vehicle;
        int purCd;
        int toClass;
        const char *category;
        int seats;          // 0: kept
        const char *chosen; // a conversion's panel
        const char *mode;   // left in; "" where the entry is refused
        const char *named;  // what the refusal names
    };
    const QList<Case> cases = {
        {"car made a tractor", "KA01MB4701", 55, 20, "LMV", 0, "", "Y", ""},
        {"car made a jeep", "KA01MB4701", 55, 12, "LMV", 0, "", "L", ""},
        {"cab on one-time tax made a goods carrier", "KA01MC2101", 55, 101, "LGV", 0, "", "Q", ""},
        {"cab on one-time tax, its seats altered", "KA01MC2101", 55, 52, "LMV", 7, "", "O", ""},
        {"auto made a cab", "KA01TX2001", 55, 52, "LMV", 0, "", "Q", ""},
        {"car converted to a cab on yearly tax", "KA01MB4701", 49, 52, "LMV", 0, "Y", "Y", ""},
        {"car converted to a cab keeping its life-time tax", "KA01MB4701", 49, 52, "LMV", 0, "L", "",
         "is taxed Yearly or One Time"},
        {"car converted to a cab, no mode chosen", "KA01MB4701", 49, 52, "LMV", 0, "", "",
         "choose its Tax Mode among those in the conversion's panel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each on a fresh demo office.
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        TestDatabase::openCounters(QStringLiteral("ADMIN"));
        TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuComVehFitDtl"));
        const QString receipt = paid(c.vehicle, c.purCd);
        const auto save = [&](bool decision) {
            if (c.purCd == 49)
                return clsRegistration().UpdateConversion(
                    receipt, c.vehicle, gstrUserId, today(), c.toClass, QLatin1String(c.category),
                    rt::formatDate(
                        clsRegistration::conversionValidity(c.vehicle, c.toClass, rt::Clock::today())
                            .proposed()),
                    QLatin1String(c.chosen), decision, decision ? QStringLiteral("Y") : QString(), {},
                    !decision);
            QStringList v(40, QString());
            v[0] = registered(c.vehicle, QStringLiteral("CHASI_NO"));
            v[15] = QString::number(c.toClass);
            v[18] = QLatin1String(c.category);
            if (c.seats > 0)
                v[2] = QString::number(c.seats);
            return clsFitness().UpdateAlteration(receipt, c.vehicle, v.mid(0, 22), v.mid(22, 4), v.mid(26, 4),
                                                 v.mid(30, 10), gstrUserId, today(), decision,
                                                 decision ? QStringLiteral("Y") : QString(), {}, !decision);
        };
        const QString held = registered(c.vehicle, QStringLiteral("TAX_OPT"));
        gstrUserId = QStringLiteral("CLERK");
        if (*c.mode == '\0') {
            const QString before = TestDatabase::everyRow();
            const QString refusal = save(false);
            EXPECT_TRUE(refusal.startsWith(QLatin1String("Error: ")) &&
                        refusal.contains(QLatin1String(c.named)))
                << refusal.toStdString();
            EXPECT_EQ(TestDatabase::everyRow(), before);
            continue;
        }
        ASSERT_EQ(save(false), "success");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(receipt, c.purCd);
        ASSERT_EQ(save(true), "VerifySuccess");
        EXPECT_EQ(registered(c.vehicle, QStringLiteral("VH_CLASS, TAX_OPT")),
                  QStringLiteral("%1|%2").arg(c.toClass).arg(QLatin1String(c.mode)))
            << "held " << held.toStdString();
    }
}

} // namespace
