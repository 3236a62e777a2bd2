#pragma once

#include "TestDatabase.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/runtime/Dates.h"

// A fitness fee of 600 taken at the counter for a vehicle on 15-Jun-2024,
// posted as the counter posts it from cashier CASH1's book (issued with the
// first fee): its receipt number, "FT1" for the first.
inline QString payFitnessFee(TestDatabase &database, const QString &vehNo, double fine = 0)
{
    if (database.scalar(QStringLiteral("SELECT COUNT(*) FROM RCPTNO_MAST WHERE USER_ID = 'CASH1'")).toInt() ==
        0)
        database.exec(
            QStringLiteral("INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, "
                           "U_NO, USER_ID, ISSUE_DT) VALUES ('KA', 1, 'FT', 1, 1, 99, 'CASH1', "
                           "'2024-06-01')"));
    clsRegistrationFees::AccountPosting posting;
    posting.strVehNo = vehNo;
    posting.strRcptDt = QStringLiteral("15-Jun-2024");
    posting.strUserName = QStringLiteral("CASH1");
    posting.lines.dblFees[0] = 600;
    posting.lines.dblFines[0] = fine;
    // The cashier takes it at a counter open for the day; the test's own user
    // is logged in again afterwards.
    const QString user = gstrUserId;
    TestDatabase::openCounters(QStringLiteral("CASH1"), {QStringLiteral("mnuFee2")});
    const QString receipt = clsRegistration().updateAccount(posting);
    if (!user.isEmpty())
        gstrUserId = user;
    return receipt;
}

// A fee paid on the office's receipt of 10-Jun-2024 elsewhere, recorded
// here on 15-Jun-2024 (or the day given, the test's clock on it) as the
// counter records fees paid elsewhere (by CASH1, its service fee of 20 being
// this office's): the writer's answer.
inline QString recordFeePaidElsewhere(const QString &vehNo, const QString &receipt, const QString &office,
                                      int purpose, double fee,
                                      const QString &recordedOn = QStringLiteral("15-Jun-2024"))
{
    clsRegistrationFees::ManualPosting posting;
    posting.strVehNo = vehNo;
    posting.strOthOffRcptNo = receipt;
    posting.strOthOffRcptDt = QStringLiteral("10-Jun-2024");
    posting.strOthOffname = office;
    posting.strUserName = QStringLiteral("CASH1");
    posting.strOpDate = recordedOn;
    posting.lines.intFeeCodes[0] = purpose;
    posting.lines.dblFees[0] = fee;
    const QString user = gstrUserId;
    TestDatabase::openCounters(QStringLiteral("CASH1"), {QStringLiteral("mnuFee2")});
    const QString answer = clsRegistrationFees().updateManualAccount(posting);
    if (!user.isEmpty())
        gstrUserId = user;
    return answer;
}

// A fitness fee of 600 paid on 10-Jun-2024 at the Mysuru office under its
// receipt, recorded here on 15-Jun-2024 as the counter records fees paid
// elsewhere (by CASH1): the receipt, or the writer's error.
inline QString recordFitnessFeePaidElsewhere(const QString &vehNo, const QString &receipt)
{
    const QString answer = recordFeePaidElsewhere(vehNo, receipt, QStringLiteral("RTO MYSURU"), 0, 600);
    return answer == QLatin1String("success") ? receipt : answer;
}

// One service fee taken on the demo office by its cashier CASHIER at
// counters opened for the day, as the counter posts it: the receipt number
// (or the writer's error). The cashier stays the logged-in user.
inline QString payServiceFee(const QString &vehNo, int purCd, double amount, const QDate &day)
{
    clsRegistrationFees::AccountPosting fee;
    fee.strVehNo = vehNo;
    fee.strRcptDt = rt::formatDate(day);
    fee.strUserName = QStringLiteral("CASHIER");
    fee.lines.intFeeCodes[0] = purCd;
    fee.lines.dblFees[0] = amount;
    TestDatabase::openCounters(fee.strUserName);
    return clsRegistrationFees().updateAccount(fee);
}
