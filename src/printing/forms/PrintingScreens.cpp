/*
 * Connects the printing screens to the rest of the program: each modal screen goes into the
 * catalogue under its class name, and the printouts receive their preview function as a callback,
 * so that they need not know the viewer.
 */
#include "printing/forms/PrintingScreens.h"

#include "common/forms/ScreenCatalog.h"
#include "printing/Printouts.h"
#include "printing/forms/ReportViewer.h"
#include "printing/forms/frmFitStatus.h"
#include "printing/forms/frmPrintFitness.h"
#include "printing/forms/frmPrintNoc.h"
#include "printing/forms/frmPrintRC.h"
#include "printing/forms/frmRCReprint.h"

#include <QApplication>

void registerPrintingScreens()
{
    ScreenCatalog::add(QStringLiteral("frmPrintNoc"), ScreenCatalog::modal<frmPrintNoc>());
    ScreenCatalog::add(QStringLiteral("frmPrintFitness"), ScreenCatalog::modal<frmPrintFitness>());
    ScreenCatalog::add(QStringLiteral("frmFitStatus"), ScreenCatalog::modal<frmFitStatus>());
    ScreenCatalog::add(QStringLiteral("frmPrintRC"), ScreenCatalog::modal<frmPrintRC>());
    ScreenCatalog::add(QStringLiteral("frmRCReprint"), ScreenCatalog::modal<frmRCReprint>());
    // The certificate printouts show their preview over the window in use.
    Print::setPreview([](const report::Report &report, const QString &caption, const QString &identity) {
        // The active window is looked up at each preview. It can be null, and the preview then
        // opens on the primary screen.
        return ReportViewer::preview(report, QApplication::activeWindow(), caption, identity);
    });
}
