/*
 * Compares two screen snapshots into a bracketed change text, lays that text out for display, and
 * packs an owner record into one "#@#"-separated string that is read back. The helpers build plain
 * values, so no screen is opened and no row is written here. snapshot() and financier() make
 * entries of the form "Label:'value", while record() makes an owner with a chosen number of
 * financiers and trailers. The expected strings are exact, so the order of fields, the brackets
 * and the line ends are all part of what is checked.
 */
#include "regentry/forms/OwnDetChange.h"
#include "register/queue/BacklogText.h"

#include <gtest/gtest.h>

namespace {

using OwnDetChange::Item;
using OwnDetChange::Snapshot;

// A snapshot of a few fields, the financiers and the trailers, as the screen takes it.
Snapshot snapshot(const QStringList &fields, const QList<QStringList> &financiers,
                  const QList<QStringList> &trailers = {})
{
    Snapshot s;
    for (const QString &field : fields)
        s.append({field, false, {}});
    s.append({QStringLiteral("Hypth:"), false, {}});
    // The heading and its list are two separate items. The list item has no text of its own and
    // must come directly after its heading.
    Item hp{{}, true, financiers};
    // An empty list is given one entry of bare labels, so both sides of a comparison have an
    // entry. Filling that blank entry reads as "Added", and going back to it reads as "Deleted".
    if (hp.entries.isEmpty())
        hp.entries.append(OwnDetChange::emptyEntry(OwnDetChange::hypothecationLabels()));
    s.append(hp);
    s.append({QStringLiteral("Trlr:"), false, {}});
    Item tr{{}, true, trailers};
    if (tr.entries.isEmpty())
        tr.entries.append(OwnDetChange::emptyEntry(OwnDetChange::trailerLabels()));
    s.append(tr);
    return s;
}

QStringList financier(const QString &type, const QString &name, const QString &from = {})
{
    // Address, city and PIN stay without a value, which is why they are missing from the expected
    // Added and Deleted texts.
    return {"Type:'" + type, "Fin_Name:'" + name, "Add:'", "City:'", "Pin:'", "Fr_Dt:'" + from};
}

TEST(OwnDetChangeTest, ChangeTextNamesExactlyWhatChanged)
{
    const QList<QStringList> none;
    struct Case
    {
        const char *what;
        Snapshot before;
        Snapshot after;
        QString text;
    };
    // Changes come out in snapshot order, and an empty side prints as nothing, as in "[Manu_Mon:
    // to 7]". In the apostrophe case the difference is found in the whole string, yet both printed
    // values stop at the second apostrophe, giving "D to D".
    const Case cases[]{
        {"nothing changed", snapshot({"C_City:'OLD TOWN"}, none), snapshot({"C_City:'OLD TOWN"}, none), ""},
        {"a city", snapshot({"C_City:'OLD TOWN", "Manu_Mon:'"}, none),
         snapshot({"C_City:'NEW TOWN", "Manu_Mon:'7"}, none),
         "[C_City:OLD TOWN to NEW TOWN][Manu_Mon: to 7]"},
        {"letter case counts", snapshot({"C_City:'new town"}, none), snapshot({"C_City:'NEW TOWN"}, none),
         "[C_City:new town to NEW TOWN]"},
        {"a value counts up to its apostrophe", snapshot({"O_Name:'D'SOUZA A"}, none),
         snapshot({"O_Name:'D'SOUZA B"}, none), "[O_Name:D to D]"},
        {"a cleared field", snapshot({"Color:'RED"}, none), snapshot({"Color:'"}, none), "[Color:RED to ]"},
        {"hypothecation added", snapshot({}, none),
         snapshot({}, {financier("HT", "CITY BANK", "01-Jan-2026")}),
         "[Hypth Added:{Type:HT}{Fin_Name:CITY BANK}{Fr_Dt:01-Jan-2026}]"},
        {"two financiers removed", snapshot({}, {financier("HT", "A BANK"), financier("HP", "B BANK")}),
         snapshot({}, none),
         "[Hypth Deleted:{Type:HT}{Fin_Name:A BANK}][Hypth Deleted:{Type:HP}{Fin_Name:B BANK}]"},
        {"a financier renamed", snapshot({}, {financier("HT", "CITY BANK")}),
         snapshot({}, {financier("HT", "STATE BANK")}), "[Hypth:{Fin_Name:CITY BANK to STATE BANK}]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OwnDetChange::compareChange(c.before, c.after), c.text) << c.what;
}

TEST(OwnDetChangeTest, TrailerEntriesAndTheConfirmationLayout)
{
    QStringList trailer = OwnDetChange::trailerLabels();
    // The labels end in an apostrophe, so a value is appended to its label. Place 3 is the chassis
    // number, as the expected text shows.
    trailer[3] += "CH1";
    QStringList renamed = trailer;
    renamed[3] = "Chasi_No:'CH2";
    EXPECT_EQ(OwnDetChange::compareChange(snapshot({}, {}, {trailer}), snapshot({}, {}, {renamed})),
              "[Trlr:{Chasi_No:CH1 to CH2}]");
    EXPECT_EQ(OwnDetChange::compareChange(snapshot({}, {}), snapshot({}, {}, {trailer})),
              "[Trlr Added:{Chasi_No:CH1}]");
    // Brackets are parted by one line end, further braces in a bracket go on a new line behind two
    // tabs, and the whole text closes with two line ends.
    EXPECT_EQ(OwnDetChange::displayText("[A:1 to 2][Hypth:{B:x to y}{C: to z}]"),
              "[A:1 to 2]\r\n[Hypth:{B:x to y}\r\n\t\t{C: to z}]\r\n\r\n");
}

clsRegistration::OwnerDetails record(int financiers, int trailers)
{
    clsRegistration::OwnerDetails d;
    d.strOwnerDtl = QStringList(65, QString());
    d.strOwnerDtl[0] = "RAVI";
    d.strRegnDt = "01-Jan-2020";
    // Parts of an item are joined by "><", so an item can sit whole between two "#@#" separators.
    // The text ends in "><", which makes an empty seventh part.
    for (int i = 0; i < financiers; ++i)
        d.colHP << QStringLiteral("HT><BANK %1><A><B><C><01-Jan-2020><").arg(i);
    for (int i = 0; i < trailers; ++i)
        d.colTrlr << "1000><2000><TRL><CH9><a><b><c><d><1><2><3><4";
    return d;
}

TEST(OwnDetChangeTest, BacklogTextKeepsEveryPositionAndReadsBack)
{
    const QString plain = *BacklogText::build(record(0, 0));
    QStringList fields = plain.split("#@#");
    // With no items there are 136 fixed fields at 0 to 135, the financier count at 136 and the
    // trailer count at 137.
    ASSERT_EQ(fields.size(), 138);
    EXPECT_EQ(fields[136], "0");
    EXPECT_EQ(fields[137], "0");
    EXPECT_TRUE(plain.startsWith("RAVI#@##@#")); // element 1 empty keeps its place

    const QString full = *BacklogText::build(record(2, 1));
    fields = full.split("#@#");
    // 136 fields, a count, two financiers, a count and one trailer make 141. The trailer count
    // moves with the financiers: 136 + 1 + 2 = 139.
    ASSERT_EQ(fields.size(), 141);
    EXPECT_EQ(fields[136], "2");
    EXPECT_EQ(fields[137], "HT><BANK 0><A><B><C><01-Jan-2020><");
    EXPECT_EQ(fields[139], "1");
    const auto back = BacklogText::parse(full);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->colHP, record(2, 1).colHP);
    EXPECT_EQ(back->colTrlr.size(), 1);
    EXPECT_EQ(back->strRegnDt, "01-Jan-2020");

    clsRegistration::OwnerDetails empty = record(0, 0);
    empty.strOwnerDtl[0].clear();
    EXPECT_TRUE(BacklogText::build(empty)->startsWith("#@#"));
    clsRegistration::OwnerDetails bad = record(0, 0);
    // A value may not hold the separator, nor half of it at an edge. "#@" followed by "#@#" would
    // read "#@#@#" and split two characters too early, shifting the text after it.
    for (const char *value : {"12 A#@#B ROAD", "12 MAIN ROAD #@", "@#2ND CROSS"}) {
        bad.strOwnerDtl[2] = value;
        EXPECT_FALSE(BacklogText::build(bad).has_value()) << value;
    }
    // Both counts are zero, so a 139th field belongs to nothing and the text is refused as a
    // whole.
    EXPECT_FALSE(BacklogText::parse(plain + "#@#extra").has_value());
}

} // namespace
