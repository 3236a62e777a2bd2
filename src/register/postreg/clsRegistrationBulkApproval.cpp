// clsRegistration: the smart-card conversion's decision and the approval of
// many transactions at once.
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"
#include "register/postreg/ServiceWriter.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"

namespace {

constexpr int kNewRegistration = 19;
constexpr int kSmartCard = 88;

// Entry i (1 to count) of an array whose position 0 is not used.
template <typename T> const T &at(const QList<T> &items, int i)
{
    if (i < 0 || i >= items.size())
        throw db::DbError(QStringLiteral("Subscript out of range"));
    return items[i];
}

} // namespace

QString clsRegistration::updateConvPaperRCToSC(const QString &strVerifyFlag, const QString &strVerifyComments,
                                               const QString &strUsrName, const QString &strOpDt,
                                               const QString &strRecpNo, const QString &strRegNo) const
{
    try {
        // Nothing in the program queues a smart-card conversion, so the
        // decision is taken whether or not its queue row is there.
        const QString refusal = decisionRefusal(strRecpNo, strRegNo, kSmartCard, strUsrName, false);
        if (!refusal.isEmpty())
            return refusal;
        db::Transaction transaction(gCnn);
        recordDecision(strRecpNo, strRegNo, kSmartCard, strVerifyFlag, strVerifyComments, strUsrName,
                       strOpDt);
        gCnn.execute(QStringLiteral("UPDATE ACCOUNT SET FLAG = 1 WHERE PUR_CD = 88 AND A_REG_NO = ?"),
                     {strRegNo});
        transaction.commit();
        return QStringLiteral("VerifySuccess");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsRegistration::getSmartCardDetail(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM SMART_CARD WHERE VEHREGNO = ?"), {strRegnNo});
}

QString clsRegistration::ApproveManyTrans(bool blnNewRegn, bool blnNewPermit, bool blnNewFc,
                                          const QStringList &strRecpNos, const QStringList &strRegnNos,
                                          const QList<int> &intPurCds, const QString &strUserName,
                                          const QString &strOldCaseFlg, int intPurCd, int,
                                          int intNoOfRecpts) const
{
    const auto refusal = [&](int purCd) {
        return decisionRefusal(QString(), QString(), purCd, strUserName, false);
    };
    try {
        if (blnNewRegn) {
            if (const QString refused = refusal(kNewRegistration); !refused.isEmpty())
                return refused;
            QStringList numbers;
            for (int i = 1; i <= intNoOfRecpts; ++i)
                numbers.append(at(strRegnNos, i));
            db::Transaction transaction(gCnn);
            const db::Recordset owners =
                gCnn.query(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO IN (%1)")
                               .arg(numbers.isEmpty() ? QStringLiteral("NULL")
                                                      : RegisterSql::placeholders(numbers.size())),
                           RegisterSql::values(numbers));
            QStringList found;
            for (db::Recordset rs = owners; RegisterSql::hasRow(rs); rs.moveNext())
                found.append(rs.text(QStringLiteral("REGN_NO")));
            for (const QString &oldNo : std::as_const(found)) {
                // A bought choice number stays; any other vehicle takes the
                // next number of the office's running series.
                const QString newNo =
                    RegisterSql::anyRow(
                        QStringLiteral("SELECT REGN_NO FROM FANCY_REGISTER WHERE REGN_NO = ?"), {oldNo})
                        ? oldNo
                        : getVehicleNumber(QStringLiteral("AL"));
                if (newNo.isEmpty())
                    return ServiceWriter::noVehicleNumber();
                gCnn.execute(QStringLiteral(
                                 "UPDATE VERIFY_DTLS SET REGN_NO = ?, VERIFIED_FLAG = 'Y', VERIFIED_BY = ?, "
                                 "VERIFIED_ON = ? WHERE PUR_CD = 19 AND REGN_NO = ?"),
                             {newNo, strUserName, rt::Clock::today(), oldNo});
                if (newNo != oldNo)
                    ChangeRegNo(newNo, oldNo, QString());
            }
            transaction.commit();
        }
        if (blnNewFc) {
            if (const QString refused = refusal(intPurCd); !refused.isEmpty())
                return refused;
            db::Transaction transaction(gCnn);
            for (int i = 1; i <= intNoOfRecpts; ++i)
                gCnn.execute(
                    QStringLiteral(
                        "UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'Y' WHERE PUR_CD = ? AND RCPT_NO = ?"),
                    {intPurCd, at(strRecpNos, i)});
            transaction.commit();
        }
        if (blnNewRegn || blnNewFc || blnNewPermit || strOldCaseFlg != QLatin1String("R"))
            return {};

        db::Transaction transaction(gCnn);
        for (int i = 1; i <= intNoOfRecpts; ++i) {
            const int purCd = intPurCd != 0 ? intPurCd : at(intPurCds, i);
            if (const QString refused = refusal(purCd); !refused.isEmpty())
                return refused;
            gCnn.execute(
                QStringLiteral("UPDATE VERIFY_DTLS SET VERIFIED_FLAG = 'Y' WHERE REGN_NO = ? AND PUR_CD = ? "
                               "AND RCPT_NO = ?"),
                {at(strRegnNos, i), purCd, at(strRecpNos, i)});
        }
        transaction.commit();
        return {};
    } catch (const db::DbError &error) {
        return error.description();
    }
}
