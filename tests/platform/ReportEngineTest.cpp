/*
 * Follows a report from its JSON layout and rows to page texts, overprint messages, PDF files and
 * print jobs. Layout::fromJson checks the design, a Report holds one printout of it and takes its
 * rows from a RowSource, and the page tests read back the text of the laid-out pages. Positions
 * are in twips, 1440 to the inch, and the expected page breaks follow from the heights in kList,
 * so changing that layout shifts them. The output tests write into temporary folders, and the last
 * one sets printer defaults that it has to clear again.
 */
#include "PdfText.h"

#include "platform/report/Output.h"
#include "platform/report/PrinterDefaults.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A list: a report header, a page header with the page number, a detail of
// one growing box and a label under it, a page footer and a report footer.
const char *const kList = R"({
  "name": "rptList", "title": "Item List",
  "page": {"width": 11906, "height": 5000, "orientation": "portrait",
           "margins": {"left": 720, "top": 360, "right": 720, "bottom": 360}},
  "font": {"family": ["DejaVu Sans"], "size": 10},
  "sections": [
    {"name": "Section4", "kind": "reportHeader", "height": 400, "controls": [
      {"type": "label", "name": "lblTitle", "left": 0, "top": 0, "width": 6000, "height": 300, "caption": "ITEMS"}]},
    {"name": "Section2", "kind": "pageHeader", "height": 400, "controls": [
      {"type": "label", "name": "lblHead", "left": 0, "top": 0, "width": 6000, "height": 300, "caption": "Head"},
      {"type": "line", "left": 0, "top": 350, "width": 10000}]},
    {"name": "Section1", "kind": "detail", "height": 600, "controls": [
      {"type": "textBox", "name": "txtItem", "field": "ITEM", "left": 0, "top": 0, "width": 3000, "height": 300},
      {"type": "textBox", "name": "txtNote", "field": "NOTE", "left": 3000, "top": 0, "width": 3000, "height": 300,
       "canGrow": true},
      {"type": "label", "name": "lblUnder", "left": 3000, "top": 300, "width": 3000, "height": 300, "caption": "--"}]},
    {"name": "Section3", "kind": "pageFooter", "height": 400, "controls": [
      {"type": "label", "name": "lblPage", "left": 6000, "top": 0, "width": 3000, "height": 300,
       "caption": "Page %p of %P", "alignment": "right"}]},
    {"name": "Section5", "kind": "reportFooter", "height": 400, "controls": [
      {"type": "label", "name": "lblEnd", "left": 0, "top": 0, "width": 3000, "height": 300, "caption": "END"}]}
  ]})";

// Builds a list with rows "Item 1" to "Item n", each carrying the same note. The layout is parsed
// anew on every call, so a test may change its report freely.
report::Report listOf(int rows, const QString &note = {})
{
    report::Report list(report::Layout::fromJson(kList, QStringLiteral("test")));
    report::RowSource source({QStringLiteral("ITEM"), QStringLiteral("NOTE")});
    for (int i = 1; i <= rows; ++i)
        source.addRow({QStringLiteral("Item %1").arg(i), note});
    list.setRows(std::move(source));
    return list;
}

// Gives the message of the refusal, or an empty text when the layout is accepted, so a layout
// wrongly let through fails the comparison.
QString layoutError(const QByteArray &json)
{
    try {
        report::Layout::fromJson(json, QStringLiteral("bad"));
    } catch (const report::ReportError &error) {
        return error.description();
    }
    return {};
}

} // namespace

TEST(ReportLayout, RefusesWhatItCannotPrint)
{
    // Only the start is compared, as the text is broken JSON and the rest of the message is not
    // fixed here.
    EXPECT_TRUE(layoutError("{").startsWith("The layout bad cannot be read"));
    // A message leads from the layout through the section to the control, so the place can be
    // found in the JSON. An unknown key is refused, not ignored, which brings misspelt keys to
    // light.
    EXPECT_EQ(layoutError(R"({"name": "x", "sections": [{"name": "S", "kind": "detail",
        "controls": [{"type": "label", "name": "lblA", "width": 10, "height": 10, "colour": "red"}]}]})"),
              "Layout bad section S control lblA: unknown key \"colour\"");
    EXPECT_EQ(layoutError(R"({"name": "x", "sections": [{"name": "S", "kind": "middle"}]})"),
              "Layout bad section S: \"kind\" must be one of reportHeader, pageHeader, detail, pageFooter, "
              "reportFooter");
    EXPECT_EQ(layoutError(R"({"name": "x", "sections": [{"name": "S", "kind": "detail",
        "controls": [{"type": "textBox", "name": "txtA", "width": 10, "height": 10}]}]})"),
              "Layout bad section S control txtA: a text box needs its \"field\"");
    EXPECT_EQ(layoutError(R"({"name": "x", "page": {"size": "B7"}})"),
              "Layout bad page: \"size\" must be A4, A5, Letter or Legal (or give width and height)");
    // A fraction is refused and not rounded.
    EXPECT_EQ(layoutError(R"({"name": "x", "sections": [{"name": "S", "kind": "detail", "height": 1.5}]})"),
              "Layout bad section S: \"height\" must be a whole number of twips");
}

TEST(ReportLayout, FontsInheritFromLayoutToSectionToControl)
{
    // Each level names only what it changes: the layout gives family, size 10 and fixed pitch, the
    // section sets the size to 12, the control adds bold. The control ends with all four, so fonts
    // merge key by key.
    const report::Layout layout = report::Layout::fromJson(R"({"name": "x",
        "font": {"family": "Courier New", "size": 10, "fixedPitch": true},
        "sections": [{"name": "S", "kind": "detail", "font": {"size": 12},
          "controls": [{"type": "label", "name": "a", "width": 10, "height": 10, "font": {"bold": true}}]}]})",
                                                           QStringLiteral("x"));
    // The font is already complete after parsing; no lookup through section and layout is needed.
    // The reference stays valid only as long as the layout.
    const report::FontStyle &font = layout.sections.at(0).controls.at(0).font;
    EXPECT_EQ(font.families, QStringList{"Courier New"});
    EXPECT_EQ(font.pointSize, 12);
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.fixedPitch);
}

TEST(ReportFill, ControlsByNameWhateverTheCaseAndEveryPrintoutFromTheDesign)
{
    report::Report first = listOf(1);
    first.setCaption(QStringLiteral("lblhead"), QStringLiteral("Changed"));
    // control() hands out the report's own control, so the change applies to this printout. The
    // test moves the box down by 72 twips, a twentieth of an inch.
    first.control(QStringLiteral("section1"), QStringLiteral("TXTNOTE")).top += 72;
    first.setVisible(QStringLiteral("LBLUNDER"), false);
    EXPECT_EQ(first.caption(QStringLiteral("lblHead")), "Changed");
    EXPECT_FALSE(first.isVisible(QStringLiteral("lblUnder")));
    EXPECT_THROW(first.control(QStringLiteral("lblNone")), report::ReportError);
    // lblHead exists, but in Section2: a lookup with a section name must not fall back to other
    // sections.
    EXPECT_THROW(first.control(QStringLiteral("Section9"), QStringLiteral("lblHead")), report::ReportError);

    const report::Report second = listOf(1);
    EXPECT_EQ(second.caption(QStringLiteral("lblHead")), "Head");
    EXPECT_EQ(second.control(QStringLiteral("txtNote")).top, 0);
    EXPECT_TRUE(second.isVisible(QStringLiteral("lblUnder")));
}

TEST(ReportPages, HeadersFootersAndPageNumbers)
{
    // The body of a page ends 5000 - 360 - 400 (page footer) = 4240 twips
    // down: five rows of 600 fit under the headers of a page; the eleventh
    // row and the report footer go to a third page.
    const report::Report list = listOf(11);
    // On the first page the rows start at 360 + 400 + 400 = 1160 and five of them end at 4160; a
    // sixth would reach 4760. The second page has no report header, so its rows start at 760, yet
    // a sixth would still end at 4360, past 4240.
    const QStringList pages = list.pageTexts();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(list.pageCount(), 3);
    // The empty line between the item and "--" is the NOTE box, which has no text here but still
    // takes its line.
    EXPECT_TRUE(pages.at(0).startsWith("ITEMS\nHead\nItem 1\n\n--"));
    EXPECT_TRUE(pages.at(0).endsWith("Item 5\n\n--\nPage 1 of 3"));
    EXPECT_TRUE(pages.at(1).startsWith("Head\nItem 6"));
    EXPECT_TRUE(pages.at(1).endsWith("Item 10\n\n--\nPage 2 of 3"));
    EXPECT_EQ(pages.at(2), "Head\nItem 11\n\n--\nEND\nPage 3 of 3");
}

// Sums behind the cases: five rows end at 4160 twips, and the report footer's 400 would reach
// 4560, past the limit of 4240. After four rows the footer ends at 3960 and fits.
TEST(ReportPages, AGroupOfRowsPrintsOnOnePageAndTheFooterNeverStandsAloneUnderTheHeads)
{
    // Rows given as their items; "+" keeps an item with the one before.
    const auto pagesOf = [](const QStringList &items) {
        report::Report list(report::Layout::fromJson(kList, QStringLiteral("test")));
        report::RowSource source({QStringLiteral("ITEM"), QStringLiteral("NOTE")});
        // The "+" is only a mark for this test: it is taken out of the printed text and becomes
        // the second argument of addRow, which ties the row to the one before.
        for (const QString &item : items)
            source.addRow({QString(item).remove(QLatin1Char('+')), QString()},
                          item.startsWith(QLatin1Char('+')));
        list.setRows(std::move(source));
        QStringList pages;
        // Takes out the empty note and the "--" label of each row, then puts the page on one line.
        // The removal has to come first, because it looks for the line breaks that the replacement
        // turns into blanks.
        for (const QString &page : list.pageTexts())
            pages << QString(page)
                         .remove(QStringLiteral("\n\n--"))
                         .replace(QLatin1Char('\n'), QLatin1Char(' '));
        return pages;
    };
    // Five rows fill the first page (see above); the report footer does not
    // fit under them, and the fifth row goes over with it.
    EXPECT_EQ(pagesOf({"1", "2", "3", "4", "5"}),
              (QStringList{"ITEMS Head 1 2 3 4 Page 1 of 2", "Head 5 END Page 2 of 2"}));
    // A group that the first page cannot hold begins the second; its last
    // group goes over with the footer as a whole.
    EXPECT_EQ(pagesOf({"1", "2", "3", "4", "5", "+5a"}),
              (QStringList{"ITEMS Head 1 2 3 4 Page 1 of 2", "Head 5 5a END Page 2 of 2"}));
    // Row 5 is the sixth row and would end at 4760, so it opens the second page by itself. The
    // footer fits under it there, and the group of 4 and 4a can stay where it is.
    EXPECT_EQ(pagesOf({"1", "2", "3", "4", "+4a", "5"}),
              (QStringList{"ITEMS Head 1 2 3 4 4a Page 1 of 2", "Head 5 END Page 2 of 2"}));
    // A group longer than a page breaks where it must; the footer then takes
    // no row along and follows the group.
    EXPECT_EQ(pagesOf({"1", "+2", "+3", "+4", "+5", "+6", "+7"}),
              (QStringList{"ITEMS Head 1 2 3 4 5 Page 1 of 2", "Head 6 7 END Page 2 of 2"}));
    // Where the footer fits, nothing moves.
    EXPECT_EQ(pagesOf({"1", "2", "3", "4"}), (QStringList{"ITEMS Head 1 2 3 4 END Page 1 of 1"}));
}

TEST(ReportPages, OverprintsNameTheTextsWhoseLettersMeet)
{
    // Two labels one line apart and a third beside the first: a caption too
    // wide for its box wraps onto the line of the one below; boxes side by
    // side print nothing over.
    const char *const json = R"({
      "name": "rptPair", "page": {"width": 11906, "height": 16838},
      "font": {"family": ["DejaVu Sans"], "size": 10},
      "sections": [{"name": "S", "kind": "reportHeader", "height": 2000, "controls": [
        {"type": "label", "name": "lblA", "left": 0, "top": 0, "width": 3000, "height": 240, "caption": "A"},
        {"type": "label", "name": "lblB", "left": 0, "top": 300, "width": 3000, "height": 240, "caption": "B"},
        {"type": "label", "name": "lblC", "left": 3000, "top": 0, "width": 3000, "height": 240,
         "caption": "KA01"}]}]})";
    // Only the caption of lblA varies. At 10 points, which is 200 twips, its box of 240 holds one
    // line; a second line runs out of the box towards lblB at 300.
    const auto overprints = [json](const QString &a) {
        report::Report pair(report::Layout::fromJson(json, QStringLiteral("test")));
        pair.setCaption(QStringLiteral("lblA"), a);
        return pair.overprints();
    };
    // The 30 blanks push the colon past the box width of 3000 twips, so it alone moves to a second
    // line, at the left edge where the "B" stands.
    const QString padded =
        QStringLiteral("Registration No") + QString(30, QLatin1Char(' ')) + QLatin1Char(':');
    // lblA ends at 3000, exactly where lblC begins: boxes that share an edge do not count as
    // meeting.
    EXPECT_EQ(overprints(QStringLiteral("Registration No:")), QStringList{});
    // The message names the report, the page and both controls with their captions, blanks
    // included.
    EXPECT_EQ(overprints(padded), QStringList{"rptPair, page 1: lblA \"" + padded + "\" meets lblB \"B\""})
        << "the colon wraps";
    EXPECT_EQ(overprints(QStringLiteral("Registration Number of the Vehicle")).size(), 1) << "a word wraps";
}

TEST(ReportPages, RowsMustCarryTheFieldsTheBoxesShow)
{
    report::RowSource rows({QStringLiteral("ITEM")});
    // The number of values is checked against the number of fields as soon as the row is added.
    EXPECT_THROW(rows.addRow({1, 2}), report::ReportError);
    rows.addRow({QStringLiteral("x")});
    report::Report wrong = listOf(1);
    // Rows without the NOTE field are accepted here; the mismatch with the layout raises only when
    // the pages are laid out. A throw from this line would fail the test, as it stands outside the
    // check.
    wrong.setRows(std::move(rows));
    EXPECT_THROW(wrong.pageTexts(), report::ReportError);
}

TEST(ReportPages, AGrowingBoxLengthensItsSection)
{
    // A note of many lines makes each detail longer than 600 twips, so fewer
    // rows fit a page.
    const QString longNote = QStringLiteral("one two three four five six seven eight nine ten eleven twelve "
                                            "thirteen fourteen fifteen sixteen seventeen eighteen");
    // Four plain rows and the footer end at 3960, leaving 280 twips. Rows that each grow by more
    // than 70 twips therefore need another page. The exact count depends on how the font wraps the
    // note, so only "more than one" is asked.
    EXPECT_EQ(listOf(4).pageCount(), 1);
    EXPECT_GT(listOf(4, longNote).pageCount(), 1);
}

TEST(ReportOutput, PdfCarriesTheTextLineByLine)
{
    QTemporaryDir dir;
    report::Report list = listOf(2);
    // A line break inside a caption starts a new printed line.
    list.setCaption(QStringLiteral("lblTitle"), QStringLiteral("FIRST LINE\r\nSECOND LINE"));
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    report::writePdf(list, path);
    EXPECT_EQ(pdfPages(path), 1);
    // In the page's own layout: the caption's two lines one under the other.
    const QString text = pdfText(path, true);
    // Text in page layout is padded with blanks and may have empty lines between, so the lines are
    // trimmed and empty parts skipped before neighbours are compared.
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append(line.trimmed());
    const qsizetype first = lines.indexOf(QStringLiteral("FIRST LINE"));
    ASSERT_GE(first, 0) << text.toStdString();
    EXPECT_EQ(lines.value(first + 1), "SECOND LINE");
    EXPECT_TRUE(text.contains(QStringLiteral("Item 2"))) << text.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Page 1 of 1"))) << text.toStdString();
}

TEST(ReportOutput, WithoutAPrinterADirectPrintBecomesANamedPdf)
{
    QTemporaryDir dir;
    // The capture has to stand before the prints: it names the folder the PDFs go to and keeps the
    // jobs checked below.
    report::OutputCapture capture(dir.path());
    EXPECT_FALSE(report::printerAvailable());
    const report::PrintResult first = report::printDirect(listOf(1), QStringLiteral("R/12"));
    const report::PrintResult second = report::printDirect(listOf(1), QStringLiteral("R/12"));
    EXPECT_TRUE(first.savedAsPdf);
    // The file name joins the report title and the given name. The slash becomes an underscore,
    // since it would otherwise start a subfolder, and a name already taken gets a number, so the
    // first PDF is not overwritten.
    EXPECT_EQ(first.pdfPath, dir.filePath(QStringLiteral("Item List R_12.pdf")));
    EXPECT_EQ(second.pdfPath, dir.filePath(QStringLiteral("Item List R_12 (2).pdf")));
    ASSERT_EQ(capture.jobs().size(), 2);
    EXPECT_EQ(capture.jobs().at(0).report.title(), "Item List");
    EXPECT_TRUE(pdfText(second.pdfPath).contains(QStringLiteral("Item 1")));
}

TEST(ReportOutput, EveryJobTakesTheProgramsPrinterDefaultsUnlessTheLayoutFixesTheOrientation)
{
    QTemporaryDir dir;
    // With PDF as its output format the printer object works on a machine that has no printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("x.pdf")));
    // (A PDF job has no duplex; the orientation shows that the defaults were applied.)
    report::setPrinterDefaults(printer.printerName(), {2, 2});

    const report::Report list = listOf(1); // designed portrait
    // The layout names portrait itself, so the landscape default must not win.
    report::setUpPrinter(printer, list);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.docName(), "Item List");

    // The orientation "printer" leaves the choice to the defaults set for that printer name.
    report::Report byPrinter(report::Layout::fromJson(R"({"name": "p", "page": {"orientation": "printer"}})",
                                                      QStringLiteral("p")));
    // The same printer object is set up again, so the portrait of the job before must not carry
    // over.
    report::setUpPrinter(printer, byPrinter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // The defaults are kept by printer name outside this object, so they are emptied here to keep
    // them from reaching other tests in the same run.
    report::setPrinterDefaults(printer.printerName(), {});
}
