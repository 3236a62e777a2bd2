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

// True when the change reached the file: QSettings keeps a change it could
// not write in memory only, so the next start would read the old values.
template <typename Fn> bool write(Fn &&change)
{
    if (!QDir().mkpath(rt::configFolder()))
        return false;
    // Create the file owner-only before anything is written into it.
    QFile file(storeFilePath());
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        file.close();
    }
    restrictToOwner();
    QSettings store(storeFilePath(), QSettings::IniFormat);
    change(store);
    store.sync();
    restrictToOwner();
    return store.status() == QSettings::NoError;
}
} // namespace

QString storeFilePath()
{
    return QDir(rt::configFolder()).filePath(QStringLiteral("Quorvel.ini"));
}

bool createKey(long root, const QString &subKey)
{
    return write([&](QSettings &store) {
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

bool saveString(long root, const QString &subKey, const QString &valueName, const QString &text)
{
    return write([&](QSettings &store) {
        store.setValue(groupName(root, subKey) + QLatin1Char('/') + valueName, text);
    });
}

bool deleteKey(long root, const QString &subKey)
{
    if (!QFile::exists(storeFilePath()))
        return true;
    return write([&](QSettings &store) { store.remove(groupName(root, subKey)); });
}

bool keyExists(long root, const QString &subKey)
{
    if (!QFile::exists(storeFilePath()))
        return false;
    QSettings store(storeFilePath(), QSettings::IniFormat);
    return store.childGroups().contains(groupName(root, subKey));
}

} // namespace Registry
