// The writers check the logged-in user's right and the counter's state
// themselves, inside their transaction, from the database as it stands: a
// session opened before a right was withdrawn, a user was deleted or a
// counter was closed elsewhere writes nothing.
#include "FeeRecordsFixture.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Clock.h"

#include <functional>

namespace {

class WriterGuardTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        addBook({}, 1, 1, 100, "CASH1", "2024-04-01");
    }

    qint64 accountRows() { return count("SELECT COUNT(*) FROM ACCOUNT"); }

    // The administrator's writers, used from his own workstation; the
    // cashier's session is the one logged in again afterwards.
    void asAdministrator(const std::function<void(clsCheckUser &)> &work)
    {
        const QString cashier = gstrUserId;
        TestDatabase::actAs("ADMIN", "mnuManUsers");
        clsCheckUser users;
        work(users);
        gstrUserId = cashier;
    }
};

TEST_F(WriterGuardTest, AnOpenSessionPostsNothingOnceItsRightIsWithdrawnOrItsUserDeleted)
{
    const std::vector<std::pair<const char *, std::function<void(clsCheckUser &)>>> cases = {
        {"right withdrawn",
         [](clsCheckUser &users) {
             EXPECT_EQ(users.addAppUser("CASH1", "", "mnuCashClose", 1, "ADMIN", false, "Cashier", false),
                       "success");
         }},
        {"user deleted", [](clsCheckUser &users) { EXPECT_EQ(users.deleteAppUser("CASH1"), "success"); }},
    };
    for (const auto &[name, withdraw] : cases) {
        SCOPED_TRACE(name);
        TestDatabase::openCounters("CASH1", {"mnuFee2"});
        const qint64 before = accountRows();
        ASSERT_FALSE(post("KA01AB1234", {{54, 300}}).startsWith("Error"));
        asAdministrator(withdraw);
        const QString refused = post("KA01AB1234", {{54, 300}});
        EXPECT_TRUE(refused.startsWith("Error")) << refused.toStdString();
        EXPECT_TRUE(refused.contains("mnuFee2")) << refused.toStdString();
        EXPECT_EQ(accountRows(), before + 1);
    }
    // The receipt number refused was not used up.
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = 'CASH1'"), 3);
}

TEST_F(WriterGuardTest, AClerkAddsNoUserAndRecordsNoExemption)
{
    TestDatabase::actAs("CLERK", "mnuOwnDetails");
    const QString answer = clsCheckUser().addAppUser("BOSS", "secret-word", "mnuManUsers#mnuGrntAprov", 2,
                                                     "CLERK", true, "Boss", true);
    EXPECT_TRUE(answer.contains("mnuManUsers")) << answer.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERS WHERE USER_ID = 'BOSS'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USR_PERMISSIONS WHERE USER_ID = 'BOSS'"), 0);

    EXPECT_EQ(ClsTaxSlab().insertTaxExemp("KA01AB1234", "01-Apr-2024", "31-Mar-2025", "RTO", "P1",
                                          "01-Apr-2024", "", "CLERK", "15-Jun-2024"),
              -1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM"), 0);

    // Holding the item, the same exemption is recorded.
    TestDatabase::actAs("CLERK", "mnuTaxExem");
    EXPECT_EQ(ClsTaxSlab().insertTaxExemp("KA01AB1234", "01-Apr-2024", "31-Mar-2025", "RTO", "P1",
                                          "01-Apr-2024", "", "CLERK", "15-Jun-2024"),
              1);
}

TEST_F(WriterGuardTest, NobodyWithdrawsTheirOwnRightToManageUsers)
{
    asAdministrator([](clsCheckUser &users) {
        EXPECT_EQ(users.addAppUser("ADMIN", "", "mnuDayBegin", 1, "ADMIN", true, "Admin", false),
                  clsCheckUser::ownRightText());
        // Another user loses it, and the administrator keeps his own while changing them.
        ASSERT_EQ(users.addAppUser("HELPER", "secret-word", "mnuManUsers", 1, "ADMIN", true, "Helper", true),
                  "success");
        EXPECT_EQ(users.addAppUser("HELPER", "", "mnuDayBegin", 1, "ADMIN", true, "Helper", false),
                  "success");
        EXPECT_EQ(users.addAppUser("ADMIN", "", "mnuManUsers#mnuDayBegin", 2, "ADMIN", true, "Admin", false),
                  "success");
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM USR_PERMISSIONS WHERE USER_ID = 'ADMIN' AND INTERNAL_NAME = "
                    "'mnuManUsers'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USR_PERMISSIONS WHERE USER_ID = 'HELPER' AND INTERNAL_NAME = "
                    "'mnuManUsers'"),
              0);
}

TEST_F(WriterGuardTest, FeesWaitForTheDayAndTheCounters)
{
    // The day begun yesterday is not today's.
    const QDateTime now = rt::Clock::now();
    const auto dayBegun = [](const QString &day) {
        TestDatabase::actAs("ADMIN", "mnuDayBegin");
        EXPECT_EQ(ClsTaxSlab().UpdateTaxParameter(6666, day, 0), "success");
        gstrUserId = "CASH1";
    };
    rt::Clock::setFixed(now.addDays(-1));
    dayBegun("14-Jun-2024");
    rt::Clock::setFixed(now);
    EXPECT_EQ(post("KA01AB1234", {{54, 300}}), "Error: Day Begin Process Not Started.");
    // Only the server's day is begun.
    TestDatabase::actAs("ADMIN", "mnuDayBegin");
    EXPECT_TRUE(ClsTaxSlab().UpdateTaxParameter(6666, "16-Jun-2024", 0).contains("is not today's date"));
    dayBegun("15-Jun-2024");
    TestDatabase::actAs("ADMIN", "mnuDayBegin");
    EXPECT_EQ(ClsTaxSlab().UpdateTaxParameter(8888, "N", 0), "success");
    gstrUserId = "CASH1";
    EXPECT_EQ(post("KA01AB1234", {{54, 300}}), "Error: Fee Counter is Not Opened.");
    EXPECT_EQ(accountRows(), 0);
}

// The register's writers of the numbers screens: a user without the item
// of the screen is refused by name and nothing is written; holding it, the
// same call is saved.
TEST_F(WriterGuardTest, TheNumbersWritersNeedTheirScreensItems)
{
    struct Case
    {
        const char *item, *rows;
        std::function<QString()> write;
    };
    const clsRegistration reg;
    const std::vector<Case> cases = {
        {"mnuBlackList", "SELECT COUNT(*) FROM VEH_BLACK_LIST",
         [&reg] {
             return reg.updateComplain("KA01AB1234", "C1", 1, "STOLEN", "10-Jun-2024", "CLERK", "", "");
         }},
        {"mnuBlockVehNo", "SELECT COUNT(*) FROM BLOCK_VEH",
         [&reg] { return reg.updateBlockVeh("KA01MA0001", "CLERK", "15-Jun-2024", 0, {"IGNORED"}); }},
        {"mnuPrintNewRC", "SELECT COUNT(*) FROM RC_PRINT",
         [&reg] { return reg.updtRCPrntDtls("KA01AB1234", 19, "15-Jun-2024", "CLERK", "R7"); }},
    };
    // A complaint is of a type the office lists.
    database->exec("INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (1, 'THEFT REPORTED')");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        TestDatabase::actAs("CLERK", "mnuOwnDetails");
        const QString refused = c.write();
        EXPECT_TRUE(refused.contains(c.item)) << refused.toStdString();
        EXPECT_EQ(count(c.rows), 0);
        TestDatabase::actAs("CLERK", c.item);
        EXPECT_EQ(c.write(), "success");
        EXPECT_EQ(count(c.rows), 1);
    }
}

// A second workstation closes a counter while the cashier's screen, which
// found it open, is still taking money: the next save is refused.
TEST_F(WriterGuardTest, ACounterClosedAtAnotherWorkstationStopsTheNextSave)
{
    struct Case
    {
        const char *who, *action, *refusal;
    };
    for (const Case &c :
         {Case{"CASH1", "cash", "Error: Your Cash Counter is Closed, You Cannot Do Any Transaction."},
          Case{"ADMIN", "fee", "Error: Fee Counter is Not Opened."}}) {
        SCOPED_TRACE(c.action);
        TestDatabase::openCounters("CASH1", {"mnuFee2"});
        const qint64 before = accountRows();
        ASSERT_FALSE(post("KA01AB1234", {{54, 300}}).startsWith("Error"));
        EXPECT_EQ(runWorkers("qv_counter_worker", {{database->path(), c.who, c.action}}),
                  QStringList{"success"});
        EXPECT_EQ(gstrUserId, "CASH1");
        EXPECT_EQ(post("KA01AB1234", {{54, 300}}), c.refusal);
        EXPECT_EQ(accountRows(), before + 1);
    }
}

// The writers that no screen calls yet check the item of the screen nearest
// to their work, as every other writer does.
TEST_F(WriterGuardTest, TheWritersWithoutAScreenNeedTheNearestItem)
{
    database->addOfficeRow();
    database->exec("INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, RUNNING_NUM) VALUES ('A', 'APP', 5)");
    struct Case
    {
        const char *item, *purposes, *rows;
        std::function<QString()> write;
    };
    const clsRegistration reg;
    const std::vector<Case> cases = {
        {"mnuMastTab", "", "SELECT COUNT(*) FROM PRINT_HEAD WHERE HEAD2 = 'two'",
         [] { return clsRegistrationFees().UpdatePrintHeads("RCP", "one", "two", "three"); }},
        {"mnuOwnDetails", "19", "SELECT COUNT(*) FROM REC_REQ_OWNER",
         [&reg] {
             clsRegistration::RecReqNewRegn request;
             request.strOName = "RAVI";
             request.strRegDate = "15-Jun-2024";
             request.strAppCatg = "A";
             const QString number = reg.updateRecReqNewRegn(request);
             return number == "APP5" ? QString("success") : number;
         }},
        {"mnuDealerMaster", "", "SELECT COUNT(*) FROM TRADE_CERT",
         [&reg] {
             return reg.updateTradeCert("DEALER", "01-Apr-2024", "31-Mar-2025", "XY42", 7, "AUTO HUB",
                                        "CLERK", "15-Jun-2024", "MG ROAD", "", "MYSURU", 10, "570001", 0, 0,
                                        "");
         }},
        {"mnuPrintNewRC", "", "SELECT COUNT(*) FROM RC_BE_TO_BO",
         [&reg] { return reg.UpdateSmartCard_RC_BE_TO_BO(QStringList(57, QString("X"))); }},
    };
    // The smart card record is written for an approved registration.
    database->exec(
        "INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG) VALUES ('R19', 'X', 19, "
        "'Y')");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        TestDatabase::actAs("CLERK", "mnuBlackList");
        EXPECT_NE(c.write(), "success");
        EXPECT_EQ(count(c.rows), 0);
        TestDatabase::grant("CLERK", c.item, QString(c.purposes));
        EXPECT_EQ(c.write(), "success");
        EXPECT_EQ(count(c.rows), 1);
    }
    // The refusal names the item where the writer answers in words.
    TestDatabase::actAs("ACCOUNTS", "mnuTaxSlab");
    EXPECT_TRUE(clsRegistrationFees().UpdatePrintHeads("RCP", "a", "b", "c").contains("mnuMastTab"));
}

// The fees taken by those writers wait for the cashier's right and for the
// fee counter as every fee does; a refused fee uses up no receipt number.
TEST_F(WriterGuardTest, TheirFeesWaitForTheRightAndTheFeeCounter)
{
    const clsRegistration reg;
    clsRegistration::NewTrailer trailer;
    trailer.strVehNo = "KA01TR0001";
    trailer.strRcptDt = "15-Jun-2024";
    trailer.strChasiNo = "TRCH";
    trailer.intVhClass = 110;
    trailer.strUserName = "CASH1";
    trailer.intFeeCodes = {12, 0, 0, 0, 0};
    trailer.intFees = {300, 0, 0, 0, 0};
    const auto booking = [&reg](const char *number) {
        QString rcptNo;
        QString rcptDt;
        const QString answer = reg.UpdateAdvNoFee(number, "RTO", "10-Jun-2024", "", rcptNo, rcptDt, "ANITA",
                                                  5000, "CASH1", "15-Jun-2024");
        return answer.startsWith("success") ? QString("success") : answer;
    };
    const auto certificate = [&reg](const char *number) {
        return reg.updateTradeCert("DEALER", "15-Jun-2024", "31-Mar-2025", number, 7, "AUTO HUB", "CASH1",
                                   "15-Jun-2024", "MG ROAD", "", "MYSURU", 10, "570001", 500, 0, "T1");
    };

    // The trailer's fee is taken at the new-vehicle fee counter.
    const QString refused = reg.updateNewTrailer(trailer);
    EXPECT_TRUE(refused.contains("mnuNewReg")) << refused.toStdString();
    TestDatabase::grant("CASH1", "mnuNewReg");
    TestDatabase::grant("CASH1", "mnuDealerMaster");
    EXPECT_EQ(reg.updateNewTrailer(trailer), "success");
    EXPECT_EQ(booking("KA01A 0100"), "success");
    EXPECT_EQ(certificate("XY42"), "success");
    EXPECT_EQ(accountRows(), 2);

    TestDatabase::actAs("ADMIN", "mnuDayBegin");
    EXPECT_EQ(ClsTaxSlab().UpdateTaxParameter(8888, "N", 0), "success");
    gstrUserId = "CASH1";
    trailer.strVehNo = "KA01TR0002";
    trailer.strChasiNo = "TRCH2";
    for (const QString &answer : {reg.updateNewTrailer(trailer), booking("KA01A 0101"), certificate("XY43")})
        EXPECT_TRUE(answer.contains("Fee Counter is Not Opened.")) << answer.toStdString();
    EXPECT_EQ(accountRows(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SIDE_TRAILER"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FANCY_REGISTER"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRADE_CERT"), 1);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = 'CASH1'"), 3);
}

} // namespace
