// The permit record writers: permit numbers, passenger and goods permits,
// renewals, authorisations, used fees, the print log, routes and pollution
// certificates.
#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/ValidationTag.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "permits/PermitDates.h"
#include "permits/PermitRecords.h"
#include "permits/PermitRights.h"
#include "permits/clsPermit.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

using permits::Kind;
using permits::operatorId;

namespace {

const QString kNoPmtNumber = QStringLiteral("Error: NoPmtNumber");

bool isError(const QString &status)
{
    return status.left(5) == QLatin1String("Error");
}

// The next permit number of the series, or kNoPmtNumber; inside the caller's
// transaction, whose writer has checked the right already. Throws db::DbError.
QString takePmtNo(int intPmtType, int intPmtcatg)
{
    const auto number =
        permits::takePermitNumber(intPmtType, intPmtcatg, permits::NoCategory::FirstSeriesOfType);
    return number ? number->text() : kNoPmtNumber;
}

// The first day of the vehicle's passenger permit as stored; "" when it has none.
QString storedStart(const QString &vehNo, const QString &pmtNo)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT VAL_FR FROM PERMIT WHERE P_REG_NO = ? AND PMT_NO = ?"), {vehNo, pmtNo});
    return rs.eof() ? QString() : rt::formatDate(rs.field(QStringLiteral("VAL_FR")).toDate());
}

} // namespace

QString clsPermit::getNewPmtNo(int intPmtType, int intPmtcatg) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        const QString number = takePmtNo(intPmtType, intPmtcatg);
        transaction.commit();
        return number;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

QString clsPermit::updatePermitPasngr(const PassengerPermit &p) const
{
    const int type = p.intPmtType;
    // Only these types have a permit row to write; any other would take a
    // number and use the fee for nothing.
    if (!p.blnUpdtPmt && type != 101 && type != 102 && type != 106 && type != 107)
        return QStringLiteral("Error: Permit type %1 cannot be issued here.").arg(type);
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        // A new permit names its whole validity; a renewal its new end, which
        // follows the start the permit keeps.
        const WriterGuard::Period validity = permits::requireValidity(
            p.blnUpdtPmt ? storedStart(p.strVehNo, p.strCurrPmtNo) : p.strValFr, p.strValTo, p.strVehNo,
            p.blnUpdtPmt ? WriterGuard::OpenEnds::Start : WriterGuard::OpenEnds::None);
        const QVariant replaced = permits::optionalReplacementDate(p.strReplaceDt, p.strVehNo);
        // The receipt's fee of the action pays for one permit of this vehicle.
        FeeUse::usePermitFee(FeeUse::PermitFee(p.strRcptNo, p.strVehNo).ofAction(p.strAction));
        if (p.blnUpdtPmt) {
            const QString where = QStringLiteral("P_REG_NO = ? AND PMT_NO = ?");
            const QVariantList key{p.strVehNo, p.strCurrPmtNo};
            permits::copyToHistory(Kind::Passenger, where, key);
            const qint64 renewed = gCnn.execute(
                QStringLiteral("UPDATE PERMIT SET PMT_ACTION = 'REN', VAL_TO = ?, RECT_NO = ? WHERE ") +
                    where,
                QVariantList{validity.to, p.strRcptNo} + key);
            if (renewed == 0)
                return QStringLiteral("Error: Vehicle %1 holds no permit %2.")
                    .arg(p.strVehNo, p.strCurrPmtNo);
            transaction.commit();
            return QString();
        }
        const QString number = takePmtNo(type, p.intPmtcatg);
        if (isError(number))
            return number;
        using V = ColumnValues;
        ColumnValues row;
        row.add(QStringLiteral("PMT_NO"), number)
            .add(QStringLiteral("P_REG_NO"), p.strVehNo)
            .add(QStringLiteral("VAL_FR"), validity.from)
            .add(QStringLiteral("VAL_TO"), validity.to)
            .add(QStringLiteral("TYPE"), type)
            .add(QStringLiteral("PMT_ACTION"), p.strAction)
            .add(QStringLiteral("RECT_NO"), p.strRcptNo)
            // Types 106 and 107 are issued without a category.
            .add(QStringLiteral("PMT_CATG"), type == 106 || type == 107 ? QVariant() : QVariant(p.intPmtcatg))
            .add(QStringLiteral("START_POINT"), V::emptyAsNull(p.strStartPt));
        // A route permit (101) runs on its route, the others within a domain.
        if (type != 101)
            row.add(QStringLiteral("DOMAIN_CODE"), p.intDomainCode);
        row.add(QStringLiteral("NUMBER_OF_TRIPS"), p.intNoOfTrips)
            .add(QStringLiteral("GOODS_TO_CARRY"), V::emptyAsNull(p.strGoodsTocarry))
            .add(QStringLiteral("SERVICE_TYPE"), V::emptyAsNull(p.strServType.trimmed()))
            .add(QStringLiteral("JORNEY_PURPOSE"), V::emptyAsNull(p.strJrneyPurpos))
            .add(QStringLiteral("PARKING"), V::emptyAsNull(p.strParking))
            .add(QStringLiteral("OTHER_REGION"), V::emptyAsNull(p.strOtherRegion))
            .add(QStringLiteral("OTHER_REGION_ROUT"), V::emptyAsNull(p.strOtherRgnRout))
            .add(QStringLiteral("APPL_NO"), V::emptyAsNull(p.strApplNo))
            .add(QStringLiteral("REPLACE_DATE"), replaced)
            .add(QStringLiteral("PMT_STATUS"), QVariant())
            .add(QStringLiteral("DEAL_CODE"), operatorId())
            .add(QStringLiteral("OP_DATE"), Main::serverDate());
        if (type == 101 || type == 102)
            row.add(QStringLiteral("ROUT_LENGTH"), p.intRoutLen);
        if (type == 101)
            row.add(QStringLiteral("ROUT_CODE"), p.strRoutCode);
        row.insertInto(QStringLiteral("PERMIT"), permits::requireRow);
        transaction.commit();
        return number;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

QString clsPermit::updateGoodsPmtDetails(const GoodsPermit &g) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        const WriterGuard::Period validity = permits::requireValidity(g.strValFr, g.strValTo, g.strVehNo);
        const QVariant replaced = permits::optionalReplacementDate(g.strReplacementDt, g.strVehNo);
        // The series of the type, whatever its category.
        const QString number = takePmtNo(g.intPmtType, 0);
        if (isError(number))
            return number;
        FeeUse::usePermitFee({g.strRecptNo, g.strVehNo});
        const QDate today = Main::serverDate();
        // Only a national permit carries authorisations for other states.
        if (g.intPmtType == 112)
            for (const permits::Authorisation &authorisation : g.authorisations)
                permits::insertAuthorisation(number, authorisation, today);
        ColumnValues()
            .add(QStringLiteral("PMT_NO"), number)
            .add(QStringLiteral("P_REG_NO"), g.strVehNo)
            .add(QStringLiteral("ISS_DT"), QVariant())
            .add(QStringLiteral("VAL_FR"), validity.from)
            .add(QStringLiteral("VAL_TO"), validity.to)
            .add(QStringLiteral("RECT_NO"), g.strRecptNo)
            .add(QStringLiteral("TYPE"), g.intPmtType)
            // An empty text stays an empty text here, never NULL.
            .add(QStringLiteral("GOODS_TO_CARRY"),
                 g.strGoodsTocarry.isNull() ? QStringLiteral("") : g.strGoodsTocarry)
            .add(QStringLiteral("PMT_ACTION"), g.strAction.trimmed())
            .add(QStringLiteral("DEAL_CODE"), operatorId())
            .add(QStringLiteral("OP_DATE"), today)
            .add(QStringLiteral("PMT_STATUS"), QVariant())
            .add(QStringLiteral("VEH_REPLACE_ON"), replaced)
            .insertInto(QStringLiteral("GOODS_PERMIT"), permits::requireRow);
        transaction.commit();
        return number;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error: ") + error.description();
    }
}

QString clsPermit::updtRenewal(const QString &strVehNo, const QString &strValFrom, const QString &strValidTo,
                               const QString &strRcptNo, const QString &strAction,
                               const QString &strOpDate) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        const WriterGuard::Period validity = permits::requireValidity(strValFrom, strValidTo, strVehNo);
        const QDate entered = permits::requireEntryDay(strOpDate);
        // Every goods permit of the vehicle is renewed together.
        const QString where = QStringLiteral("P_REG_NO = ?");
        permits::copyToHistory(Kind::Goods, where, {strVehNo});
        const qint64 renewed =
            ColumnValues()
                .add(QStringLiteral("VAL_FR"), validity.from)
                .add(QStringLiteral("VAL_TO"), validity.to)
                .add(QStringLiteral("RECT_NO"), strRcptNo)
                .add(QStringLiteral("DEAL_CODE"), operatorId())
                .add(QStringLiteral("OP_DATE"), entered)
                .add(QStringLiteral("PMT_ACTION"), strAction)
                .update(QStringLiteral("GOODS_PERMIT"), where, {strVehNo}, permits::requireRow);
        if (renewed == 0)
            return QStringLiteral("Error: Vehicle %1 holds no goods permit.").arg(strVehNo);
        FeeUse::usePermitFee({strRcptNo, strVehNo});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsPermit::updateAuth(const QString &strPmtNo, const QList<permits::Authorisation> &authorisations,
                              const QString &strRecptNo) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight();
        // The fee is the one the permit's vehicle paid on the receipt.
        const db::Recordset permit =
            gCnn.query(QStringLiteral("SELECT P_REG_NO FROM GOODS_PERMIT WHERE PMT_NO = ?"), {strPmtNo});
        if (permit.eof())
            return QStringLiteral("Error: There is no goods permit %1.").arg(strPmtNo);
        FeeUse::usePermitFee({strRecptNo, permit.text(QStringLiteral("P_REG_NO"))});
        permits::copyRows(QStringLiteral("AUTH"), QStringLiteral("AUTH_HIST"), QStringLiteral("PERM_NO = ?"),
                          {strPmtNo});
        gCnn.execute(QStringLiteral("DELETE FROM AUTH WHERE PERM_NO = ?"), {strPmtNo});
        const QDate today = Main::serverDate();
        for (const permits::Authorisation &authorisation : authorisations)
            permits::insertAuthorisation(strPmtNo, authorisation, today);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsPermit::useAFee(int intPcode, const QString &strRecpNo, const QString &strVehNo,
                           bool blnUseGoods) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireEntryRight(intPcode);
        // The receipt number is a text: a prefixed number ("K1001") is found
        // like a plain one. A fee is used for the vehicle it was paid for.
        FeeUse::usePermitFee(FeeUse::PermitFee(strRecpNo, strVehNo).ofPurpose(intPcode).inGoods(blnUseGoods));
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsPermit::updtPmtPrntDtls(const QString &strVehNo, int intPcode, const QString &strDate,
                                   const QString &strPmtNo, const QString &strRecpNo) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requirePrintRight();
        permits::recordPermitPrint(strVehNo, intPcode, strDate, strPmtNo, strRecpNo);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsPermit::updtRouteDetails(const RouteUpdate &r) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireMastersRight();
        // A route is named by its number, as the permits and their variations
        // take it and store it: its digits without leading zeros or sign, so
        // that the route a permit names is found by the same text.
        bool isNumber = false;
        const qint64 number = r.strRCode.trimmed().toLongLong(&isNumber);
        const QString stored = isNumber ? QString::number(number) : r.strRCode;
        if (r.blnRouteNew && !isNumber)
            throw db::DbError(
                QStringLiteral("A route code is a whole number (a permit and its variation take "
                               "a route by its number): \"%1\" is not one. Nothing was saved.")
                    .arg(r.strRCode));
        if (r.blnRouteNew && stored != r.strRCode)
            throw db::DbError(
                QStringLiteral("A route code is typed as a permit stores it: \"%1\" is route %2 "
                               "there; type %2. Nothing was saved.")
                    .arg(r.strRCode, stored));
        // The route's place and its via points are the names its masters go
        // by (ROUTE_MASTER, VIA_MASTER), held to a master's name rule as
        // "Manage Master Tables" holds them.
        const auto requireName = [](const QString &what, const QString &name) {
            if (const QString refusal = masterNameRefusal(what, name); !refusal.isEmpty())
                throw db::DbError(refusal);
        };
        if (r.blnRouteNew)
            requireName(QStringLiteral("The starting place of route %1").arg(r.strRCode), r.strFrom);
        if (!r.blnRouteDel)
            for (const RouteVia &via : r.vias)
                requireName(QStringLiteral("A via point of route %1").arg(r.strRCode), via.strVia);
        if (r.blnRouteNew)
            ColumnValues()
                .add(QStringLiteral("CODE"), r.strRCode)
                .add(QStringLiteral("CLASS"), r.strClass)
                .add(QStringLiteral("FLOC"), r.strFrom)
                .add(QStringLiteral("TLOC"), r.strTo)
                .add(QStringLiteral("RLENGTH"), r.intLength)
                .add(QStringLiteral("STARTTIME"), r.intStartTime)
                .insertInto(QStringLiteral("ROUTE_MASTER"), WriterGuard::requireRowTexts);
        if (r.blnModify)
            gCnn.execute(QStringLiteral("DELETE FROM VIA_MASTER WHERE CODE = ?"), {r.strRCode});
        if (!r.blnRouteDel) {
            for (const RouteVia &via : r.vias)
                ColumnValues()
                    .add(QStringLiteral("CODE"), r.strRCode)
                    .add(QStringLiteral("VIA"), via.strVia)
                    .add(QStringLiteral("DISTANCE"), via.intDistance)
                    .add(QStringLiteral("TIME"), via.intTime)
                    .insertInto(QStringLiteral("VIA_MASTER"), WriterGuard::requireRowTexts);
        } else {
            // The route's via points stay unless the same call removes them.
            // A code that permits or waiting entries name stays while no
            // other row of the master holds it.
            // (A row an earlier release stored as "07" holds route 7, as the permits name it.)
            const QString others = QStringLiteral("SELECT CODE FROM ROUTE_MASTER WHERE CODE IN (?, ?) AND "
                                                  "(CODE <> ? OR CLASS IS NULL OR CLASS <> ?)");
            if (!RegisterSql::anyRow(others, {r.strRCode, stored, r.strRCode, r.strClass}))
                permits::requireCodeUnused(QStringLiteral("ROUTE_MASTER"), r.strRCode);
            if (gCnn.execute(QStringLiteral("DELETE FROM ROUTE_MASTER WHERE CODE = ? AND CLASS = ?"),
                             {r.strRCode, r.strClass}) < 1)
                throw db::DbError(QStringLiteral("No route %1 of class %2 to remove. Nothing was saved.")
                                      .arg(r.strRCode, r.strClass));
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsPermit::updatePUCC(const QString &strRegnNo, const QString &strCertNo, const QString &strValidUpto,
                              const QString &strTestDoneAt, const QString &strOpDt) const
{
    try {
        db::Transaction transaction(gCnn);
        // The pollution certificates are the pollution data screen's.
        WriterGuard::requireRight({QStringLiteral("mnuPUCC")});
        const QDate validUpto = WriterGuard::requireDate(
            strValidUpto, QStringLiteral("validity of pollution certificate ") + strCertNo.trimmed());
        const QDate entered = permits::requireEntryDay(strOpDt);
        ColumnValues()
            .add(QStringLiteral("REGN_NO"), strRegnNo)
            .add(QStringLiteral("CERT_NO"), strCertNo)
            .add(QStringLiteral("VALID_UPTO"), validUpto)
            .add(QStringLiteral("TEST_DONE_AT"), strTestDoneAt)
            .add(QStringLiteral("DEAL_CD"), operatorId())
            .add(QStringLiteral("OP_DT"), entered)
            .insertInto(QStringLiteral("PUCC_VEH"), permits::requireRow);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
