#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows a screen on the offscreen platform and makes it the active window,
// so that focus moves and keys reach it as they do for a user.
inline bool showActive(QWidget *screen)
{
    screen->show();
    QApplication::setActiveWindow(screen);
    return QTest::qWaitForWindowActive(screen);
}
