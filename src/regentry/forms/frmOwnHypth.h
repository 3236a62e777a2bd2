#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Collects one financier of a vehicle: type, name, address and the date of
// the agreement. Back hides the dialog with its values kept.
class frmOwnHypth : public ui::Form
{
    Q_OBJECT
public:
    explicit frmOwnHypth(QWidget *parent = nullptr);

    QLabel *lblVehNo = nullptr;
    QComboBox *cboHPType = nullptr;
    QLineEdit *txtFncrName = nullptr;
    QLineEdit *txtHypthAdd1 = nullptr;
    QLineEdit *txtHypthAdd2 = nullptr;
    QLineEdit *txtHypthAdd3 = nullptr;
    QLineEdit *txtHypthDt = nullptr;
    QPushButton *cmdBack = nullptr;

    // The validate handlers, run by the focus leaving a box or by code.
    bool txtFncrName_Validate();
    bool txtHypthAdd1_Validate();
    bool txtHypthAdd3_Validate();
    bool txtHypthDt_Validate();
    void cmdBack_Click();

protected:
    void keyPress(int &keyAscii) override;
};
