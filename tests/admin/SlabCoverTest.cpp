// A change of a stored slab that leaves the vehicles of a class in use
// priced by no slab from a day is named before it is stored: each way the
// change can leave days (its validity cut, a class dropped, another tax
// type, a delete) against the slabs that still price them.
#include "admin/SlabCover.h"
#include "TaxSlabFixture.h"

#include <functional>

namespace {

// The Maxi Cab slab the cases change: seats 5 to 12, flat 1200 a year.
TaxSlabRecord cabSlab(int code = 1, const char *from = "01-Apr-2000", const char *to = "31-Mar-2050")
{
    TaxSlabRecord s;
    s.strVchType = QStringLiteral(" 1");
    s.intSlab_Code = code;
    s.strTax_Mode = QStringLiteral("Y");
    s.strPvtComm = QStringLiteral("CM");
    s.intL_Seat = 5;
    s.intU_Seat = 12;
    s.dblFLAT_RATE = 1200;
    s.strTax_on_Vch = QStringLiteral(",7,8,");
    s.strDateFrom = QString::fromLatin1(from);
    s.strDateTo = QString::fromLatin1(to);
    return s;
}

// A transport vehicle's particulars as the road tax counter takes them.
TaxOwnerDetail particulars(const char *number, qint64 vhClass, qint64 seats)
{
    TaxOwnerDetail v;
    v.strVehNo = QString::fromLatin1(number);
    v.strRegDate = QStringLiteral("01-Apr-2010");
    v.strOName = QStringLiteral("R RAO");
    v.longVhClass = vhClass;
    v.strPvtComm = QStringLiteral(" 1");
    v.intSeatCap = seats;
    return v;
}

class SlabCoverTest : public TaxSlabAdminTest
{
protected:
    void SetUp() override
    {
        TaxSlabAdminTest::SetUp();
        // One Maxi Cab stands in the register; no bus does.
        TestDatabase::grant("ADMIN", "mnuTaxCalc");
        ASSERT_EQ(ClsTaxSlab().InsertOwnerDetail(particulars("KA01C7", 7, 8)), 1);
        TaxSlabRecord stored = cabSlab();
        ASSERT_EQ(ClsTaxSlab().InsertTaxSlab(stored), 1);
    }
    static void store(TaxSlabRecord slab) { ASSERT_EQ(ClsTaxSlab().InsertTaxSlab(slab), 1); }
};

} // namespace

TEST_F(SlabCoverTest, TheClassesInUseAChangeLeavesUnpricedAreNamedFromTheFirstDay)
{
    const QString cabsFrom =
        QStringLiteral("No tax slab would price the road tax of the vehicles of class 7 "
                       "(MAXI CAB: 1 vehicle) from %1. The road tax counter collects none "
                       "of it for those days until a tax slab prices them, and clears none "
                       "of them as paid.");
    const struct
    {
        const char *name;
        std::function<void()> besides; // other slabs stored first
        std::optional<TaxSlabRecord> change;
        QString note;
    } cases[] = {
        {"unchanged", {}, cabSlab(), ""},
        {"its validity widened", {}, cabSlab(1, "01-Apr-1999", "31-Mar-2060"), ""},
        {"its validity cut", {}, cabSlab(1, "01-Apr-2000", "31-Mar-2020"), cabsFrom.arg("01-Apr-2020")},
        {"its start moved on", {}, cabSlab(1, "01-Apr-2005", "31-Mar-2050"), cabsFrom.arg("01-Apr-2000")},
        {"cut, a successor taking its vehicles", [] { store(cabSlab(2, "01-Apr-2020", "31-Mar-2050")); },
         cabSlab(1, "01-Apr-2000", "31-Mar-2020"), ""},
        {"cut, a successor of half its seats",
         [] {
             TaxSlabRecord half = cabSlab(2, "01-Apr-2020", "31-Mar-2050");
             half.intU_Seat = 8;
             store(half);
         },
         cabSlab(1, "01-Apr-2000", "31-Mar-2020"), cabsFrom.arg("01-Apr-2020")},
        {"cut, a successor up to 2030 only", [] { store(cabSlab(2, "01-Apr-2020", "31-Mar-2030")); },
         cabSlab(1, "01-Apr-2000", "31-Mar-2020"), cabsFrom.arg("01-Apr-2030")},
        {"cut, a successor of the life-time tax",
         [] {
             TaxSlabRecord life = cabSlab(2, "01-Apr-2020", "31-Mar-2050");
             life.strTax_Mode = QStringLiteral("L");
             store(life);
         },
         cabSlab(1, "01-Apr-2000", "31-Mar-2020"), cabsFrom.arg("01-Apr-2020")},
        {"the cab's class dropped",
         {},
         [] {
             TaxSlabRecord buses = cabSlab();
             buses.strTax_on_Vch = QStringLiteral(",8,");
             return buses;
         }(),
         cabsFrom.arg("01-Apr-2000")},
        {"the bus's class dropped: no bus stands in the register",
         {},
         [] {
             TaxSlabRecord cabs = cabSlab();
             cabs.strTax_on_Vch = QStringLiteral(",7,");
             return cabs;
         }(),
         ""},
        {"another tax type",
         {},
         [] {
             TaxSlabRecord additional = cabSlab();
             additional.intTax_Type = 59;
             return additional;
         }(),
         cabsFrom.arg("01-Apr-2000")},
        {"first-time registrations only",
         {},
         [] {
             TaxSlabRecord fresh = cabSlab();
             fresh.strNew_Old = QStringLiteral("N");
             return fresh;
         }(),
         cabsFrom.arg("01-Apr-2000")},
        {"deleted", {}, std::nullopt, cabsFrom.arg("01-Apr-2000")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        database->exec("DELETE FROM TAX_SLAB WHERE SLAB_CODE > 1");
        if (c.besides)
            c.besides();
        EXPECT_EQ(SlabCover::unpricedNote(QStringLiteral(" 1"), 1, c.change), c.note);
    }
}

// The vehicles the road tax counter keeps of its own (taxed here, not in
// the register) are in use too: a bus known only there is named when its
// class is dropped, and the cab the counter also keeps counts once.
TEST_F(SlabCoverTest, VehiclesTheTaxCounterKeepsOfItsOwnCountAsInUse)
{
    ASSERT_EQ(ClsTaxSlab().InsertTaxOwnerDetail(particulars("TN45B8", 8, 10)), 1);
    ASSERT_EQ(ClsTaxSlab().InsertTaxOwnerDetail(particulars("KA01C7", 7, 8)), 1);

    const QString busName =
        database->scalar("SELECT CL_DESC FROM VHCLASS_CD WHERE CLASS_CD = 8").toString().trimmed();
    TaxSlabRecord cabsOnly = cabSlab();
    cabsOnly.strTax_on_Vch = QStringLiteral(",7,");
    EXPECT_EQ(
        SlabCover::unpricedNote(QStringLiteral(" 1"), 1, cabsOnly),
        QStringLiteral("No tax slab would price the road tax of the vehicles of class 8 (%1: 1 vehicle) "
                       "from 01-Apr-2000. The road tax counter collects none of it for those days until "
                       "a tax slab prices them, and clears none of them as paid.")
            .arg(busName));
    EXPECT_EQ(SlabCover::unpricedNote(QStringLiteral(" 1"), 1, std::nullopt),
              QStringLiteral("No tax slab would price the road tax of the vehicles of class 7 (MAXI CAB: 1 "
                             "vehicle), class 8 (%1: 1 vehicle) from 01-Apr-2000. The road tax counter "
                             "collects none of it for those days until a tax slab prices them, and clears "
                             "none of them as paid.")
                  .arg(busName));
}
