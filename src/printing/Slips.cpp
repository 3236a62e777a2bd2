/*
 * Prints the same two-part text count times on one layout, one report row per copy, with the
 * trimming done here before the rows are built.
 */
#include "printing/Slips.h"

#include "printing/Printouts.h"

namespace Print {

namespace {
// Blanks (not line breaks) trimmed from both ends.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    // A text of blanks only has already brought first up to last, so this loop does not run and
    // the result is empty.
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}
} // namespace

bool printSlip(int count, const QString &line1, const QString &line2,
               const std::function<void(report::Report &slip)> &fill, const QString &number)
{
    // No slips, no empty page.
    if (count < 1)
        return true;
    return runPrintout([&] {
        report::Report slip = loadLayout(QStringLiteral("rptSlipPrint"));
        // An empty std::function must not be called: it would throw std::bad_function_call.
        if (fill)
            fill(slip);
        report::RowSource rows({QStringLiteral("Slip_Line1"), QStringLiteral("Slip_Line2")});
        for (int i = 0; i < count; ++i)
            rows.addRow({trimBlanks(line1).left(1000), trimBlanks(line2).left(500)});
        slip.setRows(std::move(rows));
        Print::printDirect(slip, number);
    });
}

} // namespace Print
