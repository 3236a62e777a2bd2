#pragma once

#include <QString>

// The per-user settings store, standing in for the registry key the program
// kept its connection settings under. Keys live in an INI file in the user's
// configuration folder, readable by its owner only. A missing key or value
// reads as the default; the routines that change the store answer whether
// the change was written to the file (false when the folder or the file
// cannot be written: the next start would still read the old values).
namespace Registry {

// The one root every caller passes.
constexpr long HKEY_CURRENT_USER = 0x80000001L;

bool createKey(long root, const QString &subKey);
QString getString(long root, const QString &subKey, const QString &valueName,
                  const QString &defaultText = {});
bool saveString(long root, const QString &subKey, const QString &valueName, const QString &text);
bool deleteKey(long root, const QString &subKey);
bool keyExists(long root, const QString &subKey);

// The file that holds the store (for the program's own diagnostics and tests).
QString storeFilePath();

} // namespace Registry
