#pragma once

#include <QString>

namespace rt {

// Folders of this workstation's own files. The program's data folder stands
// where the original kept its files in the Windows folder; the configuration
// folder holds the per-user settings. Tests point both at temporary folders.
QString dataFolder();
QString configFolder();
void setDataFolder(const QString &path);
void setConfigFolder(const QString &path);

} // namespace rt
