// A life-time tax is paid for the vehicle's life and a one-time tax for the
// years its class's one-time tax covers, although the ledger stores each with
// a period of thirty days: every reader that judges whether a vehicle's tax
// is paid reads them so.
#include "FeeRecordsFixture.h"
#include "register/clsRegistration.h"
#include "register/vehicle/clsCheck.h"
#include "reports/DynamicQuery.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

namespace {

constexpr int kCar = 7;

class TaxPaidForItsTermTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        addBook("T", 1, 1, 100, "-All-", "2024-03-01");
        // Class 7's one-time tax covers fifteen years.
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        VchTaxParameters p;
        p.oneTimeTaxYr = 15;
        p.classType = 2;
        ASSERT_EQ(ClsTaxSlab().InsertParameters("01-Apr-2000", "31-Mar-2050", p, kCar, "01-Apr-2000", {}),
                  "success");
        TestDatabase::actAs(QStringLiteral("CASH1"), QStringLiteral("mnuTaxCalc"));
    }
    void TearDown() override
    {
        rt::Clock::setFixed(TestDatabase::defaultNow());
        FeeRecordsTest::TearDown();
    }

    // The particulars of a car registered today on the tax option.
    static TaxOwnerDetail car(const QString &regNo, const QString &option)
    {
        TaxOwnerDetail d;
        d.strVehNo = regNo;
        d.strChasiNo = QStringLiteral("CH") + regNo;
        d.strRegDate = QStringLiteral("15-Jun-2024");
        d.strOName = QStringLiteral("OWNER");
        d.longVhClass = kCar;
        d.strPvtComm = QStringLiteral("PV");
        d.strTaxMode = option;
        return d;
    }
    // A car registered today on the tax option, paying one period of that
    // mode from today in cash, as the counter books it.
    void registerAndPay(const QString &regNo, const QString &mode, const QString &upto, double tax)
    {
        ClsTaxSlab slab;
        TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {kCar});
        ASSERT_EQ(slab.InsertOwnerDetail(car(regNo, mode)), 1);
        tax::CollectionLine line;
        line.regNo = regNo;
        line.purCd = 58;
        line.taxMode = mode;
        line.fromDate = QStringLiteral("15-Jun-2024");
        line.uptoDate = upto;
        line.tax = line.cashAmt = tax;
        QString day = QStringLiteral("15-Jun-2024");
        ASSERT_FALSE(tax::parseReceiptList(
                         slab.UpdateRoadTax({tax::formatCollectionLine(line)}, day, gstrUserId, "C", {}, {}))
                         .isEmpty());
    }
    static QStringList numbers(db::Recordset rs)
    {
        QStringList found;
        for (; !rs.eof(); rs.moveNext())
            found << rs.text(QStringLiteral("REGN_NO"));
        return found;
    }
};

} // namespace

TEST_F(TaxPaidForItsTermTest, FortyDaysLaterOnlyThePeriodicPayersAreDefaulters)
{
    // Each stored with the thirty days the counter gives a period (a month
    // runs thirty days on).
    registerAndPay("KA01LT0001", "L", "14-Jul-2024", 52000);
    registerAndPay("KA01OT0001", "O", "14-Jul-2024", 30000);
    registerAndPay("KA01MT0001", "M", "15-Jul-2024", 400);
    // Paid life-time, then put on yearly tax (as an earlier release's
    // counter could leave it: the register's gate now refuses a Tax Mode
    // corrected off a life-time payment, ClsTaxSlab::UpdateOwnerDetail too):
    // it owes yearly tax from the end its payment is stored with.
    registerAndPay("KA01LY0001", "L", "14-Jul-2024", 52000);
    EXPECT_EQ(ClsTaxSlab().UpdateOwnerDetail(car("KA01LY0001", "Y")), -1);
    gCnn.execute(QStringLiteral("UPDATE OWNER SET TAX_OPT = 'Y' WHERE REGN_NO = 'KA01LY0001'"));
    const QDate later(2024, 7, 25);
    rt::Clock::setFixed(QDateTime(later, QTime(12, 0)));

    // The dynamic query's detail report, "Tax Defaulter on" of each car.
    DynamicQuery::Criteria registered;
    registered.fromDate = QStringLiteral("15/06/2024");
    const report::RowSource rows = DynamicQuery::detailRows(registered, later).rows;
    QMap<QString, QString> upTo;
    for (int i = 0; i < rows.count(); ++i)
        upTo[rows.value(i, "xregn_no").toString()] = rows.value(i, "TaxClearupto").toString();
    EXPECT_EQ(upTo.value("KA01LT0001"), "Life Time");
    EXPECT_EQ(upTo.value("KA01OT0001"), "14-Jun-2039");
    EXPECT_EQ(upTo.value("KA01MT0001"), "15-Jul-2024");
    EXPECT_EQ(upTo.value("KA01LY0001"), "14-Jul-2024");
    // Its defaulters on a day: only a clearance that ends before it.
    DynamicQuery::Criteria defaulters;
    defaulters.taxDefaulterOn = rt::formatDate(later);
    const report::RowSource listed = DynamicQuery::detailRows(defaulters, later).rows;
    ASSERT_EQ(listed.count(), 2);
    EXPECT_EQ(listed.value(0, "xregn_no").toString(), "KA01LY0001");
    EXPECT_EQ(listed.value(1, "xregn_no").toString(), "KA01MT0001");

    // The search's list of tax defaulters.
    EXPECT_EQ(
        numbers(clsRegistration().SearchRegistrationDetails(clsRegistration::SearchList::TaxDefaulters, {})),
        (QStringList{"KA01LY0001", "KA01MT0001"}));

    // The check before a transaction or a certificate.
    const clsCheck check;
    const QString day = rt::formatDate(later);
    EXPECT_TRUE(check.chkTaxClear("KA01LT0001", day));
    EXPECT_TRUE(check.chkTaxClear("KA01OT0001", day));
    EXPECT_FALSE(check.chkTaxClear("KA01MT0001", day));
    EXPECT_FALSE(check.chkTaxClear("KA01LY0001", day));
    EXPECT_FALSE(check.chkTaxClear("KA01OT0001", "15-Jun-2039")) << "the one-time tax has run out";

    // The ledger keeps the rows as they were booked.
    EXPECT_EQ(database->scalar("SELECT MAX(CLEAR_TO) FROM TAX_CLEAR WHERE REGN_NO = 'KA01LT0001'").toDate(),
              QDate(2024, 7, 14));
}
