/*
 * Fills, paginates and paints a report. Report holds a Layout and its rows; its setters change
 * that layout, and the methods that count, read or paint pages build an Engine over both and
 * paginate afresh, so no page is kept from one call to the next. Engine::measure works out one
 * section for one row, paginate spreads those Placed instances over pages, and paint, pageText and
 * printedTexts walk the result. These three need the page count for "%P", which is why the whole
 * job is paginated before its first page is drawn.
 */
#include "platform/report/Report.h"

#include "platform/report/ReportError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Fonts.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Everything is drawn in twips: fonts are sized in twips (20 to the point)
// and the painter scales twips to the device, so that positions, sizes and
// text metrics all live in the unit the layouts are designed in.
QFont makeFont(const FontStyle &style)
{
    QFont font;
    // The layout's faces first; a letter none of them has (the region's
    // script) comes from the region's fonts, which the PDF then embeds.
    font.setFamilies(
        rt::withRegionFallback(style.families.isEmpty() ? QStringList{font.family()} : style.families));
    if (style.fixedPitch) {
        font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
        font.setFixedPitch(true);
    }
    // Pixels here are twips, because the painter is scaled: 10 points become 200. A point size
    // would be converted once more by the device's resolution. Qt refuses a pixel size of 0, hence
    // the lower limit of 1.
    font.setPixelSize(std::max(1, int(std::lround(style.pointSize * 20))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    // Without kerning and hinting a letter's width depends neither on its neighbours nor on the
    // device's pixel grid, which keeps measured and printed widths in step.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The lines a text prints in a box of that width: a line break starts a new
// line; a line wider than the box breaks at its last blank that fits (or
// anywhere in a word longer than the box). Blanks inside a line are kept as
// they are, since receipts place their texts by runs of blanks.
QStringList breakLines(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    const QFontMetricsF metrics(font);
    // CR LF stands first so that it counts as one break; tried after the single characters it
    // would count as two and leave an empty line between. An empty text still gives one empty
    // line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString &paragraph : text.split(lineBreak)) {
        if (metrics.horizontalAdvance(paragraph) <= width) {
            lines.append(paragraph);
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // Qt counts the blanks at a break as part of the line before it. They are cut so that
            // centred and right-aligned lines sit true, but the last part keeps its own, as a text
            // that fits does.
            if (line.textStart() + line.textLength() < paragraph.size()) {
                while (part.endsWith(QLatin1Char(' ')))
                    part.chop(1);
            }
            lines.append(part);
        }
        layout.endLayout();
    }
    return lines;
}

int linesHeight(int count, const QFont &font)
{
    // Rounded up so that a fraction of a twip does not cost the last line its foot: 3 lines of
    // 230.4 take 692.
    return int(std::ceil(QFontMetricsF(font).lineSpacing() * count));
}

// Names match regardless of case, and the first match wins where two are alike.
int indexOf(const QList<Section> &sections, const QString &name)
{
    for (qsizetype i = 0; i < sections.size(); ++i)
        if (sections.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int indexOf(const QList<Control> &controls, const QString &name)
{
    for (qsizetype i = 0; i < controls.size(); ++i)
        if (controls.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// A section instance on a page: where it starts, how long it is and, for
// every control, its height and how far a growing box above pushed it down.
struct Placed
{
    int section = 0;
    int row = -1;
    int y = 0;
    int height = 0;
    QList<int> heights;
    QList<int> shifts;
    // Its page carries no row of the detail: controls that print only over
    // rows (Control::overRows) are left out.
    bool withoutRows = false;
};

using Pages = QList<QList<Placed>>;

class Engine
{
public:
    Engine(const Layout &layout, const RowSource &rows) : m_layout(layout), m_rows(rows) {}

    QString text(const Control &c, int row, int page, int pages) const
    {
        if (c.type == ControlType::Label) {
            QString caption = c.caption;
            caption.replace(QStringLiteral("%P"), QString::number(pages));
            caption.replace(QStringLiteral("%p"), QString::number(page));
            return caption;
        }
        if (c.type != ControlType::TextBox)
            return {};
        const QVariant value = m_rows.value(row, c.field);
        if (!c.format.isEmpty() && !value.isNull()) {
            // The format is for dates. A date value is used directly, other values go through
            // rt::parseDate by their text, and what is not a date falls through and prints as its
            // own text.
            QDate date;
            if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
                date = value.toDate();
            else if (const auto parsed = rt::parseDate(value.toString()))
                date = *parsed;
            if (date.isValid())
                return date.toString(c.format);
        }
        return value.toString();
    }

    Placed measure(int sectionIndex, int row) const
    {
        const Section &s = m_layout.sections.at(sectionIndex);
        Placed p;
        p.section = sectionIndex;
        p.row = row;
        p.height = s.height;
        QList<int> growth;
        for (const Control &c : s.controls) {
            int height = c.height;
            if (c.visible && c.type == ControlType::TextBox && c.canGrow) {
                const QFont font = makeFont(c.font);
                // The page numbers passed here do not matter: text() uses them for labels, and
                // only text boxes grow.
                height = std::max(
                    height, linesHeight(int(breakLines(text(c, row, 1, 1), font, c.width).size()), font));
            }
            p.heights.append(height);
            growth.append(height - c.height);
        }
        int most = 0;
        for (qsizetype j = 0; j < s.controls.size(); ++j) {
            int shift = 0;
            // A control moves down when its designed top lies at or below the designed foot of a
            // grown box, by the largest such growth. A box at 0 with height 240 that grows to 720
            // pushes a control at 240 down by 480, while one at 100 beside it stays.
            for (qsizetype i = 0; i < s.controls.size(); ++i)
                if (i != j && growth.at(i) > 0 &&
                    s.controls.at(j).top >= s.controls.at(i).top + s.controls.at(i).height)
                    shift = std::max(shift, growth.at(i));
            p.shifts.append(shift);
            most = std::max(most, growth.at(j));
        }
        p.height += most;
        return p;
    }

    Pages paginate(QSize page) const
    {
        const PageSetup &setup = m_layout.page;
        const int top = setup.marginTop;
        int footerHeight = 0;
        for (int i : kinds(SectionKind::PageFooter))
            footerHeight += measure(i, 0).height;
        // The lower limit for detail and report footers. A page of 16838 with a bottom margin of
        // 567 and footers of 400 ends its body at 15871.
        const int bodyBottom = page.height() - setup.marginBottom - footerHeight;

        // There is a page from the start, so a report without rows still prints its headers and
        // footers.
        Pages pages(1);
        int y = top;
        // Says whether detail or a report footer stands on the current page; headers do not count.
        // On a page without body fits() answers true whatever the height, so a section taller than
        // a page is placed at once instead of leaving a page of bare headers before it.
        bool pageHasBody = false;
        const auto place = [&](int section, int row) {
            Placed p = measure(section, row);
            p.y = y;
            y += p.height;
            pages.last().append(p);
        };
        const auto placeHeaders = [&](int row) {
            for (int i : kinds(SectionKind::PageHeader))
                place(i, row);
        };
        const auto headersHeight = [&](int row) {
            int height = 0;
            for (int i : kinds(SectionKind::PageHeader))
                height += measure(i, row).height;
            return height;
        };
        const auto fits = [&](int section, int row) {
            return !pageHasBody || y + measure(section, row).height <= bodyBottom;
        };
        const auto newPage = [&](int row) {
            // The page is appended first because place() writes to the last one. The row given is
            // the one whose values the header's text boxes show.
            pages.append(QList<Placed>());
            y = top;
            pageHasBody = false;
            placeHeaders(row);
        };
        // The detail of the rows from first up to end (not included).
        const auto detailHeight = [&](int first, int end) {
            int height = 0;
            for (int row = first; row < end; ++row)
                for (int i : kinds(SectionKind::Detail))
                    height += measure(i, row).height;
            return height;
        };

        // Column heads that print only over rows never stand over nothing, so
        // the report footer need not take rows over with it.
        bool headsOverRowsOnly = false;
        for (int i : kinds(SectionKind::PageHeader))
            for (const Control &c : m_layout.sections.at(i).controls)
                headsOverRowsOnly = headsOverRowsOnly || (c.visible && c.overRows);

        for (int i : kinds(SectionKind::ReportHeader))
            place(i, 0);
        placeHeaders(0);
        // The last group placed: its first row, where it begins on its page,
        // whether detail stands above it there, and whether it fitted on one page.
        int groupRow = -1;
        qsizetype groupAt = 0;
        bool detailAboveGroup = false;
        bool groupWhole = true;
        // The loop has no step of its own: the inner loop carries row up to end. A group is a row
        // and those after it that keptWithPrevious() ties on.
        for (int row = 0; row < m_rows.count();) {
            int end = row + 1;
            while (end < m_rows.count() && m_rows.keptWithPrevious(end))
                ++end;
            // A group that this page cannot hold starts a page, where a page can hold it.
            const int height = detailHeight(row, end);
            // All three must hold: something stands here, the group runs past the foot, and a new
            // page with its headers could take it. With top 0, headers 600 and the limit at 15000,
            // a group of 2000 at 14000 moves over; one of 15000 would not fit there either, so it
            // begins here and breaks.
            if (pageHasBody && y + height > bodyBottom && top + headersHeight(row) + height <= bodyBottom)
                newPage(row);
            groupRow = row;
            groupAt = pages.last().size();
            detailAboveGroup = pageHasBody;
            groupWhole = true;
            for (; row < end; ++row) {
                for (int i : kinds(SectionKind::Detail)) {
                    // A group longer than a page breaks where it must.
                    if (!fits(i, row)) {
                        newPage(row);
                        groupWhole = false;
                    }
                    place(i, row);
                    pageHasBody = true;
                }
            }
        }
        // Without rows this is 0, and headers and footers are measured and drawn for row 0 as
        // well, so a RowSource has to answer value() for row 0 even when it has none.
        const int last = std::max(0, m_rows.count() - 1);
        for (int i : kinds(SectionKind::ReportFooter)) {
            if (!fits(i, last)) {
                // The footer never stands alone under the page's column heads:
                // the last group goes over with it, where a page holds both
                // and the group leaves detail behind.
                const int footer = measure(i, last).height;
                QList<Placed> moved;
                if (!headsOverRowsOnly && groupRow >= 0 && groupWhole && detailAboveGroup &&
                    top + headersHeight(groupRow) + detailHeight(groupRow, m_rows.count()) + footer <=
                        bodyBottom) {
                    // The entries from groupAt on are taken off this page and set again below with
                    // new positions. Their heights and shifts do not depend on the page, so they
                    // are not measured again.
                    moved = pages.last().mid(groupAt);
                    pages.last().resize(groupAt);
                }
                // When a group goes over, the new page opens with its first row, and the headers
                // have to show that row; otherwise they show the last one.
                newPage(moved.isEmpty() ? last : groupRow);
                for (Placed p : std::as_const(moved)) {
                    p.y = y;
                    y += p.height;
                    pages.last().append(p);
                    pageHasBody = true;
                }
            }
            place(i, last);
            pageHasBody = true;
        }
        // Runs after the body is settled, because the step above can still bring rows to a new
        // page. Footers start at bodyBottom however little stands above, and their text boxes show
        // the row of the first section on the page.
        for (QList<Placed> &onPage : pages) {
            const bool withRows = std::any_of(onPage.cbegin(), onPage.cend(), [this](const Placed &p) {
                return m_layout.sections.at(p.section).kind == SectionKind::Detail;
            });
            for (Placed &p : onPage)
                p.withoutRows = !withRows;
            const int row = firstRow(onPage);
            y = bodyBottom;
            for (int i : kinds(SectionKind::PageFooter)) {
                Placed p = measure(i, row);
                p.y = y;
                p.withoutRows = !withRows;
                y += p.height;
                onPage.append(p);
            }
        }
        return pages;
    }

    void paint(QPainter &painter, const Placed &placed, int page, int pages) const
    {
        const Section &s = m_layout.sections.at(placed.section);
        const int row = placed.row >= 0 ? placed.row : 0;
        for (qsizetype i = 0; i < s.controls.size(); ++i) {
            const Control &c = s.controls.at(i);
            if (!prints(c, placed))
                continue;
            // The top margin is not added, as paginate started y from it; the left margin enters
            // here and in printedTexts.
            const QRect box(m_layout.page.marginLeft + c.left, placed.y + c.top + placed.shifts.at(i),
                            c.width, placed.heights.at(i));
            switch (c.type) {
            case ControlType::Line:
                painter.setPen(QPen(Qt::black, c.lineWidth));
                painter.drawLine(box.topLeft(), QPoint(box.left() + c.width, box.top() + c.height));
                break;
            case ControlType::Box:
                painter.setPen(QPen(Qt::black, c.lineWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
                break;
            case ControlType::Label:
            case ControlType::TextBox:
                paintText(painter, c, box, text(c, row, page, pages));
                break;
            }
        }
    }

    QString pageText(const QList<Placed> &onPage, int page, int pages) const
    {
        QStringList texts;
        for (const Placed &placed : onPage) {
            const Section &s = m_layout.sections.at(placed.section);
            for (const Control &c : s.controls)
                if (prints(c, placed) && (c.type == ControlType::Label || c.type == ControlType::TextBox))
                    texts.append(text(c, placed.row >= 0 ? placed.row : 0, page, pages));
        }
        return texts.join(QLatin1Char('\n'));
    }

    // Hidden sections drop out here, so they take no room and paginate need not test for them.
    QList<int> kinds(SectionKind kind) const
    {
        QList<int> found;
        for (qsizetype i = 0; i < m_layout.sections.size(); ++i)
            if (m_layout.sections.at(i).kind == kind && m_layout.sections.at(i).visible)
                found.append(int(i));
        return found;
    }

private:
    static bool prints(const Control &c, const Placed &placed)
    {
        return c.visible && !(c.overRows && placed.withoutRows);
    }

    static int firstRow(const QList<Placed> &onPage)
    {
        for (const Placed &p : onPage)
            if (p.row >= 0)
                return p.row;
        return 0;
    }

    // Where each line of a text prints: its start on the baseline.
    static QList<std::pair<QPointF, QString>> placeLines(const Control &c, const QRect &box,
                                                         const QString &content, const QFont &font)
    {
        const QFontMetricsF metrics(font);
        QList<std::pair<QPointF, QString>> placed;
        qreal baseline = box.top() + metrics.ascent();
        for (const QString &line : breakLines(content, font, c.width)) {
            qreal x = box.left();
            if (c.alignment != Alignment::Left) {
                // In a box of 2000 a line of 1500 leaves 500: centred it starts 250 in,
                // right-aligned 500.
                const qreal free = c.width - metrics.horizontalAdvance(line);
                x += c.alignment == Alignment::Center ? free / 2 : free;
            }
            placed.append({QPointF(x, baseline), line});
            baseline += metrics.lineSpacing();
        }
        return placed;
    }

    void paintText(QPainter &painter, const Control &c, const QRect &box, const QString &content) const
    {
        const QFont font = makeFont(c.font);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The restore drops the clip; left in place it would cut the controls drawn afterwards.
        // Labels are drawn without one.
        painter.save();
        if (c.type == ControlType::TextBox)
            painter.setClipRect(box);
        for (const auto &[at, line] : placeLines(c, box, content, font))
            painter.drawText(at, line);
        painter.restore();
    }

public:
    // The texts of a placed section with the box their letters take: from
    // the first to the last letter of the widest line, from the top of the
    // first line's letters to the foot of the last's; a text box shows only
    // what its box holds.
    void printedTexts(const Placed &placed, int page, int pages, QList<PrintedText> &out) const
    {
        const Section &s = m_layout.sections.at(placed.section);
        const int row = placed.row >= 0 ? placed.row : 0;
        for (qsizetype i = 0; i < s.controls.size(); ++i) {
            const Control &c = s.controls.at(i);
            if (!prints(c, placed) || (c.type != ControlType::Label && c.type != ControlType::TextBox))
                continue;
            const QRect box(m_layout.page.marginLeft + c.left, placed.y + c.top + placed.shifts.at(i),
                            c.width, placed.heights.at(i));
            const QString content = text(c, row, page, pages);
            const QFont font = makeFont(c.font);
            const QFontMetricsF metrics(font);
            QRectF ink;
            for (const auto &[at, line] : placeLines(c, box, content, font)) {
                const QString letters = line.trimmed();
                if (letters.isEmpty())
                    continue;
                const qreal lead = metrics.horizontalAdvance(line.left(line.indexOf(letters.at(0))));
                QRectF part(at.x() + lead, at.y() - metrics.ascent(), metrics.horizontalAdvance(letters),
                            metrics.ascent() + metrics.descent());
                // A line wholly below its box leaves an empty part and adds nothing, so a text box
                // that shows no letters gets no entry in out.
                if (c.type == ControlType::TextBox)
                    part = part.intersected(QRectF(box));
                if (!part.isEmpty())
                    ink = ink.isNull() ? part : ink.united(part);
            }
            if (!ink.isNull())
                out.append({page, c.name, content, ink});
        }
    }

private:
    // Held by reference: an Engine must not outlive the layout and rows it was built on. Report's
    // methods use it as a local.
    const Layout &m_layout;
    const RowSource &m_rows;
};

[[noreturn]] void notFound(const QString &what, const QString &name, const Layout &layout)
{
    throw ReportError(QStringLiteral("The layout %1 has no %2 \"%3\".").arg(layout.name, what, name));
}

} // namespace

Report::Report(Layout layout) : m_layout(std::move(layout)) {}

Report Report::load(const QString &path)
{
    return Report(Layout::load(path));
}

// Gives a way into this report's own layout for changing it. QList shares its data between copies
// until it is next opened for writing, so a reference kept from before the Report was copied could
// change the copy too; fetch it again after copying.
Section &Report::section(const QString &name)
{
    const int at = indexOf(m_layout.sections, name);
    if (at < 0)
        notFound(QStringLiteral("section"), name, m_layout);
    return m_layout.sections[at];
}

const Section &Report::section(const QString &name) const
{
    return const_cast<Report *>(this)->section(name);
}

Control &Report::control(const QString &name)
{
    // Sections are searched in layout order and the first control of that name wins. Where two
    // sections use the same name, the overload taking a section name reaches the other one.
    for (Section &s : m_layout.sections)
        if (const int at = indexOf(s.controls, name); at >= 0)
            return s.controls[at];
    notFound(QStringLiteral("control"), name, m_layout);
}

const Control &Report::control(const QString &name) const
{
    return const_cast<Report *>(this)->control(name);
}

Control &Report::control(const QString &sectionName, const QString &name)
{
    Section &s = section(sectionName);
    const int at = indexOf(s.controls, name);
    if (at < 0)
        notFound(QStringLiteral("control"), sectionName + QLatin1Char('.') + name, m_layout);
    return s.controls[at];
}

void Report::setCaption(const QString &name, const QString &caption)
{
    // Shows in print for a label; a text box takes its text from the row field and ignores the
    // caption.
    control(name).caption = caption;
}

QString Report::caption(const QString &name) const
{
    return control(name).caption;
}

void Report::setVisible(const QString &name, bool visible)
{
    control(name).visible = visible;
}

bool Report::isVisible(const QString &name) const
{
    return control(name).visible;
}

QSize Report::pageSize() const
{
    const PageSetup &page = m_layout.page;
    // Landscape puts the longer side across: 11906 by 16838 becomes 16838 by 11906.
    // Orientation::Printer keeps the paper as designed here, while paint() goes by the device's
    // page, so page breaks can differ when the printer's default is landscape.
    if (page.orientation == Orientation::Landscape)
        return {std::max(page.width, page.height), std::min(page.width, page.height)};
    return {page.width, page.height};
}

int Report::pageCount() const
{
    return int(Engine(m_layout, m_rows).paginate(pageSize()).size());
}

QStringList Report::pageTexts() const
{
    const Engine engine(m_layout, m_rows);
    const Pages pages = engine.paginate(pageSize());
    QStringList texts;
    for (qsizetype i = 0; i < pages.size(); ++i)
        texts.append(engine.pageText(pages.at(i), int(i) + 1, int(pages.size())));
    return texts;
}

QList<PrintedText> Report::printedTexts() const
{
    const Engine engine(m_layout, m_rows);
    const Pages pages = engine.paginate(pageSize());
    QList<PrintedText> texts;
    for (qsizetype i = 0; i < pages.size(); ++i)
        for (const Placed &placed : pages.at(i))
            engine.printedTexts(placed, int(i) + 1, int(pages.size()), texts);
    return texts;
}

QStringList Report::overprints() const
{
    const QList<PrintedText> texts = printedTexts();
    const auto named = [](const PrintedText &t) {
        return QStringLiteral("%1 \"%2\"")
            .arg(t.control, QString(t.text).replace(QStringLiteral("\r\n"), QStringLiteral(" | ")));
    };
    QStringList found;
    // Compares each pair once. Boxes that merely touch do not count, since QRectF::intersects
    // wants a shared area. A placed control has one entry for its whole text, so its own lines are
    // not compared with each other.
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts.at(i).page == texts.at(j).page && texts.at(i).box.intersects(texts.at(j).box))
                found << QStringLiteral("%1, page %2: %3 meets %4")
                             .arg(m_layout.name)
                             .arg(texts.at(i).page)
                             .arg(named(texts.at(i)), named(texts.at(j)));
    return found;
}

void Report::paint(QPagedPaintDevice &device) const
{
    // Pages are broken for the paper the device is set to, so setUpPrinter has to run before this.
    const QRectF paper = device.pageLayout().fullRectPoints();
    const QSize page(qRound(paper.width() * 20), qRound(paper.height() * 20));
    const Engine engine(m_layout, m_rows);
    const Pages pages = engine.paginate(page);
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("The printer cannot start the printout %1.").arg(m_layout.title));
    // 1440 twips make an inch: at 720 dots to the inch the factor is 0.5, and 1440 twips cover 720
    // dots.
    painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // begin() has already opened the first page, so newPage() comes before the later ones.
        // After a throw the painter's destructor ends the painting.
        if (i > 0 && !device.newPage())
            throw ReportError(QStringLiteral("The printer refused a new page of %1.").arg(m_layout.title));
        for (const Placed &placed : pages.at(i))
            engine.paint(painter, placed, int(i) + 1, int(pages.size()));
    }
    if (!painter.end())
        throw ReportError(
            QStringLiteral("The printer could not finish the printout %1.").arg(m_layout.title));
}

} // namespace report
