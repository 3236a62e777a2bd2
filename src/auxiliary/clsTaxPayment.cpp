// One road-tax payment of the earlier tax class, booked into the live tax
// ledger under the cashier's next receipt number.
#include "auxiliary/clsTax.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/TaxLedgerSql.h"

#include "register/fees/clsRegistrationFees.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Error.h"

QString clsTax::UpdateRoadTax(const RoadTaxPayment &p, QString *strRecpNo)
{
    try {
        // The period is checked where the ledger books it.

        tax::CollectionLine line;
        line.regNo = p.strVehNo;
        line.purCd = 58;
        line.taxMode = p.strTaxMode;
        line.fromDate = p.DateFm;
        line.uptoDate = p.DateTo;
        line.tax = p.dblTaxAmt;
        line.exempted = p.dblTaxExem;
        line.rebate = p.dblTaxRebate;
        line.surcharge = p.dblSurchargeTax;
        line.fine = p.dblFine;
        line.cashAmt = p.dblTotalTax + p.dblFine;
        const double dues = p.dblTaxAmt - p.dblTaxExem - p.dblTaxRebate + p.dblSurchargeTax;
        if (dues + p.dblFine <= 0)
            throw db::DbError(QStringLiteral("The payment of %1 comes to nothing.").arg(p.strVehNo));
        // The ledger books the tax from its parts and the cash from the
        // caller's total: the two must be one amount, to the paisa.
        if (qRound64(dues * 100) != qRound64(p.dblTotalTax * 100))
            throw db::DbError(
                QStringLiteral("The total tax %1 of %2 is not its parts' %3.")
                    .arg(QString::number(p.dblTotalTax, 'f', 2), p.strVehNo, QString::number(dues, 'f', 2)));

        db::Transaction transaction(gCnn);
        // Road tax is taken by a collector of the road-tax screens at an open tax counter.
        WriterGuard::requireCashier({QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuTaxAcess")},
                                    WriterGuard::Counter::Tax);
        // Money taken now is a receipt of the server's day.
        const QDate receiptDay = WriterGuard::requireToday(p.RecpDt, QStringLiteral("receipt date"));
        if (p.RegType == 1) {
            TaxOwnerDetail owner;
            owner.strVehNo = p.strVehNo;
            owner.strChasiNo = p.strChasiNo;
            owner.strRegDate = p.strRegDt;
            owner.strOName = p.strOName;
            owner.longVhClass = p.intVhClass;
            owner.strPvtComm = p.strPvtCom;
            owner.strHP = p.strHorsePower;
            owner.intSeatCap = p.intSeatCap;
            owner.intStandCap = p.intStandCap;
            owner.longUnLdWt = qint64(p.dblUnLdWt);
            owner.longLdWt = qint64(p.dblLdWt);
            owner.longSaleAmt = qint64(p.dblSaleAmt);
            owner.strTaxMode = p.strTaxMode;
            if (ClsTaxSlab().InsertOwnerDetail(owner) != 1)
                throw db::DbError(
                    QStringLiteral("The vehicle %1 could not be entered in the register.").arg(p.strVehNo));
        }

        tax::ledger::Booking booking;
        booking.regNo = p.strVehNo;
        booking.rcptDt = receiptDay;
        booking.user = gstrUserId;
        booking.draftCash = QStringLiteral("C");
        booking.rcptNo = clsRegistrationFees().getNewMloRcpt(gstrUserId).trimmed();
        if (booking.rcptNo.isEmpty() || clsRegistrationFees::isNumberMarker(booking.rcptNo))
            throw db::DbError(QStringLiteral("No receipt number for %1: %2").arg(gstrUserId, booking.rcptNo));
        tax::ledger::bookTaxLine(line, booking);
        transaction.commit();
        if (strRecpNo)
            *strRecpNo = booking.rcptNo;
        return QStringLiteral("Success");
    } catch (const qv::Error &error) {
        Main::logError(QStringLiteral("clsTax::UpdateRoadTax"), error.description());
        return QStringLiteral("Failed");
    }
}
