// The permit writers check the logged-in user's right, and the fee writers
// the counters, themselves, inside their transaction and from the database as
// it stands: a user whose menu no longer shows the screen's item, or whose
// counter was closed meanwhile, writes nothing and takes no number.
#include "Permit1Fixture.h"
#include "WriterInputs.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <functional>

namespace {

// The items of the screens that write permits.
const QStringList kItems = {"mnuPmtFee",     "mnuPmtApplFee", "mnuGrntAprov", "mnuTaxSlabParm", "mnuMastTab",
                            "mnuRegBacklog", "mnuPrintNewRC", "mnuPUCC",      "mnuOwnDetails"};
// A purpose that a case withholds has to be in this list; otherwise grantAllBut would leave
// nothing out and the user would be let through.
const QList<int> kPurposes = {901, 902, 903, 904, 905, 906, 907, 909, 911, 912, 913, 914, 915, 916};

// A writer that answers by throwing: its refusal's text, or "" when it went through.
QString thrown(const std::function<void()> &write)
{
    // Only DbError is turned into text; another kind of exception passes through and fails the
    // test by itself.
    try {
        write();
        return {};
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Gives each test a passenger permit, a goods permit and fee lines, plus builders for small fee
// postings. The writers take the acting user from the global gstrUserId, so a test changes users
// by assigning it and has to set it back before it goes on as someone else.
class PermitWriterGuardTest : public Permit1Test
{
protected:
    void SetUp() override
    {
        Permit1Test::SetUp();
        addPermitMasters();
        addPermit("SC/5", "KA01F4321");
        addGoodsPermit("GC/1", "KA01G5555");
        addFeeLine("R1", "KA01F4321", 901);
        addFeeLine("R4", "KA01F4321", 904);
        addTransStatus("KA01F4321", "R1", 901, 1);
        // The range stands at 41 before any test saves a fee, and its receipts start with P. The
        // counter test reads CURRENT_NO again to learn how many numbers were taken.
        database->exec("INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, "
                       "USER_ID, ISSUE_DT) VALUES ('KA', 1, 'P', 1, 41, 500, 'CASH1', '2024-03-01')");
    }

    // A user who holds every item of the permit screens but the ones withheld
    // (with purCd > 0: who holds those too, for every purpose but purCd).
    static void grantAllBut(const QString &user, const QStringList &withheld, int purCd)
    {
        // With purCd 0 no purpose matches, so all fourteen go into the list; with 904 it holds the
        // other thirteen.
        QStringList purposes;
        for (const int p : kPurposes)
            if (p != purCd)
                purposes << QString::number(p);
        // When only a purpose is withheld, the second condition lets the withheld items through:
        // for mnuOwnDetails and 904 the user gets the item, but with a list that lacks 904. With
        // purCd 0 the item is not granted at all.
        for (const QString &item : kItems)
            if (!withheld.contains(item) || purCd > 0)
                TestDatabase::grant(user, item, purposes.join(','));
    }

    // The fees the counter takes, as little of them as the writers need.
    static clsPermit::PmtFeePosting feePosting()
    {
        clsPermit::PmtFeePosting p;
        p.strVehNo = "KA01C2222";
        p.intPur_Cd[0] = 901;
        p.dblFees[0] = 5000;
        return p;
    }
    // The same fee as in feePosting, 5000 for purpose 901, in the form clsPermit1 takes.
    static permits::FeePosting sharedPosting()
    {
        permits::FeePosting p;
        p.strVehNo = "KA01C2222";
        p.lines = {{901, 5000, 0}};
        return p;
    }
    static clsPermit::PassengerFeeLines feeLines()
    {
        clsPermit::PassengerFeeLines lines;
        // This writer is handed its receipt number and takes none from RCPTNO_MAST; the expected
        // CURRENT_NO in the counter test depends on that.
        lines.strRcptNo = "K1001";
        lines.strRcptDt = "15-Jun-2024";
        lines.intFeeCode1 = 902;
        lines.intFeeAmt1 = 2500;
        return lines;
    }
};

// For each permit writer: a user without the item of its screen (or holding
// it for other purposes only) is refused by the item's name, and nothing at
// all is written; the refusal reaches the caller as the writer's failure.
TEST_F(PermitWriterGuardTest, EachWriterRefusesAUserWithoutItsScreensItem)
{
    const QStringList fee = {"mnuPmtFee", "mnuPmtApplFee"};
    const QStringList entry = {"mnuOwnDetails"}, masters = {"mnuMastTab"}, backlog = {"mnuRegBacklog"};
    // The values are positional: the surrender takes the permit before the vehicle, the
    // restoration the vehicle before the permit. Both are strings, so the compiler would not
    // notice a swap.
    const clsPermit::PmtSurrender surrender{
        "B", "SC/5", "KA01F4321", "10-Jun-2024", "O/1", "09-Jun-2024", "RTO", "15-Jun-2024", "", true};
    const clsPermit::PmtRestoration restoration{"E",           "KA01G5555", "GC/1", "14-Jun-2024", "O/2",
                                                "13-Jun-2024", "RTO",       "",     false};
    // The writers are refused before they look at what they are handed.
    clsPermit::PassengerPermit passenger;
    passenger.intPmtType = 101;
    clsPermit::GoodsPermit goods;
    clsPermit::RouteUpdate route;
    route.blnRouteNew = true;
    clsPermit1::PassengerPermit issue;
    issue.strRcptNo = "R1";
    clsPermit1::GoodsPermit goodsIssue;
    goodsIssue.strRecptNo = "R1";
    clsPermit1::TempPermit temporary;
    temporary.strRcptNo = "R1";
    // Has to match the purpose withheld in this writer's case, because the refusal is checked for
    // that number.
    temporary.intFeePur = 915;
    clsPermit1::BackPassengerPermit backPassenger;
    backPassenger.strVehNo = "KA01F4321";
    backPassenger.intPmtType = 101;
    backPassenger.blnGenPmtNo = true;
    clsPermit1::BackGoodsPermit backGoods;
    backGoods.blnGenPmtNo = true;
    clsPermit1::Route route1;
    route1.intCode = 7;
    clsPermit1::PmtTrans renewal;
    renewal.intPurCd = 902;
    renewal.strRcptNo = "R1";
    const clsPermit1::DupRep dupRep{"KA01F4321", "SC/5", "LOST", "OWNER", "", "", "", "R4"};
    clsPermit1::Approval decision = approval(901, "R1", 101);

    // The first item in withheld is the one the refusal must quote. A purCd of 0 means the user
    // lacks the items themselves; above 0 the user holds them, but not for that purpose. The write
    // is a lambda, so nothing runs until the right user is set.
    struct Case
    {
        const char *writer;
        QStringList withheld;
        int purCd;
        std::function<QString()> write;
    };
    // Writers that answer by throwing go through thrown(), so the loop can treat them like the
    // rest. Should such a write succeed, thrown() gives an empty text, which fails the check for
    // the item's name.
    const std::vector<Case> cases = {
        {"clsPermit::updatePmtFee", fee, 0, [&] { return permit.updatePmtFee(feePosting()); }},
        {"clsPermit::updtPmtFeePassenger", fee, 0, [&] { return permit.updtPmtFeePassenger(feeLines()); }},
        {"clsPermit::updtPmtSurrender", entry, 0, [&] { return permit.updtPmtSurrender(surrender); }},
        {"clsPermit::updtPmtRes", entry, 0, [&] { return permit.updtPmtRes(restoration); }},
        {"clsPermit::updtRenewal", entry, 0,
         [&] { return permit.updtRenewal("KA01G5555", "01-Apr-2029", "31-Mar-2034", "R1", "REN", ""); }},
        {"clsPermit::getNewPmtNo", entry, 0, [&] { return permit.getNewPmtNo(101, 1); }},
        {"clsPermit::updatePermitPasngr", entry, 0, [&] { return permit.updatePermitPasngr(passenger); }},
        {"clsPermit::updateGoodsPmtDetails", entry, 0, [&] { return permit.updateGoodsPmtDetails(goods); }},
        {"clsPermit::useAFee", entry, 904, [&] { return permit.useAFee(904, "R4"); }},
        {"clsPermit::updtPmtPrntDtls",
         {"mnuPrintNewRC"},
         0,
         [&] { return permit.updtPmtPrntDtls("KA01F4321", 101, "15-Jun-2024", "SC/5", "R1"); }},
        {"clsPermit::updtRouteDetails", masters, 0, [&] { return permit.updtRouteDetails(route); }},
        {"clsPermit::updateAuth", entry, 0,
         [&] { return permit.updateAuth("GC/1", {authorisation("MH", "1001")}, "R1"); }},
        {"clsPermit::updatePUCC",
         {"mnuPUCC"},
         0,
         [&] { return permit.updatePUCC("KA01F4321", "PUC/7", "14-Dec-2024", "CENTRE", "15-Jun-2024"); }},
        {"clsPermit1::updatePmtFee", fee, 0, [&] { return permit1.updatePmtFee(sharedPosting()); }},
        {"clsPermit1::updtPmtSurrender", entry, 0, [&] { return permit1.updtPmtSurrender(surrender); }},
        {"clsPermit1::updtPmtRes", entry, 0, [&] { return permit1.updtPmtRes(restoration); }},
        {"clsPermit1::getNewPermitNo", entry, 0,
         [&] { return thrown([&] { permit1.getNewPermitNo(101, 1); }); }},
        {"clsPermit1::updateApproval",
         {"mnuGrntAprov"},
         901,
         [&] { return permit1.updateApproval(decision); }},
        {"clsPermit1::updatePermitPasngr", entry, 901, [&] { return permit1.updatePermitPasngr(issue); }},
        {"clsPermit1::updateGoodsPmtDetails", entry, 901,
         [&] { return permit1.updateGoodsPmtDetails(goodsIssue); }},
        {"clsPermit1::updateTempPmt", entry, 915, [&] { return permit1.updateTempPmt(temporary); }},
        {"clsPermit1::updateBackPermitPasngr", backlog, 0,
         [&] { return permit1.updateBackPermitPasngr(backPassenger); }},
        {"clsPermit1::updateBackPermitPasngrTN", backlog, 0,
         [&] { return permit1.updateBackPermitPasngrTN(backPassenger); }},
        {"clsPermit1::updateBackGoodsPmtDetails", backlog, 0,
         [&] { return permit1.updateBackGoodsPmtDetails(backGoods); }},
        {"clsPermit1::updateBackGoodsPmtDetailsTN", backlog, 0,
         [&] { return permit1.updateBackGoodsPmtDetailsTN(backGoods); }},
        {"clsPermit1::MovePermitToHistTN", backlog, 0,
         [&] { return permit1.MovePermitToHistTN("KA01F4321"); }},
        {"clsPermit1::updtPmtPrntDtls",
         {"mnuPrintNewRC"},
         0,
         [&] { return permit1.updtPmtPrntDtls("KA01F4321", 101, "15-Jun-2024", "SC/5", "R1", 901); }},
        {"clsPermit1::updtAuthDet", entry, 0,
         [&] { return permit1.updtAuthDet({authorisation("MH", "1001")}, "GC/1", "15-Jun-2024"); }},
        {"clsPermit1::updtNatPmtHSA", entry, 913,
         [&] { return permit1.updtNatPmtHSA("GC/1", "15-Jun-2024", "14-Jun-2025", "A/1", "R1"); }},
        {"clsPermit1::updateRoute", masters, 0, [&] { return permit1.updateRoute(route1); }},
        {"clsPermit1::updateStartPt", masters, 0, [&] { return permit1.updateStartPt(1, {"CITY"}); }},
        {"clsPermit1::updateDomain", masters, 0, [&] { return permit1.updateDomain(1, {"DISTRICT"}); }},
        {"clsPermit1::updateRegion", masters, 0, [&] { return permit1.updateRegion(1, {"SOUTH"}); }},
        {"clsPermit1::updateHeader", {"mnuTaxSlabParm"}, 0, [&] { return permit1.updateHeader("RTA", "Y"); }},
        {"clsPermit1::updtDupRep", entry, 904, [&] { return permit1.updtDupRep(dupRep); }},
        {"clsPermit1::updatePmtDet", entry, 0,
         [&] { return thrown([&] { permit1.updatePmtDet("KA01F4321", "SC/5", 101, "P"); }); }},
        {"clsPermit1::updatePmtTrans", entry, 902, [&] { return permit1.updatePmtTrans(renewal); }},
        {"clsPermit1::getTransNo", entry, 912, [&] { return thrown([&] { permit1.getTransNo(912); }); }},
        {"clsPermit1::update_trans_status", entry, 901,
         [&] { return thrown([&] { permit1.update_trans_status("KA01F4321", 2, "R1", 901); }); }},
    };
    // One user per case, so that the rights granted for one case cannot let another through.
    const auto userOf = [](size_t i) { return QStringLiteral("USER%1").arg(i); };
    // The granting is finished before the snapshot, since a grant itself writes rows and would
    // show up as a change.
    for (size_t i = 0; i < cases.size(); ++i)
        grantAllBut(userOf(i), cases[i].withheld, cases[i].purCd);
    // One snapshot serves the whole loop: as no case may write anything, the state before the
    // first is also the state before the last.
    const QString before = TestDatabase::everyRow();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.writer);
        gstrUserId = userOf(i);
        const QString refused = c.write();
        EXPECT_TRUE(refused.contains(QStringLiteral("\"%1\"").arg(c.withheld.first())))
            << refused.toStdString();
        // Without this check a refusal that complained of a missing item would pass, although this
        // user does hold the item.
        if (c.purCd > 0) {
            EXPECT_TRUE(refused.contains(QStringLiteral("for purpose %1").arg(c.purCd)))
                << refused.toStdString();
        }
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }

    // The check list answers no text: a backlog permit waiting for it stays waiting.
    gstrUserId = "CLERK1";
    // The permit is now entered with a number of its own instead of a generated one, by a user who
    // has the right to. This gives the check list a waiting row to act on.
    backPassenger.blnGenPmtNo = false;
    backPassenger.strPmtNo = "OLD/1";
    backPassenger.strValFr = "01-Apr-2022";
    backPassenger.strValTo = "31-Mar-2027";
    backPassenger.strIssDt = "01-Apr-2022";
    backPassenger.strOpDate = "15-Jun-2024";
    ASSERT_EQ(permit1.updateBackPermitPasngr(backPassenger), "commit");
    // CHECKER lacks mnuOwnDetails but holds the other items, the backlog's included, so the
    // backlog right alone must not be enough for the check list.
    grantAllBut("CHECKER", entry, 0);
    gstrUserId = "CHECKER";
    const QString waiting = TestDatabase::everyRow();
    EXPECT_FALSE(permit1.updateChecklist({"KA01F4321"}, 1, {101}));
    EXPECT_TRUE(TestDatabase::everyRow() == waiting);
    gstrUserId = "CLERK1";
    // The same call by CLERK1 succeeds and empties PERMIT_BACK, so the earlier false came from the
    // missing right and not from the arguments.
    EXPECT_TRUE(permit1.updateChecklist({"KA01F4321"}, 1, {101}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PERMIT_BACK"), 0);
}

// A free text one character longer than its column is refused by every
// permit writer, naming the column's width, and nothing is written; as long
// as its column, it is saved.
TEST_F(PermitWriterGuardTest, EveryFreeTextFitsItsColumn)
{
    addFeeLine("T1", "KA01T1111", 914);
    TestDatabase::grant("CLERK1", "mnuPUCC");
    TestDatabase::grant("CLERK1", "mnuTaxSlabParm");
    const QString today = rt::formatDate(rt::Clock::today());
    // This lambda and the ones after it vary a single text and keep the other values fixed, so a
    // refusal of the longer text can be put down to its length.
    const auto temporary = [&](const QString &routeFrom) {
        clsPermit1::TempPermit t;
        t.strVehNo = "KA01T1111";
        t.strValFr = today;
        t.strValTo = rt::formatDate(rt::Clock::today().addDays(6));
        t.intPmtType = 105;
        t.strRcptNo = "T1";
        t.strPurJor = "PILGRIMAGE";
        t.strRouteFr = routeFrom;
        t.strRouteTo = "TIRUPATI";
        t.strOpDate = today;
        t.intFeePur = 914;
        return permit1.updateTempPmt(t);
    };
    const auto surrender = [&](const QString &remark) {
        return permit1.updtPmtSurrender(
            {"B", "SC/5", "KA01F4321", today, "O/1", today, "RTO", today, remark, true});
    };
    // Restores the SC/5 that the surrender, listed before it below, takes out of force; in the
    // opposite order there would be nothing to restore.
    const auto restoration = [&](const QString &orderBy) {
        return permit1.updtPmtRes({"B", "KA01F4321", "SC/5", today, "O/2", today, orderBy, "", true});
    };
    // This route and the one after it are captured by reference and reused from call to call: the
    // lambdas set just the field under test, so both objects must outlive the list of writers.
    clsPermit1::Route route;
    route.intPmtType = 101;
    route.intPCat = 1;
    route.strRouteCat = "R";
    route.intCode = 7;
    route.strTo = "TIRUPATI";
    clsPermit::RouteUpdate via;
    via.strRCode = "17";
    via.strFrom = "MYSURU";
    via.strTo = "TIRUPATI";
    via.blnRouteNew = true;
    // Each entry gives a label, the writer, the width of its column and the answer expected on
    // success; the last two leave that answer to the type's default. A remark of 200 characters,
    // for example, is saved, and one of 201 is refused.
    const std::vector<writerinputs::TextWriter> writers = {
        {"a temporary permit's route", temporary, 60, "TP/"},
        {"a surrender's remark", surrender, 200, "Surendered"},
        {"a restoration's authority", restoration, 50, "Restored"},
        {"a duplicate permit's reason",
         [&](const QString &t) {
             return permit1.updtDupRep({"KA01F4321", "SC/5", t, "OWNER", "", "", "", "R4"});
         },
         100, "commit"},
        {"an authorisation's bank",
         [&](const QString &t) {
             permits::Authorisation a = authorisation("MH", "1001");
             a.strBankStn = t;
             return permit1.updtAuthDet({a}, "GC/1", today);
         },
         100, "commit"},
        {"a route's start",
         [&](const QString &t) {
             route.strFrom = t;
             return permit1.updateRoute(route);
         },
         60, "commit"},
        {"a start point", [&](const QString &t) { return permit1.updateStartPt(1, {t}); }, 60, "commit"},
        {"the permit heading", [&](const QString &t) { return permit1.updateHeader(t, "N"); }, 100, "Commit"},
        {"a route's via point",
         [&](const QString &t) {
             // The list of via points is replaced at each call, not added to, so the text under
             // test is the only one sent.
             via.vias = {{t, 10, 30}};
             return permit.updtRouteDetails(via);
         },
         60},
        {"a pollution test centre",
         [&](const QString &t) {
             return permit.updatePUCC("KA01F4321", "PUC/7", rt::formatDate(rt::Clock::today().addDays(180)),
                                      t, today);
         },
         100},
    };
    writerinputs::expectEachRefusesTextsBeyondTheirColumn(writers);
}

// The fee writers take money only while the day is begun, the fee counter open
// and the cashier's own cash counter not closed: a counter closed after the
// cashier's screen found it open stops the next save, nothing written and no
// receipt number used.
TEST_F(PermitWriterGuardTest, TheFeeWritersStopWhenACounterIsClosed)
{
    const QString today = rt::formatDate(rt::Clock::today());
    // The closing is done through the program's own call. The refusal is kept as the bare message:
    // both updatePmtFee writers put "Error: " before it, updtPmtFeePassenger does not.
    struct Case
    {
        const char *counter;
        std::function<QString()> close;
        QString refusal;
    };
    const std::vector<Case> closings = {
        {"the cashier's cash counter",
         [&] { return clsCheckUser().UpdateCashClose("CASH1", today, "Y", {}, {}); },
         "Your Cash Counter is Closed, You Cannot Do Any Transaction."},
        {"the office's fee counter",
         [] {
             TestDatabase::actAs("ADMIN", "mnuDayBegin");
             const QString answer = ClsTaxSlab().UpdateTaxParameter(8888, "N", 0);
             // The closing was done as ADMIN. The user has to be the cashier again from here, or
             // the saves that follow would be tried under the wrong name.
             gstrUserId = "CASH1";
             return answer;
         },
         "Fee Counter is Not Opened."},
    };
    for (const Case &c : closings) {
        SCOPED_TRACE(c.counter);
        // Opens the counters anew in each round, since the round before ended with one of them
        // closed.
        TestDatabase::openCounters("CASH1", {"mnuPmtFee"});
        // The same saves must first succeed with the counters open; otherwise the refusals after
        // the closing would prove nothing.
        const QString receipt = permit.updatePmtFee(feePosting());
        ASSERT_TRUE(receipt.startsWith("P")) << receipt.toStdString();
        ASSERT_EQ(permit.updtPmtFeePassenger(feeLines()), "success");
        ASSERT_EQ(c.close(), "success");
        // Taken after the closing, which itself changes rows.
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(permit.updatePmtFee(feePosting()), "Error: " + c.refusal);
        EXPECT_EQ(permit1.updatePmtFee(sharedPosting()), "Error: " + c.refusal);
        EXPECT_EQ(permit.updtPmtFeePassenger(feeLines()), c.refusal);
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    // The saves made while the counters were open, and only they: the refused ones took no number.
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST"), 43);
    // Two rounds with one row from each of the two accepted saves make four. Only one save per
    // round drew a number, which takes the range from 41 to 43. R1 and R4 are the lines from SetUp
    // and are left out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE RECP_NO NOT IN ('R1', 'R4')"), 4);
}

} // namespace
