#include "platform/runtime/Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace rt {

namespace {
QString gDataFolder;
QString gConfigFolder;

QString standardFolder(QStandardPaths::StandardLocation location)
{
    // Without an application object the name is not known yet, so name it here.
    return QDir(QStandardPaths::writableLocation(location)).filePath(QStringLiteral("Quorvel"));
}
} // namespace

QString dataFolder()
{
    return gDataFolder.isEmpty() ? standardFolder(QStandardPaths::GenericDataLocation) : gDataFolder;
}

QString configFolder()
{
    return gConfigFolder.isEmpty() ? standardFolder(QStandardPaths::GenericConfigLocation) : gConfigFolder;
}

void setDataFolder(const QString &path)
{
    gDataFolder = path;
}

void setConfigFolder(const QString &path)
{
    gConfigFolder = path;
}

} // namespace rt
