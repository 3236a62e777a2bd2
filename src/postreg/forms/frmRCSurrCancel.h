#pragma once

#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"

#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "RC Cancellation": surrender of a registration certificate with the
// documents handed in, release of a surrendered certificate, and its final
// cancellation, each saved at once. It opens in cancellation mode, and its
// mode frame stays hidden.
class frmRCSurrCancel : public ui::Form
{
    Q_OBJECT
public:
    explicit frmRCSurrCancel(QWidget *parent = nullptr);

    QGroupBox *frVehDetl;
    QLabel *lblRcptNo;
    QLineEdit *txtRecpNo;
    QLineEdit *txtVehNo;
    QLineEdit *txtChasiNo;
    QLineEdit *txtOName;
    QPlainTextEdit *txtAdd;
    QLineEdit *txtVhClass;
    QLineEdit *txtFitnessvalidity;
    QGroupBox *frSurrDet;
    QLabel *lblDtSurr;
    QLineEdit *txtDtSurrender;
    QLineEdit *txtFileRefNo;
    QLabel *lblReason;
    QPlainTextEdit *txtReason;
    QLineEdit *txtApprovedBy;
    QLabel *lblCancelAuth;
    QLineEdit *txtCancelAuth;
    QPushButton *cmdSurrDtls;
    QGroupBox *frDocSurr;
    QCheckBox *chkRC;
    QLineEdit *txtRCSNo;
    QCheckBox *chkPermit;
    QLineEdit *txtPermitNo;
    QCheckBox *chkFC;
    QLineEdit *txtFCSNo;
    QCheckBox *chkTaxExem;
    QGroupBox *frOption;
    QRadioButton *optSurrender;
    QRadioButton *optCancel;
    QRadioButton *optReleaseRC;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

protected:
    void keyPress(int &keyAscii) override;

private:
    enum class Mode { Surrender, Cancellation, Release };
    Mode mode() const;
    void setUpMode();
    // How the question before another mode names what the boxes hold:
    // "the Cancellation of KA01MA1001".
    QString shownCase() const;
    void documentClicked(QCheckBox *document, QLineEdit *serialNo);
    bool vehicleValidate();
    bool receiptValidate();
    bool chkVehicleAllowed(const QString &regnNo);
    bool showOwnerDetails(const QString &regnNo);
    bool loadSurrenderDetails(const QString &regnNo);
    // The receipt's fee of the mode's purpose not yet used, paid for this vehicle.
    bool feeOfThisVehicle();
    bool surrenderChecks();
    void saveClicked();
    void startAgain();

    clsRegistration m_registration;
    clsHypth m_hypth;
    QString m_surrenderText;
    int m_vehicleKeys = 0; // the key groups of the vehicle box and of the receipt box
    int m_receiptKeys = 0;
    // The option of the mode the boxes were filled in, and the boxes a mode
    // empties as it set them up: another mode empties them only once the
    // user agrees.
    QAbstractButton *m_modeShown = nullptr;
    ui::ShownValues m_modeValues;
};
