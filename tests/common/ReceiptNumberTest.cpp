// A receipt number as people mean it: the one rule of the signs it holds,
// and the folding by which a stored number is found.
#include "common/ReceiptNumber.h"
#include "TestDatabase.h"
#include "common/OfficeSchema.h"
#include "common/globals.h"

#include "platform/db/SqlDialect.h"

#include <QFile>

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

// A number as people mean it: its groups of letters and of digits in
// order, letters in capitals, digits by value; a stored number is found by
// it along the plain index over the column that holds it.
TEST_F(ReceiptNumberTest, NumbersAreFoldedByTheirGroupsAndFoundAlongTheIndex)
{
    const struct
    {
        const char *number, *folded;
    } numbers[] = {{"MYS/055", "MYS 55"},
                   {"MYS 55", "MYS 55"},
                   {"mys55", "MYS 55"},
                   {"MYS-0055", "MYS 55"},
                   {"MYS/1/23", "MYS 1 23"},
                   {"MYS/12/3", "MYS 12 3"},
                   {"MYS/550", "MYS 550"},
                   {"AB 12", "AB 12"},
                   {"A B12", "A B 12"},
                   {"KLR/0", "KLR 0"},
                   {"KLR-000", "KLR 0"},
                   {"MYS/55/O", "MYS 55 O"},
                   {" 007 ", "7"},
                   {"T1", "T 1"},
                   {"KLR\\9,", "KLR 9"},
                   {"MYS.55_(A)", "MYS 55 A"},
                   {"///", ""},
                   {"", ""},
                   // Beyond the boxes' alphabet (an earlier release's rows):
                   // letters and digits of any script.
                   {"mys\u00E9/055", "MYS\u00C9 55"},
                   {"MYS/\u0CEB\u0CEB", "MYS 55"}};
    for (const auto &n : numbers) {
        EXPECT_EQ(ReceiptNumber::folded(QString::fromUtf8(n.number)), QString::fromUtf8(n.folded)) << n.number;
        // The statements' fold, as the office's database calls it, answers alike.
        EXPECT_EQ(gCnn.query(gCnn.dialect().valueQuery(ReceiptNumber::foldedCall(QStringLiteral("?"))),
                             {QString::fromUtf8(n.number)})
                      .field(0)
                      .toString(),
                  QString::fromUtf8(n.folded))
            << n.number;
    }
    // An office's name: its letters and digits alone.
    EXPECT_EQ(ReceiptNumber::foldedName("RTO, Mysore."), "RTOMYSORE");
    EXPECT_EQ(ReceiptNumber::foldedName(" R.T.O.  MYSORE "), "RTOMYSORE");
    EXPECT_NE(ReceiptNumber::foldedName("RTO MYSORE"), ReceiptNumber::foldedName("RTO HASSAN"));
    for (const char *table : {"OTH_OFF_PAYMENT", "OTH_OFF_PAYMENT_CANCEL"}) {
        const QString sql =
            QStringLiteral("EXPLAIN QUERY PLAN SELECT RECP_NO FROM %1 WHERE %2 = ? AND PUR_CD = 58")
                .arg(QLatin1String(table), ReceiptNumber::foldedColumn());
        const QString plan = gCnn.query(sql, {QStringLiteral("MYS 55")}).text(QStringLiteral("detail"));
        EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX %1_FOLDED").arg(QLatin1String(table))))
            << plan.toStdString();
    }
}

// A server's office is given the fold by its administrator, from the script
// of its kind; the embedded office needs none, and starts.
TEST_F(ReceiptNumberTest, EachServerKindHasTheScriptThatMakesTheFoldTheStatementsCall)
{
    EXPECT_EQ(OfficeSchema::serverFunctionsRefusal(gCnn), QString());
    const QString name = QLatin1String(ReceiptNumber::foldedFunction());
    for (const char *kind : {"sqlserver", "oracle"}) {
        QFile script(
            QStringLiteral(QT_TESTCASE_SOURCEDIR "/../db/server/%1.%2.sql").arg(name, QLatin1String(kind)));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly)) << script.fileName().toStdString();
        const QString text = QString::fromUtf8(script.readAll());
        EXPECT_TRUE(text.contains(
            QStringLiteral("FUNCTION ") +
            (QLatin1String(kind) == QLatin1String("sqlserver") ? QStringLiteral("dbo.") : QString()) + name +
            QStringLiteral(" (")))
            << kind;
    }
}
