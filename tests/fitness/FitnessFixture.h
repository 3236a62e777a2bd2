#pragma once

#include "CounterFees.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "fitness/FitnessInspection.h"
#include "fitness/clsFitness.h"

// An office with a transport class (7) and a non-transport class (4), a
// registered vehicle KA01AB1234 (fit up to 01-Mar-2024) and a fitness fee receipt
// F001 paid for it; officer OFFICER logged in, holding the approval right of
// fitness tests and alterations and the right to enter fitness tests.
class FitnessTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        database->exec(QStringLiteral("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES "
                                      "(7, 'GOODS CARRIER', 1), (4, 'MOTOR CAR', 2)"));
        database->exec(
            QStringLiteral("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, F_NAME, ADD1, CITY, "
                           "VH_CLASS, CHASI_NO, ENG_NO, SEAT_CAP, FIT_DT, RCPT_NO) VALUES ('KA', 1, "
                           "'KA01AB1234', 'RAMA', 'KRISHNA', 'MG ROAD', 'DEMO NAGAR', 7, 'CH1234', "
                           "'EN1234', 2, '2024-03-01', 'R0001')"));
        // Its fitness ran out on 01-Mar-2024: the counter took the late fee
        // with its fitness fee (50, and the goods carrier's 100), which pays
        // the late test's penalty.
        database->exec(QStringLiteral(
            "INSERT INTO FITNESS_FEE (STATE_CD, RTO_CD, F_REG_NO, CHASI_NO, VH_CLASS, FEES, "
            "FINE, RECP_NO, RECP_DT) VALUES ('KA', 1, 'KA01AB1234', 'CH1234', 7, 600, 150, 'F001', "
            "'2024-06-15')"));
        // The codes the tests' inspections enter: body, fuel, officer, norms.
        TestDatabase::holdCodes(QStringLiteral("BD_TYPE"), {"OPN"});
        TestDatabase::holdCodes(QStringLiteral("FUEL"), {2});
        TestDatabase::holdCodes(QStringLiteral("FIT_OFFICER"), {3});
        TestDatabase::holdCodes(QStringLiteral("VEH_NORMS"), {4});
        gstrUserId = QStringLiteral("OFFICER");
        grant(gstrUserId, QStringLiteral("11,55"));
        TestDatabase::grant(QStringLiteral("OFFICER"), QStringLiteral("mnuComVehFitDtl"), QString());
    }
    void TearDown() override
    {
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    // The approval right of the purposes given.
    void grant(const QString &user, const QString &purposes)
    {
        TestDatabase::grant(user, QStringLiteral("mnuGrntAprov"), purposes);
    }

    // A passed test of the registered vehicle against receipt F001, with one
    // axle row, a gas kit and a trailer.
    static FitnessInspection inspection()
    {
        FitnessInspection f;
        f.strVehNo = QStringLiteral("KA01AB1234");
        f.strChasisNo = QStringLiteral("CH1234");
        f.strFitChkDt = QStringLiteral("15-Jun-2024");
        f.strFitChkTim = QStringLiteral("11:30 AM");
        f.strFitResult = QStringLiteral("P");
        f.strFitValidity = QStringLiteral("14-Jul-2024");
        f.intOffCode1 = 3;
        f.strRemarks = QStringLiteral("GOOD");
        f.strRecpNo = QStringLiteral("F001");
        f.strPUCCNo = QStringLiteral("PU77");
        f.strPUCCVal = QStringLiteral("01-Dec-2024");
        f.intVhClass = 7;
        f.intNoCyls = 6;
        f.strHP = QStringLiteral("120");
        f.intSeatCap = 2;
        f.intStandCap = 0;
        f.dblUnLdWt = 5000;
        f.dblLdWt = 12000;
        f.intFuel = 2;
        f.strEngNo = QStringLiteral("EN1234");
        f.strBdType = QStringLiteral("OPN");
        f.strColor = QStringLiteral("BLUE");
        f.intManuMon = 4;
        f.intManuYr = 2020;
        f.dblWheelBase = 4200;
        f.strCubic_Cap = QStringLiteral("5660");
        f.intHeight = 3000;
        f.intLength = 8000;
        f.intWidth = 2500;
        f.strUser = gstrUserId; // the logged-in user enters the test
        f.strAxleTyre = {QStringLiteral("2X10.00-20"), QStringLiteral("4X10.00-20"), {}, {}};
        f.strAxleWt = {QStringLiteral("6000"), QStringLiteral("10200"), {}, {}};
        f.strRetrofittingDtl = {QStringLiteral("KIT9"),   QStringLiteral("CNG"),
                                QStringLiteral("LOVATO"), QStringLiteral("GAS WORKS"),
                                QStringLiteral("CYL5"),   QStringLiteral("01-Jan-2024"),
                                QStringLiteral("AP12"),   QStringLiteral("05-Jan-2024"),
                                QStringLiteral("LIC3"),   QStringLiteral("BS4")};
        f.colTrlr = {QStringLiteral("2000><8000><TRL><TCH1><T1><T2><T3><T4><100><200><300><400>")};
        f.strFromForm = QStringLiteral("New Fitness");
        f.IntNorms = 4;
        return f;
    }

    // The fitness fee of a vehicle whose fitness ran out on 01-Mar-2024, as
    // the counter takes it: with its late fee, which pays the late test's
    // penalty.
    QString payFitnessFee(const QString &vehNo) { return ::payFitnessFee(*database, vehNo, 150); }

    // A registered goods carrier of its own: the fixture's vehicle under
    // another number and chassis.
    void addCarrier(const QString &number, const QString &chassis)
    {
        database->exec(
            QStringLiteral("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, F_NAME, ADD1, CITY, "
                           "VH_CLASS, CHASI_NO, ENG_NO, SEAT_CAP, FIT_DT, RCPT_NO) SELECT STATE_CD, "
                           "RTO_CD, ?, O_NAME, F_NAME, ADD1, CITY, VH_CLASS, ?, ENG_NO, SEAT_CAP, FIT_DT, "
                           "RCPT_NO FROM OWNER WHERE REGN_NO = 'KA01AB1234'"),
            {number, chassis});
    }

    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }
    qint64 rows(const QString &table, const QString &where = QStringLiteral("1 = 1"),
                const QVariantList &params = {})
    {
        return database->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params)
            .toLongLong();
    }

    clsFitness fitness;
};
