// The writers that book road tax into the ledger take a period only as real
// days in order, and never a period inside a term the vehicle has already
// paid, its terms read as every reader of the paid-up day reads them: a
// life-time tax covers the life of a vehicle still on life-time tax. Tried on
// the demo office's vehicles, which the writers made; the next period after a
// paid term, and a vehicle moved off life-time tax, still go through.
#include "AuxiliaryRecords.h"
#include "DemoOfficeFixture.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/TaxTexts.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <functional>
#include <vector>

namespace {

class TaxTermsTest : public DemoOfficeTest
{
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        // The demo office's roads run on the day it was made, at the tax counter.
        made = database->scalar("SELECT MAX(ISSUE_DT) FROM RCPTNO_MAST WHERE USER_ID <> '-All-'").toDate();
        ASSERT_TRUE(made.isValid());
        rt::Clock::setFixed(QDateTime(made, QTime(12, 0)));
        TestDatabase::openCounters("ADMIN", {"mnuTaxCalc"});
    }

    // A writer that books one road-tax period of a vehicle in cash; whether
    // its answer names why it refused.
    struct Writer
    {
        const char *name;
        std::function<QString(const QString &regNo, const QString &mode, const QString &from,
                              const QString &to)>
            collect;
        bool namesItsRefusal = true;
    };
    std::vector<Writer> writers()
    {
        return {
            {"ClsTaxSlab::UpdateRoadTax",
             [this](const QString &regNo, const QString &mode, const QString &from, const QString &to) {
                 tax::CollectionLine line;
                 line.regNo = regNo;
                 line.purCd = 58;
                 line.taxMode = mode;
                 line.fromDate = from;
                 line.uptoDate = to;
                 line.tax = 1000;
                 line.cashAmt = 1000;
                 return ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(line)}, today(), "ADMIN", "C",
                                                   {}, {}, {});
             }},
            {"clsTax::UpdateRoadTax",
             [this](const QString &regNo, const QString &mode, const QString &from, const QString &to) {
                 clsTax::RoadTaxPayment p = auxrecords::roadTaxPayment();
                 p.strVehNo = regNo;
                 p.strTaxMode = mode;
                 p.RecpDt = today();
                 p.DateFm = from;
                 p.DateTo = to;
                 p.RegType = 0; // in the register already
                 return clsTax().UpdateRoadTax(p);
             },
             false},
        };
    }
    static bool booked(const QString &answer)
    {
        return !answer.startsWith("Error") && answer != QLatin1String("Failed");
    }
    QString today() const { return rt::formatDate(made); }
    // The day after the vehicle's paid-up day.
    static QString nextDay(const QString &regNo) { return rt::formatDate(TaxPaidUpTo::of(regNo).addDays(1)); }

    QDate made;
};

TEST_F(TaxTermsTest, APeriodIsRealDaysInOrderAndOutsideEveryTermPaid)
{
    struct Case
    {
        const char *what;
        QString regNo, mode, from, to, named;
    };
    const std::vector<Case> cases = {
        // The form of the period, whatever the vehicle.
        {"a yearly tax with empty dates", "KA01TX2003", "Y", "", "",
         "The start of the period of purpose 58 of KA01TX2003 \"\" is not a date"},
        {"31-Feb", "KA01TX2003", "Y", "31-Feb-2027", "31-Mar-2028", "\"31-Feb-2027\" is not a date"},
        {"a word", "KA01TX2003", "Y", "TOMORROW", "31-Mar-2028", "\"TOMORROW\" is not a date"},
        {"no end", "KA01TX2003", "Y", "01-Apr-2027", "", "The end of the period of purpose 58"},
        {"reversed", "KA01TX2003", "Y", "01-Apr-2027", "31-Mar-2027",
         "(31-Mar-2027) is before the start of the period of purpose 58 of KA01TX2003 (01-Apr-2027)"},
        // Terms already paid.
        {"a quarter of a car on life-time tax", "KA01MA1001", "Q", "01-Apr-2024", "30-Jun-2024",
         "Vehicle KA01MA1001 has already paid Life Time Tax."},
        {"a second life-time tax", "KA01MA1001", "L", "", "",
         "Vehicle KA01MA1001 has already paid Life Time Tax."},
        {"a year paid already", "KA01TX2003", "Y", "01-Apr-2026", "31-Mar-2027",
         "Vehicle KA01TX2003 has already paid tax up to 31-Mar-2027."},
        {"a year that begins inside the year paid", "KA01TX2003", "Y", "01-Mar-2027", "29-Feb-2028",
         "Vehicle KA01TX2003 has already paid tax up to 31-Mar-2027."},
    };
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.name);
        for (Case c : cases) {
            SCOPED_TRACE(c.what);
            // The counter names a life-time period from today, thirty days long.
            if (c.mode == QLatin1String("L")) {
                c.from = today();
                c.to = rt::formatDate(made.addDays(29));
            }
            const QString before = TestDatabase::everyRow();
            const QString answer = w.collect(c.regNo, c.mode, c.from, c.to);
            EXPECT_FALSE(booked(answer)) << answer.toStdString();
            if (w.namesItsRefusal) {
                EXPECT_TRUE(answer.contains(c.named)) << answer.toStdString();
            }
            EXPECT_TRUE(TestDatabase::everyRow() == before);
        }
        // The next year after the year paid goes through.
        const QString from = nextDay("KA01TX2003");
        const QString answer =
            w.collect("KA01TX2003", "Y", from, rt::formatDate(rt::parseDate(from)->addYears(1).addDays(-1)));
        EXPECT_TRUE(booked(answer)) << answer.toStdString();
    }
    EXPECT_EQ(rt::formatDate(TaxPaidUpTo::of("KA01TX2003")), "31-Mar-2029");
}

TEST_F(TaxTermsTest, ACarMovedOffLifeTimeTaxPaysItsYearlyTaxFromTheEndItsPaymentIsStoredWith)
{
    // KA01MA1001 paid its life-time tax in 2020; the counter stores it with
    // thirty days from its start.
    EXPECT_EQ(TaxPaidUpTo::of("KA01MA1001"), TaxPaidUpTo::lifeTime());
    const auto collect = writers().front().collect;
    EXPECT_EQ(tax::refusalMessage(collect("KA01MA1001", "Y", "14-Feb-2020", "13-Feb-2021")),
              "Vehicle KA01MA1001 has already paid Life Time Tax.");

    // The counter's particulars would put it on yearly tax.
    db::Recordset owner = gCnn.query("SELECT * FROM OWNER WHERE REGN_NO = 'KA01MA1001'");
    TaxOwnerDetail d;
    d.strVehNo = "KA01MA1001";
    d.strOName = owner.text("O_NAME");
    d.longVhClass = owner.field("VH_CLASS").toLongLong();
    d.strPvtComm = owner.text("PVT_COM");
    d.strHP = owner.text("HP");
    d.strCc = owner.text("CUBIC_CAP");
    d.intSeatCap = owner.field("SEAT_CAP").toLongLong();
    d.intStandCap = owner.field("STAND_CAP").toLongLong();
    d.longUnLdWt = owner.field("UNLD_WT").toLongLong();
    d.longLdWt = owner.field("LD_WT").toLongLong();
    d.longSaleAmt = owner.field("SALE_AMT").toLongLong();
    d.dblFloorArea = owner.field("FLOOR_AREA").toDouble();
    d.intOwnerCd = owner.field("OWNER_CD").toLongLong();
    d.intFuel = owner.field("FUEL").toLongLong();
    d.strTaxMode = "Y";
    // As an earlier release's counter could leave it: the register's gate
    // now refuses a Tax Mode corrected off a life-time payment.
    EXPECT_EQ(ClsTaxSlab().UpdateOwnerDetail(d), -1);
    gCnn.execute(QStringLiteral("UPDATE OWNER SET TAX_OPT = 'Y' WHERE REGN_NO = 'KA01MA1001'"));

    EXPECT_EQ(rt::formatDate(TaxPaidUpTo::of("KA01MA1001")), "13-Feb-2020");
    EXPECT_TRUE(booked(collect("KA01MA1001", "Y", "14-Feb-2020", "13-Feb-2021")));
    EXPECT_EQ(rt::formatDate(TaxPaidUpTo::of("KA01MA1001")), "13-Feb-2021");
    // The year it has just paid is not paid twice.
    EXPECT_EQ(tax::refusalMessage(collect("KA01MA1001", "Y", "14-Feb-2020", "13-Feb-2021")),
              "Vehicle KA01MA1001 has already paid tax up to 13-Feb-2021.");
}

} // namespace
