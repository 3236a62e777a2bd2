#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class frmADM_Main;

// "Login": checks a user name and password and hands the user's granted
// rows to the main window. In its second mode ("Change Password") it takes
// the old password, then the new one twice.
class frmLogin : public ui::Form
{
    Q_OBJECT
public:
    explicit frmLogin(frmADM_Main *main);

    // Sets the form up for the change of the logged-in user's password.
    void setChangePasswordMode();
    // True when the user left with Cancel (or Esc): the program ends.
    bool cancelled() const { return m_cancelled; }

    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    ui::ControlArray<QLabel> lblLabels{QStringLiteral("lblLabels")};

protected:
    void keyPress(int &keyAscii) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdOk_Click();
    void cmdCancel_Click();
    void login();
    bool checkOldPassword();
    void changePassword();

    frmADM_Main *m_main;
    bool blnChangeMode = false;
    bool m_passwordEntry = false; // the first box takes passwords (change of password)
    bool m_promptDue = true;      // the old-password prompt comes at the box's next entry
    bool m_cancelled = false;
};
