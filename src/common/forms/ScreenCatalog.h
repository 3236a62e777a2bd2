#pragma once

#include "platform/ui/Guard.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The screens the program holds, by name. Each screens library registers its
// own screens here (its register...Screens function), so that the main
// window's command table only names screens and never includes them: a menu
// item whose screen is registered is enabled and opens it through the item's
// gates and mode values.
namespace ScreenCatalog {

// Opens the screen modally over parent for the menu item chosen (the item
// tells screens that serve several items which one it is).
using Opener = std::function<void(QWidget *parent, const QString &menuItem)>;

void add(const QString &screenName, Opener open);
// Null when no screen of that name is registered.
const Opener *find(const QString &screenName);
QStringList names();
// Forgets every screen (tests).
void clear();

// The usual opener: a fresh screen of that class, shown modally. A screen
// that cannot be built (its constructor throws) is reported by the guard,
// and the program goes on.
template <typename Screen> Opener modal()
{
    return [](QWidget *parent, const QString &menuItem) {
        ui::guarded(menuItem, [parent] {
            Screen screen(parent);
            screen.exec();
        });
    };
}

} // namespace ScreenCatalog
