/*
 * Checks the two list fillers against rows inserted into the fixture's database: each test seeds a
 * table, puts a stale entry in the widget, calls the filler and compares the texts left in it.
 */
#include "fitness/forms/FitnessLists.h"
#include "TestDatabase.h"
#include "fitness/clsFitness.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>

namespace {

QStringList entries(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

using FitnessListsTest = DatabaseTest;

TEST_F(FitnessListsTest, ActiveOfficersCarryTheirCodeInThreeDigits)
{
    // Code 7 must be padded to 007, 123 already has three digits, and 45 is inactive, so it must
    // not appear.
    for (const auto &[code, name, active] :
         {std::tuple{7, "RAO", "Y"}, std::tuple{45, "IYER", "N"}, std::tuple{123, "KHAN", "Y"}})
        database->exec("INSERT INTO FIT_OFFICER (CODE, ODESC, ACTIVE) VALUES (?, ?, ?)",
                       {code, name, active});
    db::Recordset rs;
    QComboBox combo;
    // Fails the exact comparison below if the filler appends without clearing first.
    combo.addItem("stale");
    Main::fillActiveOfficers(rs, &combo, clsFitness());
    EXPECT_EQ(entries(combo), (QStringList{"007: RAO", "123: KHAN"}));
    EXPECT_TRUE(rs.eof());                      // the caller's record set holds the source, read to its end
    EXPECT_GT(combo.view()->minimumWidth(), 0); // widened
}

TEST_F(FitnessListsTest, VehicleCategoriesOfAClassLeaveOutEmptyOnes)
{
    // Class 7 gets A, NULL, an empty string and B; C belongs to class 8, so two entries remain.
    for (const auto &[vehClass, category] :
         {std::pair{7, QVariant("A")}, std::pair{7, QVariant()}, std::pair{7, QVariant("")},
          std::pair{7, QVariant("B")}, std::pair{8, QVariant("C")}})
        database->exec("INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (?, ?)", {vehClass, category});
    QListWidget list;
    list.addItem("stale");
    Main::fillVehCategory(&list, 7);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "A");
    EXPECT_EQ(list.item(1)->text(), "B");
    // No row has class 99, so A and B must be cleared even when nothing replaces them.
    Main::fillVehCategory(&list, 99);
    EXPECT_EQ(list.count(), 0);
}

} // namespace
