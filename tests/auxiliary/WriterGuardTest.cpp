// The auxiliary writers check, inside their own transaction, that the
// logged-in user holds the item of the screen that writes, and the money
// writers that the counters are open: a clerk without the item, or a cashier
// whose counter was closed meanwhile, stores nothing and uses up no receipt
// number.
#include "common/WriterGuard.h"
#include "AuxiliaryRecords.h"
#include "FeeRecordsFixture.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <functional>
#include <optional>

namespace {

using Counter = WriterGuard::Counter;

// Each refusal is tried on a database where the writer's call has what it needs, so that only the
// missing item or the closed counter can stop it. SetUp stores the records, writers() lists the
// calls, and the two tests run them, comparing the answer, the rows stored and the receipt book.
class AuxiliaryWriterGuardTest : public FeeRecordsTest
{
protected:
    // One writer: the item it needs, the counter when it takes money, its
    // answer when it refuses without a reason (empty: the answer gives the
    // reason), the call, and a count of what the call stores (0 before it).
    struct Writer
    {
        const char *item;
        // Left empty for a writer that takes no money; the closed-counter test skips those.
        std::optional<Counter> counter;
        // Never null, since the tests look at its first character to tell the two kinds of refusal
        // apart.
        const char *failure;
        // Run only when called, so it acts as whichever user the test has made current by then.
        std::function<QString()> write;
        // Also serves as the trace label that tells apart writers sharing one item, such as the
        // two under mnuTaxCalc.
        const char *stored;
    };

    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        // What the refused calls would act on, recorded by CASH1 holding the items.
        for (const char *item :
             {"mnuTaxSlabParm", "mnuTaxSlab", "mnuTaxInstConf", "mnuTaxInstColl", "mnuBlackList"})
            TestDatabase::actAs("CASH1", item);
        ASSERT_EQ(
            tax.UpdateTaxParameters("01-Apr-2024", "31-Mar-2099", "PS", "40", "", "", "", "", "", "", "", ""),
            "Success");
        // UpdateToDate answers "Failed" as well when a kind lacks parameters or slabs, so PS gets
        // both here; otherwise that answer would not show that the guard refused.
        ASSERT_EQ(tax.UpdateTaxSlabs(auxrecords::taxSlab("01-Apr-2024", "31-Mar-2099", 1, 40), "PS"),
                  "Success");
        // ORD/1 is the order the delete writer names; the insert writer uses ORD/2, so its count
        // starts at 0.
        ASSERT_TRUE(installments.InsertInstallments("KA01AB1234", "ORD/1", "01-Jun-2024", "F-9", "RTO",
                                                    "01-Apr-2024", "31-Mar-2025", {"1:2500:15-Jun-2024"}));
        ASSERT_EQ(challans.updateChallan(auxrecords::challan()), "success");
        addBook("C", 1, 1, 100, "CASH1", "2024-06-01");
        // The clerk has a book too, because a road-tax payment by a collector without one also
        // answers "Failed", which would hide the reason being tested.
        addBook("K", 1, 1, 100, "CLERK", "2024-06-01");
    }

    // Turns the bool writers' result into text, so that one QString signature and one comparison
    // with "false" serve them as well.
    static QString answer(bool recorded) { return recorded ? "true" : "false"; }

    std::vector<Writer> writers()
    {
        // Booked without entering the vehicle in the register, which is the
        // owner writer's, refusing on its own.
        clsTax::RoadTaxPayment roadTax = auxrecords::roadTaxPayment();
        roadTax.RegType = 0;
        clsChallan::Challan another = auxrecords::challan();
        // A number of its own keeps the challan stored in SetUp out of this writer's count.
        another.dblChalNo = 502;

        return {
            {"mnuFee2", Counter::Fee, "Failed",
             [] { return clsDL().updateDLFeeData(auxrecords::licenceFee()); },
             "SELECT (SELECT COUNT(*) FROM DL_FEE_DATA) + (SELECT COUNT(*) FROM DL_TEMP)"},
            {"mnuTaxCalc", Counter::Tax, "Failed", [roadTax] { return clsTax().UpdateRoadTax(roadTax); },
             "SELECT (SELECT COUNT(*) FROM RD_TAX) + (SELECT COUNT(*) FROM RD_TAXPAID)"},
            {"mnuTaxCalc", Counter::Tax, "false",
             [] {
                 return answer(clsEntryTax().InsertEntryTaxDetails(
                     "R. Kumar", "MH12AB1", auxrecords::stay("PS", 25, 0), "200", "50", "1001"));
             },
             "SELECT COUNT(*) FROM ENTRY_TAX_PAYMENT"},
            {"mnuTaxInstColl", Counter::Tax, "",
             [] { return clsInstallment().InsertInstallmentPayment(auxrecords::installmentPayment(1)); },
             "SELECT (SELECT COUNT(*) FROM RD_TAX) + (SELECT COUNT(*) FROM TAX_INSTALLMENT_BRKUP WHERE "
             "RECEIPT_NO IS NOT NULL)"},
            {"mnuTaxInstConf", std::nullopt, "false",
             [] {
                 return answer(clsInstallment().InsertInstallments("KA01AB1234", "ORD/2", "01-Jun-2024", "",
                                                                   "", "01-Apr-2025", "31-Mar-2026",
                                                                   {"1:100:01-Jul-2025"}));
             },
             "SELECT COUNT(*) FROM TAX_INSTALLMENT WHERE ORDER_NO = 'ORD/2'"},
            {"mnuTaxInstConf", std::nullopt, "false",
             [] { return answer(clsInstallment().DeleteInstallments("KA01AB1234", "ORD/1")); },
             "SELECT COUNT(*) FROM TAX_INSTALLMENT_BRKUP WHERE DELETE_FLAG = 'Y'"},
            {"mnuTaxSlabParm", std::nullopt, "Failed",
             [] {
                 // SetUp stores parameters and slabs for PS only, so GD rows can come only from
                 // this call and from the slab writer below.
                 return clsTax().UpdateTaxParameters("01-Apr-2099", "31-Mar-2100", "GD", "", "", "", "", "",
                                                     "", "", "", "");
             },
             "SELECT COUNT(*) FROM TAX_PARA_MAST WHERE VH_CAT = 'GD'"},
            {"mnuTaxSlabParm", std::nullopt, "Failed",
             [] { return clsTax().UpdateToDate("30-Sep-2024", "PS"); },
             "SELECT (SELECT COUNT(*) FROM TAX_PARA_MAST WHERE EFF_UPTO = '2024-09-30') + (SELECT COUNT(*) "
             "FROM PS_TAX_MAST WHERE EFF_UPTO = '2024-09-30')"},
            {"mnuTaxSlab", std::nullopt, "Failed",
             [] {
                 return clsTax().UpdateTaxSlabs(auxrecords::taxSlab("01-Apr-2024", "31-Mar-2099", 1, 40),
                                                "GD");
             },
             "SELECT COUNT(*) FROM GOODS_TAX_MAST"},
            {"mnuBlackList", std::nullopt, "", [another] { return clsChallan().updateChallan(another); },
             "SELECT COUNT(*) FROM CHALLAN WHERE CHAL_NO = 502"},
            {"mnuBlackList", std::nullopt, "",
             [] { return clsChallan().DisposeChallan(auxrecords::disposal()); },
             "SELECT (SELECT COUNT(*) FROM CHALLAN_HIST) + (SELECT COUNT(*) FROM VEH_OFFENCE_HIST)"},
        };
    }

    qint64 currentNo(const QString &user)
    {
        // Booking moves this number on: a payment receipted as TX4801 leaves 4802. A book still at
        // 1 has therefore given out no receipt.
        return count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = ?", {user});
    }

    clsTax tax;
    clsInstallment installments;
    clsChallan challans;
};

TEST_F(AuxiliaryWriterGuardTest, AUserWithoutTheScreensItemStoresNothing)
{
    // The clerk's day and counters are open: only the item is missing.
    TestDatabase::actAs("CLERK", "mnuOwnDetails");
    for (const Writer &w : writers()) {
        SCOPED_TRACE(std::string(w.item) + " / " + w.stored);
        const QString refused = w.write();
        // An empty text starts with the terminating zero and takes the else branch, where the
        // answer must name the missing item.
        if (*w.failure)
            EXPECT_EQ(refused, w.failure);
        else
            EXPECT_TRUE(refused.contains(w.item)) << refused.toStdString();
        EXPECT_EQ(count(w.stored), 0);
    }
    EXPECT_EQ(currentNo("CLERK"), 1);
}

TEST_F(AuxiliaryWriterGuardTest, ACounterClosedMeanwhileStopsTheMoneyWriters)
{
    const QString today = rt::formatDate(rt::Clock::today());
    struct Closure
    {
        const char *name;
        std::function<QString(Counter)> close;
        // The text expected after "Error: " from a writer that gives its reason; the others answer
        // their fixed failure text whichever closure applies.
        std::function<QString(Counter)> refusal;
    };
    const std::vector<Closure> closures = {
        {"own cash counter",
         [today](Counter) { return clsCheckUser().UpdateCashClose("CASH1", today, "Y", {}, {}); },
         [](Counter) { return WriterGuard::cashClosedText(); }},
        {"the writer's counter",
         [](Counter counter) {
             TestDatabase::actAs("ADMIN", "mnuDayBegin");
             // The closing row depends on the writer: a Fee writer closes 8888, a Tax writer 7777.
             // The answer is kept so that the user can be switched back before returning.
             const QString answer =
                 ClsTaxSlab().UpdateTaxParameter(counter == Counter::Fee ? 8888 : 7777, "N", 0);
             // Without this the writer would run as ADMIN, and the refusal would no longer be the
             // cashier's.
             gstrUserId = "CASH1";
             return answer;
         },
         [](Counter counter) { return WriterGuard::counterClosedText(counter); }},
    };
    for (const Writer &w : writers()) {
        if (!w.counter)
            continue;
        for (const Closure &c : closures) {
            SCOPED_TRACE(std::string(w.stored) + " / " + c.name);
            // Repeated for every pair, since the previous closure left a counter closed. It also
            // gives CASH1 the writer's item, leaving the closure as the only reason to refuse.
            TestDatabase::openCounters("CASH1", {w.item});
            ASSERT_EQ(c.close(*w.counter), "success");
            const QString refused = w.write();
            // For mnuTaxInstColl, whose failure text is empty, the first closure expects "Error: "
            // followed by cashClosedText(); for mnuTaxCalc the same closure expects just "Failed"
            // or "false".
            EXPECT_EQ(refused, *w.failure ? QString(w.failure) : "Error: " + c.refusal(*w.counter));
            EXPECT_EQ(count(w.stored), 0);
        }
    }
    // Checked once after all the refusals, as a number used up by any of them would still show
    // here.
    EXPECT_EQ(currentNo("CASH1"), 1);
}

} // namespace
