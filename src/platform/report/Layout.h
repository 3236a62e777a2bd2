#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A report layout as designed: the page, the named sections and their named
// controls, all measured in twips (1440 to the inch, 20 to the point). A
// layout is a JSON file (see README in src/printing/layouts for the format);
// Layout::load reads it, and every printout works on a fresh copy of it.
namespace report {

enum class ControlType { Label, TextBox, Line, Box };
enum class Alignment { Left, Center, Right };
// Report header and footer print once (first and last page), page header and
// footer on every page, the detail once per row of the row source.
enum class SectionKind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };
// Printer: the orientation the program's printer defaults give the job.
enum class Orientation { Printer, Portrait, Landscape };

struct FontStyle
{
    // The first family the workstation has wins; a fixed-pitch font falls
    // back on the system's typewriter face when it has none of them, so that
    // texts placed by runs of blanks keep their columns.
    QStringList families;
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool fixedPitch = false;
};

// One control of a section, placed from the section's top-left corner. A
// line runs from (left, top) to (left + width, top + height).
struct Control
{
    ControlType type = ControlType::Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Label: its text. A line break (CR LF, or LF alone) starts a new line;
    // "%p" prints the page number and "%P" the page count.
    QString caption;
    // Text box: the row field it shows, and how a date value is written
    // ("dd.MM.yyyy"; empty: the value's own text).
    QString field;
    QString format;
    Alignment alignment = Alignment::Left;
    bool visible = true;
    // Text box: grows downwards to show all its text, pushing the controls
    // below it down and the section longer; otherwise its text is cut at its
    // height. Labels never grow and are never cut.
    bool canGrow = false;
    // Page header: prints only on a page that carries rows of the detail (the
    // column heads and their rules). A layout whose column heads are so marked
    // lets its report footer begin a page of its own where it does not fit
    // under the last rows, instead of taking rows over with it.
    bool overRows = false;
    // Pen width of a line or a box.
    int lineWidth = 15;
    FontStyle font;
};

struct Section
{
    QString name;
    SectionKind kind = SectionKind::Detail;
    int height = 0;
    bool visible = true;
    QList<Control> controls;
};

struct PageSetup
{
    // The paper, upright, in twips.
    int width = 11906;
    int height = 16838;
    Orientation orientation = Orientation::Printer;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
};

struct Layout
{
    QString name;
    // What the printout is called: the PDF of a printout is named by it.
    QString title;
    PageSetup page;
    QList<Section> sections;

    // Parses a layout; source names it in error messages. Throws ReportError.
    static Layout fromJson(const QByteArray &json, const QString &source);
    // Reads a layout file or resource (":/layouts/rptSlipPrint.json"). Throws ReportError.
    static Layout load(const QString &path);
};

} // namespace report
