// Every writer of the office guards each input it takes, whoever calls it:
// the user it stamps on a row is the logged-in user, the day of an entry is
// the server's day, the day something was done has come, a free text fits
// its column, an amount is one a ledger holds and a number is whole. One
// table of bad values per guard runs over every writer that takes that input,
// on the demo office as its writers made it; a writer joins a table by one
// line.
#include "WriterInputs.h"
#include "CounterFees.h"
#include "RegisterWritersFixture.h"

#include "admin/clsMaster.h"
#include "auxiliary/clsChallan.h"
#include "auxiliary/clsDL.h"
#include "auxiliary/clsEntryTax.h"
#include "auxiliary/clsInstallment.h"
#include "auxiliary/clsTax.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "printing/CertificateItems.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/ServiceTexts.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/clsPenalty.h"
#include "users/clsCheckUser.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QMap>

#include <cmath>
#include <limits>
#include <tuple>

namespace {

using writerinputs::BadValue;
using writerinputs::TextWriter;
using writerinputs::Writer;

const QString kAdmin = QStringLiteral("ADMIN");

class WriterInputsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        // The demo office is dated from the day it was made; its work goes on that day.
        today = database->scalar("SELECT MAX(ISSUE_DT) FROM RCPTNO_MAST WHERE USER_ID <> '-All-'").toDate();
        ASSERT_TRUE(today.isValid());
        rt::Clock::setFixed(QDateTime(today, QTime(12, 0)));
        TestDatabase::openCounters(kAdmin);
    }
    void TearDown() override
    {
        gstrUserId.clear();
        database.reset();
    }

    QString day(int offset = 0) const { return rt::formatDate(today.addDays(offset)); }

    // A service fee of the vehicle paid today at the counter by the demo's
    // cashier; the administrator works on afterwards.
    QString feeOf(const QString &vehicle, int purCd)
    {
        const QString receipt = payServiceFee(vehicle, purCd, 100, today);
        EXPECT_FALSE(receipt.startsWith("Error")) << receipt.toStdString();
        TestDatabase::openCounters(kAdmin);
        return receipt;
    }

    // The fees the services below use: a surrender of KA01MA1001, a fee of
    // KA01MA1004 taken by mistake, a NOC of KA01AB4401.
    std::tuple<QString, QString, QString> serviceFees()
    {
        return {feeOf("KA01MA1001", 65), feeOf("KA01MA1004", 39), feeOf("KA01AB4401", 1)};
    }

    // The writers that answer a count, a flag or by throwing, answering as the others do.
    static QString answerOf(int saved, const QString &refusal)
    {
        return saved > 0 ? QStringLiteral("success") : refusal;
    }
    static QString reprint(const QString &receipt, const QString &remarks, const QString &user)
    {
        try {
            return answerOf(Print::allowReprint(receipt, remarks, user), QStringLiteral("nothing released"));
        } catch (const db::DbError &error) {
            return error.description();
        }
    }
    static QString exemption(const QString &vehicle, const QString &from, const QString &remark,
                             const QString &user)
    {
        QString refusal;
        return answerOf(ClsTaxSlab().insertTaxExemp(vehicle, from, QString(), QStringLiteral("RTO"),
                                                    QStringLiteral("P1"), from, remark, user, from, &refusal),
                        refusal);
    }

    TaxClearOrder clearance(const QString &vehicle) const
    {
        TaxClearOrder o;
        o.strVehNo = vehicle;
        o.strClearFm = day(-365);
        o.strClearTo = day(-1);
        o.strOrderBy = QStringLiteral("RTO");
        o.strOrderDt = day(-1);
        o.strOrderNo = QStringLiteral("CLR/1");
        o.strRemarks = QStringLiteral("CLEARED BY ORDER");
        o.strUser = kAdmin;
        o.strOpDate = day();
        return o;
    }

    QMap<QString, QString> manualOrder(const QString &vehicle) const
    {
        return {{"REGN_NO", vehicle},      {"M_TAX_FROM", day(-30)}, {"M_TAX58_AMT", "1200"},
                {"M_TAX59_AMT", "300"},    {"ORDER_NO", "MO/1"},     {"ORDER_BY", "RTO"},
                {"REMARKS", "REASSESSED"}, {"DEAL_CD", kAdmin},      {"OP_DT", day()}};
    }

    QStringList nocValues() const
    {
        QStringList v(ServiceTexts::kNocFields);
        v[0] = QStringLiteral("RTO PUNE");
        v[1] = day(30);
        v[7] = QStringLiteral("MH");
        return v;
    }

    std::unique_ptr<TestDatabase> database;
    QDate today;
};

// The user a writer stamps on its row: another user's id, the logged-in
// user's in another spelling, or none, is refused by every writer.
TEST_F(WriterInputsTest, EveryWriterStampsExactlyTheLoggedInUser)
{
    const auto [surrenderFee, wrongFee, nocFee] = serviceFees();
    const clsRegistration reg;
    const std::vector<Writer> writers = {
        {"withholding a number",
         [&](const QString &u) { return reg.updateBlockVeh("KA01MA9001", u, day(), 0, {}); }, kAdmin},
        {"a complaint",
         [&](const QString &u) {
             return reg.updateComplain("KA01MA1001", "", 1, "STOLEN", day(-1), u, "", "");
         },
         kAdmin},
        {"a print of the certificate",
         [&](const QString &u) { return reg.updtRCPrntDtls("KA01MA1001", 19, day(), u, "R1001"); }, kAdmin},
        {"a reprint released", [](const QString &u) { return reprint("R1001", "TORN", u); }, kAdmin},
        {"a surrender",
         [&](const QString &u) {
             return reg.UpdateRCSurr("KA01MA1001", day(-1), "F1", "RTO", "NOT IN USE", "Y", "S1", "N", "",
                                     "N", "", "N", u, day(), surrenderFee);
         },
         kAdmin},
        {"a cancellation of the certificate",
         [&](const QString &u) {
             return reg.UpdateRCCancel("KA01MA1002", day(-1), "F2", "RTO", "SCRAPPED", "RTO", u, day());
         },
         kAdmin},
        {"a receipt cancelled",
         [&](const QString &u) {
             return clsRegistrationFees().cancelReceipt(wrongFee, "KA01MA1004", "WRONG PURPOSE", false, false,
                                                        day(), u);
         },
         kAdmin},
        {"a clearance order",
         [&](const QString &u) {
             TaxClearOrder o = clearance("KA01MA1002");
             o.strUser = u;
             return ClsTaxSlab().UpdateTaxClear(o);
         },
         kAdmin},
        {"a manual tax order",
         [&](const QString &u) {
             QMap<QString, QString> o = manualOrder("KA01MA1001");
             o["DEAL_CD"] = u;
             return ClsTaxSlab().UpdateManualTax(o);
         },
         kAdmin},
        // The order above stands; it is stopped.
        {"a manual tax order stopped",
         [](const QString &u) { return ClsTaxSlab().UpdateStopManualTax("KA01MA1001", u); }, kAdmin},
        {"an exemption", [&](const QString &u) { return exemption("KA01TX4202", day(), "ON DUTY", u); },
         kAdmin},
        {"a tax receipt corrected",
         [&](const QString &u) {
             return ClsTaxSlab().CorrectTaxReceipt("T4303", "KA01HS4301", "TYPO", day(), u);
         },
         kAdmin},
        {"a user's grants",
         [](const QString &u) {
             return clsCheckUser().addAppUser("NEWCLERK", "new-password", "mnuNewReg", 1, u, false, "Clerk",
                                              true);
         },
         kAdmin},
        {"a NOC entry waiting for its decision",
         [&](const QString &u) {
             return reg.updateNOC(nocFee, "KA01AB4401", nocValues(), u, day(), false, "", "", true);
         },
         kAdmin},
        {"a fitness inspection cancelled",
         [&](const QString &u) {
             return clsFitness().UpdateFitCancel("N4101", u, day(), "RTO", "REF1", day(-1), day(-1), "",
                                                 "WRONG TEST", 7);
         },
         kAdmin},
    };
    writerinputs::expectEachRefusesEachBadValue(writers, {{"OFFICER", "logged-in user"},
                                                          {"ADMIN ", "logged-in user"},
                                                          {"admin", "logged-in user"},
                                                          {"", "logged-in user"}});
    // What the saves stamped is the logged-in user.
    EXPECT_EQ(database->scalar("SELECT BLOCKED_BY FROM BLOCK_VEH WHERE REGN_NO = 'KA01MA9001'").toString(),
              kAdmin);
    EXPECT_EQ(database->scalar("SELECT DEAL_CD FROM RC_SURR WHERE REGN_NO = 'KA01MA1001'").toString(),
              kAdmin);
    EXPECT_EQ(database->scalar("SELECT DEAL_CD FROM TEMP_APROVE WHERE RECP_NO = ?", {nocFee}).toString(),
              kAdmin);
}

// An office upgraded with a twin " ADMIN" beside "ADMIN" (kept apart by the
// upgrade): the twin's acts are recorded under " ADMIN" exactly, and his
// rights are his own, never those of the id without the blank.
TEST_F(WriterInputsTest, ATwinsActsAreRecordedUnderHisIdAsStored)
{
    const QString twin = QStringLiteral(" ADMIN");
    database->exec("INSERT INTO USERS (STATE_CD, RTO_CD, USER_ID, COMMENTS, CASE_TWIN, FOLDED_ID) "
                   "VALUES ('KA', 1, ?, 'Twin', 'Y', 'admin')",
                   {twin});
    ASSERT_EQ(clsRegistration().updtRCPrntDtls("KA01MA1001", 19, day(), kAdmin, "R1001"), "success");
    // ADMIN's right to release a reprint is not the twin's.
    gstrUserId = twin;
    EXPECT_FALSE(Print::mayAllowReprint(twin));
    EXPECT_EQ(reprint("R1001", "TORN", twin), "You are not allowed to permit a reprint.");
    for (const char *item : {"mnuRcReprint", "mnuManModels"})
        TestDatabase::grant(twin, QLatin1String(item));
    EXPECT_TRUE(Print::mayAllowReprint(twin));
    EXPECT_EQ(reprint("R1001", "TORN", twin), "success");
    ModelValues model;
    model.intMaker = 101;
    model.strModel = QStringLiteral("TWIN MODEL");
    EXPECT_EQ(clsMaster().updateMaker(model, false, false, {}), "success");
    EXPECT_EQ(
        database->scalar("SELECT REPRINT_ORDER_BY FROM ZEB_RC_REPRINT WHERE RECP_NO = 'R1001'").toString(),
        twin);
    EXPECT_EQ(database->scalar("SELECT DEAL_CD FROM MODELS WHERE MODEL_NAME = 'TWIN MODEL'").toString(),
              twin);
}

// The day an entry is recorded is the server's day: yesterday, no date or
// an impossible one is refused by every writer that takes the day.
TEST_F(WriterInputsTest, EveryEntryIsOfTheServersDay)
{
    const auto [surrenderFee, wrongFee, nocFee] = serviceFees();
    const clsRegistration reg;
    const std::vector<Writer> writers = {
        {"withholding a number",
         [&](const QString &d) { return reg.updateBlockVeh("KA01MA9001", kAdmin, d, 0, {}); }, day()},
        {"a print of the certificate",
         [&](const QString &d) { return reg.updtRCPrntDtls("KA01MA1001", 19, d, kAdmin, "R1001"); }, day()},
        {"a surrender",
         [&](const QString &d) {
             return reg.UpdateRCSurr("KA01MA1001", day(-1), "F1", "RTO", "NOT IN USE", "Y", "S1", "N", "",
                                     "N", "", "N", kAdmin, d, surrenderFee);
         },
         day()},
        {"a cancellation of the certificate",
         [&](const QString &d) {
             return reg.UpdateRCCancel("KA01MA1002", day(-1), "F2", "RTO", "SCRAPPED", "RTO", kAdmin, d);
         },
         day()},
        {"a receipt cancelled",
         [&](const QString &d) {
             return clsRegistrationFees().cancelReceipt(wrongFee, "KA01MA1004", "WRONG PURPOSE", false, false,
                                                        d, kAdmin);
         },
         day()},
        {"a clearance order",
         [&](const QString &d) {
             TaxClearOrder o = clearance("KA01MA1002");
             o.strOpDate = d;
             return ClsTaxSlab().UpdateTaxClear(o);
         },
         day()},
        {"a manual tax order",
         [&](const QString &d) {
             QMap<QString, QString> o = manualOrder("KA01MA1001");
             o["OP_DT"] = d;
             return ClsTaxSlab().UpdateManualTax(o);
         },
         day()},
        {"a tax receipt corrected",
         [](const QString &d) {
             return ClsTaxSlab().CorrectTaxReceipt("T4303", "KA01HS4301", "TYPO", d, kAdmin);
         },
         day()},
        {"a NOC entry waiting for its decision",
         [&](const QString &d) {
             return reg.updateNOC(nocFee, "KA01AB4401", nocValues(), kAdmin, d, false, "", "", true);
         },
         day()},
        {"a fitness inspection cancelled",
         [&](const QString &d) {
             return clsFitness().UpdateFitCancel("N4101", kAdmin, d, "RTO", "REF1", day(-1), day(-1), "",
                                                 "WRONG TEST", 7);
         },
         day()},
    };
    writerinputs::expectEachRefusesEachBadValue(writers, {{day(-1), "is not today's date"},
                                                          {day(1), "is not today's date"},
                                                          {"31-Feb-2024", "is not a date"},
                                                          {"", "is not a date"},
                                                          {"TODAY", "is not a date"}});
    EXPECT_EQ(database->scalar("SELECT OP_DT FROM RC_SURR WHERE REGN_NO = 'KA01MA1001'").toDate(), today);
    // The day begun is the server's (or none, which closes the office's day).
    writerinputs::expectEachRefusesEachBadValue(
        {{"the day begun", [](const QString &d) { return ClsTaxSlab().UpdateTaxParameter(6666, d, 0); },
          day()}},
        {{day(-1), "is not today's date"},
         {day(1), "is not today's date"},
         {"31-Feb-2024", "is not a date"}});
}

// The day something was done (a surrender, a complaint, a cancellation) is
// a real day that has come: tomorrow, no date or an impossible one is refused.
TEST_F(WriterInputsTest, EveryDayOfAnActHasCome)
{
    const QString surrenderFee = feeOf("KA01MA1001", 65);
    const clsRegistration reg;
    const std::vector<Writer> writers = {
        {"a complaint",
         [&](const QString &d) {
             return reg.updateComplain("KA01MA1001", "", 1, "STOLEN", d, kAdmin, "", "");
         },
         day(-1)},
        {"a surrender",
         [&](const QString &d) {
             return reg.UpdateRCSurr("KA01MA1001", d, "F1", "RTO", "NOT IN USE", "Y", "S1", "N", "", "N", "",
                                     "N", kAdmin, day(), surrenderFee);
         },
         day(-1)},
        {"a cancellation of the certificate",
         [&](const QString &d) {
             return reg.UpdateRCCancel("KA01MA1002", d, "F2", "RTO", "SCRAPPED", "RTO", kAdmin, day());
         },
         day(-1)},
        {"a fitness inspection cancelled",
         [&](const QString &d) {
             return clsFitness().UpdateFitCancel("N4101", kAdmin, day(), "RTO", "REF1", day(-1), d, "",
                                                 "WRONG TEST", 7);
         },
         day(-1)},
    };
    std::vector<BadValue> days = {
        {day(1), "is after today"}, {"31-Feb-2024", "is not a date"}, {"", "is not a date"}};
    for (const BadValue &outside : writerinputs::datesOutsideTheOffice())
        days.push_back(outside);
    writerinputs::expectEachRefusesEachBadValue(writers, days);
    // An order is dated a day that has come.
    writerinputs::expectRefusedUnchanged(
        "an order dated tomorrow", day(1),
        [&](const QString &d) {
            TaxClearOrder o = clearance("KA01MA1002");
            o.strOrderDt = d;
            return ClsTaxSlab().UpdateTaxClear(o);
        },
        "is after today");
    // A release before its surrender is refused; on the day after, it is saved.
    const QString releaseFee = feeOf("KA01MA1001", 66);
    writerinputs::expectRefusedUnchanged(
        "a release before its surrender", day(-2),
        [&](const QString &d) {
            return reg.UpdateReleaseRC("KA01MA1001", d, "F3", "RTO", kAdmin, day(), releaseFee);
        },
        "is before the date of surrender");
    EXPECT_EQ(reg.UpdateReleaseRC("KA01MA1001", day(), "F3", "RTO", kAdmin, day(), releaseFee), "success");
}

// A free text one character longer than its column is refused by name; as
// long as the column it is saved.
TEST_F(WriterInputsTest, EveryFreeTextFitsItsColumn)
{
    const QString surrenderFee = feeOf("KA01MA1001", 65);
    const QString wrongFee = feeOf("KA01MA1004", 39);
    const clsRegistration reg;
    const clsMaster master;
    TestDatabase::grant(kAdmin, "mnuRcReprint");
    ASSERT_EQ(reg.updtRCPrntDtls("KA01MA1001", 19, day(), kAdmin, "R1001"), "success");
    const std::vector<TextWriter> writers = {
        {"a complaint",
         [&](const QString &t) {
             return reg.updateComplain("KA01MA1001", "", 1, t, day(-1), kAdmin, "", "");
         },
         300},
        {"a surrender's reason",
         [&](const QString &t) {
             return reg.UpdateRCSurr("KA01MA1001", day(-1), "F1", "RTO", t, "Y", "S1", "N", "", "N", "", "N",
                                     kAdmin, day(), surrenderFee);
         },
         200},
        {"a cancelling authority",
         [&](const QString &t) {
             return reg.UpdateRCCancel("KA01MA1002", day(-1), "F2", "RTO", "SCRAPPED", t, kAdmin, day());
         },
         50},
        {"a reprint's remark", [](const QString &t) { return reprint("R1001", t, kAdmin); }, 500},
        {"a cancellation's reason",
         [&](const QString &t) {
             return clsRegistrationFees().cancelReceipt(wrongFee, "KA01MA1004", t, false, false, day(),
                                                        kAdmin);
         },
         200},
        {"an order's remarks",
         [&](const QString &t) {
             TaxClearOrder o = clearance("KA01MA1002");
             o.strRemarks = t;
             return ClsTaxSlab().UpdateTaxClear(o);
         },
         200},
        {"an exemption's purpose",
         [&](const QString &t) { return exemption("KA01TX4202", day(), t, kAdmin); }, 200},
        {"a user's comment",
         [](const QString &t) {
             return clsCheckUser().addAppUser("NEWCLERK", "new-password", "mnuNewReg", 1, kAdmin, false, t,
                                              true);
         },
         100},
        {"a dealer's name",
         [&](const QString &t) {
             return master.saveDealer(true, clsMaster::nextDealerCode(), "TC-9", t, "", "", {});
         },
         30},
        {"a maker's name", [&](const QString &t) { return master.addMaker(t); }, 50},
        {"a master's description",
         [&](const QString &t) {
             return master.update2("OWCODE", "CODE", "ODESC", 91, true, t, {}, {}, false);
         },
         50, "inserted"},
        {"a cover note",
         [&](const QString &t) { return reg.updateInsurance("KA01MA1002", "NI", 2, day(), day(364), t); },
         30},
        {"a trade certificate's dealer",
         [&](const QString &t) {
             return reg.updateTradeCert("DEALER", day(), day(364), "TC-77", 7, t, kAdmin, day(), "MG ROAD",
                                        "", "BENGALURU", 10, "560001", 0, 0, "");
         },
         100},
    };
    writerinputs::expectEachRefusesTextsBeyondTheirColumn(writers);
    // A reopening's reason, once the cashier has closed his counter.
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_EQ(clsCheckUser().UpdateCashClose("CASHIER", "", "Y", "", ""), "success");
    gstrUserId = kAdmin;
    writerinputs::expectEachRefusesTextsBeyondTheirColumn(
        {{"a reopening's reason",
          [](const QString &t) { return clsCheckUser().UpdateCashClose("CASHIER", "", "N", t, kAdmin); },
          200}});
    // The fee counter's texts, posted by the demo's cashier at his counter.
    TestDatabase::openCounters(QStringLiteral("CASHIER"));
    const clsRegistrationFees fees;
    const auto posted = [](const QString &answer) {
        return answer.startsWith(QLatin1String("Error")) ? answer : QStringLiteral("success");
    };
    const auto serviceFee = [&] {
        clsRegistrationFees::AccountPosting p;
        p.strVehNo = QStringLiteral("KA01MA1003");
        p.strRcptDt = day();
        p.strUserName = QStringLiteral("CASHIER");
        p.lines.intFeeCodes[0] = 54;
        p.lines.dblFees[0] = 100;
        return p;
    };
    const std::vector<TextWriter> counter = {
        {"a receipt's CRR remark",
         [&](const QString &t) {
             clsRegistrationFees::AccountPosting p = serviceFee();
             p.strCRRNo = t;
             return posted(fees.updateAccount(p));
         },
         200},
        {"an applicant's name",
         [&](const QString &t) {
             clsRegistrationFees::AccountPosting p = serviceFee();
             p.applicant.intVhClass = 7;
             p.applicant.strOName = t;
             return posted(fees.updateAccount(p));
         },
         100},
        {"another office's name",
         [&](const QString &t) {
             clsRegistrationFees::ManualPosting p;
             p.strVehNo = QStringLiteral("KA01MA1003");
             p.strOthOffRcptNo = QStringLiteral("OTH7");
             p.strOthOffRcptDt = day(-1);
             p.strOthOffname = t;
             p.strUserName = QStringLiteral("CASHIER");
             p.strOpDate = day();
             p.lines.intFeeCodes[0] = 39;
             p.lines.dblFees[0] = 100;
             return fees.updateManualAccount(p);
         },
         100},
    };
    writerinputs::expectEachRefusesTextsBeyondTheirColumn(counter);
    TestDatabase::openCounters(kAdmin);
    // Texts that are not given but a row cannot do without are refused too.
    const QString another = feeOf("KA01MA1004", 39);
    writerinputs::expectRefusedUnchanged(
        "a cancellation without its reason", "",
        [&](const QString &t) {
            return clsRegistrationFees().cancelReceipt(another, "KA01MA1004", t, false, false, day(), kAdmin);
        },
        "The reason is empty");
    writerinputs::expectRefusedUnchanged(
        "a maker without a name", " ", [&](const QString &t) { return master.addMaker(t); },
        "The maker's name is empty");
}

// Amounts are what a ledger holds: no negative, infinite or undefined
// amount reaches any writer's table.
TEST_F(WriterInputsTest, EveryAmountIsOneALedgerHolds)
{
    const clsMaster master;
    // A new model of maker 101 with one value typed.
    const auto model = [&](const QString &name, double ModelValues::*value) {
        return [&master, name, value](const QString &a) {
            ModelValues v;
            v.intMaker = 101;
            v.strModel = name;
            v.*value = a.toDouble();
            return master.updateMaker(v, false, false, {});
        };
    };
    const std::vector<Writer> writers = {
        {"a manual order's tax",
         [&](const QString &a) {
             QMap<QString, QString> o = manualOrder("KA01MA1001");
             o["M_TAX58_AMT"] = a;
             return ClsTaxSlab().UpdateManualTax(o);
         },
         "1200"},
        {"a model's sale amount", model("NEW MODEL", &ModelValues::dblSaleAmt), "650000"},
        {"a model's laden weight", model("NEW MODEL 2", &ModelValues::dblLdWt), "1500"},
    };
    writerinputs::expectEachRefusesEachBadValue(
        writers, {{"-1", "negative"}, {"nan", "not a number"}, {"inf", "not a number"}});
    // The entry tax answers only whether it saved.
    clsEntryTax::Stay stay;
    stay.strEntryDate = day();
    stay.strUptoDate = day(2);
    stay.strVehCat = QStringLiteral("PS");
    for (const char *bad : {"-1", "nan", "inf"}) {
        const QString before = TestDatabase::everyRow();
        EXPECT_FALSE(clsEntryTax().InsertEntryTaxDetails("R. KUMAR", "MH12AB1", stay, bad, "0", "1001"))
            << bad;
        EXPECT_TRUE(TestDatabase::everyRow() == before) << bad;
    }
    EXPECT_TRUE(clsEntryTax().InsertEntryTaxDetails("R. KUMAR", "MH12AB1", stay, "200", "0", "1001"));
    // Whole-rupee fees and balances: none below zero.
    const std::vector<Writer> whole = {
        {"a fee of the fee master",
         [&](const QString &a) { return master.updateRegFeeMast(a.toInt(), 39, 0); }, "300"},
        {"a fitness fee of the master",
         [&](const QString &a) { return master.updateFitFeeMast(a.toInt(), "LMV"); }, "400"},
        {"a clearance's balance",
         [&](const QString &a) {
             TaxClearOrder o = clearance("KA01MA1002");
             o.longBalRT = a.toLongLong();
             return ClsTaxSlab().UpdateTaxClear(o);
         },
         "1500"},
    };
    writerinputs::expectEachRefusesEachBadValue(whole, {{"-1", "is negative"}});
    // The penalty masters answer only whether they saved: no band or rule
    // takes a negative or undefined rate, ceiling, period or allowance.
    TestDatabase::grant(kAdmin, QStringLiteral("mnuPenaltySlab"));
    clsPenalty penalty;
    const auto saved = [](bool ok) { return ok ? QStringLiteral("success") : QStringLiteral("refused"); };
    const std::vector<Writer> bands = {
        {"a penalty band's percentage",
         [&](const QString &a) {
             return saved(penalty.InsertPenaltySlab(99, 0, 99999, a.toDouble(), 0, 0, 0, 1));
         },
         "2"},
        {"a penalty band's flat ceiling",
         [&](const QString &a) {
             return saved(penalty.UpdatePenaltySlab(99, 1, 0, 99999, 2, 0, 0, a.toDouble(), 1));
         },
         "500"},
    };
    writerinputs::expectEachRefusesEachBadValue(bands,
                                                {{"-1", "refused"}, {"nan", "refused"}, {"inf", "refused"}});
    const auto rule = [&](int allowed, const QString &lastDay) {
        PenaltyParamRecord r;
        r.taxMode = QStringLiteral("Y");
        r.newOld = QStringLiteral("N");
        r.rateMode = QStringLiteral("D");
        r.yrLimitPay = allowed;
        r.penaltyFrom = QStringLiteral("D");
        r.slabFromDate = day();
        r.slabToDate = lastDay;
        return saved(penalty.InsertPenaltyParam(r));
    };
    const std::vector<Writer> counts = {
        {"a penalty band's first period",
         [&](const QString &d) {
             return saved(penalty.UpdatePenaltySlab(99, 1, d.toInt(), 99999, 2, 0, 0, 500, 1));
         },
         "0"},
        {"a penalty rule's allowed days", [&](const QString &d) { return rule(d.toInt(), {}); }, "30"},
    };
    writerinputs::expectEachRefusesEachBadValue(counts, {{"-1", "refused"}});
    writerinputs::expectRefusedUnchanged(
        "a penalty rule ending on no date", "31-Feb-2050", [&](const QString &d) { return rule(30, d); },
        "refused");
}

// A cashier closes his own cash counter; the first log-in of a day opens
// it for that day; a counter closed today opens again only by another
// user's reopening, with its reason.
TEST_F(WriterInputsTest, ACashCounterIsClosedAndOpenedOnlyAsItsRoadsDo)
{
    clsCheckUser users;
    gstrUserId = QStringLiteral("CASHIER");
    ASSERT_EQ(users.UpdateCashClose("CASHIER", day(), "N", "", ""), "success");
    const struct
    {
        const char *name;
        QString user, date, flag;
        QString named;
    } refused[] = {
        {"closing another cashier's counter", "ADMIN", "", "Y", "his own cash counter only"},
        {"a counter neither closed nor open", "CASHIER", "", "X", "not \"X\""},
        {"opening another's counter", "ADMIN", day(), "N", "for today only"},
        {"opening for yesterday", "CASHIER", day(-1), "N", "for today only"},
    };
    for (const auto &r : refused)
        writerinputs::expectRefusedUnchanged(
            r.name, r.flag,
            [&](const QString &flag) { return users.UpdateCashClose(r.user, r.date, flag, "", ""); },
            r.named);
    ASSERT_EQ(users.UpdateCashClose("CASHIER", "", "Y", "", ""), "success");
    writerinputs::expectRefusedUnchanged(
        "opening a counter closed today", day(),
        [&](const QString &d) { return users.UpdateCashClose("CASHIER", d, "N", "", ""); },
        "Cash Counter is Closed");
    gstrUserId = kAdmin;
    EXPECT_EQ(users.UpdateCashClose("CASHIER", "", "N", "LATE RECEIPT", kAdmin), "success");
    EXPECT_EQ(database->scalar("SELECT REOPEN_BY FROM USER_REOPEN WHERE USER_ID = 'CASHIER'").toString(),
              kAdmin);
}

// A writer acts on what the office holds: a purpose the receipt never paid
// is not disposed of, a registration not approved gets no smart card record,
// a certificate is cancelled once, an order no longer in force is not
// stopped, an instalment order with nothing left is not withdrawn.
TEST_F(WriterInputsTest, AWriterActsOnlyOnWhatTheOfficeHolds)
{
    const QString paid = feeOf("KA01MA1004", 39);
    const clsRegistration reg;
    writerinputs::expectRefusedUnchanged(
        "disposing of a purpose the receipt never held", "60",
        [&](const QString &purpose) {
            return clsRegistrationFees().RejectReceiptTransactions(paid, "KA01MA1004", purpose, "WITHDRAWN",
                                                                   kAdmin, false);
        },
        "holds no transaction 60");
    writerinputs::expectRefusedUnchanged(
        "disposing of another vehicle's purpose", "KA01MA1001",
        [&](const QString &vehicle) {
            return clsRegistrationFees().RejectReceiptTransactions(paid, vehicle, "39", "WITHDRAWN", kAdmin,
                                                                   false);
        },
        "of vehicle KA01MA1001");
    EXPECT_EQ(
        clsRegistrationFees().RejectReceiptTransactions(paid, "KA01MA1004", "39", "WITHDRAWN", kAdmin, false),
        "success");

    // The cancellation undoes what its receipt's lines name, whatever its
    // caller says: another vehicle is refused, and the new registration and
    // choice number it claims for the receipt's own vehicle are not undone.
    const QString transfer = feeOf("KA01MC2101", 39);
    const auto cancel = [&transfer](const QString &vehicle, bool claims) {
        return clsRegistrationFees().cancelReceipt(transfer, vehicle, "WRONG VEHICLE", claims, claims,
                                                   rt::formatDate(rt::Clock::today()), kAdmin);
    };
    writerinputs::expectRefusedUnchanged(
        "cancelling a receipt for another vehicle", "KA01MA1004",
        [&](const QString &vehicle) { return cancel(vehicle, true); }, "holds no line of vehicle KA01MA1004");
    const QString registers = database->scalar("SELECT COUNT(*) FROM OWNER").toString() + "/" +
                              database->scalar("SELECT COUNT(*) FROM OWNER_ADMIN").toString();
    EXPECT_EQ(cancel("KA01MC2101", true), "success");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM OWNER").toString() + "/" +
                  database->scalar("SELECT COUNT(*) FROM OWNER_ADMIN").toString(),
              registers);
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM ACCOUNT_CANCEL WHERE RECP_NO = ?", {transfer}).toInt(),
              1);

    QStringList record(57, QStringLiteral("X"));
    record[1] = QStringLiteral("KA01ZZ0001");
    writerinputs::expectRefusedUnchanged(
        "a smart card of no approved registration", {},
        [&](const QString &) { return reg.UpdateSmartCard_RC_BE_TO_BO(record); }, "is not approved");

    ASSERT_EQ(reg.UpdateRCCancel("KA01MA1002", day(-1), "F2", "RTO", "SCRAPPED", "RTO", kAdmin, day()),
              "success");
    writerinputs::expectRefusedUnchanged(
        "a certificate cancelled twice", {},
        [&](const QString &) {
            return reg.UpdateRCCancel("KA01MA1002", day(-1), "F2", "RTO", "SCRAPPED", "RTO", kAdmin, day());
        },
        "is already cancelled");
    writerinputs::expectRefusedUnchanged(
        "stopping no order", {},
        [](const QString &) { return ClsTaxSlab().UpdateStopManualTax("KA01MA1003", kAdmin); },
        "No manual tax order");
    const QString before = TestDatabase::everyRow();
    EXPECT_FALSE(clsInstallment().DeleteInstallments("KA01MA1003", "NO/ORDER"));
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

// Counts and running numbers are whole numbers inside what they count:
// receipt books, the number series, the holidays before a day.
TEST_F(WriterInputsTest, EveryRunningNumberIsWholeAndInsideItsRange)
{
    const clsRegistrationFees fees;
    const clsMaster master;
    const auto book = [&](double first, double current, double last, const QString &holder = kAdmin,
                          const QString &prefix = "ZZ") {
        return [=, &fees](const QString &) {
            return fees.updateReceiptMaster({}, {}, prefix, first, holder, last, false, current);
        };
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *name;
        std::function<QString(const QString &)> write;
        QString named;
    } refused[] = {
        {"a book's first number in halves", book(1.5, 2, 100), "is not a whole number"},
        {"a book's last number no number", book(1, 1, nan), "is not a whole number"},
        {"a book's running number past its end", book(1, 101, 100), "outside the book's numbers"},
        {"a book's running number before its start", book(10, 9, 100), "outside the book's numbers"},
        {"a book for nobody", book(1, 1, 100, "NOBODY"), "is not a user of this office"},
        {"a book's prefix too long", book(1, 1, 100, kAdmin, "ABCDEFGHIJK"), "more than the 10"},
        {"a book's new end no number",
         [&](const QString &) { return fees.updateBook("UPDATE", "AD", 1, 9999, kAdmin, nan); },
         "is not a whole number"},
        {"a series' running number below its range",
         [&](const QString &) { return master.renewSeries("X46", "KA01", "ZZ", 0); },
         "outside the series' numbers"},
        {"a series' running number beyond its range",
         [&](const QString &) { return master.renewSeries("X46", "KA01", "ZZ", 10000); },
         "outside the series' numbers"},
        {"a series another category holds",
         [&](const QString &) { return master.renewSeries("X46", "KA01", "MB", 1); }, "already exist"},
        {"a current series, numbers being allotted from it",
         [&](const QString &) { return master.renewSeries("AL", "KA01", "ZZ", 1); }, "is current"},
        {"holidays below none",
         [](const QString &) { return ClsTaxSlab().UpdateTaxParameter(9999, QString(), -1); }, "is below 0"},
        {"a counter neither open nor closed",
         [](const QString &) { return ClsTaxSlab().UpdateTaxParameter(8888, "YES", 0); }, "not \"YES\""},
    };
    for (const auto &r : refused)
        writerinputs::expectRefusedUnchanged(r.name, {}, r.write, r.named);
    EXPECT_EQ(book(1, 1, 100)({}), "success");
    EXPECT_EQ(master.renewSeries("X46", "KA01", "ZZ", 1), "success");
    EXPECT_EQ(ClsTaxSlab().UpdateTaxParameter(9999, QString(), 2), "success");
}

} // namespace

namespace {

// A new motor cab (class 52) paid for at the fee counter by the
// administrator today, under a number the save makes.
clsRegistration::NewVehicle newCabToday(const QString &chassis, const QString &today)
{
    clsRegistration::NewVehicle v = newCab(QString(), chassis);
    v.strRcptDt = today;
    v.strRegDate = today;
    v.strUserName = kAdmin;
    // The validity the fee screen proposes for it.
    return withProposedValidity(v);
}

// A new vehicle's answer as the others answer: its receipt is a save.
QString savedNewVehicle(const clsRegistration::NewVehicle &v)
{
    const QString answer = clsRegistration().updateNewVehicle(v);
    return answer.startsWith(QLatin1String("Error")) ? answer : QStringLiteral("success");
}

// A new vehicle's fees take a choice number's fee only with the choice number
// it sells: a line of it alone (no screen sells one) would take money for no
// number, and is refused with nothing written; sold with the fee, it is taken.
TEST_F(WriterInputsTest, AChoiceNumbersFeeIsTakenOnlyWithTheNumberItSells)
{
    const auto withTheFee = [](clsRegistration::NewVehicle v) {
        v.intFeeCodes << 60;
        v.dblFees << 5000;
        v.dblFine << 0;
        v.strFeeFromDt << QString();
        v.strFeeUptoDt << QString();
        return v;
    };
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(savedNewVehicle(withTheFee(newCabToday(QStringLiteral("CHCHOICE1"), day()))),
              "Error: Choice Number is not taken at \"Fee - New Vehicle\": no screen of this program sells a "
              "choice number, so its fee would buy none. The vehicle is numbered when its registration is "
              "approved. Nothing was saved.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    clsRegistration::NewVehicle sold = withTheFee(newCabToday(QStringLiteral("CHCHOICE2"), day()));
    sold.strFancyNo = QStringLiteral("KA01MC0777");
    sold.strApprovAuth = QStringLiteral("RTO");
    sold.strAppDt = day(-1);
    EXPECT_EQ(savedNewVehicle(sold), "success");
}

// A choice number is one no vehicle could still bear and the office does not
// withhold: whether sold on a new receipt, sold with a new vehicle's fee or
// given to a new vehicle under a booking made earlier, a number withheld
// (whole or by its digits), given up in a re-assignment, borne before by a
// vehicle from another state, or in the register is refused with the
// number check's own message, nothing written.
TEST_F(WriterInputsTest, AChoiceNumberHeldAnywhereIsNeitherSoldNorGiven)
{
    const clsRegistration reg;
    // KA01MA1001 gives its number up (its re-assignment fee D1003 of the demo)...
    ASSERT_TRUE(reg.reAssignNumber("KA01MA1001", "B", "D1003", kAdmin, day(), "DTO ORDER", "")
                    .startsWith("success-"));
    // ...and a cab from another state comes with its earlier number.
    clsRegistration::NewVehicle fromElsewhere = newCabToday("CHOTHER1", day());
    fromElsewhere.strRegnType = QStringLiteral("O");
    fromElsewhere.blnOtherState = true;
    fromElsewhere.strOldVehNo = QStringLiteral("KA05AB1234");
    fromElsewhere.strPurchaseDt = day(-10);
    ASSERT_EQ(savedNewVehicle(fromElsewhere), "success");

    int chassis = 0;
    const auto newCab = [&](const QString &number, bool bookedWithTheFee) {
        clsRegistration::NewVehicle v = newCabToday(QStringLiteral("CHNEW%1").arg(++chassis), day());
        v.strFancyNo = number;
        if (bookedWithTheFee) {
            v.strApprovAuth = QStringLiteral("RTO");
            v.strAppDt = day(-1);
            v.intFeeCodes << 60;
            v.dblFees << 5000;
            v.dblFine << 0;
            v.strFeeFromDt << QString();
            v.strFeeUptoDt << QString();
        }
        return savedNewVehicle(v);
    };
    const std::vector<Writer> writers = {
        {"a choice number booked on a new receipt",
         [&](const QString &n) {
             QString receipt;
             QString dated;
             const QString answer =
                 reg.UpdateAdvNoFee(n, "RTO", day(-1), "F/1", receipt, dated, "ANITA", 5000, kAdmin, day());
             return answer.startsWith(QLatin1String("success")) ? QStringLiteral("success") : answer;
         },
         "KA01MC0777"},
        {"a choice number sold with a new vehicle's fee", [&](const QString &n) { return newCab(n, true); },
         "KA01MC0778"},
        {"a choice number booked earlier, given to a new vehicle",
         [&](const QString &n) { return newCab(n, false); }, "KA01MC0777"},
    };
    writerinputs::expectEachRefusesEachBadValue(writers,
                                                writerinputs::choiceNumbersHeld("KA01MA1001", "KA05AB1234"));
    // The number check of the backlog entry answers the same for them.
    EXPECT_EQ(reg.IsRegnNoExist("KA01MA1001"), "Registration No Already Re-Assigned!!!");
    EXPECT_EQ(reg.IsRegnNoExist("KA05AB1234"), "Other State Registration No Already Re-Assigned!!!");
    // A number booked is not sold again with a new vehicle's fee.
    ASSERT_EQ(writers[0].write("KA01MC0779"), "success");
    writerinputs::expectRefusedUnchanged(
        "a number booked already, sold with a fee", "KA01MC0779",
        [&](const QString &n) { return newCab(n, true); },
        "Fancy/Choice Registration No Already Assigned!!! Registration No "
        "KA01MC0779 is booked on receipt");
}

// A booking on a receipt issued earlier records the day and the amount of
// that receipt's choice-number fee, whatever its caller says; its free texts
// fit their columns.
TEST_F(WriterInputsTest, ABookingOnAnEarlierReceiptRecordsWhatTheReceiptTook)
{
    QString receipt;
    {
        const TestDatabase::AtCounter yesterday(QStringLiteral("CASHIER"), {}, today.addDays(-1));
        receipt = payServiceFee("KA01MC0555", 60, 4500, today.addDays(-1));
    }
    ASSERT_FALSE(receipt.startsWith("Error")) << receipt.toStdString();
    TestDatabase::openCounters(kAdmin);
    const clsRegistration reg;
    QString rcptNo = receipt;
    QString rcptDt = day();
    ASSERT_EQ(
        reg.UpdateAdvNoFee("KA01MC0555", "RTO", day(-2), "F/2", rcptNo, rcptDt, "ANITA", 1, kAdmin, day()),
        "success" + receipt);
    EXPECT_EQ(rcptDt, day(-1));
    EXPECT_EQ(
        database->scalar("SELECT RECP_DT || '/' || AMOUNT FROM FANCY_REGISTER WHERE RECP_NO = ?", {receipt})
            .toString(),
        rt::isoDate(today.addDays(-1)) + "/4500");

    int number = 600;
    const auto book = [&](const QString &appAuth, const QString &fileNo, const QString &name) {
        QString none;
        QString dated;
        const QString answer = reg.UpdateAdvNoFee(QStringLiteral("KA01MC0%1").arg(++number), appAuth, day(-1),
                                                  fileNo, none, dated, name, 5000, kAdmin, day());
        return answer.startsWith(QLatin1String("success")) ? QStringLiteral("success") : answer;
    };
    const std::vector<TextWriter> texts = {
        {"a booking's approving authority", [&](const QString &t) { return book(t, "F/1", "ANITA"); }, 50},
        {"a booking's file number", [&](const QString &t) { return book("RTO", t, "ANITA"); }, 30},
        {"a booking's applicant", [&](const QString &t) { return book("RTO", "F/1", t); }, 100},
    };
    writerinputs::expectEachRefusesTextsBeyondTheirColumn(texts);
}

// A new vehicle's road tax is booked as the tax counter books it: for two
// real days in order, outside any term the vehicle has paid; the register's
// dates it stores are dates or empty, never a text read as none.
TEST_F(WriterInputsTest, ANewVehiclesTaxAndDatesAreOnesTheCounterTakes)
{
    int chassis = 0;
    const auto taxed = [&](const QString &period) {
        clsRegistration::NewVehicle v = newCabToday(QStringLiteral("CHTAX%1").arg(++chassis), day());
        v.dblRoadTaxVals = {2000, 0, 0, 0, 2000, 2000, 0, 0, 0, 0, 0};
        v.strRdTaxFrom = period.section(QStringLiteral(".."), 0, 0);
        v.strRdTaxUpto = period.section(QStringLiteral(".."), 1, 1);
        return savedNewVehicle(v);
    };
    std::vector<writerinputs::BadValue> periods = writerinputs::taxPeriodsNoCounterTakes(today);
    for (const writerinputs::BadValue &date : writerinputs::datesOutsideTheOffice())
        periods.push_back({day() + ".." + date.value, date.named});
    writerinputs::expectEachRefusesEachBadValue({{"a new vehicle's road tax", taxed, day() + ".." + day(90)}},
                                                periods);

    // Tax alone for a vehicle already in the register, inside the term it paid.
    const QDate paidUpTo = TaxPaidUpTo::of("KA01TX2003");
    ASSERT_TRUE(paidUpTo.isValid() && paidUpTo > today);
    clsRegistration::NewVehicle old = newCabToday("CHTX2003", day());
    old.strVehNo = QStringLiteral("KA01TX2003");
    old.blnVeryOldVeh = true;
    old.dblRoadTaxVals = {2000, 0, 0, 0, 2000, 2000, 0, 0, 0, 0, 0};
    old.strRdTaxFrom = day();
    old.strRdTaxUpto = rt::formatDate(paidUpTo.addDays(30));
    writerinputs::expectRefusedUnchanged(
        "tax of a term paid already", {}, [&](const QString &) { return savedNewVehicle(old); },
        "has already paid tax up to " + rt::formatDate(paidUpTo));

    // The register's dates.
    const auto dated = [&](QString clsRegistration::NewVehicle::*date) {
        return [&chassis, date, this](const QString &d) {
            clsRegistration::NewVehicle v = newCabToday(QStringLiteral("CHDATE%1").arg(++chassis), day());
            v.*date = d;
            return savedNewVehicle(v);
        };
    };
    std::vector<writerinputs::BadValue> dates = writerinputs::datesOutsideTheOffice();
    dates.push_back({"31-Feb-2024", "is not a date"});
    dates.push_back({"TOMORROW", "is not a date"});
    writerinputs::expectEachRefusesEachBadValue(
        {{"a new vehicle's registration date", dated(&clsRegistration::NewVehicle::strRegDate), day()},
         {"a new vehicle's fitness", dated(&clsRegistration::NewVehicle::strFitnessValid), day(29)},
         {"a new vehicle's purchase", dated(&clsRegistration::NewVehicle::strPurchaseDt), ""}},
        dates);
}

// Every writer that books a period of road tax starts it on the first day
// the vehicle owes, as the office holds its tax when the writer runs: a
// start after it would leave the days between unpaid, one on a day paid
// already would charge it twice. The tax counter's collection, the new
// vehicle's save (the tax alone of a vehicle in the register) and the
// payment of the earlier tax class all ask the one judge, on the cab
// KA01TX2003, paid ahead for its year.
TEST_F(WriterInputsTest, EveryWriterThatBooksAPeriodOfRoadTaxStartsItWhereTheVehicleOwes)
{
    const QString cab = QStringLiteral("KA01TX2003");
    // A year from the day a value names, counted from the paid-up day as it
    // stands when the writer runs ("1": the day after it).
    const auto year = [cab](const QString &value) {
        const QDate from = TaxPaidUpTo::of(cab).addDays(value.toInt());
        return std::pair{rt::formatDate(from), rt::formatDate(from.addYears(1).addDays(-1))};
    };
    const auto collection = [&](const QString &value) {
        tax::CollectionLine line;
        line.regNo = cab;
        line.purCd = 58;
        line.taxMode = QStringLiteral("Y");
        std::tie(line.fromDate, line.uptoDate) = year(value);
        line.tax = 1000;
        line.cashAmt = 1000;
        const QString answer = ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(line)}, day(), kAdmin,
                                                          QStringLiteral("C"), {}, {});
        return answer.startsWith(QLatin1String("Error")) ? answer : QStringLiteral("success");
    };
    int chassis = 0;
    const auto newVehicleSave = [&](const QString &value) {
        clsRegistration::NewVehicle v = newCabToday(QStringLiteral("CHTAXFROM%1").arg(++chassis), day());
        v.strVehNo = cab;
        v.blnVeryOldVeh = true;
        v.dblRoadTaxVals = {1000, 0, 0, 0, 1000, 1000, 0, 0, 0, 0, 0};
        std::tie(v.strRdTaxFrom, v.strRdTaxUpto) = year(value);
        return savedNewVehicle(v);
    };
    writerinputs::expectEachRefusesEachBadValue({{"the tax counter's collection", collection, "1"},
                                                 {"a new vehicle's tax alone", newVehicleSave, "1"}},
                                                {{"2", "would leave"}, {"0", "has already paid tax up to"}});

    // The earlier tax class's payment answers no more than that it failed.
    const auto earlierClass = [&](const QString &value) {
        clsTax::RoadTaxPayment p;
        p.strVehNo = cab;
        p.strTaxMode = QStringLiteral("Y");
        p.dblTaxAmt = p.dblTotalTax = 1000;
        p.RecpDt = day();
        std::tie(p.DateFm, p.DateTo) = year(value);
        return clsTax().UpdateRoadTax(p);
    };
    for (const char *refused : {"2", "0"})
        writerinputs::expectRefusedUnchanged("the earlier tax class's payment", refused, earlierClass,
                                             "Failed");
    EXPECT_EQ(earlierClass("1"), "Success");
}

// A cash counter closed is closed for the server's day: a close dated
// another day is refused, and one that names no day closes today also the
// counter opened on an earlier day, so that the next fee is refused.
TEST_F(WriterInputsTest, ACashCounterClosesForTheServersDay)
{
    clsCheckUser users;
    // The cashier's first log-in of yesterday opened his counter for that
    // day, and he works on past midnight (the office's day begun today).
    gstrUserId = QStringLiteral("CASHIER");
    rt::Clock::setFixed(QDateTime(today.addDays(-1), QTime(20, 0)));
    ASSERT_EQ(users.UpdateCashClose("CASHIER", day(-1), "N", "", ""), "success");
    rt::Clock::setFixed(QDateTime(today, QTime(0, 30)));
    writerinputs::expectEachRefusesEachBadValue(
        {{"a cash counter's close",
          [&](const QString &d) { return users.UpdateCashClose("CASHIER", d, "Y", "", ""); }, ""}},
        writerinputs::daysOtherThanToday(today));
    EXPECT_EQ(database->scalar("SELECT CLOSE_CASH_DT FROM USERS WHERE USER_ID = 'CASHIER'").toDate(), today);
    EXPECT_EQ(WriterGuard::counterRefusal(WriterGuard::Counter::Fee), WriterGuard::cashClosedText());
    clsRegistrationFees::AccountPosting fee;
    fee.strVehNo = QStringLiteral("KA01MA1003");
    fee.strRcptDt = day();
    fee.strUserName = QStringLiteral("CASHIER");
    fee.lines.intFeeCodes[0] = 39;
    fee.lines.dblFees[0] = 100;
    writerinputs::expectRefusedUnchanged(
        "the next fee", {}, [&](const QString &) { return clsRegistrationFees().updateAccount(fee); },
        WriterGuard::cashClosedText());
}

// Every date a writer checks is a day a date box takes: a year "0024", a day
// before 1930 or a clearance "to 2999" is refused by every writer taking a
// date, nothing written (the days of an act above are refused so too).
TEST_F(WriterInputsTest, EveryDateIsADayTheOfficeTakes)
{
    const std::vector<Writer> writers = {
        {"a clearance order's last day",
         [&](const QString &d) {
             TaxClearOrder o = clearance("KA01MA1002");
             o.strClearTo = d;
             return ClsTaxSlab().UpdateTaxClear(o);
         },
         day(-1)},
        {"an exemption's last day",
         [&](const QString &d) {
             QString refusal;
             return answerOf(ClsTaxSlab().insertTaxExemp("KA01TX4202", day(), d, "RTO", "P1", day(),
                                                         "ON DUTY", kAdmin, day(), &refusal),
                             refusal);
         },
         day(30)},
        {"a manual order's first day",
         [&](const QString &d) {
             QMap<QString, QString> o = manualOrder("KA01MA1001");
             o["M_TAX_FROM"] = d;
             return ClsTaxSlab().UpdateManualTax(o);
         },
         day(-30)},
        {"a fitness inspection's reference date",
         [&](const QString &d) {
             return clsFitness().UpdateFitCancel("N4101", kAdmin, day(), "RTO", "REF1", d, day(), "",
                                                 "WRONG TEST", 7);
         },
         day(-1)},
    };
    writerinputs::expectEachRefusesEachBadValue(writers, writerinputs::datesOutsideTheOffice());
    // A date the cancellation of an inspection stores is a date, or (the
    // validity it had) none.
    const auto cancelled = [this](const QString &refDt, const QString &prevFitDt) {
        return clsFitness().UpdateFitCancel("N4101", kAdmin, day(), "RTO", "REF1", refDt, day(), prevFitDt,
                                            "WRONG TEST", 7);
    };
    for (const QString &bad : {QStringLiteral(""), QStringLiteral("31-Feb-2024"), QStringLiteral("TOMORROW")})
        writerinputs::expectRefusedUnchanged(
            "an inspection cancelled", bad, [&](const QString &d) { return cancelled(d, QString()); },
            "reference date");
    writerinputs::expectRefusedUnchanged(
        "an inspection cancelled", "31-Feb-2024", [&](const QString &d) { return cancelled(day(-1), d); },
        "fitness validity the inspection gave");
}

// An exemption is entered on the server's day and cleared to a last day not
// before its first.
TEST_F(WriterInputsTest, AnExemptionIsDatedByTheServerAndEndsAfterItBegins)
{
    ClsTaxSlab slab;
    const auto entered = [&](const QString &on) {
        QString refusal;
        return answerOf(slab.insertTaxExemp("KA01TX4202", day(-10), QString(), "RTO", "P1", day(-10),
                                            "ON DUTY", kAdmin, on, &refusal),
                        refusal);
    };
    // Entered on the server's day, whatever day of entry the screen kept since it opened.
    ASSERT_EQ(entered(day(-1)), "success");
    EXPECT_EQ(database->scalar("SELECT OP_DT FROM TAX_EXEM WHERE REGN_NO = 'KA01TX4202'").toDate(), today);
    const auto cleared = [&](const QString &to) {
        return answerOf(slab.updateTaxExemp("KA01TX4202", day(-10), to, day(), "RTO", day(), kAdmin),
                        "refused");
    };
    writerinputs::expectEachRefusesEachBadValue(
        {{"an exemption cleared", cleared, day(-10)}},
        {{day(-11), "refused"}, {"31-Feb-2024", "refused"}, {"31-Dec-2999", "refused"}});
}

} // namespace
