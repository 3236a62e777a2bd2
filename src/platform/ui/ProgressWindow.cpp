#include "platform/ui/ProgressWindow.h"

#include <QApplication>

namespace ui {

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
}

bool ProgressWindow::tell(qint64 rowsRead)
{
    m_dialog.setLabelText(m_text + QLatin1Char(' ') + QString::number(rowsRead));
    m_dialog.setValue(0);
    // Without a Cancel button nothing the user does may run meanwhile: the
    // screen under the read is busy.
    QApplication::processEvents(m_cancellable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !m_dialog.wasCanceled();
}

} // namespace ui
