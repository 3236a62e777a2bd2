// Quorvel: the counter application of a regional transport office.
#include "shell/forms/frmADM_Main.h"
#include "shell/forms/frmSplash.h"
#include "wiring/Services.h"
#include "wiring/forms/AllScreens.h"

#include "platform/report/Output.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QLockFile>

int main(int argc, char *argv[])
{
    rt::Clock::settleLocalZone();
    // The last net under every handler: an error nothing else caught is shown
    // and logged, and the program goes on.
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));

    // One copy per user: a second one ends at once, without a message.
    QDir().mkpath(rt::dataFolder());
    QLockFile instance(QDir(rt::dataFolder()).filePath(QStringLiteral("quorvel.lock")));
    instance.setStaleLockTime(0);
    if (!instance.tryLock(0))
        return 0;
    // The print system is asked for its printers now, while the operator
    // logs in, not when the first certificate waits for its preview.
    report::discoverPrinters();

    // The register's writers reach the subsystems above it through these:
    // a fee receipt's cancellation also cancels its tax lines, an approval
    // reads the class's number series from the tax parameters, and a new
    // vehicle's fee moves its inspection into the live fitness records. A
    // program built without one of them must not run: its writers would refuse.
    Wiring::installServices();
    if (const QStringList missing = Wiring::missingServices(); !missing.isEmpty()) {
        ui::critical(QStringLiteral("The program cannot start: it is built without ") +
                     missing.join(QStringLiteral("; ")) + QLatin1Char('.'));
        return 1;
    }

    Wiring::registerScreens();

    frmSplash splash;
    splash.exec();

    frmADM_Main window;
    QObject::connect(&window, &frmADM_Main::programEnded, &app, [] { QCoreApplication::exit(0); });
    if (!window.load())
        return 1;
    window.show();
    return app.exec();
}
