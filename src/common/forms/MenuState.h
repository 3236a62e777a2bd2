#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the screens need of the main window: which menu items the logged-in
// user may use, the screens those items open, and the window itself. The
// main window fills it at log-in (and clears it at log-off); the function
// keys of the counter screens read it.
namespace MenuState {

// A menu item's state; an item never set is neither visible nor enabled.
void setItem(const QString &menuName, bool visible, bool enabled);
// Visible and enabled: the user was granted the item.
bool isAvailable(const QString &menuName);

// How a screen is opened (modally) by name; openScreen answers false when
// no opener is known.
void setScreenOpener(const QString &screenName, std::function<void()> openModal);
bool openScreen(const QString &screenName);

// The main window that work screens are placed over.
void setMainWindow(QWidget *window);
QWidget *mainWindow();

// Forgets every item and opener (log-off, tests).
void clear();

} // namespace MenuState
