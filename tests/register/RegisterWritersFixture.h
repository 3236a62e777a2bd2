#pragma once

#include "QtPrinters.h"
#include "RegisterFixture.h"
#include "RegisterRecords.h"
#include "register/RegisterServices.h"
#include "register/clsRegistration.h"
#include "wiring/Services.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <ostream>

// Status texts read as text in a failed expectation.
// A transport vehicle (class 52) with its registration fee (19) and its
// fitness fee (code 0), taken by the officer OFFICER, no road tax.
inline clsRegistration::NewVehicle newCab(const QString &number, const QString &chassis)
{
    clsRegistration::NewVehicle v;
    v.strVehNo = number;
    v.strHP = "75";
    v.strRcptDt = "15-Jun-2024";
    v.strChasiNo = chassis;
    v.strRegnType = "N";
    v.strRegDate = "15-Jun-2024";
    v.strFitnessValid = "14-Jul-2024"; // four weeks from its fee: no test waits for it
    v.strFitCatg = "LMV";
    v.dblSaleAmt = 650000;
    v.intOwCode = 0;
    v.intVhClass = 52;
    v.strOName = "SUNIL";
    v.intSeatCap = 4;
    v.dblLdWt = 1600;
    v.dblUnLdWt = 1100;
    v.strHypoCd = "N";
    v.strUserName = "OFFICER";
    v.intFeeCodes = {19, 0};
    v.dblFees = {600, 400};
    v.dblFine = {0, 0};
    v.strFeeFromDt = {"", ""};
    v.strFeeUptoDt = {"", ""};
    v.strPvtCommercial = "PS";
    v.strPayMode = "C";
    v.strTaxMode = "Q";
    return v;
}

// v as the fee screen hands it when saved now: with the validity it
// proposes (the passed test waiting for the fee, else four weeks from the
// fee for a transport vehicle; a car's registration validity).
inline clsRegistration::NewVehicle withProposedValidity(clsRegistration::NewVehicle v)
{
    const QDate registered = rt::parseDate(v.strRegDate).value_or(QDate());
    v.strFitnessValid = rt::formatDate(clsRegistration().newVehicleValidity(
        rt::Clock::today(), registered, v.strRegnType, v.intVhClass, v.strVehNo, v.strChasiNo));
    return v;
}

// An owner record of number as the registration screen packs it once its
// fee is saved: with the validity the register shows for it.
inline clsRegistration::OwnerDetails shownOwnerDetails(const QString &number, const QString &mode)
{
    clsRegistration::OwnerDetails d = ownerDetails(number, mode);
    if (const QDate shown = clsRegistration::validityOf(number).proposed(); shown.isValid())
        d.strOwnerDtl[29] = rt::formatDate(shown);
    return d;
}

// The register's writers on an office with a transport class (52, series "C")
// and a non-transport class (7, series "B"), both valid today, the number
// series KA01A / KA01MB from 1, the account heads of the fee lines used, and a
// receipt book of the officer OFFICER running from 1; OFFICER logged in at
// counters open for the day, holding the fee and entry items and the approval
// rights of new, provisional and backlog registrations.
// The services the register calls upward are wired for the whole test
// program (test_main).
class RegisterWritersTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        database->exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES "
                       "(52, 'MOTOR CAB', 1), (7, 'MOTOR CAR', 2)");
        // The registration types the new-vehicle counter takes, the
        // ownership types of the transfers and the codes of the owner
        // records the tests enter.
        TestDatabase::holdCodes(QStringLiteral("REGN_TYPE"), {"N", "O", "T"});
        TestDatabase::holdCodes(QStringLiteral("OWCODE"), {1, 2, 3});
        holdOwnerDetailsCodes();
        database->exec("INSERT INTO TAX_SLAB_VCH_PARM (EFF_FM, EFF_UPTO, VCH_CLASS, CLASS_TYPE, VCH_SERIES, "
                       "TEMP_VCH_SERIES) VALUES ('2000-04-01', '2050-03-31', 52, 1, 'C', 'C'), "
                       "('2000-04-01', '2050-03-31', 7, 2, 'B', 'B')");
        database->exec("INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM) VALUES ('C', 'KA01', 'A', 1), "
                       "('B', 'KA01', 'MB', 1), ('TM', 'KA01', 'T', 1)");
        database->exec("INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (19, 'R'), (50, 'R'), (60, 'R'), "
                       "(11, 'F'), (15, 'R')");
        database->exec(
            "INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, "
            "ISSUE_DT) VALUES ('KA', 1, NULL, 1, 1, 100, 'OFFICER', '2024-04-01')");
        // The officer takes the fees and enters the data of these tests too,
        // at counters opened for the day.
        TestDatabase::openCounters(QStringLiteral("OFFICER"),
                                   {QStringLiteral("mnuNewReg"), QStringLiteral("mnuTmpRegFee"),
                                    QStringLiteral("mnuFee2"), QStringLiteral("mnuBlockVehNo"),
                                    QStringLiteral("mnuTaxSlabParm")});
        grantEntryRights(gstrUserId);
        grantEntryRights(QStringLiteral("CLERK"));
        grantRight(gstrUserId, QStringLiteral("mnuGrntAprov"), QStringLiteral("11,15,19,88"));
        grantRight(gstrUserId, QStringLiteral("mnuGrntAprovBacklog"));
    }
    void TearDown() override
    {
        gstrUserId.clear();
        rt::Clock::setFixed(TestDatabase::defaultNow());
        RegisterTest::TearDown();
    }

    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toLongLong();
    }

    // The pending inspection of a new transport vehicle under its inspection
    // number, with a trailer, and its purpose-11 queue row waiting.
    void addPendingInspection(const QString &number, const QString &chassis)
    {
        insertRow("TEMP_APROVE_FITNESS", {{"STATE_CD", "KA"},
                                          {"RTO_CD", 1},
                                          {"F_REG_NO", number},
                                          {"F_CHASI_NO", chassis},
                                          {"FIT_CHK_DT", "2024-06-14"},
                                          {"FIT_RESULT", "P"},
                                          {"FIT_VALID_TO", "2024-07-13"},
                                          {"OFF1_CD", 1},
                                          {"VH_CLASS", 52},
                                          {"SEAT_CAP", 4},
                                          {"UNLD_WT", 1100},
                                          {"LD_WT", 1600},
                                          {"FUEL", 2},
                                          {"ENG_NO", "EN77"},
                                          {"BODY_TP", "SAL"},
                                          {"COLOUR", "WHITE"},
                                          {"MANU_MON", 5},
                                          {"MANU_YR", 2024},
                                          {"DEAL_CD", "INSPECTOR"},
                                          {"NORMS", 6}});
        insertRow(
            "TEMP_APROVE_TRAILER",
            {{"STATE_CD", "KA"}, {"RTO_CD", 1}, {"REGN_NO", number}, {"UL_WT", "900"}, {"LD_WT", "2000"}});
        insertRow("VERIFY_DTLS", {{"STATE_CD", "KA"},
                                  {"RTO_CD", 1},
                                  {"RCPT_NO", "INSPECTION"},
                                  {"REGN_NO", number},
                                  {"PUR_CD", 11}});
    }

    // A transport vehicle (class 52) with its registration fee (19) and its
    // fitness fee (code 0), taken by the officer, no road tax.
    static clsRegistration::NewVehicle cab(const QString &number, const QString &chassis)
    {
        return newCab(number, chassis);
    }

    // A vehicle waiting for the approval of its new registration: its register
    // row under the provisional number and the queue row of its receipt.
    void addEnteredRegistration(const QString &number, const QString &rcptNo, int vhClass = 52,
                                const QString &regnType = "N", bool taxPaid = true)
    {
        addOwner(number, {{"VH_CLASS", vhClass},
                          {"REGN_TYPE", regnType},
                          {"RCPT_NO", rcptNo},
                          {"CHASI_NO", "CH" + rcptNo}});
        insertRow(
            "VERIFY_DTLS",
            {{"STATE_CD", "KA"}, {"RTO_CD", 1}, {"RCPT_NO", rcptNo}, {"REGN_NO", number}, {"PUR_CD", 19}});
        insertRow("ACCOUNT", {{"STATE_CD", "KA"},
                              {"RTO_CD", 1},
                              {"A_REG_NO", number},
                              {"RECP_NO", rcptNo},
                              {"PUR_CD", 19},
                              {"FEES", 600},
                              {"FLAG", 1}});
        // Its road tax collected at the tax counter, as the approval needs.
        if (taxPaid)
            collectTax(number, "Q", "01-Apr-2024", "30-Jun-2024", 1000, "OFFICER", "15-Jun-2024");
    }

    clsRegistration reg;
};
