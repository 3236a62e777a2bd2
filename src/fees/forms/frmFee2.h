#pragma once

#include "fitness/clsFitness.h"
#include "permits/clsPermit.h"
#include "register/clsRegistration.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/TransferSaleDate.h"
#include "register/vehicle/clsCheck.h"

#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

#include <QDate>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Fee Collection": the fees of a registered vehicle's services (mode "R")
// or of tax-related heads ("T"), up to five lines on one receipt, paid in
// cash, by draft or by cheque.
class frmFee2 : public ui::Form
{
    Q_OBJECT
public:
    static constexpr int kLines = 5;

    explicit frmFee2(QWidget *parent = nullptr);

    QLineEdit *txtVehNo;
    QLineEdit *txtVehNONum;
    QComboBox *cboVhClass;
    QLineEdit *txtOName;
    QCheckBox *chkOthState;
    QComboBox *cboCatg;
    QLineEdit *txtRegnDt;
    QCheckBox *chkHypothecated;
    QLineEdit *txtFitnessValidity;
    QGroupBox *Frame2;
    std::array<QComboBox *, kLines> cboFee1{};
    std::array<QLineEdit *, kLines> txtPeriod{};
    std::array<QLabel *, kLines> lblPeriod{};
    std::array<QLineEdit *, kLines> txtFeeAmt1{};
    std::array<QLineEdit *, kLines> txtFine1{};
    std::array<QLineEdit *, kLines> txtTot1{};
    QLabel *lblSaleDt;
    QLineEdit *txtSaleDt;
    QLabel *lblEntryDt;
    QLineEdit *txtEntryDt;
    QLineEdit *txtServiceFee;
    QLineEdit *txtGrTot;
    QComboBox *cboPaymentMode;
    QLineEdit *txtCRRNo;
    QGroupBox *fmDrafts;
    QLineEdit *txtDraftNo;
    QComboBox *CboBank;
    QLineEdit *txtBranchName;
    QLineEdit *txtDraftDate;
    QLineEdit *txtDraftAmt;
    QPushButton *cmdSave;
    QPushButton *cmdExit;
    QPushButton *cmdClear;
    QLabel *lblPmtNo;

    void clearFeeForm();
    void fill_combofee();
    void calcTotals();
    void calcCategoryFee(int purCd, int line);

    // The purpose the screen adds to every receipt by itself.
    static constexpr int kServiceFee = clsRegistrationFees::kServiceFee;
    // The one purpose a vehicle whose certificate is surrendered pays: its release.
    static constexpr int kReleaseOfRC = 66;

    // The purpose code of a fee item: the code after its last colon, whatever
    // its number of digits (0 for none).
    static int purposeOf(const QString &item);
    // The fee head's text of an item: everything before that colon (the
    // description and its padding).
    static QString headOf(const QString &item);
    // The bank code of a bank item: the text before its ": ".
    static QString bankCode(const QString &item);
    // An amount as the boxes and messages show it.
    static QString amountText(double value);

protected:
    void keyPress(int &keyAscii) override;
    void keyUp(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void buildControls();
    // Vehicle look-up (Validate of the number box).
    bool lookUpVehicle();
    void classChosen();
    // Fee lines.
    void feeChosen(int line);
    // Why the head chosen on the line is not taken for the vehicle, whatever
    // the line holds (a renewal or fitness fee not due or spent, a
    // hypothecation's fee of a vehicle not hypothecated, a smart card paid
    // for): told before any question, the head the line held put back with
    // what was typed for it. None when the head may be taken.
    struct HeadRefusal
    {
        QString text;
        bool exclamation = false;
    };
    std::optional<HeadRefusal> headRefusal(int line) const;
    bool feeLeft(int line);
    bool amountLeft(int line, QLineEdit *box);
    bool periodLeft(int line);
    // Asks the CRR number an exempted fee needs; false when none was given.
    bool askCRRNo();
    // Where more than one transfer of the vehicle waits, the cashier chooses
    // whose late fee's rest the transfer line takes; false when he declines.
    bool chooseWaitingTransfer();
    bool dateLeft(QLineEdit *box, int purCd, const QString &message);
    bool saleDateLeft();
    bool entryDateLeft();
    // The late fee of the lines of a purpose follows the date its box shows
    // (the sale date of a transfer, the entry date into the state): a line
    // whose fine was worked from another date, or from none, is given the
    // fine of this one (none for a date of today, an empty box or a vehicle
    // exempt from fines). line limits it to one line.
    void fineFollowsDate(QLineEdit *box, int purCd, int line = -1);
    void setLineEmpty(int line);
    // False when the renewal of registration is refused by the vehicle's body
    // type: a temporary registration is renewed for a bare chassis only.
    bool renewalAllowedForBody() const;
    bool anyLineHolds(int purCd) const;
    int linePurpose(int line) const;
    // Payment and save.
    void paymentChosen();
    void saveClicked();
    // The refusal of the save's checks on the lines; empty when the save may go on.
    bool saveChecksPass(bool hasFitness, bool hasRenewal);
    // Whether the fee lists offer the head, and its name as they offer it
    // (empty when they do not).
    bool offers(int code) const;
    QString offeredHead(int code) const;
    // The road that keeps a financed vehicle's loan through its transfer
    // where no fee of the loan's continuation is offered: the loan ended with
    // the transfer and added again, and the order they are entered and approved in.
    QString loanKeptRoad() const;
    void clearClicked();

    clsRegistration objReg;
    clsCheck objCheck;
    clsPermit objPermit;
    clsFitness objFitness;
    QString strVehNo;
    bool blnInOwner = false;
    // The vehicle's certificate is surrendered: only its release is offered.
    bool blnSurrendered = false;
    QString strBodyType; // of the vehicle looked up; empty when its row has none
    int intVhClass = 0;
    bool blnTransport = false;
    QString strHypoCode;
    int intHypthCount = 0;
    bool blnFineExempt = false;
    // The vehicle's transfer fee still waiting for its entry, as the look-up
    // found it: a transfer line then takes only the rest of its late fee.
    std::optional<TransferSaleDate::PricedTransfer> m_waitingTransfer;
    // True when the line is such a line of the rest of a late fee.
    bool isLateFeeRest(int line) const;
    bool blnAudioFitted = false;
    bool blnVideoFitted = false;
    // The date each line's late fee was worked from by its date box; none
    // while it was worked from no date.
    std::array<std::optional<QDate>, kLines> m_fineDate{};
    // The fitness fee line that takes the late penalty of the vehicle's
    // waiting test (no fee, the penalty as its closed fine).
    std::array<bool, kLines> m_penaltyLine{};
    // The price a FITNESS FEE line was given (FitnessFees::feePrice), which
    // its save names to the writer; none for any other line.
    std::array<std::optional<FitnessFees::FeePrice>, kLines> m_fitnessPriced{};
    // After a save refused: every fitness fee line whose price changed since
    // it was priced (another workstation approved a test, took a fee or a
    // penalty) is priced again, the other lines and a fine typed on it kept
    // unless the cashier agrees.
    void repriceChangedFitnessLines();
    std::array<QString, 6> strFeeFromDt;
    std::array<QString, 6> strFeeUptoDt;
    // The head each line shows (-1: none) and its period, amount and fine as
    // worked out, and the payment mode shown and its instrument as code left
    // it: another head, or cash, replaces what the cashier typed there only
    // once he agrees.
    void lineShown(int line);
    std::array<int, kLines> m_shownHead{};
    std::array<ui::ShownValues, kLines> m_lineValues;
    int m_shownPayment = -1;
    ui::ShownValues m_instrument;
};
