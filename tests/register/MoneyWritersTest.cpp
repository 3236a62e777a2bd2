// The counter's money writers take the cashier, the day and the amounts from
// the session and the server, whatever their caller hands them: another
// cashier's name, another day, an impossible date or an amount no counter
// takes is refused by name, and nothing at all is written.
#include "FeeRecordsFixture.h"
#include "common/WriterGuard.h"
#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include <QRegularExpression>

#include <functional>
#include <limits>
#include <optional>

namespace {

// Infinity and NaN need cases of their own because ordinary comparisons do not catch them: NaN < 0
// is false, and infinity is not negative.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets up a cashier with an own receipt book and offers two kinds of helper. Some build a posting
// that the writers accept, so that a test can spoil a single value in it. The others run a writer
// and compare the whole database before and after.
class MoneyWritersTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        // The receipt numbers expected in the tests come from this book. It starts at 1, so the
        // first posting that succeeds answers "1", whatever number of refusals went before it.
        addBook({}, 1, 1, 100, "CASH1", "2024-04-01");
        // Only three counters are opened here. Writers behind other menu items need a further
        // grant, which moneyWriters() and the tests make themselves.
        TestDatabase::openCounters("CASH1", {"mnuFee2", "mnuTaxCalc", "mnuNewReg"});
    }

    // A cash receipt of the transfer fee (purpose 39) for KA01AB1234.
    static clsRegistrationFees::AccountPosting transferFee()
    {
        // The fee stands in slot 0 of the fee lines. The cases below change that slot or add to
        // another one, and the rest of the posting stays as cashPosting() made it.
        clsRegistrationFees::AccountPosting p = cashPosting("KA01AB1234");
        p.lines.intFeeCodes[0] = 39;
        p.lines.dblFees[0] = 300;
        return p;
    }

    // Runs a writer that must refuse: its answer names the fault and no row
    // of any table changed.
    void expectRefused(const std::function<QString()> &write, const QString &named)
    {
        // The snapshot has to be taken before the writer runs. It covers the rows of every table,
        // so a used-up receipt number or a half-written posting counts as a change just as a
        // booked fee does.
        const QString before = TestDatabase::everyRow();
        const QString answer = write();
        EXPECT_TRUE(answer.startsWith("Error")) << answer.toStdString();
        EXPECT_TRUE(answer.contains(named)) << answer.toStdString();
        // The snapshots are compared inside EXPECT_TRUE, so a failure reports false instead of
        // printing both copies of the database.
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }

    // A writer that books money, called as its counter calls it but for the
    // user named and the one amount given. A new money writer joins the
    // tables of booked users and amounts by one line here.
    struct MoneyWriter
    {
        const char *name;
        // Writers without a column ignore the amount and book a fixed whole number, so only the
        // user varies for them.
        std::function<QString(const QString &user, double amount)> write;
        // Where the amount goes; none when the writer takes whole numbers only.
        std::optional<MoneyColumn> column;
        // What its refusal of another user says.
        QString userRefusal = QStringLiteral("booked under the logged-in user CASH1");
    };

    // Several of the functions returned here hold the fixture's this pointer, so the list must not
    // outlive the test that asked for it. Each call of a function builds its posting anew, and
    // nothing carries over from one call to the next.
    std::vector<MoneyWriter> moneyWriters()
    {
        // These rights are granted before any writer runs, so that the refusals can be about the
        // user or the amount and not about a menu item the cashier lacks.
        for (const char *item :
             {"mnuTmpRegFee", "mnuDealerMaster", "mnuTaxClear", "mnuRcptCancel", "mnuCorrectTax"})
            TestDatabase::grant("CASH1", item);
        const auto feePosting = [this](const QString &user, double fee) {
            clsRegistrationFees::AccountPosting p = transferFee();
            p.strUserName = user;
            p.lines.dblFees[0] = fee;
            return fees.updateAccount(p);
        };
        const auto provisionalFee = [this](const QString &user, double fee) {
            // Codes, fees and fines are parallel lists with one entry each, and entry 0 of all
            // three belongs to purpose 15.
            clsRegistrationFees::QuorvelFeePosting p;
            p.strVehNo = "TM0001";
            p.strRcptDt = "15-Jun-2024";
            p.strUserName = user;
            p.intFeeCodes = {15};
            p.dblFees = {fee};
            p.dblFines = {0};
            return fees.UpdateQuorvelFee(p);
        };
        const auto paidElsewhere = [this](const QString &user, double fee) {
            clsRegistrationFees::ManualPosting p;
            p.strVehNo = "KA01AB1234";
            p.strOthOffRcptNo = "OTH7";
            // Two dates are in play: the other office issued its receipt on 01-Jun-2024, while the
            // entry is made on the current day, 15-Jun-2024.
            p.strOthOffRcptDt = "01-Jun-2024";
            p.strOthOffname = "RTO MYSURU";
            p.strUserName = user;
            p.strOpDate = "15-Jun-2024";
            p.lines.intFeeCodes[0] = 39;
            p.lines.dblFees[0] = fee;
            return fees.updateManualAccount(p);
        };
        // Turns a small setter into a road tax writer. The setter says which amount of the line is
        // replaced, so tax, fine, rebate and service fee share a single call.
        const auto collect = [](const std::function<void(tax::CollectionLine &, double)> &set) {
            // The setter is captured by value because the returned function is called long after
            // this parameter has gone.
            return [set](const QString &user, double amount) {
                // Starts from a valid tax line of 500. When the setter replaces the fine or the
                // rebate, the tax of 500 stays beside it.
                tax::CollectionLine line = taxLine("KA01AB1234", 500);
                set(line, amount);
                return ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(line)}, "15-Jun-2024", user, "C",
                                                  {}, {}, {});
            };
        };
        // Works like collect for a new vehicle: the setter runs last, so it can overwrite the fee
        // of 600 for purpose 19 or add a road tax amount beside it.
        const auto newVehicle = [](const std::function<void(clsRegistration::NewVehicle &, double)> &set) {
            return [set](const QString &user, double amount) {
                clsRegistration::NewVehicle v;
                v.strChasiNo = "CH1";
                v.strRcptDt = "15-Jun-2024";
                v.strUserName = user;
                v.intFeeCodes = {19};
                v.dblFees = {600};
                v.dblFine = {0};
                set(v, amount);
                return clsRegistration().updateNewVehicle(v);
            };
        };
        const auto manualOrder = [](const QString &user, double amount) {
            // The order carries its amount as text. Three decimals are written so that 100.005
            // reaches the writer as it is; with two decimals the excess digit would be rounded
            // away before the check could see it.
            const QMap<QString, QString> order{{"REGN_NO", "KA01AB1234"},
                                               {"M_TAX_FROM", "01-Jul-2024"},
                                               {"M_TAX58_AMT", QString::number(amount, 'f', 3)},
                                               {"M_TAX59_AMT", "0"},
                                               {"ORDER_NO", "O/1"},
                                               {"ORDER_BY", "RTO"},
                                               {"DEAL_CD", user},
                                               {"OP_DT", "15-Jun-2024"}};
            return ClsTaxSlab().UpdateManualTax(order);
        };
        return {
            {"the fee posting", feePosting, money::kAccountFees},
            {"the provisional number's fee", provisionalFee, money::kAccountFees},
            {"fees paid at another office", paidElsewhere, money::kOtherOfficeAmount},
            {"the road tax's tax", collect([](tax::CollectionLine &l, double a) { l.tax = a; }), money::kTax},
            {"the road tax's fine", collect([](tax::CollectionLine &l, double a) { l.fine = a; }),
             money::kTaxLineFine},
            {"the road tax's rebate", collect([](tax::CollectionLine &l, double a) { l.rebate = a; }),
             money::kTaxRebate},
            {"the tax counter's service fee", collect([](tax::CollectionLine &l, double a) {
                 // Purpose 99 makes this line a service fee. The amount still travels in the tax
                 // field of the line but is booked into the fees of ACCOUNT, which is why the
                 // column named for it is the fee column.
                 l.purCd = 99;
                 l.tax = a;
             }),
             money::kAccountFees},
            {"the welfare fund",
             [](const QString &user, double) {
                 return ClsTaxSlab().UpdateWelfareTax("KA01AB1234", 50, "C", user, "", "", "", "");
             },
             std::nullopt},
            {"the fitness fee",
             [](const QString &user, double) {
                 return clsFitness().updateFitnessFee("KA01AB1234", "CH1", 7, 400, 0, false, "15-Jun-2024",
                                                      "14-Dec-2024", user, "RAVI", "LMV");
             },
             std::nullopt},
            {"a new vehicle's fee",
             newVehicle([](clsRegistration::NewVehicle &v, double a) { v.dblFees = {a}; }),
             money::kAccountFees},
            {"a new vehicle's road tax",
             newVehicle([](clsRegistration::NewVehicle &v, double a) { v.dblRoadTaxVals[0] = a; }),
             money::kTaxCurrent},
            {"a choice number",
             [](const QString &user, double amount) {
                 // The receipt text is left empty, which asks the writer to issue a new receipt.
                 // The same call with a number refers to a receipt issued earlier.
                 QString receipt;
                 QString dated;
                 return clsRegistration().UpdateAdvNoFee("KA01A 0100", "RTO", "10-Jun-2024", "F/1", receipt,
                                                         dated, "ANITA", amount, user, "15-Jun-2024");
             },
             money::kChoiceNumberAmount},
            {"a trade certificate",
             [](const QString &user, double fee) {
                 return clsRegistration().updateTradeCert("DEALER", "15-Jun-2024", "14-Jun-2025", "XY42", 7,
                                                          "AUTO HUB", user, "15-Jun-2024", "MG ROAD", "",
                                                          "MYSURU", 10, "570001", fee, 0, "9");
             },
             money::kTradeCertFee},
            {"a trade certificate's renewal",
             [](const QString &user, double fee) {
                 // The renewal takes its fee as text, unlike the first issue, so it too is written
                 // with three decimals to keep 100.005 intact.
                 return clsRegistration().updateTradeCertRenewal("15-Jun-2024", "14-Jun-2025", "XY42", user,
                                                                 "15-Jun-2024", "9",
                                                                 QString::number(fee, 'f', 3), "0");
             },
             money::kTradeCertFee},
            {"a manual tax order", manualOrder, money::kManualRoadTax},
            {"the stop of a manual order",
             [](const QString &user, double) { return ClsTaxSlab().UpdateStopManualTax("KA01AB1234", user); },
             std::nullopt},
            {"a balance entered by order",
             [](const QString &user, double) {
                 // The balance is a whole number here, so the entry has no column to test for
                 // paise and takes part only in the user checks.
                 TaxClearOrder o;
                 o.strVehNo = "KA01AB1234";
                 o.longBalRT = 100;
                 o.strClearFm = "01-Apr-2024";
                 o.strClearTo = "30-Jun-2024";
                 o.strOpDate = "15-Jun-2024";
                 o.strUser = user;
                 return ClsTaxSlab().UpdateTaxClear(o);
             },
             std::nullopt},
            {"the cancellation of a receipt",
             [this](const QString &user, double) {
                 // This writer words its refusal differently, hence the text of its own at the end
                 // of the entry. The tests that use this list do not book receipt 1 beforehand, so
                 // the user has to be refused before the receipt is looked for.
                 return fees.cancelReceipt("1", "KA01AB1234", "WRONG", false, false, "15-Jun-2024", user);
             },
             std::nullopt, QStringLiteral("cancelled under the logged-in user only")},
            {"the cancellation of a tax receipt",
             [](const QString &user, double) {
                 return ClsTaxSlab().DeleteTaxReceipt("'1'", "", "WRONG", "15-Jun-2024", user, true);
             },
             std::nullopt},
            {"the correction of a tax receipt",
             [](const QString &user, double) {
                 return ClsTaxSlab().CorrectTaxReceipt("1", "KA01AB9999", "WRONG", "15-Jun-2024", user);
             },
             std::nullopt},
        };
    }

    // A refusal of a writer: its answer names the fault and no row of any table changed.
    static void expectNothingWritten(const std::function<QString()> &write, const QString &named)
    {
        // Differs from expectRefused() in asking nothing about how the answer begins; only the
        // named fault and the unchanged rows count.
        const QString before = TestDatabase::everyRow();
        const QString answer = write();
        EXPECT_TRUE(answer.contains(named)) << answer.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
};

TEST_F(MoneyWritersTest, TheFeePostingRefusesAmountsDatesAndCashiersNoCounterTakes)
{
    using Posting = clsRegistrationFees::AccountPosting;
    // A case holds one change to a valid posting and a part of the answer expected for it. The
    // part names the purpose, date or amount at fault, so a refusal for some other reason does not
    // pass.
    struct Case
    {
        const char *name;
        std::function<void(Posting &)> change;
        QString named;
    };
    const std::vector<Case> cases = {
        {"a negative fee beside a larger fine",
         [](Posting &p) {
             // Fee and fine add up to 50, so a check of the total alone would let this through.
             // Every amount has to be tested by itself.
             p.lines.dblFees[0] = -100;
             p.lines.dblFines[0] = 150;
         },
         "The fee of purpose 39 (-100.00) is negative"},
        {"a fine of -100", [](Posting &p) { p.lines.dblFines[0] = -100; },
         "The late fee of purpose 39 (-100.00) is negative"},
        {"an infinite fee", [](Posting &p) { p.lines.dblFees[0] = kInf; }, "is not a number"},
        {"a fee that is no number", [](Posting &p) { p.lines.dblFees[0] = kNaN; }, "is not a number"},
        {"a fee in tenths of a paisa", [](Posting &p) { p.lines.dblFees[0] = 100.005; },
         "has more than two decimals"},
        {"the service fee in tenths of a paisa",
         [](Posting &p) {
             // The service fee goes into slot 5 while slot 0 keeps the valid transfer fee. The
             // answer must name purpose 99, which shows that the later slots are checked too.
             p.lines.intFeeCodes[5] = 99;
             p.lines.dblFees[5] = 10.001;
         },
         "The fee of purpose 99"},
        {"31-Feb", [](Posting &p) { p.strRcptDt = "31-Feb-2024"; },
         "The receipt date \"31-Feb-2024\" is not a date"},
        {"no date", [](Posting &p) { p.strRcptDt = ""; }, "The receipt date \"\" is not a date"},
        {"1800", [](Posting &p) { p.strRcptDt = "15-Jun-1800"; }, "is not today's date 15-Jun-2024"},
        {"9999", [](Posting &p) { p.strRcptDt = "15-Jun-9999"; }, "is not today's date 15-Jun-2024"},
        {"another cashier's name", [](Posting &p) { p.strUserName = "OFFICER"; },
         "booked under the logged-in user CASH1"},
        {"an instrument of no date",
         [](Posting &p) { p.strDraftDtls = {"300", "DD7", "SBI", "31-Feb-2024", "MAIN", "D"}; },
         "The date of the instrument No-DD7 is not a date"},
        {"an instrument dated in the year 24",
         [](Posting &p) { p.strDraftDtls = {"300", "DD7", "SBI", "15-Jun-0024", "MAIN", "D"}; },
         "The date of the instrument No-DD7 15-Jun-0024 is not between 01-Jan-1930 and"},
        {"a negative cash part", [](Posting &p) { p.dblCashAmt = -50; }, "The cash part"},
        {"a period paid up to 31-Feb",
         [](Posting &p) {
             // The start of the period is valid, so only its end can be at fault.
             p.strFeeFromDt[0] = "15-Jun-2024";
             p.strFeeUptoDt[0] = "31-Feb-2025";
         },
         "The end of the period paid by purpose 39 \"31-Feb-2025\" is not a date"},
        {"a period ending before it begins",
         [](Posting &p) {
             // Both dates are real ones, and the fault lies in their order: the end is a year and
             // a day before the start.
             p.strFeeFromDt[0] = "15-Jun-2024";
             p.strFeeUptoDt[0] = "14-Jun-2023";
         },
         "The end of the period paid by purpose 39 (14-Jun-2023) is before the start of the period paid by "
         "purpose 39 "
         "(15-Jun-2024)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with a fresh posting, otherwise the faults of earlier cases would add
        // up and hide which one was refused.
        Posting p = transferFee();
        c.change(p);
        expectRefused([&] { return fees.updateAccount(p); }, c.named);
    }
    // The same receipt as the counter sends it is booked under the cashier, on the day.
    EXPECT_EQ(fees.updateAccount(transferFee()), "1");
    // The query names the receipt, purpose, fee, cashier and day together, so the count is 1 only
    // if a single row has all of them right. The posting before it got number 1, so none of the
    // refusals above had used up a number.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = '1' AND PUR_CD = 39 AND FEES = 300 AND "
                    "DEAL_CD = 'CASH1' AND RECP_DT = '2024-06-15'"),
              1);
}

// The other counters' money writers and the record of fees paid at another
// office, each refused what the session and the server do not hand it.
TEST_F(MoneyWritersTest, EveryMoneyWriterBooksTheLoggedInCashierOnTheServersDay)
{
    ClsTaxSlab slab;
    // Day and user are passed in, and the change edits the line. A case therefore spoils one of
    // the three and leaves the other two valid.
    const auto collect = [&slab](const QString &day, const QString &user,
                                 const std::function<void(tax::CollectionLine &)> &change) {
        tax::CollectionLine line = taxLine("KA01AB1234", 500);
        change(line);
        return slab.UpdateRoadTax({tax::formatCollectionLine(line)}, day, user, "C", {}, {}, {});
    };
    const auto newVehicle = [](const std::function<void(clsRegistration::NewVehicle &)> &change) {
        clsRegistration::NewVehicle v;
        v.strChasiNo = "CH1";
        v.strRcptDt = "15-Jun-2024";
        v.strUserName = "CASH1";
        v.intFeeCodes = {19};
        v.dblFees = {600};
        v.dblFine = {0};
        change(v);
        return clsRegistration().updateNewVehicle(v);
    };
    // The fee is a whole number, so there is no case with paise for this writer, only a negative
    // one.
    const auto fitnessFee = [](qint64 fee, const QString &day, const QString &user) {
        return clsFitness().updateFitnessFee("KA01AB1234", "CH1", 7, fee, 0, false, day, "14-Dec-2024", user,
                                             "RAVI", "LMV");
    };
    // Both dates vary because they follow different rules: the other office's receipt may lie in
    // the past but not after today, while the date of entry has to be today.
    const auto paidElsewhere = [this](const QString &paidOn, const QString &enteredOn, double fee) {
        clsRegistrationFees::ManualPosting p;
        p.strVehNo = "KA01AB1234";
        p.strOthOffRcptNo = "OTH7";
        p.strOthOffRcptDt = paidOn;
        p.strOthOffname = "RTO MYSURU";
        p.strUserName = "CASH1";
        p.strOpDate = enteredOn;
        p.lines.intFeeCodes[0] = 39;
        p.lines.dblFees[0] = fee;
        return fees.updateManualAccount(p);
    };
    const auto choiceNumber = [](const QString &receiptDate, const QString &user, const QString &enteredOn,
                                 double amount, bool newReceipt) {
        // Empty text asks for a new receipt. M77 stands for one issued earlier, which must already
        // hold an unused fee for purpose 60 of this number; no such fee is booked here.
        QString receipt = newReceipt ? QString() : QStringLiteral("M77");
        QString dated = receiptDate;
        return clsRegistration().UpdateAdvNoFee("KA01A 0100", "RTO", "10-Jun-2024", "F/1", receipt, dated,
                                                "ANITA", amount, user, enteredOn);
    };
    // Three dates are passed in: issue and validity, which are compared with each other, and the
    // date of entry, which is compared with the current day.
    const auto tradeCertificate = [](const QString &issued, const QString &validTo, const QString &user,
                                     const QString &enteredOn, double fee) {
        return clsRegistration().updateTradeCert("DEALER", issued, validTo, "XY42", 7, "AUTO HUB", user,
                                                 enteredOn, "MG ROAD", "", "MYSURU", 10, "570001", fee, 0,
                                                 "9");
    };
    // The certificate's counter is not among those opened in SetUp. The grant lets its cases get
    // as far as the checks of user, dates and fee.
    TestDatabase::grant("CASH1", "mnuDealerMaster");
    // Changes nothing, for the cases in which the fault is in the day or the user and the tax line
    // itself is valid.
    const auto none = [](auto &) {};
    struct Case
    {
        const char *name;
        // The calls are stored and run in the loop below, not while the table is built, so each
        // one gets its own snapshot before and after. They refer to the helpers above by
        // reference, which holds because both live in this test.
        std::function<QString()> write;
        QString named;
    };
    // Every case departs from a call that would be booked on 15-Jun-2024 by CASH1. The certificate
    // of 01-Apr-2024 shows why the day is tested separately: its dates agree with one another, but
    // the entry was not made on the current day.
    const std::vector<Case> cases = {
        {"tax for another cashier", [&] { return collect("15-Jun-2024", "OFFICER", none); },
         "booked under the logged-in user CASH1"},
        {"tax dated yesterday", [&] { return collect("14-Jun-2024", "CASH1", none); },
         "The receipt date 14-Jun-2024 is not today's date"},
        {"negative tax",
         [&] { return collect("15-Jun-2024", "CASH1", [](tax::CollectionLine &l) { l.tax = -500; }); },
         "The tax of purpose 58 of KA01AB1234 (-500.00) is negative"},
        {"a fine that is no number",
         [&] { return collect("15-Jun-2024", "CASH1", [](tax::CollectionLine &l) { l.fine = kNaN; }); },
         "The fine of purpose 58 of KA01AB1234 is not a number"},
        {"a surcharge in tenths of a paisa",
         [&] { return collect("15-Jun-2024", "CASH1", [](tax::CollectionLine &l) { l.surcharge = 1.005; }); },
         "has more than two decimals"},
        {"a new vehicle for another cashier",
         [&] { return newVehicle([](clsRegistration::NewVehicle &v) { v.strUserName = "OFFICER"; }); },
         "booked under the logged-in user CASH1"},
        {"a new vehicle on 31-Feb",
         [&] { return newVehicle([](clsRegistration::NewVehicle &v) { v.strRcptDt = "31-Feb-2024"; }); },
         "The receipt date \"31-Feb-2024\" is not a date"},
        {"a new vehicle's negative fee",
         [&] { return newVehicle([](clsRegistration::NewVehicle &v) { v.dblFees = {-600}; }); },
         "The fee of purpose 19 (-600.00) is negative"},
        {"a fitness fee for another cashier", [&] { return fitnessFee(400, "15-Jun-2024", "OFFICER"); },
         "booked under the logged-in user CASH1"},
        {"a fitness fee dated yesterday", [&] { return fitnessFee(400, "14-Jun-2024", "CASH1"); },
         "is not today's date"},
        {"a negative fitness fee", [&] { return fitnessFee(-400, "15-Jun-2024", "CASH1"); },
         "The fitness fee (-400.00) is negative"},
        {"welfare for another cashier",
         [&] { return slab.UpdateWelfareTax("KA01AB1234", 50, "C", "OFFICER", "", "", "", ""); },
         "booked under the logged-in user CASH1"},
        {"negative welfare",
         [&] { return slab.UpdateWelfareTax("KA01AB1234", -50, "C", "CASH1", "", "", "", ""); },
         "The welfare amount (-50.00) is negative"},
        {"another office's receipt of 31-Feb",
         [&] { return paidElsewhere("31-Feb-2024", "15-Jun-2024", 300); },
         "The date of the other office's receipt \"31-Feb-2024\" is not a date"},
        {"another office's receipt of no date", [&] { return paidElsewhere("", "15-Jun-2024", 300); },
         "The date of the other office's receipt \"\" is not a date"},
        {"another office's receipt dated tomorrow",
         [&] { return paidElsewhere("16-Jun-2024", "15-Jun-2024", 300); }, "16-Jun-2024 is after today"},
        {"another office's receipt entered as of yesterday",
         [&] { return paidElsewhere("01-Jun-2024", "14-Jun-2024", 300); }, "The date of entry 14-Jun-2024"},
        {"a choice number for another cashier",
         [&] { return choiceNumber({}, "OFFICER", "15-Jun-2024", 5000, true); },
         "booked under the logged-in user CASH1"},
        {"a choice number entered as of yesterday",
         [&] { return choiceNumber({}, "CASH1", "14-Jun-2024", 5000, true); },
         "The date of entry 14-Jun-2024"},
        {"a negative choice number fee",
         [&] { return choiceNumber({}, "CASH1", "15-Jun-2024", -5000, true); },
         "The amount of the choice number (-5000.00) is negative"},
        {"a choice number fee in tenths of a paisa",
         [&] { return choiceNumber({}, "CASH1", "15-Jun-2024", 5000.005, true); },
         "has more than two decimals"},
        // A receipt issued earlier is dated by its own fee line, whatever the
        // caller says: one that holds no choice-number fee books nothing.
        {"a choice number on an earlier receipt without its fee",
         [&] { return choiceNumber("31-Feb-2024", "CASH1", "15-Jun-2024", 5000, false); },
         "Receipt M77 holds no unused fee for purpose 60 of KA01A 0100"},
        {"a trade certificate for another user",
         [&] { return tradeCertificate("15-Jun-2024", "14-Jun-2025", "OFFICER", "15-Jun-2024", 500); },
         "booked under the logged-in user CASH1"},
        {"a trade certificate entered as of 01-Apr",
         [&] { return tradeCertificate("01-Apr-2024", "31-Mar-2025", "CASH1", "01-Apr-2024", 500); },
         "The date of entry 01-Apr-2024"},
        {"a trade certificate valid up to 31-Feb",
         [&] { return tradeCertificate("15-Jun-2024", "31-Feb-2025", "CASH1", "15-Jun-2024", 500); },
         "The validity of the certificate \"31-Feb-2025\" is not a date"},
        {"a trade certificate ending before it is issued",
         [&] { return tradeCertificate("15-Jun-2024", "14-Jun-2024", "CASH1", "15-Jun-2024", 500); },
         "The validity of the certificate (14-Jun-2024) is before the issue date (15-Jun-2024)"},
        {"a trade certificate's negative fee",
         [&] { return tradeCertificate("15-Jun-2024", "14-Jun-2025", "CASH1", "15-Jun-2024", -500); },
         "The fee of the trade certificate (-500.00) is negative"},
        {"another office's fee in tenths of a paisa",
         [&] { return paidElsewhere("01-Jun-2024", "15-Jun-2024", 100.005); }, "has more than two decimals"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.write, c.named);
    }
    // As the counters send them, the choice number's receipt and the
    // certificate's fee are the cashier's, of the day.
    EXPECT_EQ(choiceNumber({}, "CASH1", "15-Jun-2024", 5000, true), "success1");
    // The same helper that was refused with one wrong value now succeeds, so the refusals came
    // from those values and not from the rest of the call.
    EXPECT_EQ(tradeCertificate("15-Jun-2024", "14-Jun-2025", "CASH1", "15-Jun-2024", 500), "success");
    // One row in the choice number register and one certificate fee make up the 2. Both are looked
    // up by the cashier and the current day.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM FANCY_REGISTER WHERE RECP_DT = '2024-06-15' AND DEAL_CD = 'CASH1'") +
            count("SELECT COUNT(*) FROM TRADE_CERT_FEE WHERE OP_DT = '2024-06-15' AND DEAL_CD = 'CASH1'"),
        2);
    // The other office's receipt with its real date is recorded.
    EXPECT_EQ(paidElsewhere("01-Jun-2024", "15-Jun-2024", 300), "success");
    // The record keeps the two dates apart: 2024-06-01 as the day of the other office's receipt
    // and 2024-06-15 as the day of entry.
    EXPECT_EQ(count("SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'OTH7' AND OFF_RCPT_DT = "
                    "'2024-06-01' AND OP_DT = '2024-06-15' AND DEAL_CD = 'CASH1'"),
              1);
}

// Money is booked under the logged-in user's id exactly as it is stored:
// every money writer refuses any other spelling of it, and any other user.
TEST_F(MoneyWritersTest, EveryMoneyWriterRefusesAnyOtherSpellingOfTheLoggedInUser)
{
    // The first four are the cashier's own id with a blank behind, a blank before, in small
    // letters and in full-width characters. A comparison that trims, ignores case or normalises
    // the text would accept some of them. OFFICER is a different user, and the empty name must not
    // be filled in from the session.
    const QStringList named = {"CASH1 ", " CASH1", "cash1", QString::fromUtf8("ＣＡＳＨ１"), "OFFICER", ""};
    for (const MoneyWriter &writer : moneyWriters())
        for (const QString &user : named) {
            SCOPED_TRACE(std::string(writer.name) + " for \"" + user.toStdString() + "\"");
            // The amount of 100 is whole and positive, so the user is the only thing left to
            // refuse.
            expectNothingWritten([&] { return writer.write(user, 100); }, writer.userRefusal);
        }
}

// An amount the ledger cannot hold exactly is refused by name: any amount
// beyond the paisa, and paise where the column keeps whole rupees.
TEST_F(MoneyWritersTest, EveryMoneyWriterRefusesAnAmountItsColumnCannotHold)
{
    for (const MoneyWriter &writer : moneyWriters()) {
        // Writers without a column are passed over, because they ignore the amount and 100.005
        // would never reach them.
        if (!writer.column)
            continue;
        SCOPED_TRACE(writer.name);
        expectNothingWritten([&] { return writer.write("CASH1", 100.005); }, "has more than two decimals");
        // 1500.50 has no more than two decimals and so passes the check above. Only a column that
        // keeps whole rupees refuses it, and the answer has to name that column.
        if (writer.column->decimals == 0)
            expectNothingWritten([&] { return writer.write("CASH1", 1500.50); },
                                 "(1500.50) has paise, and " + writer.column->name() + " keeps whole rupees");
    }
    // Paise go where the ledger keeps them, exactly.
    clsRegistrationFees::AccountPosting p = transferFee();
    // 300.50 has an exact binary form, as have 75.25 and 10.50 below, so the stored values can be
    // compared with == semantics and no tolerance.
    p.lines.dblFees[0] = 300.50;
    EXPECT_EQ(fees.updateAccount(p), "1");
    EXPECT_EQ(database->scalar("SELECT FEES FROM ACCOUNT WHERE RECP_NO = '1'").toDouble(), 300.50);
    tax::CollectionLine line = taxLine("KA01AB1234", 1500);
    // The paise are put in the surcharge and the tax stays a whole 1500, so both amounts suit
    // their columns.
    line.surcharge = 75.25;
    // The answer is the receipt number with blanks around it, hence trimmed(). It is 2 because the
    // fee above took 1 from the same book.
    EXPECT_EQ(ClsTaxSlab()
                  .UpdateRoadTax({tax::formatCollectionLine(line)}, "15-Jun-2024", "CASH1", "C", {}, {}, {})
                  .trimmed(),
              "2");
    // RD_TAX holds the sum of the receipt, 1500 + 75.25 = 1575.25, while RD_TAXPAID below holds
    // the tax and the surcharge separately.
    EXPECT_EQ(database->scalar("SELECT TAX_AMT FROM RD_TAX WHERE RECP_NO = '2'").toDouble(), 1575.25);
    EXPECT_EQ(
        database->scalar("SELECT TAX || '/' || SURCHARGE FROM RD_TAXPAID WHERE RECP_NO = '2'").toString(),
        "1500/75.25");
    // A service fee with paise is booked at the tax counter as the fee
    // counter books it into the same column: with its paise.
    tax::CollectionLine service = taxLine("KA01AB1234", 10.50, 99);
    EXPECT_EQ(
        ClsTaxSlab()
            .UpdateRoadTax({tax::formatCollectionLine(service)}, "15-Jun-2024", "CASH1", "C", {}, {}, {})
            .trimmed(),
        "3");
    EXPECT_EQ(database->scalar("SELECT FEES FROM ACCOUNT WHERE RECP_NO = '3' AND PUR_CD = 99").toDouble(),
              10.50);
}

// The tax is booked on the logged-in cashier's own book under his id, never
// on the book for all cashiers under another spelling of it.
TEST_F(MoneyWritersTest, TheTaxCollectionTakesTheCashiersOwnBookUnderHisId)
{
    // This second book also starts at 1, so the receipt number alone cannot tell which book was
    // used. The state of this book is therefore checked at the end.
    addBook("A", 1, 1, 100, "-All-", "2024-04-01");
    const QStringList line = {tax::formatCollectionLine(taxLine("KA01AB1234", 500))};
    ClsTaxSlab slab;
    // The trailing blank makes the name differ from the owner of the first book. The writer has to
    // refuse it and must not fall back on the book for all cashiers.
    expectNothingWritten([&] { return slab.UpdateRoadTax(line, "15-Jun-2024", "CASH1 ", "C", {}, {}, {}); },
                         "booked under the logged-in user CASH1");
    EXPECT_EQ(slab.UpdateRoadTax(line, "15-Jun-2024", "CASH1", "C", {}, {}, {}).trimmed(), "1");
    EXPECT_EQ(database->scalar("SELECT DEAL_CD FROM RD_TAX WHERE RECP_NO = '1'").toString(), "CASH1");
    // The common book still stands at 1, so the receipt was taken from the cashier's own book.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RCPTNO_MAST WHERE USER_ID = '-All-' AND CURRENT_NO = 1"), 1);
}

// Each column the amount check names stands in the office's tables with
// room for the decimals the check lets through.
TEST_F(MoneyWritersTest, EveryMoneyColumnHoldsTheDecimalsTheCheckLetsThrough)
{
    // Finds the scale in a declared type: DECIMAL(10,2) gives 2. A type with one number in
    // brackets, or with none, does not match.
    static const QRegularExpression scale(R"(\(\s*\d+\s*,\s*(\d+)\s*\))");
    for (const MoneyColumn &c : money::columns()) {
        SCOPED_TRACE(c.name().toStdString());
        // SQLite offers the table description as a function that can be queried, so the table and
        // column names can be bound as parameters like other values.
        const db::Recordset info = gCnn.query("SELECT type FROM pragma_table_info(?) WHERE name = ?",
                                              {QLatin1String(c.table), QLatin1String(c.column)});
        // No row means that the table or the column does not exist. The test stops here, since
        // there would be no type to read.
        ASSERT_FALSE(info.eof());
        const QString type = info.text("type").toUpper();
        const QRegularExpressionMatch declared = scale.match(type);
        // An integer type keeps no decimals, a declared scale is taken as it stands, and any other
        // type counts as keeping two.
        const int kept = type.startsWith("INT") ? 0 : declared.hasMatch() ? declared.captured(1).toInt() : 2;
        // The check may be stricter than the column but not looser: 0 decimals allowed for a
        // column with scale 2 passes, while 2 decimals for an integer column fails.
        EXPECT_LE(c.decimals, kept) << type.toStdString();
    }
}

} // namespace
