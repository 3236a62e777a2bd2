/*
 * Shows, prints and saves an already filled report. Each way out turns exceptions into a message
 * and a bool, so a screen only has to look at the result. While an output capture is active,
 * preview and saveAsPdf hand the report to it and return before any dialog opens. The preview's
 * toolbar also leads into saveAsPdf, so one visit to the preview can both save and print.
 */
#include "printing/forms/ReportViewer.h"

#include "printing/Printouts.h"

#include "platform/report/Output.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

namespace ReportViewer {

bool preview(const report::Report &report, QWidget *parent, const QString &caption, const QString &identity)
{
    if (report::OutputCapture *capture = report::OutputCapture::active()) {
        capture->capture(report::OutputCapture::Kind::Preview, report, identity);
        return true;
    }
    // Filled while the dialog is open and shown only after it has closed. A later good painting
    // resets lastPaintFailed but not this text, so the message still appears after a view that
    // failed and a print that worked.
    QString failure;
    // The dialog paints the pages for its own view and, once the operator
    // prints, on the printer (or into the PDF file): the print is the last
    // painting before the dialog accepts. Saving as a PDF produces it too.
    bool lastPaintFailed = false;
    bool saved = false;
    bool printed = false;
    {
        report::waitForPrinters();
        QPrinter printer(QPrinter::HighResolution);
        report::setUpPrinter(printer, report);
        // Without a printer the print button writes a PDF: it proposes the
        // printout's own name in the printouts folder.
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            // The proposed file name does not create its folder; mkpath does, and it also succeeds
            // when the folder is there already.
            QDir().mkpath(report::printoutFolder());
            printer.setOutputFileName(report::printoutFileName(report, identity));
        }
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(caption.isEmpty() ? report.title() : caption);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&report, &failure, &lastPaintFailed](QPrinter *target) {
                             // Exceptions are caught inside the handler because Qt does not
                             // support throwing them through its signal and event code.
                             try {
                                 report::printOn(*target, report);
                                 lastPaintFailed = false;
                             } catch (const std::exception &error) {
                                 failure = Print::describeError(error);
                                 lastPaintFailed = true;
                             }
                         });
        if (auto *bar = dialog.findChild<QToolBar *>()) {
            bar->addSeparator();
            QAction *pdf = bar->addAction(QStringLiteral("Save as PDF"));
            pdf->setObjectName(QStringLiteral("actSavePdf"));
            QObject::connect(pdf, &QAction::triggered, &dialog, [&report, &dialog, &identity, &saved] {
                // saveAsPdf stands first so that || cannot skip it on a second save. The old value
                // comes after it, so a save that worked still counts when the next one is
                // cancelled.
                saved = saveAsPdf(report, &dialog, identity) || saved;
            });
        }
        // The whole screen, also where no window manager maximises it.
        if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
            dialog.setGeometry(screen->availableGeometry());
        dialog.setWindowState(Qt::WindowMaximized);
        // Accepted alone is not enough: the dialog can accept although the painting on the printer
        // threw, and lastPaintFailed tells the two apart.
        printed = dialog.exec() == QDialog::Accepted && !lastPaintFailed;
    }
    if (!failure.isEmpty())
        ui::exclamation(failure);
    return printed || saved;
}

bool print(const report::Report &report, const QString &number)
{
    return Print::runPrintout([&] { Print::printDirect(report, number); });
}

bool saveAsPdf(const report::Report &report, QWidget *parent, const QString &number)
{
    if (report::OutputCapture *capture = report::OutputCapture::active()) {
        capture->capture(report::OutputCapture::Kind::Pdf, report, number);
        return true;
    }
    QDir().mkpath(report::printoutFolder());
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"),
                                                      report::printoutFileName(report, number),
                                                      QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the operator cancelled, which is no error and gets no message.
    if (path.isEmpty())
        return false;
    try {
        report::writePdf(report, path);
        return true;
    } catch (const std::exception &error) {
        ui::exclamation(Print::describeError(error));
        return false;
    }
}

} // namespace ReportViewer
