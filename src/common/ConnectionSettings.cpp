/*
 * Turns the current user's stored connection values into a ConnectionSettings and back. Saving and
 * reading meet in the numbering of the values, 0 to 3, so an index changed on one side must change
 * on the other. Each text passes through encodeSetting when saved and decodeSetting when read, and
 * the database kind travels as a word that dbKindText writes and dbKindFromText recognises.
 */
#include "common/ConnectionSettings.h"

#include "common/Main.h"

#include "platform/db/SqlDialect.h"
#include "platform/settings/Registry.h"

#include <QDir>

namespace Main {

namespace {
QString valueName(int index)
{
    return kSettingsKey + QString::number(index);
}

QString read(int index)
{
    return decodeSetting(Registry::getString(Registry::HKEY_CURRENT_USER, kSettingsKey, valueName(index)));
}
} // namespace

// The words for Oracle and SQLite must stay those dbKindFromText compares with, or a saved kind
// would come back as SQL Server.
QString dbKindText(int kind)
{
    switch (kind) {
    case db::KindOracle:
        return QStringLiteral("Oracle");
    case db::KindSqlite:
        return QStringLiteral("SQLite");
    default:
        return QStringLiteral("SQLServer");
    }
}

// An empty text, as when nothing is stored, also ends at SQL Server.
int dbKindFromText(const QString &text)
{
    if (text.compare(QLatin1String("ORACLE"), Qt::CaseInsensitive) == 0)
        return db::KindOracle;
    if (text.compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0)
        return db::KindSqlite;
    return db::KindSqlServer;
}

ConnectionSettings readConnectionSettings()
{
    ConnectionSettings settings;
    settings.connectionString = read(0);
    settings.kind = dbKindFromText(read(1));
    settings.user = read(2);
    settings.password = read(3);
    return settings;
}

// The chained && runs the steps in order: the deletion comes first so that no old value outlives
// it. The user is stored trimmed, so " sa " reads back as "sa".
bool saveConnectionSettings(const ConnectionSettings &settings)
{
    const long root = Registry::HKEY_CURRENT_USER;
    // The first step that cannot be written stops the rest: a store that
    // refuses the deletion still holds the old settings whole.
    return Registry::deleteKey(root, kSettingsKey) && Registry::createKey(root, kSettingsKey) &&
           Registry::saveString(root, kSettingsKey, valueName(0), encodeSetting(settings.connectionString)) &&
           Registry::saveString(root, kSettingsKey, valueName(1), encodeSetting(dbKindText(settings.kind))) &&
           Registry::saveString(root, kSettingsKey, valueName(2), encodeSetting(settings.user.trimmed())) &&
           // A password is kept exactly as typed: a blank at either end is part of it.
           Registry::saveString(root, kSettingsKey, valueName(3), encodeSetting(settings.password));
}

QString settingsNotWritten()
{
    return QStringLiteral("The connection settings could not be written on this computer (%1), so the "
                          "next start would not use them.\n"
                          "Ask the administrator to let this user write that file and its folder.")
        .arg(QDir::toNativeSeparators(Registry::storeFilePath()));
}

void deleteConnectionSettings()
{
    Registry::deleteKey(Registry::HKEY_CURRENT_USER, kSettingsKey);
}

} // namespace Main
