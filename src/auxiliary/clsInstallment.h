#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

// Road-tax installment orders of a vehicle and the payment of their
// installments. An order lets the tax of one period be paid in parts; each
// part is a line with its serial, amount and due date, worked out by the
// caller. Paying a line stamps it and writes a road-tax receipt line (purpose
// 58, tax mode "I") under the cashier's next receipt number.
class clsInstallment
{
public:
    // One installment paid. The receipt book and the cashier are the logged-in user's.
    struct Payment
    {
        QString strRegnNo;
        QString strOrderNo;
        int intSerialNo = 0;
        QString strPayType; // a payment kind, either case: "C" cash, "D" draft, "Q", "L", "O"
        QString strDraftNo;
        QString strDraftDate;
        QString strBankCode;
        QString strBranchName;
        QString strAmount;
        QString strFineAmount;
    };

    static constexpr int kPurpose = 58;

    // TAX_AMOUNT, FINE_AMOUNT and TOTAL of the lines paid under the receipt.
    db::Recordset GetReceiptDetails(const QString &strReceiptno) const;
    // "code:description" of every bank, or "NORECORDS" alone.
    QStringList GetBank() const;
    // The receipt number, or the number maker's failure text ("Error: NoBook"),
    // or "Error: " and the reason (a user without the installment collection
    // item, or a tax counter or cash counter closed, is refused). Only an unpaid, live line of an existing
    // order is paid, and only once: a payment kind and an amount above 0 are
    // required, and a line with a receipt stays paid.
    QString InsertInstallmentPayment(const Payment &payment) const;
    // The orders with a line neither paid nor withdrawn, or "NORECORDS" alone.
    QStringList GetOrderNos(const QString &strRegnNo) const;
    // Withdraws the unpaid lines of the order; paid lines and the order stay.
    // The order's writers are the installment configuration screen's: a user
    // without its item changes nothing (False).
    bool DeleteInstallments(const QString &strRegnNo, const QString &strOrderNo) const;
    // The order's number, date, file number, issuer, period from and to, then
    // one "serial:amount:due:pay type:pay date:receipt" per live line by due
    // date; "NORECORD" alone for no such order.
    QStringList GetInstallments(const QString &strRegnNo, const QString &strOrderNo) const;
    bool CheckInstallments(const QString &strRegnNo, const QString &strOrderNo) const;
    // Stores the order and its lines ("serial:amount:due date"), all or nothing.
    bool InsertInstallments(const QString &strRegnNo, const QString &strOrderNo, const QString &strOrderDate,
                            const QString &strFileNo, const QString &strOrderBy, const QString &strTaxFrom,
                            const QString &strTaxTo, const QStringList &colInstallment) const;
};
