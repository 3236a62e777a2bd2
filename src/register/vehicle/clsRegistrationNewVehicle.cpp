// clsRegistration: the checks and look-ups a new vehicle needs before its fee.
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Numbers.h"

using RegisterSql::anyRow;
using RegisterSql::hasRow;

bool clsRegistration::chkOwnerFitness(const QString &strChasisNo, bool blnNewVehicle) const
{
    // A read that fails counts as a hit: better to stop a fee than to take it twice.
    auto found = [](const QString &sql, const QString &chassis) {
        try {
            return anyRow(sql, {chassis});
        } catch (const db::DbError &) {
            return true;
        }
    };
    // The row a non-transport inspection creates carries its receipt in both keys and does not count.
    bool answer =
        found(QStringLiteral("select * from owner where chasi_no = ? and regn_no <> rcpt_no"), strChasisNo);
    // Nor may a vehicle row of the chassis whose registration fee is on record,
    // however the fee was paid: a line of this office's receipt (fee-exempt
    // lines carry 0) or a payment at another office. A fee whose new
    // registration was disposed of or rejected no longer counts: the vehicle
    // went back to its inspection and pays again.
    if (!answer)
        answer =
            found(QStringLiteral(
                      "SELECT O.REGN_NO FROM OWNER O WHERE O.CHASI_NO = ? AND "
                      "EXISTS (SELECT A.RECP_NO FROM ACCOUNT A WHERE A.A_REG_NO = O.REGN_NO "
                      "AND A.PUR_CD = 19 AND NOT EXISTS (SELECT V.RCPT_NO FROM VERIFY_DTLS V "
                      "WHERE V.RCPT_NO = A.RECP_NO AND V.PUR_CD = 19 AND V.VERIFIED_FLAG = 'R' AND NOT ") +
                      ApprovalQueue::otherOfficeRowSql(QStringLiteral("V")) + QStringLiteral("))"),
                  strChasisNo);
    // Another office's payment is named by its entry as the clerk typed its
    // number: its disposal is found by the number as people mean it.
    if (!answer) {
        try {
            for (db::Recordset paid = Main::openRecordset(
                     QStringLiteral("SELECT O.REGN_NO, P.OFF_RCPT_NO FROM OWNER O, OTH_OFF_PAYMENT P WHERE "
                                    "O.CHASI_NO = ? AND P.VEH_NO = O.REGN_NO AND P.PUR_CD = 19"),
                     {strChasisNo});
                 !answer && hasRow(paid); paid.moveNext())
                answer = !ApprovalQueue::otherOfficeStates(paid.text(QStringLiteral("REGN_NO")), 19,
                                                           paid.text(QStringLiteral("OFF_RCPT_NO")), false)
                              .contains(QStringLiteral("R"));
        } catch (const db::DbError &) {
            answer = true;
        }
    }
    if (!blnNewVehicle && found(QStringLiteral("select * from fitness_fee where chasi_no = ?"), strChasisNo))
        answer = true;
    return answer;
}

db::Recordset clsRegistration::getNewComVehRec(const QString &strChasisNo, bool blnChkVerify,
                                               bool blnOtherOff, bool blnChkOnlyFitFee) const
{
    if (blnOtherOff)
        return Main::openRecordset(QStringLiteral("select * from fitness_info where f_chasi_no = ?"),
                                   {strChasisNo});
    if (blnChkVerify)
        // The approval row must be the one of this very inspection (its number and fee receipt).
        return Main::openRecordset(
            QStringLiteral("SELECT FITNESS_INFO.* FROM FITNESS_INFO, VERIFY_DTLS "
                           "WHERE VERIFY_DTLS.PUR_CD = 11 AND VERIFY_DTLS.VERIFIED_FLAG = 'Y' "
                           "AND VERIFY_DTLS.REGN_NO = FITNESS_INFO.F_REG_NO "
                           "AND VERIFY_DTLS.RCPT_NO = FITNESS_INFO.FEE_RCPT_NO "
                           "AND FITNESS_INFO.F_CHASI_NO = ?"),
            {strChasisNo});
    if (blnChkOnlyFitFee)
        return Main::openRecordset(QStringLiteral("select * from fitness_fee where chasi_no = ?"),
                                   {strChasisNo});
    return Main::openRecordset(
        QStringLiteral("select fitness_fee.appl_name, fitness_info.* from fitness_info, fitness_fee "
                       "where fitness_fee.chasi_no = fitness_info.f_chasi_no and f_chasi_no = ?"),
        {strChasisNo});
}

bool clsRegistration::chkOtherState(const QString &strVehNo) const
{
    return anyRow(QStringLiteral("select * from other_stat_veh where old_regn_no = ?"), {strVehNo});
}

bool clsRegistration::chkReplacement(const QString &strVehNo) const
{
    return anyRow(QStringLiteral("select * from veh_conversion where old_regn_no = ?"), {strVehNo});
}

db::Recordset clsRegistration::getHeadAcct(int intPur_Cd) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM ACTION_HEAD WHERE PUR_CD = ?"), {intPur_Cd});
}

db::Recordset clsRegistration::getOldStatVehNo(const QString &strNewVehNo) const
{
    return Main::openRecordset(QStringLiteral("select * from other_stat_veh where new_regn_no = ?"),
                               {strNewVehNo});
}

db::Recordset clsRegistration::getVehReplDtl(const QString &strNewVehNo) const
{
    return Main::openRecordset(QStringLiteral("select * from veh_conversion where new_regn_no = ?"),
                               {strNewVehNo});
}

double clsRegistration::calcP1Tax(int intVhClass) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("select tamt from p1_tax where vh_class = ?"), {intVhClass});
    if (!hasRow(rs))
        return 0;
    if (rs.field(0).isNull())
        throw db::DbError(QStringLiteral("Invalid use of Null"));
    return rs.field(0).toDouble();
}

db::Recordset clsRegistration::calcPStax(int intSeat) const
{
    return Main::openRecordset(QStringLiteral("select * from ps_tax where lseat <= ? and useat >= ?"),
                               {intSeat, intSeat});
}

db::Recordset clsRegistration::calcGDtax() const
{
    return Main::openRecordset(QStringLiteral("select * from gd_tax"));
}

std::optional<double> clsRegistration::getFancyFee(const QString &strFancyNo, int,
                                                   const QString &strLastRunningNo) const
{
    const qint64 last = qint64(rt::val(strLastRunningNo.right(4)));
    const qint64 chosen = qint64(rt::val(strFancyNo.right(4)));
    qint64 distance = chosen - last + 1;
    if (strFancyNo.left(6) != strLastRunningNo.left(6))
        distance += 9999;
    if (distance < 0)
        distance = 0;

    db::Recordset rs;
    try {
        rs = gCnn.query(QStringLiteral("SELECT * FROM FANCY_FEE"));
    } catch (const db::DbError &) {
        // No bands, no fee: answering 0 would sell the number for nothing.
        return std::nullopt;
    }
    double fee = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const db::Field lowNo = rs.field(QStringLiteral("L_REGN_NO"));
        const db::Field highNo = rs.field(QStringLiteral("U_REGN_NO"));
        const db::Field lowDiff = rs.field(QStringLiteral("L_DIFF_REGN_NO"));
        const db::Field highDiff = rs.field(QStringLiteral("U_DIFF_REGN_NO"));
        if (lowNo.isNull() || highNo.isNull() || lowDiff.isNull() || highDiff.isNull())
            continue;
        // Running numbers stay below 10,000, so the conversion is exact.
        const auto chosenNo = static_cast<double>(chosen);
        const auto gap = static_cast<double>(distance);
        if (chosenNo < lowNo.toDouble() || chosenNo > highNo.toDouble() || gap < lowDiff.toDouble() ||
            gap > highDiff.toDouble())
            continue;
        const db::Field rate = rs.field(QStringLiteral("RATE"));
        if (rate.isNull())
            return std::nullopt;
        const double unit = rs.field(QStringLiteral("NO_OF_DIFF_REGN_UNIT")).toDouble();
        if (unit > 0) {
            const qint64 divisor = rt::roundHalfEven(unit);
            if (divisor == 0)
                return std::nullopt; // a unit below one half: division by zero
            const qint64 units = rt::roundHalfEven(double(distance) - lowDiff.toDouble() + 1) / divisor;
            fee += rate.toDouble() * double(units);
        } else {
            fee += rate.toDouble();
        }
    }
    return fee;
}

db::Recordset clsRegistration::getTrAxle_Temp(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("select * from TEMP_APROVE_TRAILER where regn_no = ?"),
                               {strRegnNo});
}
