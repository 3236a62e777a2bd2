/*
 * Checks the texts put on printed papers and screens: amounts in words, state names and
 * capitalised phrases, along with the office's screen colours. Results are compared exactly,
 * blanks included. Only the colour test needs the database, because its values come from a
 * PRINT_HEAD row.
 */
#include "common/PrintTexts.h"
#include "TestDatabase.h"
#include "common/globals.h"

#include <gtest/gtest.h>

TEST(AmountInWords, IndianGroupingWithItsBlanks)
{
    // The leading, doubled and trailing blanks are part of the expected result. Digits group as
    // crore, lakh, thousand and hundred: 12345678 is 1 crore, 23 lakh, 45 thousand, 678. Amounts
    // round to whole paise, so 999.999 reads as 1000.
    const struct
    {
        double amount;
        const char *words;
    } cases[] = {
        {0, "Zero   "},
        {125, " One Hundred Twenty Five"},
        {1000, " One Thousand  "},
        {20000, " Twenty  thousand  "},
        {100000, "One Lakh  "},
        {4512000, "Forty Five Lakh Twelve Thousand  "},
        {4000000, "Forty  Lakh  "},
        {99999, " Ninety Nine Thousand Nine Hundred Ninety Nine"},
        // Paise in words of their own; no fraction moves the rupees' words.
        {99.5, " Ninety Nine and Fifty Paise"},
        {1234.5, " One Thousand Two Hundred Thirty Four and Fifty Paise"},
        {19.99, " Nineteen and Ninety Nine Paise"},
        {999.999, " One Thousand  "},
        {20000.05, " Twenty  thousand and Five Paise"},
        {0.29, " Twenty Nine Paise"},
        // A crore and more keeps its lakhs.
        {10000000, "One Crore  "},
        {12345678, "One Crore Twenty Three Lakh Forty Five Thousand Six Hundred Seventy Eight"},
        {250000000, "Twenty Five Crore  "},
        {-5, "  "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Main::amountInWords(c.amount).toStdString(), c.words) << c.amount;
}

TEST(AmountInWords, WordHelpers)
{
    // The helpers are called directly here, so their word tables are filled first.
    Main::initNumberWords();
    // Halves round to the even neighbour: 4.5 gives 4 and 5.5 gives 6.
    EXPECT_EQ(Main::wordOfUnits(4.5), "Four");
    EXPECT_EQ(Main::wordOfUnits(5.5), "Six");
    EXPECT_EQ(Main::wordOfUnits(0.4), "");
    EXPECT_EQ(Main::wordOfUnits(20), " ");
    EXPECT_EQ(Main::wordOfTens(90), "Ninety");
    EXPECT_EQ(Main::wordOfTens(100), "And");
}

TEST(StateNames, ExactCodesOnly)
{
    EXPECT_EQ(Main::getStateName("DN"), "DADAR & NAGAR HAVELI");
    // Case matters, and a code without a match gives an empty name.
    EXPECT_EQ(Main::getStateName("dn"), "");
    EXPECT_EQ(Main::getStateName("ZZ"), "");
    EXPECT_EQ(Main::getStateName("CG"), "CHHATTISGARH");
    EXPECT_EQ(Main::getStateName("JH"), "JHARKHAND");
    EXPECT_EQ(Main::getStateName("WB"), "Arvenia");
}

using PrintHeadsTest = DatabaseTest;

TEST_F(PrintHeadsTest, OfficeColoursReplaceTheStandardOnes)
{
    Main::loadScreenColours();
    EXPECT_EQ(glngFocusColor, 0xC0FFC0);
    EXPECT_EQ(glngErrorColor, 0xC0C0FF);
    // HEAD1 holds the focus colour as decimal text, 65280 being 0x00FF00; the NULL in HEAD2 leaves
    // the error colour at its standard value.
    database->exec("INSERT INTO PRINT_HEAD (PNT_CASE, HEAD1, HEAD2) VALUES ('SET', '65280', NULL)");
    Main::loadScreenColours();
    EXPECT_EQ(glngFocusColor, 65280);
    EXPECT_EQ(glngErrorColor, 0xC0C0FF);
    glngFocusColor = 0xC0FFC0;
}

TEST(TextHelpers, ProperCase)
{
    // Leading blanks go, a trailing one stays, and only the first letter of the whole text is a
    // capital.
    EXPECT_EQ(Main::toProperCase("  hello World"), "Hello world");
    EXPECT_EQ(Main::toProperCase("NEW DELHI "), "New delhi ");
    EXPECT_EQ(Main::toProperCase("   "), "");
}
