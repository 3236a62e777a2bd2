// Quorvel: the counter application of a regional transport office.
#include "ClsTaxSlab.h"
#include "ConnectionSettings.h"
#include "PrintHeads.h"
#include "PrintTexts.h"
#include "clsDBConnect.h"
#include "clsFitness.h"
#include "forms/frmSettings.h"
#include "globals.h"

#include "settings/Registry.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// Opens the shared connection from the stored settings; false (after telling
// the user why) when the program cannot go on.
bool connectToOffice()
{
    const ConnectionSettings settings = Main::readConnectionSettings();
    if (settings.connectionString.isEmpty()) {
        ui::critical(QStringLiteral("No connection settings are stored on this workstation."));
        return false;
    }
    clsDBConnect connector;
    connector.killCnn();
    connector.setConnectionString(settings.connectionString);
    connector.setDatabaseType(settings.kind);
    connector.setUserName(settings.user);
    connector.setUserPassword(settings.password);
    switch (connector.dbConnect()) {
    case 1:
        return true;
    case -4:
        ui::critical(QStringLiteral("The office database has no valid state and RTO codes."));
        return false;
    case -3:
        ui::critical(QStringLiteral("The office database cannot be reached."));
        return false;
    default:
        ui::critical(QStringLiteral("The connection to the office database failed."));
        return false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // A receipt's cancellation also cancels its tax lines; an approval reads
    // the class's number series and a new vehicle's save moves its inspection.
    ClsTaxSlab::installReceiptCancellation();
    ClsTaxSlab::installClassParameters();
    clsFitness::installNewVehicleMove();
    // A workstation without settings asks for them before anything else.
    if (Registry::getString(Registry::HKEY_CURRENT_USER, Main::kSettingsKey,
                            Main::kSettingsKey + QLatin1Char('0'))
            .isEmpty()) {
        frmSettings settings;
        settings.exec();
        if (settings.programEnded())
            return 0;
    }
    if (!connectToOffice())
        return 1;
    Main::loadScreenColours();
    ui::setFocusColorSource(&glngFocusColor);
    Main::loadPrintHeads(QStringLiteral("RCP"));

    QMainWindow window;
    window.setWindowTitle(ui::kAppTitle);
    auto *label = new QLabel(QStringLiteral("Connected to office %1 %2.").arg(gstrStateCd).arg(gintRtoCd));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.statusBar()->showMessage(gstrCnnString);
    window.resize(800, 600);
    window.show();
    const int result = app.exec();
    clsDBConnect().killCnn();
    return result;
}
