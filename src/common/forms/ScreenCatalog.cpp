/*
 * Maps screen names to their openers in one shared hash; adding a name again replaces its opener.
 */
#include "common/forms/ScreenCatalog.h"

#include <QHash>

namespace ScreenCatalog {

namespace {
QHash<QString, Opener> &screens()
{
    static QHash<QString, Opener> map;
    return map;
}
} // namespace

void add(const QString &screenName, Opener open)
{
    screens().insert(screenName, std::move(open));
}

const Opener *find(const QString &screenName)
{
    const auto it = screens().constFind(screenName);
    // Points into the hash, so it must not be kept across a later add or clear.
    return it == screens().constEnd() ? nullptr : &it.value();
}

QStringList names()
{
    // QHash gives its keys in no fixed order, hence the sort.
    QStringList list = screens().keys();
    list.sort();
    return list;
}

void clear()
{
    screens().clear();
}

} // namespace ScreenCatalog
