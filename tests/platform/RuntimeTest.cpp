/*
 * Checks the rt helpers for dates, numbers, the clock and field separators, mostly by running
 * tables of inputs against expected results. The clock and Qt's default locale are shared by the
 * whole process, so a test that changes one sets it again before it ends; otherwise later tests
 * would run under a fixed day or German month names. The table loops use EXPECT, which records a
 * failure and goes on, so one run reports every wrong row and still reaches the reset. The last
 * separator test replaces a table with an exhaustive search over short values.
 */
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Separators.h"

#include <QSet>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

TEST(Dates, FormatsWithEnglishMonthsWhateverTheLocale)
{
    // Under a German default, locale-dependent formatting would name December differently, so
    // "31-Dec-2024" shows that the month names do not come from the default locale.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(rt::formatDate(QDate(2024, 1, 5)), "05-Jan-2024");
    EXPECT_EQ(rt::formatDate(QDate(2024, 12, 31)), "31-Dec-2024");
    EXPECT_EQ(rt::formatDate(QDate()), "");
    QLocale::setDefault(QLocale::c());
}

TEST(Dates, AcceptsTheDateTextsOfTheOffice)
{
    // Two-digit years are read on this day.
    rt::Clock::setFixed(QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
    struct Case
    {
        const char *text;
        QDate expected; // invalid: not a date
    } cases[] = {
        {"31-Dec-2024", QDate(2024, 12, 31)},
        {"31-DEC-2024", QDate(2024, 12, 31)},
        {"5-jan-2024", QDate(2024, 1, 5)},
        {"05-Jan-24", QDate(2024, 1, 5)},
        {"31.12.2024", QDate(2024, 12, 31)},
        {"1.2.2024", QDate(2024, 2, 1)},
        {"31/12/2024", QDate(2024, 12, 31)},
        {"31-12-2024", QDate(2024, 12, 31)},
        {"2024-12-31", QDate(2024, 12, 31)},
        {"2024-12-31 10:11:12", QDate(2024, 12, 31)},
        {" 29-Feb-2024 ", QDate(2024, 2, 29)},
        {"29-Feb-2023", QDate()},
        {"31-Foo-2024", QDate()},
        {"", QDate()},
        {"abc", QDate()},
        {"12/31/2024", QDate()},
        {"31.12-2024", QDate()},
        // Eight digits: a date typed without its separators.
        {"15122026", QDate(2026, 12, 15)},
        {"29022028", QDate(2028, 2, 29)},
        {"31022026", QDate()},
        {"1512202", QDate()},
        {"151220261", QDate()},
        // Two-digit years.
        {"31/03/30", QDate(2030, 3, 31)},
        {"31-Mar-30", QDate(2030, 3, 31)},
        {"01.01.76", QDate(2076, 1, 1)},
        {"01.01.77", QDate(1977, 1, 1)},
        {"15-12-00", QDate(2000, 12, 15)},
    };
    for (const auto &c : cases) {
        // An empty result and a held but invalid date both become QDate() through value_or, so a
        // row expecting QDate() passes for either.
        const auto parsed = rt::parseDate(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed.value_or(QDate()), c.expected) << c.text;
    }
    rt::Clock::reset();
}

// A two-digit year is this century's unless that lies more than fifty years
// ahead, whatever the day: fifty years ahead is still this century.
TEST(Dates, ATwoDigitYearIsThisCenturysUnlessMoreThanFiftyYearsAhead)
{
    // With 2026 the limit is 2076: 76 stays in this century, while 77 would be 2077, 51 years
    // ahead, and becomes 1977. From 2060 the limit is 2110, so even 99 stays as 2099.
    EXPECT_EQ(rt::fullYear(30, QDate(2026, 12, 15)), 2030);
    EXPECT_EQ(rt::fullYear(76, QDate(2026, 12, 15)), 2076);
    EXPECT_EQ(rt::fullYear(77, QDate(2026, 12, 15)), 1977);
    EXPECT_EQ(rt::fullYear(90, QDate(2040, 6, 1)), 2090);
    EXPECT_EQ(rt::fullYear(91, QDate(2040, 6, 1)), 1991);
    EXPECT_EQ(rt::fullYear(99, QDate(2060, 6, 1)), 2099);
}

TEST(Dates, MonthArithmeticClampsAndIgnoresDays)
{
    // There is no 31 February, so the day is cut to the month's last one, 29 in 2024 and 28 in
    // 2023. monthsBetween compares calendar months alone: 31 January to 1 February is one day but
    // counts as 1.
    EXPECT_EQ(rt::addMonths(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
    EXPECT_EQ(rt::addMonths(QDate(2023, 3, 31), -1), QDate(2023, 2, 28));
    EXPECT_EQ(rt::monthsBetween(QDate(2024, 1, 31), QDate(2024, 2, 1)), 1);
    EXPECT_EQ(rt::monthsBetween(QDate(2024, 3, 1), QDate(2023, 3, 31)), -12);
}

TEST(Numbers, RoundsHalfToEven)
{
    struct Case
    {
        // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2, while 2.5001 is past
        // the half and gives 3. The last row is still an exact half, because a double holds 1e12 +
        // 0.5 without loss.
        double value;
        qint64 expected;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {1e12 + 0.5, 1000000000000}};
    for (const auto &c : cases)
        EXPECT_EQ(rt::roundHalfEven(c.value), c.expected) << c.value;
    // The half is judged on the decimal digits, not on the stored double: 2.675 is stored slightly
    // below its written value, and plain binary rounding would give 2.67 instead of the even 2.68.
    EXPECT_DOUBLE_EQ(rt::roundHalfEven(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(rt::roundHalfEven(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(rt::roundHalfEven(1.2345, 3), 1.234);
}

TEST(Numbers, WholeNumbersFromFloatingPointAreChecked)
{
    EXPECT_EQ(rt::exactWhole(1200.0), 1200);
    // The range is lopsided: -2^63 is the smallest qint64 and fits, but +2^63 is one more than the
    // largest and must give no value. The 32-bit checks below repeat this at 2^31.
    EXPECT_EQ(rt::exactWhole(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    for (double value : {0.5, -1200.25, 9223372036854775808.0, 1e300, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(rt::exactWhole(value)) << value;
    EXPECT_EQ(rt::toInt32(-2147483648LL), std::numeric_limits<int>::min());
    EXPECT_FALSE(rt::toInt32(2147483648LL));
    // CInt and CLng raised "Overflow"; nothing wraps.
    for (double value : {1e19, -1e19, std::nan(""), HUGE_VAL})
        EXPECT_THROW((void)rt::cLng(value), std::overflow_error) << value;
}

TEST(Numbers, ValReadsTheLeadingNumber)
{
    struct Case
    {
        // Blanks inside a number are skipped, so " 1 2" reads as 12. Reading stops where the
        // number can no longer continue: at the second point of "1.2.3", and before the "e" of
        // "12e", which has no exponent digits. "&H1F" is hexadecimal, 16 + 15 = 31.
        const char *text;
        double expected;
    } cases[] = {{"12abc", 12}, {" 1 2", 12},   {"abc", 0}, {"", 0},     {"-3.5e2x", -350},
                 {"&H1F", 31},  {"1.2.3", 1.2}, {"+7", 7},  {"12e", 12}, {"0012", 12}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(rt::val(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Numbers, FixedWidthTexts)
{
    // zeroPad sets a minimum width and never drops digits here, so 1234 stays whole at width 3.
    // fixedLeft sets an exact width: it fills short text with blanks on the right and cuts long
    // text.
    EXPECT_EQ(rt::zeroPad(7, 3), "007");
    EXPECT_EQ(rt::zeroPad(1234, 3), "1234");
    EXPECT_EQ(rt::fixedLeft("KA01", 6), "KA01  ");
    EXPECT_EQ(rt::fixedLeft("KA01AB12", 6), "KA01AB");
    EXPECT_EQ(rt::fixedRight("12", 4), "  12");
}

TEST(Clock, CanBeFixedAndReset)
{
    const QDateTime moment(QDate(2030, 1, 2), QTime(3, 4, 5));
    rt::Clock::setFixed(moment);
    EXPECT_EQ(rt::Clock::now(), moment);
    rt::Clock::reset();
    // The two readings are taken one after the other, so they may differ slightly; two seconds of
    // slack keeps a slow run from failing.
    EXPECT_LE(qAbs(rt::Clock::now().secsTo(QDateTime::currentDateTime())), 2);
}

TEST(Separators, OverlapsFollowTheSeparatorsBorders)
{
    struct Case
    {
        // A border is a shorter piece that both starts and ends the separator. Taking it off the
        // front leaves a beginning, taking it off the back an ending: "#@#" has the border "#",
        // which gives "@#" and "#@". "aaa" has two borders, and "><" has none.
        const char *separator;
        QStringList beginnings;
        QStringList endings;
    } cases[] = {
        {"#@#", {"@#"}, {"#@"}}, {"><", {}, {}},           {">?<", {}, {}},
        {"=>", {}, {}},          {"abab", {"ab"}, {"ab"}}, {"aaa", {"a", "aa"}, {"a", "aa"}},
    };
    for (const Case &c : cases) {
        const QString separator = QString::fromLatin1(c.separator);
        EXPECT_EQ(rt::separatorOverlapBeginnings(separator), c.beginnings) << c.separator;
        EXPECT_EQ(rt::separatorOverlapEndings(separator), c.endings) << c.separator;
    }
    const QString fields = QStringLiteral("#@#");
    // A value ending in "#@" joined to the next by "#@#" gives "#@#@#", where the separator is
    // found two characters too early and the value loses its end. A single "#" does no harm:
    // "##@#" still splits after the first character.
    EXPECT_TRUE(rt::breaksSeparator(QStringLiteral("12 MAIN ROAD #@"), fields));
    EXPECT_TRUE(rt::breaksSeparator(QStringLiteral("@#2ND CROSS"), fields));
    EXPECT_TRUE(rt::breaksSeparator(QStringLiteral("A#@#B"), fields));
    for (const char *value : {"", "#", "@", "A#@B", "#@A", "A@#", "##", "@@"})
        EXPECT_FALSE(rt::breaksSeparator(QString::fromLatin1(value), fields)) << value;
    EXPECT_FALSE(rt::breaksSeparator(QStringLiteral("A>"), QStringLiteral("><")));
    EXPECT_TRUE(rt::breaksSeparator(QStringLiteral("A><B"), QStringLiteral("><")));
}

// Every pair of values the rule lets through comes back from the joined text
// as it was, for every short value over the separator's own characters.
TEST(Separators, ValuesLetThroughAreReadBackWhole)
{
    for (const QString &separator : {QStringLiteral("#@#"), QStringLiteral("><"), QStringLiteral("aba")}) {
        QSet<QChar> alphabet(separator.begin(), separator.end());
        // The extra x stands for characters outside the separator. Each of these separators has
        // two distinct characters, so the alphabet has three and the search builds 1 + 3 + 9 + 27
        // + 81 = 121 values, the empty one included.
        alphabet << QLatin1Char('x');
        QStringList values{QString()};
        QStringList longer = values;
        // longer holds just the values of the previous length, and each gets one more character,
        // so no value is built twice.
        for (int length = 1; length <= 4; ++length) {
            QStringList next;
            for (const QString &value : longer)
                for (const QChar c : alphabet)
                    next << value + c;
            values << next;
            longer = next;
        }
        // Refused values must go before the pairs are formed, since the promise of reading back
        // whole covers accepted values only. The empty value stays in, and split keeps empty
        // parts, so it must come back too.
        values.removeIf([&](const QString &value) { return rt::breaksSeparator(value, separator); });
        for (const QString &a : values)
            for (const QString &b : values)
                ASSERT_EQ(QString(a + separator + b).split(separator), (QStringList{a, b}))
                    << qPrintable(separator) << " " << qPrintable(a) << " " << qPrintable(b);
    }
}
