// Every permit writer takes its dates as dates: an impossible, empty or
// reversed date is refused by name, with nothing written, no number drawn and
// no fee used; the day a permit is issued, entered or printed is the
// server's. One table of bad dates runs over every writer that takes such a
// date; a writer joins by one line.
#include "Permit1Fixture.h"

#include <functional>
#include <vector>

namespace {

// A writer's answer that reports what it did: a word ("success", "commit",
// "Surendered") or a number; every failure the permit writers answer, with
// or without "Error" before it, is a sentence.
bool wentThrough(const QString &answer)
{
    // "NP/6" has no space and counts as done; "Error The end of ..." has several and counts as
    // refused. An empty answer also counts as done, and an answer of success that contained a
    // space would be read as a failure.
    return !answer.contains(QLatin1Char(' '));
}

// Seeds one database state that all the tests below start from. The test framework builds a new
// fixture and calls SetUp for each test, so a receipt such as Q9 can be spent once in every test,
// but within one test a second use would meet a receipt already spent.
class PermitDatesTest : public Permit1Test
{
protected:
    void SetUp() override
    {
        Permit1Test::SetUp();
        TestDatabase::grant("CLERK1", "mnuPUCC");
        // Each writer's own vehicle, permit and fee, so that each may go through once.
        addFeeLine("P1", "KA01F1001", 901);
        // A renewal needs the permit it extends as well as its fee, so KA01F1002 gets both RN/2
        // and receipt P2. A first issue such as P1 gets a fee line alone.
        addPermit("RN/2", "KA01F1002");
        addFeeLine("P2", "KA01F1002", 902, "REN");
        addFeeLine("P3", "KA01G1003", 901);
        addFeeLine("P4", "KA01G1004", 901);
        addGoodsPermit("GC/5", "KA01G1005");
        addFeeLine("P5", "KA01G1005", 902, "REN");
        addGoodsPermit("AU/6", "KA01G1006", 112);
        addFeeLine("P6", "KA01G1006", 913);
        // The P receipts are spent through clsPermit and the Q receipts through clsPermit1, so a
        // row for one class cannot use up the fee of a row for the other.
        addFeeLine("Q1", "KA01F2001", 901);
        addFeeLine("Q2", "KA01G2002", 901);
        addFeeLine("Q3", "KA01F2003", 915);
        addGoodsPermit("HS/8", "KA01G2008", 112);
        addFeeLine("Q8", "KA01G2008", 913, "HSA");
        addPermit("RN/9", "KA01F2009");
        addFeeLine("Q9", "KA01F2009", 902, "REN");
        addGoodsPermit("HS/10", "KA01G2010", 112);
        addFeeLine("Q10", "KA01G2010", 913, "HSA");
        addPermit("TF/11", "KA01F2011");
        addFeeLine("Q11", "KA01F2011", 903);
        addPermit("NN/12", "KA01F2012");
        addFeeLine("Q12", "KA01F2012", 909);
        // SU/13 is shared by the surrender, print and PUCC rows, which run in table order, so what
        // one of them saves must leave the next able to go through. The restorations act on SU/14
        // instead, which is stored with SUR.
        addPermit("SU/13", "KA01F2013");
        addPermit("SU/14", "KA01F2014", 101, "2029-03-31", "SUR");
        addPermit("DP/15", "KA01F2015");
        addFeeLine("Q15", "KA01F2015", 904);
    }

    // A complete, acceptable permit to start from. Each table row overwrites just the fields under
    // test, so a refusal can be traced to those fields. Vehicle and receipt must stay the pair
    // seeded in SetUp, here KA01F1001 with P1.
    static clsPermit::PassengerPermit counterPassenger()
    {
        clsPermit::PassengerPermit p;
        p.strVehNo = "KA01F1001";
        p.strValFr = "15-Jun-2024";
        p.strValTo = "14-Jun-2029";
        p.intPmtType = 101;
        p.strAction = "NEW";
        p.strRcptNo = "P1";
        p.intPmtcatg = 1;
        return p;
    }
    // Vehicle, receipt and type are parameters because the rows need separate fees: KA01G1003 with
    // P3 for type 111, and KA01G1004 with P4 for type 112 with an authorisation.
    static clsPermit::GoodsPermit counterGoods(const QString &vehNo, const QString &rcptNo, int type)
    {
        clsPermit::GoodsPermit g;
        g.strVehNo = vehNo;
        g.strValFr = "15-Jun-2024";
        g.strValTo = "14-Jun-2029";
        g.strRecptNo = rcptNo;
        g.intPmtType = type;
        g.strAction = "NEW";
        return g;
    }
    // strOpDate must equal the server's day, 15-Jun-2024; with another day every row built on this
    // permit would be refused for that, whatever it meant to test.
    static clsPermit1::PassengerPermit issue()
    {
        clsPermit1::PassengerPermit p;
        p.strVehNo = "KA01F2001";
        p.strValFr = "15-Jun-2024";
        p.strValTo = "14-Jun-2029";
        p.intPmtType = 101;
        p.intPmtSubType = 1;
        p.intPmtcatg = 1;
        p.strRcptNo = "Q1";
        p.strAction = "NEW";
        p.strOpDate = "15-Jun-2024";
        return p;
    }
    // strAuthTo closes the permit's own authorisation and is separate from strValTo: here it ends
    // after one year, the permit after five. No start for it is set here, which is why the period
    // table pairs strAuthTo with strValFr.
    static clsPermit1::GoodsPermit goodsIssue()
    {
        clsPermit1::GoodsPermit g;
        g.strVehNo = "KA01G2002";
        g.strValFr = "15-Jun-2024";
        g.strValTo = "14-Jun-2029";
        g.strRecptNo = "Q2";
        g.intPmtType = 112;
        g.strAction = "NEW";
        g.strDate = "15-Jun-2024";
        g.strAuthTo = "14-Jun-2025";
        g.authorisations = {authorisation("MH", "3001")};
        return g;
    }
    // Both strValFr and strOpDate are the server's day, but they are tested apart: the period
    // table changes the first and the day table the second.
    static clsPermit1::TempPermit temporary()
    {
        clsPermit1::TempPermit t;
        t.strVehNo = "KA01F2003";
        t.strValFr = "15-Jun-2024";
        t.strValTo = "14-Jul-2024";
        t.intPmtType = 105;
        t.strRcptNo = "Q3";
        t.strOpDate = "15-Jun-2024";
        t.intFeePur = 915;
        return t;
    }
    // A permit issued earlier and entered now: its validity and issue lie in 2020, while strOpDate
    // stays the server's day because it is the day of the entry. It names no receipt, so SetUp
    // seeds no fee for KA01F2004.
    static clsPermit1::BackPassengerPermit backPassenger()
    {
        clsPermit1::BackPassengerPermit p;
        p.strVehNo = "KA01F2004";
        p.strPmtNo = "OLD/4";
        p.strValFr = "01-Apr-2020";
        p.strValTo = "31-Mar-2025";
        p.strIssDt = "01-Apr-2020";
        p.intPmtType = 101;
        p.intPmtSubType = 1;
        p.strOpDate = "15-Jun-2024";
        return p;
    }
    // Follows the same pattern as backPassenger: old dates for the permit, the server's day for
    // the entry, and no fee line.
    static clsPermit1::BackGoodsPermit backGoods()
    {
        clsPermit1::BackGoodsPermit g;
        g.strPmtNo = "OLD/5";
        g.strVehNo = "KA01G2005";
        g.strValFr = "01-Apr-2020";
        g.strValTo = "31-Mar-2025";
        g.strIssDt = "01-Apr-2020";
        g.intPmtType = 111;
        g.strAction = "BAK";
        g.strOpDate = "15-Jun-2024";
        return g;
    }
    static permits::Surrender surrender(const QString &pmtNo, const QString &vehNo)
    {
        // The values are matched to members by position, so a member added to or moved within
        // permits::Surrender shifts them, and two strings changing places would still compile. Of
        // the three dates only the last, the entry, has to be the server's day; rows overwrite the
        // others by member name.
        return {"E", pmtNo, vehNo, "10-Jun-2024", "O/1", "09-Jun-2024", "RTO", "15-Jun-2024", "", true};
    }
    static permits::Restoration restoration(const QString &pmtNo)
    {
        // Filled by position as well. SU/14 and KA01F2014 belong together, as seeded in SetUp.
        return {"E", "KA01F2014", pmtNo, "14-Jun-2024", "O/2", "13-Jun-2024", "RTO", "", true};
    }

    // Runs each writer on each bad value: refused by the value's name, every
    // table as it was; then the writer on good values goes through.
    template <typename Writer, typename Bad>
    void expectRefusedThenGoodOnce(const std::vector<Writer> &writers, const std::vector<Bad> &bad)
    {
        // The bad values must come before the good one. A good write spends the receipt, and a
        // later refusal could then be about the receipt and not the date. Going last, the good
        // write also shows that none of the refusals used up the fee or changed the permit.
        for (const Writer &w : writers) {
            SCOPED_TRACE(w.name);
            for (const Bad &b : bad) {
                // A value the writer may accept is skipped: it would go through, fail the checks
                // below and spend the receipt that the good call needs.
                if (!w.takes(b))
                    continue;
                SCOPED_TRACE(b.what);
                // The snapshot is taken anew for each value, so a stray write is reported under
                // the value that caused it and not again under those that follow.
                const QString before = TestDatabase::everyRow();
                const QString answer = b.call(w);
                EXPECT_FALSE(wentThrough(answer)) << answer.toStdString();
                // Being refused is not enough. Without this check a writer that failed for another
                // cause, such as a missing fee, would pass for one that checks its dates.
                EXPECT_TRUE(answer.contains(b.named)) << answer.toStdString();
                // Comparing to a plain true or false keeps a failure from printing the contents of
                // every table twice.
                EXPECT_TRUE(TestDatabase::everyRow() == before);
            }
            const QString good = w.good();
            EXPECT_TRUE(wentThrough(good)) << good.toStdString();
        }
    }
};

// Writers and bad values refer to each other: takes() receives a bad value and call() receives a
// writer. Declaring the bad values first is enough for the references in takes().
struct BadPeriod;
struct BadDay;
struct BadOneDate;

// The writers that take a period: a permit's validity, an authorisation's period.
struct PeriodWriter
{
    const char *name;
    std::function<QString(const QString &from, const QString &to)> write;
    // These defaults let a row give only its name and its lambda. The members are filled in order,
    // so a row with its own good period would list both dates after the lambda.
    QString goodFrom = "15-Jun-2024";
    QString goodTo = "14-Jun-2029";
    bool takes(const BadPeriod &) const { return true; }
    QString good() const { return write(goodFrom, goodTo); }
};
struct BadPeriod
{
    const char *what;
    // named is the piece of text the answer must contain, not the whole answer, because the
    // wording around it differs from writer to writer.
    QString from, to, named;
    QString call(const PeriodWriter &w) const { return w.write(from, to); }
};

TEST_F(PermitDatesTest, EveryPermitWriterRefusesAnImpossibleEmptyOrReversedPeriod)
{
    const std::vector<PeriodWriter> writers = {
        {"clsPermit::updatePermitPasngr",
         [&](const QString &from, const QString &to) {
             clsPermit::PassengerPermit p = counterPassenger();
             p.strValFr = from;
             p.strValTo = to;
             return permit.updatePermitPasngr(p);
         }},
        {"clsPermit::updateGoodsPmtDetails",
         [&](const QString &from, const QString &to) {
             clsPermit::GoodsPermit g = counterGoods("KA01G1003", "P3", 111);
             g.strValFr = from;
             g.strValTo = to;
             return permit.updateGoodsPmtDetails(g);
         }},
        {"clsPermit::updateGoodsPmtDetails, an authorisation for another state",
         [&](const QString &from, const QString &to) {
             // The permit's own validity stays good here; only the dates of the authorisation
             // inside it change. The row therefore fails if the writer checks the permit's period
             // and overlooks the nested one.
             clsPermit::GoodsPermit g = counterGoods("KA01G1004", "P4", 112);
             g.authorisations = {authorisation("MH", "1001")};
             g.authorisations[0].strAuthFr = from;
             g.authorisations[0].strAuthTo = to;
             return permit.updateGoodsPmtDetails(g);
         }},
        {"clsPermit::updtRenewal",
         [&](const QString &from, const QString &to) {
             return permit.updtRenewal("KA01G1005", from, to, "P5", "REN", "15-Jun-2024");
         }},
        {"clsPermit::updateAuth",
         [&](const QString &from, const QString &to) {
             permits::Authorisation a = authorisation("TN", "2001");
             a.strAuthFr = from;
             a.strAuthTo = to;
             return permit.updateAuth("AU/6", {a}, "P6");
         }},
        {"clsPermit1::updatePermitPasngr",
         [&](const QString &from, const QString &to) {
             clsPermit1::PassengerPermit p = issue();
             p.strValFr = from;
             p.strValTo = to;
             return permit1.updatePermitPasngr(p);
         }},
        {"clsPermit1::updateGoodsPmtDetails, its own authorisation",
         [&](const QString &from, const QString &to) {
             // The start comes from the permit and the end from the authorisation, so the reversed
             // case pairs strValFr 15-Jun-2024 with strAuthTo 14-Jun-2024 while strValTo stays
             // good.
             clsPermit1::GoodsPermit g = goodsIssue();
             g.strValFr = from;
             g.strAuthTo = to;
             return permit1.updateGoodsPmtDetails(g);
         }},
        {"clsPermit1::updateTempPmt",
         [&](const QString &from, const QString &to) {
             clsPermit1::TempPermit t = temporary();
             t.strValFr = from;
             t.strValTo = to;
             return permit1.updateTempPmt(t);
         }},
        {"clsPermit1::updateBackPermitPasngr",
         [&](const QString &from, const QString &to) {
             clsPermit1::BackPassengerPermit p = backPassenger();
             p.strValFr = from;
             p.strValTo = to;
             return permit1.updateBackPermitPasngr(p);
         }},
        {"clsPermit1::updateBackGoodsPmtDetailsTN",
         [&](const QString &from, const QString &to) {
             clsPermit1::BackGoodsPermit g = backGoods();
             g.strValFr = from;
             g.strValTo = to;
             return permit1.updateBackGoodsPmtDetailsTN(g);
         }},
        {"clsPermit1::updtAuthDet",
         [&](const QString &from, const QString &to) {
             permits::Authorisation a = authorisation("KL", "4001");
             a.strAuthFr = from;
             a.strAuthTo = to;
             return permit1.updtAuthDet({a}, "AU/7", "15-Jun-2024");
         }},
        {"clsPermit1::updtNatPmtHSA",
         [&](const QString &from, const QString &to) {
             return permit1.updtNatPmtHSA("HS/8", from, to, "HS/8", "Q8");
         }},
        {"clsPermit1::updatePmtTrans, a renewal",
         [&](const QString &from, const QString &to) {
             clsPermit1::PmtTrans t = transaction(902, "Q9", "RN/9", "KA01F2009");
             // The first two entries are the new period and the last two the one being renewed.
             // Only the new pair varies, so the order of the four matters.
             t.strRen = {from, to, "01-Apr-2024", "31-Mar-2029"};
             return permit1.updatePmtTrans(t);
         }},
        {"clsPermit1::updatePmtTrans, a home-state authorisation",
         [&](const QString &from, const QString &to) {
             clsPermit1::PmtTrans t = transaction(913, "Q10", "HS/10", "KA01G2010", 112);
             t.strHSA = {from, to};
             return permit1.updatePmtTrans(t);
         }},
    };
    // Where a date is missing the expected text stops after "of the ", since each writer goes on
    // with its own noun. "neither" expects the start to be named, which fixes that the start is
    // checked before the end. "reversed" uses two real dates one day apart, so only their order
    // can be the cause.
    const std::vector<BadPeriod> bad = {
        {"31-Feb", "31-Feb-2024", "14-Jun-2029", "\"31-Feb-2024\" is not a date"},
        {"a word", "TOMORROW", "14-Jun-2029", "\"TOMORROW\" is not a date"},
        {"no start", "", "14-Jun-2029", "The start of the "},
        {"no end", "15-Jun-2024", "", "The end of the "},
        {"neither", "", "", "The start of the "},
        {"an impossible end", "15-Jun-2024", "31-Feb-2025", "\"31-Feb-2025\" is not a date"},
        {"reversed", "15-Jun-2024", "14-Jun-2024", "(14-Jun-2024) is before the start of the "},
    };
    expectRefusedThenGoodOnce(writers, bad);
    // The dates go in as 15-Jun-2024 and are stored as 2024-06-15. Reading them back shows the
    // good call kept the dates themselves, not just that it answered well.
    EXPECT_EQ(text("SELECT VAL_FR || ' ' || VAL_TO FROM PERMIT WHERE P_REG_NO = 'KA01F1001'"),
              "2024-06-15 2029-06-14");
    EXPECT_EQ(text("SELECT AUTH_TO FROM P_AUTH WHERE PMT_NO = 'HS/8'"), "2029-06-14");
}

// The writers that take the day of the issue, the entry or the print, which
// is the server's day: another day, or none, is refused.
struct DayWriter
{
    const char *name;
    std::function<QString(const QString &day)> write;
    bool takes(const BadDay &) const { return true; }
    // There is no goodDay member to set, because just one day is acceptable: the server's, which
    // the tests expect to be 15-Jun-2024.
    QString good() const { return write("15-Jun-2024"); }
};
struct BadDay
{
    const char *what;
    QString day, named;
    QString call(const DayWriter &w) const { return w.write(day); }
};

TEST_F(PermitDatesTest, TheDayOfAnIssueAnEntryOrAPrintIsTheServersDay)
{
    const std::vector<DayWriter> writers = {
        {"clsPermit1::updatePermitPasngr",
         [&](const QString &day) {
             clsPermit1::PassengerPermit p = issue();
             p.strOpDate = day;
             return permit1.updatePermitPasngr(p);
         }},
        {"clsPermit1::updateGoodsPmtDetails",
         [&](const QString &day) {
             clsPermit1::GoodsPermit g = goodsIssue();
             g.strDate = day;
             return permit1.updateGoodsPmtDetails(g);
         }},
        {"clsPermit1::updateTempPmt",
         [&](const QString &day) {
             clsPermit1::TempPermit t = temporary();
             t.strOpDate = day;
             return permit1.updateTempPmt(t);
         }},
        {"clsPermit1::updateBackPermitPasngrTN",
         [&](const QString &day) {
             clsPermit1::BackPassengerPermit p = backPassenger();
             p.strOpDate = day;
             return permit1.updateBackPermitPasngrTN(p);
         }},
        {"clsPermit1::updateBackGoodsPmtDetails",
         [&](const QString &day) {
             clsPermit1::BackGoodsPermit g = backGoods();
             g.strOpDate = day;
             return permit1.updateBackGoodsPmtDetails(g);
         }},
        {"clsPermit::updtRenewal",
         [&](const QString &day) {
             // The new period starts on 01-Apr-2029 and is valid in itself, so the day is the only
             // thing left to refuse.
             return permit.updtRenewal("KA01G1005", "01-Apr-2029", "31-Mar-2034", "P5", "REN", day);
         }},
        {"clsPermit1::updtAuthDet",
         [&](const QString &day) { return permit1.updtAuthDet({authorisation("KL", "4001")}, "AU/7", day); }},
        {"clsPermit::updtPmtSurrender",
         [&](const QString &day) {
             // Only the entry day varies here. The day of the surrender and the day of its order
             // are events that may lie in the past, and the one-date table below covers them.
             permits::Surrender s = surrender("SU/13", "KA01F2013");
             s.strEntry_Dt = day;
             return permit.updtPmtSurrender(s);
         }},
        {"clsPermit1::updtPmtSurrender",
         [&](const QString &day) {
             permits::Surrender s = surrender("SU/13", "KA01F2013");
             s.strEntry_Dt = day;
             return permit1.updtPmtSurrender(s);
         }},
        {"clsPermit::updtPmtPrntDtls",
         [&](const QString &day) { return permit.updtPmtPrntDtls("KA01F2013", 101, day, "SU/13", "R1"); }},
        {"clsPermit1::updtPmtPrntDtls",
         [&](const QString &day) {
             return permit1.updtPmtPrntDtls("KA01F2013", 101, day, "SU/13", "R1", 901);
         }},
        {"clsPermit::updatePUCC",
         [&](const QString &day) {
             return permit.updatePUCC("KA01F2013", "PUC/7", "14-Dec-2024", "CENTRE", day);
         }},
    };
    // The first three are not dates at all and are quoted back. The last two are real dates on
    // either side of the server's day, so a writer that only parses the day, or only refuses
    // future days, still fails. Their message gives both dates.
    const std::vector<BadDay> bad = {
        {"no day", "", "\"\" is not a date"},
        {"31-Feb", "31-Feb-2024", "\"31-Feb-2024\" is not a date"},
        {"a word", "TOMORROW", "\"TOMORROW\" is not a date"},
        {"a year ahead", "15-Jun-2025", "15-Jun-2025 is not today's date 15-Jun-2024"},
        {"yesterday", "14-Jun-2024", "14-Jun-2024 is not today's date 15-Jun-2024"},
    };
    expectRefusedThenGoodOnce(writers, bad);
    EXPECT_EQ(text("SELECT ISS_DT FROM PERMIT WHERE P_REG_NO = 'KA01F2001'"), "2024-06-15");
}

// The writers that take one day of an event: it must be a date; one that may
// be left out is empty or a date, never stored as NULL for being no date.
struct OneDateWriter
{
    const char *name;
    std::function<QString(const QString &day)> write;
    // This member stands before goodDay, so a row that needs its own good day must also write
    // false first, as the renewal row does with false, "31-Mar-2034".
    bool mayBeLeftOut = false;
    // The day before the server's day: an event may precede its entry, so unlike DayWriter a past
    // day must be accepted.
    QString goodDay = "14-Jun-2024";
    bool takes(const BadOneDate &b) const;
    QString good() const { return write(goodDay); }
};
struct BadOneDate
{
    const char *what;
    QString day, named;
    QString call(const OneDateWriter &w) const { return w.write(day); }
};
// Defined down here because it reads b.day, which needs the full BadOneDate and not just its
// forward declaration.
bool OneDateWriter::takes(const BadOneDate &b) const
{
    // False only for an empty day on an optional date. The order of a surrender skips "" but still
    // meets "31-Feb-2024"; a transfer, whose day is required, meets both.
    return !(mayBeLeftOut && b.day.isEmpty());
}

TEST_F(PermitDatesTest, EveryDateAPermitWriterKeepsIsADate)
{
    const std::vector<OneDateWriter> writers = {
        {"clsPermit::updatePermitPasngr, the new end of a renewal",
         [&](const QString &day) {
             // Turns the first-issue permit into a renewal: the flag, the current number, vehicle,
             // receipt and action must all change together to match RN/2 and P2 from SetUp.
             clsPermit::PassengerPermit p = counterPassenger();
             p.blnUpdtPmt = true;
             p.strCurrPmtNo = "RN/2";
             p.strVehNo = "KA01F1002";
             p.strRcptNo = "P2";
             p.strAction = "REN";
             p.strValFr = "01-Jan-2030"; // not kept: the permit keeps its start
             p.strValTo = day;
             return permit.updatePermitPasngr(p);
         },
         false, "31-Mar-2034"},
        {"clsPermit::updatePUCC, the certificate's validity",
         [&](const QString &day) {
             // The validity varies while the last argument stays the server's day, the reverse of
             // the updatePUCC row in the day table.
             return permit.updatePUCC("KA01F2013", "PUC/8", day, "CENTRE", "15-Jun-2024");
         },
         false, "14-Dec-2024"},
        {"clsPermit1::updtPmtSurrender, the surrender",
         [&](const QString &day) {
             permits::Surrender s = surrender("SU/13", "KA01F2013");
             s.strSurnd_Dt = day;
             return permit1.updtPmtSurrender(s);
         }},
        {"clsPermit::updtPmtSurrender, its order",
         [&](const QString &day) {
             permits::Surrender s = surrender("SU/13", "KA01F2013");
             s.strOrder_Dt = day;
             return permit.updtPmtSurrender(s);
         },
         true},
        {"clsPermit1::updtPmtRes, the restoration",
         [&](const QString &day) {
             // Two rows restore SU/14, this one through clsPermit1 and the next through clsPermit,
             // so the second must still go through after the first has been saved.
             permits::Restoration r = restoration("SU/14");
             r.strRestoreDate = day;
             return permit1.updtPmtRes(r);
         }},
        {"clsPermit::updtPmtRes, its order",
         [&](const QString &day) {
             permits::Restoration r = restoration("SU/14");
             r.strRestorOrdrDt = day;
             return permit.updtPmtRes(r);
         },
         true},
        {"clsPermit1::updateBackPermitPasngr, the issue before",
         [&](const QString &day) {
             clsPermit1::BackPassengerPermit p = backPassenger();
             p.strIssDt = day;
             return permit1.updateBackPermitPasngr(p);
         }},
        {"clsPermit::updateGoodsPmtDetails, the vehicle's replacement",
         [&](const QString &day) {
             clsPermit::GoodsPermit g = counterGoods("KA01G1003", "P3", 111);
             g.strReplacementDt = day;
             return permit.updateGoodsPmtDetails(g);
         },
         true},
        {"clsPermit1::updatePermitPasngr, the vehicle's replacement",
         [&](const QString &day) {
             clsPermit1::PassengerPermit p = issue();
             p.strReplaceDt = day;
             return permit1.updatePermitPasngr(p);
         },
         true},
        {"clsPermit1::updtAuthDet, the authorisation's draft",
         [&](const QString &day) {
             permits::Authorisation a = authorisation("KL", "4001");
             a.strDraftDt = day;
             return permit1.updtAuthDet({a}, "AU/7", "15-Jun-2024");
         },
         true},
        {"clsPermit1::updatePmtTrans, a transfer",
         [&](const QString &day) {
             clsPermit1::PmtTrans t = transaction(903, "Q11", "TF/11", "KA01F2011");
             // The list holds the transfer's day as its single entry; the new-number row does the
             // same with strRep.
             t.strTrfs = {day};
             return permit1.updatePmtTrans(t);
         }},
        {"clsPermit1::updatePmtTrans, a new number",
         [&](const QString &day) {
             clsPermit1::PmtTrans t = transaction(909, "Q12", "NN/12", "KA01F2012");
             t.strRep = {day};
             return permit1.updatePmtTrans(t);
         }},
        {"clsPermit1::updatePmtTrans, the police report of a duplicate",
         [&](const QString &day) {
             clsPermit1::PmtTrans t = transaction(904, "Q15", "DP/15", "KA01F2015");
             // The police report's day is the third entry, between an empty one and the report's
             // number, and it may be left out.
             t.strDup = {"LOST", "", day, "FIR/1", "CITY"};
             return permit1.updatePmtTrans(t);
         },
         true},
    };
    const std::vector<BadOneDate> bad = {
        {"no date", "", "\"\" is not a date"},
        {"31-Feb", "31-Feb-2024", "\"31-Feb-2024\" is not a date"},
        {"a word", "TOMORROW", "\"TOMORROW\" is not a date"},
    };
    expectRefusedThenGoodOnce(writers, bad);
    // The start is still 2024-04-01 although the call passed 01-Jan-2030, and only the end moved
    // to the good day. A renewal that took over the caller's start would fail here.
    EXPECT_EQ(text("SELECT VAL_FR || ' ' || VAL_TO FROM PERMIT WHERE PMT_NO = 'RN/2'"),
              "2024-04-01 2034-03-31");
}

// The approvals apply what the entry stored, its dates as dates, and pass on
// the queue's refusal as it stands.
TEST_F(PermitDatesTest, TheApprovalTakesDatesAsDatesAndPassesOnTheQueuesRefusal)
{
    // With the switch at Y a writer does not change the permit itself: it queues an entry, and
    // approve() applies it later. Both halves of this test depend on that.
    setSwitch("Y");
    addTransStatus("KA01F2009", "Q9", 902, 1);
    clsPermit1::PmtTrans t = transaction(902, "Q9", "RN/9", "KA01F2009");
    t.strRen = {"01-Apr-2029", "31-Mar-2034", "01-Apr-2024", "31-Mar-2029"};
    // An assertion that stops the test, since everything after it works on this queued entry.
    ASSERT_EQ(permit1.updatePmtTrans(t), "commit");
    clsPermit1::Approval a = approval(902, "Q9", 101);
    a.strOldPmtNo = "RN/9";
    a.strRegnNo = "KA01F2009";
    // Repeats the entry's renewal except for the second item, the new end. The approval has to
    // match what was entered, so the lines below change only that item.
    a.strRen = {"01-Apr-2029", "31-Feb-2034", "01-Apr-2024", "31-Mar-2029"};
    // One snapshot serves both refusals below, as neither may change a row.
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(approve(a), "Error The end of the new validity of the renewal \"31-Feb-2034\" is not a date; "
                          "nothing was saved.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    // Another end than the entry's is the queue's refusal, passed on as it stands.
    a.strRen[1] = "31-Mar-2039";
    const QString changed = approve(a);
    EXPECT_TRUE(changed.startsWith("Error: The entry of receipt Q9 was changed after this case was opened"))
        << changed.toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    a.strRen[1] = "31-Mar-2034";
    // The same case goes through once its end is again the entry's, which shows that the two
    // refusals left the entry waiting in the queue.
    EXPECT_EQ(approve(a), "commit");
    EXPECT_EQ(text("SELECT VAL_TO FROM PERMIT WHERE PMT_NO = 'RN/9'"), "2034-03-31");

    // A national permit's home-state authorisation runs from today to a real end.
    clsPermit1::GoodsPermit g = goodsIssue();
    // The answer is the receipt, Q2, and not a permit number: while the entry is queued no number
    // is given. The number comes with the approval, as NP/6.
    ASSERT_EQ(permit1.updateGoodsPmtDetails(g), "Q2");
    clsPermit1::Approval national = approval(901, "Q2", 112);
    // A missing end, an impossible one, and a real one that falls a day before the authorisation's
    // start of 15-Jun-2024.
    for (const QString &end : {QString(), QString("31-Feb-2025"), QString("14-Jun-2024")}) {
        SCOPED_TRACE(end.toStdString());
        national.strAuthTo = end;
        const QString waiting = TestDatabase::everyRow();
        const QString refused = approve(national);
        EXPECT_TRUE(refused.startsWith("Error The ")) << refused.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == waiting);
    }
    national.strAuthTo = "14-Jun-2025";
    // One entry serves all four attempts. Had a refused approval drawn a number, this one would
    // come out later than NP/6.
    EXPECT_EQ(approve(national), "NP/6");
    EXPECT_EQ(count("SELECT COUNT(*) FROM P_AUTH WHERE PMT_NO = 'NP/6' AND STATE_CODE = 'HS' AND AUTH_FR = "
                    "'2024-06-15' AND AUTH_TO = '2025-06-14'"),
              1);
}

} // namespace
