#pragma once

#include <QApplication>

namespace ui {

// The application object of the program and of the widget tests: the last
// net under every handler. An error that escapes a handler no guard ran (a
// timer, a signal of a plain widget) is shown and logged here, and the event
// that raised it counts as not handled; the program goes on.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace ui
