#include "FeeRecordsFixture.h"
#include "common/FeeUse.h"

#include <functional>

using FeePostingTest = FeeRecordsTest;

namespace {

// Fees paid at RTO MYSORE under the number on 01-Jun-2024, recorded here by
// CASH1 on 15-Jun-2024, without lines.
clsRegistrationFees::ManualPosting paidAtMysore(const QString &vehNo, const QString &number)
{
    clsRegistrationFees::ManualPosting p;
    p.strVehNo = vehNo;
    p.strOthOffRcptNo = number;
    p.strOthOffRcptDt = "01-Jun-2024";
    p.strOthOffname = "RTO MYSORE";
    p.strUserName = "CASH1";
    p.strOpDate = "15-Jun-2024";
    return p;
}

} // namespace

TEST_F(FeePostingTest, CashReceiptWritesOnlyItsPaidLines)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    EXPECT_EQ(post("KA01AB1234", {{39, 300}, {99, 20}, {1, 0}, {55, 0}}), "1");
    db::Recordset rs = gCnn.query("SELECT * FROM ACCOUNT ORDER BY PUR_CD");
    ASSERT_EQ(rs.recordCount(), 3); // purpose 1 is booked at 0, purpose 55 is not
    EXPECT_EQ(rs.field("PUR_CD").toInt(), 1);
    rs.moveNext();
    EXPECT_EQ(rs.field("FEES").toDouble(), 300);
    EXPECT_EQ(rs.text("RECP_NO"), "1");
    EXPECT_EQ(rs.field("RECP_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(rs.text("DEAL_CD"), "CASH1");
    EXPECT_TRUE(rs.field("FLAG").isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_DRAFT") + count("SELECT COUNT(*) FROM REG_DRAFT") +
                  count("SELECT COUNT(*) FROM VERIFY_DTLS"),
              0);
}

TEST_F(FeePostingTest, RenewalPeriodFitnessAndApplicantLines)
{
    addBook("F", 1, 1, 100, "CASH1", "2023-03-01");
    database->exec("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, VH_CLASS, CHASI_NO) VALUES "
                   "('KA', 1, 'KA01AB1234', 'RAVI', 7, 'CH123')");
    // The receipt is taken on 31-Aug-2023, the day its fitness fee's validity runs from.
    const TestDatabase::AtCounter counter("CASH1", {"mnuFee2"}, QDate(2023, 8, 31));
    clsRegistrationFees::AccountPosting p;
    p.strVehNo = "KA01AB1234";
    p.strRcptDt = "31-Aug-2023";
    p.strUserName = "CASH1";
    p.lines.intFeeCodes = {20, 88, 0, 0, 0, 0};
    p.lines.dblFees = {400, 1200, 200, 0, 0, 0};
    p.lines.dblFines = {0, 0, 50, 0, 0, 0};
    p.strFeeFromDt[1] = "01-Sep-2023";
    p.strFeeUptoDt[1] = "31-Aug-2024";
    p.applicant.strFitCatg = "2";
    p.strCRRNo = "CH/42";
    EXPECT_EQ(fees.updateAccount(p), "F1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = 'F1' AND PUR_CD = 20 AND VERIFIED_FLAG "
                    "IS NULL"),
              1);
    EXPECT_EQ(database->scalar("SELECT TO_DATE FROM ACCOUNT_FEE_PERIOD WHERE PUR_CD = 88").toString(),
              "2024-08-31");
    EXPECT_EQ(database->scalar("SELECT CRR_REMARK FROM CRR_REMARKS WHERE RECP_NO = 'F1'").toString(),
              "CH/42");
    db::Recordset fit = gCnn.query("SELECT * FROM FITNESS_FEE");
    ASSERT_EQ(fit.recordCount(), 1);
    EXPECT_EQ(fit.text("CHASI_NO"), "CH123");
    EXPECT_EQ(fit.text("APPL_NAME"), "RAVI");
    EXPECT_EQ(fit.field("VH_CLASS").toInt(), 7);
    EXPECT_EQ(fit.field("FINE").toDouble(), 50);
    EXPECT_EQ(fit.field("FEE_VALID_UPTO").toDate(), QDate(2024, 2, 29)); // 31-Aug + 6 months, leap year

    // A vehicle not in the register keeps its applicant under the receipt.
    TestDatabase::holdCodes("VHCLASS_CD", {3});
    p.strVehNo = "MH12X1";
    p.applicant.intVhClass = 3;
    p.applicant.strOName = "ASHA";
    p.strCRRNo.clear();
    p.lines.intFeeCodes = {39, 0, 0, 0, 0, 0};
    p.lines.dblFees = {300, 0, 0, 0, 0, 0};
    p.lines.dblFines = {};
    EXPECT_EQ(fees.updateAccount(p), "F2");
    EXPECT_EQ(database->scalar("SELECT APPL_NAME FROM TEMP_OWNER_FEE WHERE RCPT_NO = 'F2'").toString(),
              "ASHA");
    // A class its master no longer holds (renumbered since the counter's
    // list was filled) is refused, naming it, and nothing is stored.
    p.strVehNo = "MH12X2";
    p.applicant.intVhClass = 999;
    const QString before = TestDatabase::everyRow();
    const QString refused = fees.updateAccount(p);
    EXPECT_TRUE(refused.contains("VHCLASS_CD holds no code 999 (the VH_CLASS of TEMP_OWNER_FEE)"))
        << refused.toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

TEST_F(FeePostingTest, InstrumentIsRecordedUnderItsOwnCodeWithTheCashPart)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    database->exec("UPDATE TPT_SEQUENCE SET DRAFT_CD = 11");
    // Another instrument with a higher code must not be taken for this one.
    database->exec("INSERT INTO TAX_DRAFT (DRAFT_CD, DRAFT_NUM) VALUES (900, 'X')");
    clsRegistrationFees::AccountPosting p = cashPosting("KA01AB1234");
    p.lines.intFeeCodes[0] = 39;
    p.lines.dblFees[0] = 1000;
    p.strDraftDtls = {"700", "007A21", "SBI", "10-Jun-2024", "MG ROAD", "D"};
    p.dblCashAmt = 300;
    EXPECT_EQ(fees.updateAccount(p), "1");
    db::Recordset draft = gCnn.query("SELECT * FROM TAX_DRAFT WHERE DRAFT_CD = 12");
    ASSERT_FALSE(draft.eof());
    EXPECT_EQ(draft.text("DRAFT_NUM"), "007A21");
    EXPECT_EQ(draft.field("AMOUNT").toDouble(), 700);
    EXPECT_EQ(draft.text("STATUS"), "N");
    EXPECT_EQ(draft.field("DATED").toDate(), QDate(2024, 6, 10));
    db::Recordset reg = gCnn.query("SELECT * FROM REG_DRAFT");
    EXPECT_EQ(reg.text("DRAFT_CD"), ",12,");
    EXPECT_EQ(reg.field("CASH_AMT").toDouble(), 300);
    EXPECT_EQ(reg.text("PAYMENT_MODE"), "D");
    // The list's code is linked to the receipt for the look-ups by instrument.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DRAFT_RECEIPT WHERE DRAFT_CD = 12 AND SRC_TABLE = 'REG_DRAFT' AND "
                    "RECP_NO = '1'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DRAFT_RECEIPT"), 1);
}

TEST_F(FeePostingTest, FailureAtTheThirdLineLeavesNoRowAndNoRaisedNumber)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    // The third line repeats the first purpose, which the receipt's key refuses.
    clsRegistrationFees::AccountPosting p = cashPosting("KA01AB1234");
    p.lines.intFeeCodes = {39, 20, 39, 0, 0, 0};
    p.lines.dblFees = {300, 400, 300, 0, 0, 0};
    p.strDraftDtls = {"1000", "123", "SBI", "10-Jun-2024", "MG ROAD", "Q"};
    const QString result = fees.updateAccount(p);
    EXPECT_TRUE(result.startsWith("Error: ")) << result.toStdString();
    for (const char *table : {"ACCOUNT", "VERIFY_DTLS", "TAX_DRAFT", "REG_DRAFT", "DRAFT_RECEIPT"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0) << table;
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1);
    EXPECT_EQ(count("SELECT DRAFT_CD FROM TPT_SEQUENCE"), 0);

    database->exec("DELETE FROM RCPTNO_MAST");
    EXPECT_EQ(post("KA01AB1234", {{39, 300}}), "Error: NoBook");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 0);
}

TEST_F(FeePostingTest, AReceiptWithNoLineToRecordIsRefusedAndTakesNoNumber)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    // Zero amounts, and a purpose that is only kept when paid.
    const QString result = post("KA01AB1234", {{55, 0}, {39, 0}});
    EXPECT_TRUE(result.startsWith("Error")) << result.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT") + count("SELECT COUNT(*) FROM FITNESS_FEE"), 0);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1);
    // A paid fitness fee alone is a line.
    EXPECT_EQ(post("KA01AB1234", {{0, 200}}), "1");
}

TEST_F(FeePostingTest, FeesPaidElsewhereTakeNoNumber)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    clsRegistrationFees::ManualPosting p;
    p.strVehNo = "KA01AB1234";
    p.strOthOffRcptNo = "MYS/77";
    p.strOthOffRcptDt = "01-Jun-2024";
    p.strOthOffname = "RTO MYSORE";
    p.strUserName = "CASH1";
    p.strOpDate = "15-Jun-2024";
    p.lines.intFeeCodes = {39, 0, 0, 0, 0, 99};
    p.lines.dblFees = {300, 200, 0, 0, 0, 20};
    EXPECT_EQ(fees.updateManualAccount(p), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'MYS/77' AND RECP_NO IS NULL"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE PUR_CD = 99"), 0);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1);
    // The same other-office receipt and purpose twice is refused whole.
    EXPECT_TRUE(fees.updateManualAccount(p).startsWith("Error: "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT"), 2);
}

TEST_F(FeePostingTest, ProvisionalNumberFee)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    TestDatabase::actAs("CASH1", "mnuTmpRegFee");
    clsRegistrationFees::QuorvelFeePosting p;
    p.strRcptDt = "15-Jun-2024";
    p.strUserName = "CASH1";
    p.intFeeCodes = {15, 1};
    p.dblFees = {500, 0};
    p.dblFines = {0, 0};
    EXPECT_EQ(fees.UpdateQuorvelFee(p), "Error: NoNumber");
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 1);
    p.strVehNo = "KA01T0001";
    EXPECT_EQ(fees.UpdateQuorvelFee(p), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01T0001'"),
              1); // purpose 1 at 0 is not booked
}

// Every counter writer takes a head once on a receipt, as its screen lets a
// head be chosen once: a second line of one head is refused naming it, and
// nothing is written, no number taken. A second line the receipt does not
// record (nothing paid) refuses nothing.
TEST_F(FeePostingTest, EveryCounterWriterTakesAHeadOnce)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    const QString refusal =
        QStringLiteral("Error: This Transaction you have already selected: %1 (purpose 55) stands on two "
                       "lines of the receipt, which takes each fee once. Nothing was saved.")
            .arg(FeeUse::purposeName(55));
    const auto written = [this] {
        return database
            ->scalar("SELECT (SELECT COUNT(*) FROM ACCOUNT) || '|' || (SELECT COUNT(*) FROM OTH_OFF_PAYMENT) "
                     "|| '|' || (SELECT SUM(CURRENT_NO) FROM RCPTNO_MAST)")
            .toString();
    };
    const struct
    {
        const char *writer;
        std::function<QString(double secondFee)> post;
    } writers[] = {
        {"counter",
         [this](double second) {
             return post("KA01AB1234", {{55, 300}, {55, second}});
         }},
        {"new-vehicle counter",
         [this](double second) {
             TestDatabase::actAs("CASH1", "mnuTmpRegFee");
             clsRegistrationFees::QuorvelFeePosting p;
             p.strVehNo = "KA01T0001";
             p.strRcptDt = "15-Jun-2024";
             p.strUserName = "CASH1";
             p.intFeeCodes = {55, 55};
             p.dblFees = {300, second};
             p.dblFines = {0, 0};
             return fees.UpdateQuorvelFee(p);
         }},
        {"paid elsewhere",
         [this](double second) {
             TestDatabase::actAs("CASH1", "mnuFee2");
             clsRegistrationFees::ManualPosting p =
                 paidAtMysore("KA01AB1234", QStringLiteral("MYS/%1").arg(second));
             p.lines.intFeeCodes[0] = p.lines.intFeeCodes[1] = 55;
             p.lines.dblFees[0] = 300;
             p.lines.dblFees[1] = second;
             return fees.updateManualAccount(p);
         }},
    };
    for (const auto &w : writers) {
        SCOPED_TRACE(w.writer);
        const QString before = written();
        EXPECT_EQ(w.post(300), refusal);
        EXPECT_EQ(written(), before);
        const QString answer = w.post(0);
        EXPECT_FALSE(answer.startsWith(QLatin1String("Error"))) << answer.toStdString();
    }
}

TEST(DraftListTest, ACodeBelongsOnlyWhenFramedByCommas)
{
    const QList<QPair<QString, QList<qint64>>> cases = {
        {",12,", {12}},         {",112,", {112}}, {",12,13,", {12, 13}}, {"12,13", {}}, {",012,", {}},
        {",12,,13,", {12, 13}}, {"", {}},         {",x,12,", {12}}};
    for (const auto &[list, codes] : cases)
        EXPECT_EQ(clsRegistrationFees::draftCodes(list), codes) << list.toStdString();
    EXPECT_EQ(clsRegistrationFees::draftList({12, 13}), ",12,13,");
}

TEST(DemoOfficeTest, TakesARealFee)
{
    TestDatabase database(true);
    gstrStateCd = "KA";
    gintRtoCd = 1;
    clsRegistrationFees fees;
    EXPECT_EQ(fees.getOneFee(1, 39), 150);
    EXPECT_EQ(fees.getOneFee(7, 39), 300);
    EXPECT_EQ(fees.getFeeDesp(39, "R", 0), "039: TRANSFER OF OWNERSHIP");
    EXPECT_GT(fees.getAllFeeCodes(7, "R", 2).recordCount(), 5);
    clsRegistrationFees::AccountPosting p;
    p.strVehNo = "KA01AB1234";
    p.strRcptDt = "15-Jun-2024";
    p.strUserName = "CASH9";
    p.lines.intFeeCodes = {39, 99, 0, 0, 0, 0};
    p.lines.dblFees = {fees.getOneFee(7, 39), fees.getOneFee(7, 99), 0, 0, 0, 0};
    // Sold twenty days before: the late fee of those days, priced on that date.
    p.lines.dblFines[0] = fees.getPenaltyAmt(39, 7, 20, 300);
    p.strLateFeeFrom[0] = "26-May-2024";
    TestDatabase::openCounters("CASH9", {"mnuFee2"});
    EXPECT_EQ(fees.updateAccount(p), "A1");
    // Another cashier's book: a change of address, the transfer waiting for
    // its entry taking no second fee.
    p.strUserName = "ADMIN";
    p.lines.intFeeCodes[0] = 54;
    p.lines.dblFees[0] = fees.getOneFee(7, 54);
    p.lines.dblFines[0] = 0;
    TestDatabase::openCounters("ADMIN", {"mnuFee2"});
    EXPECT_EQ(fees.updateAccount(p), "AD1");
    EXPECT_EQ(
        database.scalar("SELECT SUM(FEES + FINE) FROM ACCOUNT WHERE A_REG_NO = ?", {p.strVehNo}).toDouble(),
        (300 + 50 + 150) + (fees.getOneFee(7, 54) + 50));
}

// The renewal fee is refused by the writer as the counter refuses it: before
// the registration falls due within the month, while a renewal of the
// vehicle waits for its entry or approval, and after two renewals.
TEST_F(FeePostingTest, ARenewalFeeIsTakenOnlyWhenDueOnceAtATimeAndTwiceInAll)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    const QDate today(2024, 6, 15);
    database->exec("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, VH_CLASS, FIT_DT) VALUES "
                   "('KA', 1, 'KA01AB1234', 'RAVI', 7, '2024-07-16')");
    EXPECT_EQ(post("KA01AB1234", {{20, 400}}), "Error: Vehicle's Registration is Valid Upto 16-Jul-2024, "
                                               "Vehicle is not due for Renewal of Registration.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 0);
    gCnn.execute("UPDATE OWNER SET FIT_DT = ?", {today.addDays(30)});
    EXPECT_EQ(post("KA01AB1234", {{20, 400}}), "1");
    EXPECT_EQ(post("KA01AB1234", {{20, 400}}),
              "Error: Some of the Receipt(s) 1  is Pending For Either Data Entry or Approval");
    // Decided, the vehicle may renew once more, then no more.
    gCnn.execute("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'Y'");
    gCnn.execute("UPDATE ACCOUNT SET FLAG = 1");
    EXPECT_EQ(post("KA01AB1234", {{20, 400}}), "2");
    // Disposed of, the second renewal is none of the two: its fee stays
    // booked and the vehicle pays for a renewal again.
    TestDatabase::actAs("ADMIN", "mnuDisposeRcpt");
    EXPECT_EQ(fees.RejectReceiptTransactions("2", "KA01AB1234", "20", "APPLICANT WITHDREW", "ADMIN", false),
              "success");
    TestDatabase::actAs("CASH1", "mnuFee2");
    EXPECT_EQ(post("KA01AB1234", {{20, 400}}), "3");
    gCnn.execute("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'Y' WHERE RCPT_NO = '3'");
    gCnn.execute("UPDATE ACCOUNT SET FLAG = 1");
    EXPECT_EQ(post("KA01AB1234", {{20, 400}}), "Error: Renewal allowed for 2 times only.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE PUR_CD = 20"), 3);
    EXPECT_EQ(clsRegistrationFees::renewalsCounted("KA01AB1234"), 2);
}

// A head of tax (road, additional, special, dealer's tax) is the road tax
// counter's: the fee writers refuse a fee line of it, taken at this office's
// counter or recorded as paid at another office, naming that counter, and
// store nothing; a line of it that takes no money is nothing to refuse.
TEST_F(FeePostingTest, NoFeeWriterTakesAHeadOfTax)
{
    addBook({}, 1, 1, 100, "CASH1", "2024-03-01");
    for (const int head : {58, 59, 97, 98}) {
        const QString before = TestDatabase::everyRow();
        const QString taken = post("KA01AB1234", {{39, 300}, {head, 100}, {99, 20}});
        EXPECT_TRUE(
            taken.startsWith("Error: ") &&
            taken.endsWith(" is taken at the road tax counter, Tax > \"Road Tax - Collection\": it asks "
                           "the vehicle each period of the tax it owes, at the tax's price and with its "
                           "fine, and clears it, and asks none where the vehicle owes none. Nothing is "
                           "taken for it here."))
            << taken.toStdString();
        clsRegistrationFees::ManualPosting elsewhere =
            paidAtMysore("KA01AB1234", QStringLiteral("MYS/%1").arg(head));
        elsewhere.lines.intFeeCodes = {head, 0, 0, 0, 0, 0};
        elsewhere.lines.dblFines = {50, 0, 0, 0, 0, 0};
        EXPECT_EQ(fees.updateManualAccount(elsewhere), taken) << head;
        EXPECT_TRUE(TestDatabase::everyRow() == before) << head;
    }
    EXPECT_EQ(post("KA01AB1234", {{39, 300}, {59, 0}}), "1");
}
