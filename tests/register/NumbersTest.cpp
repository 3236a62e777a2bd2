/*
 * Exercises clsRegistration against a test database: handing out running numbers, storing
 * registration requests, searching the register, pricing choice numbers, and the checks and small
 * updates around them. A typical test seeds tables with insertRow or addOwner, calls the fixture's
 * reg, then compares the return value and often the stored rows as well. Tests that write on
 * behalf of an officer first set the user and a menu right, through grantRight with gstrUserId or
 * through TestDatabase::actAs. Several tests drop a table to provoke a database failure, and they
 * do so after the steps that still need that table.
 */
#include "RegisterFixture.h"
#include "WriterInputs.h"
#include "register/clsRegistration.h"

#include "platform/db/Connection.h"

#include <QSet>
#include <functional>
#include <memory>
#include <vector>

namespace {

// googletest builds a new fixture object for each TEST_F, so reg starts fresh in each test and is
// constructed after the RegisterTest base. Nothing kept in reg by one test can reach the next.
class NumbersTest : public RegisterTest
{
protected:
    clsRegistration reg;
};

TEST_F(NumbersTest, ApplicationNumbersRunOnePerCall)
{
    insertRow("RUNNING_NO_MAST", {{"CATG", "N"}, {"PREFIX_ALPHA", "NC"}, {"RUNNING_NUM", 41}});
    // This row has no PREFIX_ALPHA, so its number comes back bare as "7" and not with some text
    // standing in for the null prefix.
    insertRow("RUNNING_NO_MAST", {{"CATG", "X"}, {"RUNNING_NUM", 7}});
    EXPECT_EQ(reg.getNewApplNo("N"), "NC41");
    EXPECT_EQ(reg.getNewApplNo("N"), "NC42");
    // RUNNING_NUM holds the next number to give, not the last one given: it starts at 41, NC41 and
    // NC42 are handed out, and 43 remains.
    EXPECT_EQ(database->scalar("SELECT RUNNING_NUM FROM RUNNING_NO_MAST WHERE CATG = 'N'").toInt(), 43);
    EXPECT_EQ(reg.getNewApplNo("X"), "7");
    // A category without a row in RUNNING_NO_MAST yields an empty string, so callers must test for
    // that before using the number.
    EXPECT_EQ(reg.getNewApplNo("NONE"), "");

    // Inside a caller's transaction that rolls back, the raise is undone too.
    {
        // The transaction is never committed, so leaving the block undoes the raise from 43 to 44.
        // That is why the call after the block gets NC43 a second time.
        db::Transaction transaction(gCnn);
        EXPECT_EQ(reg.getNewApplNo("N"), "NC43");
    }
    EXPECT_EQ(reg.getNewApplNo("N"), "NC43");
}

TEST_F(NumbersTest, TwoWorkstationsNeverGetTheSameApplicationNumber)
{
    insertRow("RUNNING_NO_MAST", {{"CATG", "N"}, {"PREFIX_ALPHA", "NC"}, {"RUNNING_NUM", 1}});
    constexpr int kWorkers = 3;
    constexpr int kEach = 30;
    gCnn.close(); // the workers are the only users of the file
    // Builds kWorkers copies of one argument list, so the workers compete for the same row of
    // category N, with 30 numbers asked of each.
    const QList<QStringList> arguments(kWorkers, QStringList{database->path(), "N", QString::number(kEach)});
    const QStringList numbers = runWorkers("qv_applno_worker", arguments);
    const int total = int(numbers.size());
    // The set collapses repeats. Comparing the list size with 90 catches lost numbers, and
    // comparing the set size with 90 catches numbers given twice.
    const QSet<QString> seen(numbers.begin(), numbers.end());
    EXPECT_EQ(total, kWorkers * kEach);
    EXPECT_EQ(seen.size(), kWorkers * kEach);
    gCnn.open(database->connectionString(), {}, {});
    // Starting from 1, 90 numbers must leave the counter at 91. A lower value would mean one
    // worker overwrote another's raise, a higher one that numbers were skipped.
    EXPECT_EQ(database->scalar("SELECT RUNNING_NUM FROM RUNNING_NO_MAST").toInt(), 1 + kWorkers * kEach);
}

TEST_F(NumbersTest, RegistrationRequestUnderANewApplicationNumber)
{
    insertRow("RUNNING_NO_MAST", {{"CATG", "A"}, {"PREFIX_ALPHA", "APP"}, {"RUNNING_NUM", 5}});
    clsRegistration::RecReqNewRegn request;
    request.strOName = "RAVI";
    request.strChasiNo = "CH-1";
    request.strRegDate = "15-Jun-2024";
    request.intSeatCap = 5;
    request.dblSaleAmt = 450000.5;
    request.strTaxMode = "L";
    request.strAppCatg = "A";
    grantRight("CLERK", "mnuOwnDetails", "19");
    gstrUserId = "CLERK";
    // The answer is the new application number itself, prefix plus counter, and the counter moves
    // from 5 to 6 with it.
    EXPECT_EQ(reg.updateRecReqNewRegn(request), "APP5");
    const db::Recordset row = gCnn.query("SELECT * FROM REC_REQ_OWNER");
    // The vehicle has no registration number at this stage, and the column is stored as null, not
    // as an empty text.
    EXPECT_TRUE(row.field("REGN_NO").isNull());
    EXPECT_EQ(row.field("REGN_DT").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(row.text("TAX_OPT"), "L");
    EXPECT_DOUBLE_EQ(row.field("SALE_AMT").toDouble(), 450000.5);

    // Codes their masters no longer hold are refused, naming them, and no
    // application number is taken.
    for (const auto &[set, refusal] : std::initializer_list<
             std::pair<std::function<void(clsRegistration::RecReqNewRegn &)>, const char *>>{
             {[](clsRegistration::RecReqNewRegn &r) { r.intFuel = 77; }, "FUEL holds no code 77 (the FUEL of "
                                                                         "REC_REQ_OWNER)"},
             {[](clsRegistration::RecReqNewRegn &r) { r.intOwCode = 88; },
              "OWCODE holds no code 88 (the OWNER_CD of REC_REQ_OWNER)"}}) {
        // Each stale request is a copy of the one accepted above with a single code changed, so
        // that code alone accounts for the refusal.
        clsRegistration::RecReqNewRegn stale = request;
        set(stale);
        // The snapshot is compared after the call, so a raised counter would fail the test just as
        // a stray owner row would.
        const QString before = TestDatabase::everyRow();
        const QString answer = reg.updateRecReqNewRegn(stale);
        EXPECT_TRUE(answer.contains(QLatin1String(refusal))) << answer.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }

    request.strAppCatg = "NONE";
    // An unknown application category gives an empty answer, while the database failure below
    // gives a text starting with "Error:". Callers have to tell these two apart from a real
    // number.
    EXPECT_EQ(reg.updateRecReqNewRegn(request), "");
    // Without the table the request can no longer be stored, which tests that the number raise and
    // the row stand or fall together. The counter stays at 6, where the first accepted request
    // left it.
    gCnn.execute("DROP TABLE REC_REQ_OWNER");
    request.strAppCatg = "A";
    EXPECT_TRUE(reg.updateRecReqNewRegn(request).startsWith("Error:"));
    EXPECT_EQ(database->scalar("SELECT RUNNING_NUM FROM RUNNING_NO_MAST").toInt(), 6); // the raise was undone
}

// A request stores no date from a text that is none, and no sale amount or
// weight a register cannot hold: each refused by name, nothing written and
// no application number taken.
TEST_F(NumbersTest, ARegistrationRequestTakesRealDatesAmountsAndWeights)
{
    insertRow("RUNNING_NO_MAST", {{"CATG", "A"}, {"PREFIX_ALPHA", "APP"}, {"RUNNING_NUM", 5}});
    grantRight("CLERK", "mnuOwnDetails", "19");
    gstrUserId = "CLERK";
    // Turns a setter for one field into a function from a text to the answer of
    // updateRecReqNewRegn. The setters capture nothing, which lets them convert to the plain
    // function pointer taken here; adding a capture to one would stop it compiling.
    const auto with = [this](void (*set)(clsRegistration::RecReqNewRegn &, const QString &)) {
        return [this, set](const QString &value) {
            // A new request is built per call, so a bad value tried in one call cannot linger and
            // spoil the next. Only the field under test differs from this minimal request.
            clsRegistration::RecReqNewRegn r;
            r.strOName = "RAVI";
            r.strChasiNo = "CH-1";
            r.strAppCatg = "A";
            set(r, value);
            return reg.updateRecReqNewRegn(r);
        };
    };
    using R = clsRegistration::RecReqNewRegn;
    // The purchase entry uses an empty text as its good value: a missing date is accepted and
    // stored as null, whereas a text that is present but no real date is refused.
    const std::vector<writerinputs::Writer> dates = {
        {"its registration date", with([](R &r, const QString &v) { r.strRegDate = v; }), "15-Jun-2024",
         "APP"},
        {"its fitness", with([](R &r, const QString &v) { r.strFitnessValid = v; }), "14-Jun-2026", "APP"},
        {"its purchase", with([](R &r, const QString &v) { r.strPurchaseDt = v; }), "", "APP"},
    };
    writerinputs::expectEachRefusesEachBadValue(
        dates, {{"31-Feb-2024", "is not a date"}, {"TODAY", "is not a date"}});
    const std::vector<writerinputs::Writer> amounts = {
        {"its sale amount", with([](R &r, const QString &v) { r.dblSaleAmt = v.toDouble(); }), "450000.5",
         "APP"},
        {"its laden weight", with([](R &r, const QString &v) { r.dblLdWt = v.toDouble(); }), "1500", "APP"},
        {"its unladen weight", with([](R &r, const QString &v) { r.dblUnLdWt = v.toDouble(); }), "900",
         "APP"},
    };
    writerinputs::expectEachRefusesEachBadValue(amounts, {{"-1", "negative"}, {"nan", "not a number"}});
    // 0.001 is neither negative nor NaN, so it gets past both refusals above and is stopped by its
    // third decimal place.
    writerinputs::expectRefusedUnchanged("a sale amount finer than the paisa", "0.001",
                                         with([](R &r, const QString &v) { r.dblSaleAmt = v.toDouble(); }),
                                         "more than two decimals");
    // Counts the accepted requests that carry no date: the purchase one, written with an empty
    // text, and the three for amounts and weights make 4. The other two good values each stored a
    // date and fall outside the condition.
    EXPECT_EQ(database
                  ->scalar("SELECT COUNT(*) FROM REC_REQ_OWNER WHERE REGN_DT IS NULL AND O_NAME = 'RAVI' "
                           "AND FIT_DT IS NULL AND PURCHASE_DT IS NULL")
                  .toInt(),
              4);
}

TEST_F(NumbersTest, WhereANumberIsAlreadyUsed)
{
    addOwner("OWNED");
    addOwner("EVERYWHERE");
    // EVERYWHERE is both an owner and a number with an NOC, which fixes the order of the checks:
    // the owner message is the one returned.
    insertRow("OWNER_NOC", {{"REGN_NO", "EVERYWHERE"}});
    insertRow("OWNER_NOC", {{"REGN_NO", "LEFT"}});
    insertRow("RE_ASSIGN", {{"OLD_REGN_NO", "GIVENUP"}, {"NEW_REGN_NO", "X"}});
    // OTHERSTATE stands in OLD_REGN_NO, so it is the number a vehicle had before that counts as
    // used here, as with GIVENUP in RE_ASSIGN.
    insertRow("OTHER_STAT_VEH", {{"NEW_REGN_NO", "NEWNO"}, {"OLD_REGN_NO", "OTHERSTATE"}});
    insertRow("FANCY_REGISTER", {{"REGN_NO", "CHOICE"}});
    // An empty message means the number is free. Each other text names the table that already
    // holds it.
    const struct
    {
        const char *number;
        QString message;
    } cases[] = {
        {"OWNED", "Registration No Already Exist!!!"},
        {"LEFT", "NOC Issued For This Registration No!!!"},
        {"GIVENUP", "Registration No Already Re-Assigned!!!"},
        {"OTHERSTATE", "Other State Registration No Already Re-Assigned!!!"},
        {"CHOICE", "Fancy/Choice Registration No Already Assigned!!!"},
        {"EVERYWHERE", "Registration No Already Exist!!!"},
        {"FREE", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reg.IsRegnNoExist(c.number), c.message) << c.number;
}

TEST_F(NumbersTest, SearchFindsVehiclesWithAndWithoutContactRows)
{
    insertRow("VHCLASS_CD", {{"CLASS_CD", 7}, {"CL_DESC", "MOTOR CAR"}, {"CLASS_TYPE", 2}});
    addOwner("KA01MA0001", {{"VH_CLASS", 7}, {"O_NAME", "ASHA"}, {"REGN_DT", "2024-01-10"}});
    addOwner("KA01MA0002", {{"VH_CLASS", 7}, {"O_NAME", "RAVI"}, {"REGN_DT", "2024-05-10"}});
    insertRow("OWNER_CONTACT", {{"REGN_NO", "KA01MA0002"}, {"MOBILE_NO", "98"}});
    // This number has no owner row, so the NocIssued search below must find it without relying on
    // the register.
    insertRow("OWNER_NOC", {{"REGN_NO", "KA01MA0009"}});

    using C = clsRegistration::SearchCondition;
    // An empty condition list means no filter. The first vehicle has no OWNER_CONTACT row and must
    // still appear, so the contact data may be absent without dropping the vehicle.
    db::Recordset all = reg.SearchRegistrationDetails(clsRegistration::SearchList::Register, {});
    ASSERT_EQ(all.recordCount(), 2);
    EXPECT_EQ(all.text("REGN_NO"), "KA01MA0001");
    EXPECT_EQ(all.text("CL_DESC"), "MOTOR CAR");
    all.moveNext();
    EXPECT_EQ(all.text("MOBILE_NO"), "98");

    // The column and the operator are given in lower case and still accepted, so matching them
    // against the permitted ones ignores case.
    EXPECT_EQ(
        reg.SearchRegistrationDetails(clsRegistration::SearchList::Register, {C{"o_name", "like", "RA%", {}}})
            .text("REGN_NO"),
        "KA01MA0002");
    // BETWEEN uses the third and fourth fields as its bounds, given as day-month-year texts though
    // the rows hold ISO dates. Only 10 January lies inside them; 10 May does not.
    EXPECT_EQ(reg.SearchRegistrationDetails(clsRegistration::SearchList::Register,
                                            {C{"REGN_DT", "BETWEEN", "01-Jan-2024", "31-Jan-2024"}})
                  .recordCount(),
              1);
    EXPECT_EQ(reg.SearchRegistrationDetails(clsRegistration::SearchList::NocIssued, {}).text("REGN_NO"),
              "KA01MA0009");
    // Only listed columns and operators; a value is a value.
    EXPECT_TRUE(reg.SearchRegistrationDetails(clsRegistration::SearchList::Register,
                                              {C{"1=1 OR O_NAME", "=", "x", {}}})
                    .isEmpty());
    EXPECT_TRUE(
        reg.SearchRegistrationDetails(clsRegistration::SearchList::Register, {C{"O_NAME", "; DROP", "x", {}}})
            .isEmpty());
    // The quotes are compared as part of the name. Were they read as SQL, the condition would be
    // true for both vehicles and the result would not be empty.
    EXPECT_TRUE(reg.SearchRegistrationDetails(clsRegistration::SearchList::Register,
                                              {C{"O_NAME", "=", "' OR '1'='1", {}}})
                    .isEmpty());
}

TEST_F(NumbersTest, TaxDefaultersAreThePeriodicVehiclesPaidUpToBeforeToday)
{
    // Cleared up to 15 June is still paid, while LAPSED, cleared up to 14 June, is listed. The two
    // rows pin the boundary to the day.
    addOwner("PAIDTODAY", {{"TAX_OPT", "Y"}});
    insertRow("TAX_CLEAR", {{"REGN_NO", "PAIDTODAY"}, {"CLEAR_TO", "2024-06-15"}});
    addOwner("RDTAXLATER", {{"TAX_OPT", "Q"}});
    // TAX_CLEAR alone would make this vehicle a defaulter, but the RD_TAX row runs to 30
    // September, and the later of the two dates decides.
    insertRow("TAX_CLEAR", {{"REGN_NO", "RDTAXLATER"}, {"CLEAR_TO", "2024-03-31"}});
    insertRow("RD_TAX",
              {{"R_REG_NO", "RDTAXLATER"}, {"TAX_UPTO", "2024-09-30"}, {"RECP_NO", "R9"}, {"PUR_CD", 58}});
    addOwner("LAPSED", {{"TAX_OPT", "Y"}});
    insertRow("TAX_CLEAR", {{"REGN_NO", "LAPSED"}, {"CLEAR_TO", "2024-06-14"}});
    // No tax row at all counts as unpaid for option M. The vehicles with options L and E have none
    // either and stay off the list, so the option is checked as well as the dates.
    addOwner("NEVERPAID", {{"TAX_OPT", "M"}});
    addOwner("LIFETIME", {{"TAX_OPT", "L"}});
    addOwner("EXEMPT", {{"TAX_OPT", "E"}});
    db::Recordset rs = reg.SearchRegistrationDetails(clsRegistration::SearchList::TaxDefaulters, {});
    QStringList found;
    for (; !rs.eof(); rs.moveNext())
        found.append(rs.text("REGN_NO"));
    EXPECT_EQ(found, QStringList({"LAPSED", "NEVERPAID"}));
    // Conditions narrow the defaulter list rather than replace its rule: option M leaves just
    // NEVERPAID.
    EXPECT_EQ(reg.SearchRegistrationDetails(clsRegistration::SearchList::TaxDefaulters,
                                            {clsRegistration::SearchCondition{"TAX_OPT", "=", "M", {}}})
                  .recordCount(),
              1);
}

TEST_F(NumbersTest, ChoiceNumberFeeFromTheBands)
{
    // A unit of 0 makes the band a flat rate: distances 1 to 100 cost 1000 whatever the distance,
    // with no division by the unit.
    insertRow("FANCY_FEE", {{"L_REGN_NO", 1},
                            {"U_REGN_NO", 9999},
                            {"L_DIFF_REGN_NO", 1},
                            {"U_DIFF_REGN_NO", 100},
                            {"NO_OF_DIFF_REGN_UNIT", 0},
                            {"RATE", 1000}});
    // Here the fee is RATE for each full unit beyond the lower bound. For 0350 the distance is 350
    // - 120 + 1 = 231, and (231 - 101) / 100 gives 1 full unit, so 500.
    insertRow("FANCY_FEE", {{"L_REGN_NO", 1},
                            {"U_REGN_NO", 9999},
                            {"L_DIFF_REGN_NO", 101},
                            {"U_DIFF_REGN_NO", 20000},
                            {"NO_OF_DIFF_REGN_UNIT", 100},
                            {"RATE", 500}});
    // Distances are counted from this number inclusively, so the very next one is at distance 2.
    // Into another series the count runs through 9999: (9999 - 120) + 5 + 1 = 9885, and (9885 -
    // 101) / 100 gives 97 units, so 48500.
    const QString last = "AB1   0120";
    const struct
    {
        const char *choice;
        double fee;
    } cases[] = {
        {"AB1   0121", 1000},  // distance 2
        {"AB1   0150", 1000},  // distance 31
        {"AB1   0350", 500},   // distance 231: one full unit beyond 101
        {"AB1   0050", 0},     // behind the running number
        {"AB2   0005", 48500}, // another series: distance 9885, 97 units
    };
    for (const auto &c : cases)
        EXPECT_EQ(reg.getFancyFee(c.choice, 7, last), std::optional<double>(c.fee)) << c.choice;

    // A band that cannot be priced is a failure, never a free number.
    insertRow("FANCY_FEE",
              {{"L_REGN_NO", 1}, {"U_REGN_NO", 9999}, {"L_DIFF_REGN_NO", 1}, {"U_DIFF_REGN_NO", 5}});
    // The new band covers distances 1 to 5 but has no rate. 0121, at distance 2, falls into it and
    // now gets no value, which differs from the fee of 0 given to a number behind the last one.
    EXPECT_FALSE(reg.getFancyFee("AB1   0121", 7, last).has_value());
    gCnn.execute("DROP TABLE FANCY_FEE");
    // 0150 is at distance 31, outside the unpriced band, so it is the failed read that leaves the
    // result empty here.
    EXPECT_FALSE(reg.getFancyFee("AB1   0150", 7, last).has_value());
}

TEST_F(NumbersTest, WithheldNumbers)
{
    TestDatabase::actAs("ADMIN", "mnuBlockVehNo");
    // With a count of 0 the first argument is the number withheld and the list is not used.
    EXPECT_EQ(reg.updateBlockVeh("KA01MA0001", "ADMIN", "15-Jun-2024", 0, {"IGNORED"}), "success");
    // The count works as the last index, not as a length: 2 takes entries 0 to 2, so 0007, 0008
    // and 0009 are withheld and 0010 is not. The first argument is ignored in this case.
    EXPECT_EQ(reg.updateBlockVeh("IGNORED", "ADMIN", "15-Jun-2024", 2, {"0007", "0008", "0009", "0010"}),
              "success");
    EXPECT_EQ(
        database->scalar("SELECT group_concat(REGN_NO) FROM (SELECT REGN_NO FROM BLOCK_VEH ORDER BY rowid)")
            .toString(),
        "KA01MA0001,0007,0008,0009");
    // State and office are not passed in the call, yet they are stored with the row, and the date
    // text is kept in ISO form.
    EXPECT_EQ(database->scalar("SELECT STATE_CD || RTO_CD || BLOCKED_BY || BLOCK_DT FROM BLOCK_VEH LIMIT 1")
                  .toString(),
              "KA1ADMIN2024-06-15");
    // A list shorter than asked for fails and keeps nothing of the call.
    EXPECT_NE(reg.updateBlockVeh("", "ADMIN", "15-Jun-2024", 3, {"0011", "0012"}), "success");
    EXPECT_EQ(reg.getAllBlockVeh().recordCount(), 4);
    // With true, the listed numbers that are withheld come back: 0007 and 0009, but not 0099,
    // which was never blocked.
    EXPECT_EQ(reg.getBlockVehDetl({"0007", "0009", "0099"}, true).recordCount(), 2);
    // The flag is not a plain negation: two withheld numbers lie outside this pair, yet one row is
    // expected. With an empty list, as in the next check, the four rows come back unfiltered.
    EXPECT_EQ(reg.getBlockVehDetl({"0007", "0009"}, false).recordCount(), 1);
    EXPECT_EQ(reg.getBlockVehDetl({}, false).recordCount(), 4);
}

TEST_F(NumbersTest, ComplaintsAreEnteredAndClosed)
{
    insertRow("BLACK_LIST_CD", {{"COMPLAIN_TYPE", 1}, {"COMPLAIN_DESC", "THEFT REPORTED"}});
    TestDatabase::actAs("CLERK", "mnuBlackList");
    // Empty action and action date make this call enter a new complaint. The calls below fill them
    // in and so act on an existing one.
    EXPECT_EQ(reg.updateComplain("V1", "C1", 1, "STOLEN", "10-Jun-2024", "CLERK", "", ""), "success");
    // True selects open complaints and false closed ones; an empty number means no restriction to
    // one vehicle.
    EXPECT_EQ(reg.getBlackListedVch(true, "").recordCount(), 1);
    EXPECT_EQ(reg.getBlackListedVch(true, "V1").text("COMPLAIN_DESC"), "THEFT REPORTED");
    EXPECT_TRUE(reg.getBlackListedVch(false, "V1").isEmpty());

    // An action on a complaint that is not there is no success; the action
    // is the logged-in officer's.
    TestDatabase::actAs("OFFICER", "mnuBlackList");
    // The complaint was entered for 10 June, so 11 June matches none. The date is part of what
    // identifies a complaint.
    EXPECT_NE(reg.updateComplain("V1", "", 1, "STOLEN", "11-Jun-2024", "OFFICER", "FOUND", "15-Jun-2024"),
              "success");
    // The date is right this time, but the call names CLERK while OFFICER is logged in, so it is
    // refused.
    EXPECT_NE(reg.updateComplain("V1", "", 1, "STOLEN", "10-Jun-2024", "CLERK", "FOUND", "15-Jun-2024"),
              "success");
    EXPECT_EQ(reg.updateComplain("V1", "", 1, "STOLEN", "10-Jun-2024", "OFFICER", "FOUND", "15-Jun-2024"),
              "success");
    // Closing moves the complaint from the open list to the closed one, where it carries the
    // officer who acted.
    EXPECT_TRUE(reg.getBlackListedVch(true, "V1").isEmpty());
    EXPECT_EQ(reg.getBlackListedVch(false, "V1").text("ACTION_DEAL_CD"), "OFFICER");
}

TEST_F(NumbersTest, ChoiceNumbersAndThePrintLog)
{
    insertRow("FANCY_REGISTER", {{"REGN_NO", "KA01MA0007"}, {"RECP_NO", "R7"}});
    // The return value reads the other way round from a lookup: a number already in the register
    // comes back itself, and "success" means it was not found.
    EXPECT_EQ(reg.chkFancy("KA01MA0007"), "KA01MA0007");
    EXPECT_EQ(reg.chkFancy("KA01MA0008"), "success");
    EXPECT_EQ(reg.findFancy("R7", "ignored").recordCount(), 1);
    EXPECT_EQ(reg.findFancy("", "KA01MA0007").recordCount(), 1);
    // A receipt that matches nothing does not fall back to the number, although that number
    // exists. The number counts only when the receipt is empty.
    EXPECT_TRUE(reg.findFancy("R8", "KA01MA0007").isEmpty());

    TestDatabase::actAs("PRINTER", "mnuPrintNewRC");
    EXPECT_EQ(reg.updtRCPrntDtls("KA01MA0007", 19, "15-Jun-2024", "PRINTER", "R7"), "success");
    EXPECT_EQ(reg.getRCPrntDtls("", "R7", 19, "ignored").field("PRN_DATE").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(reg.getRCPrntDtls("KA01MA0007", "", 19, "").text("DEAL_CD"), "PRINTER");
    EXPECT_TRUE(reg.getRCPrntDtls("KA01MA0007", "R8", 19, "").isEmpty()); // the receipt wins
}

TEST_F(NumbersTest, NewVehicleChecksByChassis)
{
    // The row a non-transport inspection makes carries its receipt in both keys.
    addOwner("R100", {{"RCPT_NO", "R100"}, {"CHASI_NO", "CH-NEW"}});
    // REGN_NO equals RCPT_NO in this row, so with true it does not count as a registered vehicle.
    // CH-OLD below has a number that differs from its receipt, and does count.
    EXPECT_FALSE(reg.chkOwnerFitness("CH-NEW", true));
    insertRow("FITNESS_FEE", {{"F_REG_NO", "R100"}, {"CHASI_NO", "CH-NEW"}, {"APPL_NAME", "APPLICANT"}});
    EXPECT_FALSE(reg.chkOwnerFitness("CH-NEW", true));
    // With false the answer comes from the fee rows instead, so the FITNESS_FEE row just added
    // turns it true while the check with true stays false.
    EXPECT_TRUE(reg.chkOwnerFitness("CH-NEW", false));
    addOwner("KA01MA0001", {{"RCPT_NO", "R1"}, {"CHASI_NO", "CH-OLD"}});
    EXPECT_TRUE(reg.chkOwnerFitness("CH-OLD", true));
    gCnn.execute("DROP TABLE FITNESS_FEE");
    EXPECT_TRUE(reg.chkOwnerFitness("CH-NEW", false)); // a failed read stops the fee

    insertRow("OTHER_STAT_VEH", {{"NEW_REGN_NO", "KA01MA0001"}, {"OLD_REGN_NO", "MH12AB1234"}});
    insertRow("VEH_CONVERSION", {{"NEW_REGN_NO", "KA01MA0001"}, {"OLD_REGN_NO", "KA01MA0000"}});
    EXPECT_TRUE(reg.chkOtherState("MH12AB1234"));
    // The same vehicle has an old number in each table, which shows that the two checks do not
    // read each other's: KA01MA0000 is a replacement, not a number from another state.
    EXPECT_FALSE(reg.chkOtherState("KA01MA0000"));
    EXPECT_TRUE(reg.chkReplacement("KA01MA0000"));
    EXPECT_EQ(reg.getOldStatVehNo("KA01MA0001").text("OLD_REGN_NO"), "MH12AB1234");
    EXPECT_EQ(reg.getVehReplDtl("KA01MA0001").text("OLD_REGN_NO"), "KA01MA0000");

    insertRow("ACTION_HEAD", {{"PUR_CD", 19}, {"ACCT_TYPE", "R"}});
    EXPECT_EQ(reg.getHeadAcct(19).text("ACCT_TYPE"), "R");
    insertRow("P1_TAX", {{"VH_CLASS", 7}, {"TAMT", 1500}});
    EXPECT_DOUBLE_EQ(reg.calcP1Tax(7), 1500);
    // A class without a P1_TAX row yields 0, which a caller cannot tell from a tax that is really
    // 0.
    EXPECT_DOUBLE_EQ(reg.calcP1Tax(8), 0);
}

TEST_F(NumbersTest, ApprovedInspectionIsTheOneOfThisChassis)
{
    // Two inspections; only the second vehicle's fitness test is approved.
    insertRow("FITNESS_INFO", {{"F_REG_NO", "P1"}, {"F_CHASI_NO", "CH-1"}, {"FEE_RCPT_NO", "R1"}});
    insertRow("FITNESS_INFO", {{"F_REG_NO", "P2"}, {"F_CHASI_NO", "CH-2"}, {"FEE_RCPT_NO", "R2"}});
    insertRow("VERIFY_DTLS", {{"REGN_NO", "P1"}, {"RCPT_NO", "R1"}, {"PUR_CD", 11}});
    insertRow("VERIFY_DTLS", {{"REGN_NO", "P2"}, {"RCPT_NO", "R2"}, {"PUR_CD", 11}, {"VERIFIED_FLAG", "Y"}});
    // CH-1 must stay empty although an approved row exists, since that row belongs to P2 and R2. A
    // lookup not tied to the inspection's own keys would return it here.
    EXPECT_TRUE(reg.getNewComVehRec("CH-1", true, false, false).isEmpty());
    EXPECT_EQ(reg.getNewComVehRec("CH-2", true, false, false).recordCount(), 1);
    EXPECT_EQ(reg.getNewComVehRec("CH-1", true, true, false).recordCount(),
              1); // other office: no approval needed

    // F_REG_NO holds the receipt R1 here, the same value as FEE_RCPT_NO in CH-1's inspection,
    // while the chassis is equal in both rows.
    insertRow("FITNESS_FEE", {{"F_REG_NO", "R1"}, {"CHASI_NO", "CH-1"}, {"APPL_NAME", "APPLICANT"}});
    const db::Recordset paired = reg.getNewComVehRec("CH-1", false, false, false);
    ASSERT_EQ(paired.recordCount(), 1);
    // The position is checked as well as the name, so APPL_NAME has to stay the first column of
    // this query. Upper-casing keeps the check independent of the case the driver reports.
    EXPECT_EQ(paired.fieldName(0).toUpper(), "APPL_NAME");
    EXPECT_EQ(paired.text("APPL_NAME"), "APPLICANT");
    EXPECT_EQ(reg.getNewComVehRec("CH-1", false, false, true).text("APPL_NAME"), "APPLICANT");

    insertRow("TEMP_APROVE_TRAILER", {{"REGN_NO", "P1"}, {"CHASI_NO", "TRL-1"}});
    EXPECT_EQ(reg.getTrAxle_Temp("P1").text("CHASI_NO"), "TRL-1");
}

TEST_F(NumbersTest, ReceiptRemark)
{
    insertRow("CRR_REMARKS", {{"RECP_NO", "R1"}, {"CRR_REMARK", "CHALLAN 77"}});
    EXPECT_EQ(reg.getCRR_Remarks("R1"), "CHALLAN 77");
    // A receipt without a remark gives an empty text, not an error.
    EXPECT_EQ(reg.getCRR_Remarks("R2"), "");
}

} // namespace
