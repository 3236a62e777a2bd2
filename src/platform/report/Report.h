#pragma once

#include "platform/report/Layout.h"
#include "platform/report/RowSource.h"

#include <QRectF>
#include <QSize>
#include <QString>

class QPagedPaintDevice;

namespace report {

// A text as it prints: its page, its control, what it says and the box its
// letters take on the paper, in twips from the paper's corner.
struct PrintedText
{
    int page = 1;
    QString control;
    QString text;
    QRectF box;
};

// One printout: a fresh copy of its layout, the values code sets on it, and
// its rows. Nothing a printout sets reaches another one, because each starts
// from Report::load, which reads the layout file again.
//
//     report::Report slip = report::Report::load(QStringLiteral(":/layouts/rptSlipPrint.json"));
//     slip.setCaption(QStringLiteral("lblDate"), today);
//     slip.control(QStringLiteral("txtLine2")).top -= 72;
//     report::RowSource rows({QStringLiteral("Slip_Line1"), QStringLiteral("Slip_Line2")});
//     rows.addRow({line1, line2});
//     slip.setRows(std::move(rows));
//     report::printDirect(slip, receiptNo);          // see Output.h
//
// Controls and sections are found by name whatever the letter case
// ("lbldate" finds lblDate); a name the layout lacks throws ReportError.
class Report
{
public:
    explicit Report(Layout layout);
    // A printout on the layout file or resource at path. Throws ReportError.
    static Report load(const QString &path);

    const Layout &layout() const { return m_layout; }
    const QString &name() const { return m_layout.name; }
    const QString &title() const { return m_layout.title; }
    // A printout on a shared layout names itself ("NOC Slip" on the slip layout).
    void setTitle(const QString &title) { m_layout.title = title; }

    Section &section(const QString &name);
    const Section &section(const QString &name) const;
    // The first control of that name in any section.
    Control &control(const QString &name);
    const Control &control(const QString &name) const;
    // The control of that name in that section.
    Control &control(const QString &section, const QString &name);

    // Shorthands of the usual fills (labels by name, in any section).
    void setCaption(const QString &control, const QString &caption);
    QString caption(const QString &control) const;
    void setVisible(const QString &control, bool visible);
    bool isVisible(const QString &control) const;

    // The rows of the detail section. Text boxes read their fields from
    // them; a field the rows lack throws ReportError when the report is laid out.
    void setRows(RowSource rows) { m_rows = std::move(rows); }
    const RowSource &rows() const { return m_rows; }

    // The page as it prints, in twips, after the layout's orientation.
    QSize pageSize() const;
    // The number of pages the report fills.
    int pageCount() const;
    // The text every page prints, control by control in section order, each
    // page's texts joined by line breaks (what a reader of the paper sees;
    // for checks and logs).
    QStringList pageTexts() const;
    // Every text as it prints, page by page in section order.
    QList<PrintedText> printedTexts() const;
    // Every two texts of a page whose letters meet (one printed over the
    // other), named by layout, page, control and text; empty when none does.
    QStringList overprints() const;

    // Paints every page on a device whose page is already set up for this
    // report (see Output.h), starting on its current page. Throws ReportError.
    void paint(QPagedPaintDevice &device) const;

private:
    Layout m_layout;
    RowSource m_rows;
};

} // namespace report
