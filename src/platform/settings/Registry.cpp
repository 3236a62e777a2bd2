#include "platform/settings/Registry.h"

#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace Registry {

namespace {
// Keys may not contain the separators QSettings gives a meaning to.
QString groupName(long root, const QString &subKey)
{
    QString key = subKey;
    key.replace(QLatin1Char('\\'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    return root == HKEY_CURRENT_USER ? key : QStringLiteral("root%1_%2").arg(root).arg(key);
}

void restrictToOwner()
{
    QFile::setPermissions(storeFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

template <typename Fn> void write(Fn &&change)
{
    QDir().mkpath(rt::configFolder());
    // Create the file owner-only before anything is written into it.
    QFile file(storeFilePath());
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    restrictToOwner();
    QSettings store(storeFilePath(), QSettings::IniFormat);
    change(store);
    store.sync();
    restrictToOwner();
}
} // namespace

QString storeFilePath()
{
    return QDir(rt::configFolder()).filePath(QStringLiteral("Quorvel.ini"));
}

void createKey(long root, const QString &subKey)
{
    write([&](QSettings &store) {
        // An INI group exists only with a value in it; a marker keeps an empty key.
        const QString group = groupName(root, subKey);
        if (!store.childGroups().contains(group))
            store.setValue(group + QStringLiteral("/.key"), QString());
    });
}

QString getString(long root, const QString &subKey, const QString &valueName, const QString &defaultText)
{
    if (!QFile::exists(storeFilePath()))
        return defaultText;
    QSettings store(storeFilePath(), QSettings::IniFormat);
    const QVariant value = store.value(groupName(root, subKey) + QLatin1Char('/') + valueName);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return defaultText;
    QString text = value.toString();
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

void saveString(long root, const QString &subKey, const QString &valueName, const QString &text)
{
    write([&](QSettings &store) {
        store.setValue(groupName(root, subKey) + QLatin1Char('/') + valueName, text);
    });
}

void deleteKey(long root, const QString &subKey)
{
    if (!QFile::exists(storeFilePath()))
        return;
    write([&](QSettings &store) { store.remove(groupName(root, subKey)); });
}

bool keyExists(long root, const QString &subKey)
{
    if (!QFile::exists(storeFilePath()))
        return false;
    QSettings store(storeFilePath(), QSettings::IniFormat);
    return store.childGroups().contains(groupName(root, subKey));
}

} // namespace Registry
