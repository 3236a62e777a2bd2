/*
 * Puts the pending-penalty question to the operator and turns the tick and the amount into answer
 * strings. ask builds the dialog on the stack, fills in the message and the amount, and blocks in
 * exec until it closes. cmdOk_Click and cmdCancel_Click store their answers in the members before
 * they close the dialog, and ask copies those members out before the dialog is destroyed. The
 * result of exec is not used; strCancel tells how the dialog ended.
 */
#include "printing/forms/frmFitYesNo.h"

#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"

#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmFitYesNo::frmFitYesNo(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFitYesNo"));
    setWindowTitle(QStringLiteral("Penalty Pending?"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QGridLayout(this);

    Label2 = new QLabel(QStringLiteral("Reason??"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setTextFormat(Qt::PlainText);
    Label1 = new QLabel(QStringLiteral("Pending Penalty Amount:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red"));
    txtPenaltyPending = new QLineEdit(this);
    txtPenaltyPending->setObjectName(QStringLiteral("txtPenaltyPending"));
    // Six characters at the most, for a text set by ask as well as for typing, since QLineEdit
    // applies its limit to both.
    txtPenaltyPending->setMaxLength(6);
    ui::setTag(txtPenaltyPending, QStringLiteral("Pending Penalty;N;N"));
    Main::markMoneyBox(txtPenaltyPending);
    lblSaveOption = new QLabel(QStringLiteral("Has the Vehicle Paid the Penalty?"), this);
    lblSaveOption->setObjectName(QStringLiteral("lblSaveOption"));
    lblSaveOption->setStyleSheet(QStringLiteral("color: red"));
    chkYes = new QCheckBox(QStringLiteral("Yes"), this);
    chkYes->setObjectName(QStringLiteral("chkYes"));
    chkNo = new QCheckBox(QStringLiteral("No"), this);
    chkNo->setObjectName(QStringLiteral("chkNo"));
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    ui::setCausesValidation(cmdCancel, false);
    setCancelButton(cmdCancel);

    layout->addWidget(Label2, 0, 0, 1, 4);
    layout->addWidget(Label1, 1, 0, 1, 2);
    layout->addWidget(txtPenaltyPending, 1, 2, 1, 2);
    layout->addWidget(lblSaveOption, 2, 0, 1, 2);
    layout->addWidget(chkYes, 2, 2);
    layout->addWidget(chkNo, 2, 3);
    layout->addWidget(cmdOk, 3, 2);
    layout->addWidget(cmdCancel, 3, 3);

    // At most one of the two is ticked; both may be unticked.
    connect(chkYes, &QCheckBox::toggled, this, [this](bool ticked) {
        // Unticking the other box makes it emit toggled(false), which its handler ignores, so the
        // two handlers do not call each other in a circle.
        if (ticked)
            chkNo->setChecked(false);
    });
    connect(chkNo, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            chkYes->setChecked(false);
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmFitYesNo::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFitYesNo::cmdCancel_Click);
}

Print::PenaltyAnswer frmFitYesNo::ask(QWidget *parent, const QString &message, const QString &pendingAmount)
{
    frmFitYesNo dialog(parent);
    dialog.Label2->setText(message);
    dialog.txtPenaltyPending->setText(pendingAmount);
    dialog.exec();
    // The order counts: result, way of closing, remark. Ok with Yes ticked and 150 in the box
    // answers "Yes", "False", "Paid Penalty Rs 150/- ".
    return {dialog.strResult, dialog.strCancel, dialog.strPenaltyRemarks};
}

void frmFitYesNo::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

void frmFitYesNo::cmdOk_Click()
{
    // Both checks come before a member is written, so a refused Ok leaves the dialog open and the
    // answers empty.
    if (!Main::validateForm(this))
        return;
    if (!chkYes->isChecked() && !chkNo->isChecked()) {
        ui::information(QStringLiteral("Please tick whether penalty paid or not!!!"));
        return;
    }
    // The remark takes the amount as it stands now, changed by the operator or not.
    const QString amount = txtPenaltyPending->text();
    if (chkYes->isChecked()) {
        strResult = QStringLiteral("Yes");
        strPenaltyRemarks = QStringLiteral("Paid Penalty Rs ") + amount + QStringLiteral("/- ");
    } else {
        // Here chkNo is ticked: the check above has ruled out two empty boxes.
        strResult = QStringLiteral("No");
        strPenaltyRemarks =
            QStringLiteral("Pending Penalty of Rs ") + amount + QStringLiteral("/- Not Paid  ");
    }
    strCancel = QStringLiteral("False");
    accept();
}

void frmFitYesNo::cmdCancel_Click()
{
    // strResult and strPenaltyRemarks are still empty here, since the Ok that sets them also
    // closes the dialog.
    strCancel = QStringLiteral("Cancel");
    reject();
}
