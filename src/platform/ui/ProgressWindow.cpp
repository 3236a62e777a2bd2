#include "platform/ui/ProgressWindow.h"

#include <QApplication>

namespace ui {

ProgressWindow::ProgressWindow(QWidget *parent, const QString &text, const QString &objectName)
    : m_dialog(text, QStringLiteral("Cancel"), 0, 0, parent), m_text(text)
{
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
    QApplication::processEvents();
    return !m_dialog.wasCanceled();
}

} // namespace ui
