#pragma once

#include "permits/clsPermit.h"
#include "register/clsRegistration.h"
#include "roadtax/RoadTaxAssessment.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"

#include "platform/ui/Form.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "Road Tax - Collection": the cashier's road tax counter. A vehicle is found
// by its registration number or by its new registration's fee receipt, its
// particulars are shown, the tax of four heads is assessed for the vehicle's
// mode and the periods due, and the collection is paid and saved with its
// receipt. Opened for assessment the screen cannot save.
//
// The screen is split by concern: set-up, keys and clearing here
// (frmRoadTax.cpp), the particulars and tax criteria (frmRoadTaxCriteria.cpp),
// the look-ups (frmRoadTaxLookup.cpp), the assessment and the totals
// (frmRoadTaxAssessment.cpp) and the save (frmRoadTaxSave.cpp).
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
    // The validity of a temporary registration given elsewhere, shown for a
    // vehicle registered here after it.
    QLabel *lblTmpRegn;
    QLineEdit *txtTmpRegnValidity;
    QLineEdit *txtSeatCap;
    QLineEdit *txtStandCap;
    QLineEdit *txtUnladenWt;
    QLineEdit *txtLadenWt;
    QLineEdit *txtHP;
    QLineEdit *txtCC;
    QLineEdit *txtSaleAmt;
    QLineEdit *txtFloorArea;
    QComboBox *CboVhCategory;
    // The criterion lists of the particulars.
    QComboBox *CboOwnership;
    QComboBox *cboFuel;
    QComboBox *CboOwCatg;
    QComboBox *CboBody;
    QLabel *lblCC;
    // The permit the slabs of some classes are chosen by.
    QGroupBox *framePermitDetails;
    QComboBox *CboPermitType;
    QComboBox *CboArea;
    QComboBox *CboRouteClass;
    QComboBox *CboServiceType;
    QLineEdit *txtRouteLength;
    QLineEdit *txtNoTrip;
    QLabel *lblServiceType;
    // The line below the frames.
    QLabel *lblOther;
    QComboBox *CboOther;
    QCheckBox *chkAC;
    QPushButton *cmdTrailer;
    // The hint shown under a field (the sale amount in words, a date's form).
    QLabel *StrRs;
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
    QLabel *lblCash;
    QLineEdit *txtCashAmt;
    QLineEdit *txtNetTotal;
    // The instruments: three rows of number, date, amount, bank and branch.
    QGroupBox *FrameDrafts;
    std::array<QLineEdit *, 3> txtDraftNo{};
    std::array<QLineEdit *, 3> txtDraftDate{};
    std::array<QLineEdit *, 3> txtDraftAmt{};
    std::array<QComboBox *, 3> CboBank{};
    std::array<QLineEdit *, 3> txtBranchName{};
    QLabel *lblDraftTotal;
    QLabel *lblDraftUtilize;
    QLabel *lblDraftRemaining;
    QLineEdit *txtTotalDraftAmt;
    QLineEdit *txtDraftUtilizeAmt;
    QLineEdit *txtDraftRemainingAmt;
    QLineEdit *txtPrvUtilizeAmt;
    // Another office's receipt.
    QGroupBox *FrameOtherOffice;
    QLineEdit *txtOffName;
    QLineEdit *txtOffRcptNo;
    QLineEdit *txtOffRcptDt;
    QLineEdit *txtOffRcptAmt;
    // The vehicles waiting for the same instruments.
    QTreeWidget *BufferListView;
    QLabel *lblDblClick;
    // Buttons.
    QPushButton *btnClear;
    QPushButton *btnExit;
    QPushButton *btnSave;
    QLabel *lblRcptNo;

    // The look-ups of a new registration's receipt and of a registration number.
    bool txtReceiptNo_Validate();
    bool txtRegNo_Validate();
    // The road tax of a new registration of the classes that pay on their
    // sale amount: the class, then the tax, read from OWNER by the receipt in
    // the receipt box (GetVehClass, getNewTax) or by the number looked up
    // (GetVehClassRegnWise, getNewTaxRegnWise). A vehicle OWNER does not hold
    // keeps the class read before and its tax rows.
    void GetVehClass();
    void GetVehClassRegnWise();
    void getNewTax();
    void getNewTaxRegnWise();
    void btnSave_Click();
    void clearScreen(bool withNumbers);
    // Removes the waiting vehicle of the chosen row of the buffer list.
    void BufferListView_DblClick();

    // The payment kind letter: "C", "D", "Q", "L" or "O".
    QString paymentKind() const;
    // The registration numbers waiting in the buffer, in their order.
    QStringList pendingVehicles() const;

    const QString &regnNo() const { return mstrRegnNo; }
    const roadtax::Assessment &assessment() const { return m_assessment; }

protected:
    void keyPress(int &keyAscii) override;
    void keyUp(int key, Qt::KeyboardModifiers modifiers) override;
    // A press of the mouse on the series box goes on into the number box.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Set-up.
    void buildHeader();
    void buildVehicleTab();
    void buildTaxTab();
    void buildPayment();
    void fillLists();
    void cboMainLabel_Click();
    bool particulars_Validate();
    void cboVchClass_Click();
    void arrangeCriteriaFields();
    void buildCriteriaFields(QWidget *tab);
    void fillCriteriaLists();
    void showPermitField(bool shown, QWidget *field, int kind);
    void CboPermitType_Click();
    void cboFuel_Click();
    void cmdTrailer_Click();
    void showFieldHint(QWidget *field, const QString &hint);
    // Runs the tax computation again from the criteria as they stand.
    void recalculateTax();

public:
    // Fills the permit fields from the vehicle's permit, when the class's
    // slabs are chosen by a permit.
    void loadPermitDetails();
    // The criteria of the collection as stored with its road tax line.
    QString otherCriteriaText() const;
    // The choice of "Purchased as:" ("B" complete body, "C" only chassis), "" for none.
    QString bodyCode() const;

private:
    bool receiptEntry() const;

    // Look-up.
    bool refuse(const QString &message);
    void refuseAndClear(const QString &message);
    bool vehicleChecks();
    void showParticulars(const db::Recordset &row);
    bool loadBalance();
    QDate neverClearedFrom(const db::Recordset &row);
    void restoreCriteria();
    // Where the class is judged by a list of the particulars (ownership,
    // fuel, owner category, purchased as) that the register and the
    // vehicle's payments leave unsaid, and the particulars are not open for
    // correction, that list alone is opened for the cashier to choose.
    void openUnsaidLists();
    QString defaultMode(const QString &taxOpt) const;
    void readVehClass(const char *column, const QString &key);
    void newRegistrationTax(const char *column, const QString &key);
    // The tax of a class that pays on its sale amount (the class and sale
    // amount the look-up read from OWNER) put in place of the assessment's
    // road tax; every assessment of the screen ends with it, whichever
    // route made it (the look-up, a head ticked, a criterion, the kind of
    // payment, another office's date, the save). False where the class
    // does not pay so, the road tax is unticked, or a balance is on the
    // screen.
    bool applySaleAmountTax();

    // Assessment.
    void cboTaxMode_Click();
    // Why the road tax of the vehicle comes to nothing: a particular its
    // class's slabs are chosen by left empty, or no slab parameters on the
    // from date; empty when the reason is none of these.
    QString whyNoRoadTax(const db::Recordset &parameters, const QDate &from) const;
    tax::VehicleTaxData vehicleData() const;
    void showAssessment();
    // The period box and its caption as the tax mode has them.
    void showPeriodCaption();
    void computeTotals();
    QString modeLetter() const;
    int vehicleClass() const;

    // Payment.
    void buildInstruments();
    void buildOtherOffice();
    void CboDraftCash_Click();
    void setTotalDraftAmt(double total);
    bool txtDraftDate_Validate(int row);
    void paymentBalance();
    void clearInstruments();
    void clearOtherOffice();
    void resetPayment();
    // The payment typed for the vehicle the screen leaves goes with it: Clear
    // empties it all (cash again, no instrument, no other office's receipt);
    // another vehicle looked up once the cashier agreed to lose what was
    // typed takes away another office's receipt, which pays one vehicle's
    // tax, while a draft, cheque or challan chosen stays for the vehicles it
    // may pay. The instruments that vehicles waiting in the buffer share
    // stay theirs.
    void forgetPayment(bool instrumentsToo);
    // The day the tax on the screen is paid: another office's receipt's
    // date, when it pays it and is dated, else today. Its penalty is that
    // day's, and the periods due run to the one that holds it.
    QDate paymentDate() const;
    // Assesses the vehicle on the screen again where its assessment was
    // made for another day than the payment's.
    void assessByPaymentDate();
    bool txtOffRcptDt_Validate();
    // The vehicles of the collection, in the order the save hands them
    // over: those waiting for the same payment, then the one on the screen.
    QStringList collectionVehicles() const;
    // Why another office's receipt as typed cannot have paid the tax of the
    // collection's vehicles: dated after today, or before a vehicle was
    // bought or registered (the collection's writer refuses both). "" when
    // it can.
    QString otherOfficeDateRefusal(const tax::OtherOfficePayment &payment) const;
    // Another office's receipt dated more than 60 days before the first day
    // of the tax it pays is taken as paid in advance only once the cashier
    // says so (as the look-up asks before taking advance tax); false when
    // he said No. Asked once for one date and period.
    bool otherOfficeAdvanceAgreed();

    // The buffer of vehicles waiting for the same instruments.
    void buildBufferTab();
    void restoreBuffer();
    void addBufferRows(double srNo, const QList<tax::CollectionLine> &lines);
    void lockInstruments(bool locked);
    bool bufferVehicle(const QList<tax::CollectionLine> &lines, const QStringList &drafts);
    void emptyBuffer();
    // The cashier's message that the vehicle waits for an instrument
    // elsewhere (in any cashier's buffer but this screen's list); empty when
    // it does not.
    QString waitingElsewhere(const QString &regNo);

    // Save.
    // What one press of Save stores, read from the screen before any
    // question: the payment as the save takes it, and the lines of the
    // vehicles it pays (those waiting for the same instruments, then the one
    // on the screen), the instruments' excess placed on them.
    struct Collection
    {
        bool onScreen = false; // the vehicle on the screen pays something
        bool toCash = false;   // no instrument amount typed: taken in cash
        QString kind;          // the payment kind the collection is stored with
        QStringList drafts;
        QString otherOffice;
        // Another office's payments recorded under its number: the cashier
        // is asked whether this is another one, and No refuses it so.
        QString otherOfficeQuestion;
        QString otherOfficeRefusal;
        double remaining = 0; // what the instruments pay above the dues
        bool placed = true;   // and a vehicle's tax line takes it
        QList<tax::CollectionLine> own;
        QList<QList<tax::CollectionLine>> vehicles;
    };
    // Fills the collection from the screen, asking nothing; false when the
    // screen refused it (told).
    bool prepareCollection(Collection &c);
    // What storing a collection answered: the writer's receipt list, or why
    // nothing was stored (the writer's own answer kept for the log).
    struct Stored
    {
        QString receipts;
        QString refusal;
        QString writerAnswer;
        bool stale = false; // the vehicle's tax changed since its look-up
    };
    // Stores the collection in one transaction (joining the caller's): the
    // particulars, the waiting vehicles' dues checked, the collection's
    // writer. Shows nothing: the caller tells a refusal once the
    // transaction has ended (tellRefused).
    Stored storeCollection(const Collection &c);
    void tellRefused(const Stored &stored);
    // Refuses (told) a vehicle whose tax changed since its look-up, the
    // screen as it was; true when refused.
    bool refuseChangedTax();
    bool gatherInstruments(QStringList &drafts);
    // What the screen saw of the vehicle it shows, handed to the collection:
    // its tax state and the request its tax was assessed by (none for a balance).
    tax::ledger::Seen shownAs() const;
    // The collection of the vehicle on the screen, its payment aside.
    roadtax::CollectionRequest ownRequest() const;
    // Whether the vehicle on the screen is no longer as it was looked up:
    // its tax state changed, or the rules in force no longer ask what it shows.
    bool shownIsStale();
    // After a collection refused because the vehicle's tax changed since it
    // was looked up: the screen keeps every value, and the vehicle's number
    // is looked up again when its box is left.
    void lookUpAgain();
    // Another office's receipt as the save records it; the question asked
    // when that number is recorded here already from another office (empty
    // when none), and the refusal of its No.
    bool gatherOtherOffice(QString &record, QString &question, QString &refusedOnNo);
    bool saveParticulars();
    // The fuel and the ownership type (codes, 0 for none) chosen on the
    // counter's lists where the vehicle's register leaves them unsaid.
    std::pair<int, int> unsaidChoices() const;
    void printReceipts(const QStringList &receipts, const QStringList &vehicles, const QString &remark = {});
    // Tells the cashier what a collection paid at another office stored, and
    // answers the receipts of this counter's own (the fees taken here in cash).
    QStringList tellPaidElsewhere(const QList<QList<tax::CollectionLine>> &vehicles,
                                  const QStringList &receipts, const QString &otherOffice,
                                  QStringList &ownVehicles, QString &remark);
    void closingChecks();

    QString mstrRegnNo;
    QString m_numberInHand; // the vehicle whose tax is on the screen; empty before a look-up
    // The vehicle's tax state as its look-up read it (tax::ledger::taxState),
    // handed to the collection, which refuses it once the tax has changed.
    QString m_taxState;
    int m_shownMainLabel = -1; // the way the vehicle is named on the screen (-1: none yet)
    int m_vehicleKeys = 0;     // the key groups of the number boxes and of the receipt box
    int m_receiptKeys = 0;
    bool mblnVehicleFound = false;
    bool mblnFromTaxOwner = false;
    bool mblnAddlTaxApplies = true;
    bool mblnExcessAdjusted = false;
    // The open excess set off on the road tax's row (its +Prv.Difference,
    // negative): there while the road tax is collected.
    double m_excessSetOff = 0;
    bool mblnRegnAccepted = false;
    bool mblnBalanceLoaded = false;
    // The day the open balance shown was reckoned to (paymentDate()).
    QDate m_balanceDay;
    bool mblnTransportVehicle = false;
    QString mstrTaxOpt;
    // The class of the new registration's tax, as OWNER holds it.
    QString mstrVhClass;
    // The class and sale amount of the vehicle on the screen whose tax is
    // taken on its sale amount, as OWNER holds them (0: none read).
    int m_saleTaxClass = 0;
    qint64 m_saleAmount = 0;
    QString mstrDueFromDate;
    // The receipt date and the first day of its tax the cashier agreed were
    // paid in advance at another office.
    std::pair<QDate, QDate> m_advanceAgreed;
    // The buffered entries, in SRNO order: each waiting vehicle's lines and
    // what it was assessed with.
    struct Waiting
    {
        QList<tax::CollectionLine> lines;
        QString assessment;
    };
    QList<Waiting> m_pending;
    roadtax::Assessment m_assessment;
    // The reason the last assessment found no road tax, or the days it
    // could not charge because no rule prices them, told at the look-up.
    QString m_noTaxReason;
    // The lists of the particulars the last assessment's class is judged
    // by and that hold no choice.
    QList<QWidget *> m_unsaidLists;
    // Every list the assessments of this look-up found unchosen: a choice
    // on one of them that leaves nothing owed is recorded at Save.
    QList<QWidget *> m_choiceLists;
    // The particulars held shut while only an unsaid list is open.
    QList<QWidget *> m_heldShut;
    // What the assessment on screen was asked; none for a balance.
    std::optional<roadtax::AssessmentRequest> m_request;
    clsRegistration mclsRegistration;
    ClsTaxSlab mclsTaxSlab;
    clsPermit mclsPermit;
    QGridLayout *m_particulars = nullptr;
    // The labels of the criterion fields, by field.
    QHash<QWidget *, QLabel *> m_captions;
};
