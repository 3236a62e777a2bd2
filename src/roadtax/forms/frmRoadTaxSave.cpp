// The road tax counter: saving a collection and printing its receipts.
#include "roadtax/forms/frmRoadTax.h"

#include "common/Main.h"
#include "common/globals.h"
#include "printing/TaxReceipt.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QLabel>
#include <QLineEdit>

void frmRoadTax::btnSave_Click()
{
    if (blnAcess)
        return;
    // The whole amount due decides, so that an open balance (held in the
    // earlier difference and the penalty) can be collected too.
    const double net = rt::val(txtNetTotal->text());
    if (net <= 0) {
        ui::information(QStringLiteral("Road Tax Must Not Be Zero"));
        closingChecks();
        return;
    }
    const bool receipt = txtReceiptNo->isVisible();
    const QString first = receipt ? QStringLiteral("For Chassis No : ") + txtChassisNo->text()
                                  : QStringLiteral("For Registration No : ") + mstrRegnNo;
    if (!ui::askYesNo(first + QStringLiteral("\r\n\r\nTotal Road Tax is to be paid = Rs.") +
                          txtNetTotal->text().trimmed() + QStringLiteral("\r\n\r\nDo you want to save?"),
                      false))
        return;

    roadtax::CollectionRequest request;
    request.regNo = mstrRegnNo;
    request.mode = m_assessment.balance ? QStringLiteral("B") : modeLetter();
    request.assessment = m_assessment;
    request.serviceFee = rt::val(txtServiceFee->text());
    request.excessSetOff = mblnExcessAdjusted;
    request.otherCriteria = mstrOtherCriteria;
    request.cash = rt::val(txtCashAmt->text());
    QStringList lines;
    for (const tax::CollectionLine &line : roadtax::collectionLines(request))
        lines << tax::formatCollectionLine(line);

    QString rcptDt = rt::formatDate(Main::serverDate());
    const QString result = mclsTaxSlab.UpdateRoadTax(lines, rcptDt, gstrUserId, QStringLiteral("C"), {}, {});
    if (result.startsWith(QLatin1String("Error"))) {
        ui::information(
            result == QLatin1String("Error: NoBook")
                ? QStringLiteral("Receipt Book Over...!!!")
                : QStringLiteral("Error occured in saving..!!!..Please call your administrator..!!!"));
        Main::logError(QStringLiteral("frmRoadTax::btnSave_Click"), result);
        closingChecks();
        return;
    }
    const QStringList receipts = tax::parseReceiptList(result);
    const QString chassis = txtChassisNo->text();
    const QString feeReceipt = receipt ? txtReceiptNo->text().trimmed() : QString();
    clearScreen(true);
    if (!receipts.isEmpty()) {
        lblRcptNo->setText(QStringLiteral("Last Receipt No : ") + receipts.first() +
                           (receipts.size() > 1 ? QStringLiteral(" to ") + receipts.last() : QString()));
        // Each receipt's own vehicle decides whether it shows the chassis.
        bool unverified = false;
        if (!feeReceipt.isEmpty()) {
            const db::Recordset pending = mclsRegistration.getPendingTransaction(feeReceipt, 19);
            unverified = !pending.eof() &&
                         pending.text(QStringLiteral("VERIFIED_FLAG")).trimmed() != QLatin1String("Y");
        }
        for (const QString &number : receipts) {
            while (!ui::askYesNo(QStringLiteral("Click YES if paper is set for Printing Receipt No ") +
                                 number + QStringLiteral(".")))
                ;
            gblnTaxRcptUnverified = unverified;
            gstrTaxRcptChasiNo = unverified ? chassis : QString();
            if (!PrintPmt::printTaxRcpt(number, QString()))
                ui::information(QStringLiteral("Receipt No ") + number +
                                QStringLiteral(" could not be printed."));
        }
    }
    closingChecks();
}

void frmRoadTax::closingChecks()
{
    bool close = false;
    if (!mclsRegistration.ChkRcptBook(gstrUserId)) {
        ui::information(
            QStringLiteral("Your receipt book is over or not issued by administrator.\r\nPlease first "
                           "issue the receipt book."));
        close = true;
    }
    if (!gblnTaxCounterOpen) {
        ui::information(QStringLiteral("Tax Counter is Closed, You cannot do any more Transactions."));
        close = true;
    }
    if (close) {
        reject();
        return;
    }
    txtRegNoPrefix->clear();
    txtRegNo->clear();
    txtReceiptNo->clear();
}
