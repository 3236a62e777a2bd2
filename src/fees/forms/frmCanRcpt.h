#pragma once

#include "register/clsRegistration.h"
#include "register/fees/OtherOfficeFeeCancel.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/ui/Form.h"

#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Receipt Cancellation": cancels a fee receipt the cashier issued today,
// with a reason, as long as nothing has been done with it yet; and another
// office's payment recorded here, tax or fees, on any day (no money of this
// office's day moved with it).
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
    // A payment the typed number names: this office's receipt, or one
    // another office gave (recorded here under its key); and, once judged,
    // what its cancellation takes along or why it cannot be cancelled now.
    struct Candidate
    {
        QString rcptNo;   // as the writers name it
        QString named;    // as the messages call it
        QString vehicle;  // the vehicle the officer is shown it by
        bool own = false; // this office's receipt
        QString refusal;  // empty when it may be cancelled now
        bool critical = false;
        bool focusNumber = false;
        bool selectNumber = false;
        ClsTaxSlab::CancelledWith with;
        QStringList fees; // the fee receipts taken here for another office's tax
        // Those taken on an earlier day: they stay booked on it.
        QStringList feesStaying;
        // Fees paid at another office, recorded here for the vehicle.
        std::optional<OtherOfficeFeeCancel::Recorded> feesElsewhere;
    };
    // Cancels the chosen fees paid at another office, asking first.
    void cancelFeesElsewhere(const Candidate &chosen, const QString &reason);
    void cancelClicked();
    // The payments the typed number names: another office's, then this
    // office's receipt of that number (the number itself when it names no
    // other office's).
    QList<Candidate> candidates(const QString &typed) const;
    // Judges the candidate as the cancellation would now, asking nothing:
    // the screen's checks, then the cancellation's writer itself, rehearsed.
    void judge(Candidate &c, const QString &reason) const;
    // The refusals of the candidates, said before any question; others when
    // a payment of the number may still be cancelled.
    void tellRefused(const QList<Candidate> &refused, bool others);
    // The candidate meant, asked when more than one may be cancelled.
    Candidate choose(const QList<Candidate> &open) const;
    void startAgain();

    clsRegistration objReg;
    clsCheck objCheck;
};
