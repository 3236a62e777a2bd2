/*
 * Lets a permitted user release a printed certificate for printing again. The number typed is
 * resolved by lookUp to the receipt of its last print, and cmdAllowReprint_Click passes that
 * receipt on for release with a remark and the user's id. The receipt box is the link between the
 * two steps: lookUp fills it, the user cannot type into it, and an empty one means there is
 * nothing to release. Permission is asked for in the constructor, at the lookup and again at the
 * release.
 */
#include "printing/forms/frmRCReprint.h"

#include "common/Main.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "printing/CertificateItems.h"

#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kCaption = QStringLiteral("RC Reprint");
} // namespace

frmRCReprint::frmRCReprint(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRCReprint"));
    setWindowTitle(kCaption);
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("Regn. No."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtRegnNo = new QLineEdit(this);
    txtRegnNo->setObjectName(QStringLiteral("txtRegnNo"));
    txtRegnNo->setMaxLength(10);
    Label2 = new QLabel(QStringLiteral("Receipt No."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtRecptNo = new QLineEdit(this);
    txtRecptNo->setObjectName(QStringLiteral("txtRecptNo"));
    txtRecptNo->setReadOnly(true);
    txtRecptNo->setFocusPolicy(Qt::NoFocus);
    Label3 = new QLabel(QStringLiteral("Remarks"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setTabChangesFocus(true);
    Label1->setBuddy(txtRegnNo);
    Label3->setBuddy(txtRemarks);
    // What the reprint's record keeps of its remark.
    ui::setMaxLength(txtRemarks, 500);
    cmdAllowReprint = new QPushButton(QStringLiteral("&Allow Reprint"), this);
    cmdAllowReprint->setObjectName(QStringLiteral("cmdAllowReprint"));
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtRegnNo, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtRecptNo, 1, 1);
    grid->addWidget(Label3, 2, 0, Qt::AlignTop);
    grid->addWidget(txtRemarks, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAllowReprint);
    buttons->addWidget(cmdExit);
    grid->addLayout(buttons, 3, 0, 1, 2);
    resize(420, 200);

    // The reprint is allowed only for the number the box names, and the
    // number is looked up only when it is not the one on the screen.
    const int number = Main::addKeyBox(this, txtRegnNo);
    setKeyFilter(txtRegnNo, [this](int &key) {
        // Small letters become capitals by taking off the distance between the two rows, 32: 'b'
        // is 98 and becomes 66, 'B'.
        if (key >= 'a' && key <= 'z')
            key -= 'a' - 'A';
        if (key == 13) {
            // Enter is swallowed and runs the box's check itself. The cursor goes on to the
            // remarks if a receipt was found; otherwise it stays with the number.
            key = 0;
            if (validateControl(txtRegnNo) && !txtRecptNo->text().trimmed().isEmpty())
                txtRemarks->setFocus();
        }
    });
    setValidateHandler(txtRegnNo, keyLookUp(number, [this] {
                           if (txtRegnNo->text().trimmed().isEmpty())
                               txtRecptNo->clear(); // No number, no receipt to release.
                           else
                               lookUp();
                           // A number without a print stays on the screen:
                           // "Allow Reprint" says why it releases nothing.
                           return true;
                       }));
    onClick(cmdAllowReprint, [this] { cmdAllowReprint_Click(); });
    onClick(cmdExit, [this] { close(); });

    // A user without the right can open the form, but the number, the remarks and the button are
    // disabled, which leaves Exit.
    if (!Print::mayAllowReprint(gstrUserId)) {
        for (QWidget *control : {static_cast<QWidget *>(txtRegnNo), static_cast<QWidget *>(txtRemarks),
                                 static_cast<QWidget *>(cmdAllowReprint)})
            control->setEnabled(false);
    }
}

// Asks afresh at each call instead of relying on the controls disabled when the form opened, and
// tells the user of a refusal.
bool frmRCReprint::permitted()
{
    if (Print::mayAllowReprint(gstrUserId))
        return true;
    ui::information(QStringLiteral("You are not allowed to permit a reprint."), kCaption);
    return false;
}

void frmRCReprint::lookUp()
{
    // What the receipt box shows from here on belongs to the number typed.
    txtRecptNo->clear();
    if (!permitted())
        return;
    // An empty receipt stands for no print found; cmdAllowReprint_Click later tests for the same
    // emptiness.
    txtRecptNo->setText(Print::getLastPrintReceipt(txtRegnNo->text()));
    if (txtRecptNo->text().trimmed().isEmpty())
        ui::information(QStringLiteral("No Print History Found for the Registration No."), kCaption);
}

void frmRCReprint::cmdAllowReprint_Click()
{
    if (!actsOnShownKeys())
        return;
    if (!permitted())
        return;
    const QString receipt = txtRecptNo->text().trimmed();
    if (receipt.isEmpty()) {
        // Nothing to release is said, with the reason.
        const QString number = txtRegnNo->text().trimmed();
        ui::information(number.isEmpty()
                            ? QStringLiteral("Type the Regn. No. whose certificate is to be printed again.")
                            : QStringLiteral("No Print History Found for the Registration No. %1: no "
                                             "certificate of it was printed, so there is no print to allow "
                                             "again.")
                                  .arg(number),
                        kCaption);
        // The number is left selected, so that typing replaces it.
        txtRegnNo->setFocus();
        txtRegnNo->selectAll();
        return;
    }
    const QString remark = txtRemarks->toPlainText().trimmed();
    if (remark.isEmpty()) {
        ui::information(QStringLiteral("Remarks should not be blank."));
        txtRemarks->setFocus();
        return;
    }
    // Asked last, once receipt and remark are known to be there; No leaves the screen as it is.
    if (!ui::askYesNo(QStringLiteral("Do you sure to re-print? ")))
        return;
    // An answer of 0 means that nothing was changed. The boxes keep their contents then, so the
    // remark need not be typed again.
    if (Print::allowReprint(receipt, remark, gstrUserId) == 0) {
        // Released or never recorded since the number was looked up.
        ui::information(QStringLiteral("Receipt %1 holds no print record any more: nothing was changed. Look "
                                       "the Regn. No. up again.")
                            .arg(receipt),
                        kCaption);
        return;
    }
    // The message takes the receipt from the box, so it has to come before the boxes are cleared.
    ui::information(QStringLiteral("Reprint approved. Use Receipt Number '") + txtRecptNo->text() +
                        QStringLiteral(" ' in Quorvel for Printing RC Book"),
                    kCaption);
    txtRegnNo->clear();
    txtRecptNo->clear();
    txtRemarks->clear();
    // With the key forgotten, the same number typed again is looked up afresh.
    keyCleared();
    txtRegnNo->setFocus();
}
