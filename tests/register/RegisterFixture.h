#pragma once

#include "CounterWriters.h"
#include "TestDatabase.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"

#include <QStringList>
#include <QVariantMap>

// Inserts one row of the given columns into a table of the test database.
inline void insertRow(const QString &table, const QVariantMap &columns)
{
    ColumnValues row;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        row.add(it.key(), it.value());
    row.insertInto(table);
}

// A registered vehicle: its OWNER row with the columns given over a few defaults.
inline void addOwner(const QString &regnNo, QVariantMap columns = {})
{
    columns.insert(QStringLiteral("REGN_NO"), regnNo);
    if (!columns.contains(QStringLiteral("STATE_CD")))
        columns.insert(QStringLiteral("STATE_CD"), QStringLiteral("KA"));
    if (!columns.contains(QStringLiteral("RTO_CD")))
        columns.insert(QStringLiteral("RTO_CD"), 1);
    if (!columns.contains(QStringLiteral("O_NAME")))
        columns.insert(QStringLiteral("O_NAME"), QStringLiteral("OWNER OF ") + regnNo.trimmed());
    insertRow(QStringLiteral("OWNER"), columns);
}

// A user's permission row of one menu item, naming the purposes given.
inline void grantRight(const QString &user, const QString &item, const QString &purposes = {})
{
    insertRow(QStringLiteral("USR_PERMISSIONS"), {{QStringLiteral("USER_ID"), user},
                                                  {QStringLiteral("INTERNAL_NAME"), item},
                                                  {QStringLiteral("PUR_CD"), purposes}});
}

// The register's tests: a fresh office database (state KA, office 1) per test.
class RegisterTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
    }
    void TearDown() override
    {
        gintFitnessMode = 0;
        gblnCashClosed = false;
        DatabaseTest::TearDown();
    }
};
