#pragma once

#include "platform/report/Report.h"

#include <QString>

class QWidget;

// The one way screens show, print and save a filled report (statements,
// reports, any printout a screen offers for a look first). Failures are told
// to the operator here; callers need not catch.
namespace ReportViewer {

// Shows the report maximised in a modal print preview captioned caption (the
// report's title when empty): the operator pages through it and prints it
// from there (the program's printer defaults applied) or saves it as a PDF,
// proposed under the report's title and its identity (the number, the day
// and cashier of a statement: "Daily Account Statement 15-Jun-2024 CASH1").
// Under report::OutputCapture (tests) it writes that PDF there instead.
// True when the printout was produced: printed from the preview, or saved
// as a PDF, without a failure; false when the preview was only looked at
// and closed, or when its output failed (after the message).
bool preview(const report::Report &report, QWidget *parent, const QString &caption = {},
             const QString &identity = {});
// Prints at once on the default printer (a PDF in the printouts folder, and
// the operator told where, on a workstation without one). False after the
// printout error box.
bool print(const report::Report &report, const QString &number = {});
// Asks for a file name (in the printouts folder to begin with) and writes
// the PDF. False when the operator cancels or the file cannot be written
// (after a message).
bool saveAsPdf(const report::Report &report, QWidget *parent, const QString &number = {});

} // namespace ReportViewer
