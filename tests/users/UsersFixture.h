/*
 * Seeds, before each test, the menus and purposes from which the user screens build their role
 * trees, then lets a test read back what was stored for a user. The two tables of rows work as a
 * pair: a menu's SUB_TRANSACTION picks its purposes by their SUB_CODE. The readers query the
 * database directly, so a test compares stored rows and not what a form shows.
 */
#pragma once

#include "QtPrinters.h"
#include "TestDatabase.h"
#include "common/globals.h"

#include <ostream>

// Texts in test failures as text.
// An office with a few grantable menu items under several roles and the
// purposes that can be granted on them.
class UsersTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // Must come first: the inserts below need the database the base class prepares.
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        const struct
        {
            const char *name, *internal;
            int role;
            const char *parent1, *parent2;
            // A null QVariant is stored as NULL, for a menu granted whole, without purposes. "3"
            // gives mnuDupRC the purposes 29 and 72; "8" matches none, so mnuNoPurpose is not
            // offered.
            QVariant sub;
        } menus[] = {
            {"Fee - New Vehicle", "mnuNewReg", 1, "mnuFeeCash", "", QVariant()},
            {"Close Cash Counter", "mnuCashClose", 1, "mnuApplication", "", QVariant()},
            {"Transaction Data Entry(New)", "mnuOwnDetails", 2, "mnuRegn", "", QStringLiteral("0")},
            {"Duplicate Certificates (RC/Tax Card)", "mnuDupRC", 2, "mnuRegn", "", QStringLiteral("3")},
            {"Registration Backlog", "mnuRegBacklog", 3, "mnuBacklog", "", QVariant()},
            {"Users - Create and Manage", "mnuManUsers", 6, "mnuMaster", "mnuSetting", QVariant()},
            {"Manage Dealer", "mnuDealerMaster", 6, "mnuMaster", "mnuSetting", QVariant()},
            {"Outside Every Role", "mnuOdd", 9, "mnuRegn", "", QVariant()},
            {"No Matching Purpose", "mnuNoPurpose", 2, "mnuRegn", "", QStringLiteral("8")},
        };
        for (const auto &m : menus)
            database->exec(
                "INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES, PARENT_MENU1, PARENT_MENU2, "
                "SUB_TRANSACTION) VALUES (?, ?, ?, ?, ?, ?)",
                {m.name, m.internal, m.role, m.parent1, m.parent2, m.sub});
        TestDatabase::actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuManUsers"));
        const struct
        {
            int purpose;
            const char *desc;
            int sub;
        } purposes[] = {
            {20, "Renewal of Registration", 0},
            {39, "Transfer of Ownership", 0},
            {49, "Conversion", 0},
            {29, "Duplicate RC", 3},
            {72, "Duplicate Tax Card", 3},
            {58, "Road Tax", 1},
        };
        for (const auto &p : purposes)
            database->exec("INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) VALUES (?, ?, ?)",
                           {p.purpose, p.desc, p.sub});
    }

    QVariant userValue(const QString &user, const QString &column)
    {
        // A placeholder cannot stand for a column name, so the column is put into the SQL text and
        // must be a plain name; the id is bound.
        return database->scalar(QStringLiteral("SELECT %1 FROM USERS WHERE USER_ID = ?").arg(column), {user});
    }
    QString permissionsOf(const QString &user)
    {
        // Sorted by menu so that the joined text does not depend on insertion order:
        // "mnuDupRC=29,72 mnuManUsers=", or empty without grants.
        db::Recordset rs = gCnn.query(
            "SELECT INTERNAL_NAME, PUR_CD FROM USR_PERMISSIONS WHERE USER_ID = ? ORDER BY INTERNAL_NAME",
            {user});
        QStringList rows;
        for (; !rs.eof(); rs.moveNext())
            rows.append(rs.text("INTERNAL_NAME") + "=" + rs.text("PUR_CD"));
        return rows.join(' ');
    }
};
