#pragma once

#include "platform/report/PrinterDefaults.h"

#include <QString>

class QPrinter;
class QWidget;

// Orientation and duplex of the program's printouts. The original changed the
// default printer's stored defaults for every program on the workstation;
// here the choice is kept for the current printer and applied to this
// program's own print jobs only (applyPrinterDefaults), leaving the
// workstation's settings alone.
namespace PrintPmt {

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
constexpr long kSimplex = 1;

// Stores the orientation in gintPrnOrientation and sets the current
// printer's defaults to that orientation, one-sided.
void setPrinterOrientation(QWidget *screen, int orientation);
// Sets the current printer's default orientation and duplex mode for this
// program's print jobs. Without a current printer nothing happens.
void setPrinterDefaults(long duplex, int orientation, QWidget *screen);

// The current printer's name: the system's default printer unless one was chosen.
QString currentPrinterName();
void setCurrentPrinterName(const QString &name);

using PrinterDefaults = report::PrinterDefaults;
PrinterDefaults printerDefaults(const QString &printerName);
// Applies the defaults stored for the printer the job goes to; the report
// engine does so for every print job of the program.
void applyPrinterDefaults(QPrinter &printer);

} // namespace PrintPmt
