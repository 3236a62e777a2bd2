#include "common/forms/PrinterSetup.h"

#include "common/globals.h"

#include <QHash>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace PrintPmt {

namespace {
QHash<QString, PrinterDefaults> gDefaults;
QString gChosenPrinter;
} // namespace

QString currentPrinterName()
{
    return gChosenPrinter.isEmpty() ? QPrinterInfo::defaultPrinterName() : gChosenPrinter;
}

void setCurrentPrinterName(const QString &name)
{
    gChosenPrinter = name;
}

void setPrinterOrientation(QWidget *screen, int orientation)
{
    gintPrnOrientation = orientation;
    setPrinterDefaults(kSimplex, orientation, screen);
}

void setPrinterDefaults(long duplex, int orientation, QWidget *)
{
    const QString name = currentPrinterName();
    if (name.isEmpty())
        return;
    gDefaults[name] = PrinterDefaults{orientation, duplex};
}

PrinterDefaults printerDefaults(const QString &printerName)
{
    return gDefaults.value(printerName);
}

void applyPrinterDefaults(QPrinter &printer)
{
    const PrinterDefaults defaults = printerDefaults(printer.printerName());
    if (defaults.orientation == kPortrait)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (defaults.orientation == kLandscape)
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

} // namespace PrintPmt
