/*
 * Finds the current printer's name and files orientation and duplex under it with the report
 * engine, which also applies them to print jobs.
 */
#include "common/forms/PrinterSetup.h"

#include "common/globals.h"

#include "platform/report/Output.h"

#include <QPrinterInfo>

namespace PrintPmt {

namespace {
QString gChosenPrinter;
} // namespace

QString currentPrinterName()
{
    // An empty name counts as no choice, so setting one returns to the system's default printer.
    if (!gChosenPrinter.isEmpty())
        return gChosenPrinter;
    report::waitForPrinters();
    return QPrinterInfo::defaultPrinterName();
}

void setCurrentPrinterName(const QString &name)
{
    gChosenPrinter = name;
}

void setPrinterOrientation(QWidget *screen, int orientation)
{
    // Stored even when there is no current printer and the call below changes nothing.
    gintPrnOrientation = orientation;
    setPrinterDefaults(kSimplex, orientation, screen);
}

void setPrinterDefaults(long duplex, int orientation, QWidget *)
{
    const QString name = currentPrinterName();
    if (name.isEmpty())
        return;
    report::setPrinterDefaults(name, PrinterDefaults{orientation, duplex});
}

PrinterDefaults printerDefaults(const QString &printerName)
{
    return report::printerDefaults(printerName);
}

void applyPrinterDefaults(QPrinter &printer)
{
    report::applyPrinterDefaults(printer);
}

} // namespace PrintPmt
