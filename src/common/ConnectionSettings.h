#pragma once

#include <QString>

// The four connection settings of this workstation, stored scrambled under
// the key "Quorvel": Quorvel0 the connection string, Quorvel1 the database
// kind ("Oracle", "SQLServer" or "SQLite"), Quorvel2 the user, Quorvel3 the password.
struct ConnectionSettings
{
    QString connectionString;
    int kind = 0;
    QString user;
    QString password;
};

namespace Main {

inline const QString kSettingsKey = QStringLiteral("Quorvel");

// The stored text of a database kind, and the kind of a stored text (any
// letter case; anything unknown is SQL Server, as it always was).
QString dbKindText(int kind);
int dbKindFromText(const QString &text);

// The stored settings, unscrambled; empty texts when none are stored.
ConnectionSettings readConnectionSettings();
// Replaces the stored settings whole: the key is deleted and written anew.
// False when the store could not be written (see settingsNotWritten).
bool saveConnectionSettings(const ConnectionSettings &settings);
// The refusal shown when the settings could not be written, naming the file.
QString settingsNotWritten();
// Removes the stored settings, so that the next start asks for them.
void deleteConnectionSettings();

} // namespace Main
