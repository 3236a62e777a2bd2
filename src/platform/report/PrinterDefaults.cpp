/*
 * Keeps the chosen orientation and duplex mode in memory under the printer's name, and puts them
 * on a QPrinter when a job is set up.
 */
#include "platform/report/PrinterDefaults.h"

#include <QHash>
#include <QPageLayout>
#include <QPrinter>

namespace report {

namespace {
QHash<QString, PrinterDefaults> &stored()
{
    static QHash<QString, PrinterDefaults> defaults;
    return defaults;
}
} // namespace

void setPrinterDefaults(const QString &printerName, const PrinterDefaults &defaults)
{
    stored()[printerName] = defaults;
}

PrinterDefaults printerDefaults(const QString &printerName)
{
    // A name with nothing stored gives a PrinterDefaults of zeros, and applyPrinterDefaults then
    // sets neither orientation nor duplex, so callers need not ask first whether defaults exist.
    return stored().value(printerName);
}

void applyPrinterDefaults(QPrinter &printer)
{
    const PrinterDefaults defaults = printerDefaults(printer.printerName());
    if (defaults.orientation == 1)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (defaults.orientation == 2)
        printer.setPageOrientation(QPageLayout::Landscape);
    switch (defaults.duplex) {
    case 1:
        printer.setDuplex(QPrinter::DuplexNone);
        break;
    case 2:
        printer.setDuplex(QPrinter::DuplexLongSide);
        break;
    case 3:
        printer.setDuplex(QPrinter::DuplexShortSide);
        break;
    default:
        break;
    }
}

} // namespace report
