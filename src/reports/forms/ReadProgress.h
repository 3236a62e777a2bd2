#pragma once

#include <QProgressDialog>
#include <QString>

class QWidget;

// A progress window over a read of many rows (a search, a report): it shows
// how many rows have been read, keeps the screens painted while the read goes
// on, and, where the read may be stopped, offers Cancel. It appears only when
// the read takes more than half a second.
class ReadProgress
{
public:
    // what: the text before the count ("Reading the vehicles...").
    ReadProgress(QWidget *parent, const QString &what, bool cancellable);

    // Shows the rows read so far and lets the pending events run (with a
    // Cancel button, the operator's too); false once the operator cancelled.
    bool show(qint64 rowsRead);

private:
    QString m_what;
    bool m_cancellable;
    QProgressDialog m_dialog;
};
