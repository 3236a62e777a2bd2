#pragma once

#include "fitness/clsFitness.h"

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "MVI Check for Non-transport vehicles.": the inspector types the receipt of
// a new private vehicle's registration fee, the vehicle is loaded from the
// register, and the inspector records whether it passed and, if not, why.
// Its save writes the inspection result only, never the register row.
class frmPvtMVIChk : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPvtMVIChk(QWidget *parent = nullptr);

    QLineEdit *txtRecpNo;
    QGroupBox *Frame1;
    QLineEdit *txtRegNo;
    QLineEdit *txtChasisNo;
    QLineEdit *txtEngNo;
    QCheckBox *chkAC;
    QCheckBox *chkAudio;
    QCheckBox *chkVideo;
    QRadioButton *optPass;
    QRadioButton *optFail;
    QLabel *lblReason;
    QComboBox *cboReason;
    QLineEdit *txtReason;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

protected:
    void keyPress(int &keyAscii) override;

private:
    bool receiptValidate();
    void showReason(bool shown);
    void saveClicked();

    clsFitness objFitness;
    QString m_regnNo;
};
