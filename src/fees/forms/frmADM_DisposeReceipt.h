#pragma once

#include "register/clsRegistration.h"

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// "Dispose / Reject Transaction of Receipt": an administrator disposes of,
// or rejects, chosen pending transactions of a paid receipt, with a reason.
// The receipt status screen fills it (number, description line, both lists,
// strRegnNo), shows it and reads strResult back.
class frmADM_DisposeReceipt : public ui::Form
{
    Q_OBJECT
public:
    explicit frmADM_DisposeReceipt(QWidget *parent = nullptr);

    QString strRegnNo;
    QString strResult;

    QLineEdit *txtRcptNo;
    QLabel *lblRegnNo;
    QTreeWidget *lstRcptNotReject;
    QTreeWidget *lstRcptReject;
    QPlainTextEdit *txtRejectReason;
    QPushButton *cmdReject;
    QPushButton *cmdBack;

    // One transaction of the receipt; the selectable list gives it a tick box.
    // Another office's payment listed beside it names its number as
    // recorded here and its vehicle: it is disposed of for that vehicle.
    void addTransaction(bool selectable, const QString &serial, const QString &description,
                        const QString &fees, const QString &fine, const QString &status, int purCd,
                        const QString &otherOfficeNo = {}, const QString &vehicle = {});
    // The user holds the right to dispose of receipts (the administrator's menu item).
    static bool userMayDispose(const QString &user);

protected:
    void keyPress(int &keyAscii) override;

private:
    void rejectClicked();

    clsRegistration objReg;
};
