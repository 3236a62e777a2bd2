/*
 * Keeps the menu items' states, the screen openers and the main window in function-local statics
 * shared by all callers, each built on first use.
 */
#include "common/forms/MenuState.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace MenuState {

namespace {
struct ItemState
{
    bool visible = false;
    bool enabled = false;
};

QHash<QString, ItemState> &items()
{
    static QHash<QString, ItemState> map;
    return map;
}

QHash<QString, std::function<void()>> &openers()
{
    static QHash<QString, std::function<void()>> map;
    return map;
}

// A QPointer turns null by itself when the window is destroyed, so no dangling pointer is handed
// out.
QPointer<QWidget> &window()
{
    static QPointer<QWidget> main;
    return main;
}
} // namespace

void setItem(const QString &menuName, bool visible, bool enabled)
{
    items().insert(menuName, ItemState{visible, enabled});
}

bool isAvailable(const QString &menuName)
{
    // An unknown name yields a default ItemState, with both flags false.
    const ItemState state = items().value(menuName);
    return state.visible && state.enabled;
}

void setScreenOpener(const QString &screenName, std::function<void()> openModal)
{
    openers().insert(screenName, std::move(openModal));
}

bool openScreen(const QString &screenName)
{
    const auto it = openers().constFind(screenName);
    if (it == openers().constEnd())
        return false;
    // Called through a copy: clearing or replacing the openers while the screen is open would
    // destroy the stored function during its own call.
    const auto open = it.value();
    open();
    return true;
}

void setMainWindow(QWidget *main)
{
    window() = main;
}

QWidget *mainWindow()
{
    return window();
}

void clear()
{
    items().clear();
    openers().clear();
    window() = nullptr;
}

} // namespace MenuState
