// clsRegistration: approval of a new registration and the allotment of its
// number from the series.
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/RegisterServices.h"
#include "register/queue/ApprovalQueue.h"
#include "register/vehicle/NumberHolders.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

using RegisterSql::anyRow;
using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {

const QString kNoNumber = QStringLiteral("Error: Not able to get Vehicle No or Series Expired.");
constexpr qint64 kLastNumber = 9999;

// The candidate of a series row: SERI, the letters in two places, NUM as "0000";
// empty when the letters do not fit.
QString candidateOf(const db::Recordset &series)
{
    const QString alpha = series.text(QStringLiteral("ALPHA"));
    if (alpha.size() > 2)
        return {};
    return series.text(QStringLiteral("SERI")) + alpha.leftJustified(2, QLatin1Char(' ')) +
           rt::zeroPad(series.field(QStringLiteral("NUM")).toLongLong(), 4);
}

// The series category the slab parameters of a class name on a day; "" when none.
QString seriesOfClass(int vhClass, const QString &day, const char *column)
{
    const db::Recordset rs = RegisterServices::classParameters(vhClass, day);
    if (!rs.isOpen() || !hasRow(rs))
        return {};
    return rs.text(QLatin1String(column)).trimmed();
}

} // namespace

QString clsRegistration::updateOwnerDetVerify(const QString &strRegNo, const QString &strRcptNo, bool blnPass,
                                              const QString &strVerifyReason, const QString &strUserName,
                                              const QString &strDate) const
{
    try {
        db::Transaction transaction(gCnn);
        // The queue row is decided first, by an officer who may: of two
        // deciding at once, the second finds it decided and writes nothing.
        const QString flag = blnPass ? QStringLiteral("Y") : QStringLiteral("N");
        if (const QString refusal = claimDecision(strRcptNo, strRegNo, kNewRegistration, flag,
                                                  strVerifyReason, strUserName, strDate);
            !refusal.isEmpty())
            return refusal;
        if (!blnPass) {
            transaction.commit();
            return QStringLiteral("VerifySuccess-");
        }
        // The approval list offers a new registration only once its road tax
        // is collected; the approval itself waits for it too.
        if (!ApprovalQueue::taxCollected(strRcptNo, strRegNo))
            return QStringLiteral("Error: The road tax of %1 is not collected; the registration cannot be "
                                  "approved.")
                .arg(strRegNo.trimmed());

        // The bought choice number, the other state's number, or the next free
        // number of the class's series. A vehicle that cannot be numbered is
        // refused rather than approved under its provisional number.
        QString number;
        if (anyRow(QStringLiteral("SELECT REGN_NO FROM FANCY_REGISTER WHERE REGN_NO = ?"), {strRegNo})) {
            number = strRegNo;
        } else {
            const db::Recordset owner =
                gCnn.query(QStringLiteral("SELECT REGN_NO, REGN_TYPE, VH_CLASS FROM OWNER WHERE REGN_NO = ?"),
                           {strRegNo});
            if (!hasRow(owner))
                return QStringLiteral("Error: The vehicle %1 is not in the register.")
                    .arg(strRegNo.trimmed());
            if (owner.text(QStringLiteral("REGN_TYPE")) == QLatin1String("O")) {
                number = owner.text(QStringLiteral("REGN_NO"));
            } else {
                const QString series = seriesOfClass(owner.field(QStringLiteral("VH_CLASS")).toInt(),
                                                     Main::getServerDate(), "TEMP_VCH_SERIES");
                if (!series.isEmpty())
                    number = getVehicleNumber(series);
            }
        }
        if (number.isEmpty())
            return kNoNumber;
        // The renumbering gives the queue row its number with every other table.
        const QString today = rt::formatDate(rt::Clock::today());
        if (number != strRegNo) {
            ChangeRegNo(number, strRegNo, today);
        } else {
            // A registration dated today runs from today by the rule of the
            // class (a transport vehicle keeps the validity its test gave).
            if (const QDate validity = validityOf(number, 0, rt::Clock::today()).day; validity.isValid())
                gCnn.execute(QStringLiteral("UPDATE OWNER SET REGN_DT = ?, FIT_DT = ? WHERE REGN_NO = ?"),
                             {dateValue(today), validity, number});
            else
                gCnn.execute(QStringLiteral("UPDATE OWNER SET REGN_DT = ? WHERE REGN_NO = ?"),
                             {dateValue(today), number});
        }
        transaction.commit();
        return QStringLiteral("VerifySuccess-") + number;
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsRegistration::getVehicleNumber(const QString &strCategory) const
{
    const bool temporary = strCategory == QLatin1String("TM");
    try {
        db::Transaction transaction(gCnn);
        // Touching the series row first holds it for the rest of the caller's
        // transaction on the servers (the embedded database holds its write
        // lock from the start), so two approvals never compute the same number.
        gCnn.execute(QStringLiteral("UPDATE UP_MAST SET NUM = NUM WHERE CAT = ?"), {strCategory});
        // Each attempt either answers or moves the series one number on, and a
        // series past 9999 answers nothing: the loop cannot run away.
        for (;;) {
            const db::Recordset series =
                gCnn.query(QStringLiteral("SELECT * FROM UP_MAST WHERE CAT = ?"), {strCategory});
            if (!hasRow(series) || series.field(QStringLiteral("NUM")).toLongLong() > kLastNumber) {
                transaction.commit();
                return {};
            }
            const QString candidate = candidateOf(series);
            if (candidate.isEmpty()) {
                transaction.commit();
                return {};
            }
            bool taken;
            if (temporary) {
                taken = anyRow(QStringLiteral("SELECT TMP_REGN_NO FROM TEMP_OWNER WHERE TMP_REGN_NO = ?"),
                               {candidate});
            } else {
                // Held anywhere (a vehicle gone with its no-objection
                // certificate, a choice number bought, a number withheld, ...):
                // a series renewed onto letters used before hands out none of them again.
                taken = NumberHolders::takenForAllotment(candidate);
            }
            if (!taken) {
                transaction.commit();
                return candidate;
            }
            if (gCnn.execute(QStringLiteral("UPDATE UP_MAST SET NUM = NUM + 1 WHERE CAT = ?"),
                             {strCategory}) < 1) {
                transaction.commit();
                return {};
            }
        }
    } catch (const db::DbError &) {
        // A look-up that fails allots nothing; the caller refuses or rolls back.
        return {};
    }
}

QString clsRegistration::temporaryNumber() const
{
    return getVehicleNumber(QStringLiteral("TM"));
}

QString clsRegistration::getLastRunningNo(int intVhClass) const
{
    const QString series = seriesOfClass(intVhClass, rt::formatDate(rt::Clock::today()), "VCH_SERIES");
    return series.isEmpty() ? QString() : getVehicleNumber(series);
}

bool clsRegistration::getVchNo() const
{
    return !getVehicleNumber(QStringLiteral("AL")).isEmpty();
}
