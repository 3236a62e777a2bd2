#pragma once

#include "register/clsRegistration.h"

#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Re-Assignment of Registration No": gives a registered vehicle the next free
// number of its class's series against a paid re-assignment fee. Saved at once.
class frmReAssign : public ui::Form
{
    Q_OBJECT
public:
    explicit frmReAssign(QWidget *parent = nullptr);

    QLineEdit *txtRcptNo;
    QLineEdit *txtVehNo;
    QLineEdit *txtName;
    QLabel *lblHypo;
    QRadioButton *optSeries;
    QComboBox *cboReason;
    QLabel *lblR;
    QLineEdit *txtReason;
    QLineEdit *txtFinRefNo;
    QPushButton *cmdAssign;
    QPushButton *cmdExit;

protected:
    void keyPress(int &keyAscii) override;

private:
    bool receiptValidate();
    void reasonClicked();
    void assignClicked();
    // The series the vehicle's class takes its next number from today; empty
    // after saying why there is none.
    QString seriesOfVehicle(const QString &today);

    clsRegistration m_registration;
    // The reason on the screen (-1: none) and the reason box as code filled
    // it: a reason typed goes with another choice only once the user agrees.
    int m_shownReason = -1;
    ui::ShownValues m_reasonBox;
};
