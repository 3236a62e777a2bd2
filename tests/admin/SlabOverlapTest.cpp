// Two slabs overlap when the engine could choose both for one vehicle: by
// the criteria their class is judged by, and no others. A stored overlap
// keeps no change from being saved that does not widen it.
#include "admin/SlabOverlap.h"
#include "QtPrinters.h"
#include "TaxSlabFixture.h"
#include "admin/TaxSlabAdmin.h"
#include "taxengine/TaxTexts.h"

#include <functional>

namespace {

using Change = std::function<void(TaxSlabRecord &)>;
using Vehicle = std::function<void(tax::VehicleTaxData &)>;

struct Criterion
{
    const char *flag;
    Change apart;    // a slab apart from the base slab in this criterion alone
    Vehicle vehicle; // a vehicle of that slab and not of the base slab
    // For a list: a vehicle whose code no slab names, or that has none.
    Vehicle unnamed = {};
    Vehicle none = {};
};

// Each criterion a class can be judged by, with a copy apart in it alone.
// The codes are the office's: digits, or letters (owner categories GEN, SC,
// ST; purchased as B body, C chassis).
const Criterion kCriteria[] = {
    {"ChkOwnership", [](TaxSlabRecord &s) { s.strOwnership = ",2,"; },
     [](tax::VehicleTaxData &v) { v.owner = "2"; }, [](tax::VehicleTaxData &v) { v.owner = "3"; },
     [](tax::VehicleTaxData &v) { v.owner.clear(); }},
    {"ChkBodyChassis", [](TaxSlabRecord &s) { s.strBody = ",C,"; },
     [](tax::VehicleTaxData &v) { v.body = "C"; }, [](tax::VehicleTaxData &v) { v.body = "X"; },
     [](tax::VehicleTaxData &v) { v.body.clear(); }},
    {"ChkPermitType", [](TaxSlabRecord &s) { s.strPermit_Type = ",102,"; },
     [](tax::VehicleTaxData &v) { v.permitType = "102"; }},
    {"ChkSeat", [](TaxSlabRecord &s) { s.intL_Seat = 1000, s.intU_Seat = 1999; },
     [](tax::VehicleTaxData &v) { v.seat = 1500; }},
    {"ChkUnladenWt", [](TaxSlabRecord &s) { s.longL_Unldn_wt = 10000000, s.longU_Unldn_wt = 19999999; },
     [](tax::VehicleTaxData &v) { v.unladenWt = 15000000; }},
    {"ChkLadenWt", [](TaxSlabRecord &s) { s.longL_Ldn_wt = 10000000, s.longU_Ldn_wt = 19999999; },
     [](tax::VehicleTaxData &v) { v.ladenWt = 15000000; }},
    {"ChkHP", [](TaxSlabRecord &s) { s.dblL_HP = 10000000, s.dblU_HP = 19999999; },
     [](tax::VehicleTaxData &v) { v.hp = 15000000; }},
    {"ChkCC", [](TaxSlabRecord &s) { s.dblL_CC = 10000000, s.dblU_CC = 19999999; },
     [](tax::VehicleTaxData &v) { v.cc = 15000000; }},
    {"ChkSaleAmt", [](TaxSlabRecord &s) { s.longL_Sale_Amt = 10000000, s.longU_Sale_Amt = 19999999; },
     [](tax::VehicleTaxData &v) { v.saleAmt = 15000000; }},
    {"ChkFloorArea", [](TaxSlabRecord &s) { s.dblL_FloorArea = 10000, s.dblU_FloorArea = 19999; },
     [](tax::VehicleTaxData &v) { v.floorArea = 15000; }},
    {"ChkFuel", [](TaxSlabRecord &s) { s.strFuel = ",2,"; }, [](tax::VehicleTaxData &v) { v.fuel = "02"; },
     [](tax::VehicleTaxData &v) { v.fuel = "3"; }, [](tax::VehicleTaxData &v) { v.fuel.clear(); }},
    {"ChkOwnerCategory", [](TaxSlabRecord &s) { s.strOwnerCatg = ",SC,"; },
     [](tax::VehicleTaxData &v) { v.owCatg = "SC"; }, [](tax::VehicleTaxData &v) { v.owCatg = "ST"; },
     [](tax::VehicleTaxData &v) { v.owCatg.clear(); }},
    // A slab for the vehicles of a physically challenged owner beside the ordinary one.
    {"ChkOtherCriteria", [](TaxSlabRecord &s) { s.intOtherCriteria = 2; },
     [](tax::VehicleTaxData &v) { v.otherCriteria = 2; }},
};

class SlabOverlapTest : public TaxSlabAdminTest
{
protected:
    void SetUp() override
    {
        TaxSlabAdminTest::SetUp();
        // The codes the slabs below name, as the editor's lists offer them.
        TestDatabase::holdCodes(QStringLiteral("OWCODE"), {1, 2});
        TestDatabase::holdCodes(QStringLiteral("OWCATG"), {"GEN", "SC", "ST"});
        TestDatabase::holdCodes(QStringLiteral("FUEL"), {1, 2, 9});
        TestDatabase::holdCodes(QStringLiteral("PMT_MAST"), {1, 101, 102});
        TestDatabase::holdCodes(QStringLiteral("SERVICE_TYPE"), {"O", "E"});
        TestDatabase::holdCodes(QStringLiteral("DOMAIN"), {1});
    }
    // A class judged by the switches given, from 2000 to 2050.
    void addClass(int vchClass, const QStringList &flags)
    {
        database->exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (?, 'CLASS', 1)",
                       {vchClass});
        VchTaxParameters p;
        for (const QString &flag : flags)
            p.setFlag(flag, true);
        ASSERT_EQ(ClsTaxSlab().InsertParameters("01-Apr-2000", "31-Mar-2050", p, vchClass, "01-Apr-2000", ""),
                  "success");
    }
    // A yearly flat slab of the class over every value, of fuel, ownership
    // and permit type 1, owner category GEN, a complete body (and service
    // type O, route class 1).
    static TaxSlabRecord baseSlab(int vchClass)
    {
        TaxSlabRecord s;
        s.strVchType = QStringLiteral("T");
        s.strTax_Mode = QStringLiteral("Y");
        s.strPvtComm = QStringLiteral("C");
        s.strTax_on_Vch = QStringLiteral(",%1,").arg(vchClass);
        s.strOwnership = s.strFuel = QStringLiteral(",1,");
        s.strOwnerCatg = QStringLiteral(",GEN,");
        s.strBody = QStringLiteral(",B,");
        s.strPermit_Type = s.strRouteClass = s.strDomain = QStringLiteral(",1,");
        s.strService_Type = QStringLiteral(",O,");
        s.dblFLAT_RATE = 1200;
        s.strDateFrom = QStringLiteral("01-Apr-2010");
        s.strDateTo = QStringLiteral("31-Mar-2040");
        return s;
    }
    // A vehicle of the class that the base slab is for: every value within it.
    static tax::VehicleTaxData baseVehicle(int vchClass)
    {
        tax::VehicleTaxData v;
        v.regNo = QStringLiteral("KA01TX2002");
        v.regDate = QDate(2015, 4, 1);
        v.pvtComm = QStringLiteral("T");
        v.vchCode = vchClass;
        v.owner = v.fuel = QStringLiteral("1");
        v.owCatg = QStringLiteral("GEN");
        v.permitType = v.routeClass = v.domain = QStringLiteral("1");
        v.serviceType = QStringLiteral("O");
        v.body = QStringLiteral("B");
        v.seat = 5;
        v.unladenWt = 3000, v.ladenWt = 7000;
        v.hp = 90, v.cc = 1500, v.saleAmt = 500000, v.floorArea = 10;
        return v;
    }
    // The yearly tax the engine charges the vehicle for 2024-25 (the counter's computation).
    static qint64 charged(const tax::VehicleTaxData &vehicle)
    {
        ClsTaxSlab engine;
        return qint64(
            tax::parseSlabAmountText(engine.GetTaxSlabAmt({QStringLiteral("Y"), QDate(2024, 4, 1),
                                                           QDate(2025, 3, 31), QStringLiteral("N"), vehicle}))
                .tax);
    }
    QString insert(TaxSlabRecord slab)
    {
        ClsTaxSlab taxSlab;
        QString refusal;
        const TaxSlabAdmin::Outcome outcome = TaxSlabAdmin::insertSlab(taxSlab, slab, &refusal);
        return outcome == TaxSlabAdmin::Outcome::Done ? QStringLiteral("stored") : refusal;
    }
};

// Every criterion, the other criterion with the rest, for a class judged by
// it and for one judged by another: a copy of a slab apart only in a
// criterion its class is not judged by is refused, since the engine would
// charge the class by either; apart in the class's own criterion it is
// stored, and the counter then charges each vehicle its own slab.
TEST_F(SlabOverlapTest, ACopyApartOnlyInACriterionItsClassIsNotJudgedByIsRefused)
{
    const int count = int(std::size(kCriteria));
    for (int i = 0; i < count; ++i) {
        const Criterion &judged = kCriteria[i];
        const Criterion &notJudged = kCriteria[(i + 1) % count];
        SCOPED_TRACE(std::string(judged.flag) + " judged, " + notJudged.flag + " not");
        const int vchClass = 20 + i;
        addClass(vchClass, {QLatin1String(judged.flag)});
        const TaxSlabRecord base = baseSlab(vchClass);
        ASSERT_EQ(insert(base), "stored");
        const int baseCode = database->scalar("SELECT MAX(SLAB_CODE) FROM TAX_SLAB").toInt();

        TaxSlabRecord copy = base;
        notJudged.apart(copy);
        copy.dblFLAT_RATE = 100;
        const QString refusal = insert(copy);
        EXPECT_TRUE(
            refusal.startsWith(QStringLiteral("Can't Save...!!! This slab meets slab %1 of the same vehicle "
                                              "class, tax type and tax mode")
                                   .arg(baseCode)))
            << refusal.toStdString();
        // The class is charged its one slab, whatever the vehicle's value of the other criterion.
        tax::VehicleTaxData vehicle = baseVehicle(vchClass);
        EXPECT_EQ(charged(vehicle), 1200);
        notJudged.vehicle(vehicle);
        EXPECT_EQ(charged(vehicle), 1200);

        copy = base;
        judged.apart(copy);
        copy.dblFLAT_RATE = 100;
        EXPECT_EQ(insert(copy).toStdString(), "stored");
        vehicle = baseVehicle(vchClass);
        EXPECT_EQ(charged(vehicle), 1200);
        judged.vehicle(vehicle);
        EXPECT_EQ(charged(vehicle), 100);
        // A code no slab of the class names matches none, nor does no code.
        for (const Vehicle &other : {judged.unnamed, judged.none}) {
            if (!other)
                continue;
            vehicle = baseVehicle(vchClass);
            other(vehicle);
            EXPECT_EQ(charged(vehicle), 0);
        }
    }
}

// The criteria judged for some vehicles only: a stage carriage's service
// type (permit type 101) and the horse power of a vehicle of fuel 9.
TEST_F(SlabOverlapTest, ACriterionJudgedForSomeVehiclesKeepsSlabsApartOnlyWhenOnlyThoseShareThem)
{
    struct Case
    {
        const char *flag;
        Change both;  // on both slabs
        Change apart; // on the copy
        bool stored;
    };
    const Case cases[] = {
        {"ChkPermitType", [](TaxSlabRecord &s) { s.strPermit_Type = ",101,"; },
         [](TaxSlabRecord &s) { s.strService_Type = ",E,"; }, true},
        {"ChkPermitType", [](TaxSlabRecord &s) { s.strPermit_Type = ",101,102,"; },
         [](TaxSlabRecord &s) { s.strService_Type = ",E,"; }, false},
        // An ordinary slab of every permit type beside an express stage
        // carriage's: no vehicle falls under both. Beside an express slab
        // that names a contract carriage too, the contract carriages do.
        {"ChkPermitType", [](TaxSlabRecord &s) { s.strPermit_Type = "ANY"; },
         [](TaxSlabRecord &s) { s.strPermit_Type = ",101,", s.strService_Type = ",E,"; }, true},
        {"ChkPermitType", [](TaxSlabRecord &s) { s.strPermit_Type = "ANY"; },
         [](TaxSlabRecord &s) { s.strPermit_Type = ",101,102,", s.strService_Type = ",E,"; }, false},
        {"ChkPermitType", [](TaxSlabRecord &s) { s.strPermit_Type = ",101,102,"; },
         [](TaxSlabRecord &s) { s.strPermit_Type = ",101,", s.strService_Type = ",E,"; }, true},
        {"ChkFuel", [](TaxSlabRecord &s) { s.strFuel = ",9,"; },
         [](TaxSlabRecord &s) { s.dblL_HP = 10000000, s.dblU_HP = 19999999; }, true},
        {"ChkFuel", [](TaxSlabRecord &s) { s.strFuel = ",1,"; },
         [](TaxSlabRecord &s) { s.dblL_HP = 10000000, s.dblU_HP = 19999999; }, false},
    };
    int vchClass = 40;
    for (const Case &c : cases) {
        addClass(++vchClass, {QLatin1String(c.flag)});
        TaxSlabRecord base = baseSlab(vchClass);
        c.both(base);
        ASSERT_EQ(insert(base), "stored");
        TaxSlabRecord copy = base;
        c.apart(copy);
        EXPECT_EQ(insert(copy) == "stored", c.stored)
            << c.flag << " " << base.strPermit_Type.toStdString() << base.strFuel.toStdString() << " beside "
            << copy.strPermit_Type.toStdString();
    }
}

// The express stage carriage's slab stored beside an ordinary slab of every
// permit type: each bus is charged its own, and a contract carriage (whose
// service type no slab judges) the ordinary one.
TEST_F(SlabOverlapTest, AnExpressStageCarriagePaysItsOwnSlabBesideAnOrdinaryOneOfEveryPermitType)
{
    addClass(60, {QStringLiteral("ChkPermitType")});
    TaxSlabRecord ordinary = baseSlab(60);
    ordinary.strPermit_Type = QStringLiteral("ANY");
    ordinary.strService_Type = QStringLiteral("ANY");
    ASSERT_EQ(insert(ordinary), "stored");
    ordinary.intSlab_Code = database->scalar("SELECT MAX(SLAB_CODE) FROM TAX_SLAB").toInt();
    // An express slab of every service type is an overlap: the express bus
    // falls under both.
    TaxSlabRecord express = ordinary;
    express.strPermit_Type = QStringLiteral(",101,");
    express.dblFLAT_RATE = 3000;
    EXPECT_TRUE(insert(express).startsWith("Can't Save...!!! This slab meets slab"));
    // The ordinary slab narrowed to the ordinary service, the express one is stored.
    ClsTaxSlab taxSlab;
    QStringList loaded = TaxSlabAdmin::slabImage("T", ordinary.intSlab_Code);
    ordinary.strService_Type = QStringLiteral(",O,");
    QString told;
    ASSERT_EQ(TaxSlabAdmin::updateSlab(taxSlab, ordinary, loaded, &told), TaxSlabAdmin::Outcome::Done)
        << told.toStdString();
    express.strService_Type = QStringLiteral(",E,");
    ASSERT_EQ(insert(express), "stored");

    tax::VehicleTaxData bus = baseVehicle(60);
    bus.permitType = QStringLiteral("101");
    EXPECT_EQ(charged(bus), 1200);
    bus.serviceType = QStringLiteral("E");
    EXPECT_EQ(charged(bus), 3000);
    bus.permitType = QStringLiteral("102");
    EXPECT_EQ(charged(bus), 1200);
}

// Two slabs that meet, as an office brought forward may hold them (made
// here by the slab writer itself, which has no overlap check: the guard is
// the administration's): a change of rate is stored and told, a widening
// is refused.
TEST_F(SlabOverlapTest, AStoredOverlapKeepsAChangeThatDoesNotWidenIt)
{
    addClass(50, {QStringLiteral("ChkSeat")});
    TaxSlabRecord first = baseSlab(50);
    first.intL_Seat = 1, first.intU_Seat = 20;
    TaxSlabRecord second = first;
    second.intL_Seat = 10, second.intU_Seat = 30;
    ClsTaxSlab taxSlab;
    ASSERT_EQ(taxSlab.InsertTaxSlab(first), 1);
    ASSERT_EQ(taxSlab.InsertTaxSlab(second), 1);
    ASSERT_NE(first.intSlab_Code, second.intSlab_Code);

    QStringList loaded = TaxSlabAdmin::slabImage("T", second.intSlab_Code);
    QString told;
    second.dblFLAT_RATE = 1500;
    EXPECT_EQ(TaxSlabAdmin::updateSlab(taxSlab, second, loaded, &told), TaxSlabAdmin::Outcome::Done);
    EXPECT_EQ(told,
              QStringLiteral("The slab still meets slab %1, as it did before the change; it was stored as "
                             "before. A vehicle could fall under either: narrow one of them.")
                  .arg(first.intSlab_Code));
    EXPECT_EQ(
        database->scalar("SELECT FLAT_RATE FROM TAX_SLAB WHERE SLAB_CODE = ?", {second.intSlab_Code}).toInt(),
        1500);

    // Narrowed, it is stored too; widened back down, refused.
    second.intL_Seat = 15;
    EXPECT_EQ(TaxSlabAdmin::updateSlab(taxSlab, second, loaded, &told), TaxSlabAdmin::Outcome::Done);
    second.intL_Seat = 5;
    EXPECT_EQ(TaxSlabAdmin::updateSlab(taxSlab, second, loaded, &told), TaxSlabAdmin::Outcome::Refused);
    EXPECT_TRUE(
        told.startsWith(QStringLiteral("Can't Save...!!! This slab meets slab %1 as stored already, and the "
                                       "change would widen what they share")
                            .arg(first.intSlab_Code)))
        << told.toStdString();
    EXPECT_EQ(
        database->scalar("SELECT L_SEAT FROM TAX_SLAB WHERE SLAB_CODE = ?", {second.intSlab_Code}).toInt(),
        15);

    // A criterion the class is not judged by (the other criterion here)
    // widens nothing: the change is stored and the overlap told again.
    second.intL_Seat = 15;
    second.intOtherCriteria = 2;
    EXPECT_EQ(TaxSlabAdmin::updateSlab(taxSlab, second, loaded, &told), TaxSlabAdmin::Outcome::Done)
        << told.toStdString();
    EXPECT_TRUE(told.startsWith(QStringLiteral("The slab still meets slab %1").arg(first.intSlab_Code)))
        << told.toStdString();
    EXPECT_EQ(
        database->scalar("SELECT OTHER_CRITERIA FROM TAX_SLAB WHERE SLAB_CODE = ?", {second.intSlab_Code})
            .toInt(),
        2);

    // Moved off the other slab altogether, it meets nothing and nothing is told.
    second.intL_Seat = 21;
    EXPECT_EQ(TaxSlabAdmin::updateSlab(taxSlab, second, loaded, &told), TaxSlabAdmin::Outcome::Done);
    EXPECT_EQ(told, QString());
}

} // namespace
