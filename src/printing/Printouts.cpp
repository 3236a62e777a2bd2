/*
 * Carries the steps common to the printouts: loading a layout, running the filling steps under a
 * guard, and sending the result to a printer, a preview or a capture. The main window and the
 * preview window are reached through functions installed at run time and kept in static storage,
 * and each use copes with their absence. Errors thrown by the steps end in one place, where they
 * become a message box and a false answer.
 */
#include "printing/Printouts.h"

#include "platform/db/DbError.h"
#include "platform/report/Output.h"
#include "platform/report/ReportError.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QDir>

namespace Print {

namespace {
MainWindowHooks &hooks()
{
    // Created on the first call, so it is ready even for code that runs during static
    // initialisation.
    static MainWindowHooks installed;
    return installed;
}

// The focus timer is off for as long as one lives, and on again however the
// printout ends.
class FocusTimerOff
{
public:
    // No count is kept: if two of these overlap, the end of the inner one switches the timer on
    // while the outer still lives.
    FocusTimerOff() { switchFocusTimer(false); }
    ~FocusTimerOff() { switchFocusTimer(true); }
    // A copy would switch the timer on a second time, at its own end.
    FocusTimerOff(const FocusTimerOff &) = delete;
    FocusTimerOff &operator=(const FocusTimerOff &) = delete;
};
} // namespace

static PreviewWindow &previewWindow()
{
    static PreviewWindow installed;
    return installed;
}

void setMainWindowHooks(MainWindowHooks installed)
{
    hooks() = std::move(installed);
}

QString cashierName()
{
    return hooks().cashierName ? hooks().cashierName() : QString();
}

void switchFocusTimer(bool on)
{
    if (hooks().switchFocusTimer)
        hooks().switchFocusTimer(on);
}

report::Report loadLayout(const QString &name)
{
    return report::Report::load(QStringLiteral(":/layouts/%1.json").arg(name));
}

QString describeError(const std::exception &error)
{
    if (const auto *failure = dynamic_cast<const report::ReportError *>(&error))
        return failure->description();
    // Errors of other types fall through to their what() text.
    if (const auto *failure = dynamic_cast<const db::DbError *>(&error))
        return failure->description();
    return QString::fromStdString(error.what());
}

bool runPrintout(const std::function<void()> &steps)
{
    QString failure;
    {
        // The inner block ends this object's life before the message box below opens. Only
        // std::exception is caught; anything else thrown passes on to the caller.
        const FocusTimerOff timerOff;
        try {
            steps();
            return true;
        } catch (const std::exception &error) {
            failure = describeError(error);
        }
    }
    // The box comes once the timer runs again, as the operator works on afterwards.
    ui::exclamation(failure);
    return false;
}

void printDirect(const report::Report &report, const QString &number)
{
    // Before "::" C++ considers only namespaces, types and templates, so this names the namespace
    // although a parameter is also called report.
    const report::PrintResult result = report::printDirect(report, number);
    if (result.savedAsPdf)
        ui::information(QStringLiteral("This workstation has no printer. The printout was saved as:\n") +
                        QDir::toNativeSeparators(result.pdfPath));
}

void setPreview(PreviewWindow window)
{
    previewWindow() = std::move(window);
}

bool preview(const report::Report &report, const QString &caption, const QString &identity)
{
    // An active capture takes precedence over an installed preview window, and its result counts
    // as produced.
    if (report::OutputCapture *capture = report::OutputCapture::active()) {
        capture->capture(report::OutputCapture::Kind::Preview, report, identity);
        return true;
    }
    if (previewWindow())
        return previewWindow()(report, caption, identity);
    Print::printDirect(report, identity);
    return true;
}

bool paperIsSet(const QString &question, const QString &notPrinted)
{
    if (ui::askYesNo(question))
        return true;
    ui::information(notPrinted);
    return false;
}

QString dateText(const db::Recordset &rs, const QString &column)
{
    return rt::formatDate(rs.field(column).toDate());
}

} // namespace Print
