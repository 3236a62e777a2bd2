// A right rests on the office's menu master: what the administrators'
// screen cannot show is neither granted nor held.
#include "TestDatabase.h"
#include "WriterInputs.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

namespace {

class GrantsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gstrUserId = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        gstrUserId.clear();
        database.reset();
    }
    std::unique_ptr<TestDatabase> database;
};

QString grant(const QString &user, const QString &permissions, bool newUser)
{
    return clsCheckUser().addAppUser(user, newUser ? QStringLiteral("new-password") : QString(), permissions,
                                     int(permissions.count(QLatin1Char('#'))) + 1, QStringLiteral("ADMIN"),
                                     false, QStringLiteral("Clerk"), newUser);
}

// The office withdraws reopening a cash counter by removing its item from
// the menu master: no grant of it is taken afterwards, and its holder (the
// officer) can no longer reopen the cashier's closed counter.
TEST_F(GrantsTest, AnItemOutsideTheMenuMasterIsNeitherGrantedNorHeld)
{
    database->exec("DELETE FROM MENU_MASTER WHERE INTERNAL_NAME = 'mnuOpenCash'");
    writerinputs::expectEachRefusesEachBadValue(
        {{"a new user's grants", [](const QString &p) { return grant("CLERK2", p, true); },
          "mnuOwnDetails#mnuPvtFitChk"},
         {"an existing user's grants", [](const QString &p) { return grant("CLERK", p, false); },
          "mnuOwnDetails#mnuPvtFitChk"}},
        writerinputs::grantsOutsideTheMenuMaster("mnuOwnDetails", "mnuOpenCash"));
    EXPECT_EQ(
        database
            ->scalar("SELECT GROUP_CONCAT(INTERNAL_NAME || '=' || IFNULL(PUR_CD, '')) FROM (SELECT * FROM "
                     "USR_PERMISSIONS WHERE USER_ID = 'CLERK' ORDER BY INTERNAL_NAME)")
            .toString(),
        "mnuOwnDetails=,mnuPvtFitChk=");

    // The cashier closes her counter; the officer still holds the item's row.
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_EQ(clsCheckUser().UpdateCashClose("CASHIER", {}, "Y", {}, {}), "success");
    gstrUserId = QStringLiteral("OFFICER");
    ASSERT_EQ(database
                  ->scalar("SELECT COUNT(*) FROM USR_PERMISSIONS WHERE USER_ID = 'OFFICER' AND "
                           "INTERNAL_NAME = 'mnuOpenCash'")
                  .toInt(),
              1);
    EXPECT_FALSE(WriterGuard::rightRefusal({"mnuOpenCash"}).isEmpty());
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(clsCheckUser().UpdateCashClose("CASHIER", {}, "N", "COUNTED AGAIN", "OFFICER"),
              "Error: You are not allowed to reopen a cash counter.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    // The office puts the item back: the officer's grant counts again.
    database->exec("INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES, PARENT_MENU1) VALUES "
                   "('Application - Open Cash Counter', 'mnuOpenCash', 5, 'mnuApplication')");
    EXPECT_EQ(clsCheckUser().UpdateCashClose("CASHIER", {}, "N", "COUNTED AGAIN", "OFFICER"), "success");
}

} // namespace
