#pragma once

#include "TestDatabase.h"
#include "common/globals.h"
#include "taxengine/ClsTaxSlab.h"

// An administrator holding both tax slab menu items, two transport classes
// and one non-transport class, the transport classes with parameters in force.
class TaxSlabAdminTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrUserId = QStringLiteral("ADMIN");
        for (const char *menu : {"mnuTaxSlab", "mnuTaxSlabParm"})
            TestDatabase::grant("ADMIN", menu);
        for (const auto &[code, name, type] :
             {std::tuple{7, "MAXI CAB", 1}, std::tuple{8, "BUS", 1}, std::tuple{3, "MOTOR CAR", 2}})
            database->exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (?, ?, ?)",
                           {code, name, type});
        VchTaxParameters p;
        p.setFlag(QStringLiteral("ChkSeat"), true);
        for (int vchClass : {7, 8})
            EXPECT_EQ(
                ClsTaxSlab().InsertParameters("01-Apr-2000", "31-Mar-2050", p, vchClass, "01-Apr-2000", ""),
                "success");
    }
};
