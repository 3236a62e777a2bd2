#pragma once

#include <QString>
#include <utility>

// The one guard around everything the program runs for a user: a screen's
// handlers (through ui::Form), the main window's menu commands and screen
// openers, and, as the last net, every event the application delivers. An
// error thrown inside ends that handler only: the user is shown its
// description through the message service, it is written to the
// workstation's log, and the program goes on.
namespace ui {

// Shows and logs the exception being handled; call it inside a catch block.
// where names the handler for the log. Never throws.
void reportCurrentError(const QString &where) noexcept;

// Runs handler inside the guard: true when it ended normally, false when it
// threw (the error has then been shown and logged).
template <typename Handler> bool guarded(const QString &where, Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        reportCurrentError(where);
        return false;
    }
}

} // namespace ui
