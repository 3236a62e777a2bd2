#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for one registration number as a series and a running number and
// hands it back in the 10-character form through strCommonRegnNo.
class frmRegnNo : public ui::Form
{
    Q_OBJECT
public:
    explicit frmRegnNo(QWidget *parent = nullptr);

    // The number built from the two boxes; empty until the number box
    // passes its check, and readable after the dialog has closed.
    QString strCommonRegnNo;

    QLabel *lblRegnNo;
    QLabel *lblRegnNo1;
    QLineEdit *txtRegNoPrefix;
    QLineEdit *txtRegNo;
    QPushButton *cmdOk;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void seriesKeyPress(int &keyAscii);
    bool seriesValidate();
    bool numberValidate();
};
