#pragma once

#include "register/clsRegistration.h"
#include "register/vehicle/clsCheck.h"

#include "platform/ui/Form.h"

#include <functional>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Pending Approval Cases.": the officer's list of the transactions waiting
// for approval of the purposes his approval right names (section
// "REGISTRATION/TAX/FITNESS", from "Registration/Tax/Fitness") or of the
// backlog entries (section "BACKLOG REGISTRATION", from "Registration
// Backlog"), each opened on the screen that decides it. The list writes
// nothing; a decided case leaves the list.
class frmAprovPending : public ui::Form
{
    Q_OBJECT
public:
    explicit frmAprovPending(QWidget *parent = nullptr);

    // The reason of the last disapproval saved from a screen opened here ("" after an approval).
    static QString strDisaproveReason;
    // How an opened screen is shown: modally (tests drive it instead).
    static std::function<void(QDialog &)> showScreen;

    void callRefresh();
    void cboSection_Click();
    void cboTrans_Click();
    bool txtRcptNo_Validate();
    void lstPendingcases_DblClick();

    QLabel *lblCap = nullptr;
    QComboBox *cboSection = nullptr;
    QComboBox *cboTrans = nullptr;
    QLabel *lblRcptNo = nullptr;
    QLineEdit *txtRcptNo = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QLabel *lblHint = nullptr;
    QTreeWidget *lstPendingcases = nullptr;
    QPushButton *cmdExit = nullptr;

    // The officer's approval purposes framed by commas (",19,20,"), empty when none.
    QString strAllowedPurCds;

protected:
    void keyPress(int &keyAscii) override;

private:
    bool backlogSection() const;
    void listPending();
    // Shows the listed cases (owned by the list from now on) in the order of their receipts.
    void showRows(QList<QTreeWidgetItem *> rows);
    void renumberRows();
    // Fits each column of the list to its contents, as resizing it to them would.
    void fitColumns();
    // Whether the road tax of a row's case stands as the approval asks
    // (ApprovalQueue::taxCollected), with the waiver of the row's own vehicle
    // class, read from the row where it can be.
    static bool taxStands(const db::Recordset &row);
    // Why a case waits for its vehicle's road tax, and the road that
    // collects it.
    static QString taxHeldReason(const QString &receipt, const QString &regnNo);
    // Why a listed case cannot be decided yet; empty when it can.
    static QString heldReason(const QTreeWidgetItem *row);
    // Shows a listed case as waiting for someone else: its status, greyed,
    // and the reason told when it is chosen.
    void hold(QTreeWidgetItem *row, const QString &status, const QString &reason) const;
    // The owner a backlog entry waiting under regnNo names.
    QString backlogOwnerName(const QString &regnNo) const;
    // Holds a fitness test no officer can decide from here: a new vehicle's
    // inspection waiting for its fees (unregistered: no register row under
    // its number), or a test whose fee receipt is past its test days.
    void holdFitnessTest(QTreeWidgetItem *row, const QString &receipt, const QString &regnNo,
                         bool unregistered) const;
    // The "Previous Remarks" of a row: the reason of its disapproval, with who
    // disapproved it and when.
    static QString previousRemarks(const db::Recordset &row);
    void openCase(const QString &receipt, const QString &regnNo, int purCd);

    clsRegistration objRegistration;
    clsCheck objCheck;
};
