// The issue of passenger, goods and temporary permits against their paid fee
// receipt, the backlog entry of permits issued before the office kept them,
// their correction, and the move of a vehicle's permits to history.
#include "permits/PermitDates.h"
#include "permits/PermitRights.h"
#include "permits/PermitTransactions.h"
#include "permits/clsPermit1.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/queue/ApprovalQueue.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Numbers.h"

#include <optional>

using permits::Kind;

namespace {

QVariant positiveOrNull(int value)
{
    return value < 1 ? QVariant() : QVariant(value);
}

// An office code is stored when the number it begins with is above 0.
QVariant officeCode(const QString &code)
{
    return rt::val(code) > 0 ? QVariant(code) : QVariant();
}

// Where a kind of permit is issued: its table, and the columns that name the
// fee receipt and the vehicle.
struct IssueTable
{
    QString table;
    QString receiptColumn;
    QString vehicleColumn;
};

const IssueTable kPassenger{permits::liveTable(Kind::Passenger), QStringLiteral("RECT_NO"),
                            QStringLiteral("P_REG_NO")};
const IssueTable kGoods{permits::liveTable(Kind::Goods), QStringLiteral("RECT_NO"),
                        QStringLiteral("P_REG_NO")};
const IssueTable kTemporary{QStringLiteral("PERMIT_TEMP"), QStringLiteral("RECP_NO"),
                            QStringLiteral("REGN_NO")};

// A receipt issues one permit. A permit that waits for approval stands
// under the receipt's own number and is replaced by a second entry; once it
// has a number of its own (drawn at once with the switch off, or given by
// the approval), another entry would issue a second permit beside it.
void refuseSecondIssue(const IssueTable &t, const QString &rcptNo)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT PMT_NO FROM %1 WHERE %2 = ? AND PMT_NO <> ?").arg(t.table, t.receiptColumn),
        {rcptNo, rcptNo});
    if (!rs.eof())
        throw db::DbError(QStringLiteral("Receipt %1 has already issued permit %2.")
                              .arg(rcptNo, rs.text(QStringLiteral("PMT_NO"))));
}

// The entry of this receipt and vehicle that waits for its approval under
// the receipt's own number. Another vehicle's permit whose number reads like
// the receipt (two series may meet) is not it.
QString waitingEntry(const IssueTable &t)
{
    return QStringLiteral("%1 WHERE PMT_NO = ? AND %2 = ? AND %3 = ?")
        .arg(t.table, t.receiptColumn, t.vehicleColumn);
}

bool entryWaits(const IssueTable &t, const QString &rcptNo, const QString &vehNo)
{
    return RegisterSql::anyRow(QStringLiteral("SELECT PMT_NO FROM ") + waitingEntry(t),
                               {rcptNo, rcptNo, vehNo});
}

// Removes that waiting entry, which a second entry replaces; true when there was one.
bool dropWaiting(const IssueTable &t, const QString &rcptNo, const QString &vehNo)
{
    return gCnn.execute(QStringLiteral("DELETE FROM ") + waitingEntry(t), {rcptNo, rcptNo, vehNo}) > 0;
}

// The own authorisation of that waiting entry, numbered as the receipt, as
// its permit is.
void dropWaitingAuthorisation(const QString &rcptNo)
{
    gCnn.execute(QStringLiteral("DELETE FROM P_AUTH WHERE PMT_NO = ? AND AUTH_NO = ?"), {rcptNo, rcptNo});
}

// Uses the receipt's permit fee lines (of one purpose, when given) of the
// vehicle (FeeUse::usePermitFee). A permit issues only against such a fee,
// or re-enters the permit still waiting under the receipt, whose entry used it.
void useFee(const QString &rcptNo, const QString &vehNo, std::optional<int> feePur, const IssueTable &t)
{
    if (entryWaits(t, rcptNo, vehNo))
        return;
    FeeUse::usePermitFee(FeeUse::PermitFee(rcptNo, vehNo).ofPurpose(feePur));
}

// Queues a permit entered under its receipt number for approval, once.
void queueOnce(const QString &rcptNo, const QString &vehNo, int purCd)
{
    if (!RegisterSql::anyRow(QStringLiteral("SELECT RCPT_NO FROM VERIFY_DTLS WHERE ") +
                                 ApprovalQueue::transactionRowsSql(QStringLiteral("VERIFY_DTLS"), false),
                             {rcptNo, purCd}))
        ApprovalQueue::queueTransaction(rcptNo, vehNo, purCd);
}

void requireNumber(const QString &number, int type)
{
    if (number.isEmpty())
        throw db::DbError(QStringLiteral("Permit type %1 has no number series.").arg(type));
}

} // namespace

void clsPermit1::addRouteAndConditions(ColumnValues &row, const PassengerPermitFields &p)
{
    using V = ColumnValues;
    row.add(QStringLiteral("ROUT_CTG"), V::emptyAsNull(p.strRoutCtg))
        .add(QStringLiteral("PMT_CATG"), positiveOrNull(p.intPmtcatg))
        .add(QStringLiteral("DOMAIN_CODE"), positiveOrNull(p.intDomainCode))
        .add(QStringLiteral("ROUT_CODE"), positiveOrNull(p.intRoutCode))
        .add(QStringLiteral("ROUT_LENGTH"), positiveOrNull(p.intRoutLen))
        .add(QStringLiteral("NUMBER_OF_TRIPS"), positiveOrNull(p.intNoOfTrips))
        .add(QStringLiteral("SERVICE_TYPE"), V::emptyAsNull(p.strServType))
        .add(QStringLiteral("GOODS_TO_CARRY"), V::emptyAsNull(p.strGoodsTocarry))
        .add(QStringLiteral("JORNEY_PURPOSE"), V::emptyAsNull(p.strJrneyPurpos))
        .add(QStringLiteral("PARKING"), V::emptyAsNull(p.strParking))
        .add(QStringLiteral("OTHER_REGION"), V::emptyAsNull(p.strOtherRegion))
        .add(QStringLiteral("OTHER_REGION_ROUT"), V::emptyAsNull(p.strOtherRgnRout))
        .add(QStringLiteral("APPL_NO"), V::emptyAsNull(p.strApplNo));
}

QString clsPermit1::updatePermitPasngr(PassengerPermit &p) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight(901);
        // Issued today, for a real validity; an all-India tourist permit's
        // authorisation, when it has one, for a real period too.
        const QDate issued = permits::requireIssueDay(p.strOpDate, p.strVehNo);
        const WriterGuard::Period validity = permits::requireValidity(p.strValFr, p.strValTo, p.strVehNo);
        const QVariant replaced = permits::optionalReplacementDate(p.strReplaceDt, p.strVehNo);
        const bool authorised = p.intPmtType == 103 && !p.strAuthFr.isEmpty();
        const WriterGuard::Period authorisation =
            authorised ? permits::requireOwnAuthorisation(p.strAuthFr, p.strAuthTo, p.strRcptNo)
                       : WriterGuard::Period();
        const bool waits = approvalSwitchOn();
        refuseSecondIssue(kPassenger, p.strRcptNo);
        useFee(p.strRcptNo, p.strVehNo, std::nullopt, kPassenger);
        QString number = p.strRcptNo;
        QString authNo = p.strAuthNo;
        if (waits) {
            queueOnce(p.strRcptNo, p.strVehNo, 901);
            authNo = p.strRcptNo;
        } else {
            // A contract carriage of category 6 or 7 draws from the type's series without category.
            const bool withoutCategory = p.intPmtType == 102 && (p.intPmtcatg == 6 || p.intPmtcatg == 7);
            number = newPermitNo(p.intPmtType, withoutCategory ? 0 : p.intPmtcatg);
        }
        requireNumber(number, p.intPmtType);
        // What an earlier call stored under the receipt for the vehicle is
        // replaced, with the authorisation numbered as it.
        if (dropWaiting(kPassenger, p.strRcptNo, p.strVehNo))
            dropWaitingAuthorisation(p.strRcptNo);
        const double startPoint = rt::val(p.strStartPt);
        ColumnValues row;
        row.add(QStringLiteral("P_REG_NO"), p.strVehNo)
            .add(QStringLiteral("PMT_NO"), number)
            .add(QStringLiteral("ISS_DT"), issued)
            .add(QStringLiteral("VAL_FR"), validity.from)
            .add(QStringLiteral("VAL_TO"), validity.to)
            .add(QStringLiteral("TYPE"), p.intPmtType)
            .add(QStringLiteral("SUBTYPE"), p.intPmtSubType)
            .add(QStringLiteral("RECT_NO"), p.strRcptNo)
            .add(QStringLiteral("START_POINT"), startPoint == 0 ? QVariant() : QVariant(qint64(startPoint)))
            .add(QStringLiteral("REPLACE_DATE"), replaced)
            .add(QStringLiteral("DEAL_CODE"), permits::operatorId())
            .add(QStringLiteral("OP_DATE"), issued)
            .add(QStringLiteral("PMT_ACTION"), p.strAction)
            .add(QStringLiteral("ARTO"), ColumnValues::emptyAsNull(p.intARTO));
        addRouteAndConditions(row, p);
        row.insertInto(QStringLiteral("PERMIT"), permits::requireRow);
        // An all-India tourist permit carries its authorisation.
        if (authorised)
            permits::insertOwnAuthorisation(number, authNo, authorisation, QStringLiteral("AI"));
        permits::setTransStatus(p.strVehNo, 2, p.strRcptNo, 901);
        transaction.commit();
        p.strAuthNo = authNo;
        return number;
    } catch (const db::DbError &error) {
        return permits::failureText(error.description());
    }
}

QString clsPermit1::updateGoodsPmtDetails(const GoodsPermit &g) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight(901);
        // Issued today, for a real validity; a national permit's own
        // authorisation runs from the start of it to a real end.
        const QDate issued = permits::requireIssueDay(g.strDate, g.strVehNo);
        const WriterGuard::Period validity = permits::requireValidity(g.strValFr, g.strValTo, g.strVehNo);
        const QVariant replaced = permits::optionalReplacementDate(g.strReplacementDt, g.strVehNo);
        const bool national = g.intPmtType == 112;
        const WriterGuard::Period authorisation =
            national ? permits::requireOwnAuthorisation(g.strValFr, g.strAuthTo, g.strRecptNo)
                     : WriterGuard::Period();
        const bool waits = approvalSwitchOn();
        refuseSecondIssue(kGoods, g.strRecptNo);
        useFee(g.strRecptNo, g.strVehNo, std::nullopt, kGoods);
        QString number = g.strRecptNo;
        if (waits)
            queueOnce(g.strRecptNo, g.strVehNo, 901);
        else
            number = newPermitNo(g.intPmtType, 0);
        requireNumber(number, g.intPmtType);
        // What an earlier call stored under the receipt for the vehicle is
        // replaced, with the authorisations numbered as it.
        if (dropWaiting(kGoods, g.strRecptNo, g.strVehNo)) {
            gCnn.execute(QStringLiteral("DELETE FROM AUTH WHERE PERM_NO = ?"), {g.strRecptNo});
            dropWaitingAuthorisation(g.strRecptNo);
        }
        // A national permit carries its authorisations for other states and
        // its own, numbered as the permit and starting with its validity.
        if (national) {
            for (permits::Authorisation other : g.authorisations) {
                other.strIssueDt.clear();
                permits::insertAuthorisation(number, other, issued);
            }
            permits::insertOwnAuthorisation(number, number, authorisation, QVariant());
        }
        ColumnValues()
            .add(QStringLiteral("PMT_NO"), number)
            .add(QStringLiteral("P_REG_NO"), g.strVehNo)
            .add(QStringLiteral("ISS_DT"), issued)
            .add(QStringLiteral("VAL_FR"), validity.from)
            .add(QStringLiteral("VAL_TO"), validity.to)
            .add(QStringLiteral("RECT_NO"), g.strRecptNo)
            .add(QStringLiteral("TYPE"), g.intPmtType)
            .add(QStringLiteral("REGION_CODE"), g.intRCode)
            .add(QStringLiteral("GOODS_TO_CARRY"), ColumnValues::emptyAsNull(g.strGoodsTocarry))
            .add(QStringLiteral("DEAL_CODE"), permits::operatorId())
            .add(QStringLiteral("OP_DATE"), issued)
            .add(QStringLiteral("PMT_STATUS"), QVariant())
            .add(QStringLiteral("VEH_REPLACE_ON"), replaced)
            .add(QStringLiteral("PMT_ACTION"), g.strAction)
            .add(QStringLiteral("ARTO"), officeCode(g.strArto))
            .insertInto(QStringLiteral("GOODS_PERMIT"), permits::requireRow);
        // The goods permit's issue also settles its authorisation fee's transaction.
        for (const int purCd : {901, 911})
            permits::setTransStatus(g.strVehNo, 2, g.strRecptNo, purCd);
        transaction.commit();
        return number;
    } catch (const db::DbError &error) {
        return permits::failureText(error.description());
    }
}

QString clsPermit1::updateTempPmt(const TempPermit &t) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight(t.intFeePur);
        const QDate issued = permits::requireIssueDay(t.strOpDate, t.strVehNo);
        const WriterGuard::Period validity = permits::requireValidity(t.strValFr, t.strValTo, t.strVehNo);
        refuseSecondIssue(kTemporary, t.strRcptNo);
        // Only the temporary permit's own fee line is used.
        useFee(t.strRcptNo, t.strVehNo, t.intFeePur, kTemporary);
        QString number = t.strRcptNo;
        if (approvalSwitchOn())
            queueOnce(t.strRcptNo, t.strVehNo, t.intFeePur);
        else
            number = newPermitNo(t.intPmtType, 0);
        requireNumber(number, t.intPmtType);
        dropWaiting(kTemporary, t.strRcptNo, t.strVehNo);
        ColumnValues()
            .add(QStringLiteral("PMT_NO"), number)
            .add(QStringLiteral("REGN_NO"), t.strVehNo)
            .add(QStringLiteral("PMT_TYPE"), t.intPmtType)
            .add(QStringLiteral("VAL_FR"), validity.from)
            .add(QStringLiteral("VAL_TO"), validity.to)
            .add(QStringLiteral("PURPOSE"), t.strPurJor)
            .add(QStringLiteral("ROUTE_FR"), t.strRouteFr)
            .add(QStringLiteral("ROUTE_TO"), t.strRouteTo)
            .add(QStringLiteral("OP_DT"), issued)
            .add(QStringLiteral("DEAL_CD"), permits::operatorId())
            .add(QStringLiteral("RECP_NO"), t.strRcptNo)
            .insertInto(QStringLiteral("PERMIT_TEMP"), permits::requireRow);
        permits::setTransStatus(t.strVehNo, 2, t.strRcptNo, t.intFeePur);
        transaction.commit();
        return number;
    } catch (const db::DbError &error) {
        return permits::failureText(error.description());
    }
}

db::Recordset clsPermit1::getTempPmtDetails(const QString &strVehNo, const QString &strRecpNo) const
{
    return Main::openRecordset(
        QStringLiteral(
            "SELECT * FROM PERMIT_TEMP WHERE REGN_NO = ? AND VAL_TO >= ? AND RECP_NO = ? ORDER BY VAL_TO"),
        {strVehNo, Main::serverDate(), strRecpNo});
}

QString clsPermit1::writeBackPassenger(BackPassengerPermit &p) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireBacklogRight();
        const QString user = permits::operatorId();
        QString pmtNo = p.strPmtNo;
        // A permit issued before: a real validity, an issue date not after
        // today; entered today.
        const WriterGuard::Period validity = permits::requireValidity(p.strValFr, p.strValTo, p.strVehNo);
        const bool authorised = p.intPmtType == 103 && !p.strAuthFr.isEmpty();
        const WriterGuard::Period authorisation =
            authorised ? permits::requireOwnAuthorisation(p.strAuthFr, p.strAuthTo, p.strAuthNo)
                       : WriterGuard::Period();
        ColumnValues row;
        row.add(QStringLiteral("P_REG_NO"), p.strVehNo)
            .add(QStringLiteral("VAL_FR"), validity.from)
            .add(QStringLiteral("VAL_TO"), validity.to)
            .add(QStringLiteral("TYPE"), p.intPmtType)
            .add(QStringLiteral("SUBTYPE"), p.intPmtSubType)
            .add(QStringLiteral("START_POINT"),
                 permits::wholeNumber(p.strStartPt, QStringLiteral("start point")))
            .add(QStringLiteral("ISS_DT"), permits::requireEarlierIssueDay(p.strIssDt, p.strVehNo))
            .add(QStringLiteral("REPLACE_DATE"), permits::optionalReplacementDate(p.strReplaceDt, p.strVehNo))
            .add(QStringLiteral("OP_DATE"), permits::requireEntryDay(p.strOpDate))
            .add(QStringLiteral("ARTO"), officeCode(p.strArto));
        addRouteAndConditions(row, p);
        if (p.blnGenPmtNo) {
            pmtNo = newPermitNo(p.intPmtType, p.intPmtcatg);
            requireNumber(pmtNo, p.intPmtType);
            // A correction under a new number replaces the permit of the
            // number given; it is not a second permit beside it.
            if (!p.blnIsAdmin) {
                ColumnValues live = row;
                live.add(QStringLiteral("PMT_NO"), pmtNo)
                    .add(QStringLiteral("DEAL_CODE"), user)
                    .add(QStringLiteral("PMT_ACTION"), QStringLiteral("REN"))
                    .insertInto(QStringLiteral("PERMIT"), permits::requireRow);
            }
        }
        row.add(QStringLiteral("PMT_NO"), pmtNo);
        gCnn.execute(QStringLiteral("DELETE FROM P_AUTH WHERE PMT_NO = ?"), {pmtNo});
        if (p.blnIsAdmin) {
            // The permit the vehicle holds gives way to the corrected one.
            permits::correctPermit(Kind::Passenger, p.strVehNo, p.strPmtNo, p.strReason, row);
        } else if (!p.blnGenPmtNo) {
            // One waiting entry per vehicle: a new entry replaces the earlier one.
            gCnn.execute(QStringLiteral("DELETE FROM PERMIT_BACK WHERE P_REG_NO = ?"), {p.strVehNo});
            row.add(QStringLiteral("DEAL_CODE"), user)
                .add(QStringLiteral("PMT_ACTION"), QStringLiteral("BAK"))
                .insertInto(QStringLiteral("PERMIT_BACK"), permits::requireRow);
        }
        if (authorised)
            permits::insertOwnAuthorisation(pmtNo, p.strAuthNo, authorisation, QStringLiteral("AI"));
        transaction.commit();
        p.strPmtNo = pmtNo;
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        return permits::failureText(error.description());
    }
}

QString clsPermit1::updateBackPermitPasngr(BackPassengerPermit &permit) const
{
    return writeBackPassenger(permit);
}

QString clsPermit1::updateBackPermitPasngrTN(const BackPassengerPermit &permit) const
{
    BackPassengerPermit entry = permit;
    entry.blnGenPmtNo = false;
    return writeBackPassenger(entry);
}

QString clsPermit1::writeBackGoods(BackGoodsPermit &g) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireBacklogRight();
        const QString user = permits::operatorId();
        QString pmtNo = g.strPmtNo;
        const WriterGuard::Period validity = permits::requireValidity(g.strValFr, g.strValTo, g.strVehNo);
        // The permit's own authorisation, when it has one, runs from the
        // start of its validity to a real end.
        const bool ownAuthorisation = !g.strHSA.isEmpty();
        const WriterGuard::Period authorisation =
            ownAuthorisation ? permits::requireOwnAuthorisation(g.strValFr, g.strHSA, g.strPmtNo)
                             : WriterGuard::Period();
        const QDate issued = permits::requireEarlierIssueDay(g.strIssDt, g.strVehNo);
        const QDate entered = permits::requireEntryDay(g.strOpDate);
        ColumnValues row;
        row.add(QStringLiteral("P_REG_NO"), g.strVehNo)
            .add(QStringLiteral("ISS_DT"), issued)
            .add(QStringLiteral("VAL_FR"), validity.from)
            .add(QStringLiteral("VAL_TO"), validity.to)
            .add(QStringLiteral("TYPE"), g.intPmtType)
            .add(QStringLiteral("REGION_CODE"), g.intRCode)
            .add(QStringLiteral("GOODS_TO_CARRY"), g.strGoodsTocarry)
            .add(QStringLiteral("OP_DATE"), entered)
            .add(QStringLiteral("VEH_REPLACE_ON"),
                 permits::optionalReplacementDate(g.strReplacementDt, g.strVehNo));
        if (g.blnGenPmtNo) {
            // A goods permit given its number here has no action and no operator of its own.
            pmtNo = newPermitNo(g.intPmtType, 0);
            requireNumber(pmtNo, g.intPmtType);
            if (!g.blnIsAdmin) {
                ColumnValues live = row;
                live.add(QStringLiteral("PMT_NO"), pmtNo)
                    .add(QStringLiteral("ARTO"), officeCode(g.strArto))
                    .insertInto(QStringLiteral("GOODS_PERMIT"), permits::requireRow);
            }
        }
        row.add(QStringLiteral("PMT_NO"), pmtNo);
        gCnn.execute(QStringLiteral("DELETE FROM AUTH WHERE PERM_NO = ?"), {pmtNo});
        if (g.intPmtType == 112)
            for (const permits::Authorisation &other : g.authorisations)
                permits::insertAuthorisation(pmtNo, other, entered);
        if (g.blnIsAdmin) {
            row.add(QStringLiteral("ARTO"), officeCode(g.strArto));
            permits::correctPermit(Kind::Goods, g.strVehNo, g.strPmtNo, g.strReason, row);
        } else if (!g.blnGenPmtNo) {
            gCnn.execute(QStringLiteral("DELETE FROM GOODS_PERMIT_BACK WHERE P_REG_NO = ?"), {g.strVehNo});
            row.add(QStringLiteral("PMT_ACTION"), g.strAction)
                .add(QStringLiteral("DEAL_CODE"), user)
                .insertInto(QStringLiteral("GOODS_PERMIT_BACK"), permits::requireRow);
        }
        if (ownAuthorisation) {
            gCnn.execute(QStringLiteral("DELETE FROM P_AUTH WHERE PMT_NO = ?"), {pmtNo});
            permits::insertOwnAuthorisation(pmtNo, pmtNo, authorisation, QVariant());
        }
        transaction.commit();
        g.strPmtNo = pmtNo;
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        return permits::failureText(error.description());
    }
}

QString clsPermit1::updateBackGoodsPmtDetails(BackGoodsPermit &permit) const
{
    return writeBackGoods(permit);
}

QString clsPermit1::updateBackGoodsPmtDetailsTN(const BackGoodsPermit &permit) const
{
    BackGoodsPermit entry = permit;
    entry.blnGenPmtNo = false;
    entry.strHSA.clear();
    return writeBackGoods(entry);
}

QString clsPermit1::MovePermitToHistTN(const QString &strRegnNo) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireBacklogRight();
        for (const Kind kind : {Kind::Passenger, Kind::Goods}) {
            permits::copyToHistory(kind, QStringLiteral("P_REG_NO = ?"), {strRegnNo},
                                   QStringLiteral("Validity Expired"));
            gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE P_REG_NO = ?").arg(permits::liveTable(kind)),
                         {strRegnNo});
        }
        transaction.commit();
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        return QStringLiteral("error :") + error.description();
    }
}
