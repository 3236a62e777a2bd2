#pragma once

#include "QtPrinters.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "permits/clsPermit.h"

// A text in a failed expectation reads as the text it is.
// The permit tests: a fresh office database (state KA, office 1) per test,
// with clerk CLERK1 logged in.
class PermitTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gstrUserId = QStringLiteral("CLERK1");
        // The codes the permits below name, as the office's masters hold
        // them: every permit writer stores only codes its masters hold.
        TestDatabase::holdCodes(QStringLiteral("PMT_MAST"), {101, 102, 103, 105, 106, 107, 110, 111, 112});
        TestDatabase::holdCodes(QStringLiteral("STATE_CD"), {"KA", "MH", "KL", "TN", "AP"});
        TestDatabase::holdCodes(QStringLiteral("PMT_CATEGORY"), {1});
        TestDatabase::holdCodes(QStringLiteral("DOMAIN"), {1, 2, 3});
        TestDatabase::holdCodes(QStringLiteral("START_POINT_MAST"), {1, 2});
        TestDatabase::holdCodes(QStringLiteral("GD_PMT_REGION"), {1, 2, 3});
        TestDatabase::holdCodes(QStringLiteral("SERVICE_TYPE"), {"O", "E"});
        TestDatabase::holdCodes(QStringLiteral("BANK"), {"SBI"});
        database->exec("INSERT INTO PACTION (PUR_CD, PDESC, CODE) VALUES (901, 'NEW PERMIT', 'NEW'), "
                       "(902, 'PERMIT RENEWAL', 'REN'), (903, 'TRANSFER OF PERMIT', 'TFR'), "
                       "(905, 'REPLACEMENT OF VEHICLE', 'REP'), (907, 'VARIATION OF PERMIT', 'VAR')");
    }
    void TearDown() override
    {
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }

    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toLongLong();
    }
    QString text(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toString();
    }

    // A passenger permit of a vehicle, in force unless a status is given.
    void addPermit(const QString &pmtNo, const QString &vehNo, int type = 101,
                   const QString &valTo = "2029-03-31", const QVariant &status = {},
                   const QVariant &subType = 1, const QVariant &category = 1)
    {
        database->exec(
            "INSERT INTO PERMIT (PMT_NO, P_REG_NO, VAL_FR, VAL_TO, TYPE, SUBTYPE, PMT_CATG, RECT_NO, "
            "PMT_STATUS, ROUT_CODE, DEAL_CODE) VALUES (?, ?, '2024-04-01', ?, ?, ?, ?, 'R1', ?, '7', "
            "'OLDCLERK')",
            {pmtNo, vehNo, valTo, type, subType, category, status});
    }
    // A goods permit of a vehicle.
    void addGoodsPermit(const QString &pmtNo, const QString &vehNo, int type = 111,
                        const QString &valTo = "2029-03-31", const QVariant &status = {},
                        const QString &rectNo = "G1")
    {
        database->exec(
            "INSERT INTO GOODS_PERMIT (PMT_NO, P_REG_NO, VAL_FR, VAL_TO, RECT_NO, TYPE, REGION_CODE, "
            "GOODS_TO_CARRY, PMT_STATUS, DEAL_CODE) VALUES (?, ?, '2024-04-01', ?, ?, ?, 2, 'GRAIN', ?, "
            "'OLDCLERK')",
            {pmtNo, vehNo, valTo, rectNo, type, status});
    }
    // The masters whose descriptions the permit look-ups join.
    void addPermitMasters()
    {
        database->exec("INSERT OR REPLACE INTO PMT_MAST (PCODE, PDESC, LVH_CLASS, UVH_CLASS, PMT_VAL) VALUES "
                       "(101, 'STAGE CARRIAGE', 60, 60, 60), (102, 'CONTRACT CARRIAGE', 52, 61, NULL), "
                       "(111, 'GOODS CARRIAGE', 101, 103, 60)");
        database->exec("INSERT OR REPLACE INTO PMT_CATEGORY (CODE, CDESC) VALUES (1, 'ORDINARY')");
        database->exec(
            "INSERT OR IGNORE INTO PMT_SUBTYPE (PCODE, SUBTYPE, SUB_DESC) VALUES (101, 1, 'ROUTE'), "
            "(102, 2, 'DOMAIN')");
    }
    // A permit-fee line of a receipt.
    void addFeeLine(const QString &recpNo, const QString &vehNo, int purCd, const QString &action = "NEW",
                    const QVariant &used = {}, const QString &table = "PMTFEE")
    {
        database->exec(
            QStringLiteral("INSERT INTO %1 (VEH_NO, RECP_DT, RECP_NO, DL_CD, AMOUNT, FEE_PUR, PMT_VAL, "
                           "PACTION, USED) VALUES (?, '2024-06-15', ?, 'CASH1', 1000, ?, 60, ?, ?)")
                .arg(table),
            {vehNo, recpNo, purCd, action, used});
    }

    clsPermit permit;
};
