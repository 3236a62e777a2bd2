/*
 * Gives the administration tests a database and a known user, state and office in the globals the
 * screens read, with scripted message boxes in place of real ones.
 */
#pragma once

#include "TestDatabase.h"
#include "common/globals.h"
#include "platform/ui/MessageBox.h"

// A fresh office with a logged-in administrator granted the given menu items.
class AdminTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since the grants below are written to its database.
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gstrUserId = QStringLiteral("ADMIN");
        for (const char *item :
             {"mnuManModels", "mnuMastTab", "mnuDealerMaster", "mnuBlackList", "mnuBlockVehNo"})
            grant(QLatin1String(item));
    }
    void TearDown() override
    {
        // The user is a global and would otherwise outlast the test.
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    void grant(const QString &menuItem) { TestDatabase::grant(QStringLiteral("ADMIN"), menuItem); }
    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }
    ui::ScriptedMessages messages;
};
