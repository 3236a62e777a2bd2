/*
 * Takes a receipt number and hands it, trimmed, to the fitness certificate printout, with a
 * callback that puts the penalty question in a dialog over this prompt.
 */
#include "printing/forms/frmPrintFitness.h"

#include "printing/FitnessCertificate.h"

#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "printing/forms/frmFitYesNo.h"

#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>

frmPrintFitness::frmPrintFitness(QWidget *parent)
    : PrintPrompt(parent, "frmPrintFitness", QStringLiteral("Print Fitness Certificate"),
                  QStringLiteral("Enter the Receipt number to print the Fitness Certificate."),
                  QStringLiteral("Receipt No."), "txtRcptNo", 11)
{
    txtRcptNo = m_box;
    // A receipt number takes what every receipt number takes.
    ui::setTag(txtRcptNo, ReceiptNumber::tag(QStringLiteral("Receipt No"), true));
    setKeyFilter(txtRcptNo, [](int &key) { Main::validateKey(key); });
}

void frmPrintFitness::cmdPrint_Click()
{
    if (txtRcptNo->text().isEmpty()) {
        ui::information(QStringLiteral("Cannot leave receipt number blank."));
        return;
    }
    runDisabled([this] {
        // The printout decides whether and when to ask: it gets the question as a function, and
        // this form supplies the dialog and its parent.
        Print::printFitnessCert(txtRcptNo->text().trimmed(),
                                [this](const QString &message, const QString &amount) {
                                    return frmFitYesNo::ask(this, message, amount);
                                });
    });
    // No outcome of the printing is looked at; the box is made ready for the next number.
    txtRcptNo->clear();
    txtRcptNo->setFocus();
}
