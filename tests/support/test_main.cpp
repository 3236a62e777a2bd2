#include "platform/ui/Application.h"
#include "users/PasswordDigest.h"
#include "wiring/Services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ScreenTest.h"

int main(int argc, char **argv)
{
    // The screens are tested on the monitor a counter has: 1366 x 768. The
    // offscreen platform reads its monitors from a file named on start.
    QTemporaryDir platformDir;
    const QString config = QDir(platformDir.path()).filePath(QStringLiteral("offscreen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral(R"({"screens": [{"name": "Counter", "x": 0, "y": 0, "width": %1,)"
                                  R"( "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(kCounterMonitor.width())
                       .arg(kCounterMonitor.height())
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ui::Application app(argc, argv);
    // Password digests at the program's full cost would make every login of
    // the tests take seconds; the tests of the cost itself raise it again.
    PasswordDigest::setIterationsForTesting(1000);
    // The services lower libraries call upward, wired as the program wires them.
    Wiring::installServices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
