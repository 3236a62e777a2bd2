#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// The hourglass while a long step runs, and optionally the screen disabled
// so that nothing can be clicked meanwhile; both are restored however the
// step ends (return, early exit or exception).
class BusyGuard
{
public:
    explicit BusyGuard(QWidget *screenToDisable = nullptr);
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    QPointer<QWidget> m_screen;
    bool m_wasEnabled = true;
};

} // namespace ui
