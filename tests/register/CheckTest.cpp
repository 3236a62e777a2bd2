/*
 * Checks the answers of one clsCheck against rows that the tests themselves insert, so an expected
 * value can be traced to the inserts above it. The yes/no checks, list look-ups, record-set
 * readers and receipt key are each called directly, without a screen or an approval between. The
 * same vehicle and receipt numbers recur from test to test and one test drops tables, so the tests
 * count on the fixture starting each of them on its own fresh register. Dates sit on the limit and
 * a day beside it, because most mistakes in such checks are off by one day.
 */
#include "RegisterFixture.h"
#include "register/vehicle/clsCheck.h"

#include "platform/db/DbError.h"

namespace {

class CheckTest : public RegisterTest
{
protected:
    // GoogleTest builds a new fixture object for each test, so nothing this object might hold
    // passes from one test to the next.
    clsCheck check;
};

TEST_F(CheckTest, TaxClearByTheVehiclesTaxMode)
{
    // EXEMPT gets no TAX_CLEAR row at all: its tax mode alone must make it clear. UNKNOWN, further
    // down, has neither an owner nor a clearance and must come out as not clear.
    addOwner("EXEMPT", {{"TAX_OPT", "E"}});
    addOwner("LIFETIME", {{"TAX_OPT", "L"}});
    addOwner("LIFENONE", {{"TAX_OPT", "L"}});
    addOwner("YEARLY", {{"TAX_OPT", "Y"}});
    insertRow("TAX_CLEAR", {{"REGN_NO", "LIFETIME"}, {"TAX_OPT", "L"}, {"CLEAR_TO", "2001-01-01"}});
    insertRow("TAX_CLEAR", {{"REGN_NO", "LIFENONE"}, {"TAX_OPT", "Y"}, {"CLEAR_TO", "2030-01-01"}});
    insertRow("TAX_CLEAR", {{"REGN_NO", "YEARLY"}, {"TAX_OPT", "Y"}, {"CLEAR_TO", "2024-06-15"}});
    // No OWNER row goes with this one, so there is no tax mode to read and the date has to decide:
    // 30-Jun-2024 is still clear, 01-Jul-2024 is not.
    insertRow("TAX_CLEAR", {{"REGN_NO", "NOOWNER"}, {"TAX_OPT", "Q"}, {"CLEAR_TO", "2024-06-30"}});
    const struct
    {
        const char *vehicle;
        const char *date;
        bool clear;
    } cases[] = {
        {"EXEMPT", "15-Jun-2024", true},
        {"LIFETIME", "15-Jun-2024", true}, // an 'L' row, whatever its date
        // Put on life-time tax after paying by the year to 2030: it owes its
        // life-time tax from the day after, as the counter asks it.
        {"LIFENONE", "15-Jun-2024", true},
        {"LIFENONE", "02-Jan-2030", false},
        {"YEARLY", "15-Jun-2024", true}, // cleared up to the day itself
        {"YEARLY", "16-Jun-2024", false},
        {"NOOWNER", "30-Jun-2024", true}, // judged by CLEAR_TO alone
        {"NOOWNER", "01-Jul-2024", false},
        {"UNKNOWN", "15-Jun-2024", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(check.chkTaxClear(c.vehicle, c.date), c.clear) << c.vehicle << " " << c.date;
    // Additional tax has its own table and check, with the same inclusive limit: cleared to
    // 15-Jun-2024 covers that day and fails on the 16th.
    insertRow("ATAX_CLEAR", {{"REGN_NO", "YEARLY"}, {"CLEAR_TO", "2024-06-15"}});
    EXPECT_TRUE(check.chkAddTaxClear("YEARLY", "15-Jun-2024"));
    EXPECT_FALSE(check.chkAddTaxClear("YEARLY", "16-Jun-2024"));
}

TEST_F(CheckTest, FitnessExpiresTheDayAfterItsDate)
{
    addOwner("FIT", {{"FIT_DT", "2024-06-14"}});
    addOwner("NOFIT");
    // True here means expired, the opposite sense to chkTaxClear, whatever the method's name
    // suggests. With FIT_DT 14-Jun-2024 the vehicle is still fit on the 14th and expired on the
    // 15th.
    EXPECT_TRUE(check.chkFitnessValidity("FIT", "15-Jun-2024"));
    EXPECT_FALSE(check.chkFitnessValidity("FIT", "14-Jun-2024"));
    EXPECT_FALSE(check.chkFitnessValidity("NOFIT", "15-Jun-2024")); // no date is not expired
}

TEST_F(CheckTest, InsuranceExpiresAfterTodaysServerDate)
{
    // The check takes no date, so these rows depend on the fixture's server date being
    // 15-Jun-2024. Moving that date means moving both INS_TO values with it.
    insertRow("VEHINS", {{"REGN_NO", "TODAY"}, {"INS_TO", "2024-06-15"}});
    insertRow("VEHINS", {{"REGN_NO", "YESTERDAY"}, {"INS_TO", "2024-06-14"}});
    EXPECT_FALSE(check.chkVehicleInsurance("TODAY"));
    EXPECT_TRUE(check.chkVehicleInsurance("YESTERDAY"));
    // True means expired here too, so a vehicle with no insurance row answers false; the caller
    // cannot tell it from an insured one by this check.
    EXPECT_FALSE(check.chkVehicleInsurance("NONE"));
}

TEST_F(CheckTest, CountChecksNeverOverflow)
{
    // More rows than a 16-bit count holds.
    gCnn.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                 "INSERT INTO RC_SURR (REGN_NO) SELECT 'MANY' FROM n");
    // In a signed 16-bit count 40000 would wrap to 40000 - 65536 = -25536, and a test for more
    // than zero would then miss the surrender.
    EXPECT_TRUE(check.chkRCSurrendered("MANY"));
    EXPECT_FALSE(check.chkRCSurrendered("NONE"));
    insertRow("RC_CANCEL", {{"REGN_NO", "GONE"}});
    EXPECT_TRUE(check.chkRCCancelled("GONE"));
    insertRow("NOC", {{"REGN_NO", "LEFT"}});
    EXPECT_TRUE(check.chkNOC("LEFT"));
    // GONE has a cancellation but no NOC row, which shows that the one does not count as the
    // other.
    EXPECT_FALSE(check.chkNOC("GONE"));
}

TEST_F(CheckTest, ChallanPendingWhileItsCompoundingFeeIsUnpaid)
{
    insertRow("CHALLAN", {{"VEH_NO", "A"}, {"CHAL_NO", 1}});
    insertRow("VEH_CMPND_FEE", {{"VEH_NO", "A"}, {"CHAL_NO", 1}});
    insertRow("CHALLAN", {{"VEH_NO", "B"}, {"CHAL_NO", 2}});
    insertRow("VEH_CMPND_FEE", {{"VEH_NO", "B"}, {"CHAL_NO", 2}, {"RCPT_DT", "2024-06-01"}});
    // C's fee has no receipt date, just like A's, yet it is not pending: CONT_TRANS 'Y' on the
    // challan takes it out. B is out because its fee carries a RCPT_DT.
    insertRow("CHALLAN", {{"VEH_NO", "C"}, {"CHAL_NO", 3}, {"CONT_TRANS", "Y"}});
    insertRow("VEH_CMPND_FEE", {{"VEH_NO", "C"}, {"CHAL_NO", 3}});
    EXPECT_TRUE(check.chkChallan("A"));
    EXPECT_FALSE(check.chkChallan("B"));
    EXPECT_FALSE(check.chkChallan("C"));
}

TEST_F(CheckTest, BlackListListsOnlyOpenComplaints)
{
    insertRow("VEH_BLACK_LIST", {{"REGN_NO", "V1"}, {"CHASI_NO", "C1"}, {"COMPLAIN", "THEFT"}});
    insertRow("VEH_BLACK_LIST", {{"REGN_NO", "V1"}, {"CHASI_NO", "C1"}, {"COMPLAIN", "COURT ORDER"}});
    insertRow("VEH_BLACK_LIST", {{"REGN_NO", "V2"}, {"COMPLAIN", "SOLVED"}, {"ACTION_DT", "2024-01-01"}});
    // Every complaint is preceded by a space and the next one starts after CR, LF and a tab, so
    // the text is compared exactly, in the order the rows were inserted. V2's complaint has an
    // ACTION_DT, which closes it.
    EXPECT_EQ(check.chkBlackList("V1"), " THEFT\r\n\t COURT ORDER");
    EXPECT_EQ(check.chkBlackListChassis("C1"), " THEFT\r\n\t COURT ORDER");
    EXPECT_EQ(check.chkBlackList("V2"), "");
}

TEST_F(CheckTest, PendingReceiptsOfAVehicle)
{
    insertRow("VERIFY_DTLS", {{"REGN_NO", "V"}, {"RCPT_NO", "R1"}, {"PUR_CD", 39}}); // waiting
    insertRow("VERIFY_DTLS",
              {{"REGN_NO", "V"}, {"RCPT_NO", "R2"}, {"PUR_CD", 54}, {"VERIFIED_FLAG", "N"}}); // refused
    insertRow("VERIFY_DTLS", {{"REGN_NO", "V"}, {"RCPT_NO", "R3"}, {"PUR_CD", 20}, {"VERIFIED_FLAG", "Y"}});
    insertRow("VERIFY_DTLS", {{"REGN_NO", "V"}, {"RCPT_NO", "R4"}, {"PUR_CD", 20}, {"VERIFIED_FLAG", "R"}});
    insertRow("ACCOUNT", {{"A_REG_NO", "V"}, {"RECP_NO", "R1"}, {"PUR_CD", 39}}); // same receipt: listed once
    insertRow("ACCOUNT", {{"A_REG_NO", "V"}, {"RECP_NO", "R5"}, {"PUR_CD", 58}}); // tax is no such purpose
    insertRow("FITNESS_FEE", {{"F_REG_NO", "V"}, {"RECP_NO", "R6"}});

    // The order of the receipts is not part of what is tested, so the list is split and sorted
    // before comparing; empty items from a stray comma are dropped.
    auto sorted = [](const QString &list) {
        QStringList items = list.split(',', Qt::SkipEmptyParts);
        items.sort();
        return items;
    };
    EXPECT_EQ(sorted(check.chkPendingTransactionForRegn("V")), QStringList({"R1", "R2"}));
    // A FITNESS_FEE row is inserted without a purpose and counts as purpose 11, so R6 appears only
    // when 11 is asked for. R2 drops out because its purpose, 54, is not in the list.
    EXPECT_EQ(sorted(check.chkPendingTransactionForRegn("V", {39, 11})), QStringList({"R1", "R6"}));
    EXPECT_EQ(sorted(check.chkPendingTransactionForRegn("V", {58})), QStringList({"R5"}));
    EXPECT_EQ(check.chkPendingTransactionForRegn("NONE"), "");
}

TEST_F(CheckTest, EveryLineOfAReceipt)
{
    insertRow("ACCOUNT", {{"A_REG_NO", "V"}, {"RECP_NO", "R"}, {"PUR_CD", 19}, {"FEES", 600}});
    insertRow("FITNESS_FEE", {{"F_REG_NO", "V"}, {"RECP_NO", "R"}, {"FEES", 200}});
    insertRow("RD_TAX", {{"R_REG_NO", "V"}, {"RECP_NO", "R"}, {"PUR_CD", 58}, {"TAX_AMT", 5000}});
    // Three tables are brought to one shape: the fitness fee comes out as purpose 11, and RD_TAX's
    // TAX_AMT is read under the name FEES.
    db::Recordset rs = check.checkAllFee("R");
    QStringList purposes;
    for (; !rs.eof(); rs.moveNext())
        purposes.append(rs.text("PUR_CD") + "/" + rs.text("AC_TYPE") + "/" + rs.text("FEES"));
    purposes.sort();
    EXPECT_EQ(purposes, QStringList({"11/R/200", "19/R/600", "58/R/5000"}));

    EXPECT_EQ(check.reCheckAccount("R"), "success");
    insertRow("ACTION", {{"A_CODE", 19}, {"A_DESC", "NEW REGISTRATION FEE"}});
    // Once the account line is flagged the answer changes from "success" to the A_DESC of the
    // ACTION row whose A_CODE matches its purpose, 19.
    gCnn.execute("UPDATE ACCOUNT SET FLAG = 1");
    EXPECT_EQ(check.reCheckAccount("R"), "NEW REGISTRATION FEE");
}

TEST_F(CheckTest, ApprovalAndReassignmentLookUps)
{
    insertRow("VERIFY_DTLS", {{"REGN_NO", "V"}, {"RCPT_NO", "R1"}, {"PUR_CD", 20}, {"VERIFIED_FLAG", "Y"}});
    insertRow("VERIFY_DTLS", {{"REGN_NO", "V"}, {"RCPT_NO", "R2"}, {"PUR_CD", 20}});
    EXPECT_TRUE(check.chkApRegNo("V", "", 20));
    EXPECT_FALSE(check.chkApRegNo("V", "R2", 20)); // the receipt alone decides
    // With an empty receipt the vehicle number is searched; with both empty nothing may match.
    EXPECT_FALSE(check.chkApRegNo("", "", 20));
    EXPECT_EQ(check.chkRcptDet("R2", 20).recordCount(), 1);
    // R1 is already approved, so only a case still undecided, such as R2, is returned.
    EXPECT_TRUE(check.chkRcptDet("R1", 20).isEmpty());

    insertRow("RE_ASSIGN", {{"OLD_REGN_NO", "OLD"}, {"NEW_REGN_NO", "NEW"}, {"RCPT_NO", "R9"}});
    EXPECT_TRUE(check.chkReAssignNo("NEW", ""));
    EXPECT_TRUE(check.chkReAssignNo("NEW", "R9"));
    // An empty receipt leaves the new number to decide alone, but a receipt that is given must
    // match as well.
    EXPECT_FALSE(check.chkReAssignNo("NEW", "R8"));
    EXPECT_TRUE(check.chkReAssignNoRcpt("R9"));

    insertRow("TAX_DRAFT", {{"DRAFT_CD", 12}, {"DRAFT_NUM", "DD-1"}});
    EXPECT_EQ(check.getChallanDetail("DD-1", "").text("DRAFT_CD"), "12");
    EXPECT_EQ(check.getChallanDetail("", "12").text("DRAFT_NUM"), "DD-1");
    EXPECT_TRUE(check.getChallanDetail("", "").isEmpty());

    insertRow("PMTFEE", {{"VEH_NO", "V"}, {"PACTION", "DUP"}});
    insertRow("PMTFEE", {{"VEH_NO", "V"}, {"PACTION", "REN"}, {"USED", 1}});
    EXPECT_EQ(check.checkPermitFee("V", "DUP", "P").recordCount(), 1);
    // The fee already marked USED is still found with "P" and no longer with "X".
    EXPECT_EQ(check.checkPermitFee("V", "REN", "P").recordCount(), 1);
    EXPECT_TRUE(check.checkPermitFee("V", "REN", "X").isEmpty());

    insertRow("TAX_CLEAR", {{"REGN_NO", "V"}, {"CLEAR_TO", "2024-03-31"}, {"OP_DT", "2023-04-02"}});
    insertRow("TAX_CLEAR", {{"REGN_NO", "V"}, {"CLEAR_TO", "2025-03-31"}, {"OP_DT", "2024-04-03"}});
    EXPECT_EQ(check.getTaxOpDate("V").field("OP_DT").toDate(), QDate(2024, 4, 3));
}

TEST_F(CheckTest, OwnerNameFromTheFirstTableThatKnowsTheNumber)
{
    addOwner("BOTH", {{"CHASI_NO", "C-OWN"}, {"VH_CLASS", 7}});
    insertRow("OWNER_NOC", {{"REGN_NO", "BOTH"}, {"O_NAME", "NOC NAME"}});
    // The null name is deliberate: a number found in OWNER ends the search there, so the answer is
    // empty and the applicant's name in TEMP_OWNER_FEE stays unread.
    addOwner("NONAME", {{"O_NAME", QVariant()}});
    insertRow("TEMP_OWNER_FEE", {{"RCPT_NO", "F1"}, {"REGN_NO", "NONAME"}, {"APPL_NAME", "NOT READ"}});
    insertRow("TEMP_OWNER_FEE", {{"RCPT_NO", "F2"}, {"REGN_NO", "FEEONLY"}, {"APPL_NAME", "APPLICANT"}});
    insertRow("TEMP_OWNER",
              {{"TMP_REGN_NO", "TMP"}, {"RCPT_NO", "R-T"}, {"O_NAME", "TEMP"}, {"CHASI_NO", "C-T"}});
    insertRow("DL_TEMP", {{"RECP_NO", "DL1"}, {"NAMEFIRST", "RAVI"}});

    // The option letter is case-sensitive: "C" gives the chassis and "V" the class, while "c"
    // falls back to the name. A receipt is looked up when the vehicle number is empty; BOTH given
    // together with R-T yields nothing, though each is known by itself.
    const struct
    {
        const char *regnNo;
        const char *option;
        const char *receipt;
        QString answer;
    } cases[] = {
        {"BOTH", "", "", "OWNER OF BOTH"},
        {"BOTH", "C", "", "C-OWN"},
        {"BOTH", "V", "", "7"},
        {"BOTH", "c", "", "OWNER OF BOTH"},
        {"NONAME", "", "", ""},
        {"FEEONLY", "X", "", "APPLICANT"},
        {"TMP", "", "", "TEMP"},
        {"NOWHERE", "", "", ""},
        {"", "", "DL1", "RAVI"},
        {"", "T", "R-T", "C-T"},
        {"BOTH", "C", "R-T", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(check.getOName(c.regnNo, c.option, c.receipt), c.answer)
            << c.regnNo << "/" << c.option << "/" << c.receipt;
}

TEST_F(CheckTest, ReceiptSortKeys)
{
    // Trailing digits are padded with zeros to a fixed width behind their letters, so that keys
    // sorted as text follow the numbers: unpadded, AB12 would come before AB9. A receipt without
    // digits, with too many of them or with other characters among them is returned trimmed but
    // unpadded.
    const struct
    {
        QString receipt;
        QString trimmed;
        QString key;
    } cases[] = {
        {"  AB12 ", "AB12", "AB00000000000000000012"},
        {"123", "123", "00000000000000000123"},
        {"NODIGIT", "NODIGIT", "NODIGIT"},
        {"R12345678901234567890123", "R12345678901234567890123", "R12345678901234567890123"},
        {"X1-2", "X1-2", "X1-2"},
    };
    for (const auto &c : cases) {
        // The method also trims its argument in place, so it needs a variable it can change, and
        // that variable is checked after the call.
        QString receipt = c.receipt;
        EXPECT_EQ(check.getFullRcptNo(receipt), c.key) << c.receipt.toStdString();
        EXPECT_EQ(receipt, c.trimmed);
    }
}

TEST_F(CheckTest, ACheckWhoseQueryFailsRaises)
{
    gCnn.execute("DROP TABLE RC_SURR");
    EXPECT_THROW(check.chkRCSurrendered("V"), db::DbError);
    // A record-set reader hands back a closed set instead.
    gCnn.execute("DROP TABLE SMART_CARD");
    // A closed set means the query failed, whereas an open set without rows means nothing was
    // found, so callers need isOpen to tell them apart.
    EXPECT_FALSE(check.chkSmart_Card("R").isOpen());
}

} // namespace
