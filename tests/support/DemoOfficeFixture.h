#pragma once

#include "TestDatabase.h"
#include "common/globals.h"

#include <memory>

// The demo office (15-Jun-2024) as the shared connection of office KA 1, with
// the administrator logged in at counters opened for the day; the counter
// tests build on it.
class DemoOfficeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        TestDatabase::openCounters(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        gstrUserId.clear();
        database.reset();
    }
    // The demo office is made on the day it is built, its vehicles' fitness
    // running from that day; on the tests' day (15-Jun-2024) the vehicle's
    // fitness runs twenty days more, due within the month, so that the
    // counter takes its fitness fee.
    void fitnessDueWithinTheMonth(const QStringList &vehicles)
    {
        for (const QString &vehicle : vehicles)
            database->exec(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"),
                           {TestDatabase::defaultNow().date().addDays(20), vehicle});
    }
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toLongLong();
    }

    std::unique_ptr<TestDatabase> database;
};
