#pragma once

#include "register/clsRegistration.h"
#include "roadtax/RoadTaxAssessment.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/ui/Form.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Road Tax - Collection": the cashier's road tax counter. A vehicle is found
// by its registration number or by its new registration's fee receipt, its
// particulars are shown, the tax of four heads is assessed for the vehicle's
// mode and the periods due, and the collection is paid and saved with its
// receipt. Opened for assessment the screen cannot save.
//
// The screen is split by concern: set-up, keys and clearing here
// (frmRoadTax.cpp), the look-ups (frmRoadTaxLookup.cpp), the assessment and
// the totals (frmRoadTaxAssessment.cpp) and the save (frmRoadTaxSave.cpp).
class frmRoadTax : public ui::Form
{
    Q_OBJECT
public:
    explicit frmRoadTax(QWidget *parent = nullptr, bool assessment = false);

    bool blnAcess = false;
    QStringList gcolTrailerInfo;
    bool blCheckDate = false;

    // Header.
    QComboBox *cboMainLabel;
    QLineEdit *txtRegNoPrefix;
    QLineEdit *txtRegNo;
    QLineEdit *txtReceiptNo;
    QLineEdit *txtChassisNo;
    QGroupBox *FrameMain;
    QTabWidget *SSTab1;
    // Vehicle details.
    QGroupBox *frameVchDetails;
    QComboBox *cboVchClass;
    QLineEdit *txtOwnerName;
    QLineEdit *txtRegDate;
    QLineEdit *txtPurchaseDt;
    QLineEdit *txtSeatCap;
    QLineEdit *txtStandCap;
    QLineEdit *txtUnladenWt;
    QLineEdit *txtLadenWt;
    QLineEdit *txtHP;
    QLineEdit *txtCC;
    QLineEdit *txtSaleAmt;
    QLineEdit *txtFloorArea;
    QComboBox *CboVhCategory;
    QCheckBox *chkAC;
    // Tax details.
    QComboBox *cboTaxMode;
    QLabel *lblMode;
    QLineEdit *txtPeriod;
    QLineEdit *txtDateFm;
    QLineEdit *txtDateTo;
    QLabel *lblManual;
    std::array<QCheckBox *, 4> chkTax{};
    std::array<QLabel *, 4> lblTax{};
    std::array<QLineEdit *, 4> txtAdjustment{};
    std::array<QLineEdit *, 4> txtAmount{};
    std::array<QLineEdit *, 4> txtExempted{};
    std::array<QLineEdit *, 4> txtRebate{};
    std::array<QLineEdit *, 4> txtSurcharge{};
    std::array<QLineEdit *, 4> txtFine{};
    std::array<QLineEdit *, 4> txtTotal{};
    QLineEdit *txtSpecialFee;
    QLineEdit *txtServiceFee;
    // Payment.
    QComboBox *CboDraftCash;
    QLineEdit *txtCashAmt;
    QLineEdit *txtNetTotal;
    // Buttons.
    QPushButton *btnClear;
    QPushButton *btnExit;
    QPushButton *btnSave;
    QLabel *lblRcptNo;

    // The look-ups of a new registration's receipt and of a registration number.
    bool txtReceiptNo_Validate();
    bool txtRegNo_Validate();
    void btnSave_Click();
    void clearScreen(bool withNumbers);

    const QString &regnNo() const { return mstrRegnNo; }
    const roadtax::Assessment &assessment() const { return m_assessment; }

protected:
    void keyPress(int &keyAscii) override;

private:
    // Set-up.
    void buildHeader();
    void buildVehicleTab();
    void buildTaxTab();
    void buildPayment();
    void fillLists();
    void cboMainLabel_Click();
    bool receiptEntry() const;

    // Look-up.
    bool refuse(const QString &message);
    void refuseAndClear(const QString &message);
    bool vehicleChecks();
    void showParticulars(const db::Recordset &row);
    bool loadBalance();
    QDate neverClearedFrom(const db::Recordset &row);
    void restoreCriteria();
    QString defaultMode(const QString &taxOpt) const;
    void newRegistrationTax(const QString &column, const QVariant &key);

    // Assessment.
    void cboTaxMode_Click();
    tax::VehicleTaxData vehicleData() const;
    void showAssessment();
    void computeTotals();
    QString modeLetter() const;
    int vehicleClass() const;

    // Save.
    void closingChecks();

    QString mstrRegnNo;
    bool mblnVehicleFound = false;
    bool mblnFromTaxOwner = false;
    bool mblnAddlTaxApplies = true;
    bool mblnExcessAdjusted = false;
    bool mblnRegnAccepted = false;
    bool mblnBalanceLoaded = false;
    bool mblnTransportVehicle = false;
    QString mstrTaxOpt;
    QString mstrDueFromDate;
    QString mstrOtherCriteria;
    roadtax::Assessment m_assessment;
    clsRegistration mclsRegistration;
    ClsTaxSlab mclsTaxSlab;
};
