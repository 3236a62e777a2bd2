#pragma once

#include <QProgressDialog>
#include <QString>

namespace ui {

// The progress of a long read (a report, a statement, a search): a window
// over the screen that appears once the read takes more than half a second
// and shows how many rows were read; meanwhile the screen keeps painting and,
// where the read may be stopped, the user can stop it with Cancel.
//
// A message never opens under a progress window: the message service closes
// every progress window first, so the message the read leads to ("nothing
// found", "too long") is in front and takes the keys.
class ProgressWindow
{
public:
    // text: what is being read ("Reading the vehicles..."); the count follows it.
    ProgressWindow(QWidget *parent, const QString &text, const QString &objectName = {},
                   bool cancellable = true);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    // Shows the rows read so far and lets the application handle its events;
    // false once the user has cancelled.
    bool tell(qint64 rowsRead);
    bool cancelled() const { return m_cancelled || m_dialog.wasCanceled(); }
    // Hides the window and keeps it from appearing, until the read tells its
    // progress again; a cancel the user gave is kept.
    void close();

    // Closes every progress window open now.
    static void closeAll();

private:
    QProgressDialog m_dialog;
    QString m_text;
    bool m_cancellable;
    bool m_cancelled = false;
};

} // namespace ui
