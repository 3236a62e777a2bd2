// Every delete and undo takes the rows of what it undoes, and no row of
// another receipt, case, order or office's payment that the same vehicle, or
// the same number, also holds. The data comes from the writers.
#include "CounterWriters.h"
#include "RegisterWritersFixture.h"
#include "TaxOrders.h"
#include "common/OfficeSchema.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/ApprovalQueue.h"
#include "sqltexts.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include <functional>

namespace {

// The working day handed to the writers as text. It lies inside the quarter 01-Apr-2024 to
// 30-Jun-2024 that the cases pay, and after the 10-Jun-2024 on which the other office's receipts
// are dated.
const QString kDay = QStringLiteral("15-Jun-2024");

// A row count that must stay as it was (and above 0), or fall to 0.
struct Rows
{
    // Lets a case write a row count as a braced pair, or as a triple when the SQL has a ? to bind.
    Rows(const char *what_, const QString &sql_, const QVariantList &params_ = {})
        : what(what_), sql(sql_), params(params_)
    {
    }
    // Holds the pointer and not a copy of the text, so the text must outlive the object; the cases
    // pass string literals.
    const char *what;
    QString sql;
    QVariantList params;
};

class UndoKeysTest : public RegisterWritersTest
{
protected:
    // The table test calls this again before each case, so the rights have to be granted here and
    // not once in a test body: a fresh office would otherwise start without them.
    void SetUp() override
    {
        RegisterWritersTest::SetUp();
        for (const char *item : {"mnuRcptCancel", "mnuDisposeRcpt", "mnuTaxClear", "mnuTaxCalc"})
            grantRight(gstrUserId, QLatin1String(item));
    }

    // The vehicle's road tax of the quarter paid at another office and
    // recorded at the tax counter under that office's receipt.
    QString recordTaxPaidElsewhere(const QString &vehNo, const QString &officeReceipt, double amount)
    {
        // The same amount goes into the collection line and into the other office's payment below,
        // so the two agree. The writer's answer is returned unchecked, because the cases expect
        // success the first time and a text starting with "Error" when the same receipt is offered
        // again.
        tax::CollectionLine line = quarterLine(vehNo, amount);
        // Named so that it lives until the function returns. An unnamed temporary would be
        // destroyed at its own semicolon, before UpdateRoadTax runs.
        const TestDatabase::AtCounter counter(QStringLiteral("OFFICER"), {QStringLiteral("mnuTaxCalc")},
                                              *rt::parseDate(kDay));
        return ClsTaxSlab().UpdateRoadTax(
            {tax::formatCollectionLine(line)}, kDay, QStringLiteral("OFFICER"), QStringLiteral("O"), {},
            tax::formatOtherOfficePayment({"RTO HASSAN", officeReceipt, "10-Jun-2024", amount}));
    }

    // A new cab whose registration's hypothecation was entered by the clerk
    // and approved with it: its number once approved.
    QString approvedWithLoan(const QString &provisional, const QString &chassis, QString *receipt)
    {
        // One receipt carries two purposes, 19 and 50, so that a case can later dispose of purpose
        // 50 while the registration itself stands. The receipt number goes out through the pointer
        // and the allotted number is the return value; the caller needs both, since the undo names
        // the receipt and the checks name the vehicle.
        clsRegistration::NewVehicle paid = newCab(provisional, chassis);
        paid.strHypoCd = "Y";
        // Codes and amounts pair up by position: 19 costs 600 and 50 costs 1500.
        paid.intFeeCodes = {19, 50};
        paid.dblFees = {600, 1500};
        *receipt = reg.updateNewVehicle(withProposedValidity(paid));
        clsRegistration::OwnerDetails entry = shownOwnerDetails(provisional, "New Owner");
        entry.strRcptNo = *receipt;
        entry.strFound = "|blnFoundOwner|";
        entry.strOwnerDtl[31] = "Y";
        // The agreement is one text with its fields parted by "><", and the receipt number comes
        // last. With receipt 1 it ends in "<10-Jun-2024><1".
        entry.colHP = {"HT><CANARA BANK><MG ROAD><BENGALURU><560001><10-Jun-2024><" + *receipt};
        // gstrUserId is shared by the whole program, so it is kept here and put back before the
        // approval. The checks in between are EXPECT and not ASSERT: a failure is recorded but the
        // function goes on, and the officer's name is still restored.
        const QString officer = gstrUserId;
        gstrUserId = "CLERK";
        EXPECT_EQ(reg.updateOwnerDet(entry), "success");
        collectTax(provisional, "Q", "01-Apr-2024", "30-Jun-2024", 900, "OFFICER", kDay);
        gstrUserId = officer;
        // Names the same receipt and purpose 19 that the approval on the next line decides, so it
        // has to come first.
        ApprovalQueue::noteShownCase(*receipt, 19);
        const QString answer = reg.updateOwnerDetVerify(provisional, *receipt, true, "", "OFFICER", kDay);
        EXPECT_TRUE(answer.startsWith("VerifySuccess-")) << answer.toStdString();
        // Cuts off the 14 characters of "VerifySuccess-" and leaves the allotted number. On
        // another answer the cut would give a meaningless rest or an empty text, which is why the
        // prefix is checked first.
        return answer.mid(QStringLiteral("VerifySuccess-").size());
    }

    // A new cab that pays its road tax to 30-Sep-2024 with its registration fees.
    static clsRegistration::NewVehicle withRoadTax(const QString &number, const QString &chassis)
    {
        // Starts from the plain new cab and adds the tax, so the caller still has to pass the
        // result through withProposedValidity before saving it.
        clsRegistration::NewVehicle v = newCab(number, chassis);
        v.dblRoadTaxVals = {500, 0, 0, 0, 500, 500, 0, 0, 0, 0, 0};
        v.strRdTaxFrom = kDay;
        // The cases look for this date again as CLEAR_TO = '2024-09-30', which ties the clearance
        // they count to this payment.
        v.strRdTaxUpto = "30-Sep-2024";
        return v;
    }

    // Runs the query anew on each call, so the same Rows can be counted before and after the undo.
    qint64 rows(const Rows &r) { return count(r.sql, r.params); }

    clsRegistrationFees fees;
};

// One row of the table test. The text that arrange returns is the key handed to undo, kept, gone
// and after, so whatever else a case must remember is captured from the test body.
struct UndoCase
{
    // Shown with a failed check through SCOPED_TRACE, since the cases share one loop and its line
    // numbers would not tell them apart.
    const char *name;
    // Writes the row the undo must keep and the rows it undoes; gives the
    // receipt (or number) the undo names.
    std::function<QString()> arrange;
    std::function<QString(const QString &)> undo;
    // Compared with the whole answer of undo, not with its beginning.
    const char *answer;
    // A function and not a finished list, because the receipt or vehicle number that the queries
    // bind is known only once arrange has run.
    std::function<QList<Rows>(const QString &)> kept;
    std::function<QList<Rows>(const QString &)> gone;
    // What the kept rows still allow or refuse afterwards.
    std::function<void(const QString &)> after;
};

// Runs the cases below one after another through the loop at the end. Each case writes rows that
// an undo with too wide a key would also take, runs the undo, and compares row counts from before
// and after it.
TEST_F(UndoKeysTest, EachUndoTakesItsOwnRowsAndKeepsTheOthersOfTheVehicleAndTheNumber)
{
    // The hypothecation case's vehicle, once approved, and its later receipt.
    QString allotted;
    QString later;
    const QList<UndoCase> cases{
        {"a new registration's receipt cancelled: the tax its vehicle paid at another office stays",
         [&] {
             // The registration comes first and the other office's tax second, so at the time of
             // the cancellation the vehicle holds rows from two receipts.
             const QString receipt = reg.updateNewVehicle(withProposedValidity(newCab("P0001", "CH1")));
             EXPECT_FALSE(recordTaxPaidElsewhere("P0001", "HS9", 900).startsWith("Error"));
             return receipt;
         },
         [&](const QString &receipt) {
             // The first flag is true in the cases that cancel a new vehicle's receipt and false
             // in those that cancel a tax receipt.
             return fees.cancelReceipt(receipt, "P0001", "WRONG CHASSIS", true, false, kDay, "OFFICER");
         },
         "success",
         [](const QString &) {
             return QList<Rows>{{"the other office's payment",
                                 "SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'HS9'"},
                                {"its tax lines", "SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'P0001'"},
                                {"its clearance", "SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'P0001'"}};
         },
         [](const QString &receipt) {
             return QList<Rows>{
                 {"the receipt's fees", "SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = ?", {receipt}},
                 {"the register row", "SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'P0001'"}};
         },
         [&](const QString &) {
             // That office's receipt stays used: it is not booked a second time.
             EXPECT_TRUE(recordTaxPaidElsewhere("P0001", "HS9", 900).startsWith("Error"));
             // count gives the query's single value, so it serves for a sum too. A second booking
             // of the 900 would make it 1800.
             EXPECT_EQ(count("SELECT SUM(TAX_AMT) FROM RD_TAX WHERE R_REG_NO = 'P0001'"), 900);
         }},
        {"a new registration disposed of: the tax its vehicle paid at another office stays",
         [&] {
             const QString receipt = reg.updateNewVehicle(withProposedValidity(newCab("P0002", "CH2")));
             EXPECT_FALSE(recordTaxPaidElsewhere("P0002", "HS10", 900).startsWith("Error"));
             return receipt;
         },
         [&](const QString &receipt) {
             // Disposes of purpose 19, the registration itself, with the last flag true; the
             // hypothecation case below names purpose 50 and passes false.
             return fees.RejectReceiptTransactions(receipt, "P0002", "19", "FORGED INVOICE", "OFFICER", true);
         },
         "success",
         [](const QString &) {
             return QList<Rows>{{"the other office's payment",
                                 "SELECT COUNT(*) FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = 'HS10'"},
                                {"its tax lines", "SELECT COUNT(*) FROM RD_TAX WHERE R_REG_NO = 'P0002'"}};
         },
         [](const QString &) {
             return QList<Rows>{{"the register row", "SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'P0002'"}};
         },
         [&](const QString &) {
             EXPECT_TRUE(recordTaxPaidElsewhere("P0002", "HS10", 900).startsWith("Error"));
         }},
        {"a new registration's hypothecation disposed of: an agreement added on another receipt stays",
         [&] {
             QString receipt;
             allotted = approvedWithLoan("P0003", "CH3", &receipt);
             // A second receipt for the same vehicle and the same purpose 50. Vehicle and purpose
             // therefore match both agreements, and the receipt number is what tells them apart.
             later = payFees(allotted, {{50, 1500}}, "OFFICER");
             const QString officer = gstrUserId;
             gstrUserId = "CLERK";
             EXPECT_EQ(clsHypth().AddMultipleHypthWithOldVersion(
                           later, allotted,
                           {"HT><STATE BANK><MG ROAD><BENGALURU><560001><14-Jun-2024><" + later}, "CLERK",
                           kDay, true),
                       "success");
             gstrUserId = officer;
             return receipt;
         },
         [&](const QString &receipt) {
             // Names the first receipt with the allotted number, because the vehicle no longer
             // goes by the provisional number P0003 once approved.
             return fees.RejectReceiptTransactions(receipt, allotted, "50", "NO LOAN", "OFFICER", false);
         },
         "success",
         [&](const QString &) {
             // The mark in OWNER belongs to the vehicle and not to one agreement: with the later
             // agreement still standing it must stay 'Y'. The later case is counted with
             // VERIFIED_FLAG NULL, so it must also still be waiting and not merely exist.
             return QList<Rows>{{"the later agreement",
                                 "SELECT COUNT(*) FROM HYPTH WHERE FNCR_NM = 'STATE BANK' AND RCPT_NO = ?",
                                 {later}},
                                {"the vehicle's mark",
                                 "SELECT COUNT(*) FROM OWNER WHERE HYPO_CD = 'Y' AND REGN_NO = ?",
                                 {allotted}},
                                {"the later case",
                                 "SELECT COUNT(*) FROM VERIFY_DTLS WHERE PUR_CD = 50 AND VERIFIED_FLAG IS "
                                 "NULL AND RCPT_NO = ?",
                                 {later}}};
         },
         [](const QString &receipt) {
             return QList<Rows>{{"the registration's agreement",
                                 "SELECT COUNT(*) FROM HYPTH WHERE FNCR_NM = 'CANARA BANK' AND RCPT_NO = ?",
                                 {receipt}}};
         },
         {}},
        {"a tax receipt cancelled: another vehicle's clearance order of the same number stays",
         [&] {
             // The order is numbered as the next receipt of the book will be.
             TaxClearOrder order = balanceOrder("KA01MB0005", "01-Apr-2024", "31-Mar-2025", 0);
             // A fresh office gives its first receipt the number 1, so the order of KA01MB0005 and
             // the tax receipt of KA01MB0006 share "1" in TCR_NO. An undo that went by the number
             // alone would take both clearances.
             order.strOrderNo = "1";
             EXPECT_EQ(ClsTaxSlab().UpdateTaxClear(order), "success");
             return collectTax("KA01MB0006", "Q", "01-Apr-2024", "30-Jun-2024", 900, "OFFICER", kDay);
         },
         [&](const QString &receipt) {
             return fees.cancelReceipt(receipt, "KA01MB0006", "WRONG VEHICLE", false, false, kDay, "OFFICER");
         },
         "success",
         [](const QString &) {
             // Vehicle, number and end date are all fixed here, so a clearance that stayed but had
             // its period changed would count as lost.
             return QList<Rows>{
                 {"the order's clearance",
                  "SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01MB0005' AND TCR_NO = '1' AND "
                  "CLEAR_TO = '2025-03-31'"}};
         },
         [](const QString &receipt) {
             return QList<Rows>{
                 {"the receipt's clearance", "SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01MB0006'"},
                 {"the receipt's tax", "SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ?", {receipt}}};
         },
         [&](const QString &) {
             // The kept count alone would not show a history row written for the other vehicle
             // during the cancellation, so that is checked on its own.
             EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR_HIST WHERE REGN_NO = 'KA01MB0005'"), 0);
         }},
        {"a tax receipt cancelled: the same vehicle's later order, numbered as the receipt, stays",
         [&] {
             const QString receipt =
                 collectTax("KA01MB0007", "Q", "01-Apr-2024", "30-Jun-2024", 900, "OFFICER", kDay);
             // Now both vehicle and number are the same for receipt and order. What remains to
             // tell them apart is the period: the receipt pays to 30-Jun-2024, the order clears to
             // 31-Mar-2025.
             TaxClearOrder order = balanceOrder("KA01MB0007", "01-Apr-2024", "31-Mar-2025", 0);
             order.strOrderNo = receipt;
             EXPECT_EQ(ClsTaxSlab().UpdateTaxClear(order), "success");
             return receipt;
         },
         [&](const QString &receipt) {
             return fees.cancelReceipt(receipt, "KA01MB0007", "WRONG AMOUNT", false, false, kDay, "OFFICER");
         },
         "success",
         [](const QString &) {
             return QList<Rows>{{"the order's clearance",
                                 "SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01MB0007' AND "
                                 "CLEAR_TO = '2025-03-31'"}};
         },
         [](const QString &receipt) {
             return QList<Rows>{
                 {"the receipt's tax", "SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ?", {receipt}}};
         },
         {}},
        {"a new vehicle's receipt with its road tax cancelled: the tax's clearance goes with it",
         [&] {
             // The other vehicle pays the same tax to the same date on a receipt of its own. Its
             // clearance must survive the cancellation of the second one.
             EXPECT_FALSE(
                 reg.updateNewVehicle(withProposedValidity(withRoadTax("P0008", "CH8"))).startsWith("Error"));
             return reg.updateNewVehicle(withProposedValidity(withRoadTax("INSP0001", "CH9")));
         },
         [&](const QString &receipt) {
             return fees.cancelReceipt(receipt, "INSP0001", "WRONG CHASSIS", true, false, kDay, "OFFICER");
         },
         "success",
         [](const QString &) {
             return QList<Rows>{
                 {"the other vehicle's clearance",
                  "SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'P0008' AND CLEAR_TO = '2024-09-30'"}};
         },
         [](const QString &receipt) {
             return QList<Rows>{
                 {"the clearance", "SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'INSP0001'"},
                 {"the road tax", "SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = ?", {receipt}}};
         },
         [&](const QString &) {
             // Nothing says the tax is paid: the vehicle pays it again.
             const QString again = reg.updateNewVehicle(withProposedValidity(withRoadTax("INSP0001", "CH9")));
             // A refused save answers with a text that starts with "Error" or with "Vehicle", so
             // both are ruled out.
             EXPECT_FALSE(again.startsWith("Error") || again.startsWith("Vehicle")) << again.toStdString();
         }},
        {"an agreement entered again on its receipt: another vehicle's under an equal number stays",
         [&] {
             // Another office's receipt "1" paid the other vehicle's fee; this
             // office's receipt 1 pays this one's.
             clsRegistrationFees::ManualPosting p;
             // Posts the other office's receipt by hand. Slot 0 of the two line arrays belongs
             // together: code 50 with 1500.
             p.strVehNo = "KA05XX0001";
             p.strOthOffRcptNo = "1";
             p.strOthOffRcptDt = "01-Jun-2024";
             p.strOthOffname = "RTO HASSAN";
             p.strUserName = "OFFICER";
             p.strOpDate = kDay;
             p.lines.intFeeCodes[0] = 50;
             p.lines.dblFees[0] = 1500;
             EXPECT_EQ(fees.updateManualAccount(p), "success");
             addOwner("KA05XX0001", {{"VH_CLASS", 7}});
             addOwner("KA01MB0011", {{"VH_CLASS", 7}});
             const QString receipt = payFees("KA01MB0011", {{50, 1500}}, "OFFICER");
             // The case rests on this equality. If the office's own receipt had another number,
             // the two agreements would differ by number and the check would prove nothing.
             EXPECT_EQ(receipt, "1");
             const QString officer = gstrUserId;
             gstrUserId = "CLERK";
             EXPECT_EQ(clsHypth().AddMultipleHypthWithOldVersion(
                           "1", "KA05XX0001", {"HT><CANARA BANK><MG ROAD><HASSAN><573201><01-Jun-2024><1"},
                           "CLERK", kDay, true),
                       "success");
             // One entry of a number and purpose waits at a time: the other
             // vehicle's is decided (as the officer's approval leaves its
             // queue row) before this one's is entered.
             gCnn.execute(QStringLiteral("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'Y' WHERE RCPT_NO = '1' AND "
                                         "REGN_NO = 'KA05XX0001' AND PUR_CD = 50"));
             // The first entry for this vehicle, dated 14-Jun-2024. The undo step enters it again
             // with 13-Jun-2024, and that date is how the checks tell the replaced agreement from
             // the new one.
             EXPECT_EQ(clsHypth().AddMultipleHypthWithOldVersion(
                           receipt, "KA01MB0011",
                           {"HT><VIJAYA BANK><MG ROAD><BENGALURU><560001><14-Jun-2024><1"}, "CLERK", kDay,
                           true),
                       "success");
             gstrUserId = officer;
             return receipt;
         },
         [&](const QString &receipt) {
             const QString officer = gstrUserId;
             gstrUserId = "CLERK";
             // The undo here is not a cancellation but a second entry on the same receipt: it has
             // to take out the vehicle's earlier agreement before it writes the new one.
             const QString answer = clsHypth().AddMultipleHypthWithOldVersion(
                 receipt, "KA01MB0011", {"HT><VIJAYA BANK><MG ROAD><BENGALURU><560001><13-Jun-2024><1"},
                 "CLERK", kDay, true);
             gstrUserId = officer;
             return answer;
         },
         "success",
         [](const QString &) {
             return QList<Rows>{
                 {"the other vehicle's agreement",
                  "SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = 'KA05XX0001' AND RCPT_NO = '1'"}};
         },
         [](const QString &) {
             return QList<Rows>{
                 {"the agreement entered first",
                  "SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = 'KA01MB0011' AND H_FRDT = '2024-06-14'"}};
         },
         [&](const QString &) {
             // Exactly one row, so the new entry was written and was not doubled.
             EXPECT_EQ(
                 count("SELECT COUNT(*) FROM HYPTH WHERE H_REG_NO = 'KA01MB0011' AND H_FRDT = '2024-06-13'"),
                 1);
         }},
        {"a waiting line named by its number alone: the same cashier's vehicle moved to that number stays",
         [&] {
             ClsTaxSlab slab;
             // A line kept without a vehicle, removed at one workstation; its
             // number meanwhile taken by a vehicle's line at another.
             EXPECT_EQ(slab.UpdateTmpRoadTax(2, "without vehicle", "", "", "", "OFFICER", ""), 1);
             EXPECT_EQ(slab.UpdateTmpRoadTax(1, "vehicle", "", "", "", "OFFICER", "KA01TX4201"), 1);
             return QStringLiteral("1");
         },
         [&](const QString &number) {
             // The key travels as text like in the other cases and is turned back into a number
             // here. The expected answer is 1 although both lines stay, so the answer does not
             // show whether a line went; the kept counts do.
             return QString::number(ClsTaxSlab().DeleteTmpRoadTax(number.toDouble(), "OFFICER"));
         },
         "1",
         [](const QString &) {
             return QList<Rows>{
                 {"the vehicle's line", "SELECT COUNT(*) FROM RD_TAX_TMP WHERE REGN_NO = 'KA01TX4201'"},
                 {"the line without a vehicle", "SELECT COUNT(*) FROM RD_TAX_TMP WHERE REGN_NO IS NULL"}};
         },
         [](const QString &) { return QList<Rows>{}; },
         [&](const QString &) {
             EXPECT_EQ(ClsTaxSlab().DeleteTmpRoadTax(2, "OFFICER"), 1);
             EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX_TMP WHERE REGN_NO IS NULL"), 0);
             EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX_TMP WHERE REGN_NO = 'KA01TX4201'"), 1);
         }},
    };
    for (const UndoCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh office.
        TearDown();
        // The framework has already set up once before the test body, so each round first tears
        // down and then sets up. The last office is left for the framework's own TearDown. Members
        // of the fixture object such as fees are not built anew between cases.
        SetUp();
        const QString key = c.arrange();
        // A failed arrange ends the whole test here, cases after it included, because without a
        // key the undo and its counts would mean nothing.
        ASSERT_FALSE(key.isEmpty() || key.startsWith("Error")) << key.toStdString();
        // Both lists are built once and used on both sides of the undo, so the same SQL with the
        // same values is compared.
        const QList<Rows> kept = c.kept(key);
        const QList<Rows> gone = c.gone(key);
        QList<qint64> before;
        for (const Rows &r : kept) {
            before << rows(r);
            // A query that matches nothing would be 0 before and 0 after and would pass without
            // testing anything; the same holds for the rows that must go.
            EXPECT_GT(before.last(), 0) << r.what;
        }
        for (const Rows &r : gone)
            EXPECT_GT(rows(r), 0) << r.what;
        EXPECT_EQ(c.undo(key), QLatin1String(c.answer));
        // before was filled in the order of kept, so the index pairs them. The counts must be
        // equal, so an undo that adds a row fails as well as one that takes a row.
        for (qsizetype i = 0; i < kept.size(); ++i)
            EXPECT_EQ(rows(kept[i]), before[i]) << kept[i].what;
        for (const Rows &r : gone)
            EXPECT_EQ(rows(r), 0) << r.what;
        // Some cases give {} here, and calling an empty std::function throws.
        if (c.after)
            c.after(key);
    }
}

// An office of the previous release holds its new vehicles' clearances
// without a receipt number (the save wrote none): written here through the
// writers, then given back the shape that release wrote. Brought forward,
// each is tied to the receipt that paid it, one a cancellation left behind
// goes, and one that no line tells apart stays as it was.
TEST_F(UndoKeysTest, AnOfficeBroughtForwardTiesItsNewVehiclesClearancesToTheirReceipts)
{
    const auto withTax = [this](const QString &number, const QString &chassis) {
        return reg.updateNewVehicle(withProposedValidity(withRoadTax(number, chassis)));
    };
    const QString first = withTax("P0021", "CH21");
    const QString second = withTax("P0022", "CH22");
    const QString cancelled = withTax("P0023", "CH23");
    // An order that never had a number, for a vehicle outside the P00 series. It stands for the
    // clearance that the migration must leave as it is.
    TaxClearOrder unnumbered = balanceOrder("KA01MB0024", "01-Apr-2024", "31-Mar-2025", 0);
    unnumbered.strOrderNo.clear();
    ASSERT_EQ(ClsTaxSlab().UpdateTaxClear(unnumbered), "success");
    // The pattern reaches P0021, P0022 and P0023 but not KA01MB0024.
    database->exec("UPDATE TAX_CLEAR SET TCR_NO = NULL WHERE REGN_NO LIKE 'P00%'");
    // Cancelled under that release, its clearance stayed.
    ASSERT_EQ(fees.cancelReceipt(cancelled, "P0023", "WRONG CHASSIS", true, false, kDay, "OFFICER"),
              "success");
    // With TCR_NO empty the cancellation could not tie the clearance to its receipt, so the row is
    // left over. This is the state the migration has to clear up, so it is made sure of first.
    ASSERT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'P0023'"), 1);

    // Runs the one step under test by its "0070_" prefix, not the whole list. If no name matched,
    // nothing would run, and the receipt numbers checked next would still be NULL.
    const auto upgrade = [] {
        for (const dbtexts::Migration &script : dbtexts::migrations())
            if (QLatin1String(script.name).startsWith(QLatin1String("0070_")))
                OfficeSchema::runMigration(gCnn, script);
    };
    upgrade();
    EXPECT_EQ(database->scalar("SELECT TCR_NO FROM TAX_CLEAR WHERE REGN_NO = 'P0021'").toString(), first);
    EXPECT_EQ(database->scalar("SELECT TCR_NO FROM TAX_CLEAR WHERE REGN_NO = 'P0022'").toString(), second);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'P0023'"), 0);
    // COALESCE lets NULL and an empty text both count as having no number, since either may be
    // what the order's save stored.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01MB0024' AND COALESCE(TCR_NO, '') = ''"),
        1);
    // A picture of the whole database after the first run. The second run must leave it unchanged,
    // which shows that the step can be repeated without harm to rows it has already tied.
    const QString after = TestDatabase::everyRow();
    upgrade();
    // Compared inside EXPECT_TRUE, so a failure does not print both pictures in full.
    EXPECT_TRUE(TestDatabase::everyRow() == after);

    // Cancelled now, the receipt takes its clearance, and only its own.
    EXPECT_EQ(fees.cancelReceipt(first, "P0021", "WRONG CHASSIS", true, false, kDay, "OFFICER"), "success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'P0021'"), 0);
    // One row each for P0022 and KA01MB0024, so the expected total is 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO IN ('P0022', 'KA01MB0024')"), 2);
    // Nothing says the cancelled vehicles paid: they pay again.
    for (const auto &[vehicle, chassis] : {std::pair{"P0021", "CH21"}, std::pair{"P0023", "CH23"}}) {
        // P0021 was cancelled after the migration and P0023 before it. Both come back with their
        // old number and chassis, so a clearance or register row left behind by either path could
        // show up here as a refusal.
        const QString again = withTax(QLatin1String(vehicle), QLatin1String(chassis));
        EXPECT_FALSE(again.startsWith("Error") || again.startsWith("Vehicle")) << again.toStdString();
    }
}

} // namespace
