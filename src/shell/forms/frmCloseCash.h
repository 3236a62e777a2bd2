#pragma once

#include "platform/ui/Form.h"

class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Cash Close": a cashier closes his or her own cash counter for the day, or
// a user granted "Open Cash Counter" reopens a cashier's counter with a
// reason that is recorded. The button's caption selects which.
class frmCloseCash : public ui::Form
{
    Q_OBJECT
public:
    // cashCloseItem: the main window's "Close Cash Counter", disabled after a close.
    explicit frmCloseCash(QAction *cashCloseItem, QWidget *parent = nullptr);

    // Sets the screen up for reopening (true) or for closing the own counter.
    void setReopening(bool reopen);

    QLabel *lblReason;
    QPlainTextEdit *txtReason;
    QComboBox *cboUsers;
    QPushButton *cmdClose;
    QPushButton *cmdExit;

    // What a closing tells once done: whose counter is now closed.
    static QString closedText(const QString &user);

private:
    void Form_Load();
    void cmdClose_Click();
    void closeOwnCounter();
    void reopenCounter();
    // What a refused close or reopening is told: that it was not done, and why.
    static QString notDoneText(const QString &what, const QString &reason);

    QAction *m_cashCloseItem;
};
