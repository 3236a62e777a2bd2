#pragma once

#include "reports/DynamicQuery.h"

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class ProgressWindow;
}

// "Dynamic Query": the operator composes a query on the vehicle register
// from lists and fields, then lists the matching vehicles in detail
// (landscape) or counts them per vehicle class, in a preview to print from.
// It only reads.
class frmDynamicRep : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDynamicRep(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLineEdit *mskFromDate;
    QLineEdit *mskTodate;
    QCheckBox *chkAudio;
    QCheckBox *chkAC;
    QCheckBox *chkVideo;
    QComboBox *cboVehicleClass;
    QComboBox *cboBodyType;
    QComboBox *cboFuel;
    QComboBox *cboNorms;
    QLineEdit *txtUnladenWt;
    QLineEdit *txtLadenWt;
    QLineEdit *txtSeatCap;
    QLineEdit *txtCC;
    QComboBox *cboOShipCode;
    QComboBox *cboDealer;
    QComboBox *cboManufac;
    QComboBox *cboModel;
    // Built but never shown, as designed: always blank in use.
    QLineEdit *mskTaxvalidupto;
    QLineEdit *mskFitnessvalidupto;
    QComboBox *cboTaxMode;
    QComboBox *cboOperator1;
    QComboBox *cboRegnType;
    QLineEdit *txtStandCap;
    QLineEdit *txtWheelBase;
    QLineEdit *txtCyn;
    QLineEdit *txtHP;
    QLabel *Label22;
    // States the most vehicles the detail report lists.
    QLabel *lblRowLimit;
    QPushButton *cmdOK;
    QPushButton *cmdClasswise;
    QPushButton *cmdExit;

    // The criteria text last built; both reports print it.
    QString strQueryValue;

    DynamicQuery::Criteria criteria() const;
    bool buildCriteriaText();
    // The most vehicles the detail report lists (DynamicQuery::kDetailRowLimit;
    // lowered by the tests), stated on the screen.
    void setDetailRowLimit(int limit);

private:
    void fillList(QComboBox *list, const QString &sql, const QString &first, const QString &errorPrefix);
    void fillBodyTypeList(const QString &vehicleClass);
    void vehicleClassClicked();
    void makerClicked();
    bool dateValidate(QLineEdit *box, bool keepFocus);
    // The checks both buttons make first; false after the message.
    bool passesChecks(DynamicQuery::Kind kind);
    void cmdOK_Click();
    void cmdClasswise_Click();
    static DynamicQuery::Progress progressCallback(ui::ProgressWindow &progress);

    int m_detailRowLimit = DynamicQuery::kDetailRowLimit;
};
