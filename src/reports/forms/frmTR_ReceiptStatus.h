#pragma once

#include "register/clsRegistration.h"
#include "register/vehicle/clsCheck.h"

#include "platform/ui/Form.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class frmADM_DisposeReceipt;

// "Receipt Status": what has become of each fee line of a receipt (data
// entry, approval, rejection, re-assignment), its totals, the challans or
// drafts that paid it and the vehicle's smart card. It only reads. Opened
// for disposal, it hands the receipt's unfinished transactions over to the
// dispose form, whose two lists it fills while it builds the status.
class frmTR_ReceiptStatus : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTR_ReceiptStatus(QWidget *parent = nullptr);
    ~frmTR_ReceiptStatus() override;

    QLabel *lblVehRcp;
    QLineEdit *txtRcptNo;
    QLabel *lblRegnNo;
    QTreeWidget *lstRcptStatus;
    QTreeWidget *lstChallanStatus;
    QLabel *lblSmartCard;
    QPushButton *cmdReject;
    QPushButton *cmdExit;

    // Opened from the dispose menu item: the caption says so and the hand-off
    // button is shown.
    void setDisposeMode();

    // The receipt number left: everything built again for it.
    void showReceipt();
    void showReceiptStatus();
    void showChallans();
    // The dispose form the status build fills (made on first use).
    frmADM_DisposeReceipt *disposeForm();

protected:
    void keyPress(int &keyAscii) override;

private:
    struct FeeLine;
    void rejectClicked();
    // mayBeCancelled: the rows carry CANCELLED (1 for an instrument since cancelled).
    void fillChallanList(db::Recordset &drafts, bool mayBeCancelled);
    QString transactionText(const QString &desc, int purCd, const db::Recordset &line);
    void appendSmartCard(const QString &text);
    // The fees other offices took under the number, recorded here: alone,
    // or beside the receipt shown under the number.
    void showOtherOfficeFees(const QString &number, bool beside);

    QString m_regnNo;
    bool m_newRegnFitness = false;
    QPointer<frmADM_DisposeReceipt> m_dispose;
    clsRegistration objReg;
    clsCheck objCheck;
};
