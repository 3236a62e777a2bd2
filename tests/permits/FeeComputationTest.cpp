#include "PermitsFixture.h"

namespace {

// The fees of a record set's rows, read from one column, in the order given.
QList<qint64> fees(db::Recordset rs, const QString &column)
{
    QList<qint64> out;
    for (; !rs.eof(); rs.moveNext())
        out << rs.field(column).toLongLong();
    return out;
}

} // namespace

class FeeComputationTest : public PermitTest
{
protected:
    void SetUp() override
    {
        PermitTest::SetUp();
        // Both name sets of the schedule hold the same values on a row.
        database->exec(
            "INSERT INTO PMTFEE_MAST (PCODE, PCATG, LVHCLASS, UVHCLASS, ACCNT_HEAD, FEE, LVH, UVH, FEEAMT, "
            "VALID_MONTHS) VALUES (101, 2, 60, 60, 901, 7500, 60, 60, 7500, 60), "
            "(101, 1, 60, 60, 901, 5000, 60, 60, 5000, 60), (102, NULL, 52, 61, 901, 3000, 52, 61, 3000, "
            "60), "
            "(110, NULL, 101, 110, 901, 2000, 101, 110, 2000, 60), (112, NULL, 101, 110, 912, 15000, 101, "
            "110, "
            "15000, 12)");
        database->exec(
            "INSERT INTO GOODS_PMTFEE_MAST (PCODE, LWT, UWT, LAGE, UAGE, FEEAMT, VALID_MONTHS) VALUES "
            "(111, 0, 7500, 0, 15, 2500, 60), (111, 7500.01, 99999, 0, 15, 3500, 60), "
            "(111, 0, 99999, 16, 99, 4000, 36)");
        database->exec(
            "INSERT INTO PERMIT_OTHER_FEE (PCODE, PDESC, PAMT) VALUES (601, 'REPLACEMENT', 500), "
            "(602, 'TRANSFER SC', 1000), (604, 'COUNTERSIGNATURE', 300), (605, 'TRANSFER CC DOMAIN', "
            "750), (606, 'TRANSFER CC ROUTE', 700), (607, 'DUPLICATE', 250)");
        database->exec("INSERT INTO TMP_GOOD_FEE_MAST (L_LDWT, U_LDWT, FIRST_WEEK, NEXT_WEEKS) VALUES "
                       "(0, 7500, 500, 300), (7500, 16200, 800, 500), (16200, 20000, 0, 100), "
                       "(20000, 30000, 900, NULL)");
    }
};

TEST_F(FeeComputationTest, NewPermitFeeOfTheTypeCategoryClassAndPurposeWithItsClassWideFallback)
{
    struct Case
    {
        int pcode, vhClass, category, purCd;
        QList<qint64> expected;
    };
    const QList<Case> cases = {
        {101, 60, 1, 901, {5000}},
        {101, 60, 2, 901, {7500}},
        // Category 0 is not tested: every category of the type, the lowest first.
        {101, 60, 0, 901, {5000, 7500}},
        // A category without a row of its own: the class and purpose alone
        // decide, whatever the type.
        {101, 60, 3, 901, {5000, 7500, 3000}},
        // Both class bounds belong to the range.
        {102, 52, 0, 901, {3000}},
        {102, 61, 0, 901, {3000}},
        // A type without a row for the class falls back to the class-wide rows.
        {111, 105, 0, 901, {2000}},
        {112, 110, 0, 912, {15000}},
        // Nothing for the class and purpose: an empty result, not an error.
        {102, 62, 0, 901, {}},
        {112, 60, 0, 912, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3/%4")
                         .arg(c.pcode)
                         .arg(c.vhClass)
                         .arg(c.category)
                         .arg(c.purCd)
                         .toStdString());
        db::Recordset rs = permit.calcPmtFee(c.pcode, c.vhClass, c.category, c.purCd);
        EXPECT_EQ(fees(rs, "FEE"), c.expected);
        rs.moveFirst();
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(rs.text("ACCNT_HEAD"), QString::number(c.purCd));
        }
    }
}

TEST_F(FeeComputationTest, NewAndRenewalFeesOfPassengerAndGoodsPermits)
{
    struct Case
    {
        const char *name;
        std::function<db::Recordset(const clsPermit &)> read;
        QList<qint64> expected;
    };
    const QList<Case> cases = {
        {"passenger new", [](const clsPermit &p) { return p.calcPmtPassengerFeeNew(102, 52); }, {3000}},
        {"passenger new, class above",
         [](const clsPermit &p) { return p.calcPmtPassengerFeeNew(102, 62); },
         {}},
        {"passenger renewal",
         [](const clsPermit &p) { return p.calcPmtPassengerFeeNotNew(61, 102, "REN"); },
         {3000}},
        {"passenger renewal, other class",
         [](const clsPermit &p) { return p.calcPmtPassengerFeeNotNew(7, 102, "REN"); },
         {}},
        {"goods new", [](const clsPermit &p) { return p.calcPmtGoodsFeeNew(111); }, {2500, 4000, 3500}},
        // Weight and age bounds belong to their band.
        {"goods renewal, upper weight",
         [](const clsPermit &p) { return p.calcPmtGoodsFeeNotNew("REN", 7500, 15, 111); },
         {2500}},
        {"goods renewal, next band",
         [](const clsPermit &p) { return p.calcPmtGoodsFeeNotNew("REN", 7500.01, 0, 111); },
         {3500}},
        {"goods renewal, old vehicle",
         [](const clsPermit &p) { return p.calcPmtGoodsFeeNotNew("REN", 5000, 16, 111); },
         {4000}},
        {"goods renewal, no band",
         [](const clsPermit &p) { return p.calcPmtGoodsFeeNotNew("REN", 100000, 3, 111); },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fees(c.read(permit), "FEEAMT"), c.expected);
    }
    db::Recordset renewal = permit.calcPmtGoodsFeeNotNew("REN", 7500, 15, 111);
    EXPECT_EQ(renewal.field("VALID_MONTHS").toInt(), 60);
}

TEST_F(FeeComputationTest, OtherPermitFeesByKindOfTransaction)
{
    struct Case
    {
        QString kind;
        int type, subType, otherCode;
        QList<qint64> expected;
    };
    const QList<Case> cases = {
        {"", 0, 0, 604, {300}},
        {"DUP", 0, 0, 0, {250}},
        {"REP", 0, 0, 0, {500}},
        {"TFR", 101, 0, 0, {1000}},
        {"TFR", 102, 1, 0, {700}},
        {"TFR", 102, 2, 0, {750}},
        // No statement for these: an empty result, whatever was read before.
        {"TFR", 103, 0, 0, {}},
        {"TFR", 102, 3, 0, {}},
        {"dup", 0, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString() + std::to_string(c.type));
        EXPECT_EQ(fees(permit.calcPmtPassengerFeeNotNew(0, c.type, c.kind, c.subType, c.otherCode), "PAMT"),
                  c.expected);
    }
    EXPECT_EQ(permit.calcPmtPassengerFeeNotNew(0, 101, "TFR").text("PDESC"), "TRANSFER SC");
    EXPECT_EQ(fees(permit.calcPmtGoodsFeeNotNew("", 0, 0, 111, 601), "PAMT"), QList<qint64>{500});
}

TEST_F(FeeComputationTest, TemporaryGoodsFeeChargesEveryStartedWeekAfterTheFirst)
{
    struct Case
    {
        int days;
        double weight;
        double expected;
    };
    const QList<Case> cases = {
        {0, 5000, 500},
        {1, 5000, 500},
        {7, 5000, 500},
        {8, 5000, 800},
        {14, 5000, 800},
        {15, 5000, 1100},
        {22, 5000, 1400},
        {8, 7499.99, 800},
        // A weight equal to a band's upper bound belongs to the next band.
        {8, 7500, 1300},
        // No band, or a first-week fee below 1: no fee.
        {8, 40000, 0},
        {8, 17000, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days, " + std::to_string(c.weight));
        EXPECT_DOUBLE_EQ(permit.calcTempGoodFee(c.days, c.weight), c.expected);
    }
    // A band without a fee for further weeks cannot price the permit.
    EXPECT_THROW(permit.calcTempGoodFee(8, 25000), db::DbError);
}
