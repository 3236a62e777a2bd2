#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/runtime/Separators.h"

#include <QString>
#include <functional>

// What every printout of the program shares: its layout read afresh, the
// main window's part in printing (the cashier's name, the focus timer), the
// direct print, and the printout error box.
namespace Print {

// What the printouts need of the main window, which installs it: the text of
// its status bar's third panel (the cashier's name on a fee receipt) and the
// switch of its focus timer, held off while a printout binds and prints.
struct MainWindowHooks
{
    std::function<QString()> cashierName;
    std::function<void(bool on)> switchFocusTimer;
};
void setMainWindowHooks(MainWindowHooks hooks);
// The cashier's name as the main window shows it now ("" without a main window).
QString cashierName();
void switchFocusTimer(bool on);

// A printout's layout as designed, read afresh from the program's layouts
// (":/layouts/<name>.json"), so nothing an earlier printout set carries over.
report::Report loadLayout(const QString &name);

// Runs the steps of one printout with the focus timer off, and on again
// afterwards however they end. Any failure in them (a layout control that
// is missing, a database read, the printer) abandons the printout and shows
// the printout error box: an exclamation with the error's own description.
// Answers false after a failure; whatever the caller saved stays saved.
bool runPrintout(const std::function<void()> &steps);

// Inside runPrintout: prints the filled report at once on the default
// printer, without a dialog. A workstation without a printer gets a PDF
// named by the printout and the number in the printouts folder, and the
// operator is told where it is. Throws on failure.
void printDirect(const report::Report &report, const QString &number);

// Shows a filled printout maximised in a modal preview captioned caption,
// from which the operator prints or saves it as a PDF named by the printout
// and what identifies it (the number, "KA01MA4501 N4501"); returns when it
// is closed, true when the printout was produced from it (printed or saved,
// without a failure), false when it was only looked at or its output
// failed. The screens install the preview window (setPreview); without
// one (a test or a tool) the printout goes straight to the default printer,
// or into the capture of a report::OutputCapture as a preview. Throws on
// failure.
using PreviewWindow =
    std::function<bool(const report::Report &report, const QString &caption, const QString &identity)>;
void setPreview(PreviewWindow window);
bool preview(const report::Report &report, const QString &caption, const QString &identity);

// The question before a printout on pre-printed paper ("Click Yes if paper
// is set ..."): Yes prints it; No prints nothing and tells the operator so
// in the words of notPrinted, and he may go on or leave. True for Yes.
bool paperIsSet(const QString &question, const QString &notPrinted);

// The message of an error of any kind, as the error box shows it.
QString describeError(const std::exception &error);

// The line break of the printouts' multi-line labels.
using rt::kCrLf;

// A date column of a row as the printouts show it (dd-mmm-yyyy).
QString dateText(const db::Recordset &rs, const QString &column);

} // namespace Print
