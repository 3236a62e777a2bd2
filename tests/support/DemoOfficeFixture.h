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
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toLongLong();
    }

    std::unique_ptr<TestDatabase> database;
};
