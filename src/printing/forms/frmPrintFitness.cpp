#include "printing/forms/frmPrintFitness.h"

#include "printing/FitnessCertificate.h"
#include "printing/forms/frmFitYesNo.h"

#include "platform/ui/MessageBox.h"

#include <QLineEdit>

frmPrintFitness::frmPrintFitness(QWidget *parent)
    : PrintPrompt(parent, "frmPrintFitness", QStringLiteral("Print Fitness Certificate"),
                  QStringLiteral("Enter the Receipt number to print the Fitness Certificate."),
                  QStringLiteral("Receipt No."), "txtRcptNo", 11)
{
    txtRcptNo = m_box;
}

void frmPrintFitness::cmdPrint_Click()
{
    if (txtRcptNo->text().isEmpty()) {
        ui::information(QStringLiteral("Cannot leave receipt number blank."));
        return;
    }
    runDisabled([this] {
        Print::printFitnessCert(txtRcptNo->text().trimmed(),
                                [this](const QString &message, const QString &amount) {
                                    return frmFitYesNo::ask(this, message, amount);
                                });
    });
    txtRcptNo->clear();
    txtRcptNo->setFocus();
}
