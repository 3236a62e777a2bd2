// A permit's authorisations: those of a national goods permit for other
// states (AUTH) and the permit's own, numbered authorisations (P_AUTH).
#include "permits/PermitDates.h"
#include "permits/PermitRecords.h"
#include "permits/PermitRights.h"
#include "permits/PermitTransactions.h"
#include "permits/clsPermit1.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

using RegisterSql::dateValue;

namespace {

// A date column's value as the screens show it; its text when it holds no date.
QString shownDate(const db::Field &field)
{
    const QDate date = field.toDate();
    return date.isValid() ? rt::formatDate(date) : field.toString();
}

// The permit's current own authorisation (the one that ends last).
db::Recordset currentOwnAuthorisation(const QString &pmtNo)
{
    // Callers read only the first row, so the descending order is what picks the authorisation:
    // with ends of 31 March 2023 and 31 March 2024, the 2024 row comes first. Between two rows
    // with the same end the query sets no order.
    return gCnn.query(
        QStringLiteral("SELECT AUTH_NO, AUTH_TO FROM P_AUTH WHERE PMT_NO = ? ORDER BY AUTH_TO DESC"),
        {pmtNo});
}

} // namespace

// Stores the whole list or none of it: the new rows and the clearing out of ended ones share one
// transaction, so a refusal on the third authorisation also drops the first two. The result is the
// word "commit" or the failure's text.
QString clsPermit1::updtAuthDet(const QList<permits::Authorisation> &colAuth, const QString &strPmtNo,
                                const QString &strOpDate) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        const QDate today = permits::requireEntryDay(strOpDate);
        // Each element is copied because the caller's list is const and the issue date is cleared
        // below.
        for (permits::Authorisation authorisation : colAuth) {
            // Only a backlog entry records when an authorisation was issued.
            authorisation.strIssueDt.clear();
            permits::insertAuthorisation(strPmtNo, authorisation, today);
        }
        // Authorisations that have ended, of every permit, leave for their history.
        const QVariantList ended{Main::serverDate()};
        // The copy must come before the delete, which would otherwise leave nothing to copy. Both
        // statements bind the same date value, so they agree on the cutoff even if midnight passes
        // between them. An end equal to the server's date already counts as ended.
        permits::copyRows(QStringLiteral("AUTH"), QStringLiteral("AUTH_HIST"), QStringLiteral("AUTH_TO <= ?"),
                          ended);
        gCnn.execute(QStringLiteral("DELETE FROM AUTH WHERE AUTH_TO <= ?"), ended);
        transaction.commit();
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        return permits::failureText(error.description());
    }
}

QString clsPermit1::getHSATo(const QString &strRegnNo) const
{
    // The outer query repeats the purpose and type conditions because the vehicle may have paid
    // other fees on that same latest day. If several lines match, the one with the lowest RECP_NO
    // is read.
    const db::Recordset rs = gCnn.query(
        QStringLiteral(
            "SELECT RECP_DT, PMT_VAL FROM PMTFEE WHERE VEH_NO = ? AND PCODE = 112 AND FEE_PUR = 912 "
            "AND RECP_DT = (SELECT MAX(RECP_DT) FROM PMTFEE WHERE VEH_NO = ? AND PCODE = 112 AND "
            "FEE_PUR = 912) ORDER BY RECP_NO"),
        {strRegnNo, strRegnNo});
    if (rs.eof())
        return {};
    const QDate received = rs.field(QStringLiteral("RECP_DT")).toDate();
    const db::Field validity = rs.field(QStringLiteral("PMT_VAL"));
    // The home-state authorisation is renewed year by year: the fee buys 12
    // months whatever its line's validity holds (a line written with the
    // permit's own validity would otherwise stretch it to the permit's
    // term); a line whose validity was never filled bought nothing.
    if (!received.isValid() || validity.isNull() || validity.toString().trimmed().isEmpty())
        return {};
    // The day of receipt is the first day covered, hence the step back: a fee received on 10 April
    // 2023 gives 9 April 2024.
    return rt::formatDate(rt::addMonths(received, 12).addDays(-1));
}

db::Recordset clsPermit1::getAuthorizationDtlsNo(const QString &strPmtNo) const
{
    return getStateAuthDet(strPmtNo);
}

db::Recordset clsPermit1::getHSAValidity(const QString &strPmtNo) const
{
    return Main::openRecordset(
        QStringLiteral(
            "SELECT * FROM P_AUTH WHERE PMT_NO = ? AND AUTH_TO = (SELECT MAX(AUTH_TO) FROM AUTH WHERE "
            "PERM_NO = ?)"),
        {strPmtNo, strPmtNo});
}

// The end date must match exactly. Text that yields no date is bound as null, and an SQL
// comparison with null finds no rows.
db::Recordset clsPermit1::getAuthCntStat(const QString &strPmtNo, const QString &strAuthTo) const
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM AUTH WHERE PERM_NO = ? AND AUTH_TO = ? ORDER BY A_STATE"),
        {strPmtNo, dateValue(strAuthTo)});
}

// The argument is matched against PMT_NO. A new permit waits there under its receipt number until
// approval renumbers it; from then on only the permit's own number finds the row.
QString clsPermit1::getHSATo2(const QString &strReceiptno) const
{
    const db::Recordset rs = currentOwnAuthorisation(strReceiptno);
    return rs.eof() ? QString() : shownDate(rs.field(QStringLiteral("AUTH_TO")));
}

// Gives the number from the row whose end getHSATo2 shows, or an empty string when there is none.
QString clsPermit1::getHSATo3(const QString &strReceiptno) const
{
    const db::Recordset rs = currentOwnAuthorisation(strReceiptno);
    return rs.eof() ? QString() : rs.text(QStringLiteral("AUTH_NO"));
}

QString clsPermit1::updtNatPmtHSA(const QString &strPmtNo, const QString &strAuthFr, const QString &strAuthTo,
                                  const QString &strAuthNo, const QString &strRcptNo) const
{
    try {
        db::Transaction transaction(gCnn);
        // The right is checked before the fee is used or a row replaced.
        permits::requireEntryRight(913);
        // The fee is that of the vehicle holding the permit.
        const db::Recordset holder = gCnn.query(
            QStringLiteral("SELECT P_REG_NO FROM %1 WHERE PMT_NO = ? UNION SELECT P_REG_NO FROM %2 "
                           "WHERE PMT_NO = ?")
                .arg(permits::liveTable(permits::Kind::Goods), permits::liveTable(permits::Kind::Passenger)),
            {strPmtNo, strPmtNo});
        const QString vehicle = holder.eof() ? QString() : holder.text(QStringLiteral("P_REG_NO"));
        // The fee is used inside the transaction, so if the dates are refused in the next step,
        // the commit is never reached and the fee's use is not kept.
        FeeUse::usePermitFee(FeeUse::PermitFee(strRcptNo, vehicle).ofPurpose(913));
        permits::replaceOwnAuthorisation(strPmtNo, strAuthNo,
                                         permits::requireOwnAuthorisation(strAuthFr, strAuthTo, strPmtNo),
                                         QStringLiteral("HS"));
        transaction.commit();
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        return permits::failureText(error.description());
    }
}

db::Recordset clsPermit1::getNPDraftDetails(const QString &strStateCd, const QString &strRcvdFr,
                                            const QString &strRcvdTo, const QString &strRegnNo) const
{
    // These are inner joins: an authorisation appears only if both its state code and its goods
    // permit are found, and a permit authorised for three states gives three rows.
    QString sql = QStringLiteral("SELECT * FROM STATE_CD, AUTH, GOODS_PERMIT WHERE GOODS_PERMIT.PMT_NO = "
                                 "AUTH.PERM_NO AND AUTH.A_STATE = STATE_CD.CODE");
    // Values must be appended in the order their placeholders join the text. With a state and a
    // vehicle but no period, the list holds just those two, in that order.
    QVariantList params;
    if (!strStateCd.isEmpty()) {
        sql += QStringLiteral(" AND AUTH.A_STATE = ?");
        params << strStateCd;
    }
    // A period needs both of its ends.
    if (!strRcvdFr.isEmpty() && !strRcvdTo.isEmpty()) {
        sql += QStringLiteral(" AND AUTH.OP_DT BETWEEN ? AND ?");
        params << dateValue(strRcvdFr) << dateValue(strRcvdTo);
    }
    if (!strRegnNo.isEmpty()) {
        sql += QStringLiteral(" AND GOODS_PERMIT.P_REG_NO = ?");
        params << strRegnNo;
    }
    return Main::openRecordset(sql + QStringLiteral(" ORDER BY AUTH.OP_DT, AUTH.PERM_NO, AUTH.A_STATE"),
                               params);
}

db::Recordset clsPermit1::getAuthDet(const QString &strPmtNo) const
{
    // The number is bound twice because the latest end must be sought within this permit alone;
    // another permit's later end would leave no match. Authorisations sharing that end are all
    // returned.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM P_AUTH WHERE PMT_NO = ? AND AUTH_TO = (SELECT MAX(AUTH_TO) FROM P_AUTH "
                       "WHERE PMT_NO = ?)"),
        {strPmtNo, strPmtNo});
}

db::Recordset clsPermit1::getStateAuthDet(const QString &strPmtNo) const
{
    // Earliest end first, the reverse of currentOwnAuthorisation, so the current authorisation is
    // the last row here.
    return Main::openRecordset(QStringLiteral("SELECT * FROM P_AUTH WHERE PMT_NO = ? ORDER BY AUTH_TO"),
                               {strPmtNo});
}

db::Recordset clsPermit1::getStateAuthDraftDetails(const QString &strPmtNo) const
{
    return getAuthorizationDtls(strPmtNo);
}
