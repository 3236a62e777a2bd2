// A receipt number as people mean it: the one rule of the signs it holds,
// and the folding by which a stored number is found, the same in the
// program and in the office file's own index.
#include "common/ReceiptNumber.h"
#include "TestDatabase.h"
#include "common/globals.h"

namespace {

using ReceiptNumberTest = DatabaseTest;

} // namespace

TEST(ReceiptNumber, TakesLettersDigitsBlanksSlashAndHyphenAndNamesAnyOtherSign)
{
    EXPECT_EQ(ReceiptNumber::tag("Receipt No"), "Receipt No;XB/-;N");
    EXPECT_EQ(ReceiptNumber::tag("Other Office Receipt No", true), "Other Office Receipt No;XB/-;Y");
    for (const char *taken : {"MYS/55", "MYS-55", "MYS 55", "mys/55-a 7", "T1", "KLR/O"})
        EXPECT_EQ(ReceiptNumber::refusal(QLatin1String(taken), "Receipt No"), "") << taken;
    const struct
    {
        const char *number, *sign;
    } refused[] = {{"MYS#55", "#"}, {"MYS.55", "."}, {"MYS'55", "'"}, {"MYS>?<55", ">"}, {"MYS;55", ";"}};
    for (const auto &r : refused)
        EXPECT_TRUE(
            ReceiptNumber::refusal(QLatin1String(r.number), "Receipt No")
                .startsWith(QStringLiteral("Receipt No %1 holds \"%2\": a receipt number takes letters, "
                                           "digits, the blank, \"/\" and \"-\" only")
                                .arg(QLatin1String(r.number), QLatin1String(r.sign))))
            << r.number;
}

// The program's folding of an office's name, and the database's of a stored
// number, along the index the office file holds (its expression the one the
// program asks by, so the look-up seeks it).
TEST_F(ReceiptNumberTest, NumbersAndNamesAreFoldedAsPeopleMeanThemAlongTheIndex)
{
    EXPECT_EQ(ReceiptNumber::folded("RTO, Mysore."), "RTOMYSORE");
    EXPECT_EQ(ReceiptNumber::folded(" R.T.O.  MYSORE "), "RTOMYSORE");
    EXPECT_NE(ReceiptNumber::folded("RTO MYSORE"), ReceiptNumber::folded("RTO HASSAN"));
    const QString byNumber = QStringLiteral("SELECT %1 FROM (SELECT ? AS OFF_RCPT_NO)")
                                 .arg(ReceiptNumber::foldedSql(QStringLiteral("OFF_RCPT_NO")));
    const struct
    {
        const char *stored, *folded;
    } numbers[] = {{"MYS/55", "mys55"},  {"mys 55", "mys55"},   {"MYS-55", "mys55"},
                   {"MYS.55", "mys55"},  {"MYS_(55)", "mys55"}, {"MYS/55/O", "mys55o"},
                   {"mys/5-5", "mys55"}, {"KLR\\9,", "klr9"},   {"T1", "t1"}};
    // The program's own UPPER, installed on its connection, plays no part.
    for (const auto &n : numbers)
        EXPECT_EQ(gCnn.query(byNumber, {QLatin1String(n.stored)}).field(0).toString(),
                  QLatin1String(n.folded))
            << n.stored;
    for (const char *table : {"OTH_OFF_PAYMENT", "OTH_OFF_PAYMENT_CANCEL"}) {
        const QString sql =
            QStringLiteral("EXPLAIN QUERY PLAN SELECT RECP_NO FROM %1 WHERE %2 = %3 AND PUR_CD = 58")
                .arg(QLatin1String(table), ReceiptNumber::foldedSql(QStringLiteral("OFF_RCPT_NO")),
                     ReceiptNumber::foldedSql(QStringLiteral("?")));
        const QString plan = gCnn.query(sql, {QStringLiteral("MYS/55")}).text(QStringLiteral("detail"));
        EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX %1_AS_MEANT").arg(QLatin1String(table))))
            << plan.toStdString();
    }
}
