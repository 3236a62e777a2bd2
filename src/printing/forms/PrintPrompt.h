#pragma once

#include "platform/ui/Form.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The shape the print screens share: a prompt, one number box whose keys
// pass the free-text filter in capitals, a Print button and an Exit button
// (Esc); Enter moves on.
// The screen is placed over the main window, lowered.
class PrintPrompt : public ui::Form
{
    Q_OBJECT
public:
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

protected:
    PrintPrompt(QWidget *parent, const char *objectName, const QString &caption, const QString &prompt,
                const QString &boxLabel, const char *boxName, int maxLength);
    void keyPress(int &keyAscii) override;
    virtual void cmdPrint_Click() = 0;
    // Runs a print with the screen's controls disabled, and enabled again
    // however it ends (its own dialogs and questions stay usable).
    void runDisabled(const std::function<void()> &print);

    QLineEdit *m_box;
};
