/*
 * Checks a vehicle number, reads the vehicle's NOC row and prints its contents as a text slip in
 * two copies. cmdPrint_Click goes through the length check, the transaction check and the row
 * lookup in that order, and a refusal at one of them ends it with the number still in the box. The
 * text is put together in full before printing starts.
 */
#include "printing/forms/frmPrintNoc.h"

#include "common/PrintTexts.h"
#include "common/forms/ScreenUtilities.h"
#include "printing/Printouts.h"
#include "printing/Slips.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"
#include "register/clsRegistration.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>

frmPrintNoc::frmPrintNoc(QWidget *parent)
    : PrintPrompt(parent, "frmPrintNoc", QStringLiteral("Print NOC - Slip"),
                  QStringLiteral("Enter the vehicle number whose NOC -  Slip you want to print."),
                  QStringLiteral("Vehicle No."), "txtRegNo", 10)
{
    txtRegNo = m_box;
}

void frmPrintNoc::cmdPrint_Click()
{
    const QString regnNo = txtRegNo->text();
    if (regnNo.size() < 10) {
        ui::information(QStringLiteral("Minimum length of registration number is 10."));
        txtRegNo->setFocus();
        return;
    }
    QString block;
    // The check, the row and the state name are looked up inside the try, so an exception in one
    // of them is shown and no half-built slip goes to the printer.
    try {
        // Only the black list can refuse here.
        if (!Main::passOrTell(
                Main::chkTransactionAllowed(regnNo, clsCheck(), false, false, false, false, false, false, false)))
            return;
        const db::Recordset noc = clsRegistration().getNocDetails(regnNo);
        if (noc.eof()) {
            ui::information(QStringLiteral("NOC is not issued to Vehicle."));
            txtRegNo->setFocus();
            return;
        }
        // Every value comes from this vehicle's row; an empty one prints empty.
        const QString stateTo = noc.text(QStringLiteral("STAT_TO"));
        // Line one is the number and the title, as in "AB12CD3456 - ISSUE OF NOC"; a blank line,
        // the reference line and the issue line follow.
        block = regnNo + QStringLiteral(" - ISSUE OF NOC") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("REFERENCE NO: ") + noc.text(QStringLiteral("NOC_NO")) +
                QStringLiteral("\r\n") + QStringLiteral("NO OBJECTION CERTIFICATE IS HEREBY ISSUED TO RTO ") +
                noc.text(QStringLiteral("RTO_TO")) + QStringLiteral(" REGION ") +
                Main::getStateName(stateTo) + QStringLiteral(" STATE AS ON ") +
                rt::formatDate(noc.field(QStringLiteral("NOC_DAT")).toDate()) + QLatin1Char('.');
    } catch (const std::exception &error) {
        ui::exclamation(Print::describeError(error));
        return;
    }
    Print::printSlip(
        2, block, QStringLiteral("Registering Authority"),
        [](report::Report &slip) { slip.setTitle(QStringLiteral("NOC Slip")); }, regnNo);
    txtRegNo->clear();
}
