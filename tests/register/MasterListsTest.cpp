/*
 * Checks the fillers that load master tables into combo boxes and lists, and the helpers that fit
 * widths to contents. Each filler reads its rows through the caller's record set and registration
 * object, replaces what the control held and writes entries in a fixed layout. That layout matters
 * because the code is later cut out of the entry text by position, as classCodes() does here. The
 * tests insert master rows, run a filler and compare the entries in order, so sorting is checked
 * as well.
 */
#include "register/forms/MasterLists.h"
#include "RegisterFixture.h"
#include "register/clsRegistration.h"

#include "platform/db/DbError.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>
#include <functional>

namespace {

// Some layouts put these hundred blanks between the description and the code, for example "TAX
// DUES", the blanks, then ":03".
const QString k100(100, ' ');

QStringList entries(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

class MasterListsTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // The codes stand on both sides of the category limits 50/51, 100/101 and 149/150.
        // CLASS_TYPE follows the same split: 50 gets 2 and 51 gets 1.
        for (const auto &[code, desc] :
             {std::pair{7, "MOTOR CYCLE"}, std::pair{50, "A50"}, std::pair{51, "B51"}, std::pair{100, "C100"},
              std::pair{101, "D101"}, std::pair{149, "E149"}, std::pair{150, "F150"}})
            insertRow("VHCLASS_CD",
                      {{"CLASS_CD", code}, {"CL_DESC", desc}, {"CLASS_TYPE", code > 50 ? 1 : 2}});
    }
    // Takes the code from the last three characters of an entry, so "A50" with its blanks and ":
    // 050" gives "050". This works because class codes are padded to three digits.
    QStringList classCodes(const QString &category)
    {
        Main::fillVehClass(rs, &combo, reg, category);
        QStringList codes;
        for (const QString &entry : entries(combo))
            codes.append(entry.right(3));
        return codes;
    }
    clsRegistration reg;
    db::Recordset rs;
    QComboBox combo;
};

TEST_F(MasterListsTest, VehicleClassesByCategoryAtTheirBoundaries)
{
    // Entries come in order of description, which puts MOTOR CYCLE, code 007, last. The expected
    // lists place 50 in PV, 51 to 100 in PS, 101 to 149 in GD and 150 in SP, with COM taking all
    // above 50. The category is case-sensitive: "pv" selects nothing, while empty text selects the
    // same as ALL.
    const struct
    {
        const char *category;
        QStringList codes;
    } cases[] = {
        {"ALL", {"050", "051", "100", "101", "149", "150", "007"}},
        {"", {"050", "051", "100", "101", "149", "150", "007"}},
        {"PV", {"050", "007"}},
        {"COM", {"051", "100", "101", "149", "150"}},
        {"PS", {"051", "100"}},
        {"GD", {"101", "149"}},
        {"SP", {"150"}},
        {"pv", {}},
        {"XX", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(classCodes(c.category), c.codes) << c.category;
    EXPECT_TRUE(rs.eof()); // the caller's record set holds the source, read to its end
}

TEST_F(MasterListsTest, VehicleClassesByTheirSlabParametersValidToday)
{
    insertRow("TAX_SLAB_VCH_PARM",
              {{"VCH_CLASS", 7}, {"EFF_FM", "2024-04-01"}, {"EFF_UPTO", "2025-03-31"}, {"CLASS_TYPE", 2}});
    insertRow("TAX_SLAB_VCH_PARM",
              {{"VCH_CLASS", 51}, {"EFF_FM", "2024-04-01"}, {"EFF_UPTO", "2025-03-31"}, {"CLASS_TYPE", 1}});
    insertRow("TAX_SLAB_VCH_PARM", {{"VCH_CLASS", 101},
                                    {"EFF_FM", "2023-04-01"},
                                    {"EFF_UPTO", "2024-03-31"},
                                    {"CLASS_TYPE", 1}}); // no longer valid
    // Classes 51 and 101 both have slab rows of type 1, so only the period that ended on
    // 2024-03-31 keeps 101 out.
    EXPECT_EQ(classCodes("1"), QStringList({"051"}));
    EXPECT_EQ(classCodes("2"), QStringList({"007"}));
}

TEST_F(MasterListsTest, EntryLayoutsCarryTheCodeWhereTheScreensReadIt)
{
    insertRow("FUEL", {{"CODE", 1}, {"DESCP", "PETROL"}});
    insertRow("FUEL", {{"CODE", 12}, {"DESCP", "PETROL/CNG"}});
    insertRow("OWCODE", {{"CODE", 9}, {"ODESC", "FIRM"}});
    insertRow("OWCODE", {{"CODE", 10}, {"ODESC", "TRUST"}});
    // Codes of one, two and three digits show the padding: 7 becomes 007, 45 becomes 045 and 123
    // stays. The names sort differently from the codes, so CITY, HIGHWAY, SUN proves the order is
    // by name.
    for (const auto &[code, name] : {std::pair{7, "CITY"}, std::pair{45, "SUN"}, std::pair{123, "HIGHWAY"}}) {
        insertRow("DEALER", {{"DEALER_CD", code}, {"DEALER", name}});
        insertRow("MAKER", {{"M_CODE", code}, {"M_NAME", name}});
    }
    insertRow("REGN_TYPE", {{"CODE", "A"}, {"REGDESC", "EX-ARMY"}});
    insertRow("COUNTRY", {{"CODE", 1}, {"COUNTRY", "INDIA"}});
    insertRow("BANK", {{"BNK_CD", "SBI"}, {"BNK_DSCP", "STATE BANK"}});
    insertRow("BLACK_LIST_CD", {{"COMPLAIN_TYPE", 3}, {"COMPLAIN_DESC", "TAX DUES"}});
    insertRow("VEH_NORMS", {{"CODE", 4}, {"DESCRIPTION", "BS VI"}});
    insertRow("OWCATG", {{"CCODE", "GEN"}, {"CDESC", "GENERAL"}});
    insertRow("QUAL_MAST", {{"QCODE", 2}, {"QDESC", "MATRIC"}});
    insertRow("STATE_CD", {{"CODE", "KA"}, {"STATE", "KARNATAKA"}});
    insertRow("ICCODE", {{"CODE", "NIC"}, {"CNAME", "NATIONAL"}});
    insertRow("INSTYP", {{"CODE", 1}, {"TDESC", "THIRD PARTY"}});
    insertRow("MODELS", {{"CODE", 45}, {"MODEL_NAME", "SUPER"}});
    // The permit type serves classes 101 to 150, and the filler is asked for class 110, which lies
    // inside that range.
    insertRow("PMT_MAST", {{"PCODE", 3}, {"PDESC", "GOODS"}, {"LVH_CLASS", 101}, {"UVH_CLASS", 150}});
    insertRow("DOMAIN", {{"CODE", 2}, {"DOMAIN", "DISTRICT"}});
    insertRow("PMT_CATEGORY", {{"CODE", 1}, {"CDESC", "ORDINARY"}});
    insertRow("SERVICE_TYPE", {{"SCODE", "E"}, {"SDESC", "EXPRESS"}});

    using Filler = std::function<void()>;
    // The padding differs by list and must be kept: fuel 1 is written 01, country 1 is 001 and
    // insurance type 1 stays 1. Some lists put the code first, others last.
    const struct
    {
        const char *name;
        Filler fill;
        QStringList expected;
    } cases[] = {
        {"fillFuel", [&] { Main::fillFuel(rs, &combo, reg); }, {"PETROL: 01", "PETROL/CNG: 12"}},
        {"fillOwnerType", [&] { Main::fillOwnerType(rs, &combo, reg); }, {"FIRM: 09", "TRUST: 10"}},
        {"fillDealer", [&] { Main::fillDealer(rs, &combo, reg); }, {"CITY: 007", "HIGHWAY: 123", "SUN: 045"}},
        {"fillMaker", [&] { Main::fillMaker(rs, &combo, reg); }, {"CITY: 007", "HIGHWAY: 123", "SUN: 045"}},
        {"fillRegnType", [&] { Main::fillRegnType(rs, &combo, reg); }, {"A: EX-ARMY"}},
        {"fillCountry", [&] { Main::fillCountry(rs, &combo, reg); }, {"001: INDIA"}},
        {"fillBank", [&] { Main::fillBank(rs, &combo, reg); }, {"SBI: STATE BANK"}},
        {"fillComplainTypes", [&] { Main::fillComplainTypes(rs, &combo, reg); }, {"TAX DUES" + k100 + ":03"}},
        {"fillVehNorms", [&] { Main::fillVehNorms(rs, &combo, reg); }, {"BS VI" + k100 + ":04"}},
        {"fillOwnerCategory", [&] { Main::fillOwnerCategory(rs, &combo, reg); }, {"GEN: GENERAL"}},
        {"fillQualification", [&] { Main::fillQualification(rs, &combo, reg); }, {"002: MATRIC"}},
        {"fillState", [&] { Main::fillState(rs, &combo, reg); }, {"KA: KARNATAKA"}},
        {"fillInsuranceCompany", [&] { Main::fillInsuranceCompany(rs, &combo, reg); }, {"NIC: NATIONAL"}},
        {"fillInsuranceType", [&] { Main::fillInsuranceType(rs, &combo, reg); }, {"1: THIRD PARTY"}},
        {"fillModel", [&] { Main::fillModel(45, rs, &combo, reg); }, {"SUPER"}},
        {"fillModel none", [&] { Main::fillModel(7, rs, &combo, reg); }, {}},
        {"fillPermitType", [&] { Main::fillPermitType(rs, &combo, reg, 110); }, {"GOODS:003"}},
        {"fillDomain", [&] { Main::fillDomain(rs, &combo, reg); }, {"DISTRICT:2"}},
        {"fillPermitCategory", [&] { Main::fillPermitCategory(rs, &combo, reg); }, {"ORDINARY:1"}},
        {"fillServiceType", [&] { Main::fillServiceType(rs, &combo, reg); }, {"EXPRESS:E"}},
        {"fillVehClass",
         [&] { Main::fillVehClass(rs, &combo, reg, "PV"); },
         {"A50" + k100 + ": 050", "MOTOR CYCLE" + k100 + ": 007"}},
    };
    for (const auto &c : cases) {
        // A stale entry before each call proves that the filler empties the control first. The
        // "fillModel none" case shows that this happens even when no row is found.
        combo.addItem("left over");
        c.fill();
        EXPECT_EQ(entries(combo), c.expected) << c.name;
    }
}

TEST_F(MasterListsTest, BodyTypesForTrailersAndForAClass)
{
    insertRow("BD_TYPE", {{"CODE", "tr1"}, {"BDESC", "FLAT"}});
    insertRow("BD_TYPE", {{"CODE", "BR1"}, {"BDESC", "BRAKE"}});
    insertRow("BD_TYPE", {{"CODE", "SAL"}, {"BDESC", "SALOON"}});
    // With the trailer flag set only tr1 is listed; without it and with class 0 all three are,
    // sorted by code.
    Main::fillBodyType(rs, &combo, reg, true, 0);
    EXPECT_EQ(entries(combo), QStringList({"tr1: FLAT"}));
    Main::fillBodyType(rs, &combo, reg, false, 0);
    EXPECT_EQ(entries(combo), QStringList({"BR1: BRAKE", "SAL: SALOON", "tr1: FLAT"}));
    insertRow("BD_TYPE_MAP", {{"VH_CLASS", 7}, {"BD_CODE", "SAL"}});
    // Once class 7 has a mapped body type, only the mapped SAL is offered for it.
    Main::fillBodyType(rs, &combo, reg, false, 7);
    EXPECT_EQ(entries(combo), QStringList({"SAL: SALOON"}));
}

TEST_F(MasterListsTest, SeriesListLeavesOutTemporaryAndUncategorisedSeries)
{
    insertRow("UP_MAST", {{"CAT", "AL"}, {"SERI", "KA01X"}, {"ALPHA", "M"}});
    insertRow("UP_MAST", {{"CAT", "GV"}, {"SERI", "KA01"}, {"ALPHA", QVariant()}});
    insertRow("UP_MAST", {{"CAT", "TM"}, {"SERI", "KA01"}, {"ALPHA", "T"}});
    QListWidget list;
    Main::fillSeriesList(rs, &list, reg);
    ASSERT_EQ(list.count(), 2);
    // The first four characters of SERI are followed by ALPHA, so KA01X with M gives KA01M. A NULL
    // ALPHA leaves a blank in its place, which keeps the entries aligned. The TM row is left out.
    EXPECT_EQ(list.item(0)->text(), "KA01M " + k100 + ":AL");
    EXPECT_EQ(list.item(1)->text(), "KA01  " + k100 + ":GV");
    Main::fillSeries(rs, &list, reg);
    EXPECT_EQ(list.count(), 2); // distinct series
}

TEST_F(MasterListsTest, AFailingSourceRaisesToTheScreen)
{
    // Without its table the query fails, and the error has to reach the caller instead of showing
    // as an empty list.
    gCnn.execute("DROP TABLE STATE_CD");
    EXPECT_THROW(Main::fillState(rs, &combo, reg), db::DbError);
}

TEST_F(MasterListsTest, DropDownWidensToItsLongestEntry)
{
    const int before = combo.view()->minimumWidth();
    Main::mComboAdjustWidth(&combo); // an empty list changes nothing
    EXPECT_EQ(combo.view()->minimumWidth(), before);

    combo.addItems({"SHORT", "THE LONGEST ENTRY", "AN EQUALLY LONG!!"});
    Main::mComboAdjustWidth(&combo);
    // The expected width is measured in the general system font, not in the font of the combo box.
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const int scrollBar = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    // The allowance is the scroll bar's width plus 16, or 12 where the style gives the scroll bar
    // no width. The two long entries have 17 characters each, and the text measured is the first
    // of them.
    const int expected = metrics.horizontalAdvance("THE LONGEST ENTRY") + (scrollBar ? scrollBar + 16 : 12);
    EXPECT_EQ(combo.view()->minimumWidth(), expected);
    EXPECT_EQ(Main::mlStringLenInControl(nullptr, "TEXT"), 0);
}

TEST_F(MasterListsTest, ColumnsFitTheirContentsWithoutNarrowing)
{
    QTreeWidget view;
    view.setColumnCount(2);
    view.addTopLevelItem(new QTreeWidgetItem(QStringList{"A", QString(60, 'W')}));
    // Column 0 starts wider than its text and column 1 far too narrow for sixty letters, so one
    // call has to leave the first alone and widen the second.
    view.setColumnWidth(0, 400);
    view.setColumnWidth(1, 10);
    Main::autoSizeColumns(&view);
    EXPECT_EQ(view.columnWidth(0), 400);
    EXPECT_GT(view.columnWidth(1), 100);

    Main::autoSizeColumns(&view, 0); // one column: fitted, even narrower
    EXPECT_LT(view.columnWidth(0), 400);
}

} // namespace
