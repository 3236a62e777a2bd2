/*
 * Checks the read side of clsFitness: validity dates, owners, officers, fees, categories and
 * receipts, plus the posting of a fitness fee under the next number of a cashier's book. The tests
 * add a few rows to those of the fixture and compare the answers, so several expected counts
 * include a fixture row. Failed lookups answer in different ways, with an empty text, a word such
 * as "notfound", or 0, and the tests pin down which. The last test leaves the fixture aside and
 * reads the demo data instead.
 */
#include "FitnessFixture.h"

namespace {

using LookupTest = FitnessTest;

// The latest date must win over older, repeated and null ones, and the later 2025-01-01 of another
// vehicle must not leak in.
TEST_F(LookupTest, PastFitDateIsTheLatestValidityOfTheVehicle)
{
    database->exec(
        QStringLiteral("INSERT INTO FITNESS_PAST (F_REG_NO, F_CHASI_NO, FIT_VALID_TO) VALUES "
                       "('KA01AB1234', 'CH1234', '2022-05-01'), ('KA01AB1234', 'CH1234', '2023-05-01'), "
                       "('KA01AB1234', 'CH1234', '2023-05-01'), ('KA01AB1234', 'CH1234', NULL), "
                       "('KA01ZZ9999', 'CH9999', '2025-01-01'), ('KA01NO0001', 'CHNONE', NULL)"));
    struct Case
    {
        // An empty number makes the lookup go by chassis; when both are given, the number decides.
        const char *regNo;
        const char *chassis;
        // Dates come back as dd-MMM-yyyy text; empty stands both for a vehicle without rows and
        // for one whose rows hold no validity.
        const char *expected;
    } cases[] = {
        {"KA01AB1234", "CH9999", "01-May-2023"}, // the number wins over the chassis
        {"", "CH1234", "01-May-2023"},
        {"", "CH9999", "01-Jan-2025"},
        {"KA01NO0001", "", ""}, // rows without a validity
        {"KA01XX0000", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fitness.getPastFitDate(QString::fromLatin1(c.regNo), QString::fromLatin1(c.chassis)),
                  QString::fromLatin1(c.expected))
            << c.regNo << "/" << c.chassis;
}

TEST_F(LookupTest, CurrentValidityAndNewRegistrationReceipt)
{
    // This owner has neither a FIT_DT nor a chassis number, and both gaps matter below.
    database->exec(QStringLiteral("INSERT INTO OWNER (REGN_NO) VALUES ('KA01NODATE')"));
    database->exec(QStringLiteral("INSERT INTO ACCOUNT (RECP_NO, PUR_CD) VALUES ('R19', 19), ('R11', 11)"));
    EXPECT_EQ(fitness.getCurrFitnessValidity(QStringLiteral("KA01AB1234")), QStringLiteral("01-Mar-2024"));
    EXPECT_EQ(fitness.getCurrFitnessValidity(QStringLiteral("KA01NODATE")), QString());
    EXPECT_EQ(fitness.getCurrFitnessValidity(QStringLiteral("KA01NONE")), QString());
    // Purpose 19 on the receipt's ACCOUNT row marks a new registration; purpose 11 does not.
    EXPECT_TRUE(fitness.chkForNewVehicle(QStringLiteral("R19")));
    EXPECT_FALSE(fitness.chkForNewVehicle(QStringLiteral("R11")));
    EXPECT_EQ(fitness.chkOwner(QStringLiteral("CH1234"), QStringLiteral("KA01AB1234")),
              QStringLiteral("01-Mar-2024"));
    // The owner exists, but with a null chassis it does not match and counts as not found. Once
    // the chassis is filled in below, the answer becomes "nodate", which getCurrFitnessValidity
    // cannot tell from a missing owner because it returns an empty text for both.
    EXPECT_EQ(fitness.chkOwner(QString(), QStringLiteral("KA01NODATE")), QStringLiteral("notfound"));
    database->exec(QStringLiteral("UPDATE OWNER SET CHASI_NO = 'C' WHERE REGN_NO = 'KA01NODATE'"));
    EXPECT_EQ(fitness.chkOwner(QStringLiteral("C"), QStringLiteral("KA01NODATE")), QStringLiteral("nodate"));
}

TEST_F(LookupTest, OfficersByCodeAndActiveFlag)
{
    // The fixture already holds officer code 3, so a plain insert could clash; replacing that row
    // also keeps the total at 2.
    database->exec(QStringLiteral("INSERT OR REPLACE INTO FIT_OFFICER VALUES ('KA', 1, 3, 'S KUMAR', 'Y'), "
                                  "('KA', 1, 4, 'R RAO', 'N')"));
    EXPECT_EQ(fitness.getOfficerFullName(3), QStringLiteral("3: S KUMAR"));
    EXPECT_EQ(fitness.getOfficerFullName(9), QStringLiteral("Wrong Code"));
    EXPECT_EQ(fitness.getAllActiveOfficers().recordCount(), 1);
    EXPECT_EQ(fitness.getAllOfficers().recordCount(), 2);
}

// The certificate fee is added only on request: LMV gives 400, or 400 + 200 = 600 with it. HGV's
// 40000 + 500 = 40500 would not fit a signed 16-bit integer, MMV's null certificate fee adds
// nothing, and an unknown category costs 0.
TEST_F(LookupTest, FitnessFeeOfACategory)
{
    database->exec(QStringLiteral("INSERT INTO FITFEE_MAST (CATG, FEE, CERTIFICATE_FEE) VALUES "
                                  "('LMV', 400, 200), ('HGV', 40000, 500), ('MMV', 600, NULL)"));
    struct Case
    {
        const char *catg;
        bool withCertificate;
        qint64 fee;
    } cases[] = {
        {"LMV", false, 400}, {"LMV", true, 600}, {"HGV", true, 40500}, {"MMV", true, 600}, {"XXX", true, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(fitness.getFitFee(QString::fromLatin1(c.catg), c.withCertificate), c.fee) << c.catg;
}

TEST_F(LookupTest, CategoriesOfAClass)
{
    database->exec(
        QStringLiteral("INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (7, 'HGV'), (7, 'MGV')"));
    EXPECT_EQ(fitness.getVehCatg(7), QStringLiteral("HGV"));
    // Class 4 exists in the fixture's class table but has no category mapped to it.
    EXPECT_EQ(fitness.getVehCatg(4), QStringLiteral("notfound"));
    EXPECT_EQ(fitness.getVehCatgAll(7).recordCount(), 2);
}

TEST_F(LookupTest, ReceiptReadsForCertificateAndStatements)
{
    // Two vehicles have a test under F001, yet the certificate read below must return a single
    // row.
    database->exec(QStringLiteral("INSERT INTO FITNESS_INFO (F_REG_NO, FEE_RCPT_NO, FIT_RESULT) VALUES "
                                  "('KA01AB1234', 'F001', 'P'), ('KA01AB9999', 'F001', 'F')"));
    database->exec(QStringLiteral("INSERT INTO FITNESS_FEE (RECP_NO, RECP_DT, DEAL_CD) VALUES "
                                  "('F002', '2024-06-15', 'CASH1'), ('F003', '2024-06-15', 'CASH2')"));
    database->exec(
        QStringLiteral("INSERT INTO FITNESS_FEE_CANCEL (RECP_NO, CAN_DT) VALUES ('F004', '2024-06-14')"));
    EXPECT_EQ(fitness.PrintFitnessDetails(QStringLiteral("F001")).recordCount(), 1);
    EXPECT_EQ(fitness.PrintAccStmt(QStringLiteral("CASH1"), QStringLiteral("15-Jun-2024")).recordCount(), 1);
    // Without a cashier the statement covers the whole day: F002, F003 and the fixture's F001,
    // which is dated 15-Jun-2024 too.
    EXPECT_EQ(fitness.PrintAccStmt(QString(), QStringLiteral("15-Jun-2024")).recordCount(), 3);
    EXPECT_EQ(fitness.getCancelledRcpt(QStringLiteral("14-Jun-2024")).recordCount(), 1);
    EXPECT_EQ(fitness.getFitnessFee(QStringLiteral("F001")).recordCount(), 1);
    // One other-office receipt recorded under two purposes; the read must return one row, not
    // both.
    database->exec(QStringLiteral(
        "INSERT INTO OTH_OFF_PAYMENT (OFF_RCPT_NO, PUR_CD, OFF_RCPT_FOLDED) VALUES ('M1', 0, 'M 1'), "
        "('M1', 39, 'M 1')"));
    EXPECT_EQ(fitness.getFitnessFee(QStringLiteral("M1"), true).recordCount(), 1);
}

TEST_F(LookupTest, FeeReceiptTakesTheNextNumberOfTheCashiersBook)
{
    // CURRENT_NO is the number to hand out next, so with prefix FT the first receipt is FT41.
    database->exec(
        QStringLiteral("INSERT INTO RCPTNO_MAST (PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, ISSUE_DT) "
                       "VALUES ('FT', 1, 41, 100, 'CASH1', '2024-06-01')"));
    TestDatabase::openCounters(QStringLiteral("CASH1"), {QStringLiteral("mnuFee2")});
    // Each fee for an applicant of its own: a second fee of one vehicle
    // would wait for its first fee's test.
    auto post = [this](bool withApplicant, const QString &vehicle = QStringLiteral("P0000900")) {
        return fitness.updateFitnessFee(vehicle, QStringLiteral("NEWCH9"), 7, 600, 50, withApplicant,
                                        QStringLiteral("15-Jun-2024"), QStringLiteral("14-Jul-2024"),
                                        QStringLiteral("CASH1"), QStringLiteral("A BUYER"),
                                        QStringLiteral("HGV"));
    };
    ASSERT_EQ(post(true), QStringLiteral("FT41"));
    db::Recordset fee = fitness.getFitnessFee(QStringLiteral("FT41"));
    EXPECT_EQ(fee.field(QStringLiteral("FEES")).toLongLong(), 600);
    EXPECT_EQ(fee.field(QStringLiteral("FEE_VALID_UPTO")).toDate(), QDate(2024, 7, 14));
    // A new receipt is unused; its FLAG stays null until a test is entered against it.
    EXPECT_TRUE(fee.field(QStringLiteral("FLAG")).isNull());
    EXPECT_EQ(rows(QStringLiteral("TEMP_OWNER_FEE"), QStringLiteral("RCPT_NO = 'FT41' AND VCH_CATG = 'HGV'")),
              1);

    // A failed write gives the number back to the book.
    database->exec(QStringLiteral("INSERT INTO TEMP_OWNER_FEE (RCPT_NO) VALUES ('FT42')"));
    // The planted FT42 makes the applicant insert break the unique key after the number was taken.
    // The post in the message runs only if the expectation fails, because gtest evaluates streamed
    // values only then.
    EXPECT_TRUE(post(true, QStringLiteral("P0000901")).startsWith(QStringLiteral("Error:UNIQUE")))
        << post(true, QStringLiteral("P0000901")).toStdString();
    // The first receipt moved the book from 41 to 42, and the failed one must leave it there, with
    // no fee row left behind either.
    EXPECT_EQ(value(QStringLiteral("SELECT CURRENT_NO FROM RCPTNO_MAST")).toInt(), 42);
    EXPECT_EQ(rows(QStringLiteral("FITNESS_FEE"), QStringLiteral("RECP_NO = 'FT42'")), 0);

    database->exec(QStringLiteral("DELETE FROM RCPTNO_MAST"));
    EXPECT_EQ(post(true, QStringLiteral("P0000902")), QStringLiteral("Error: NoBook"));
    // The two rows are FT41's applicant and the planted FT42, so neither failed post left one.
    EXPECT_EQ(rows(QStringLiteral("TEMP_OWNER_FEE")), 2);
}

} // namespace

namespace {

// Uses a database built with the demo data and not the fixture, whose own officer and classes
// would mix with the counts. Class 103 must lead to a category whose fee and certificate fee add
// up to 1000.
TEST(FitnessDemoTest, DemoOfficeHasOfficersFeesAndCategories)
{
    TestDatabase demo(true);
    clsFitness fitness;
    EXPECT_EQ(fitness.getAllActiveOfficers().recordCount(), 2);
    EXPECT_EQ(fitness.getFitFee(fitness.getVehCatg(103), true), 1000);
}

} // namespace
