#pragma once

#include "RegisterWritersFixture.h"

// The post-registration services: officer OFFICER logged in, holding the
// approval right of every queued service; clerk CLERK enters. A registered car
// KA01AB0001 (class 7) with its owner, a life-time tax clearance and a fitness
// date, and a fee receipt R1 for it.
class PostRegTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        gstrUserId = QStringLiteral("OFFICER");
        grant(QStringLiteral("OFFICER"), QStringLiteral("mnuGrntAprov"),
              QStringLiteral("1,20,29,39,49,50,51,54,72,74,88,19,11"));
        grantEntryRights(QStringLiteral("CLERK"));
        // The officer takes new vehicles' fees too, at counters open for the day.
        TestDatabase::openCounters(QStringLiteral("OFFICER"), {QStringLiteral("mnuNewReg")});
        grantEntryRights(QStringLiteral("OFFICER"));
        // The codes the services enter: the car's class and the class a
        // conversion takes it to, its ownership types, the states a NOC is for.
        TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {7, 51});
        TestDatabase::holdCodes(QStringLiteral("OWCODE"), {1, 2, 3});
        TestDatabase::holdCodes(QStringLiteral("REGN_TYPE"), {"N"});
        TestDatabase::holdCodes(QStringLiteral("STATE_CD"), {"KA", "MH"});
        holdOwnerDetailsCodes();
        addOwner(kVehicle, {{"REGN_DT", QDate(2020, 1, 15)},
                            {"O_NAME", "RAVI"},
                            {"F_NAME", "KUMAR"},
                            {"ADD1", "12 MG ROAD"},
                            {"ADD2", "DEMO NAGAR"},
                            {"CITY", "BENGALURU"},
                            {"PINCODE", "560001"},
                            {"PADD1", "OLD HOUSE"},
                            {"OWNER_CD", 1},
                            {"OWNER_SR", 1},
                            {"REGN_TYPE", "N"},
                            {"VH_CLASS", 7},
                            {"VCH_CATG", "LMV"},
                            {"FIT_DT", QDate(2030, 1, 14)},
                            {"HYPO_CD", "N"},
                            {"TAX_OPT", "L"},
                            {"PAN_NO", "OLDPAN"},
                            {"GARAGE_ADD", "OLD GARAGE"}});
    }
    void TearDown() override
    {
        gstrUserId.clear();
        RegisterTest::TearDown();
    }

    static void grant(const QString &user, const QString &item, const QString &purposes)
    {
        TestDatabase::grant(user, item, purposes);
    }
    static void addFee(const QString &rcptNo, int purCd, const QString &vehNo = kVehicle)
    {
        insertRow(QStringLiteral("ACCOUNT"), {{"STATE_CD", "KA"},
                                              {"RTO_CD", 1},
                                              {"A_REG_NO", vehNo},
                                              {"RECP_NO", rcptNo},
                                              {"RECP_DT", QDate(2024, 6, 15)},
                                              {"PUR_CD", purCd},
                                              {"FEES", 100}});
    }
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toLongLong();
    }
    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }

    static inline const QString kVehicle = QStringLiteral("KA01AB0001");
    static inline const QString kToday = QStringLiteral("15-Jun-2024");
    clsRegistration reg;
};
