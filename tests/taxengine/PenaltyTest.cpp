// The late-payment penalty against penalty rules in the database, and the
// maintenance of the rules and their bands.
#include "TaxFixture.h"

#include "taxengine/clsPenalty.h"

#include "platform/runtime/Clock.h"

using namespace taxfixture;

namespace {

class PenaltyTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TestDatabase::actAsTaxOfficer("ADMIN");
        TestDatabase::grant("ADMIN", "mnuDayBegin"); // the holidays and the day are the day begin's
    }
    // A rule in force 2000-2050 for the mode and flag; returns its code.
    int rule(const char *mode, const char *newOld, const char *rateMode, const char *penaltyFrom = "A",
             const char *windowFrom = "", const char *windowTo = "")
    {
        PenaltyParamRecord r;
        r.taxMode = QString::fromLatin1(mode);
        r.newOld = QString::fromLatin1(newOld);
        r.rateMode = QString::fromLatin1(rateMode);
        r.monthLimitPay = 15;
        r.quarterLimitPay = 30;
        r.halfYrLimitPay = 30;
        r.yrLimitPay = 30;
        r.oneTimeLimitPay = 30;
        r.exemptionFrom = QString::fromLatin1(windowFrom);
        r.exemptionTo = QString::fromLatin1(windowTo);
        r.slabFromDate = QStringLiteral("01-Apr-2000");
        r.slabToDate = QStringLiteral("31-Mar-2050");
        r.penaltyFrom = QString::fromLatin1(penaltyFrom);
        EXPECT_TRUE(penalty.InsertPenaltyParam(r));
        return database->scalar(QStringLiteral("SELECT MAX(PENALTY_CODE) FROM PENALTY_SLAB_PARAM")).toInt();
    }
    double late(const char *payMode, double amount, const char *paid, const char *due,
                const char *taxMode = "M", const char *newOld = "O")
    {
        return penalty.CalculatePenalty(QString::fromLatin1(payMode), amount, d(paid), d(due), 7, 0,
                                        QString::fromLatin1(taxMode), QString::fromLatin1(newOld));
    }
    clsPenalty penalty;
};

} // namespace

// The holidays recorded at the day begin (2) lengthen the allowed days of a
// payment made that day: each payment below is made on its own day, as at
// the counter.
TEST_F(PenaltyTest, LastAllowedDayWithGraceAndTheBandOfTheCount)
{
    ClsTaxSlab().UpdateTaxParameter(9999, QString(), 2);
    const int code = rule("M", "O", "D");
    ASSERT_TRUE(penalty.InsertPenaltySlab(code, 1, 30, 0, 25, 0, 0, 0));
    ASSERT_TRUE(penalty.InsertPenaltySlab(code, 31, 999, 2, 0, 0, 0, 30));
    const auto paidToday = [&](const char *paid) {
        rt::Clock::setFixed(QDateTime(d(paid), QTime(12, 0)));
        return late("M", 1000, paid, "01-Jun-2010");
    };
    EXPECT_EQ(paidToday("17-Jun-2010"), 0);  // the last allowed day
    EXPECT_EQ(paidToday("18-Jun-2010"), 0);  // count 0: no band covers it
    EXPECT_EQ(paidToday("19-Jun-2010"), 25); // count 2
    // 65 days late from 18-Jun: 3 started units of 30 days at 2 %.
    EXPECT_DOUBLE_EQ(paidToday("21-Aug-2010"), 60);
    // A payment judged on another day than today (another office's receipt,
    // on the day it bears) has the allowed days alone: today's holidays are
    // not that day's. The last allowed day is 15-Jun.
    rt::Clock::setFixed(QDateTime(d("21-Aug-2010"), QTime(12, 0)));
    EXPECT_EQ(late("M", 1000, "15-Jun-2010", "01-Jun-2010"), 0);
    EXPECT_EQ(late("M", 1000, "16-Jun-2010", "01-Jun-2010"), 0);  // count 0
    EXPECT_EQ(late("M", 1000, "17-Jun-2010", "01-Jun-2010"), 25); // count 2
    // Grace days that are no number cannot be read.
    database->exec(QStringLiteral("UPDATE TAX_PARAMETER SET AMOUNT = 'two' WHERE PARAM_CD = 9999"));
    EXPECT_THROW(paidToday("19-Jun-2010"), tax::TaxError);
}

TEST_F(PenaltyTest, RuleOfTheModeElseTheRuleForOtherModes)
{
    const int monthly = rule("M", "O", "M", "D");
    ASSERT_TRUE(penalty.InsertPenaltySlab(monthly, 0, 999, 0, 10, 0, 0, 0));
    const int others = rule("R", "O", "M", "D");
    ASSERT_TRUE(penalty.InsertPenaltySlab(others, 0, 999, 0, 99, 0, 0, 0));
    EXPECT_EQ(late("M", 1000, "01-Aug-2010", "01-Jun-2010", "M"), 10);
    EXPECT_EQ(late("Q", 1000, "01-Aug-2010", "01-Jun-2010", "Q"), 99);
    EXPECT_EQ(late("Q", 1000, "01-Aug-2010", "01-Jun-2010", "Q", "N"), 0); // no rule for new vehicles
}

TEST_F(PenaltyTest, NoPenaltyInsideTheYearlyWindow)
{
    const int code = rule("Y", "O", "D", "D", "15-Dec", "15-Jan");
    ASSERT_TRUE(penalty.InsertPenaltySlab(code, 0, 9999, 0, 50, 0, 0, 0));
    EXPECT_EQ(late("Y", 1000, "15-Dec-2010", "01-Apr-2010", "Y"), 0);
    EXPECT_EQ(late("Y", 1000, "15-Jan-2011", "01-Apr-2010", "Y"), 0);
    EXPECT_EQ(late("Y", 1000, "16-Jan-2011", "01-Apr-2010", "Y"), 50);
    EXPECT_EQ(late("Y", 1000, "14-Dec-2010", "01-Apr-2010", "Y"), 50);
}

TEST_F(PenaltyTest, MaintenanceNumbersRulesAndBandsAndClosesThePreviousRule)
{
    EXPECT_EQ(rule("M", "O", "D"), 1);
    EXPECT_EQ(rule("Q", "O", "D"), 2);
    ASSERT_TRUE(penalty.InsertPenaltySlab(1, 1, 30, 1, 0, 0, 0, 0));
    ASSERT_TRUE(penalty.InsertPenaltySlab(1, 31, 60, 2, 0, 0, 0, 0));
    EXPECT_EQ(
        database->scalar("SELECT MAX(PENALTY_SUB_CODE) FROM PENALTY_SLAB WHERE PENALTY_CODE = 1").toInt(), 2);

    PenaltyParamRecord next;
    next.taxMode = QStringLiteral("M");
    next.newOld = QStringLiteral("O");
    next.rateMode = QStringLiteral("M");
    next.exemptionFrom = QStringLiteral("01-Apr-2011"); // a full date keeps its day and month
    next.exemptionTo = QStringLiteral("10-Apr-2011");
    next.slabFromDate = QStringLiteral("01-Apr-2011");
    next.slabToDate = QStringLiteral("31-Mar-2050");
    ASSERT_TRUE(penalty.InsertPenaltyParam(next));
    EXPECT_EQ(penalty.GetPenaltyParam(1).field(QStringLiteral("SLAB_TO_DATE")).toDate(), d("31-Mar-2011"));
    EXPECT_EQ(penalty.GetPenaltyParam(2).field(QStringLiteral("SLAB_TO_DATE")).toDate(), d("31-Mar-2050"));
    db::Recordset third = penalty.GetPenaltyParam(3);
    EXPECT_EQ(third.text(QStringLiteral("TAX_MODE")), "M");
    EXPECT_EQ(third.text(QStringLiteral("EXEMPTION_FROM")), "01-Apr");
    EXPECT_EQ(penalty.GetPenaltyParam(0).recordCount(), 3);
    next.slabFromDate = QStringLiteral("someday");
    EXPECT_FALSE(penalty.InsertPenaltyParam(next));

    db::Recordset bands = penalty.GetPenaltySlab(1, 0);
    ASSERT_EQ(bands.recordCount(), 2);
    EXPECT_EQ(bands.field(QStringLiteral("PENALTY_SUB_CODE")).toInt(), 1);
    EXPECT_TRUE(penalty.UpdatePenaltySlab(1, 2, 31, 90, 3, 0, 0, 0, 30));
    EXPECT_EQ(penalty.GetPenaltySlab(1, 2).field(QStringLiteral("PERIOD_TO")).toInt(), 90);
    EXPECT_FALSE(penalty.UpdatePenaltySlab(1, 9, 31, 90, 3, 0, 0, 0, 30));
    next.rateMode = QStringLiteral("D");
    EXPECT_TRUE(penalty.UpdatePenaltyParam(3, next));
    EXPECT_EQ(penalty.GetPenaltyParam(3).text(QStringLiteral("RATE_MODE")), "D");
    EXPECT_FALSE(penalty.UpdatePenaltyParam(8, next));
}

TEST_F(PenaltyTest, LookUpsOfCategoriesPermitsAndIntervals)
{
    EXPECT_EQ(penalty.getVhClassEffDate("PV", 1, 50, "01-Apr-2010"), "FALSE");
    database->exec(QStringLiteral("INSERT INTO TAX_ADDL_INFO VALUES ('PV', '2011-04-01', 1, 50), ('PV', "
                                  "'2012-04-01', 1, 50)"));
    EXPECT_EQ(penalty.getVhClassEffDate("PV", 1, 50, "01-Apr-2010"), "01-Apr-2012");

    database->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS PMT_MAST (PCODE VARCHAR(5), PDESC VARCHAR(50), "
                                  "LVH_CLASS INTEGER, UVH_CLASS INTEGER)"));
    database->exec(QStringLiteral("INSERT INTO PMT_MAST (PCODE, PDESC, LVH_CLASS, UVH_CLASS) VALUES "
                                  "('1 ', 'STAGE CARRIAGE', 51, 100), ('2', 'GOODS', 101, 150)"));
    EXPECT_EQ(penalty.getPermit("PV"), QStringList({"NORECORDS"}));
    EXPECT_EQ(penalty.getPermit("PS"), QStringList({"STAGE CARRIAGE:1"}));
    EXPECT_EQ(penalty.getPermit("pv").size(), 2);
    EXPECT_EQ(penalty.getPermit("SP"), QStringList({"NORECORDS"}));

    // The period that holds a quarter's last day is that quarter.
    EXPECT_EQ(penalty.find_DateOfInterval(d("30-Jun-2010"), "Q", "L"), "30-Jun-2010");
    EXPECT_EQ(penalty.find_DateOfInterval(d("31-Mar-2011"), "H", "F"), "01-Oct-2010");
}
