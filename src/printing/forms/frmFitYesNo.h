#pragma once

#include "printing/FitnessCertificate.h"

#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Penalty Pending?": asks whether a vehicle inspected late has paid the part
// of the late-fitness penalty its fee did not cover. The caller writes the
// explanation into Label2 and the amount into txtPenaltyPending, shows the
// dialog modally, and reads the three answers afterwards (they stay readable
// once it has closed). A fresh dialog starts with both boxes unticked and
// the answers empty. It reads and writes no table.
class frmFitYesNo : public ui::Form
{
    Q_OBJECT
public:
    explicit frmFitYesNo(QWidget *parent = nullptr);

    // Shows a fresh dialog over parent and answers how it was closed (the
    // certificate printout's and the inspection screen's way of using it).
    static Print::PenaltyAnswer ask(QWidget *parent, const QString &message, const QString &pendingAmount);

    // "Yes" or "No" after Ok; empty otherwise.
    QString strResult;
    // "Paid Penalty Rs <amount>/- " or "Pending Penalty of Rs <amount>/- Not Paid  " after Ok.
    QString strPenaltyRemarks;
    // "Cancel" after Cancel, "False" after Ok, empty when closed by its close box.
    QString strCancel;

    QLabel *Label2;
    QLabel *Label1;
    QLineEdit *txtPenaltyPending;
    QLabel *lblSaveOption;
    QCheckBox *chkYes;
    QCheckBox *chkNo;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;

protected:
    void keyPress(int &keyAscii) override;

private:
    void cmdOk_Click();
    void cmdCancel_Click();
};
