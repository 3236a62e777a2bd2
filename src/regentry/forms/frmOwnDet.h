#pragma once

#include "fitness/clsFitness.h"
#include "regentry/forms/OwnDetChange.h"
#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fillers.h"
#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

// Set when a vehicle's checks refused the transaction opened for approval;
// the approval list then does not show the screen.
extern bool gblnTransBlocked;

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The one screen on which registration transactions are entered against a
// paid receipt, approved or disapproved by an officer, entered from the
// backlog, corrected by an administrator, or viewed. Its handlers are split
// over several files by concern: set-up and modes (frmOwnDet.cpp), loaders
// (frmOwnDetLoad.cpp), the receipt and the transaction (frmOwnDetReceipt.cpp),
// the lists (frmOwnDetLists.cpp), the cross-field checks (frmOwnDetChecks.cpp)
// and the save (frmOwnDetSave.cpp). The controls and their rules are made from the table
// of OwnDetLayout.
class frmOwnDet : public ui::Form
{
    Q_OBJECT
public:
    explicit frmOwnDet(QWidget *parent = nullptr);

    // ---- Entry points of other screens -------------------------------------
    // The approval list opens one receipt line for approval; the mode becomes
    // "Fail" when there is nothing to approve.
    void VerifyRcptNo(const QString &rcptNo, int intPurCd);
    // The approval list opens a backlog entry, the search a registration.
    void VerifyRegnNo(const QString &regnNo);
    // The joint-owner dialog hands back its owners.
    void getMultipleOwners(const QStringList &names, const QStringList &add1, const QStringList &add2,
                           const QStringList &city, const QStringList &pins, int count);

    // ---- Controls ------------------------------------------------------------
    QLineEdit *box(const QString &name) const;
    QComboBox *combo(const QString &name) const;
    QGroupBox *FrameOwner(int index) const { return m_frames.value(index); }
    QWidget *FrameTAB(int index) const;

    QTabWidget *SSTab1 = nullptr;
    QGroupBox *FrameQuery0 = nullptr; // FrameQuery(0): receipt and transaction
    QGroupBox *FrameQuery1 = nullptr; // FrameQuery(1): registration number
    QGroupBox *fmVerify = nullptr;
    QComboBox *cboRcptNo = nullptr;
    QComboBox *cboTransaction = nullptr;
    QLineEdit *txtRegNoPrefix = nullptr;
    QLineEdit *txtRegNo = nullptr;
    QRadioButton *optVerified = nullptr;
    QRadioButton *optNotVerified = nullptr;
    QLineEdit *txtReason = nullptr;
    QLabel *lblDisapprovedBy = nullptr; // who disapproved the case shown, and when
    QLineEdit *txtAdminReason = nullptr;
    QLabel *lblCaution = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdMultOwn = nullptr;
    QCheckBox *chkAC = nullptr;
    QCheckBox *chkAudio = nullptr;
    QCheckBox *chkVideo = nullptr;
    QCheckBox *chkSameAdd = nullptr;
    QComboBox *CboHistory = nullptr;
    QTreeWidget *HistoryListView = nullptr;
    QTreeWidget *ListViewHP = nullptr;
    QPushButton *cmdAddHP = nullptr;
    QPushButton *cmdHP = nullptr;
    QPushButton *cmdCancelHP = nullptr;
    QLabel *lblHP7 = nullptr;
    QTreeWidget *TrailerListView = nullptr;
    QPushButton *cmdAddNewTrlr = nullptr;
    QPushButton *cmdUpdateTrlr = nullptr;
    QPushButton *cmdCancelTrailer = nullptr;
    QLabel *lblTrlr17 = nullptr;

    // ---- Shared state ----------------------------------------------------------
    bool blnFirstEntry = false;
    bool blnTransAccepted = false;
    bool blnRcptApprovable = false;
    // The key groups of the receipt box and of the number boxes: the loaded
    // key of the latter is the registration number looked up and shown.
    int m_receiptKeys = 0;
    int m_vehicleKeys = 0;
    int m_shownTransaction = -1; // the transaction list's item on the screen; -1 before one is chosen
    int intVerifyPurCd = 0;
    qint64 intHypthAddPaid = 0;
    qint64 intHypthTermPaid = 0;
    qint64 intHypthAdded = 0;
    bool blnHypthLocked = false;
    bool blnHypthAddOldVersion = false;
    bool blnHypthRemoveOldVersion = false;
    QString strRegnNo;
    int intVhClass = 0;
    bool blnTransportVehicle = false;
    bool blnOtherOffice = false;
    bool blnFoundOwner = false, blnFoundIns = false, blnFoundHp = false, blnFoundAxle = false,
         blnFoundOthDtl = false, blnFoundOthST = false, blnFoundExArmy = false, blnFoundTmpReg = false,
         blnFoundRpl = false, blnFoundImp = false, blnFoundTrlr = false;
    QString colLoadSnapshot;
    // The change snapshots of an administrative correction: shown at load,
    // entered at save.
    OwnDetChange::Snapshot colOldData;
    OwnDetChange::Snapshot colNewData;
    int intJointOwners = 0;
    QList<QStringList> arrJointOwners;

    // The purpose code of the chosen transaction (0 when none).
    int currentPurCd() const;
    // The day a case's tax gate judges the vehicle's road tax paid up to:
    // the day before today for the entry or approval of a conversion and the
    // approval of an alteration that changes what the tax is judged by,
    // whose approval starts the road tax afresh and ends the tax owed from
    // its day; today for any other. Throws db::DbError.
    static QDate taxGateDay(const QString &receipt, const QString &regnNo, int purCd, bool approval);
    // The cross-field checks before saving: true when none failed; otherwise
    // every failed line was shown in one box.
    bool checkBeforeSave(int purCd);
    // The field rules of the boxes the save writes (of every box, but in a
    // correction, where a box shown as loaded is written as it stands).
    bool checkFieldRules();
    void clearForm();
    bool loadOwnerDetails();
    void GetMobileEmail();
    void selectListItemByCode(QComboBox *list, const QString &side, int length, const QString &value,
                              const QString &kind);
    // The entry that selectListItemByCode chooses, or -1.
    static int findListItemByCode(const QComboBox *list, const QString &side, int length,
                                  const QString &value, const QString &kind);
    // A register value shown in its list as it stands: its entry, or, when
    // the list carries none, the stored value itself; an empty value leaves
    // the list as it is.
    void chooseStored(QComboBox *list, const QString &side, int length, const QString &value,
                      const QString &kind);

    // Where a receipt number belongs in the receipt box's list, kept in the
    // order of the receipt sort key (clsCheck::getFullRcptNo): the index of
    // the first item whose key is greater, else the item count.
    int findReceiptPosition(const QString &strRcptNo) const;

    // Handlers run by code as by the user.
    // Looks up the receipt the box names, whatever the screen holds; leaving
    // the box runs it through the key group's rule (the same receipt is not
    // looked up again, another only once the user agrees to lose his work).
    bool cboRcptNo_Validate();
    // The receipt number the receipt box shows (what stands before a "-").
    QString typedReceipt() const;
    void cboTransaction_Click();
    bool txtRegNo_Validate();
    // The series box left: a series of blanks only is refused there, before
    // the number box is reached.
    bool txtRegNoPrefix_Validate();
    // After a look-up the keyboard goes on into the form's first field, not
    // back to the number boxes.
    void goOnIntoForm();
    void cmdAddHP_Click();
    void ListViewHP_ItemClick(QTreeWidgetItem *item);
    void cmdHP_Click();
    void closeHpFrame();
    void closeTrailerFrame();
    void cmdCancelHP_Click();
    void cmdAddNewTrlr_Click();
    void TrailerListView_ItemClick(QTreeWidgetItem *item);
    void cmdUpdateTrlr_Click();
    void cmdCancelTrailer_Click();
    // A row of a list clicked while its edit frame shows another row: true
    // when the frame may show the clicked one (nothing typed in the frame is
    // lost, or the user agrees); false keeps the frame and its row, which
    // becomes the current one again. The row the frame shows clicked again
    // keeps what was typed for it.
    bool mayEditAnotherRow(QTreeWidget *list, QWidget *frame, int &shownRow, const ui::ShownValues &values,
                           QTreeWidgetItem *clicked, const QString &noun);
    void cmdSave_Click();
    // Field rules run when a field is left (frmOwnDetValidators.cpp).
    bool txtHP_Validate(int index);
    // True when the transaction adds a loan to a registered vehicle
    // (purpose 50), taken at any time after its purchase.
    bool addsLoanToRegisteredVehicle() const;
    bool txtRenewal_Validate(int index);
    bool txtCovernoteNo_Validate(int index);
    bool txtInsuranceDtUpto_Validate(int index);
    bool txtInsuranceFrom_Validate(int index);
    bool txtChasisNo_Validate();
    // Gives a control the focus, its tab brought to the front first
    // (frmOwnDetTabs.cpp).
    void focusOn(QWidget *control);
    static int focusTab(const QString &controlName);
    void txtBackNoc_Change();
    // Panels (frmOwnDetPanels.cpp)
    void cboRegnType_Click();
    // Leaving the linked vehicle's number: another vehicle than the one
    // looked up last (or loaded) is looked up, its owner and class shown, and
    // its owner's address copied into the address boxes, asking first where
    // it would replace an address shown (No keeps it and fills the empty
    // boxes); the same number keeps every value.
    bool txtLinkVeh_Validate();
    // The linked vehicle's owner and class shown in their boxes (empty
    // without a number); its register row, or the refusal of the number
    // told (false) when it names no goods vehicle to link.
    bool showLinkedVehicle(db::Recordset &owner);
    void cboTransfer_Click(int index);
    void cboFuel_Click();
    void cboAlteration_Click(int index);
    void cboConversion_Click(int index);
    void showConversionCriteria(int vhClass);
    // The validity the conversion into vhClass leaves the vehicle, by the
    // one rule (clsRegistration::conversionValidity), proposed in its box
    // unless the clerk typed another there.
    void proposeConversionValidity(int vhClass);
    // The registration's validity by the one rule for the registration
    // date, type and class on the screen, where the save writes the owner's
    // record (the entry of a new registration, a backlog entry, the
    // administrator's correction): a car's is worked out and takes no
    // typing; a transport vehicle's is its fitness, typed where it comes
    // from the vehicle's papers (backlog, correction).
    void proposeValidity();
    // The particulars the conversion asks for, in ConversionCriteria's
    // order; empty where the new class reads none.
    QStringList conversionCriteria() const;
    // Leaving the Maker/Model box: the model's particulars are copied from
    // its master only when another maker or model is shown than the one
    // looked up last (or loaded); a copy that would replace values shown
    // asks first, naming them (No keeps them and fills only the empty
    // boxes); the model loaded, chosen again, puts back the loaded values a
    // copy replaced.
    bool cboModel_Validate();
    // The maker and model the boxes now name ("5|SWIFT VXI").
    QString shownModelKey() const;
    // The particulars and the address shown are the record's own, of the
    // maker, model and linked vehicle shown (a load or a clearing put them
    // there): no look-up until another is shown.
    void copySourcesLoaded();
    void cboInsuranceCmpny_Click(int index);
    void cboInsuranceType_Click(int index);
    void cboAddlTaxOpt_Click();
    // A dependent list filled afresh; what was chosen stays chosen while the
    // list still holds it, otherwise nothing is.
    static void refillKeepingChoice(QComboBox *list, const std::function<void(QComboBox *)> &fill);
    // The body types of a class, required only when the class lists some.
    void fillBodyTypes(QComboBox *list, int vhClass);
    // True while the screen makes a record (a new registration's entry, a
    // backlog entry typed afresh): only then may a refilled list offer its
    // first entry as chosen. A stored record shows what it holds.
    bool makingNewRecord() const;
    // The caption beside a control.
    QLabel *labelOf(const QWidget *control) const;
    void CboHistory_Click();
    // The name of a road-tax mode as the history shows it.
    static QString taxModeName(const QString &mode);

    // ---- The save (frmOwnDetSave.cpp) ------------------------------------------
    // A snapshot of the screen's values for the change text.
    OwnDetChange::Snapshot getChangedData() const;
    // The screen packed into the owner writer's record; refusal names a value
    // holding a separator of the stored texts (empty when none does).
    clsRegistration::OwnerDetails packOwnerRecord(QString &refusal);
    // The reporting office's name as the save stores it: "RA-" in front of
    // the name in its box unless it stands there already.
    QString storedOtherOffice() const;
    // The transaction's description without its purpose code.
    QString transactionDescription() const;
    // Why the conversion panel's New Fitness Validity Date is not taken for
    // the class chosen, as the conversion's writer judges it; empty when it
    // is (or nothing is typed or chosen yet).
    QString conversionValidityRefusal() const;
    // Why the conversion (49) or alteration (55) on screen cannot leave the
    // vehicle in a Tax Mode its new class is taxed in, as its writer
    // refuses it; empty when it can.
    QString taxModeRefusal(int purCd) const;
    // The checks before the field rules; false when one stopped the save.
    bool saveChecks();
    // What follows the field rules: the insurance update, the confirmation,
    // the writer and its outcome.
    void saveTransaction(int purCd);

protected:
    void keyPress(int &keyAscii) override;

private:
    void fitToScreen();
    // Set-up (frmOwnDet.cpp)
    void buildControls();
    void buildTopFrames(QWidget *top);
    void buildListTabs();
    void fillFixedLists();
    void fillMasterLists();
    void applyModeLayout();
    void fillReportRtoList();
    void setBacklogTags();
    void hideExtraTabs();
    void cboReportRTO_Click();
    void optVerified_Click();
    void optNotVerified_Click();
    void cmdClear_Click();
    void bindHandlers();
    void showTab(int tab, bool select);
    int visibleTabCount() const;

    // Loaders (frmOwnDetLoad.cpp)
    void fillFromOwnerRow(const db::Recordset &row);
    void loadInspectionDate();
    void writeTaxClearLine();
    void loadInsuranceDetails();
    // Inspection particulars and the group of particulars (frmOwnDetInspection.cpp)
    bool loadInspectionDetails();
    void enableVehicleDetails(bool state);
    void offerNewInsurance();
    void fillHypothecationList();
    void loadAxleDetails();
    void loadOwnerOtherDetails();
    void loadRetrofittingDetails();
    void loadTrailerList();
    void loadLinkedTrailers();
    void cboVhClass_Click();
    void cboManufacturer_Click();
    void CboHypothecated_Click();
    void cboOwCode_Click();

    void bindValidators();
    static bool refuseWith(const QString &message);
    void showWithLabel(QWidget *control, bool shown);
    // A same-address box copies the present address into the permanent one,
    // or empties the permanent one when unticked.
    void copyAddress(QCheckBox *check, const QStringList &from, const QStringList &to);
    // The present and permanent address boxes of the owner tab's same-address
    // box (or the transfer panel's), in their order.
    static const std::pair<QStringList, QStringList> &addressBoxes(bool transfer);
    // A same-address box shown as what is stored: ticked when the permanent
    // address stored holds the present one.
    void showSameAddress(bool transfer);
    // Whether the permanent address boxes hold the present address (some of
    // it at least: two empty addresses are none).
    bool addressesMatch(bool transfer);
    // The same-address box follows the addresses as they are typed: it is
    // ticked only while the two are one.
    void followSameAddress(bool transfer);
    bool insuranceChosen(int index, bool typeNeeded) const;

    // History (frmOwnDetHistory.cpp)
    void fillHistoryKinds();
    void addHistoryRow(const QStringList &cells);
    void loadFeeHistory();
    void loadTaxHistory();
    void loadOtherHistory(int code);

    // Entries waiting for approval put back into their panels (frmOwnDetPending.cpp)
    class PendingFields;
    std::optional<PendingFields> readPendingEntry(int purCd);
    void loadPendingNoc();
    void loadPendingRenewal();
    void loadPendingTransfer();
    void loadPendingConversion();
    void loadPendingAddressChange();
    void loadPendingHypthAddition();
    void loadPendingHypthTermination();
    void loadPendingAlteration();
    // Chooses the first item of a list that matches a stored value; where
    // none does, the value shows as stored (stored: its text), in an entry
    // of its own that the next clearing takes away: never another item in
    // its place.
    void chooseOrShowStored(QComboBox *list, const std::function<bool(const QString &)> &matches,
                            const QString &stored);
    // What the register changed since the entry of the case shown, in the
    // caution line.
    void showRegisterChanges(int purCd);
    void loadNocDetails();

    // A backlog entry waiting for approval, put back from its stored text
    // (frmOwnDetBacklog.cpp): false when the number has none.
    bool loadBacklogEntry();

    // Receipt and transaction (frmOwnDetReceipt.cpp)
    void emptyTransaction();
    void dispatchPanel(int purCd, bool approval);
    bool newRegistrationBranch();

    // The save (frmOwnDetSave.cpp): the checks before the field rules, then
    // the insurance update, the confirmation, the writer and its outcome.
    QString dispatchWriter(int purCd, const QString &today, bool &stopped);
    // The alteration panel's entry, in the writer's order of its 22 fields.
    QStringList alterationEntry() const;
    // What approving the case of purpose purCd today ends of the vehicle's
    // tax paid (TaxStartsAfresh::endedByApproval); empty for a case that
    // does not start the tax afresh.
    QString taxEndedByApproval(int purCd) const;
    QString controlText(const QString &name) const;
    bool ticked(const QString &name) const;
    void writeSaveLog(int purCd, const QString &status, bool decision);
    void resetAfterEntry();

    // Entries put into a list only to show a stored value it does not carry;
    // the clearing of the screen takes them away.
    QList<std::pair<QComboBox *, QString>> m_storedOnly;
    // What the screen put into boxes by itself ("NA" for the father's name
    // of an owner who is no person, a reason or office taken from a list, a
    // copied address): taken away again when what put it is undone.
    ui::Fillers m_fillers;
    bool m_loadingOwner = false;   // a register row is being put on the screen
    QString m_conversionProposal;  // the conversion's validity the screen proposed last
    bool m_copyingAddress = false; // a same-address box copies one address into the other
    // The text of every box and list as the last load of a registration showed it.
    QHash<QWidget *, QString> m_loadedTexts;
    // The register's row as the last load of a registration showed it
    // (RegisterSeen::take): the record an administrative correction acts on.
    QString m_shownRegister;
    // The copy groups of the maker and model, whose particulars the model's
    // master gives, and of the linked vehicle, whose owner's address it
    // gives (ui::Form::addCopyGroup).
    int m_modelCopies = 0;
    int m_linkCopies = 0;

    QHash<QString, QWidget *> m_controls;
    QHash<int, QGroupBox *> m_frames;
    QList<QWidget *> m_pages;
    int m_transferReceiptFlag = 0;
    QString m_transferPaidOn; // the day the receipt's transfer fee was paid, dd-mmm-yyyy ("" without one)
    QString m_transferSoldOn; // the sale date its late fee was priced on, dd-mmm-yyyy ("" without one)

    clsRegistration objRegistration;
    clsCheck objCheck;
    clsHypth objHypth;
    ClsTaxSlab objTaxSlab;
    clsFitness objFitness;
    db::Recordset rsReceipt;
    db::Recordset rsWork;
    // The row each edit frame shows (-1: the frame is closed) and its values as shown.
    int m_hpRow = -1;
    ui::ShownValues m_hpValues;
    int m_trailerRow = -1;
    ui::ShownValues m_trailerValues;
};
