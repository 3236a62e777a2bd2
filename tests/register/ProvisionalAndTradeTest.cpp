/*
 * Exercises the writers for provisional registrations, trailers, trade certificates, advance
 * number bookings and smart card export records, each time checking both the answer and the rows
 * left in the tables. Success and refusal come back as text, so a test compares the answer and
 * then counts rows to show that a refused call stored nothing. Several tests also read the running
 * counters, such as RCPTNO_MAST, whose CURRENT_NO is the next receipt to give out. Steps within a
 * test build on each other: later counts include what earlier calls stored, so reordering them
 * changes the expected numbers.
 */
#include "RegisterWritersFixture.h"
#include "WriterInputs.h"
#include "register/fees/clsRegistrationFees.h"

namespace {

using ProvisionalTest = RegisterWritersTest;

TEST_F(ProvisionalTest, AFeeWithoutANumberTakesTheNextTemporaryNumber)
{
    // strVehNo is left empty on purpose: that is what makes the posting allot a number. The answer
    // is the receipt number, and the allotted vehicle number is written back into p.
    clsRegistrationFees::QuorvelFeePosting p;
    p.strRcptDt = "15-Jun-2024";
    p.strUserName = "OFFICER";
    p.intFeeCodes = {15};
    p.dblFees = {500};
    p.dblFines = {0};
    p.strChassisNo = "CHT1";
    p.strOName = "VISITOR";
    EXPECT_EQ(reg.UpdateQuorvelFee(p), "1");
    // The number allotted comes back to the caller.
    EXPECT_EQ(p.strVehNo, "KA01T 0001");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_OWNER WHERE TMP_REGN_NO = 'KA01T 0001' AND CHASI_NO = 'CHT1' "
                    "AND O_NAME = 'VISITOR' AND RCPT_NO = '1'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01T 0001' AND PUR_CD = 15"), 1);
    // The number just given is taken: the next vehicle gets the next one.
    p.strVehNo.clear();
    p.strChassisNo = "CHT2";
    EXPECT_EQ(reg.UpdateQuorvelFee(p), "2");
    EXPECT_EQ(p.strVehNo, "KA01T 0002");
    // Emptied again so that the check after the refusal can show that a refused posting writes no
    // number back.
    p.strVehNo.clear();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_OWNER WHERE TMP_REGN_NO = 'KA01T 0002' AND CHASI_NO = 'CHT2'"),
              1);
    // A series with no number left refuses, and the receipt is not used up.
    database->exec("UPDATE UP_MAST SET NUM = 10000 WHERE CAT = 'TM'");
    // Numbers in this series have four digits, so a counter at 10000 has run out. Receipts 1 and 2
    // are used, and CURRENT_NO still at 3 shows that the refusal took none.
    EXPECT_EQ(reg.UpdateQuorvelFee(p), "Error: NoNumber");
    EXPECT_TRUE(p.strVehNo.isEmpty());
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 3);
    // The owner's name and the chassis number of the row it starts fit their columns.
    database->exec("UPDATE UP_MAST SET NUM = 3 WHERE CAT = 'TM'");
    // A successful posting answers with a new receipt number each time. Turning it into one fixed
    // word lets the shared length check compare answers, while error texts pass through unchanged.
    const auto posted = [](const QString &answer) {
        return answer.startsWith(QLatin1String("Error")) ? answer : QStringLiteral("success");
    };
    // Works on a copy because the posting writes the allotted number into its argument; with p
    // itself, the next try would already carry a number.
    const auto withName = [&](const QString &name) {
        clsRegistrationFees::QuorvelFeePosting q = p;
        q.strOName = name;
        return posted(reg.UpdateQuorvelFee(q));
    };
    const auto withChassis = [&](const QString &chassis) {
        clsRegistrationFees::QuorvelFeePosting q = p;
        q.strChassisNo = chassis;
        return posted(reg.UpdateQuorvelFee(q));
    };
    writerinputs::expectEachRefusesTextsBeyondTheirColumn(
        {{"a provisional owner's name", withName, 100}, {"a provisional chassis number", withChassis, 30}});
}

TEST_F(ProvisionalTest, EntryAndDecisionOfAProvisionalRegistration)
{
    insertRow("TEMP_OWNER", {{"TMP_REGN_NO", "KA01T 0001"}, {"CHASI_NO", "CHT1"}, {"O_NAME", "VISITOR"}});
    // Receipt 5 has two fee lines, purposes 15 and 50. The entry may use up just one of them,
    // which the count of FLAG = 1 checks below.
    for (const auto &[rcpt, purpose] : {std::pair{"5", 15}, {"5", 50}})
        insertRow("ACCOUNT",
                  {{"A_REG_NO", "KA01T 0001"}, {"RECP_NO", rcpt}, {"PUR_CD", purpose}, {"FEES", 100}});
    // The clerk enters at his workstation.
    auto enter = [this](const QStringList &hp, const QString &number = "KA01T 0001") {
        gstrUserId = "CLERK";
        const QString answer = reg.updateQuorveln(
            number, "5", "VISITOR", 7, "A1", "A2", "A3", 5, "SWIFT", 3, "CHT1", "EN1", "MH", "PUNE",
            "TOURISM", 2024, 5, "01-Jun-2024", "15-Jul-2024", hp, "CLERK", "15-Jun-2024", false, "", "");
        gstrUserId = "OFFICER";
        return answer;
    };
    EXPECT_EQ(enter({"HP><CANARA BANK><L1><L2><L3><01-Jun-2024><R9"}), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE FLAG = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE PUR_CD = 15 AND VERIFIED_FLAG IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_OWNER WHERE STATE_CD = 'MH' AND VAL_UPTO = '2024-07-15'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = 'KA01T 0001'"), 1);
    // A second entry replaces the financiers; a short item undoes the whole entry.
    EXPECT_EQ(enter({}), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYPTH"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 1);
    // This item has six parts where the good one above has seven; the last, R9 there, is missing.
    EXPECT_TRUE(enter({"HP><CANARA BANK><L1><L2><L3><01-Jun-2024"}).startsWith("Error : "));
    // No vehicle on that temporary number: a failure, not a success.
    EXPECT_TRUE(enter({}, "KA01T 0099").startsWith("Error : "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS"), 1);

    // Notes receipt 5 with purpose 15 as the case on screen before it is decided; the decision
    // below is for that same case.
    ApprovalQueue::noteShownCase("5", 15);
    // The same method takes the decision when the flag is true. The vehicle fields are passed
    // blank, and the last check shows that they do not overwrite the stored name and state.
    EXPECT_EQ(reg.updateQuorveln("KA01T 0001", "5", "", 0, "", "", "", 0, "", 0, "", "", "", "", "", 0, 0, "",
                                 "", {}, "OFFICER", "15-Jun-2024", true, "N", "NO PAPERS"),
              "VerifySuccess");
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'N' AND REASON_VERIFY = 'NO PAPERS'"),
        1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_OWNER WHERE O_NAME = 'VISITOR' AND STATE_CD = 'MH'"), 1);
}

TEST_F(ProvisionalTest, TemporaryNumbersFromTheirCounters)
{
    // TEMP_MAST has no row yet, so there is no counter to count from.
    EXPECT_EQ(reg.getTempVehNo(false), "Error: NoNum");
    insertRow("TEMP_MAST",
              {{"NUM", 6}, {"STATE_CD", "AB"}, {"TEMPALPHA", "T"}, {"RTO_CD", 5}, {"COMBINATION", "X"}});
    // State AB, letter T, office 5 and combination X, then 6 + 1 padded to four digits: ABT5X0007.
    EXPECT_EQ(reg.getTempVehNo(false), "ABT5X0007");
    database->exec("UPDATE TEMP_MAST SET NUM = 9999");
    // The padding is a minimum width, not a limit: after 9999 the number grows to five digits
    // instead of being refused.
    EXPECT_EQ(reg.getTempVehNo(false), "ABT5X10000");
    insertRow("RUNNING_NO_MAST",
              {{"CATG", "T"}, {"PREFIX_ALPHA", "KA01"}, {"YEAR_ALPHA", "TA"}, {"RUNNING_NUM", 41}});
    // With true the number comes from RUNNING_NO_MAST: KA01, then TA, then 41 + 1 padded to six
    // digits.
    EXPECT_EQ(reg.getTempVehNo(true), "KA01TA000042");
}

TEST_F(ProvisionalTest, ATrailerIsRegisteredWithItsFeesAndFinancier)
{
    clsRegistration::NewTrailer t;
    t.blnOtherState = true;
    t.blnOwnHypth = true;
    t.strVehNo = "KA01TR0001";
    t.strLinkRegNo = "KA01A 0003";
    t.strRcptDt = "15-Jun-2024";
    t.strChasiNo = "TRCH";
    t.intVhClass = 110;
    t.dblLdWt = 12000;
    t.dblUnLdWt = 4000;
    t.strUserName = "CASH2";
    // Codes, fees and fines belong together by position. The first place has a fee of 100 but code
    // 0, so it is not booked, and ACCOUNT ends up with the single line for code 12.
    t.intFeeCodes = {0, 12, 0, 0, 0};
    t.intFees = {100, 300, 0, 0, 0};
    // The fine is above 2,147,483,647, the largest signed 32-bit value, so a narrower type on the
    // way to the table would spoil it.
    t.intFines = {0, 3'000'000'000, 0, 0, 0}; // past 32 bits
    // The old number and the financier travel on the service object, not in t, so they stay set
    // for the later calls on the same reg.
    reg.OstrTrlOOldRegNo = "MH12T1";
    reg.OstrTrlHypthFncrName = "CANARA BANK";
    reg.OstrTrlHypthAdd1 = "MG ROAD";
    reg.OstrTrlHypthAdd2 = "";
    reg.OstrTrlHypthAdd3 = "MYSURU";
    // The fee is booked under the logged-in cashier, no other.
    const QString refused = reg.updateNewTrailer(t);
    EXPECT_TRUE(refused.startsWith("Error:") && refused.contains("logged-in user OFFICER"))
        << refused.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM SIDE_TRAILER"), 0);

    t.strUserName = "OFFICER";
    EXPECT_EQ(reg.updateNewTrailer(t), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SIDE_TRAILER WHERE REGN_NO = 'KA01TR0001' AND UNLD_WT = 4000 AND "
                    "LD_WT = 12000 AND REGN_DT = '2024-06-15'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01TR0001'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 12 AND RECP_NO = '1' AND FEES = 300 AND "
                    "FINE = 3000000000"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OTHER_STAT_VEH WHERE OLD_REGN_NO = 'MH12T1'"), 1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM HYPTH WHERE FN_AD1 = 'MG ROAD' AND FN_AD2 IS NULL AND FN_AD3 IS NULL"),
        1);
    EXPECT_EQ(reg.getAllTrailerDetails("TRCH", "").recordCount(), 1);

    // A financier without an address is refused whole.
    t.strVehNo = "KA01TR0002";
    t.strChasiNo = "TRCH2";
    // A single letter counts as no address. The trailer count stays at 1 and the next receipt is
    // still 2, so the refusal undoes the trailer and uses no receipt number.
    reg.OstrTrlHypthAdd1 = "M";
    EXPECT_TRUE(reg.updateNewTrailer(t).startsWith("Error:"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SIDE_TRAILER"), 1);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 2);
}

TEST_F(ProvisionalTest, RegistrationsOfAPeriodAndTheOwnerCheck)
{
    addOwner("KA01A 0001", {{"REGN_DT", "2024-01-10"}, {"VH_CLASS", 52}, {"F_NAME", "RAVI"}});
    addOwner("KA01A 0002", {{"REGN_DT", "1930-01-01"}, {"VH_CLASS", 7}});
    addOwner("KA01A 0003", {{"REGN_DT", "2024-06-15"}, {"VH_CLASS", 52}});
    // Three vehicles are stored but two come back: leaving every criterion empty does not list the
    // whole register.
    EXPECT_EQ(reg.PrintVehReg("", "", "", "", "", "", "", "").recordCount(), 2);
    EXPECT_EQ(reg.PrintVehReg("", "10-Jan-2024", "", "", "", "", "", "").recordCount(), 2);
    // Both class 52 vehicles, dated 10 January and 15 June 2024, fall on or after the start date.
    EXPECT_EQ(reg.PrintVehReg("01-Jan-2024", "", "52", "", "", "", "", "").recordCount(), 2);
    EXPECT_TRUE(reg.chkFilledOwnerDetails("KA01A 0001"));
    // This owner was added without the F_NAME that the first one has. A number not in the register
    // also answers false rather than failing.
    EXPECT_FALSE(reg.chkFilledOwnerDetails("KA01A 0002"));
    EXPECT_FALSE(reg.chkFilledOwnerDetails("NONE"));
}

using TradeCertTest = RegisterWritersTest;

TEST_F(TradeCertTest, NumbersIssueAndRenewals)
{
    EXPECT_EQ(reg.getNewTradeCertNo(), "No Number");
    insertRow("TRADE_CERT_MAST", {{"SERIES", "XY"}, {"RUN_NO", 41}});
    // Asking for a number uses it up: 41 becomes 42 in the table at once, before any certificate
    // is stored.
    EXPECT_EQ(reg.getNewTradeCertNo(), "XY42");
    EXPECT_EQ(count("SELECT RUN_NO FROM TRADE_CERT_MAST"), 42);

    grantRight(gstrUserId, "mnuDealerMaster");
    EXPECT_EQ(reg.updateTradeCert("DEALER", "01-Apr-2024", "31-Mar-2025", "XY42", 7, "AUTO HUB", "OFFICER",
                                  "15-Jun-2024", "MG ROAD", "", "MYSURU", 10, "570001", 500, 0, "9"),
              "success");
    // The empty second address line is stored as NULL, not as empty text.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRADE_CERT WHERE CERT_NO = 'XY42' AND DEALER_ADD2 IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRADE_CERT_FEE WHERE FEE_AMT = 500 AND FINE_AMT = 0"), 1);
    // A renewal moves the period that was valid until now into TRADE_CERT_HIST and writes the new
    // one over it. After two renewals the history ends at 2026-03-31 and the live row at
    // 2027-03-31, with three fee rows: the issue and both renewals.
    EXPECT_EQ(reg.updateTradeCertRenewal("01-Apr-2025", "31-Mar-2026", "XY42", "OFFICER", "15-Jun-2024", "10",
                                         "500", "0"),
              "success");
    EXPECT_EQ(reg.updateTradeCertRenewal("01-Apr-2026", "31-Mar-2027", "XY42", "OFFICER", "15-Jun-2024", "11",
                                         "500", "50"),
              "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRADE_CERT_HIST WHERE CERT_NO = 'XY42'"), 2);
    EXPECT_EQ(database->scalar("SELECT MAX(CERT_VALID_TO) FROM TRADE_CERT_HIST").toString(), "2026-03-31");
    EXPECT_EQ(database->scalar("SELECT CERT_VALID_TO FROM TRADE_CERT").toString(), "2027-03-31");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRADE_CERT_FEE"), 3);
    // Renewing a certificate that does not exist is no success and stores no fee.
    EXPECT_TRUE(reg.updateTradeCertRenewal("01-Apr-2026", "31-Mar-2027", "NONE", "OFFICER", "15-Jun-2024",
                                           "12", "500", "0")
                    .startsWith("Error"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRADE_CERT_FEE"), 3);
    EXPECT_EQ(reg.getTradeDetail("XY42").recordCount(), 1);
}

using SmartCardTest = RegisterWritersTest;

TEST_F(SmartCardTest, AdvanceChoiceNumberBooking)
{
    QString rcptNo;
    QString rcptDt;
    // With no receipt handed in, the call takes the fee itself and writes the receipt number and
    // date back through rcptNo and rcptDt. The answer is "success" followed by that number.
    EXPECT_EQ(reg.UpdateAdvNoFee("KA01A 0100", "RTO", "10-Jun-2024", "F/1", rcptNo, rcptDt, "ANITA", 5000,
                                 "OFFICER", "15-Jun-2024"),
              "success1");
    EXPECT_EQ(rcptNo, "1");
    EXPECT_EQ(rcptDt, "15-Jun-2024");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FANCY_REGISTER WHERE REGN_NO = 'KA01A 0100' AND USED IS NULL AND "
                    "RECP_NO = '1'"),
              1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01A 0100' AND PUR_CD = 60 AND FINE = 0 AND "
              "FLAG IS NULL AND FEES = 5000"),
        1);
    // With a receipt handed in that took this number's fee: the booking
    // alone, which uses that fee.
    clsRegistrationFees::AccountPosting fee;
    fee.strVehNo = "KA01A 0101";
    fee.strRcptDt = "15-Jun-2024";
    fee.strUserName = "OFFICER";
    // Only the first fee line is filled, with the same purpose 60 and amount of 5000 that the
    // booking expects to find.
    fee.lines.intFeeCodes[0] = 60;
    fee.lines.dblFees[0] = 5000;
    ASSERT_EQ(clsRegistrationFees().updateAccount(fee), "2");
    rcptNo = "2";
    rcptDt = "15-Jun-2024";
    EXPECT_EQ(reg.UpdateAdvNoFee("KA01A 0101", "RTO", "10-Jun-2024", "", rcptNo, rcptDt, "RAVI", 5000,
                                 "OFFICER", "15-Jun-2024"),
              "success2");
    // One fee line for each of the two bookings: handing in receipt 2 did not charge the fee
    // again, but marked its line as used.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = '2' AND FLAG = 1"), 1);
    // No book: refused, nothing stored.
    rcptNo.clear();
    // CASH2 gets a counter under a different item than this booking needs. rcptNo was emptied
    // first, so the call has to draw a receipt and finds no book for it.
    TestDatabase::openCounters("CASH2", {"mnuFee2"});
    EXPECT_EQ(reg.UpdateAdvNoFee("KA01A 0102", "RTO", "10-Jun-2024", "", rcptNo, rcptDt, "RAVI", 5000,
                                 "CASH2", "15-Jun-2024"),
              "Error: NoBook");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FANCY_REGISTER"), 2);
}

TEST_F(SmartCardTest, ExportRecordsCarryTheirReceipt)
{
    // Five vehicles, each to be kept or left out of the waiting list for its own reason. Number 2
    // is the only one not approved.
    for (const auto &[rcpt, number, flag] : {std::tuple{"1", "KA01A 0001", "Y"},
                                             {"2", "KA01A 0002", "N"},
                                             {"3", "KA01A 0003", "Y"},
                                             {"4", "KA01A 0004", "Y"},
                                             {"5", "KA01A 0005", "Y"}})
        insertRow("VERIFY_DTLS",
                  {{"RCPT_NO", rcpt}, {"REGN_NO", number}, {"PUR_CD", 19}, {"VERIFIED_FLAG", flag}});
    insertRow("RC_IA_TO_BE", {{"VEHREGNO", "KA01A 0004"}, {"STATUS", 1}});
    insertRow("RC_IA_TO_BE", {{"VEHREGNO", "KA01A 0005"}, {"STATUS", 2}});
    // A record has exactly 57 elements, and the one at index 1 is the registration number. The
    // receipt is not among them: it is looked up from the number, here 3 for KA01A 0003.
    QStringList record(57, QString("X"));
    record[1] = "KA01A 0003";
    grantRight(gstrUserId, "mnuPrintNewRC");
    EXPECT_EQ(reg.UpdateSmartCard_RC_BE_TO_BO(record), "success");
    EXPECT_EQ(database->scalar("SELECT RCPT_NO FROM RC_BE_TO_BO WHERE VehRegNo = 'KA01A 0003'").toString(),
              "3");
    EXPECT_EQ(database->scalar("SELECT Status FROM RC_BE_TO_BO").toString(), "X");

    // Number 2 is left out as not approved, 3 because its record was just exported, and 4 because
    // its RC_IA_TO_BE row has status 1. Number 5 has status 2 there and is still waiting, as is 1,
    // which has no row.
    db::Recordset waiting = reg.getRecordForSmartCard();
    QStringList numbers;
    for (; !waiting.eof(); waiting.moveNext())
        numbers << waiting.text("REGN_NO");
    numbers.sort();
    EXPECT_EQ(numbers, QStringList({"KA01A 0001", "KA01A 0005"}));

    // A record short of its last element is refused.
    record.removeLast();
    EXPECT_FALSE(reg.UpdateSmartCard_RC_BE_TO_BO(record) == "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RC_BE_TO_BO"), 1);
}

} // namespace
