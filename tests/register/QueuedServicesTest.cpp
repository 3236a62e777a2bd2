#include "PostRegFixture.h"
#include "register/postreg/clsHypth.h"

#include "common/OfficeSchema.h"
#include "fitness/clsFitness.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "sqltexts.h"

namespace {

class QueuedServicesTest : public PostRegTest
{
protected:
    // The validity the conversion panel proposes for the vehicle made class 51.
    static QString queuedConversionValidity()
    {
        return rt::formatDate(
            clsRegistration::conversionValidity(kVehicle, 51, rt::Clock::today()).proposed());
    }
    // The clerk's first entry of a transaction: stored values, fee used, queued.
    template <typename Entry> void enterAsClerk(Entry entry)
    {
        gstrUserId = QStringLiteral("CLERK");
        ASSERT_EQ(entry(), "success");
        gstrUserId = QStringLiteral("OFFICER");
    }
    // The car, its road tax cleared to 31-Mar-2029, converted to class 51 on
    // quarterly tax under receipt R1: the clerk's entry, the officer's approval.
    void enterConversion()
    {
        addFee("R1", 49);
        insertRow("TAX_CLEAR", {{"REGN_NO", kVehicle}, {"CLEAR_TO", QDate(2029, 3, 31)}, {"PUR_CD", 58}});
        enterAsClerk([&] {
            return reg.UpdateConversion("R1", kVehicle, "CLERK", kToday, 51, "MMV",
                                        queuedConversionValidity(), "Q", false, {}, {}, true);
        });
    }
    QString approveConversion()
    {
        ApprovalQueue::noteShownCase("R1", 49);
        return reg.UpdateConversion("R1", kVehicle, "OFFICER", kToday, 51, "MMV", queuedConversionValidity(),
                                    "Q", true, "Y", "", false);
    }
    QString flagOf(const QString &rcptNo, int purCd)
    {
        return value(
                   "SELECT COALESCE(VERIFIED_FLAG, 'NULL') FROM VERIFY_DTLS WHERE RCPT_NO = ? AND PUR_CD = ?",
                   {rcptNo, purCd})
            .toString();
    }
    static QStringList nocValues()
    {
        return {"RTO MYSORE",  "31-Mar-2025",         "TYPED9", "NCRB1", "DSP7",
                "10-Jun-2024", "HDFC/12 01-Jun-2024", "KA"};
    }
};

TEST_F(QueuedServicesTest, NocEntryQueuesAndApprovalAllotsTheNumberAndMovesTheVehicle)
{
    addFee("R1", 1);
    enterAsClerk(
        [&] { return reg.updateNOC("R1", kVehicle, nocValues(), "CLERK", kToday, false, {}, {}, true); });
    EXPECT_EQ(value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'R1' AND PUR_CD = 1").toString(),
              nocValues().join("#@#"));
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = 'R1'").toInt(), 1);
    EXPECT_EQ(flagOf("R1", 1), "NULL");

    database->exec("INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, RUNNING_NUM) VALUES ('N', 'NOC', 41)");
    ApprovalQueue::noteShownCase("R1", 1);
    ASSERT_EQ(reg.updateNOC("R1", kVehicle, nocValues(), "OFFICER", kToday, true, "Y", "OK", false),
              "VerifySuccess");
    EXPECT_EQ(value("SELECT NOC_NO FROM NOC WHERE REGN_NO = ?", {kVehicle}).toString(),
              "NOC41"); // not TYPED9
    EXPECT_EQ(value("SELECT RUNNING_NUM FROM RUNNING_NO_MAST WHERE CATG = 'N'").toInt(), 42);
    EXPECT_EQ(value("SELECT NOC_DAT FROM NOC").toString(), "2024-06-15"); // the approval day
    EXPECT_EQ(value("SELECT DEAL_CD FROM NOC").toString(), "CLERK");
    EXPECT_EQ(value("SELECT HYPTH_REF_NO FROM NOC").toString(), "HDFC/12 01-Jun-2024");
    EXPECT_EQ(value("SELECT TAX_PAID_UPTO FROM NOC").toString(), "2025-03-31");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER"), 0);
    EXPECT_EQ(value("SELECT O_NAME FROM OWNER_NOC WHERE REGN_NO = ?", {kVehicle}).toString(), "RAVI");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
    EXPECT_EQ(flagOf("R1", 1), "Y");
    EXPECT_EQ(value("SELECT VERIFIED_BY FROM VERIFY_DTLS").toString(), "OFFICER");
}

TEST_F(QueuedServicesTest, NocWithoutItsRunningNumberChangesNothing)
{
    addFee("R1", 1);
    enterAsClerk(
        [&] { return reg.updateNOC("R1", kVehicle, nocValues(), "CLERK", kToday, false, {}, {}, true); });
    database->exec("INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, RUNNING_NUM) VALUES ('A', 'APP', 5)");
    ApprovalQueue::noteShownCase("R1", 1);
    EXPECT_EQ(reg.updateNOC("R1", kVehicle, nocValues(), "OFFICER", kToday, true, "Y", "", false),
              "Error-NOC No Generation Problem.");
    EXPECT_EQ(value("SELECT RUNNING_NUM FROM RUNNING_NO_MAST").toInt(), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NOC"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 1);
    EXPECT_EQ(flagOf("R1", 1), "NULL");

    // A disapproval records the decision alone.
    ApprovalQueue::noteShownCase("R1", 1);
    EXPECT_EQ(reg.updateNOC("R1", kVehicle, nocValues(), "OFFICER", kToday, true, "N", "WRONG RTO", false),
              "VerifySuccess");
    EXPECT_EQ(flagOf("R1", 1), "N");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER"), 1);
}

TEST_F(QueuedServicesTest, DecisionNeedsTheApprovalRightAndAWaitingTransaction)
{
    addFee("R1", 54);
    const QStringList address{"NEW 1", "", "MYSORE", "570001", "01-Jun-2024", "15-Jan-2020", "", "NIL"};
    const auto decide = [&](const QString &user) {
        ApprovalQueue::noteShownCase("R1", 54);
        return reg.UpdateChangeOfAddress("R1", kVehicle, address, user, kToday, true, "Y", "", false);
    };
    // No queue row yet: nothing to decide.
    EXPECT_EQ(decide("OFFICER"), "Error: No transaction of receipt R1 waits for a decision.");
    enterAsClerk([&] {
        return reg.UpdateChangeOfAddress("R1", kVehicle, address, "CLERK", kToday, false, {}, {}, true);
    });

    // The clerk holds no approval right, whatever the screen's mode says.
    gstrUserId = QStringLiteral("CLERK");
    gblnApprovalMode = true;
    EXPECT_EQ(decide("CLERK"), "Error: You are not authorised to approve transactions of purpose 54.");
    gblnApprovalMode = false;
    // A right that does not name the purpose grants nothing.
    grant("CLERK", "mnuGrntAprov", "1,20");
    EXPECT_EQ(decide("CLERK"), "Error: You are not authorised to approve transactions of purpose 54.");
    // The decision is the logged-in officer's own.
    gstrUserId = QStringLiteral("OFFICER");
    EXPECT_EQ(decide("CLERK"), "Error: A decision is recorded under the logged-in user only.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADD_HIST"), 0);
    EXPECT_EQ(flagOf("R1", 54), "NULL");

    EXPECT_EQ(decide("OFFICER"), "VerifySuccess");
    // An approved transaction is final.
    EXPECT_EQ(decide("OFFICER"), "Error: Receipt R1 is already decided (approved by OFFICER on 15-Jun-2024); "
                                 "this decision was not saved.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADD_HIST"), 1);
}

// A value that would come back shifted is refused at entry: nothing is queued
// and the receipt's fee stays unused.
TEST_F(QueuedServicesTest, EntryRefusesValuesThatRunIntoTheSeparator)
{
    addFee("R1", 54);
    const auto enter = [&](const QString &add1, const QString &add2) {
        const QStringList address{add1, add2, "MYSORE", "570001", "01-Mar-2024", "15-Jan-2020", "", "NIL"};
        return reg.UpdateChangeOfAddress("R1", kVehicle, address, "CLERK", kToday, false, {}, {}, true);
    };
    gstrUserId = QStringLiteral("CLERK");
    for (const auto &[add1, add2] :
         {std::pair{"12 MAIN ROAD #@", "2ND CROSS"}, std::pair{"12 MAIN ROAD", "@#2ND CROSS"},
          std::pair{"12 #@# ROAD", "2ND CROSS"}}) {
        EXPECT_EQ(enter(add1, add2), PendingText::separatorRefusal()) << add1 << " " << add2;
        EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 0);
        EXPECT_EQ(value("SELECT COALESCE(FLAG, 0) FROM ACCOUNT WHERE RECP_NO = 'R1'").toInt(), 0);
    }
    // Separator characters that cannot run into it are kept and read back by position.
    ASSERT_EQ(enter("12 #@ ROAD#", "@2ND CROSS"), "success");
    const QStringList fields = PendingText::split(value("SELECT DESP FROM TEMP_APROVE").toString());
    ASSERT_EQ(fields.size(), 8);
    EXPECT_EQ(fields[0], "12 #@ ROAD#");
    EXPECT_EQ(fields[1], "@2ND CROSS");
}

TEST_F(QueuedServicesTest, ChangeOfAddressKeepsTheOldAddressUpToTheDayBefore)
{
    addFee("R1", 54);
    const QStringList address{"NEW 1",       "NEW 2",       "MYSORE",     "570001",
                              "01-Mar-2024", "15-Jan-2020", "NEW GARAGE", "HDFC 12"};
    EXPECT_EQ(reg.chkAddHist(kVehicle), "No Hist");
    enterAsClerk([&] {
        return reg.UpdateChangeOfAddress("R1", kVehicle, address, "CLERK", kToday, false, {}, {}, true);
    });
    ApprovalQueue::noteShownCase("R1", 54);
    ASSERT_EQ(reg.UpdateChangeOfAddress("R1", kVehicle, address, "OFFICER", kToday, true, "Y", "", false),
              "VerifySuccess");
    const db::Recordset hist = reg.getChangeAddress(QString(), kVehicle);
    ASSERT_FALSE(hist.eof());
    EXPECT_EQ(hist.text("ADD1"), "12 MG ROAD");
    EXPECT_EQ(hist.text("GARAGE_ADD"), "OLD GARAGE");
    EXPECT_EQ(hist.text("O_NAME"), "RAVI");
    EXPECT_EQ(hist.text("FROM_DT"), "2020-01-15");
    EXPECT_EQ(hist.text("TO_DT"), "2024-02-29");
    EXPECT_EQ(hist.text("DEAL_CD"), "CLERK");
    EXPECT_EQ(hist.text("HYPTH_REF_NO"), "HDFC 12");
    EXPECT_EQ(reg.chkAddHist(kVehicle), "29-Feb-2024");
    const db::Recordset owner = reg.getAllOwnerDetails(kVehicle, {}, false);
    EXPECT_EQ(owner.text("ADD1"), "NEW 1");
    EXPECT_EQ(owner.text("CITY"), "MYSORE");
    EXPECT_EQ(owner.text("GARAGE_ADD"), "NEW GARAGE");
    EXPECT_EQ(owner.text("PADD1"), "OLD HOUSE");
}

TEST_F(QueuedServicesTest, TransferCopiesTheOutgoingOwnerAndPutsTheNewOneOnTheRegister)
{
    addFee("R1", 74);
    QStringList transfer;
    for (int i = 0; i < 19; ++i)
        transfer.append(QString());
    transfer[0] = "ASHA";
    transfer[1] = "RAMA";
    transfer[2] = "1 NEW ST";
    transfer[4] = "MYSORE";
    transfer[5] = "570002";
    transfer[6] = "1 NEW ST";
    transfer[8] = "MYSORE";
    transfer[9] = "570002";
    transfer[10] = "NEWPAN";
    transfer[11] = "2";
    transfer[12] = "01-Mar-2024";
    transfer[13] = "20-Feb-2024";
    transfer[15] = "SALE";
    transfer[16] = "15-Jan-2020"; // the registration, as the panel shows it
    transfer[18] = "3";
    EXPECT_EQ(reg.getFromDatePrevOwner(kVehicle), "no date");
    enterAsClerk([&] {
        return reg.UpdateTransfer("R1", kVehicle, 74, transfer, "CLERK", kToday, false, {}, {}, true);
    });
    EXPECT_EQ(PendingText::split(value("SELECT DESP FROM TEMP_APROVE").toString()).size(), 19);
    ApprovalQueue::noteShownCase("R1", 74);
    ASSERT_EQ(reg.UpdateTransfer("R1", kVehicle, 74, transfer, "OFFICER", kToday, true, "Y", "", false),
              "VerifySuccess");
    const db::Recordset previous = reg.getAllPrevOwnerDetails(kVehicle, QString());
    ASSERT_FALSE(previous.eof());
    EXPECT_EQ(previous.text("O_NAME"), "RAVI");
    EXPECT_EQ(previous.field("OWNER_SR").toInt(), 1);
    EXPECT_TRUE(previous.field("OWNER_CTG").isNull());
    EXPECT_EQ(previous.text("OWN_UPTO"), "2024-02-29");
    EXPECT_EQ(previous.text("PAN_NO"), "NEWPAN"); // the panel's PAN, as stored data has it
    EXPECT_EQ(previous.field("SALE_AMT").toDouble(), 0.0);
    EXPECT_EQ(previous.text("DEAL_CD"), "CLERK");
    EXPECT_EQ(reg.getFromDatePrevOwner(kVehicle), "29-Feb-2024");
    const db::Recordset owner = reg.getAllOwnerDetails(kVehicle, {}, false);
    EXPECT_EQ(owner.text("O_NAME"), "ASHA");
    EXPECT_EQ(owner.field("OWNER_SR").toInt(), 2);
    EXPECT_EQ(owner.field("OWNER_CD").toInt(), 3);
    EXPECT_EQ(owner.text("PAN_NO"), "NEWPAN");
    EXPECT_EQ(owner.text("GARAGE_ADD"), "");
    EXPECT_EQ(flagOf("R1", 74), "Y");
}

// Transfers approved on the register rows of an earlier release or a backlog
// entry: a register row without its ownership serial holds the owner after
// the last one before, and a history row without its end ended the day
// before its transfer, else is known held only on the day it began. Each
// transfer goes from the clerk's entry (the panel as the register stands)
// to the officer's approval.
class EarlierOwners : public PostRegTest
{
protected:
    void transfer(const QString &rcpt, const char *buyer, const char *transferred, const char *sold)
    {
        addFee(rcpt, 74);
        QStringList t(19);
        t[0] = QLatin1String(buyer);
        t[1] = "RAMA";
        t[2] = "1 NEW ST";
        t[4] = "MYSORE";
        t[5] = "570002";
        t[12] = QLatin1String(transferred);
        t[13] = QLatin1String(sold);
        t[15] = "SALE";
        t[18] = "3";
        const clsRegistration::NextOwnership next = reg.nextOwnership(kVehicle);
        t[11] = next.serial;
        t[16] = next.ownFrom;
        gstrUserId = QStringLiteral("CLERK");
        ASSERT_EQ(reg.UpdateTransfer(rcpt, kVehicle, 74, t, "CLERK", kToday, false, {}, {}, true), "success");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(rcpt, 74);
        EXPECT_EQ(reg.UpdateTransfer(rcpt, kVehicle, 74, t, "OFFICER", kToday, true, "Y", "", false),
                  "VerifySuccess");
    }
    QStringList history()
    {
        QStringList rows;
        for (db::Recordset p = gCnn.query("SELECT O_NAME, OWNER_SR, OWN_FROM, OWN_UPTO FROM P_OWNER WHERE "
                                          "REGN_NO = ? ORDER BY OWNER_SR",
                                          {kVehicle});
             !p.eof(); p.moveNext())
            rows << QStringLiteral("%1 %2 %3..%4")
                        .arg(p.text("O_NAME"), p.text("OWNER_SR"), p.text("OWN_FROM"), p.text("OWN_UPTO"));
        return rows;
    }
    int serial() { return value("SELECT OWNER_SR FROM OWNER WHERE REGN_NO = ?", {kVehicle}).toInt(); }
};

class EarlierOwnersTest : public EarlierOwners, public ::testing::WithParamInterface<bool>
{
};

TEST_F(EarlierOwners, ARegisterRowWithoutItsSerialHoldsTheFirstOwner)
{
    gCnn.execute("UPDATE OWNER SET OWNER_SR = NULL WHERE REGN_NO = ?", {kVehicle});
    transfer("R1", "ASHA", "01-Mar-2024", "20-Feb-2024");
    EXPECT_EQ(serial(), 2);
    transfer("R2", "BINDU", "10-Jun-2024", "05-Jun-2024");
    EXPECT_EQ(serial(), 3);
    EXPECT_EQ(history(), (QStringList{"RAVI 1 2020-01-15..2024-02-29", "ASHA 2 2024-03-01..2024-06-09"}));
}

// The second owner before, its end not kept: its transfer kept, or nothing
// but its start.
TEST_P(EarlierOwnersTest, TheLastOwnershipWithoutItsEndEndedBeforeTheSellersBegan)
{
    const bool transferKept = GetParam();
    gCnn.execute("UPDATE OWNER SET OWNER_SR = 3 WHERE REGN_NO = ?", {kVehicle});
    gCnn.execute("INSERT INTO P_OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, OWNER_SR, OWN_FROM, OWN_UPTO) "
                 "VALUES ('KA', 1, ?, 'FIRST', 1, '2020-01-15', '2021-05-31')",
                 {kVehicle});
    gCnn.execute("INSERT INTO P_OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, OWNER_SR, OWN_FROM, TRNSF_DT) "
                 "VALUES ('KA', 1, ?, 'SECOND', 2, '2021-06-01', ?)",
                 {kVehicle, transferKept ? QVariant(QDate(2022, 3, 10)) : QVariant()});
    transfer("R1", "ASHA", "01-Mar-2024", "20-Feb-2024");
    EXPECT_EQ(serial(), 4);
    EXPECT_EQ(history().value(2),
              transferKept ? "RAVI 3 2022-03-10..2024-02-29" : "RAVI 3 2021-06-02..2024-02-29");
}

// Serials the earlier rows hold, or not: the seller takes the one after
// the owners before whenever the register's does not follow theirs.
struct EarlierSerials
{
    const char *name;
    QVariant registerSerial;
    QVariant first, second; // the two owners before
    int seller;             // the seller's history row
};

class EarlierSerialsTest : public EarlierOwners, public ::testing::WithParamInterface<EarlierSerials>
{
};

TEST_P(EarlierSerialsTest, TheSellerFollowsTheOwnersBefore)
{
    const EarlierSerials c = GetParam();
    gCnn.execute("UPDATE OWNER SET OWNER_SR = ? WHERE REGN_NO = ?", {c.registerSerial, kVehicle});
    gCnn.execute(
        "INSERT INTO P_OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, OWNER_SR, OWN_FROM, OWN_UPTO) VALUES "
        "('KA', 1, ?, 'FIRST', ?, '2020-01-15', '2021-05-31'), ('KA', 1, ?, 'SECOND', ?, '2021-06-01', "
        "'2022-03-09')",
        {kVehicle, c.first, kVehicle, c.second});
    transfer("R1", "ASHA", "01-Mar-2024", "20-Feb-2024");
    EXPECT_EQ(value("SELECT OWNER_SR FROM P_OWNER WHERE REGN_NO = ? AND O_NAME = 'RAVI'", {kVehicle}).toInt(),
              c.seller);
    EXPECT_EQ(serial(), c.seller + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, EarlierSerialsTest,
    ::testing::Values(EarlierSerials{"Recorded", 3, 1, 2, 3},
                      EarlierSerials{"NoneRecorded", QVariant(), QVariant(), QVariant(), 3},
                      EarlierSerials{"RegisterBelowTheHistory", 2, 1, 2, 3},
                      EarlierSerials{"RegisterAboveAGap", 5, 1, 3, 5}),
    [](const ::testing::TestParamInfo<EarlierSerials> &param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(SecondOwner, EarlierOwnersTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &param) {
                             return std::string(param.param ? "TransferKept" : "StartOnly");
                         });

TEST_F(QueuedServicesTest, RenewalGrantsItsTermAndNeedsTheTaxCleared)
{
    addFee("R1", 20);
    const QStringList renewal{"14-Jan-2035", "MVI RAO", "10-Jun-2024"};
    enterAsClerk([&] {
        return reg.UpdateRenewalOfRegistration("R1", kVehicle, renewal, "14-Jan-2030", "CLERK", kToday, false,
                                               {}, {}, true);
    });
    const auto approve = [&] {
        ApprovalQueue::noteShownCase("R1", 20);
        return reg.UpdateRenewalOfRegistration("R1", kVehicle, renewal, "14-Jan-2030", "OFFICER", kToday,
                                               true, "Y", "", false);
    };
    EXPECT_EQ(approve(), "Error: The road tax of vehicle KA01AB0001 is not cleared for any period: collect "
                         "its tax before the renewal is approved.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PVT_RE_REGN"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 1);

    insertRow("TAX_CLEAR", {{"REGN_NO", kVehicle}, {"CLEAR_TO", QDate(2029, 3, 31)}});
    insertRow("FITNESS_INFO", {{"F_REG_NO", kVehicle}, {"FIT_VALID_TO", QDate(2030, 1, 14)}});
    ASSERT_EQ(approve(), "VerifySuccess");
    // The renewal's term runs five years after the validity it renews, the
    // tax being cleared to an earlier day: the register never moves back.
    EXPECT_EQ(value("SELECT FIT_DT FROM OWNER").toString(), "2035-01-14");
    EXPECT_EQ(value("SELECT FIT_VALID_TO FROM FITNESS_INFO").toString(), "2035-01-14");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FITNESS_PAST"), 1);
    const db::Recordset renewed = reg.getReRegnDtls(kVehicle, QString());
    // The renewal's row states the validity the register took.
    EXPECT_EQ(renewed.text("NEW_FIT_DT"), "2035-01-14");
    EXPECT_EQ(renewed.text("OLD_FIT_DT"), "2030-01-14");
    EXPECT_EQ(renewed.text("DEAL_CD"), "CLERK");
}

TEST_F(QueuedServicesTest, ConversionKeepsTheOldClassAndMovesTheTaxClearances)
{
    enterConversion();
    EXPECT_EQ(value("SELECT DESP FROM TEMP_APROVE").toString(), " 51#@#MMV#@#14-Jan-2035#@#Q");
    ASSERT_EQ(approveConversion(), "VerifySuccess");
    // The old clearance goes to history; the one left settles the tax up to
    // the day before the approval, keyed to the conversion's receipt.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR_HIST WHERE CLEAR_TO = '2029-03-31'"), 1);
    EXPECT_EQ(value("SELECT TCR_NO || ' ' || CLEAR_TO || ' ' || OP_DT || ' ' || PUR_CD || ' ' || "
                    "COALESCE(ISS_DT, '-') FROM TAX_CLEAR")
                  .toString(),
              "R1 2024-06-14 2024-06-15 58 -");
    const db::Recordset conversion = reg.getPrevConvDet(kVehicle, QString());
    EXPECT_EQ(conversion.field("OLD_VH_CLASS").toInt(), 7);
    EXPECT_EQ(conversion.text("OLD_VCH_CATG"), "LMV");
    EXPECT_EQ(conversion.text("OLD_FIT_DT"), "2030-01-14");
    EXPECT_EQ(conversion.text("NEW_REGN_NO"), kVehicle);
    EXPECT_EQ(conversion.text("DEAL_CD"), "CLERK");
    EXPECT_EQ(reg.getPrevConvDet(QString(), "R1").text("RCPT_NO"), "R1");
    const db::Recordset owner = reg.getAllOwnerDetails(kVehicle, {}, false);
    EXPECT_EQ(owner.field("VH_CLASS").toInt(), 51);
    EXPECT_EQ(owner.text("TAX_OPT"), "Q");
    EXPECT_EQ(owner.text("FIT_DT"), "2035-01-14");
}

// Tax in arrears on the day of the approval would be settled unpaid by the
// new tax's start: the approval waits, changing nothing, until the old
// class's tax is paid up to the day before it.
TEST_F(QueuedServicesTest, AConversionInTaxArrearsWaitsUntilItsTaxIsCollected)
{
    enterConversion();
    database->exec("UPDATE TAX_CLEAR SET CLEAR_TO = '2024-03-31' WHERE REGN_NO = ?", {kVehicle});
    EXPECT_EQ(approveConversion(),
              "Error: The road tax of vehicle " + kVehicle +
                  " is cleared only up to 31-Mar-2024: collect its tax before the conversion is approved.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR_HIST"), 0);
    EXPECT_EQ(value("SELECT CLEAR_TO FROM TAX_CLEAR").toString(), "2024-03-31");
    EXPECT_EQ(reg.getAllOwnerDetails(kVehicle, {}, false).field("VH_CLASS").toInt(), 7);
    EXPECT_EQ(flagOf("R1", 49), "NULL");

    // Paid up to the day before the approval, it is approved.
    database->exec("UPDATE TAX_CLEAR SET CLEAR_TO = '2024-06-14' WHERE REGN_NO = ?", {kVehicle});
    ASSERT_EQ(approveConversion(), "VerifySuccess");
    EXPECT_EQ(reg.getAllOwnerDetails(kVehicle, {}, false).field("VH_CLASS").toInt(), 51);
}

// An earlier release left a converted vehicle without any clearance, so the
// tax counter charged its new tax from its registration. The upgrade gives
// it the clearance its approval now writes, up to the day before it; run
// again, it changes nothing.
TEST_F(QueuedServicesTest, TheUpgradeStartsTheTaxOfAVehicleConvertedBeforeOnItsApproval)
{
    enterConversion();
    ASSERT_EQ(approveConversion(), "VerifySuccess");
    database->exec("DELETE FROM TAX_CLEAR WHERE TCR_NO = 'R1'");
    ASSERT_FALSE(TaxPaidUpTo::of(kVehicle).isValid());
    const auto upgrade = [] {
        for (const dbtexts::Migration &script : dbtexts::migrations())
            if (QLatin1String(script.name).startsWith(QLatin1String("0078_")))
                OfficeSchema::runMigration(gCnn, script);
    };
    upgrade();
    EXPECT_EQ(value("SELECT TCR_NO || ' ' || CLEAR_TO || ' ' || OP_DT || ' ' || DEAL_CD || ' ' || PUR_CD || "
                    "' ' || COALESCE(ISS_DT, '-') || ' ' || COALESCE(TAX_OPT, '-') FROM TAX_CLEAR")
                  .toString(),
              "R1 2024-06-14 2024-06-15 OFFICER 58 - -");
    EXPECT_EQ(TaxPaidUpTo::of(kVehicle), QDate(2024, 6, 14));
    const QString after = TestDatabase::everyRow();
    upgrade();
    EXPECT_TRUE(TestDatabase::everyRow() == after);
}

// What an earlier release left of a vehicle converted on 15-Jun-2024 under
// receipt R1 (from class 7): its clearances moved to history, none left
// (and, once the earlier step 0078 had run, that step's clearance up to the
// day before). The upgrade's steps start its new tax on the day of the
// conversion only where its history reaches the day before: one that shows
// it in arrears reads paid up to the last day shown, one that never cleared
// its road tax owes from its first tax day, and the office's notes name each.
TEST_F(QueuedServicesTest, TheUpgradeStartsANewTaxOnlyWhereTheHistoryReachesTheConversion)
{
    // Class 7's one-time tax covers fifteen years.
    insertRow("TAX_SLAB_VCH_PARM", {{"EFF_FM", QDate(2000, 4, 1)},
                                    {"EFF_UPTO", QDate(2099, 3, 31)},
                                    {"VCH_CLASS", 7},
                                    {"ONETIMETAXYR", 15}});
    const auto script = [](const char *prefix) {
        for (const dbtexts::Migration &m : dbtexts::migrations())
            if (QLatin1String(m.name).startsWith(QLatin1String(prefix)))
                return m;
        ADD_FAILURE() << prefix;
        return dbtexts::Migration{};
    };
    struct Case
    {
        const char *number;
        const char *name;
        QDate purchased;           // the register's purchase day (none: the counter cannot tell)
        const char *moved;         // the moved clearance: its option and last day ("" none)
        QDate exemptedFrom;        // an open exemption from this day
        const char *readsPaidUpTo; // after the upgrade
        const char *named;         // what the notes tell of it after 0078 ("" nothing)
        const char *mended;        // what they tell after 0085 mended the earlier step's clearance
    };
    const QString conversion =
        QStringLiteral("Registration No %1, its conversion approved on 15-Jun-2024 (receipt R1): ");
    const Case cases[]{
        {"KA01UP0001",
         "moved clearance to 31-Mar-2023: in arrears",
         {},
         "Y 2023-03-31",
         {},
         "31-Mar-2023",
         "its road tax was paid only up to 31-Mar-2023; it is read as paid up to that day, not to the day "
         "before "
         "the conversion, and owes from 01-Apr-2023.",
         "an earlier upgrade read its road tax as paid up to the day before the conversion, but it was paid "
         "only "
         "up to 31-Mar-2023; it is now read so, and owes from 01-Apr-2023."},
        {"KA01UP0002",
         "moved clearance to 30-Sep-2024: paid ahead",
         {},
         "Q 2024-09-30",
         {},
         "14-Jun-2024",
         "",
         ""},
        {"KA01UP0003",
         "moved clearance to 31-Mar-2023, exempted since",
         {},
         "Y 2023-03-31",
         {2023, 4, 1},
         "14-Jun-2024",
         "",
         ""},
        {"KA01UP0004",
         "a one-time tax of the old class from 01-Jun-2019: fifteen years",
         {},
         "O 2019-06-30",
         {},
         "14-Jun-2024",
         "",
         ""},
        {"KA01UP0005",
         "never cleared, bought before its registration",
         {2020, 1, 10},
         "",
         {},
         "",
         "it had never cleared its road tax; it is not read as paid up to the day before the conversion, and "
         "owes "
         "from 15-Jan-2020.",
         "an earlier upgrade read its road tax as paid up to the day before the conversion, but it had never "
         "cleared it; that clearance is removed, and it owes from 15-Jan-2020."},
        {"KA01UP0006",
         "never cleared, no purchase day: the day it owes from cannot be told",
         {},
         "",
         {},
         "",
         "it had never cleared its road tax; it is not read as paid up to the day before the conversion, and "
         "the day it owes from cannot be told: record its purchase date (or, registered in another state, "
         "the "
         "day it came into this state) at \"Change Registration Data\", or collect its tax at the road tax "
         "counter, which asks the day it is pending from.",
         "an earlier upgrade read its road tax as paid up to the day before the conversion, but it had never "
         "cleared it; that clearance is removed, and the day it owes from cannot be told: record its "
         "purchase "
         "date (or, registered in another state, the day it came into this state) at \"Change Registration "
         "Data\", or collect its tax at the road tax counter, which asks the day it is pending from."},
    };
    // The office an earlier release left: the vehicles, their conversions
    // and moved clearances; with the earlier step's clearance, or without.
    const auto leave = [&](bool earlierStep) {
        database->exec("DELETE FROM OWNER");
        database->exec("DELETE FROM TAX_CLEAR");
        database->exec("DELETE FROM TAX_CLEAR_HIST");
        database->exec("DELETE FROM TAX_EXEM");
        database->exec("DELETE FROM VEH_CONV");
        for (const Case &c : cases) {
            const QString v = QLatin1String(c.number);
            addOwner(v, {{"REGN_DT", QDate(2020, 1, 15)},
                         {"PURCHASE_DT", c.purchased},
                         {"VH_CLASS", 51},
                         {"TAX_OPT", "Q"},
                         {"REGN_TYPE", "N"}});
            insertRow("VEH_CONV", {{"STATE_CD", "KA"},
                                   {"RTO_CD", 1},
                                   {"OLD_REGN_NO", v},
                                   {"NEW_REGN_NO", v},
                                   {"OLD_VH_CLASS", 7},
                                   {"OP_DT", QDate(2024, 6, 15)},
                                   {"RCPT_NO", "R1"}});
            if (*c.moved) {
                const QDate to = QDate::fromString(QString::fromLatin1(c.moved + 2), Qt::ISODate);
                const bool oneTime = c.moved[0] == 'O';
                insertRow("TAX_CLEAR_HIST",
                          {{"REGN_NO", v},
                           {"CLEAR_FR", oneTime ? QDate(2019, 6, 1) : to.addMonths(-3).addDays(1)},
                           {"CLEAR_TO", to},
                           {"TCR_NO", "T" + v.right(1)},
                           {"ISS_DT", QDate(2019, 6, 1)},
                           {"TAX_OPT", QString(QLatin1Char(c.moved[0]))},
                           {"PUR_CD", 58}});
            }
            if (c.exemptedFrom.isValid())
                insertRow("TAX_EXEM", {{"REGN_NO", v}, {"EXEM_FR", c.exemptedFrom}});
            if (earlierStep)
                insertRow("TAX_CLEAR", {{"REGN_NO", v},
                                        {"CLEAR_FR", QDate(2024, 6, 14)},
                                        {"CLEAR_TO", QDate(2024, 6, 14)},
                                        {"TCR_NO", "R1"},
                                        {"OP_DT", QDate(2024, 6, 15)},
                                        {"PUR_CD", 58},
                                        {"REMARK", "Road tax starts afresh: conversion, receipt R1"}});
        }
    };
    const auto check = [&](const QStringList &notes, bool mended) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(mended ? "0085: " : "0078: ") + c.name);
            const QString vehicle = QLatin1String(c.number);
            EXPECT_EQ(TaxPaidUpTo::shown(TaxPaidUpTo::of(vehicle)), QLatin1String(c.readsPaidUpTo));
            const QString told = QLatin1String(mended ? c.mended : c.named);
            if (told.isEmpty())
                EXPECT_FALSE(notes.join('\n').contains(vehicle)) << notes.join('\n').toStdString();
            else
                EXPECT_TRUE(notes.contains(conversion.arg(vehicle) + told)) << notes.join('\n').toStdString();
        }
    };

    // An office the step 0078 had not reached: its fresh run.
    leave(false);
    const QStringList fresh = OfficeSchema::runMigration(gCnn, script("0078_"));
    check(fresh, false);
    EXPECT_EQ(value("SELECT REMARK FROM TAX_CLEAR WHERE REGN_NO = 'KA01UP0001'").toString(),
              "Road tax starts afresh: conversion, receipt R1; in arrears before it");
    // The repair finds nothing to mend there, run once or twice.
    QString after = TestDatabase::everyRow();
    EXPECT_TRUE(OfficeSchema::runMigration(gCnn, script("0085_")).isEmpty());
    EXPECT_TRUE(TestDatabase::everyRow() == after);

    // An office where the earlier step 0078 had written its clearances: the
    // repair mends those that settled arrears; run again, it changes nothing.
    leave(true);
    const QStringList mended = OfficeSchema::runMigration(gCnn, script("0085_"));
    check(mended, true);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01UP0005'"), 0);
    after = TestDatabase::everyRow();
    EXPECT_TRUE(OfficeSchema::runMigration(gCnn, script("0085_")).isEmpty());
    EXPECT_TRUE(TestDatabase::everyRow() == after);
}

// A class whose tax reads a particular the vehicle has not got (here the
// sale amount) has it entered with the conversion: an entry without it is
// refused with nothing stored, one with it keeps it after the four fields,
// and the approval writes it into the register with the class's mark.
TEST_F(QueuedServicesTest, ConversionTakesWhatTheNewClassesTaxReadsAndTheClassesMark)
{
    insertRow("TAX_SLAB_VCH_PARM", {{"EFF_FM", QDate(2000, 4, 1)},
                                    {"EFF_UPTO", QDate(2099, 3, 31)},
                                    {"VCH_CLASS", 51},
                                    {"CHKSALEAMT", "Y"},
                                    {"CHKSEAT", "Y"}});
    insertRow("TAX_SLAB_VCH_PARM",
              {{"EFF_FM", QDate(2000, 4, 1)}, {"EFF_UPTO", QDate(2099, 3, 31)}, {"VCH_CLASS", 7}});
    gCnn.execute("UPDATE OWNER SET SALE_AMT = NULL, SEAT_CAP = 5, PVT_COM = 'PV'");
    // Its tax cleared: a vehicle never cleared whose first tax day cannot be
    // told (it has no purchase date) waits for its tax before a conversion.
    insertRow("TAX_CLEAR", {{"REGN_NO", kVehicle}, {"CLEAR_TO", QDate(2029, 3, 31)}, {"PUR_CD", 58}});
    addFee("R1", 49);
    const auto enterWith = [&](const QStringList &criteria) {
        return reg.UpdateConversion("R1", kVehicle, "CLERK", kToday, 51, "MMV", queuedConversionValidity(),
                                    "Q", false, {}, {}, true, criteria);
    };
    const QString before = TestDatabase::everyRow();
    for (const QStringList &refused : {QStringList{}, QStringList{"0"}, QStringList{"", "7"}}) {
        SCOPED_TRACE(refused.join(',').toStdString());
        EXPECT_TRUE(enterWith(refused).startsWith(QLatin1String("Error: ")));
        EXPECT_EQ(TestDatabase::everyRow(), before);
    }
    EXPECT_EQ(enterWith({}),
              "Error: The road tax of vehicle class 51 is computed from the Sale Amount of the "
              "vehicle: enter it with the conversion.");
    // The seats the register keeps need not be entered again.
    enterAsClerk([&] { return enterWith({"450000"}); });
    EXPECT_EQ(value("SELECT DESP FROM TEMP_APROVE").toString(), " 51#@#MMV#@#14-Jan-2035#@#Q#@#450000");
    ApprovalQueue::noteShownCase("R1", 49);
    ASSERT_EQ(reg.UpdateConversion("R1", kVehicle, "OFFICER", kToday, 51, "MMV", queuedConversionValidity(),
                                   "Q", true, "Y", "", false, {"450000"}),
              "VerifySuccess");
    EXPECT_EQ(
        value("SELECT CAST(SALE_AMT AS INTEGER) || ' ' || SEAT_CAP || ' ' || PVT_COM FROM OWNER").toString(),
        "450000 5 PS");
}

TEST_F(QueuedServicesTest, DuplicateTwoStageAndEarlierProtocol)
{
    addFee("R1", 29);
    const QStringList torn{"TORN", "", "", "", ""};
    enterAsClerk([&] {
        return reg.updateDuplicateCertificate(kVehicle, "R1", torn, 29, "CLERK", kToday, false, false, {},
                                              true);
    });
    EXPECT_EQ(value("SELECT DESP FROM TEMP_APROVE").toString(), "TORN#@##@##@##@#");
    // A correction replaces the values; without the first-entry flag nothing is queued twice.
    enterAsClerk([&] {
        return reg.updateDuplicateCertificate(kVehicle, "R1", {"LOST", "FIR9", "01-Jun-2024", "CITY PS", ""},
                                              29, "CLERK", kToday, false, false, {}, false);
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 1);
    // The officer opened the case before the correction: his decision on the
    // first values is refused; on the correction it applies the correction.
    ApprovalQueue::noteShownCase("R1", 29);
    EXPECT_TRUE(
        reg.updateDuplicateCertificate(kVehicle, "R1", torn, 29, "OFFICER", kToday, true, true, "", false)
            .contains("open the case again"));
    ApprovalQueue::noteShownCase("R1", 29);
    ASSERT_EQ(reg.updateDuplicateCertificate(kVehicle, "R1", {"LOST", "FIR9", "01-Jun-2024", "CITY PS", ""},
                                             29, "OFFICER", kToday, true, true, "", false),
              "VerifySuccess");
    const db::Recordset row = reg.getDuplicateCertificateDtl("R1", 29, QString());
    EXPECT_EQ(row.text("REASON"), "LOST");
    EXPECT_EQ(row.text("FIR_NO"), "FIR9");
    EXPECT_EQ(row.field("FIR_DT").toDate(), QDate(2024, 6, 1));
    EXPECT_EQ(row.text("DEAL_CD"), "CLERK");
    EXPECT_EQ(row.text("DEAL_DT"), "2024-06-15");

    // The earlier protocol: the row is written at entry, the decision alone later.
    addFee("R2", 72);
    enterAsClerk([&] {
        return reg.updateDuplicateCertificateWithOldVersion(kVehicle, "R2", 72, "LOST", "F1", "02-Jun-2024",
                                                            "PS", "CLERK", kToday, false, false, {}, "");
    });
    EXPECT_EQ(value("SELECT FLAG FROM ACCOUNT WHERE RECP_NO = 'R2'").toInt(), 1);
    enterAsClerk([&] {
        return reg.updateDuplicateCertificateWithOldVersion(kVehicle, "R2", 72, "OTHER WAY", "", "", "",
                                                            "CLERK", kToday, false, false, {}, "");
    });
    EXPECT_EQ(reg.getDuplicateCertificateDtl(QString(), 72, kVehicle).text("REASON"), "OTHER WAY");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'R2'"), 1);
    ApprovalQueue::noteShownCase("R2", 72);
    EXPECT_EQ(reg.updateDuplicateCertificateWithOldVersion(kVehicle, "R2", 72, "", "", "", "", "OFFICER",
                                                           kToday, false, true, "NO FIR", ""),
              "VerifySuccess");
    EXPECT_EQ(flagOf("R2", 72), "N");
    // The disapproval takes the row written at entry back; its details wait
    // as the entry to correct, as the two-stage writer keeps them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DUP_CERTIFICATE"), 1);
    EXPECT_EQ(value("SELECT DESP || ' ' || DEAL_CD FROM TEMP_APROVE WHERE RECP_NO = 'R2'").toString(),
              "OTHER WAY#@##@##@##@# CLERK");
}

// The vehicle financed after its duplicate certificate was entered (the
// loan approved first): the entry, which asked no financier's reference, is
// refused its approval by either writer, naming the disapproval and the
// clerk's entry again; a disapproval passes, and the entry again takes the
// reference only, which the approval then stores.
TEST_F(QueuedServicesTest, ADuplicateOfAVehicleFinancedSinceItsEntryTakesTheReferenceByTheClerk)
{
    addFee("R1", 29);
    addFee("R2", 29);
    addFee("R3", 50);
    enterAsClerk([&] {
        return reg.updateDuplicateCertificate(kVehicle, "R1", {"TORN", "", "", "", ""}, 29, "CLERK", kToday,
                                              false, false, {}, true);
    });
    enterAsClerk([&] {
        return reg.updateDuplicateCertificateWithOldVersion(kVehicle, "R2", 29, "TORN", "", "", "", "CLERK",
                                                            kToday, false, false, {}, "");
    });
    const QStringList loan{"HT><CANARA BANK><MAIN><CITY><><10-Jun-2024><R3"};
    enterAsClerk([&] {
        return clsHypth().AddMultipleHypth("R3", kVehicle, loan, "CLERK", kToday, false, false, {}, true);
    });
    ApprovalQueue::noteShownCase("R3", 50);
    ASSERT_EQ(clsHypth().AddMultipleHypth("R3", kVehicle, loan, "OFFICER", kToday, true, true, "", false),
              "VerifySuccess");
    const QStringList torn{"TORN", "", "", "", ""};
    for (const auto &[receipt, decide] :
         {std::pair<QString, std::function<QString(bool)>>{
              "R1",
              [&](bool approve) {
                  return reg.updateDuplicateCertificate(kVehicle, "R1", torn, 29, "OFFICER", kToday, approve,
                                                        true, approve ? "" : "NO REFERENCE", false);
              }},
          {"R2", [&](bool approve) {
               return reg.updateDuplicateCertificateWithOldVersion(kVehicle, "R2", 29, "", "", "", "",
                                                                   "OFFICER", kToday, approve, true,
                                                                   approve ? "" : "NO REFERENCE", "");
           }}}) {
        SCOPED_TRACE(receipt.toStdString());
        ApprovalQueue::noteShownCase(receipt, 29);
        const QString refused = decide(true);
        for (const char *named : {"hypothecated to CANARA BANK", "Choose Not Approved",
                                  "\"Duplicate Certificates (RC/Tax Card)\""})
            EXPECT_TRUE(refused.contains(QLatin1String(named))) << named << ": " << refused.toStdString();
        EXPECT_EQ(flagOf(receipt, 29), "NULL");
        ApprovalQueue::noteShownCase(receipt, 29);
        ASSERT_EQ(decide(false), "VerifySuccess");
        EXPECT_EQ(flagOf(receipt, 29), "N");
    }
    // Entered again: without the reference refused, with it taken and approved.
    gstrUserId = QStringLiteral("CLERK");
    EXPECT_TRUE(
        reg.updateDuplicateCertificate(kVehicle, "R1", torn, 29, "CLERK", kToday, false, false, {}, false)
            .contains("needs the Financer Reference No-Dated"));
    const QStringList given{"TORN", "", "", "", "CANARA/12"};
    enterAsClerk([&] {
        return reg.updateDuplicateCertificate(kVehicle, "R1", given, 29, "CLERK", kToday, false, false, {},
                                              false);
    });
    ApprovalQueue::noteShownCase("R1", 29);
    ASSERT_EQ(
        reg.updateDuplicateCertificate(kVehicle, "R1", given, 29, "OFFICER", kToday, true, true, "", false),
        "VerifySuccess");
    EXPECT_EQ(reg.getDuplicateCertificateDtl("R1", 29, QString()).text("HYPTH_REF_NO"), "CANARA/12");
}

// A category the class does not list (or none, where the register must take
// one) is refused, in the registration screen's own words, by every writer
// that would bring it into the register, and nothing is stored.
TEST_F(QueuedServicesTest, ACategoryTheClassDoesNotListIsRefusedByEveryWriterThatStoresIt)
{
    for (const int vhClass : {51, 52})
        insertRow("VEHMAP_TAB", {{"VH_CLASS", vhClass}, {"VH_CATG", "LMV"}});
    addFee("R1", 49);
    addFee("R2", 55);
    TestDatabase::grant("CLERK", "mnuChgRegData"); // the administrator's correction of the register
    gstrUserId = QStringLiteral("CLERK");
    const auto convert = [this](const QString &category) {
        return reg.UpdateConversion("R1", kVehicle, "CLERK", kToday, 51, category, queuedConversionValidity(),
                                    "Q", false, {}, {}, true);
    };
    const auto alter = [](const QString &category) {
        QStringList particulars(22);
        particulars[15] = QStringLiteral("51");
        particulars[18] = category;
        return clsFitness().UpdateAlteration("R2", kVehicle, particulars, QStringList(4), QStringList(4),
                                             QStringList(10), "CLERK", kToday, false, {}, {}, true);
    };
    const auto owner = [this](const QString &mode, const QString &number) {
        clsRegistration::OwnerDetails d = ownerDetails(number, mode);
        d.strOwnerDtl[49] = QStringLiteral("HGV"); // class 52 lists LMV only
        d.strFound = QStringLiteral("|blnFoundOwner|");
        d.strChangedColumns = {QStringLiteral("OWNER.VCH_CATG")}; // a correction of the category
        if (mode == QLatin1String("Owner Admin"))
            return reg.updateOwnerDet(d);
        return reg.updateTempAprove(number, 999, BacklogText::build(d).value_or(QString()), "CLERK", kToday);
    };
    const struct
    {
        const char *what;
        std::function<QString()> write;
        const char *caption;
    } cases[] = {
        {"conversion to a category of another class", [&] { return convert("HGV"); },
         "Converted Vehicle Category"},
        {"conversion without a category", [&] { return convert(""); }, "Converted Vehicle Category"},
        {"alteration to a category of another class", [&] { return alter("HGV"); }, "New Vehicle Category"},
        {"alteration without a category", [&] { return alter(""); }, "New Vehicle Category"},
        {"correction of the register", [&] { return owner("Owner Admin", kVehicle); }, "Vehicle Category"},
        {"backlog entry", [&] { return owner("Owner Backlog", "KA01ZZ0001"); }, "Vehicle Category"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.write(),
                  QStringLiteral("Following Error Occurred.\n\nTHESE FIELDS SHOULD NOT BE EMPTY\n\n - ") +
                      QLatin1String(c.caption));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ? AND O_NAME = 'RAVI' AND VCH_CATG = 'LMV'",
                    {kVehicle}),
              1);
    // A category its class lists passes.
    EXPECT_EQ(convert("LMV"), "success");
    EXPECT_EQ(alter("LMV"), "success");
}

} // namespace
