#include "platform/ui/ProgressWindow.h"

#include <QApplication>
#include <QList>

namespace ui {

namespace {
QList<ProgressWindow *> &openWindows()
{
    static QList<ProgressWindow *> windows;
    return windows;
}
} // namespace

ProgressWindow::ProgressWindow(QWidget *parent, const QString &text, const QString &objectName,
                               bool cancellable)
    : m_dialog(text, QStringLiteral("Cancel"), 0, 0, parent), m_text(text), m_cancellable(cancellable)
{
    if (!cancellable)
        m_dialog.setCancelButton(nullptr);
    m_dialog.setObjectName(objectName);
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(500);
    // The range is unknown (a busy bar): a value at the range's end must not
    // hide the window again.
    m_dialog.setAutoReset(false);
    m_dialog.setAutoClose(false);
    // The half second counts from now, also for a read that ends before it
    // first tells its progress.
    m_dialog.setValue(0);
    openWindows().append(this);
}

ProgressWindow::~ProgressWindow()
{
    openWindows().removeOne(this);
}

bool ProgressWindow::tell(qint64 rowsRead)
{
    m_dialog.setLabelText(m_text + QLatin1Char(' ') + QString::number(rowsRead));
    m_dialog.setValue(0);
    // Without a Cancel button nothing the user does may run meanwhile: the
    // screen under the read is busy.
    QApplication::processEvents(m_cancellable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !cancelled();
}

void ProgressWindow::close()
{
    // Closing the dialog itself would count as the user's cancel; a reset
    // stops the timer that would show it, and forgets a cancel, which is
    // kept here.
    m_cancelled = cancelled();
    m_dialog.reset();
    m_dialog.hide();
}

void ProgressWindow::closeAll()
{
    for (ProgressWindow *window : std::as_const(openWindows()))
        window->close();
}

} // namespace ui
