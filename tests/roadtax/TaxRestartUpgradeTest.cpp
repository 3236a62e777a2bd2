// The upgrade's steps over what an earlier release left of conversions and
// alterations: a vehicle converted twice is judged at its latest conversion
// on what stood after the earlier one; an alteration that changed nothing
// the tax is judged by no longer ends the vehicle's clearances. Both for an
// office brought forward now (every step in order) and for one whose earlier
// upgrade ran the steps 0078 and 0085 already; each vehicle repaired is named
// in the office's notes, and running the steps again changes nothing.
#include "DemoOfficeFixture.h"
#include "TestDatabase.h"
#include "common/Main.h"
#include "common/OfficeSchema.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "sqltexts.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

namespace {

class TaxRestartUpgradeTest : public DemoOfficeTest
{
protected:
    static dbtexts::Migration script(const char *prefix)
    {
        for (const dbtexts::Migration &m : dbtexts::migrations())
            if (QLatin1String(m.name).startsWith(QLatin1String(prefix)))
                return m;
        ADD_FAILURE() << prefix;
        return {};
    }
    // The steps in the order an upgrade runs them; their notes.
    static QStringList run(std::initializer_list<const char *> steps)
    {
        QStringList notes;
        for (const char *step : steps)
            notes << OfficeSchema::runMigration(gCnn, script(step));
        return notes;
    }
    void owner(const QString &v, int cls, const char *opt, int seats)
    {
        database->exec(
            "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, REGN_DT, PURCHASE_DT, O_NAME, VH_CLASS, "
            "TAX_OPT, COLOR, SEAT_CAP, REGN_TYPE) VALUES ('KA', 1, ?, '2020-01-15', '2020-01-15', "
            "'X', ?, ?, 'RED', ?, 'N')",
            {v, cls, QString::fromLatin1(opt), seats});
    }
    void moved(const QString &v, const char *opt, const QString &from, const QString &to, const QString &tcr)
    {
        database->exec(
            "INSERT INTO TAX_CLEAR_HIST (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, ISS_DT, "
            "TAX_OPT, PUR_CD) VALUES ('KA', 1, ?, ?, ?, ?, ?, ?, 58)",
            {v, from, to, tcr, from, QString::fromLatin1(opt)});
    }
    void conversion(const QString &v, int oldClass, const QString &day, const QString &rcpt)
    {
        database->exec(
            "INSERT INTO VEH_CONV (STATE_CD, RTO_CD, OLD_REGN_NO, NEW_REGN_NO, OLD_VH_CLASS, OP_DT, "
            "RCPT_NO) VALUES ('KA', 1, ?, ?, ?, ?, ?)",
            {v, v, oldClass, day, rcpt});
    }
    // An alteration on 15-Jun-2024 of the vehicle as it was: its class, the
    // colour and seats it had.
    void altered(const QString &v, int cls, const QString &colour, int seats)
    {
        database->exec(
            "INSERT INTO VEH_ALTER_HIST (STATE_CD, RTO_CD, REGN_NO, VH_CLASS, COLOR, SEAT_CAP, RCPT_NO, "
            "OP_DT) VALUES ('KA', 1, ?, ?, ?, ?, ?, '2024-06-15')",
            {v, cls, colour, seats, QStringLiteral("R") + v});
    }
    // The new start the earlier upgrade's step 0078 wrote.
    void earlierStart(const QString &v, const char *what, const QString &rcpt)
    {
        database->exec(
            "INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, OP_DT, "
            "PUR_CD, REMARK) VALUES ('KA', 1, ?, '2024-06-14', '2024-06-14', ?, '2024-06-15', 58, ?)",
            {v, rcpt, QStringLiteral("Road tax starts afresh: %1, receipt %2").arg(what, rcpt)});
    }
    // What an earlier release made of the demo car KA01MA1001 (life-time
    // tax R1001, Rs.44980): its colour alone altered on 15-Jun-2024 (AL1001),
    // its clearances moved to history and its tax started afresh, then its
    // life-time tax charged again at the counter; the second receipt.
    QString colourAlteredAndChargedAgain()
    {
        const QString car = QStringLiteral("KA01MA1001");
        const db::Recordset before =
            gCnn.query("SELECT VH_CLASS, SEAT_CAP, COLOR FROM OWNER WHERE REGN_NO = ?", {car});
        EXPECT_FALSE(before.eof());
        EXPECT_EQ(count("SELECT SUM(TAX_AMT) FROM RD_TAX WHERE RECP_NO = 'R1001'"), 44980);
        database->exec(
            "INSERT INTO VEH_ALTER_HIST (STATE_CD, RTO_CD, REGN_NO, VH_CLASS, COLOR, SEAT_CAP, RCPT_NO, "
            "OP_DT) VALUES ('KA', 1, ?, ?, ?, ?, 'AL1001', '2024-06-15')",
            {car, before.value("VH_CLASS"), before.value("COLOR"), before.value("SEAT_CAP")});
        database->exec("UPDATE OWNER SET COLOR = 'BLACK' WHERE REGN_NO = ?", {car});
        database->exec("INSERT INTO TAX_CLEAR_HIST SELECT * FROM TAX_CLEAR WHERE REGN_NO = ?", {car});
        database->exec("DELETE FROM TAX_CLEAR WHERE REGN_NO = ?", {car});
        earlierStart(car, "alteration", "AL1001");
        EXPECT_EQ(paid("KA01MA1001"), "14-Jun-2024");
        // The counter then charged its life-time tax again, read as that release read it.
        tax::CollectionLine again;
        again.regNo = car;
        again.purCd = 58;
        again.taxMode = QStringLiteral("L");
        again.fromDate = QStringLiteral("15-Jun-2024");
        again.uptoDate = QStringLiteral("14-Jul-2024");
        again.tax = 33735;
        again.cashAmt = 33735;
        const TestDatabase::AtCounter counter(QStringLiteral("CASHIER"), {QStringLiteral("mnuTaxCalc")});
        const QStringList receipts = tax::parseReceiptList(ClsTaxSlab().UpdateRoadTax(
            {tax::formatCollectionLine(again)}, "15-Jun-2024", gstrUserId, "C", {}, {}));
        EXPECT_EQ(receipts.size(), 1);
        return receipts.value(0).trimmed();
    }
    // The upgrade's notes of that car once its first payment stands again:
    // the alteration given back, and both payments of its life named.
    static void expectCarGivenBackAndToldChargedTwice(const QStringList &notes, const QString &second)
    {
        const QString told = notes.join('\n');
        EXPECT_TRUE(notes.contains(
            "Registration No KA01MA1001, its alteration approved on 15-Jun-2024 (receipt AL1001): it changed "
            "nothing its road tax is judged by; the road tax is not started afresh by it, and the clearances "
            "it had moved to history stand again (receipt R1001)."))
            << told.toStdString();
        EXPECT_EQ(notes.filter("both pay for"),
                  QStringList{"Registration No KA01MA1001, road tax: receipt R1001 of 15-Jan-2020 (Rs.44980, "
                              "life-time tax from 15-Jan-2020) and receipt " +
                              second +
                              " of 15-Jun-2024 (Rs.33735, life-time tax from 15-Jun-2024) both pay for the "
                              "vehicle's life from 15-Jun-2024."})
            << told.toStdString();
    }
    // What an earlier release left: per vehicle, with the earlier upgrade's
    // starts or without.
    void leave(bool earlierUpgrade)
    {
        for (const char *table : {"OWNER", "TAX_CLEAR", "TAX_CLEAR_HIST", "VEH_CONV", "VEH_ALTER_HIST"})
            database->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // A car on life-time tax whose colour alone was altered.
        owner("KA01UP0101", 7, "L", 5);
        altered("KA01UP0101", 7, "WHITE", 5);
        moved("KA01UP0101", "L", "2024-06-01", "2024-06-30", "A0101");
        // An auto on quarterly tax whose seats (a criterion of its class) were altered.
        owner("KA01UP0102", 51, "Q", 4);
        altered("KA01UP0102", 51, "RED", 3);
        moved("KA01UP0102", "Q", "2024-04-01", "2024-09-30", "A0102");
        // A car on life-time tax converted to class 51 (2022) and back (2024),
        // nothing paid between.
        owner("KA01UP0103", 7, "Y", 5);
        moved("KA01UP0103", "L", "2020-01-15", "2020-02-13", "T103");
        conversion("KA01UP0103", 7, "2022-06-15", "R0103");
        conversion("KA01UP0103", 51, "2024-06-15", "R1103");
        // The same, the 2022 conversion ending a year paid to 31-Mar-2023.
        owner("KA01UP0104", 7, "Y", 5);
        moved("KA01UP0104", "Y", "2022-04-01", "2023-03-31", "T104");
        conversion("KA01UP0104", 7, "2022-06-15", "R0104");
        conversion("KA01UP0104", 51, "2024-06-15", "R1104");
        // Converted twice, its tax paid since the earlier one to 30-Sep-2024.
        owner("KA01UP0105", 7, "Y", 5);
        moved("KA01UP0105", "L", "2020-01-15", "2020-02-13", "T105");
        conversion("KA01UP0105", 7, "2022-06-15", "R0105");
        moved("KA01UP0105", "Q", "2022-06-15", "2024-09-30", "U105");
        conversion("KA01UP0105", 51, "2024-06-15", "R1105");
        if (earlierUpgrade) {
            earlierStart("KA01UP0101", "alteration", "RKA01UP0101");
            earlierStart("KA01UP0102", "alteration", "RKA01UP0102");
            for (const char *v : {"KA01UP0103", "KA01UP0104", "KA01UP0105"})
                earlierStart(v, "conversion", QStringLiteral("R1") + QLatin1String(v).right(3));
        }
    }
    static QString paid(const QString &v) { return TaxPaidUpTo::shown(TaxPaidUpTo::of(v)); }
};

} // namespace

TEST_F(TaxRestartUpgradeTest, EarlierReleasesConversionsAndAlterationsAreRepaired)
{
    const struct Case
    {
        const char *number;
        const char *readsPaidUpTo;
        const char *named; // what the notes tell of it ("" nothing)
    } cases[]{
        {"KA01UP0101", "Life Time",
         "Registration No KA01UP0101, its alteration approved on 15-Jun-2024 (receipt RKA01UP0101): it "
         "changed "
         "nothing its road tax is judged by; the road tax is not started afresh by it, and the clearances it "
         "had "
         "moved to history stand again (receipt A0101)."},
        {"KA01UP0102", "14-Jun-2024", ""},
        {"KA01UP0103", "14-Jun-2022", "owes from 15-Jun-2022."},
        {"KA01UP0104", "14-Jun-2022", "owes from 15-Jun-2022."},
        {"KA01UP0105", "14-Jun-2024", ""},
    };
    for (const bool earlierUpgrade : {false, true}) {
        SCOPED_TRACE(earlierUpgrade ? "steps 0078 and 0085 run by an earlier upgrade" : "a fresh upgrade");
        leave(earlierUpgrade);
        const QStringList notes =
            earlierUpgrade ? run({"0086_", "0087_"}) : run({"0078_", "0085_", "0086_", "0087_"});
        const QString told = notes.join('\n');
        for (const Case &c : cases) {
            SCOPED_TRACE(c.number);
            EXPECT_EQ(paid(c.number), QLatin1String(c.readsPaidUpTo));
            if (!*c.named) {
                EXPECT_FALSE(told.contains(QLatin1String(c.number))) << told.toStdString();
                continue;
            }
            // Named once, as the step left it.
            EXPECT_EQ(told.count(QStringLiteral("Registration No ") + QLatin1String(c.number)), 1)
                << told.toStdString();
            EXPECT_TRUE(told.contains(QLatin1String(c.named))) << told.toStdString();
        }
        // Run again, the steps change nothing and name nothing.
        const QString after = TestDatabase::everyRow();
        EXPECT_TRUE(run({"0078_", "0085_", "0086_", "0087_"}).isEmpty());
        EXPECT_TRUE(TestDatabase::everyRow() == after);
    }
}

// The office as the release 62d955f left it: the demo car KA01MA1001, on
// life-time tax (R1001, 2020), had its colour alone altered on 15-Jun-2024;
// that release moved its clearances to history, started its tax afresh and
// then charged its life-time tax again at the counter. A converted auto
// that release read paid up to the day before its conversion has paid a
// quarter since, though its tax was paid only to 31-Mar-2023. The upgrade
// stands the car's first payment again and names both payments of the car
// with their amounts, and names the auto's unpaid days as what no screen
// asks; no note names a road the office does not have.
TEST_F(TaxRestartUpgradeTest, AnOfficeOfAnEarlierReleaseIsToldWhatItChargedTwice)
{
    const QString car = QStringLiteral("KA01MA1001");
    const QString second = colourAlteredAndChargedAgain();
    // The auto: converted from class 7, its moved year paid to 31-Mar-2023,
    // the earlier step's start, then a quarter paid.
    owner("KA01UP0201", 51, "Q", 3);
    moved("KA01UP0201", "Y", "2022-04-01", "2023-03-31", "T0201");
    conversion("KA01UP0201", 7, "2024-06-15", "R0201");
    earlierStart("KA01UP0201", "conversion", "R0201");
    database->exec(
        "INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, ISS_DT, "
        "TAX_OPT, OP_DT, PUR_CD) VALUES ('KA', 1, 'KA01UP0201', '2024-06-15', '2024-09-14', 'P0201', "
        "'2024-06-15', 'Q', '2024-06-15', 58)");

    const QStringList notes = run({"0085_", "0086_", "0087_", "0105_", "0106_"});
    const QString told = notes.join('\n');
    EXPECT_EQ(paid("KA01MA1001"), "Life Time");
    expectCarGivenBackAndToldChargedTwice(notes, second);
    EXPECT_TRUE(told.contains(
        "Registration No KA01UP0201, its conversion approved on 15-Jun-2024 (receipt R0201): an earlier "
        "upgrade read its road tax as paid up to the day before the conversion, but it was paid only up to "
        "31-Mar-2023; it is now read so, and owes from 01-Apr-2023. It has paid its road tax since the "
        "conversion, and the road tax counter asks it from the day after that payment: the days from "
        "01-Apr-2023 to 14-Jun-2024 are asked by no screen."))
        << told.toStdString();
    EXPECT_EQ(paid("KA01UP0201"), "14-Sep-2024");
    EXPECT_FALSE(told.contains("order")) << "no road the office has not got";

    // Run again, the steps change nothing; only the two payments that still
    // both stand are named again.
    const QString after = TestDatabase::everyRow();
    EXPECT_TRUE(run({"0085_", "0086_", "0087_", "0105_"}).isEmpty());
    EXPECT_EQ(run({"0106_"}).filter("both pay for"), notes.filter("both pay for"));
    EXPECT_TRUE(TestDatabase::everyRow() == after);
}

// The same car altered once more under that release, on 20-Jun-2024, its
// colour again (AL1002): every clearance moved to history again, the first
// alteration's start and the second payment among them, and a new start.
// The steps of the earlier upgrade give back the second payment alone; the
// step that follows gives back what the first alteration moved (R1001),
// removes its start and names both payments; run again, it changes nothing.
TEST_F(TaxRestartUpgradeTest, ACarChargedTwiceAndAlteredAgainIsToldWhatItWasChargedTwice)
{
    const QString car = QStringLiteral("KA01MA1001");
    const QString second = colourAlteredAndChargedAgain();
    const db::Recordset before = gCnn.query("SELECT VH_CLASS, SEAT_CAP FROM OWNER WHERE REGN_NO = ?", {car});
    database->exec(
        "INSERT INTO VEH_ALTER_HIST (STATE_CD, RTO_CD, REGN_NO, VH_CLASS, COLOR, SEAT_CAP, RCPT_NO, OP_DT) "
        "VALUES ('KA', 1, ?, ?, 'BLACK', ?, 'AL1002', '2024-06-20')",
        {car, before.value("VH_CLASS"), before.value("SEAT_CAP")});
    database->exec("UPDATE OWNER SET COLOR = 'BLUE' WHERE REGN_NO = ?", {car});
    database->exec("INSERT INTO TAX_CLEAR_HIST SELECT * FROM TAX_CLEAR WHERE REGN_NO = ?", {car});
    database->exec("DELETE FROM TAX_CLEAR WHERE REGN_NO = ?", {car});
    database->exec(
        "INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, OP_DT, PUR_CD, "
        "REMARK) VALUES ('KA', 1, ?, '2024-06-19', '2024-06-19', 'AL1002', '2024-06-20', 58, 'Road "
        "tax starts afresh: alteration, receipt AL1002')",
        {car});

    const QStringList earlier = run({"0085_", "0086_", "0087_", "0105_", "0106_"});
    EXPECT_TRUE(earlier.filter("both pay for").isEmpty()) << earlier.join('\n').toStdString();
    EXPECT_EQ(paid("KA01MA1001"), "Life Time");
    const QStringList notes = run({"0132_"});
    expectCarGivenBackAndToldChargedTwice(notes, second);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR_HIST WHERE REGN_NO = 'KA01MA1001' AND REMARK LIKE 'Road "
                    "tax starts afresh: %'"),
              0);
    EXPECT_EQ(paid("KA01MA1001"), "Life Time");
    const QString after = TestDatabase::everyRow();
    EXPECT_TRUE(run({"0132_"}).isEmpty());
    EXPECT_TRUE(TestDatabase::everyRow() == after);
}

// An auto whose seats were altered (its tax started afresh, its quarter
// moved to history) or which was converted, then whose colour alone was
// altered under the earlier release, nothing paid between: that release
// moved the first start to history with the rest. The earlier steps remove
// the colour's start and give back nothing (the first start ended the
// quarter), so the auto read as never cleared and the counter asked from its
// registration; the step that follows stands the first start again, and the
// auto reads paid up to the day before it.
TEST_F(TaxRestartUpgradeTest, AStartAnEarlierStepLeftInHistoryStandsAgain)
{
    for (const char *what : {"alteration", "conversion"}) {
        SCOPED_TRACE(what);
        for (const char *table : {"OWNER", "TAX_CLEAR", "TAX_CLEAR_HIST", "VEH_CONV", "VEH_ALTER_HIST"})
            database->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        const QString v = QStringLiteral("KA01UP0301");
        owner(v, 51, "Q", 4);
        moved(v, "Q", "2024-04-01", "2024-06-30", "A0301");
        const QString first = QStringLiteral("R") + v;
        if (QLatin1String(what) == QLatin1String("alteration"))
            altered(v, 51, "RED", 3);
        else
            conversion(v, 7, "2024-06-15", first);
        earlierStart(v, what, first);
        // The colour altered on 20-Jun-2024: every clearance moved, a new start.
        database->exec(
            "INSERT INTO VEH_ALTER_HIST (STATE_CD, RTO_CD, REGN_NO, VH_CLASS, COLOR, SEAT_CAP, RCPT_NO, "
            "OP_DT) VALUES ('KA', 1, ?, 51, 'BLUE', 4, 'AL0301', '2024-06-20')",
            {v});
        database->exec("INSERT INTO TAX_CLEAR_HIST SELECT * FROM TAX_CLEAR WHERE REGN_NO = ?", {v});
        database->exec("DELETE FROM TAX_CLEAR WHERE REGN_NO = ?", {v});
        database->exec(
            "INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, OP_DT, "
            "PUR_CD, REMARK) VALUES ('KA', 1, ?, '2024-06-19', '2024-06-19', 'AL0301', '2024-06-20', "
            "58, 'Road tax starts afresh: alteration, receipt AL0301')",
            {v});
        const QStringList earlier = run({"0085_", "0086_", "0087_", "0105_", "0106_"});
        EXPECT_EQ(paid(v), QString()) << "left never cleared: " << earlier.join('\n').toStdString();
        const QStringList notes = run({"0132_"});
        EXPECT_EQ(
            notes,
            QStringList{
                QStringLiteral(
                    "Registration No KA01UP0301: the start its %1 (receipt RKA01UP0301) gave its road "
                    "tax, which an earlier upgrade step left in history when it gave back what a later "
                    "alteration had moved, stands again: its road tax is read as paid up to 14-Jun-2024, "
                    "and the counter asks it from the day after.")
                    .arg(QLatin1String(what))});
        EXPECT_EQ(paid(v), "14-Jun-2024");
        const QString after = TestDatabase::everyRow();
        EXPECT_TRUE(run({"0132_"}).isEmpty());
        EXPECT_TRUE(TestDatabase::everyRow() == after);
    }
}

// Cars an earlier release converted on 15-Jun-2024 that had never cleared
// their road tax: one registered here with its purchase date, one without
// it (its first tax day cannot be told), two registered in another state
// that came into this state on 01-Dec-2021 (one with its purchase there
// recorded), one without its purchase date whose only tax line is a balance
// (which pays no period), and one without its purchase date that has paid
// a later period since. Brought forward afresh, or by an earlier upgrade
// that read the first tax day by the older rule and wrote starts for those
// whose day it did not tell: none reads paid before the conversion, each is
// named with the day it owes from as every judge reads it, or with the road
// that tells it (none where a later payment already reads it paid). A start
// of a car the older rule judged alike is left to the step that judged it.
TEST_F(TaxRestartUpgradeTest, CarsNeverClearedReadTheirFirstTaxDayAsEveryJudgeReadsIt)
{
    rt::Clock::setFixed(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
    const QString untold = QStringLiteral(
        "the day it owes from cannot be told: record its purchase date (or, registered in another state, the "
        "day it came into this state) at \"Change Registration Data\"");
    const struct Case
    {
        const char *number, *type, *purchase;
        bool enteredThisState, balanceOnly, paidSince, olderStart;
        QString named; // what the notes tell of it
    } cases[]{
        {"KA01UF0001", "N", "2020-01-15", false, false, false, false,
         QStringLiteral("owes from 15-Jan-2020.")},
        {"KA01UF0002", "N", nullptr, false, false, false, true, untold},
        {"KA01UF0003", "O", nullptr, true, false, false, true, QStringLiteral("owes from 01-Dec-2021.")},
        {"KA01UF0004", "O", "2015-06-01", true, false, false, false,
         QStringLiteral("owes from 01-Dec-2021.")},
        {"KA01UF0005", "N", nullptr, false, true, false, true, untold},
        {"KA01UF0006", "N", nullptr, false, false, true, true,
         QStringLiteral(
             "the day it owed from cannot be told. It has paid its road tax since the conversion, and "
             "the road tax counter asks it from the day after that payment: the days owed before "
             "15-Jun-2024 are asked by no screen.")},
    };
    for (const bool earlierUpgrade : {false, true}) {
        SCOPED_TRACE(earlierUpgrade ? "starts written by an earlier upgrade" : "a fresh upgrade");
        for (const char *table : {"OWNER", "TAX_CLEAR", "TAX_CLEAR_HIST", "VEH_CONV", "VEH_ALTER_HIST",
                                  "OTHER_STAT_VEH", "RD_TAX", "TAX_EXEM"})
            database->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        for (const Case &c : cases) {
            const QString v = QLatin1String(c.number);
            owner(v, 7, "Y", 5);
            database->exec(
                "UPDATE OWNER SET REGN_TYPE = ?, PURCHASE_DT = ? WHERE REGN_NO = ?",
                {QLatin1String(c.type), c.purchase ? QVariant(QLatin1String(c.purchase)) : QVariant(), v});
            if (c.balanceOnly)
                database->exec(
                    "INSERT INTO RD_TAX (R_REG_NO, RECP_NO, PUR_CD, TAX_MODE, TAX_FROM, TAX_UPTO, "
                    "RECP_DT) VALUES (?, 'BAL1', 58, 'B', '2023-04-01', '2024-03-31', '2023-05-02')",
                    {v});
            if (c.paidSince)
                database->exec(
                    "INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, "
                    "ISS_DT, TAX_OPT, PUR_CD) VALUES ('KA', 1, ?, '2024-06-15', '2024-09-30', "
                    "'LATER1', '2024-06-20', 'Q', 58)",
                    {v});
            if (c.enteredThisState)
                database->exec("INSERT INTO OTHER_STAT_VEH (STATE_CD, RTO_CD, NEW_REGN_NO, OLD_REGN_NO, "
                               "ENTRY_DT) VALUES ('KA', 1, ?, 'MH12AB0001', '2021-12-01')",
                               {v});
            conversion(v, 12, "2024-06-15", QStringLiteral("CV") + v.right(4));
            // The older rule told no day of these and read them clear, or
            // paid up to the end of the balance.
            if (earlierUpgrade && c.olderStart && !c.balanceOnly)
                earlierStart(v, "conversion", QStringLiteral("CV") + v.right(4));
            if (earlierUpgrade && c.balanceOnly)
                database->exec(
                    "INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, OP_DT, "
                    "PUR_CD, REMARK) VALUES ('KA', 1, ?, '2024-03-31', '2024-03-31', ?, '2024-06-15', 58, "
                    "?)",
                    {v, QStringLiteral("CV") + v.right(4),
                     QStringLiteral("Road tax starts afresh: conversion, receipt CV%1; in arrears before it")
                         .arg(v.right(4))});
        }
        const QString told =
            (earlierUpgrade ? run({"0133_"}) : run({"0078_", "0085_", "0086_", "0087_", "0132_", "0133_"}))
                .join('\n');
        for (const Case &c : cases) {
            SCOPED_TRACE(c.number);
            const QString v = QLatin1String(c.number);
            if (!c.paidSince) {
                EXPECT_TRUE(TaxPaidUpTo::owesOn(v, QDate(2024, 6, 14))) << paid(v).toStdString();
            }
            EXPECT_TRUE(
                gCnn.query(QStringLiteral("SELECT 1 FROM TAX_CLEAR WHERE REGN_NO = ? AND TCR_NO LIKE 'CV%'"),
                           {v})
                    .eof());
            // The earlier upgrade named the others already; a car that paid
            // since has a clearance, which the first step leaves as it is.
            if (earlierUpgrade ? !c.olderStart : c.paidSince)
                continue;
            EXPECT_EQ(told.count(QStringLiteral("Registration No ") + v), 1) << told.toStdString();
            EXPECT_TRUE(told.contains(c.named)) << told.toStdString();
        }
        EXPECT_EQ(TaxPaidUpTo::startOwed(QStringLiteral("KA01UF0004"), QDate(2024, 7, 1)),
                  QDate(2021, 12, 1));
        // Run again, the steps change nothing; only 0078 names the cars
        // still never cleared once more.
        const QString after = TestDatabase::everyRow();
        EXPECT_TRUE(run({"0085_", "0087_", "0133_"}).isEmpty());
        run({"0078_"});
        EXPECT_TRUE(TestDatabase::everyRow() == after);
        if (earlierUpgrade) {
            // A car with its purchase date recorded, its start written as the
            // older rule and the approval read it, a balance taken since: not
            // this step's to judge.
            owner(QStringLiteral("KA01UF0007"), 7, "Y", 5);
            conversion(QStringLiteral("KA01UF0007"), 12, "2024-06-15", QStringLiteral("CV0007"));
            earlierStart(QStringLiteral("KA01UF0007"), "conversion", QStringLiteral("CV0007"));
            // A balance taken after the start is no line the older reading
            // read as paying the day before it.
            database->exec(
                "INSERT INTO RD_TAX (R_REG_NO, RECP_NO, PUR_CD, TAX_MODE, TAX_FROM, TAX_UPTO, RECP_DT) "
                "VALUES ('KA01UF0007', 'BAL7', 58, 'B', '2024-07-15', '2024-09-30', '2024-07-15')");
            // Nor is a difference taken since for the quarter the start falls in.
            database->exec(
                "INSERT INTO RD_TAX (R_REG_NO, RECP_NO, PUR_CD, TAX_MODE, TAX_FROM, TAX_UPTO, RECP_DT) "
                "VALUES ('KA01UF0007', 'BAL8', 58, 'B', '2024-04-01', '2024-06-30', '2024-06-20')");
            EXPECT_TRUE(run({"0133_"}).isEmpty());
            EXPECT_EQ(paid(QStringLiteral("KA01UF0007")), "14-Jun-2024");
        }
    }
}

// Conversions and alterations an earlier release recorded without the modes
// the vehicle had before them (on 15-Jun-2024): step 0155 tells the Tax
// Mode from a road tax payment before the change (the car's yearly line of
// 2023-24), else from the one mode the old class's slabs name (the auto's
// quarterly tax), and the Additional Tax Mode from the register, which no
// such change writes; a car's conversion neither tells (its class is taxed
// life-time and yearly) is named where the car was ever exempted, and left
// untold in either case. Run again, the step changes nothing.
TEST_F(TaxRestartUpgradeTest, Step0155TellsTheModesTheHistoriesKeptWhereTheRowsShowThem)
{
    owner(QStringLiteral("KA01UM0001"), 12, "L", 4);
    database->exec("UPDATE OWNER SET ATAX_OPT = 'N' WHERE REGN_NO = 'KA01UM0001'");
    database->exec("INSERT INTO RD_TAX (R_REG_NO, RECP_NO, PUR_CD, TAX_MODE, TAX_FROM, TAX_UPTO, RECP_DT) "
                   "VALUES ('KA01UM0001', 'Y1', 58, 'Y', '2023-04-01', '2024-03-31', '2023-04-10')");
    altered(QStringLiteral("KA01UM0001"), 7, QStringLiteral("RED"), 4);
    owner(QStringLiteral("KA01UM0002"), 51, "Q", 3);
    altered(QStringLiteral("KA01UM0002"), 51, QStringLiteral("RED"), 3);
    for (const char *car : {"KA01UM0003", "KA01UM0004"}) {
        owner(QLatin1String(car), 12, "L", 4);
        conversion(QLatin1String(car), 7, QStringLiteral("2024-06-15"), QStringLiteral("C") + car);
    }
    database->exec(
        "INSERT INTO TAX_EXEM (STATE_CD, RTO_CD, REGN_NO, EXEM_FR, EXEM_TO, EXEM_BY, OP_DT) VALUES "
        "('KA', 1, 'KA01UM0003', '2024-04-01', '2024-04-30', 'COMMISSIONER', '2024-04-01')");
    const QStringList notes = run({"0155_"});
    EXPECT_EQ(notes,
              (QStringList{
                  "Conversions and alterations an earlier release recorded without the Tax Mode the vehicle "
                  "had before them, which neither a payment before them nor the slabs of the class it had "
                  "tell (the vehicles were exempted at some time): days an exemption's clearance frees "
                  "before such a change are priced in the mode of the vehicle's payment before those days, "
                  "or the one mode its class's slabs name for it; where neither tells it, the clearance is "
                  "refused, naming what is missing and the end it may take:",
                  "Registration No KA01UM0003: the conversion of receipt CKA01UM0003 approved on "
                  "15-Jun-2024."}));
    const auto modes = [this](const char *sql, const char *v) {
        return database->scalar(QLatin1String(sql), {QLatin1String(v)}).toString();
    };
    const char *altered = "SELECT COALESCE(TAX_OPT, '-') || '/' || COALESCE(ATAX_OPT, '-') FROM "
                          "VEH_ALTER_HIST WHERE REGN_NO = ?";
    const char *converted = "SELECT COALESCE(OLD_TAX_OPT, '-') FROM VEH_CONV WHERE NEW_REGN_NO = ?";
    EXPECT_EQ(modes(altered, "KA01UM0001"), "Y/N");
    EXPECT_EQ(modes(altered, "KA01UM0002"), "Q/-");
    EXPECT_EQ(modes(converted, "KA01UM0003"), "-");
    EXPECT_EQ(modes(converted, "KA01UM0004"), "-");
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(run({"0155_"}), notes);
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

// Heads of tax an earlier release took as fees at "Fee - Tax Related", as it
// stored them: the goods carrier KA01TX2002's additional tax for April (100
// with a fine of 10, its period kept) and the auto KA01TX2001's, which owes
// none (100, no period); a road tax line whose receipt was cancelled is gone
// from the fee lines. The step names the two standing lines, and the
// service fee the carrier's receipt took with its tax (50: 160 in all, as
// its cancellation hands back), and changes nothing: the carrier's additional tax reads paid up to where it
// stood, and run again the step names them again and changes nothing.
TEST_F(TaxRestartUpgradeTest, TaxAnEarlierReleaseTookAsAFeeIsNamedAndPaysNoPeriod)
{
    database->exec("INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD, "
                   "DEAL_CD) VALUES "
                   "('KA', 1, 'KA01TX2002', 100, 10, 'F7001', '2026-04-10', 59, 'CASHIER'), "
                   "('KA', 1, 'KA01TX2002', 50, 0, 'F7001', '2026-04-10', 99, 'CASHIER'), "
                   "('KA', 1, 'KA01TX2001', 100, 0, 'F7002', '2026-04-11', 59, 'CASHIER')");
    database->exec(
        "INSERT INTO ACCOUNT_FEE_PERIOD (STATE_CD, RTO_CD, RECP_NO, PUR_CD, FROM_DATE, TO_DATE, REGN_NO) "
        "VALUES ('KA', 1, 'F7001', 59, '2026-04-01', '2026-04-30', 'KA01TX2002')");
    database->exec("INSERT INTO ACCOUNT_CANCEL (STATE_CD, RTO_CD, A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, "
                   "PUR_CD, DEAL_CD, "
                   "REASON, CAN_DT) VALUES ('KA', 1, 'KA01TX2002', 900, 0, 'F7003', '2026-04-12', 58, "
                   "'CASHIER', 'WRONG', "
                   "'2026-04-12')");
    const QDate additionalPaid =
        TaxPaidUpTo::ofPurpose(QStringLiteral("ATAX_CLEAR"), QStringLiteral("KA01TX2002"), 59);
    const QString before = TestDatabase::everyRow();

    const QStringList notes = run({"0140_"});
    EXPECT_EQ(
        notes,
        (QStringList{
            "Tax an earlier release took as a fee at \"Fee - Tax Related\" (it cleared no period: no "
            "judge of tax paid reads it, and the road tax counter asks the tax of those days in full, or "
            "none where the vehicle owes none; the upgrade refunds nothing and clears nothing). Take the "
            "tax the vehicle owes at Tax > \"Road Tax - Collection\". A receipt taken today is "
            "cancelled at \"Cancellations - Fee-Receipt\" with a reason, which takes all its money (the "
            "service fee it took with the tax too) out of the day's cash to be handed back; one of an "
            "earlier day is refused there (\"Receipt of Previous Date\"), and no screen of this program "
            "returns or credits its money: the office hands it back to the owner by its own accounts:",
            "Registration No KA01TX2001, additional tax: receipt F7002 of 11-Apr-2026, Rs.100.",
            "Registration No KA01TX2002, additional tax: receipt F7001 of 10-Apr-2026, Rs.100 and a "
            "fine of Rs.10 for 01-Apr-2026 to 30-Apr-2026. Receipt F7001 also took its service fee "
            "Rs.50: Rs.160 in all."}));
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    EXPECT_EQ(TaxPaidUpTo::ofPurpose(QStringLiteral("ATAX_CLEAR"), QStringLiteral("KA01TX2002"), 59),
              additionalPaid);
    EXPECT_EQ(run({"0140_"}), notes);
    EXPECT_TRUE(TestDatabase::everyRow() == before);

    // The roads the note names, walked: the receipt of an earlier day is
    // refused at the fee receipt's cancellation, nothing moved; one of today
    // is cancelled there, its lines gone from the day's cash.
    const TestDatabase::AtCounter counter("CASHIER", {"mnuRcptCancel"}, QDate(2026, 12, 17));
    const QString today = rt::formatDate(Main::serverDate());
    EXPECT_EQ(clsRegistrationFees().cancelReceipt("F7002", "KA01TX2001", "TAX TAKEN AS A FEE", false, false,
                                                  today, "CASHIER"),
              "Receipt of Previous Date, You can not Cancel this Receipt.");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'F7002'").toInt(), 1);
    database->exec("UPDATE ACCOUNT SET RECP_DT = ? WHERE RECP_NO = 'F7001'", {Main::serverDate()});
    EXPECT_EQ(clsRegistrationFees().cancelReceipt("F7001", "KA01TX2002", "TAX TAKEN AS A FEE", false, false,
                                                  today, "CASHIER"),
              "success");
    EXPECT_EQ(database->scalar("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = 'F7001'").toInt(), 0);
    EXPECT_EQ(
        database
            ->scalar(
                "SELECT COUNT(*) FROM ACCOUNT_CANCEL WHERE RECP_NO = 'F7001' AND PUR_CD = 59 AND FEES = 100")
            .toInt(),
        1);
}
