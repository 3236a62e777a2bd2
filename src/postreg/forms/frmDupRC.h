#pragma once

#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"

#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Duplicate Certificate": the entry of a duplicate registration certificate
// (29) or tax card (72) against its fee receipt, and, opened from the
// approval list through VerifyRcptNo(), the officer's decision on it.
class frmDupRC : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDupRC(QWidget *parent = nullptr);

    // Puts the screen in approval form and loads the receipt's transaction of
    // that purpose (the first one listed when purpose is 0); false when the
    // receipt was refused (the user has been told).
    bool VerifyRcptNo(const QString &receipt, int purpose = 0);
    bool approvalMode() const { return m_approvalMode; }
    // The reason of the disapproval saved here, "" after an approval.
    const QString &disapproveReason() const { return m_disapproveReason; }
    // The vehicle whose entry the approval list opens under the receipt: a
    // number may hold this office's fee of one vehicle and another office's
    // payment of another, whose entry waits.
    QString strDecidedVehicle;

    QLineEdit *txtRcptNo;
    QComboBox *cboTransaction;
    QLineEdit *txtVehNo;
    QLineEdit *txtRegnDt;
    QLineEdit *txtOName;
    QGroupBox *fmDet;
    QComboBox *cboReason;
    QLineEdit *txtReason;
    QLabel *lblFirNo;
    QLineEdit *txtFirNo;
    QLabel *lblFirDt;
    QLineEdit *txtFirDt;
    QLabel *lblPoliceStn;
    QLineEdit *txtPoliceStn;
    QLineEdit *txtFinRefNo;
    QGroupBox *fmVerify;
    QRadioButton *optVerified;
    QRadioButton *optNotVerified;
    QPlainTextEdit *txtDisaproveReason;
    QLabel *lblDisapprovedBy; // who disapproved the case shown, and when
    QPushButton *cmdSave;
    QPushButton *cmdClear;
    QPushButton *cmdExit;

protected:
    void keyPress(int &keyAscii) override;

private:
    void setApprovalForm(bool approval);
    int selectedPurpose() const;
    // The chosen transaction's description ("Duplicate RC").
    QString transactionName() const;
    bool receiptValidate();
    bool loadTransaction();
    bool loadOwnerDetails(const QString &regnNo, int purpose);
    void emptyTransaction();
    void loadDuplicateDetails(int purpose);
    // False when the transaction has no entry waiting.
    bool loadPendingEntry(int purpose);
    void reasonClicked();
    void saveClicked();
    void clearClicked();

    clsRegistration m_registration;
    clsHypth m_hypth;
    bool m_approvalMode = false;
    int m_chosenPurpose = 0;
    QString m_purCdList;         // ",29,72," : the purposes this user may handle here
    int m_shownTransaction = -1; // the transaction list's item on the screen; -1 before one is chosen
    // The reason on the screen (-1: none) and the boxes another reason
    // empties, as code filled them: typed values there go only when the
    // user agrees.
    int m_shownReason = -1;
    ui::ShownValues m_reasonBoxes;
    bool m_rowExists = false;
    bool m_entryStored = false; // the transaction shown was entered before (its row or its waiting entry)
    bool m_firstEntry = false;
    bool m_loadSuccess = false;
    QString m_snapshot;
    QString m_disapproveReason;
};
