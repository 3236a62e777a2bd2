// A collection books road tax from the first day the vehicle owes, as the
// database holds the vehicle's tax inside the collection's transaction, and
// only while the vehicle's tax is what the screen (or the buffer) saw.
#include "LedgerFixture.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/db/Connection.h"

#include <functional>

namespace {

class CollectionStartTest : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAllBook("T", 1, 500);
    }

    // A quarter (or any period) of road tax of the vehicle, paid through the collection.
    void paid(const QString &regNo, const QString &from, const QString &upto, double tax = 500)
    {
        ASSERT_EQ(tax::parseReceiptList(save({text(period(regNo, from, upto, tax))})).size(), 1)
            << regNo.toStdString() << " " << from.toStdString();
    }
    static tax::CollectionLine period(const QString &regNo, const QString &from, const QString &upto,
                                      double tax = 500, const QString &mode = "Q", int purCd = 58)
    {
        tax::CollectionLine line = taxLine(regNo, tax, purCd, mode);
        line.fromDate = from;
        line.uptoDate = upto;
        return line;
    }
    // A quarter of another head (additional tax 59, special tax 97).
    static tax::CollectionLine headPeriod(int purCd, const QString &regNo, const QString &from,
                                          const QString &upto)
    {
        return period(regNo, from, upto, 50, "Q", purCd);
    }
    // A quarter of another head paid through the collection.
    void paidHead(int purCd, const QString &regNo, const QString &from, const QString &upto)
    {
        ASSERT_EQ(tax::parseReceiptList(save({text(headPeriod(purCd, regNo, from, upto))})).size(), 1)
            << regNo.toStdString() << " " << from.toStdString();
    }
    // One vehicle's line saved by the counter whose look-up read the tax state seen.
    QString saveSeen(const tax::CollectionLine &line, const QString &seen)
    {
        const TestDatabase::AtCounter counter("CASH1", {"mnuTaxCalc"});
        return slab.UpdateRoadTax({text(line)}, "15-Jun-2024", "CASH1", "C", {}, {}, {},
                                  {{line.regNo, seen}});
    }
    // An exemption entered by the logged-in officer; no end leaves it open.
    void exempt(const QString &regNo, const QString &from, const QString &to)
    {
        QString refusal;
        ASSERT_EQ(
            slab.insertTaxExemp(regNo, from, to, "RTO", "EX/1", "10-Jun-2024", "", gstrUserId, "", &refusal),
            1)
            << refusal.toStdString();
    }
    // A conversion approved on 15-Jun-2024 (its receipt CV1): the approval's
    // step that starts the vehicle's road tax afresh that day.
    static void startedAfresh(const QString &regNo)
    {
        db::Transaction transaction(gCnn);
        ASSERT_EQ(TaxStartsAfresh::apply(regNo, "CV1", QDate(2024, 6, 15), "conversion", 49, nullptr), "");
        transaction.commit();
    }
};

// One table of the shapes a vehicle's tax takes: the period starts on the
// first day the vehicle owes, or later only where no day before it is owed;
// for every head that keeps a paid-up day of its own, the first day that
// head owes.
TEST_F(CollectionStartTest, APeriodOfEveryHeadStartsWhereTheVehicleOwesThatHead)
{
    using Shape = std::function<void(const QString &)>;
    const Shape paidQ2 = [this](const QString &v) { paid(v, "01-Apr-2024", "30-Jun-2024"); };
    const Shape addlQ2 = [this](const QString &v) { paidHead(59, v, "01-Apr-2024", "30-Jun-2024"); };
    const auto then = [](Shape first, Shape second) {
        return [first, second](const QString &v) {
            first(v);
            second(v);
        };
    };
    const auto exempted = [this](const char *from, const char *to) {
        return [this, from, to](const QString &v) { exempt(v, from, to); };
    };
    const auto balance = [this](const char *from, const char *to, qint64 due) {
        return [this, from, to, due](const QString &v) { orderBalance(v, from, to, due); };
    };
    const Shape afresh = [](const QString &v) { startedAfresh(v); };
    const struct
    {
        const char *name;
        Shape before;
        tax::CollectionLine line;
        QString refusal; // empty: the period is booked
    } cases[] = {
        {"a gap after the paid-up day", paidQ2, period("GAP", "01-Aug-2024", "31-Oct-2024"),
         "The road tax of Registration No GAP is owed from 01-Jul-2024: "
         "a period from 01-Aug-2024 would leave 01-Jul-2024 to 31-Jul-2024 unpaid. Collect the tax from "
         "01-Jul-2024."},
        {"a start inside the cleared period", paidQ2, period("INSIDE", "01-Jun-2024", "31-Aug-2024"),
         "Vehicle INSIDE has already paid tax up to 30-Jun-2024."},
        {"the first day owed", paidQ2, period("NEXT", "01-Jul-2024", "30-Sep-2024"), ""},
        {"the next period in advance",
         then(paidQ2, [this](const QString &v) { paid(v, "01-Jul-2024", "30-Sep-2024"); }),
         period("ADVANCE", "01-Oct-2024", "31-Dec-2024"), ""},
        {"after an exemption", then(paidQ2, exempted("01-Jul-2024", "31-Jul-2024")),
         period("EXEMPT", "01-Aug-2024", "31-Oct-2024"), ""},
        {"across an exemption", then(paidQ2, exempted("01-Jul-2024", "31-Jul-2024")),
         period("ACROSS", "01-Jul-2024", "30-Sep-2024"), ""},
        {"an exemption ending before the start", then(paidQ2, exempted("01-Jul-2024", "15-Jul-2024")),
         period("SHORT", "01-Aug-2024", "31-Oct-2024"),
         "The road tax of Registration No SHORT is owed from 16-Jul-2024: "
         "a period from 01-Aug-2024 would leave 16-Jul-2024 to 31-Jul-2024 unpaid. Collect the tax from "
         "16-Jul-2024."},
        {"an open exemption", then(paidQ2, exempted("01-Jul-2024", "")),
         period("OPEN", "01-Oct-2024", "31-Dec-2024"), ""},
        {"the new start of a conversion", then(paidQ2, afresh), period("NEW", "15-Jun-2024", "30-Sep-2024"),
         ""},
        {"the old class's next quarter after a conversion", then(paidQ2, afresh),
         period("OLD", "01-Jul-2024", "30-Sep-2024"),
         "The road tax of Registration No OLD is owed from 15-Jun-2024: "
         "a period from 01-Jul-2024 would leave 15-Jun-2024 to 30-Jun-2024 unpaid. Collect the tax from "
         "15-Jun-2024."},
        {"a vehicle never cleared, from its registration", [](const QString &) {},
         period("NEVER", "15-Jan-2020", "31-Mar-2020"), ""},
        {"a vehicle never cleared, from a later day",
         [this](const QString &v) {
             // Registered on 15-Jan-2020, bought five days before: its tax
             // is owed from its registration.
             database->exec(QStringLiteral("INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, "
                                           "PURCHASE_DT, O_NAME) VALUES ('KA', 1, '%1', '2020-01-15', "
                                           "'2020-01-10', 'OWNER')")
                                .arg(v));
         },
         period("LATER", "01-Apr-2024", "30-Jun-2024"),
         "The road tax of Registration No LATER is owed from 15-Jan-2020: a period from 01-Apr-2024 would "
         "leave 15-Jan-2020 to 31-Mar-2024 unpaid. Collect the tax from 15-Jan-2020."},
        // Every head that keeps a paid-up day of its own starts where that head owes next.
        {"additional tax: a gap after its own paid-up day", addlQ2,
         headPeriod(59, "AGAP", "01-Aug-2024", "31-Oct-2024"),
         "The additional tax of Registration No AGAP is owed from 01-Jul-2024: "
         "a period from 01-Aug-2024 would leave 01-Jul-2024 to 31-Jul-2024 unpaid. Collect the tax from "
         "01-Jul-2024."},
        {"additional tax: its first day owed", addlQ2, headPeriod(59, "ANEXT", "01-Jul-2024", "30-Sep-2024"),
         ""},
        {"additional tax: after an exemption", then(addlQ2, exempted("01-Jul-2024", "31-Jul-2024")),
         headPeriod(59, "AEXEMPT", "01-Aug-2024", "31-Oct-2024"), ""},
        {"additional tax: a start inside its cleared period", addlQ2,
         headPeriod(59, "AINSIDE", "01-Jun-2024", "31-Aug-2024"),
         "Vehicle AINSIDE has already paid tax up to 30-Jun-2024."},
        {"additional tax never collected: with the road tax", paidQ2,
         headPeriod(59, "AFIRST", "01-Jul-2024", "30-Sep-2024"), ""},
        {"special tax: a gap after its own paid-up day",
         [this](const QString &v) { paidHead(97, v, "01-Apr-2024", "30-Jun-2024"); },
         headPeriod(97, "SGAP", "01-Aug-2024", "31-Oct-2024"),
         "The special tax of Registration No SGAP is owed from 01-Jul-2024: "
         "a period from 01-Aug-2024 would leave 01-Jul-2024 to 31-Jul-2024 unpaid. Collect the tax from "
         "01-Jul-2024."},
        {"the balance of a partly paid period", then(paidQ2, balance("01-Apr-2024", "30-Jun-2024", 300)),
         balanceLine("PART", "01-Apr-2024", "30-Jun-2024", 300), ""},
        {"the balance of an earlier period", then(paidQ2, balance("01-Apr-2023", "31-Mar-2024", 700)),
         balanceLine("EARLIER", "01-Apr-2023", "31-Mar-2024", 700), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.before(c.line.regNo);
        const QString before = TestDatabase::everyRow();
        const QString answer = save({text(c.line)});
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(tax::parseReceiptList(answer).size(), 1) << answer.toStdString();
        } else {
            EXPECT_EQ(refusal(answer), c.refusal);
            EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing written";
        }
    }
}

// A screen saves what it showed: the tax state its look-up read must still
// be the vehicle's when the collection books it, whatever changed it since
// (another receipt, its cancellation, an approval that started the tax
// afresh, an exemption, an officer's order). Nothing is written; the state
// read again is saved.
TEST_F(CollectionStartTest, ACollectionFromAScreenThatNoLongerShowsTheVehiclesTaxIsRefused)
{
    const struct
    {
        const char *name;
        std::function<void(const QString &)> change;
        const char *changed;
    } cases[] = {
        {"another receipt", [this](const QString &v) { paid(v, "01-Jul-2024", "30-Sep-2024"); },
         "its clearances"},
        {"a receipt cancelled",
         [this](const QString &v) {
             const QString receipt =
                 database->scalar("SELECT TCR_NO FROM TAX_CLEAR WHERE REGN_NO = ?", {v}).toString();
             const QString user = gstrUserId;
             TestDatabase::actAs("ADMIN", "mnuRcptCancel");
             ASSERT_EQ(clsRegistrationFees().cancelReceipt(receipt, v, "Wrong vehicle", false, false,
                                                           "15-Jun-2024", "ADMIN"),
                       "success");
             gstrUserId = user;
         },
         "its clearances"},
        {"an approval that started the tax afresh", [](const QString &v) { startedAfresh(v); },
         "its clearances"},
        {"an exemption", [this](const QString &v) { exempt(v, "01-Oct-2024", "31-Oct-2024"); },
         "its exemptions"},
        {"an officer's order of a balance",
         [this](const QString &v) { orderBalance(v, "01-Apr-2023", "31-Mar-2024", 700); }, "its balances"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString v = QStringLiteral("V%1").arg(++n);
        paid(v, "01-Apr-2024", "30-Jun-2024");
        const QString seen = tax::ledger::taxState(v);
        ASSERT_EQ(tax::ledger::taxState(v), seen) << "read twice, the same";
        c.change(v);
        ASSERT_NE(tax::ledger::taxState(v), seen);
        // The next quarter of a vehicle paid to 30-Jun-2024, as the screen showed it.
        const QString before = TestDatabase::everyRow();
        const QString answer = saveSeen(period(v, "01-Jul-2024", "30-Sep-2024"), seen);
        EXPECT_EQ(refusal(answer),
                  QStringLiteral("The road tax of Registration No %1 has changed since it was "
                                 "looked up (%2). Nothing was saved: look the vehicle up "
                                 "again.")
                      .arg(v, QLatin1String(c.changed)));
        EXPECT_TRUE(tax::ledger::isStaleRefusal(refusal(answer)));
        EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing written";
    }
    // Nothing changed since the look-up: the collection is booked.
    paid("SAME", "01-Apr-2024", "30-Jun-2024");
    const QString seen = tax::ledger::taxState("SAME");
    EXPECT_EQ(tax::parseReceiptList(saveSeen(period("SAME", "01-Jul-2024", "30-Sep-2024"), seen)).size(), 1);
}

// A vehicle kept waiting for the next vehicle paid by the same instruments is
// paid only while its tax is what it was kept with; an entry kept without a
// state (before the buffer kept one) is paid as before.
TEST_F(CollectionStartTest, AWaitingVehicleWhoseTaxChangedSinceItWasKeptIsRefused)
{
    paid("A", "01-Apr-2024", "30-Jun-2024");
    const tax::CollectionLine a = period("A", "01-Jul-2024", "30-Sep-2024");
    const tax::CollectionLine b = period("B", "01-Jul-2024", "30-Sep-2024");
    {
        const TestDatabase::AtCounter counter("CASH1", {"mnuTaxCalc"});
        ASSERT_EQ(slab.UpdateTmpRoadTax(1, tax::formatBufferedEntry({a}), draft("DD1", 1000), {}, {}, "CASH1",
                                        "A", {}, tax::ledger::taxState("A")),
                  1);
        ASSERT_EQ(
            slab.UpdateTmpRoadTax(2, tax::formatBufferedEntry({b}), draft("DD1", 1000), {}, {}, "CASH1", "B"),
            1);
    }
    exempt("A", "01-Jan-2025", "31-Jan-2025");
    const QString before = TestDatabase::everyRow();
    const tax::CollectionLine c = period("C", "01-Jul-2024", "30-Sep-2024");
    const QStringList lines{text(a), text(b), text(c)};
    EXPECT_EQ(
        refusal(save(lines, "D", {draft("DD1", 1500)}, {}, "CASH1", {"A", "B"})),
        "The road tax of Registration No A has changed since it was kept for these instruments (its "
        "exemptions). Remove it from the Utilize Amount Tab. Nothing was saved: look the vehicle up again.");
    EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing written, both still waiting";
    // Taken out of the buffer, the vehicle kept without a state is paid with the next one.
    {
        const TestDatabase::AtCounter counter("CASH1", {"mnuTaxCalc"});
        ASSERT_EQ(slab.DeleteTmpRoadTax(1, "CASH1", "A"), 1);
    }
    EXPECT_EQ(tax::parseReceiptList(save({text(b), text(c)}, "D", {draft("DD1", 1000)}, {}, "CASH1", {"B"})),
              (QStringList{"T2", "T3"}));
}

} // namespace
