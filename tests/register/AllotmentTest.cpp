#include "RegisterWritersFixture.h"

#include <QProcess>
#include <QSet>
#include <memory>
#include <vector>

namespace {

class AllotmentTest : public RegisterWritersTest
{
protected:
    void setSeries(const QString &alpha, int num)
    {
        database->exec("UPDATE UP_MAST SET ALPHA = ?, NUM = ? WHERE CAT = 'C'", {alpha, num});
    }
    qint64 seriesNum() { return count("SELECT NUM FROM UP_MAST WHERE CAT = 'C'"); }
};

TEST_F(AllotmentTest, TheNumberIsBuiltFromTheSeries)
{
    const QList<std::pair<QString, QString>> cases = {
        {"A", "KA01A 0007"}, {"", "KA01  0007"}, {"AB", "KA01AB0007"}, {"ABC", ""}};
    for (const auto &[alpha, number] : cases) {
        setSeries(alpha, 7);
        EXPECT_EQ(reg.getVehicleNumber("C"), number) << alpha.toStdString();
    }
    EXPECT_EQ(reg.getVehicleNumber("NONE"), "");
    EXPECT_FALSE(reg.getVchNo());
    insertRow("UP_MAST", {{"CAT", "AL"}, {"SERI", "KA01"}, {"ALPHA", "MA"}, {"NUM", 1}});
    EXPECT_TRUE(reg.getVchNo());
    // Asking twice without an allotment in between answers the same number and moves nothing.
    setSeries("A", 7);
    EXPECT_EQ(reg.getVehicleNumber("C"), "KA01A 0007");
    EXPECT_EQ(reg.getVehicleNumber("C"), "KA01A 0007");
    EXPECT_EQ(seriesNum(), 7);
}

TEST_F(AllotmentTest, TakenWithheldAndChoiceNumbersAreSkippedOneRaiseEach)
{
    setSeries("A", 1);
    addOwner("KA01A 0001");
    insertRow("FANCY_REGISTER", {{"REGN_NO", "KA01A 0002"}});
    insertRow("BLOCK_VEH", {{"REGN_NO", "KA01A 0002"}}); // choice and withheld: one step
    insertRow("BLOCK_VEH", {{"REGN_NO", "KA01A 0003"}});
    insertRow("BLOCK_VEH", {{"REGN_NO", "0004"}}); // withheld in every series
    EXPECT_EQ(reg.getVehicleNumber("C"), "KA01A 0005");
    EXPECT_EQ(seriesNum(), 5);
    EXPECT_EQ(reg.getLastRunningNo(52), "KA01A 0005");
    EXPECT_EQ(reg.getLastRunningNo(999), "");
}

// A number some place still holds is never handed out again: the vehicle
// gone with its no-objection certificate, the number given up in a
// re-assignment, another state's earlier number, a vehicle known for its tax
// or on a temporary registration. Each is passed over with one raise.
TEST_F(AllotmentTest, EveryPlaceThatHoldsTheNumberIsPassedOver)
{
    const std::initializer_list<std::pair<const char *, QVariantMap>> places = {
        {"OWNER_NOC", {{"REGN_NO", "KA01A 0001"}}},
        {"RE_ASSIGN", {{"OLD_REGN_NO", "KA01A 0002"}, {"NEW_REGN_NO", "KA01X 0002"}}},
        {"OTHER_STAT_VEH", {{"OLD_REGN_NO", "KA01A 0003"}, {"NEW_REGN_NO", "KA01X 0003"}}},
        {"TAX_OWNER", {{"REGN_NO", "KA01A 0004"}}},
        {"TEMP_OWNER", {{"TMP_REGN_NO", "KA01A 0005"}}}};
    for (const auto &[table, row] : places)
        insertRow(table, row);
    setSeries("A", 1);
    EXPECT_EQ(reg.getVehicleNumber("C"), "KA01A 0006");
    EXPECT_EQ(seriesNum(), 6);
}

TEST_F(AllotmentTest, NoNumberAbove9999)
{
    setSeries("A", 9999);
    EXPECT_EQ(reg.getVehicleNumber("C"), "KA01A 9999");
    addOwner("KA01A 9999");
    EXPECT_EQ(reg.getVehicleNumber("C"), "");
    EXPECT_EQ(seriesNum(), 10000);
    EXPECT_EQ(reg.getVehicleNumber("C"), "");

    // The approval refuses and leaves the series, the queue and the vehicle as they were.
    setSeries("A", 9999);
    addEnteredRegistration("PROV1", "11");
    ApprovalQueue::noteShownCase("11", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("PROV1", "11", true, "", "OFFICER", "15-Jun-2024"),
              "Error: Not able to get Vehicle No or Series Expired.");
    EXPECT_EQ(seriesNum(), 9999);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG IS NULL AND REGN_NO = 'PROV1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'PROV1'"), 1);
}

TEST_F(AllotmentTest, ApprovalAllotsTheNextFreeNumberAndRenamesEveryTable)
{
    setSeries("A", 1);
    addOwner("KA01A 0001");
    insertRow("BLOCK_VEH", {{"REGN_NO", "0002"}});
    addEnteredRegistration("PROV1", "11");
    // The validity its fee stored, four weeks from the fee (no test waits).
    database->exec("UPDATE OWNER SET FIT_DT = '2024-07-14' WHERE REGN_NO = 'PROV1'");
    // A second approved receipt of the same number and records in the tables
    // the renaming must not leave behind.
    insertRow("VERIFY_DTLS",
              {{"RCPT_NO", "12"}, {"REGN_NO", "PROV1"}, {"PUR_CD", 50}, {"VERIFIED_FLAG", "Y"}});
    insertRow("ACCOUNT", {{"A_REG_NO", "PROV1"}, {"RECP_NO", "12"}, {"PUR_CD", 50}, {"FEES", 100}});
    insertRow("RD_TAXPAID", {{"REGN_NO", "PROV1"}, {"RECP_NO", "11"}, {"PUR_CD", 58}});
    insertRow("HYPTH", {{"H_REG_NO", "PROV1"}});
    insertRow("FITNESS_INFO", {{"F_REG_NO", "PROV1"}});
    insertRow("VEH_BLACK_LIST", {{"REGN_NO", "PROV1"}, {"COMPLAIN_TYPE", 1}});
    insertRow("RC_PRINT", {{"REGN_NO", "PROV1"}, {"PUR_CD", 19}});
    insertRow("RE_ASSIGN", {{"NEW_REGN_NO", "PROV1"}, {"OLD_REGN_NO", "KA01X0001"}});
    // A receipt number that happens to equal the old vehicle number is no vehicle number.
    insertRow("TEMP_APROVE", {{"RECP_NO", "PROV1"}, {"PUR_CD", 999}});
    insertRow("FANCY_REGISTER", {{"REGN_NO", "KA01Z0009"}, {"RECP_NO", "11"}});

    ApprovalQueue::noteShownCase("11", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("PROV1", "11", true, "O'K", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-KA01A 0003");
    const QString number = "KA01A 0003";
    for (const auto &[table, column] :
         std::initializer_list<std::pair<const char *, const char *>>{{"OWNER", "REGN_NO"},
                                                                      {"RD_TAX", "R_REG_NO"},
                                                                      {"RD_TAXPAID", "REGN_NO"},
                                                                      {"HYPTH", "H_REG_NO"},
                                                                      {"FITNESS_INFO", "F_REG_NO"},
                                                                      {"VEH_BLACK_LIST", "REGN_NO"},
                                                                      {"RC_PRINT", "REGN_NO"}}) {
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {number}), 1)
            << table;
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1 WHERE %2 = 'PROV1'").arg(table, column)), 0)
            << table;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE WHERE RECP_NO = 'PROV1'"), 1);
    // A re-assignment keeps the numbers it recorded.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RE_ASSIGN WHERE NEW_REGN_NO = 'PROV1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = ?", {number}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = ?", {number}), 2);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE REGN_NO = ? AND PUR_CD = 19 AND VERIFIED_FLAG = 'Y' "
              "AND REASON_VERIFY IS NULL AND VERIFIED_BY = 'OFFICER'",
              {number}),
        1);
    // Registered today; the transport vehicle keeps the validity its fee stored.
    EXPECT_EQ(database->scalar("SELECT REGN_DT FROM OWNER WHERE REGN_NO = ?", {number}).toString(),
              "2024-06-15");
    EXPECT_EQ(database->scalar("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?", {number}).toString(),
              "2024-07-14");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FANCY_REGISTER WHERE REGN_NO = 'KA01Z0009'"), 1);
    // The series still points at the number just allotted; the next approval moves past it.
    EXPECT_EQ(seriesNum(), 3);
    EXPECT_EQ(reg.getVehicleNumber("C"), "KA01A 0004");
}

TEST_F(AllotmentTest, ChoiceAndOtherStateNumbersAreKept)
{
    addEnteredRegistration("KA01Z0009", "21");
    insertRow("FANCY_REGISTER", {{"REGN_NO", "KA01Z0009"}});
    addEnteredRegistration("MH12AB1234", "22", 52, "O");
    ApprovalQueue::noteShownCase("21", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("KA01Z0009", "21", true, "", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-KA01Z0009");
    ApprovalQueue::noteShownCase("22", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("MH12AB1234", "22", true, "", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-MH12AB1234");
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_DT = '2024-06-15' AND FIT_DT IS NULL"), 2);
    EXPECT_EQ(seriesNum(), 1);
}

TEST_F(AllotmentTest, RefusedWhenTheVehicleCannotBeNumbered)
{
    // No register row; a class without parameters; a class whose parameters name no series.
    insertRow("VERIFY_DTLS", {{"RCPT_NO", "31"}, {"REGN_NO", "GONE"}, {"PUR_CD", 19}});
    ApprovalQueue::noteShownCase("31", 19);
    EXPECT_TRUE(
        reg.updateOwnerDetVerify("GONE", "31", true, "", "OFFICER", "15-Jun-2024").startsWith("Error"));
    addEnteredRegistration("PROV2", "32", 99);
    ApprovalQueue::noteShownCase("32", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("PROV2", "32", true, "", "OFFICER", "15-Jun-2024"),
              "Error: Not able to get Vehicle No or Series Expired.");
    database->exec("UPDATE TAX_SLAB_VCH_PARM SET TEMP_VCH_SERIES = '' WHERE VCH_CLASS = 7");
    addEnteredRegistration("PROV3", "33", 7);
    ApprovalQueue::noteShownCase("33", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("PROV3", "33", true, "", "OFFICER", "15-Jun-2024"),
              "Error: Not able to get Vehicle No or Series Expired.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG IS NOT NULL"), 0);
    // A receipt that waits for nothing is no approval either.
    ApprovalQueue::noteShownCase("99", 19);
    EXPECT_TRUE(
        reg.updateOwnerDetVerify("PROV2", "99", false, "", "OFFICER", "15-Jun-2024").startsWith("Error"));
}

TEST_F(AllotmentTest, DisapprovalChangesOnlyTheQueueRow)
{
    addEnteredRegistration("PROV1", "11");
    ApprovalQueue::noteShownCase("11", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("PROV1", "11", false, "OWNER'S PHOTO", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-");
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG = 'N' AND REASON_VERIFY = "
                    "'OWNER''S PHOTO' AND "
                    "REGN_NO = 'PROV1'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'PROV1' AND REGN_DT IS NULL"), 1);
    EXPECT_EQ(seriesNum(), 1);
}

TEST_F(AllotmentTest, RenumberingWithoutADateMovesTheNumberAlone)
{
    addOwner("OLD1", {{"REGN_DT", "2020-01-01"}, {"FIT_DT", "2030-01-01"}});
    insertRow("TAX_CLEAR", {{"REGN_NO", "OLD1"}, {"TCR_NO", "T1"}});
    {
        db::Transaction transaction(gCnn);
        reg.ChangeRegNo("NEW1", "OLD1", "");
        transaction.commit();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'NEW1' AND REGN_DT = '2020-01-01' AND "
                    "FIT_DT = '2030-01-01'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'NEW1'"), 1);
    // A number another vehicle bears is refused; the caller's rollback undoes everything.
    addOwner("TAKEN");
    {
        db::Transaction transaction(gCnn);
        EXPECT_THROW(reg.ChangeRegNo("TAKEN", "NEW1", ""), db::DbError);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'NEW1'"), 1);
}

TEST_F(AllotmentTest, TwoWorkstationsNeverAllotTheSameNumber)
{
    // Kept small: every approval renumbers across the whole schema, and on a
    // loaded machine a longer run let one workstation wait out its busy timeout.
    constexpr int kWorkers = 3;
    constexpr int kEach = 8;
    setSeries("A", 1);
    insertRow("BLOCK_VEH", {{"REGN_NO", "0010"}});
    for (int i = 1; i <= kWorkers * kEach; ++i) {
        const QString digits = QString("%1").arg(i, 4, 10, QLatin1Char('0'));
        addEnteredRegistration("P" + digits, "R" + digits);
    }
    gCnn.close(); // the workers are the only users of the file
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(testBinaryDir() + "/qv_approval_worker",
                              {database->path(), QString::number(1 + w * kEach), QString::number(kEach)});
    }
    QSet<QString> seen;
    int total = 0;
    for (const auto &worker : workers) {
        ASSERT_TRUE(worker->waitForFinished(120000));
        EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardError().toStdString();
        for (const QByteArray &line : worker->readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            seen.insert(QString::fromUtf8(line));
            ++total;
        }
    }
    EXPECT_EQ(total, kWorkers * kEach);
    EXPECT_EQ(seen.size(), kWorkers * kEach);
    EXPECT_FALSE(seen.contains("KA01A 0010"));
    // The blocked number is stepped over, so the last number is one further on.
    EXPECT_TRUE(seen.contains(QString("KA01A %1").arg(kWorkers * kEach + 1, 4, 10, QLatin1Char('0'))));
    gCnn.open(database->connectionString(), {}, {});
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO LIKE 'KA01A %'"), kWorkers * kEach);
}

TEST_F(AllotmentTest, EveryRenamedTableHasAnIndexOnItsNumber)
{
    // The renamed tables, and the look-ups of the allotment.
    QList<std::pair<QString, QString>> renamed = clsRegistration::renumberedColumns();
    renamed += {{"UP_MAST", "CAT"},
                {"FANCY_REGISTER", "REGN_NO"},
                {"BLOCK_VEH", "REGN_NO"},
                {"TEMP_OWNER", "TMP_REGN_NO"}};
    EXPECT_GE(renamed.size(), 55);
    for (const auto &[table, column] : renamed) {
        // An index (or the key's own) whose first column is the one matched.
        const db::Recordset indexes = gCnn.query(QString("PRAGMA index_list(%1)").arg(table));
        bool indexed = false;
        for (db::Recordset rs = indexes; !rs.eof() && !indexed; rs.moveNext()) {
            const db::Recordset columns =
                gCnn.query(QString("PRAGMA index_info('%1')").arg(rs.text(QStringLiteral("name"))));
            indexed = !columns.eof() &&
                      columns.text(QStringLiteral("name")).compare(column, Qt::CaseInsensitive) == 0;
        }
        EXPECT_TRUE(indexed) << table.toStdString() << "." << column.toStdString();
    }
}

} // namespace

TEST(DemoOfficeNumbers, DemoCarsAreNumberedPastWithheldAndChoiceNumbers)
{
    TestDatabase database(true);
    gstrStateCd = "KA";
    gintRtoCd = 1;
    clsRegistration reg;
    // The demo's administrator approves.
    gstrUserId = "ADMIN";
    // Series KA01MB of the cars: 0001 withheld everywhere, 0005 booked, 0007 withheld in the series.
    QStringList numbers;
    for (int i = 1; i <= 5; ++i) {
        const QString car = QString("PROVCAR%1").arg(i);
        const QString rcpt = QString("D%1").arg(i);
        addOwner(car, {{"VH_CLASS", 7}, {"RCPT_NO", rcpt}});
        insertRow("VERIFY_DTLS", {{"RCPT_NO", rcpt}, {"REGN_NO", car}, {"PUR_CD", 19}});
        collectTax(car, "Q", "01-Apr-2024", "30-Jun-2024", 900, "OFFICER", "15-Jun-2024");
        ApprovalQueue::noteShownCase(rcpt, 19);
        numbers << reg.updateOwnerDetVerify(car, rcpt, true, "", "ADMIN", "15-Jun-2024");
    }
    gstrUserId.clear();
    EXPECT_EQ(numbers,
              QStringList({"VerifySuccess-KA01MB0002", "VerifySuccess-KA01MB0003", "VerifySuccess-KA01MB0004",
                           "VerifySuccess-KA01MB0006", "VerifySuccess-KA01MB0008"}));
}

namespace {

// The approval list offers a new registration once its road tax is
// collected; the approval itself, made from a list shown earlier or at
// another workstation, waits for it too.
TEST_F(AllotmentTest, ApprovalWaitsForTheRoadTax)
{
    setSeries("A", 1);
    addEnteredRegistration("PROV1", "11", 52, "N", false);
    ApprovalQueue::noteShownCase("11", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("PROV1", "11", true, "", "OFFICER", "15-Jun-2024"),
              "Error: The road tax of PROV1 is not collected; the registration cannot be approved.");
    EXPECT_EQ(seriesNum(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE VERIFIED_FLAG IS NULL AND REGN_NO = 'PROV1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'PROV1'"), 1);

    // Once the counter collects it, the approval allots the number.
    collectTax("PROV1", "Q", "01-Apr-2024", "30-Jun-2024", 900, "OFFICER", "15-Jun-2024");
    gstrUserId = "OFFICER";
    ApprovalQueue::noteShownCase("11", 19);
    EXPECT_EQ(reg.updateOwnerDetVerify("PROV1", "11", true, "", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-KA01A 0001");
}

} // namespace
