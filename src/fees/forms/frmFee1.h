#pragma once

#include "fitness/clsFitness.h"
#include "register/clsRegistration.h"
#include "register/vehicle/clsCheck.h"

#include "platform/ui/Form.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "New Vehicle Registration - Fee": the fees of a new vehicle that has passed
// its inspection. The chassis number finds the inspection, the cashier
// completes the particulars, the class's fee heads are offered on seven
// lines, and Save stores the vehicle under its inspection number with the
// fee lines on one receipt, paid in cash. Road tax is taken at the road-tax
// counter, so the road-tax row stays at zero here.
class frmFee1 : public ui::Form
{
    Q_OBJECT
public:
    static constexpr int kLines = 7;

    explicit frmFee1(QWidget *parent = nullptr);

    // Choice-number details handed to the vehicle writer; empty on this screen.
    QString strFancyNo;
    QString strAdvNo;
    QString strApprovAuth;
    QString strFileNo;
    QString strAppDt;

    QLineEdit *txtChasisNo;
    QLineEdit *txtOName;
    QComboBox *cboVehType;
    QComboBox *cboVhClass;
    QComboBox *cboCatg;
    QComboBox *cboRegnType;
    QLabel *lblPurchase;
    QLineEdit *txtRegDt;
    QLineEdit *txtDtPurchase;
    QComboBox *cboOwnerCode;
    QLineEdit *txtFitnessValidity;
    QCheckBox *chkHypothecated;
    QCheckBox *chkAudio;
    QCheckBox *chkVideo;
    QCheckBox *chkShowroomInspection;
    QCheckBox *chkFitFee;
    QCheckBox *chkPmtFee;
    QCheckBox *chkTrailers;
    QGroupBox *Frame2;
    std::array<QComboBox *, kLines> cboFee1{};
    std::array<QLineEdit *, kLines> txtPeriod{};
    std::array<QLabel *, kLines> lblPeriod{};
    std::array<QLineEdit *, kLines> txtFeeAmt1{};
    std::array<QLineEdit *, kLines> txtFine1{};
    std::array<QLineEdit *, kLines> txtTot1{};
    QComboBox *cboVchFee;
    QLineEdit *txtServiceFee;
    QLineEdit *txtGrTot;
    // The road-tax part: never shown, its figures stay "00".
    QComboBox *cboTaxOpt;
    QLineEdit *txtNo;
    QComboBox *CboOther;
    QLineEdit *txtSeatCap;
    QLineEdit *txtStandCap;
    QLineEdit *txtSaleAmt;
    QLineEdit *txtLdWt;
    QLineEdit *txtUnLdWt;
    QLineEdit *txtCC;
    QLineEdit *txtFlor;
    QLineEdit *txtRouteLength;
    QLineEdit *txtTrip;
    QLineEdit *txtTaxAmt;
    QLineEdit *txtDiffTax;
    QLineEdit *txtRebate;
    QLineEdit *txtSurCharge;
    QLineEdit *txtRdFine;
    QLineEdit *txtRdtaxAmt;
    QLineEdit *txtRdTaxFrom;
    QLineEdit *txtRdTaxUpto;
    QComboBox *cboMode;
    QLabel *lblRcptNo;
    QPushButton *cmdSave;
    QPushButton *cmdClear;
    QPushButton *cmdExit;

    void clearFeeForm();
    void applyVehType();
    void resetTax();
    void loadTaxCriteria();
    void calcTotals();
    void fillFee();
    void getNewFee();
    void toggleFee(bool on, int code);
    void removeFeeLine(int code);
    void calcFeePeriod(int code, int line);

    static QString amountText(double value);
    // The class group handed to the register: PV, PS, GD or SP.
    static QString classGroup(int vhClass);
    // The date the months after start, less one day (a validity or a fee period's end).
    // Shows the validity the fee stores (clsRegistration::newVehicleValidity)
    // for the registration date, type and class on the screen.
    void showValidity();

protected:
    void keyPress(int &keyAscii) override;
    void keyUp(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void buildControls();
    void buildFeeLines(QGroupBox *frame);
    void clearClicked();
    // Chassis look-up and particulars.
    bool lookUpChassis();
    void fillFromFitnessRecord(const db::Recordset &rs);
    bool selectClass(int vhClass);
    void regnTypeChosen();
    bool classLeft();
    void categoryChosen();
    bool ownerCodeLeft();
    bool purchaseDateLeft();
    // The late fine of the first line by the purchase date; none when the date is missing or ahead.
    std::optional<QString> lateFine() const;
    // Sets the first line's fine by a rule (source: what it comes from), asking first over a typed one.
    void setFirstFine(const QString &fine, const QString &source);
    QString regnType() const;
    // Fee lines.
    void feeChosen(int line);
    bool feeLeft(int line);
    bool amountLeft(int line);
    bool fineLeft(int line);
    bool periodLeft(int line);
    void fixLine(int line, int code);
    int linePurpose(int line) const;
    bool lineHasCode(int line, int code) const;
    // A fitness fee line priced as the fitness fee of the vehicle's category,
    // with its certificate: a new vehicle's first certificate.
    void priceFitnessLine(int line);
    // Payment and save.
    void saveClicked();
    bool manufactureAllows(const QString &sql);

    clsRegistration objReg;
    clsCheck objCheck;
    clsFitness objFitness;
    int intVhClass = 0;
    bool blnFitnessFound = false;
    // The vehicle's passed fitness test waits under strVehNo for its fee: a
    // fitness fee taken here is used by it. Fitness heads are offered only then.
    bool blnTestWaits = false;
    QString strVehNo;
    bool blnOtherState = false;
    bool blnReplacement = false;
    bool blnFineExempt = false;
    bool blnFeeExempt = false;
    bool blnVeryOldVeh = false;
    int intSeatCap = 0;
    int intStandCap = 0;
    double dblLdWt = 0;
    double dblUnLdWt = 0;
    double dblSaleAmt = 0;
    double dblFloorArea = 0;
    double dblCC = 0;
    std::array<QString, kLines> strFeeFromDt;
    std::array<QString, kLines> strFeeUptoDt;
};
