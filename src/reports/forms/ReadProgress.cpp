#include "reports/forms/ReadProgress.h"

#include <QCoreApplication>

ReadProgress::ReadProgress(QWidget *parent, const QString &what, bool cancellable)
    : m_what(what), m_cancellable(cancellable),
      m_dialog(what, cancellable ? QStringLiteral("Cancel") : QString(), 0, 0, parent)
{
    m_dialog.setObjectName(QStringLiteral("ReadProgress"));
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(500);
    if (!cancellable)
        m_dialog.setCancelButton(nullptr);
}

bool ReadProgress::show(qint64 rowsRead)
{
    m_dialog.setLabelText(m_what + QLatin1Char(' ') + QString::number(rowsRead));
    m_dialog.setValue(0);
    // Without a Cancel button nothing the operator does may run meanwhile:
    // the screen under the read is busy.
    QCoreApplication::processEvents(m_cancellable ? QEventLoop::AllEvents
                                                  : QEventLoop::ExcludeUserInputEvents);
    return !m_dialog.wasCanceled();
}
