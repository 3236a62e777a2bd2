#pragma once

#include "fitness/clsFitness.h"
#include "printing/FitnessCertificate.h"
#include "register/fees/FitnessFees.h"

#include "platform/ui/Form.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// "Fitness/Inspection of Vehicle": the inspector records the fitness test of
// a transport vehicle or the inspection of a non-transport vehicle (a new one
// by its chassis number), the fitness of a registered transport vehicle that
// has none on record yet (backlog, by registration number), and the officer
// approves or refuses a pending test opened by its receipt number from the
// approval list. The mode comes from gintFitnessMode, gstrFitnessScreen and
// gblnApprovalMode as they stand when the screen is made.
//
// The class is split by concern: set-up and modes (frmFitCommercial.cpp),
// look-ups (...Lookups.cpp), field rules and choices (...Rules.cpp), the
// axle, kit and trailer tabs (...Tabs.cpp) and the save (...Save.cpp).
class frmFitCommercial : public ui::Form
{
    Q_OBJECT
public:
    explicit frmFitCommercial(QWidget *parent = nullptr);
    ~frmFitCommercial() override;

    // Runs the receipt look-up of txtRcptNo (the approval list's way in);
    // false when the receipt was refused.
    bool RecpNoValidate();
    // Runs the registration-number look-up (the backlog's way in).
    bool RegnNoValidate();
    bool getFitnessFeeDtls();
    void getOwnerDtls();
    void putCheckBoxes();
    void clearTrailer();

    // The provisional key of a brand-new chassis for a moment: "ddMMyy" and
    // "hhmmss" each read as a number and written in hexadecimal, joined and
    // cut to 10 characters.
    static QString provisionalKey(const QDateTime &moment);

    // Query strip.
    QFrame *FrameQuery0;
    QFrame *FrameQuery1;
    QLabel *lblRcptNo;
    QLineEdit *txtRcptNo;
    QLineEdit *txtRegNoPrefix;
    QLineEdit *txtRegNo;
    QLabel *lblLastFitness;
    QLineEdit *txtLastFitness;
    // On the approval screen: the receipt and the registration number of the
    // test being decided, read-only.
    QLabel *lblCaseRcptNo;
    QLabel *lblCaseRegnNo;

    QTabWidget *SSTab1;
    QList<QWidget *> fmFit;

    // Tab 0.
    QLineEdit *txtChasisNo;
    QLineEdit *txtEngNo;
    QComboBox *cboVhClass;
    QComboBox *cboOfficer;
    QLineEdit *txtFitnessTestDt;
    QPlainTextEdit *txtRemarks;
    QComboBox *cboNorms;
    QComboBox *cboResult;
    QLineEdit *txtFitnessTestTime;
    QLineEdit *txtFitDate;
    QLineEdit *txtFitnessValidUpto;
    QComboBox *cboBodyType;
    QComboBox *cboFuel;
    QLineEdit *txtSeatCap;
    QLineEdit *txtStandCap;
    QLineEdit *txtUnladenWt;
    QLineEdit *txtLadenWt;
    QLineEdit *txtManuMonth;
    QLineEdit *txtManufYr;
    QLineEdit *txtNoCyl;
    QLineEdit *txtCC;
    QLineEdit *txtWheelbase;
    QLineEdit *txtFrontOHang;
    QLineEdit *txtRearOHang;
    QLineEdit *txtColor;
    QLineEdit *txtHorsePower;
    QLineEdit *txtFloor_Area;
    QLineEdit *txtHeight;
    QLineEdit *txtLength;
    QLineEdit *txtWidth;
    QCheckBox *chkAC;
    QCheckBox *chkAudio;
    QCheckBox *chkVideo;
    QLineEdit *txtFareNo;
    QLineEdit *txtPUCCNo;
    QLineEdit *txtPUCCVal;
    QLabel *lblHP;     // "H.P.:" or "BP:"
    QLabel *lblNotice; // the technical-parameter notice
    QGroupBox *fmFitnessCheck;
    QList<QCheckBox *> checkItems; // the 23 check items, in the writers' column order
    QCheckBox *chkFaremeter;
    QPushButton *cmdChkAll;
    QPushButton *cmdUnchkAll;

    // Tab 1.
    QLineEdit *txtFrontAxleTyre;
    QLineEdit *txtRearAxleTyre;
    QLineEdit *txtOtherAxleTyre;
    QLineEdit *txtTandemAxleTyre;
    QLineEdit *txtFrontWt;
    QLineEdit *txtRearWt;
    QLineEdit *txtOtherWt;
    QLineEdit *txtTandemWt;

    // Tab 2.
    QList<QLineEdit *> txtRetroDtl;

    // Tab 3.
    QPushButton *cmdAddNewTrlr;
    QTreeWidget *TrailerListView;
    QFrame *FrameTrailer; // the trailer entry frame
    QComboBox *cboTrlrBodyType;
    QList<QLineEdit *> txtTrlr;
    QPushButton *cmdUpdateTrlr;
    QPushButton *cmdCancelTrailer;

    // Verification.
    QGroupBox *fmVerify;
    QRadioButton *optVerified;
    QRadioButton *optNotVerified;
    QPlainTextEdit *txtReason;
    QLabel *lblDisapprovedBy; // who disapproved the test shown, and when
    QLabel *lblPenalty;       // the late test's penalty as answered, apart from the reason

    QPushButton *cmdSave;
    QPushButton *cmdExit;

    // The approval decision's reason handed back to the approval list.
    QString strDisaproveReason;
    // The vehicle whose test the approval list opens under the receipt: a
    // number may hold this office's fee of one vehicle and another office's
    // payment of another, whose test waits.
    QString strDecidedVehicle;

    // The late-fitness penalty dialog, installed where the program's screens
    // are put together (the dialog belongs to the printouts' screens).
    static Print::PenaltyQuestion askPenalty;

    // Module values the tests look at.
    QString mstrVehNo;
    bool blnFoundFitness = false;
    bool blnFoundAxle = false;
    bool blnFoundRetrofitting = false;
    bool blnFoundTrlr = false;
    bool mblnOldVehicle = false;
    bool mblnSameRcpt = false;
    bool mblnFitnessInfo = false;
    bool mblnUpdt = false;
    bool mblnExArmy = false;
    int mintVhClass = 0;

    enum Tab { kVehicle = 0, kAxle = 1, kKit = 2, kTrailer = 3 };
    bool tabShown(int tab) const;

protected:
    void keyPress(int &keyAscii) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    // Set-up.
    void buildLayout();
    void fillLists();
    void applyMode();
    void showTab(int tab, bool shown);
    void enableFrame(int tab, bool enabled);

    // Look-ups.
    bool chassisValidate();
    void loadPendingInspection(const db::Recordset &row);
    void loadNonTransportInspection(const db::Recordset &row);
    void showStoredFittings(const db::Recordset &row);
    void showRegisterFittings(const db::Recordset &owner);
    void selectStoredCodes(const db::Recordset &row);
    bool receiptValidate();
    // Sets the vehicle key and shows it in the registration number boxes.
    void showVehicleNumber(const QString &regnNo);
    void assessPenalty();
    // Shows what the case's queue row holds: the penalty remark beside the
    // reason box, the reason an officer gave in it.
    void showStoredReason(const db::Recordset &queue);
    bool regNoValidate();
    void showFitnessDetails();
    void applyStoredInspection(const db::Recordset &row);
    // The chassis box goes with them unless withChassis is false (it holds the
    // focus while its own look-up runs).
    void enableTechnicalParameters(bool enabled, bool withChassis = true);
    void selectClass(int code);
    void selectOfficer(int code);
    void selectBodyType(const QString &code);
    void selectFuel(int code);
    void selectNorms(int code);
    void setFitDate(const QDate &date);

    // Field rules and choices.
    void setFitnessValidity();
    // The Last Fitness Validity box: the validity the test follows, as the
    // rule reads it (FitnessFees::previousValidity), its validity and its
    // late penalty reckoned from it.
    void showLastFitness();
    bool fitDateValidate();
    bool testDateValidate();
    bool testTimeValidate();
    bool engineValidate();
    bool ladenValidate();
    bool manufYearValidate();
    bool manuMonthValidate();
    void classChosen();
    void fuelChosen();
    void bodyTypeChosen();
    void resultChosen();
    void faremeterTicked();
    void checkAll(bool tick);
    bool resultIsFail() const;

    // Tabs.
    void loadAxleDetails();
    void loadTrailerDetails();
    void loadRetrofittingDetails();
    void clearInspection();
    void addNewTrailer();
    void updateTrailer();
    void cancelTrailer();
    // A click on a stored or entered trailer opens it in the entry frame.
    void editTrailer(QTreeWidgetItem *row);
    // The row the entry frame writes to (-1: none), and whether Add put it in.
    int m_trailerRow = -1;
    bool m_trailerAdded = false;

    // Save.
    void saveClicked();
    QString newVehicleKey() const;
    FitnessInspection gatherInspection(const QString &vehKey, const QString &rcptKey, bool withDetails) const;
    QString foundFlags() const;
    void focusAfterSave();

    clsFitness m_fitness;
    QString mstrRcptDt;
    QString mstrSnapshot;
    QString mstrBodyType;
    // The receipt whose vehicle the screen shows (a new vehicle's key when
    // its pending test was re-opened by chassis), empty on a cleared screen.
    QString m_receiptShown;
    int m_receiptKeys = 0; // the key groups of the receipt, the number and the chassis boxes
    int m_vehicleKeys = 0;
    int m_chassisKeys = 0;
    int mintFuel = 0;
    bool m_unloaded = false;
};
