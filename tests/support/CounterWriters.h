#pragma once

// The counter's money as the cashier's writers store it, for tests that need
// a paid receipt: a fee receipt through the fee writer, a tax collection
// through the tax ledger's writer, each on the cashier's current book, the
// cashier logged in at a counter opened as the office opens it (see
// TestDatabase::openCounters).

#include "TaxOrders.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/runtime/Dates.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

// Fees of a vehicle paid at the counter through the fee writer: one cash
// receipt of the cashier's book with the given (purpose, fee) lines, dated
// as given (15-Jun-2024 by default). Answers the receipt number (a failure
// is reported).
inline QString payFees(const QString &vehNo, const QList<QPair<int, double>> &lines,
                       const QString &cashier = QStringLiteral("CASH1"),
                       const QString &date = QStringLiteral("15-Jun-2024"))
{
    clsRegistrationFees::AccountPosting posting;
    posting.strVehNo = vehNo;
    posting.strRcptDt = date;
    posting.strUserName = cashier;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        posting.lines.intFeeCodes[std::size_t(i)] = lines[i].first;
        posting.lines.dblFees[std::size_t(i)] = lines[i].second;
        posting.dblCashAmt += lines[i].second;
    }
    // The test's own user is logged in again afterwards.
    const TestDatabase::AtCounter counter(cashier, {QStringLiteral("mnuFee2")}, *rt::parseDate(date));
    const QString receipt = clsRegistrationFees().updateAccount(posting);
    EXPECT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
    return receipt;
}

// A receipt number of the test's choosing ("R9") for the cashier's next
// receipt: a book of that one number, issued through the book writer.
inline void issueReceiptNumber(const QString &receipt, const QString &cashier = QStringLiteral("CASH1"))
{
    static const QRegularExpression parts(QStringLiteral("^(\\D*)(\\d+)$"));
    const QRegularExpressionMatch match = parts.match(receipt);
    ASSERT_TRUE(match.hasMatch()) << receipt.toStdString();
    const double number = match.captured(2).toDouble();
    // The administrator issues it, as books are issued, to a user of the office.
    const QString user = gstrUserId;
    TestDatabase::grant(cashier, QStringLiteral("mnuFee2"));
    TestDatabase::actAs(QStringLiteral("BOOKADMIN"), QStringLiteral("mnuManRcpt"));
    EXPECT_EQ(clsRegistrationFees().updateReceiptMaster({}, {}, match.captured(1), number, cashier, number,
                                                        false, number),
              QStringLiteral("success"));
    gstrUserId = user;
}

// Fees paid under a receipt number of the test's choosing.
inline void payFeesUnder(const QString &receipt, const QString &vehNo, const QList<QPair<int, double>> &lines,
                         const QString &cashier = QStringLiteral("CASH1"))
{
    issueReceiptNumber(receipt, cashier);
    EXPECT_EQ(payFees(vehNo, lines, cashier), receipt);
}

// One line of a collection paid in cash at the tax counter through the
// ledger's writer, on the cashier's current book on the day given. Answers
// the tax receipt (a failure is reported).
// The writer's answer as it gives it (the receipt list, or its refusal).
inline QString collectLineAnswer(tax::CollectionLine line, const QString &cashier, const QString &date)
{
    line.cashAmt = tax::lineTotal(line);
    // The test's own user is logged in again afterwards.
    const TestDatabase::AtCounter counter(cashier, {QStringLiteral("mnuTaxCalc")}, *rt::parseDate(date));
    return ClsTaxSlab().UpdateRoadTax({tax::formatCollectionLine(line)}, date, cashier, QStringLiteral("C"),
                                      {}, QString());
}
inline QString collectLine(const tax::CollectionLine &line, const QString &cashier, const QString &date)
{
    const QString answer = collectLineAnswer(line, cashier, date);
    const QStringList receipts =
        answer.startsWith(QLatin1String("Error")) ? QStringList() : tax::parseReceiptList(answer);
    EXPECT_EQ(receipts.size(), 1) << answer.toStdString();
    return receipts.value(0).trimmed();
}

// A vehicle's road tax (or the tax of another head) paid in cash at the tax
// counter through the ledger's writer: one line of the mode and period
// given. Answers the tax receipt.
// One tax line of the mode and period given, as the counter sends it.
inline tax::CollectionLine taxLine(const QString &vehNo, const QString &mode, const QString &from,
                                   const QString &upto, double amount, int purCd = 58)
{
    tax::CollectionLine line;
    line.regNo = vehNo;
    line.purCd = purCd;
    line.taxMode = mode;
    line.fromDate = from;
    line.uptoDate = upto;
    line.tax = amount;
    return line;
}
inline QString collectTax(const QString &vehNo, const QString &mode, const QString &from, const QString &upto,
                          double amount, const QString &cashier, const QString &date, int purCd = 58)
{
    return collectLine(taxLine(vehNo, mode, from, upto, amount, purCd), cashier, date);
}

// An authority's order leaving a vehicle's road tax of a period open as a
// balance (and its fine), entered by the tax officer TAXOFFICER through the
// writer of orders, today; the logged-in user is the same afterwards.
inline void orderBalance(const QString &vehNo, const QString &from, const QString &upto, qint64 tax,
                         qint64 fine)
{
    const QString user = gstrUserId;
    TestDatabase::actAsTaxOfficer(QStringLiteral("TAXOFFICER"));
    EXPECT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(vehNo, from, upto, tax, fine)),
              QStringLiteral("success"));
    gstrUserId = user;
}

// A vehicle's open balance of a period collected at the tax counter through
// the ledger's writer as the counter collects it: one "Balance/Diff. Tax"
// line of the period carrying the balance and its fine. Answers the tax
// receipt.
inline QString collectBalance(const QString &vehNo, const QString &from, const QString &upto, qint64 tax,
                              qint64 fine, const QString &cashier, const QString &date)
{
    tax::CollectionLine line;
    line.regNo = vehNo;
    line.purCd = 58;
    line.taxMode = QStringLiteral("B");
    line.fromDate = from;
    line.uptoDate = upto;
    line.adjustment = double(tax);
    line.fine = double(fine);
    return collectLine(line, cashier, date);
}
