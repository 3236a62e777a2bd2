#pragma once

#include "register/clsRegistration.h"
#include "register/vehicle/clsCheck.h"

#include "platform/ui/Form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Receipt Cancellation": cancels a fee receipt the cashier issued today,
// with a reason, as long as nothing has been done with it yet.
class frmCanRcpt : public ui::Form
{
    Q_OBJECT
public:
    explicit frmCanRcpt(QWidget *parent = nullptr);

    QLineEdit *txtRcptNo;
    QPlainTextEdit *txtReason;
    QPushButton *cmdCancel;
    QPushButton *cmdExit;

    // The question the cancellation asks, built from the receipt's lines
    // (exposed for the tests of its wording).
    static QString amountText(double amount);

protected:
    void keyPress(int &keyAscii) override;

private:
    void cancelClicked();
    // The receipt the typed number names: this office's, or the one another
    // office gave (its key here), asked when the number names both; named
    // is how the messages call it.
    QString receiptToCancel(const QString &typed, QString &named) const;
    // The refusal of the checks on what was done with the receipt; empty when it may go.
    QString usedRefusal(const QString &rcptNo, bool &focusNumber) const;
    void startAgain();

    clsRegistration objReg;
    clsCheck objCheck;
};
