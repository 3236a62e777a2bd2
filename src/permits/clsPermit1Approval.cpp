// The approval of queued permit transactions: the officer's decision, and on
// approval the transaction applied (a new permit's number, a renewal, a
// replacement of the vehicle, a variation, a permit's new number).
#include "permits/PermitRecords.h"
#include "permits/PermitTransactions.h"
#include "permits/clsPermit1.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <optional>

namespace {

// The approval list's menu item; its permission row names the purposes a user may decide.
const QString kApprovalMenu = QStringLiteral("mnuGrntAprov");

// Gives the permit rows that carry number from their new number, with their
// authorisations (and, for a new permit, its temporary permit); answers the
// permit rows renumbered.
qint64 renumber(const QString &from, const QString &to, bool withTemporary)
{
    qint64 permits = 0;
    for (const char *table : {"PERMIT", "GOODS_PERMIT"})
        permits += gCnn.execute(
            QStringLiteral("UPDATE %1 SET PMT_NO = ? WHERE PMT_NO = ?").arg(QLatin1String(table)),
            {to, from});
    gCnn.execute(QStringLiteral("UPDATE AUTH SET PERM_NO = ? WHERE PERM_NO = ?"), {to, from});
    if (withTemporary)
        permits +=
            gCnn.execute(QStringLiteral("UPDATE PERMIT_TEMP SET PMT_NO = ? WHERE PMT_NO = ?"), {to, from});
    gCnn.execute(QStringLiteral("UPDATE P_AUTH SET PMT_NO = ? WHERE PMT_NO = ?"), {to, from});
    return permits;
}

// The series a new permit's number comes from: the type's without category
// for type 103 and for type 102 of category 5, 6 or 7; the type's of the
// category for purpose 901 and for types issued under no other series;
// otherwise (915 and 916 of the usual types) that of temporary permits.
std::pair<int, int> seriesOfNewPermit(int purCd, int type, int category)
{
    if (type == 103 || (type == 102 && (category == 5 || category == 6 || category == 7)))
        return {type, 0};
    static const QList<int> usual = {101, 102, 107, 111, 112, 115};
    if (purCd == 901 || !usual.contains(type))
        return {type, category};
    return {105, 0};
}

// The values of a transaction that waits with its entry in TEMP_APROVE, as
// the officer's screen hands them, in the text its entry parked; none for a
// transaction that keeps no values there.
std::optional<QString> shownEntry(const clsPermit1::Approval &a)
{
    return permits::parkedText(a.intPurCd, a.strRen, a.strRep, a.strVar);
}

QString categoryText(const QVariant &category)
{
    return category.toInt() > 0 ? QString::number(category.toInt()) : QString();
}

QString dayText(const QVariant &day)
{
    const QVariant date = RegisterSql::dateValue(day.toString());
    return date.isNull() ? day.toString().left(10) : date.toDate().toString(Qt::ISODate);
}

// The transactions that keep no values in TEMP_APROVE are approved on what
// their entry stored elsewhere: the officer's values must be those, else the
// queue's refusal names the change. A new permit waits under its receipt
// (its type, and a passenger permit's category, choose its series); a new
// number is recorded for the permit its entry named; a renewal the entry
// applied at once is approved as it was applied.
void requireStoredTransaction(const clsPermit1::Approval &a)
{
    QStringList now;
    QStringList seen;
    switch (a.intPurCd) {
    case 901:
    case 915:
    case 916: {
        const db::Recordset stored =
            gCnn.query(QStringLiteral("SELECT TYPE, PMT_CATG FROM PERMIT WHERE PMT_NO = ? UNION ALL "
                                      "SELECT TYPE, NULL FROM GOODS_PERMIT WHERE PMT_NO = ? UNION ALL "
                                      "SELECT PMT_TYPE, NULL FROM PERMIT_TEMP WHERE PMT_NO = ?"),
                       {a.strRcptNo, a.strRcptNo, a.strRcptNo});
        if (stored.eof())
            return; // the approval itself refuses: no permit waits under the receipt
        now << stored.text(QStringLiteral("TYPE"));
        seen << QString::number(a.intPmtType);
        if (a.intPmtType < 110 && !stored.field(QStringLiteral("PMT_CATG")).isNull()) {
            now << categoryText(stored.field(QStringLiteral("PMT_CATG")).value());
            seen << categoryText(a.intPmtcatg);
        }
        break;
    }
    case 909: {
        const db::Recordset stored = gCnn.query(
            QStringLiteral("SELECT PMT_NO, REGN_NO FROM PERMIT_PER WHERE RECP_NO = ?"), {a.strRcptNo});
        if (stored.eof())
            ApprovalQueue::requireShownEntry(a.strRcptNo, a.intPurCd, QString(), true);
        const QString pmtNo = stored.text(QStringLiteral("PMT_NO"));
        now << pmtNo;
        seen << a.strOldPmtNo;
        const db::Recordset permit =
            gCnn.query(QStringLiteral("SELECT TYPE, PMT_CATG FROM PERMIT WHERE PMT_NO = ? UNION ALL "
                                      "SELECT TYPE, NULL FROM GOODS_PERMIT WHERE PMT_NO = ?"),
                       {pmtNo, pmtNo});
        if (!permit.eof()) {
            now << permit.text(QStringLiteral("TYPE"))
                << categoryText(permit.field(QStringLiteral("PMT_CATG")).value());
            seen << QString::number(a.intPmtType)
                 << (a.intPmtType < 110 ? categoryText(a.intPmtcatg) : QString());
        }
        break;
    }
    case 902: {
        const db::Recordset stored = gCnn.query(
            QStringLiteral("SELECT PMT_NO, REGN_NO FROM PERMIT_RENEW WHERE RECP_NO = ?"), {a.strRcptNo});
        if (stored.eof())
            ApprovalQueue::requireShownEntry(a.strRcptNo, a.intPurCd, QString(), true);
        const QString pmtNo = stored.text(QStringLiteral("PMT_NO"));
        const QString regnNo = stored.text(QStringLiteral("REGN_NO"));
        now << pmtNo << regnNo;
        seen << a.strOldPmtNo << a.strRegnNo;
        const db::Recordset permit = gCnn.query(
            QStringLiteral("SELECT VAL_FR, VAL_TO FROM %1 WHERE PMT_NO = ? AND P_REG_NO = ?")
                .arg(a.intPmtType < 110 ? QStringLiteral("PERMIT") : QStringLiteral("GOODS_PERMIT")),
            {pmtNo, regnNo});
        if (!permit.eof()) {
            now << dayText(permit.field(QStringLiteral("VAL_FR")).value())
                << dayText(permit.field(QStringLiteral("VAL_TO")).value());
            seen << dayText(a.strRen.value(0)) << dayText(a.strRen.value(1));
        }
        break;
    }
    default:
        return;
    }
    ApprovalQueue::requireShownValues(a.strRcptNo, now, seen);
}

} // namespace

QString clsPermit1::updateApproval(const Approval &a) const
{
    // Only exactly "N" asks for a disapproval, and it must say why.
    const bool disapprove = a.strApprove == QLatin1String("N");
    try {
        if (disapprove && a.strReason.trimmed().isEmpty())
            return QStringLiteral("Error A disapproval needs its reason.");
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({kApprovalMenu}, a.intPurCd);
        // The queue row is decided first, in the logged-in officer's name: of
        // two officers deciding at once, the second finds it decided and
        // nothing of his decision is written.
        const QString refusal = ApprovalQueue::recordDecision(
            a.strRcptNo, QString(), a.intPurCd, disapprove ? QStringLiteral("N") : QStringLiteral("Y"),
            disapprove ? a.strReason : QString(), permits::operatorId(), rt::formatDate(Main::serverDate()));
        if (!refusal.isEmpty())
            return refusal;
        // An approval applies the entry the clerk stored, as the officer saw it.
        if (!disapprove) {
            const bool parked = ApprovalQueue::hasEntry(a.strRcptNo, a.intPurCd);
            const std::optional<QString> shown = shownEntry(a);
            if (parked && shown)
                ApprovalQueue::requireShownEntry(a.strRcptNo, a.intPurCd, *shown, true);
            else
                requireStoredTransaction(a);
        }
        if (disapprove) {
            // The entered values and any permit rows wait on under the receipt.
            transaction.commit();
            return QStringLiteral("commit");
        }
        switch (a.intPurCd) {
        case 901:
        case 915:
        case 916: {
            const auto [type, category] = seriesOfNewPermit(a.intPurCd, a.intPmtType, a.intPmtcatg);
            const QString number = newPermitNo(type, category);
            if (number.isEmpty())
                throw db::DbError(QStringLiteral("Permit type %1 has no number series.").arg(type));
            // A national permit (112) and an all-India tourist permit (103)
            // take their authorisation's number now.
            if (a.intPurCd == 901 && (a.intPmtType == 112 || a.intPmtType == 103)) {
                const QString authNo = takeTransNo(912);
                if (authNo.isEmpty())
                    throw db::DbError(
                        QStringLiteral("There is no series of authorisation numbers (purpose 912)."));
                if (a.intPmtType == 103)
                    gCnn.execute(QStringLiteral("UPDATE P_AUTH SET AUTH_NO = ? WHERE AUTH_NO = ?"),
                                 {authNo, a.strRcptNo});
                else
                    // The home-state authorisation runs from today to a real end.
                    permits::insertOwnAuthorisation(
                        number, authNo,
                        permits::requireOwnAuthorisation(rt::formatDate(Main::serverDate()), a.strAuthTo,
                                                         number),
                        QStringLiteral("HS"));
            }
            // The permit waited under its receipt number; it leaves that number for its own.
            if (renumber(a.strRcptNo, number, true) == 0)
                throw db::DbError(QStringLiteral("No permit waits under receipt %1.").arg(a.strRcptNo));
            transaction.commit();
            return number;
        }
        case 902:
            permits::renewPermit(a.intPmtType, a.strOldPmtNo, a.strRegnNo, a.strRen, a.strRcptNo);
            break;
        case 905:
            // With the switch off the entry moved the permit already.
            if (approvalSwitchOn())
                permits::moveToReplacingVehicle(a.strRegnNo, a.strRep, a.strRcptNo);
            break;
        case 907:
            if (approvalSwitchOn())
                permits::varyPermit(a.intPmtType, a.strOldPmtNo, a.strRegnNo, a.strVar, a.strRcptNo);
            break;
        case 909: {
            const QString number = newPermitNo(a.intPmtType, a.intPmtcatg);
            if (number.isEmpty())
                throw db::DbError(QStringLiteral("Permit type %1 has no number series.").arg(a.intPmtType));
            if (renumber(a.strOldPmtNo, number, false) == 0)
                throw db::DbError(
                    QStringLiteral("There is no permit %1 to give a new number.").arg(a.strOldPmtNo));
            break;
        }
        default:
            break;
        }
        ApprovalQueue::takeEntry(a.strRcptNo, a.intPurCd);
        transaction.commit();
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        // The queue's own refusals ("Error: ...") reach the officer as they stand.
        return permits::failureText(error.description());
    }
}
