#pragma once

#include "TestDatabase.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/TaxLedgerRecords.h"

// An office database with the office codes loaded, for the fee-record tests,
// opened for the day with cashier CASH1 at its counter.
class FeeRecordsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        // The day begun and the counters open, cashier CASH1 logged in.
        TestDatabase::openCounters(QStringLiteral("CASH1"),
                                   {QStringLiteral("mnuFee2"), QStringLiteral("mnuTaxCalc")});
    }

    // A receipt book; prefix NULL when not given.
    void addBook(const QVariant &prefix, qint64 first, qint64 current, qint64 last, const QString &user,
                 const QString &issued, const QVariant &expired = {})
    {
        database->exec(
            "INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, "
            "ISSUE_DT, EXPIRED) VALUES ('KA', 1, ?, ?, ?, ?, ?, ?, ?)",
            {prefix, first, current, last, user, issued, expired});
    }

    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toLongLong();
    }

    // A cash posting for a vehicle on the test's day, without fee lines.
    static clsRegistrationFees::AccountPosting cashPosting(const QString &vehNo,
                                                           const QString &user = "CASH1")
    {
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = vehNo;
        posting.strRcptDt = "15-Jun-2024";
        posting.strUserName = user;
        return posting;
    }

    // A cash posting of the given purposes and fees for a vehicle, by the
    // logged-in cashier as his counter stands, or by another cashier at his
    // own counter (the logged-in user is the same afterwards).
    QString post(const QString &vehNo, const QList<QPair<int, double>> &lines, const QString &user = "CASH1")
    {
        clsRegistrationFees::AccountPosting posting = cashPosting(vehNo, user);
        for (int i = 0; i < lines.size(); ++i) {
            posting.lines.intFeeCodes[i] = lines[i].first;
            posting.lines.dblFees[i] = lines[i].second;
        }
        if (user == gstrUserId)
            return fees.updateAccount(posting);
        const TestDatabase::AtCounter counter(user, {QStringLiteral("mnuFee2")});
        return fees.updateAccount(posting);
    }

    // A road-tax (or other purpose) line of a quarter, as the tax counter hands it over.
    static tax::CollectionLine taxLine(const QString &regNo, double tax, int purCd = 58,
                                       const QString &mode = "Q")
    {
        tax::CollectionLine line;
        line.regNo = regNo;
        line.purCd = purCd;
        line.taxMode = mode;
        line.fromDate = "01-Apr-2024";
        line.uptoDate = "30-Jun-2024";
        line.tax = tax;
        return line;
    }

    clsRegistrationFees fees;
};
