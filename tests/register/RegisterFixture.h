#pragma once

#include "TestDatabase.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/ColumnValues.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>

// Inserts one row of the given columns into a table of the test database.
inline void insertRow(const QString &table, const QVariantMap &columns)
{
    ColumnValues row;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        row.add(it.key(), it.value());
    row.insertInto(table);
}

// A registered vehicle: its OWNER row with the columns given over a few defaults.
inline void addOwner(const QString &regnNo, QVariantMap columns = {})
{
    columns.insert(QStringLiteral("REGN_NO"), regnNo);
    if (!columns.contains(QStringLiteral("STATE_CD")))
        columns.insert(QStringLiteral("STATE_CD"), QStringLiteral("KA"));
    if (!columns.contains(QStringLiteral("RTO_CD")))
        columns.insert(QStringLiteral("RTO_CD"), 1);
    if (!columns.contains(QStringLiteral("O_NAME")))
        columns.insert(QStringLiteral("O_NAME"), QStringLiteral("OWNER OF ") + regnNo.trimmed());
    insertRow(QStringLiteral("OWNER"), columns);
}

// A user's permission row of one menu item, naming the purposes given.
inline void grantRight(const QString &user, const QString &item, const QString &purposes = {})
{
    insertRow(QStringLiteral("USR_PERMISSIONS"), {{QStringLiteral("USER_ID"), user},
                                                  {QStringLiteral("INTERNAL_NAME"), item},
                                                  {QStringLiteral("PUR_CD"), purposes}});
}

// Fees of a vehicle paid at the counter through the fee writer: one cash
// receipt of the cashier's book with the given (purpose, fee) lines, dated
// 15-Jun-2024. Answers the receipt number (a failure is reported).
inline QString payFees(const QString &vehNo, const QList<QPair<int, double>> &lines,
                       const QString &cashier = QStringLiteral("CASH1"))
{
    clsRegistrationFees::AccountPosting posting;
    posting.strVehNo = vehNo;
    posting.strRcptDt = QStringLiteral("15-Jun-2024");
    posting.strUserName = cashier;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        posting.lines.intFeeCodes[std::size_t(i)] = lines[i].first;
        posting.lines.dblFees[std::size_t(i)] = lines[i].second;
        posting.dblCashAmt += lines[i].second;
    }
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
    EXPECT_EQ(clsRegistrationFees().updateReceiptMaster({}, {}, match.captured(1), number, cashier, number,
                                                        false, number),
              QStringLiteral("success"));
}

// Fees paid under a receipt number of the test's choosing.
inline void payFeesUnder(const QString &receipt, const QString &vehNo, const QList<QPair<int, double>> &lines,
                         const QString &cashier = QStringLiteral("CASH1"))
{
    issueReceiptNumber(receipt, cashier);
    EXPECT_EQ(payFees(vehNo, lines, cashier), receipt);
}

// The register's tests: a fresh office database (state KA, office 1) per test.
class RegisterTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
    }
    void TearDown() override
    {
        gintFitnessMode = 0;
        gblnCashClosed = false;
        DatabaseTest::TearDown();
    }
};
