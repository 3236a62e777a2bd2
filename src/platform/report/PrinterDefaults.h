#pragma once

#include <QString>

class QPrinter;

// The program's own printer defaults: the orientation and duplex mode that
// this program's print jobs take on a printer. The original changed the
// spooler's stored defaults of the workstation's printer; here they are kept
// for the program alone and applied to each of its jobs, leaving the
// workstation's settings untouched.
namespace report {

struct PrinterDefaults
{
    int orientation = 0; // 0 the printer's own, 1 portrait, 2 landscape
    long duplex = 0;     // 0 the printer's own, 1 one-sided, 2 long side, 3 short side
};

void setPrinterDefaults(const QString &printerName, const PrinterDefaults &defaults);
PrinterDefaults printerDefaults(const QString &printerName);
// Applies the defaults stored for the printer the job goes to.
void applyPrinterDefaults(QPrinter &printer);

} // namespace report
