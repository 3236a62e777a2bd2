#pragma once

#include <QProgressDialog>
#include <QString>

namespace ui {

// The progress of a long read (a report, a statement, a search): a window
// over the screen that appears once the read takes more than half a second
// and shows how many rows were read; meanwhile the screen keeps painting and,
// where the read may be stopped, the user can stop it with Cancel.
class ProgressWindow
{
public:
    // text: what is being read ("Reading the vehicles..."); the count follows it.
    ProgressWindow(QWidget *parent, const QString &text, const QString &objectName = {},
                   bool cancellable = true);
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    // Shows the rows read so far and lets the application handle its events;
    // false once the user has cancelled.
    bool tell(qint64 rowsRead);
    bool cancelled() const { return m_dialog.wasCanceled(); }
    void close() { m_dialog.close(); }

private:
    QProgressDialog m_dialog;
    QString m_text;
    bool m_cancellable;
};

} // namespace ui
