/*
 * Pushes the wait cursor and remembers the screen's enabled state, so a nested guard leaves it
 * disabled; a deleted screen is skipped.
 */
#include "platform/ui/BusyGuard.h"

#include <QApplication>

namespace ui {

BusyGuard::BusyGuard(QWidget *screenToDisable) : m_screen(screenToDisable)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_screen) {
        m_wasEnabled = m_screen->isEnabled();
        m_screen->setEnabled(false);
    }
}

BusyGuard::~BusyGuard()
{
    if (m_screen)
        m_screen->setEnabled(m_wasEnabled);
    QApplication::restoreOverrideCursor();
}

} // namespace ui
