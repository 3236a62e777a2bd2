#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "RC Reprint": the administrator's permission to print a vehicle's
// certificate again. For the registration number typed it finds the receipt
// of the latest certificate print; "Allow Reprint" logs that receipt's print
// records with the administrator's remark and releases them. Only a user
// granted the menu item may use it: every action asks again.
class frmRCReprint : public ui::Form
{
    Q_OBJECT
public:
    explicit frmRCReprint(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *txtRegnNo;
    QLabel *Label2;
    QLineEdit *txtRecptNo;
    QLabel *Label3;
    QPlainTextEdit *txtRemarks;
    QPushButton *cmdAllowReprint;
    QPushButton *cmdExit;

private:
    bool permitted();
    // Looks the receipt of the number's latest print up (none is told).
    void lookUp();
    void cmdAllowReprint_Click();
};
