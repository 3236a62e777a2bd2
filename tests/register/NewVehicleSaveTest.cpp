#include "CounterFees.h"
#include "FitnessEntries.h"
#include "ReceiptSpellings.h"
#include "RegisterWritersFixture.h"
#include "common/OfficeSchema.h"
#include "fitness/clsFitness.h"
#include "register/vehicle/clsCheck.h"
#include "sqltexts.h"

#include "platform/runtime/Clock.h"

#include <QRegularExpression>

namespace {

using NewVehicleSaveTest = RegisterWritersTest;

// The officer refuses the inspection of a new vehicle waiting under its number.
void refuseInspection(const QString &number)
{
    FitnessInspection shown;
    shown.strVehNo = number;
    shown.blnOldvehicle = true;
    ApprovalQueue::noteShownCase("INSPECTION", 11);
    ASSERT_EQ(clsFitness().updateFitnessInfoVerify_Temp(number, "INSPECTION", false, "BLURRED PHOTO",
                                                        "OFFICER", shown, "15-Jun-2024"),
              "Verified");
}

TEST_F(NewVehicleSaveTest, ATransportVehicleIsSavedWithItsFeesAndItsInspectionMoved)
{
    addPendingInspection("INSP0001", "CH77");
    clsRegistration::NewVehicle v = cab("INSP0001", "CH77");
    v.colTrailerInfo = {"1500>?<4500>?<0"};
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "1");

    // The owner row under the inspection's number, with the receipt; a zero is NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'INSP0001' AND RCPT_NO = '1' "
                    "AND OWNER_CD IS NULL AND O_NAME = 'SUNIL'"),
              1);
    // The move wrote the inspected particulars and the fitness date into it.
    EXPECT_EQ(database->scalar("SELECT COLOR FROM OWNER WHERE REGN_NO = 'INSP0001'").toString(), "WHITE");
    EXPECT_EQ(database->scalar("SELECT FIT_DT FROM OWNER WHERE REGN_NO = 'INSP0001'").toString(),
              "2024-07-13");
    // Fees: the registration fee waits to be used, the fitness fee is used at once.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'INSP0001' AND RECP_NO = '1' AND PUR_CD = 19 "
              "AND FEES = 600 AND FLAG IS NULL"),
        1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM FITNESS_FEE WHERE F_REG_NO = 'INSP0001' AND RECP_NO = '1' AND FLAG = 1"),
        1);
    // The inspection is live, its queue row approved by the inspector, nothing pending.
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = 'INSP0001' AND FEE_RCPT_NO = '1'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS"), 0);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE PUR_CD = 11 AND RCPT_NO = '1' AND VERIFIED_FLAG = 'Y' "
              "AND VERIFIED_BY = 'INSPECTOR'"),
        1);
    // The move replaces the trailers the fee screen wrote by the inspected ones.
    EXPECT_EQ(database->scalar("SELECT UL_WT FROM TRAILER WHERE REGN_NO = 'INSP0001'").toString(), "900");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRAILER"), 1);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 2);
    // No purpose-19 queue row yet: the owner-details entry writes it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE PUR_CD = 19"), 0);
}

// An inspection an officer refused is paid for like a waiting one: it and its
// queue row go to the fee receipt, but paying does not overrule the officer.
// It stays disapproved and pending until he decides it again.
TEST_F(NewVehicleSaveTest, ARefusedInspectionGoesToThePaidReceiptStillRefused)
{
    addPendingInspection("INSP0002", "CH78");
    refuseInspection("INSP0002");
    ASSERT_EQ(reg.updateNewVehicle(withProposedValidity(cab("INSP0002", "CH78"))), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE PUR_CD = 11 AND RCPT_NO = 'INSPECTION'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE PUR_CD = 11 AND RCPT_NO = '1' AND REGN_NO = "
                    "'INSP0002' AND VERIFIED_FLAG = 'N' AND VERIFIED_BY = 'OFFICER' "
                    "AND REASON_VERIFY = 'BLURRED PHOTO'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = 'INSP0002'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = 'INSP0002' "
                    "AND FEE_RCPT_NO = '1'"),
              1);
    // The register keeps what the fee screen wrote; the refused particulars are not applied.
    EXPECT_EQ(database->scalar("SELECT COLOR FROM OWNER WHERE REGN_NO = 'INSP0002'").toString(), "");

    // The officer's new decision, under the paid receipt, puts it in force.
    // His screen shows the pending inspection.
    FitnessInspection shown = clsFitness::pendingParticulars("INSP0002", "1");
    shown.blnOldvehicle = true;
    ApprovalQueue::noteShownCase("1", 11);
    ASSERT_EQ(clsFitness().updateFitnessInfoVerify_Temp("INSP0002", "1", true, QString(), "OFFICER", shown,
                                                        "15-Jun-2024"),
              "Verified");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE PUR_CD = 11 AND RCPT_NO = '1' "
                    "AND VERIFIED_FLAG = 'Y' AND VERIFIED_BY = 'OFFICER'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = 'INSP0002' AND FEE_RCPT_NO = '1'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS"), 0);
}

// A fitness fee paid with the registration under the fitness purpose is the
// fee of the passed test that waits for it under the vehicle's number: the
// save that approves that test uses it, so nothing of it waits, and the
// receipt is still cancelled whole, the test waiting again. Without such a
// test (none, or one failed) no test would ever use the fee: it is refused.
TEST_F(NewVehicleSaveTest, AFitnessFeeWithTheRegistrationIsUsedByTheTestItsSaveApproves)
{
    addPendingInspection("INSP0001", "CH77");
    clsRegistration::NewVehicle v = cab("INSP0001", "CH77");
    v.intFeeCodes = {19, 11};
    v.dblFees = {600, 600};
    ASSERT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = '1' AND PUR_CD = 11 AND FLAG = 1 AND "
                    "A_REG_NO = 'INSP0001'"),
              1);
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn("INSP0001", {11}), "");
    TestDatabase::actAs(gstrUserId, "mnuRcptCancel");
    EXPECT_EQ(reg.cancelReceipt("1", "INSP0001", "WRONG VEHICLE", true, false, "15-Jun-2024", gstrUserId),
              "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_CANCEL WHERE RECP_NO = '1'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS WHERE F_REG_NO = 'INSP0001' AND "
                    "FEE_RCPT_NO = 'INSP0001'"),
              1);

    for (const auto &[number, chassis, result] :
         {std::tuple{"INSP0002", "CH78", ""}, std::tuple{"INSP0003", "CH79", "F"}}) {
        if (*result) {
            addPendingInspection(number, chassis);
            database->exec("UPDATE TEMP_APROVE_FITNESS SET FIT_RESULT = 'F' WHERE F_REG_NO = ?", {number});
        }
        const QString everyRow = TestDatabase::everyRow();
        v = cab(number, chassis);
        v.intFeeCodes = {19, 11};
        v.dblFees = {600, 600};
        EXPECT_EQ(
            reg.updateNewVehicle(withProposedValidity(v)),
            QString("Error: No passed fitness test of chassis %1 waits under number %2 for the fitness fee: "
                    "a fitness fee is taken with the registration of a transport vehicle whose "
                    "inspection it pays for. Nothing was saved.")
                .arg(chassis, number));
        EXPECT_TRUE(TestDatabase::everyRow() == everyRow) << number;
    }
}

// An office upgraded while a new taxi's inspection, paid with its fitness
// line (purpose 11), stood refused: the earlier program left the line
// unused, and the upgrade leaves it so while the test is still to be
// decided. Whichever way the test is then decided, the decision marks the
// line it used, so nothing of the vehicle waits; the disposal of that line
// names the approval. A line an approval of the earlier program left unused
// is marked by the upgrade, or else disposed of alone, the test staying
// approved.
enum class Decision { Officer, CorrectedThenOfficer, FromTheList };

class UpgradedFitnessLineTest : public RegisterWritersTest, public ::testing::WithParamInterface<Decision>
{
protected:
    static void upgrade()
    {
        for (const dbtexts::Migration &m : dbtexts::migrations())
            if (QLatin1String(m.name).startsWith(QLatin1String("0090_")) ||
                QLatin1String(m.name).startsWith(QLatin1String("0091_"))) {
                EXPECT_EQ(OfficeSchema::runMigration(gCnn, m), QStringList()) << m.name;
            }
    }
    QString lineFlag()
    {
        return database
            ->scalar("SELECT COALESCE(FLAG, 'unused') FROM ACCOUNT WHERE RECP_NO = '1' AND PUR_CD = 11")
            .toString();
    }
    static QString approve()
    {
        FitnessInspection shown = clsFitness::pendingParticulars("INSP0002", "1");
        shown.blnOldvehicle = true;
        ApprovalQueue::noteShownCase("1", 11);
        return clsFitness().updateFitnessInfoVerify_Temp("INSP0002", "1", true, QString(), "OFFICER", shown,
                                                         "15-Jun-2024");
    }
    static QString decide(Decision how)
    {
        switch (how) {
        case Decision::Officer:
            return approve();
        case Decision::CorrectedThenOfficer: {
            const QString officer = gstrUserId;
            TestDatabase::actAs("CLERK", "mnuComVehFitDtl");
            FitnessInspection f = passedTest("INSP0002", "1");
            const QString entered = clsFitness().updateFitnessInfo_Temp(f);
            if (entered != "success")
                return entered;
            TestDatabase::actAs(officer, "mnuGrntAprov");
            return approve();
        }
        case Decision::FromTheList:
            ApprovalQueue::noteShownCase("1", 11);
            return clsFitness::approveFromList("INSP0002", "1", "OFFICER", "15-Jun-2024");
        }
        return {};
    }
};

TEST_P(UpgradedFitnessLineTest, TheTestDecidedUnderItUsesIt)
{
    addPendingInspection("INSP0002", "CH78");
    refuseInspection("INSP0002");
    clsRegistration::NewVehicle v = cab("INSP0002", "CH78");
    v.intFeeCodes = {19, 11};
    v.dblFees = {600, 600};
    ASSERT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "1");
    // What the earlier program left: the line never marked.
    database->exec("UPDATE ACCOUNT SET FLAG = NULL WHERE RECP_NO = '1' AND PUR_CD = 11");
    upgrade();
    EXPECT_EQ(lineFlag(), "unused"); // its test is still to be decided
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn("INSP0002", {11}), "1");

    ASSERT_EQ(decide(GetParam()), "Verified");
    EXPECT_EQ(lineFlag(), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = 'INSP0002' AND FEE_RCPT_NO = '1'"),
              1);
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn("INSP0002", {11}), "");
    TestDatabase::actAs("OFFICER", "mnuDisposeRcpt");
    const QString decided = TestDatabase::everyRow();
    EXPECT_EQ(reg.RejectReceiptTransactions("1", "INSP0002", "11", "STUCK LINE", gstrUserId, false),
              "Error: The fitness test of INSP0002 under receipt 1 was approved by OFFICER on 15-Jun-2024; "
              "the fitness fee it used is not disposed of. Nothing was disposed of.");
    EXPECT_TRUE(TestDatabase::everyRow() == decided);

    // An approval of the earlier program left the line unused: the upgrade
    // marks it; the disposal alone would too, the test staying approved.
    database->exec("UPDATE ACCOUNT SET FLAG = NULL WHERE RECP_NO = '1' AND PUR_CD = 11");
    for (int run = 1; run <= 2; ++run) {
        upgrade();
        EXPECT_EQ(lineFlag(), "1") << run;
    }
    database->exec("UPDATE ACCOUNT SET FLAG = NULL WHERE RECP_NO = '1' AND PUR_CD = 11");
    EXPECT_EQ(reg.RejectReceiptTransactions("1", "INSP0002", "11", "STUCK LINE", gstrUserId, false),
              "success");
    EXPECT_EQ(lineFlag(), "1");
    EXPECT_EQ(database
                  ->scalar("SELECT GROUP_CONCAT(VERIFIED_FLAG) FROM VERIFY_DTLS WHERE RCPT_NO = '1' AND "
                           "PUR_CD = 11")
                  .toString(),
              "Y");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_INFO WHERE F_REG_NO = 'INSP0002' AND FEE_RCPT_NO = '1'"),
              1);
    EXPECT_EQ(clsCheck().chkPendingTransactionForRegn("INSP0002", {11}), "");
}

INSTANTIATE_TEST_SUITE_P(EveryDecision, UpgradedFitnessLineTest,
                         ::testing::Values(Decision::Officer, Decision::CorrectedThenOfficer,
                                           Decision::FromTheList));

TEST_F(NewVehicleSaveTest, ProvisionalNumberFromTheClockMovesOnWhenTaken)
{
    rt::Clock::setFixed(QDateTime(QDate(2026, 12, 11), QTime(3, 15, 0)));
    TestDatabase::openCounters("OFFICER");
    clsRegistration::NewVehicle v = cab("", "CH1");
    v.strRcptDt = "11-Dec-2026"; // the server's day
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = '1B27A 7B0C'"), 1);
    // A second vehicle in the same second takes the next second's number.
    v.strChasiNo = "CH2";
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = '1B27A 7B0D' AND CHASI_NO = 'CH2'"), 1);

    // Another day: begun and its counters opened before the next save.
    rt::Clock::setFixed(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 5)));
    TestDatabase::openCounters("OFFICER");
    v.strRcptDt = "01-Jan-2026";
    v.strChasiNo = "CH3";
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "3");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = '2     78E5'"), 1);

    // A bought choice number wins over the inspection's number and is registered as used.
    v = cab("INSP9", "CH4");
    v.strRcptDt = "01-Jan-2026";
    v.strFancyNo = "KA01A 0050";
    v.strApprovAuth = "RTO";
    v.strAppDt = "10-Jun-2024";
    v.intFeeCodes = {19, 60};
    v.dblFees = {600, 1000};
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "4");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01A 0050' AND CHASI_NO = 'CH4'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FANCY_REGISTER WHERE REGN_NO = 'KA01A 0050' AND USED = 1 "
                    "AND AMOUNT = 1000 AND RECP_NO = '4' AND FILE_NO IS NULL"),
              1);
}

TEST_F(NewVehicleSaveTest, AFailedStepLeavesNothingBehind)
{
    addPendingInspection("INSP0001", "CH77");
    auto nothingWritten = [this] {
        EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_FEE"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_FITNESS"), 1);
        EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1);
    };
    clsRegistration::NewVehicle v = cab("INSP0001", "CH77");
    // A cashier without a book: refused, even for lines whose head is not "R".
    {
        const TestDatabase::AtCounter counter("CASH2", {"mnuNewReg"});
        v.strUserName = "CASH2";
        v.intFeeCodes = {11};
        v.dblFees = {-999999999};
        EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "Error: NoBook");
    }
    nothingWritten();

    // The fitness records refuse the move: the whole save is undone.
    v = cab("INSP0001", "CH77");
    RegisterServices::installInspectionMove([](const QString &, const QString &, const QString &,
                                               const QString &) { return QString("disk full"); });
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "Error:disk full");
    nothingWritten();

    // A statement the database refuses (a second fee line of the same purpose).
    Wiring::installServices();
    v.intFeeCodes = {19, 19};
    v.dblFees = {600, 600};
    EXPECT_TRUE(reg.updateNewVehicle(withProposedValidity(v)).startsWith("Error:"));
    nothingWritten();
}

TEST_F(NewVehicleSaveTest, FeeLinesGoWhereTheirCodeSendsThem)
{
    clsRegistration::NewVehicle v = cab("FEE1", "CHF");
    v.intPmtType = 3;
    v.intPmtcatg = 2;
    // Registration, a line charged at zero, a permit fee, a periodic fee, a line of amount 0.
    v.intFeeCodes = {19, 50, 901, 81, 39};
    v.dblFees = {600, -999999999, 2000, 300, 0};
    v.dblFine = {0, 0, 50, 0, 0};
    v.strFeeFromDt = {"", "", "", "15-Jun-2024", ""};
    v.strFeeUptoDt = {"", "", "", "14-Jun-2025", ""};
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 50 AND FEES = 0 AND RECP_NO = '1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 39 AND FEES = 0"), 1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM PMTFEE WHERE VEH_NO = 'FEE1' AND FEE_PUR = 901 AND AMOUNT = 2000 AND "
              "FINE = 50 AND PCODE = 3 AND RCODE = 2 AND PMT_VAL = 60 AND RECP_NO = '1'"),
        1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 901"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT_FEE_PERIOD WHERE REGN_NO = 'FEE1' AND PUR_CD = 81 AND "
                    "TO_DATE = '2025-06-14'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 4);
}

TEST_F(NewVehicleSaveTest, FeesPaidAtAnotherOfficeFollowOneRule)
{
    // Office and amount, or the amount alone: either way the fee was paid there.
    const QList<std::array<QString, 4>> cases = {{"MYSURU RTO", "600", "10-Jun-2024", "MYS/8"},
                                                 {"", "600", "10-Jun-2024", "MYS/9"}};
    int n = 0;
    for (const auto &other : cases) {
        const QString number = QString("OTH%1").arg(++n);
        clsRegistration::NewVehicle v = cab(number, "CHO" + QString::number(n));
        v.strOtherOffDtls = other;
        EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), other[3]);
        EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ? AND RCPT_NO = ?", {number, other[3]}),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE VEH_NO = ? AND OFF_RCPT_NO = ? "
                        "AND OFF_RCPT_AMT = 600 AND PUR_CD = 19 AND FLAG = 1",
                        {number, other[3]}),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = ?", {number}), 0);
    }
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1);
    // Paid elsewhere without the other office's receipt: refused.
    clsRegistration::NewVehicle v = cab("OTH3", "CHO3");
    v.strOtherOffDtls = {"MYSURU RTO", "600", "10-Jun-2024", ""};
    EXPECT_TRUE(reg.updateNewVehicle(withProposedValidity(v)).startsWith("Error"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'OTH3'"), 0);
}

// Fees paid at another office: its receipt, once recorded, is refused for
// another vehicle or the same purpose however its number is spelled, at the
// registered-vehicle counter and in the new vehicle's save alike, naming the
// payment recorded; the same receipt's other purposes of the same vehicle are
// still recorded.
TEST_F(NewVehicleSaveTest, AnotherOfficesFeeReceiptIsTakenOnceHoweverSpelled)
{
    const auto manual = [](const QString &number, const QString &vehicle, int purpose) {
        return recordFeePaidElsewhere(vehicle, number, QStringLiteral("RTO MYSORE"), purpose, 300);
    };
    int n = 0;
    const auto newVehicle = [&](const QString &number, const QString &office) {
        ++n;
        clsRegistration::NewVehicle v = cab(QStringLiteral("OTH%1").arg(n), QStringLiteral("CHO%1").arg(n));
        v.strOtherOffDtls = {office, QStringLiteral("600"), QStringLiteral("10-Jun-2024"), number};
        return reg.updateNewVehicle(withProposedValidity(v));
    };
    ASSERT_EQ(manual("MYS/77", "KA01A1", 39), "success");
    const QString used =
        "Error: Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration "
        "No KA01A1.";
    const QString notAnswered =
        " is not recorded: MYS/77 of RTO MYSORE for Registration No KA01A1 (Rs.300/-) is "
        "recorded here already, and it was not answered that ";
    const struct
    {
        const char *number;
        const char *vehicle;
        int purpose;
    } spellings[] = {{"MYS/77", "KA03C3", 39},
                     {"mys 77", "KA03C3", 39},
                     {"MYS-77", "KA04D1", 54},
                     {"MYS77", "KA01A1", 39},
                     {" Mys / 77 ", "KA04D1", 39}};
    for (const auto &c : spellings) {
        SCOPED_TRACE(c.number);
        const QString before = TestDatabase::everyRow();
        // Fees of another vehicle name their cancellation.
        const QString road =
            " If it was recorded for Registration No KA01A1 by mistake, cancel its fees on the "
            "Receipt Cancellation screen (typed as MYS/77, on any day) and record it again.";
        EXPECT_EQ(manual(c.number, c.vehicle, c.purpose).toStdString(),
                  (used + (QLatin1String(c.vehicle) == "KA01A1" ? QString() : road)).toStdString());
        EXPECT_EQ(newVehicle(c.number, "RTO, MYSORE").toStdString(), (used + road).toStdString());
        EXPECT_TRUE(newVehicle(c.number, "RTO HASSAN").startsWith("Error: Other Office Receipt No "));
        EXPECT_TRUE(newVehicle(c.number, "RTO HASSAN").contains(notAnswered));
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    // The same receipt's other purpose of the same vehicle is recorded.
    EXPECT_EQ(manual("MYS 77", "KA01A1", 54), "success");
    // A number recorded first in the new vehicle's save is refused at the counter.
    EXPECT_EQ(newVehicle("HSN/5", "RTO HASSAN"), "HSN/5");
    EXPECT_EQ(
        manual("hsn5", "KA05E5", 39).toStdString(),
        QStringLiteral("Error: Other Office Receipt No hsn5 of RTO MYSORE is not recorded: HSN/5 of RTO "
                       "HASSAN for Registration No OTH%1 (Rs.600/-) is recorded here already, and it was "
                       "not answered that hsn5 of RTO MYSORE is the receipt of another office.")
            .arg(n)
            .toStdString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT"), 3);
}

namespace {

// The writers that record fees paid at another office.
enum class FeeWriter { RegisteredVehicleCounter, NewVehicleSave };

class FeesPaidElsewhereSpellingTest
    : public RegisterWritersTest,
      public ::testing::WithParamInterface<std::tuple<ReceiptSpelling, FeeWriter>>
{
};

} // namespace

// Fees paid at another office under a number typed otherwise than a
// receipt recorded for another vehicle: refused as used where the two are
// one receipt by their groups of letters and digits, recorded where they
// are two, by the registered-vehicle counter and the new vehicle's save alike.
TEST_P(FeesPaidElsewhereSpellingTest, AreRecordedOnceByTheGroupsOfTheirNumber)
{
    const auto &[s, writer] = GetParam();
    ASSERT_EQ(recordFeePaidElsewhere("KA01A1", QLatin1String(s.first), "RTO MYSORE", 39, 300), "success");
    const QString second = QLatin1String(s.second);
    const QString answer = writer == FeeWriter::RegisteredVehicleCounter
                               ? recordFeePaidElsewhere("KA03C3", second, "RTO MYSORE", 39, 300)
                               : [&] {
                                     clsRegistration::NewVehicle v = cab("OTH1", "CHO1");
                                     v.strOtherOffDtls = {"RTO, MYSORE", "600", "10-Jun-2024", second};
                                     return reg.updateNewVehicle(withProposedValidity(v));
                                 }();
    if (s.oneReceipt) {
        EXPECT_EQ(answer, QStringLiteral(
                              "Error: Other Office Receipt No %1 of RTO MYSORE is already used for "
                              "Registration No KA01A1. If it was recorded for Registration No KA01A1 by "
                              "mistake, cancel its fees on the Receipt Cancellation screen (typed as %1, on "
                              "any day) and record it again.")
                              .arg(QLatin1String(s.first)));
        EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT"), 1);
    } else {
        EXPECT_EQ(answer, writer == FeeWriter::RegisteredVehicleCounter ? QStringLiteral("success") : second);
        EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = ?", {second}), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpellingAndWriter, FeesPaidElsewhereSpellingTest,
                         ::testing::Combine(::testing::ValuesIn(receiptSpellings()),
                                            ::testing::Values(FeeWriter::RegisteredVehicleCounter,
                                                              FeeWriter::NewVehicleSave)),
                         [](const ::testing::TestParamInfo<std::tuple<ReceiptSpelling, FeeWriter>> &row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) == FeeWriter::RegisteredVehicleCounter
                                         ? "_AtTheCounter"
                                         : "_InTheNewVehicleSave");
                         });

TEST_F(NewVehicleSaveTest, RoadTaxAndInstrumentUnderTheSameReceipt)
{
    clsRegistration::NewVehicle v = cab("TAX1", "CHT");
    v.strDraftDtls = {"2500", "DD123", "SBI", "14-Jun-2024", "MG ROAD", "D"};
    v.dblRoadTaxVals = {2000, 0, 0, 100, 2100, 0, 400, 0, 0, 0, 0};
    v.strRdTaxFrom = "15-Jun-2024";
    v.strRdTaxUpto = "30-Sep-2024";
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "1");
    const qint64 code = count("SELECT DRAFT_CD FROM TPT_SEQUENCE");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM TAX_DRAFT WHERE DRAFT_CD = ? AND DRAFT_NUM = 'DD123' AND AMOUNT = 2500",
              {code}),
        1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'TAX1' AND RECP_NO = '1' AND TAX_AMT = 2000 "
              "AND FINE = 100 AND TAX_FROM = '2024-06-15' AND TAX_UPTO = '2024-09-30'"),
        1);
    EXPECT_EQ(database->scalar("SELECT DRAFT_CD FROM RD_TAXPAID WHERE REGN_NO = 'TAX1'").toString(),
              QString(",%1,").arg(code));
    EXPECT_EQ(count("SELECT COUNT(*) FROM DRAFT_RECEIPT WHERE DRAFT_CD = ? AND SRC_TABLE = 'RD_TAXPAID' AND "
                    "RECP_NO = '1'",
                    {code}),
              1);
    // The fees it paid name it under their receipt too, where the receipt's
    // status and the cashier's statement look for a fee receipt's instrument.
    EXPECT_EQ(count("SELECT COUNT(*) FROM REG_DRAFT WHERE RCPT_NO = '1' AND VEH_NO = 'TAX1' AND "
                    "PAYMENT_MODE = 'D' AND DRAFT_CD = ? AND CASH_AMT = 0",
                    {QString(",%1,").arg(code)}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DRAFT_RECEIPT WHERE DRAFT_CD = ? AND SRC_TABLE = 'REG_DRAFT' AND "
                    "RECP_NO = '1'",
                    {code}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'TAX1' AND TCR_NO = '1' AND CLEAR_TO = "
                    "'2024-09-30'"),
              1);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 2);

    // Tax alone for a vehicle already in the register: no owner row, no fee
    // lines, and the tax under a receipt of its own.
    v = cab("KA01A 0001", "CHOLD");
    v.blnVeryOldVeh = true;
    v.dblRoadTaxVals = {500, 0, 0, 0, 500, 500, 0, 0, 0, 0, 0};
    v.strRdTaxFrom = "15-Jun-2024";
    v.strRdTaxUpto = "30-Sep-2024";
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01A 0001'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01A 0001'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'KA01A 0001' AND RECP_NO = '2'"), 1);
}

TEST_F(NewVehicleSaveTest, ANonTransportInspectionRowIsCompletedByItsOwnNumber)
{
    // The inspection's row under its receipt number, and a registered vehicle with the same chassis.
    addOwner("R9", {{"CHASI_NO", "CHX"}, {"VH_CLASS", 7}, {"RCPT_NO", "R9"}});
    addOwner("KA01MB0001", {{"CHASI_NO", "CHX"}, {"VH_CLASS", 7}, {"O_NAME", "OLD OWNER"}});
    insertRow("TEMP_APROVE_RETROFITTING_DTL", {{"REGN_NO", "R9"}, {"KIT_SRNO", "K1"}});
    clsRegistration::NewVehicle v = cab("R9", "CHX");
    v.intVhClass = 7;
    v.strRegnType = "T";
    v.strPurchaseDt = "30-Jun-2024";
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'R9' AND O_NAME = 'SUNIL' AND RCPT_NO = '1' "
                    "AND PURCHASE_DT IS NULL"),
              1);
    EXPECT_EQ(database->scalar("SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01MB0001'").toString(),
              "OLD OWNER");
    EXPECT_EQ(database->scalar("SELECT TMP_REGN_VALID FROM TMP_REGN_DTL WHERE REGN_NO = 'R9'").toString(),
              "2024-06-30");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RETROFITTING_DTL WHERE REGN_NO = 'R9'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE_RETROFITTING_DTL"), 0);
}

TEST_F(NewVehicleSaveTest, AChassisPaysItsRegistrationFeeOnceHoweverItWasPaid)
{
    // The register rows two non-transport inspections leave, keyed by their receipts.
    addOwner("R7", {{"CHASI_NO", "CHX"}, {"VH_CLASS", 7}, {"RCPT_NO", "R7"}});
    addOwner("R8", {{"CHASI_NO", "CHY"}, {"VH_CLASS", 7}, {"RCPT_NO", "R8"}});
    const QString refusal = "Error: Duplicate chassis number !! Chassis CHX is registered or its "
                            "registration fee is already paid.";
    clsRegistration::NewVehicle v = cab("R7", "CHX");
    v.intVhClass = 7;
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "1");
    EXPECT_TRUE(reg.chkOwnerFitness("CHX", true));
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), refusal);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 19"), 1);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 2);

    // Its new registration disposed of (by the officer, who holds the right),
    // the car is back at its inspection and pays again.
    grantRight("OFFICER", "mnuDisposeRcpt");
    EXPECT_EQ(reg.RejectReceiptTransactions("1", "R7", "19", "FORGED INVOICE", "OFFICER", true), "success");
    EXPECT_FALSE(reg.chkOwnerFitness("CHX", true));
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "2");

    // Paid at another office whose receipt bears the inspection's number: the
    // register row looks like an inspection's, the payment is on record.
    v = cab("R8", "CHY");
    v.intVhClass = 7;
    v.strOtherOffDtls = {"MYSURU RTO", "600", "10-Jun-2024", "R8"};
    EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)), "R8");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'R8' AND RCPT_NO = 'R8'"), 1);
    EXPECT_TRUE(reg.chkOwnerFitness("CHY", true));
    v.strOtherOffDtls = {};
    EXPECT_TRUE(
        reg.updateNewVehicle(withProposedValidity(v)).startsWith("Error: Duplicate chassis number !!"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'R8'"), 0);

    // Its registration disposed of under the number as a clerk wrote it: the
    // payment no longer holds the chassis.
    database->exec("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) "
                   "VALUES ('KA', 1, 'r-8', 'R8', 19, 'R')");
    EXPECT_FALSE(reg.chkOwnerFitness("CHY", true));
}

TEST_F(NewVehicleSaveTest, TwoCountersTakingOneCarsFeeIssueOneReceipt)
{
    addOwner("R7", {{"CHASI_NO", "CHR7"}, {"VH_CLASS", 7}, {"RCPT_NO", "R7"}});
    database->exec("UPDATE RCPTNO_MAST SET USER_ID = '-All-'");
    QList<QStringList> counters;
    for (const char *cashier : {"CASH1", "CASH2", "CASH3", "CASH4"}) {
        TestDatabase::openCounters(cashier, {"mnuNewReg"});
        counters << QStringList{database->path(), cashier};
    }
    const QStringList answers = runWorkers("qv_newvehicle_worker", counters);
    ASSERT_EQ(answers.size(), 4) << answers.join('|').toStdString();
    EXPECT_EQ(answers.filter(QRegularExpression("^Error: Duplicate chassis number !!")).size(), 3)
        << answers.join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 19 AND A_REG_NO = 'R7'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'R7' AND RCPT_NO = '1'"), 1);
}

} // namespace
