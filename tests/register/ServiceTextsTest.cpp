#include "register/postreg/ServiceTexts.h"

#include "platform/runtime/Dates.h"

#include <gtest/gtest.h>

namespace {

// Each service's values round trip through its stored text, empty values
// kept in place; a text whose leading value was empty holds one field less
// and no longer reads back.
TEST(ServiceTextsTest, EachServiceTextRoundTripsByPosition)
{
    const struct
    {
        const char *service;
        int count;
    } services[] = {{"NOC", ServiceTexts::kNocFields},
                    {"renewal", ServiceTexts::kRenewalFields},
                    {"conversion", ServiceTexts::kConversionFields},
                    {"transfer", ServiceTexts::kTransferFields},
                    {"address", ServiceTexts::kAddressFields},
                    {"duplicate", ServiceTexts::kDuplicateFields}};
    for (const auto &s : services) {
        QStringList values;
        for (int i = 0; i < s.count; ++i)
            values.append(i % 3 == 1 ? QString() : QStringLiteral("V%1").arg(i));
        const auto text = ServiceTexts::pack(values);
        ASSERT_TRUE(text) << s.service;
        EXPECT_EQ(text->count(QStringLiteral("#@#")), s.count - 1) << s.service;
        EXPECT_EQ(ServiceTexts::unpack(*text, s.count), values) << s.service;

        values[0].clear();
        EXPECT_FALSE(ServiceTexts::unpack(*ServiceTexts::pack(values), s.count)) << s.service;
    }
}

TEST(ServiceTextsTest, StoredTextsOfEachFormReadBack)
{
    // A torn certificate without financier reference: the reason and four separators.
    EXPECT_EQ(*ServiceTexts::pack({"TORN", "", "", "", ""}), "TORN#@##@##@##@#");
    EXPECT_EQ(ServiceTexts::unpack("TORN#@##@##@##@#", 5), (QStringList{"TORN", "", "", "", ""}));
    // The conversion's class keeps its sign's blank.
    EXPECT_EQ(ServiceTexts::classField(51), " 51");
    EXPECT_EQ(ServiceTexts::classField(0), " 0");
    EXPECT_EQ(ServiceTexts::classField(-3), "-3");
    EXPECT_EQ(*ServiceTexts::pack({ServiceTexts::classField(51), "LMV", "14-Jan-2030", "L"}),
              " 51#@#LMV#@#14-Jan-2030#@#L");
    // An entry of an earlier version with fewer fields is not read by position.
    EXPECT_FALSE(ServiceTexts::unpack("A#@#B", 8));
    // A value holding the separator can never be stored.
    EXPECT_FALSE(ServiceTexts::pack({"NAME#@#X", "Y"}));
}

TEST(ServiceTextsTest, EarlierPeriodEndsTheDayBeforeButNeverBeforeItBegan)
{
    const struct
    {
        const char *newStart;
        const char *earlierFrom;
        const char *end;
    } cases[] = {
        {"01-Mar-2004", "01-Jan-2000", "29-Feb-2004"}, {"01-Mar-2008", "01-Jan-2000", "29-Feb-2008"},
        {"01-Jan-2005", "01-Jan-2000", "31-Dec-2004"}, {"01-Mar-2003", "01-Jan-2000", "28-Feb-2003"},
        {"01-Mar-2004", "01-Mar-2004", "01-Mar-2004"}, {"02-Mar-2004", "01-Mar-2004", "01-Mar-2004"},
        {"01-Mar-2004", "15-Mar-2004", "15-Mar-2004"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::formatDate(*ServiceTexts::periodEnd(c.newStart, c.earlierFrom)), c.end)
            << c.newStart << " " << c.earlierFrom;
    EXPECT_FALSE(ServiceTexts::periodEnd("", "01-Jan-2000"));
    EXPECT_FALSE(ServiceTexts::periodEnd("01-Jan-2005", "no date"));
}

} // namespace
