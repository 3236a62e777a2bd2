// The fuller permit class's look-ups: permits, owners, the permit masters,
// routes and their stages, states, banks, offices and the running permit
// numbers.
#include "permits/PermitRecords.h"
#include "permits/PermitRights.h"
#include "permits/clsPermit.h"
#include "permits/clsPermit1.h"

#include "common/Main.h"
#include "common/globals.h"
#include "platform/db/RegisterSql.h"

using permits::codeDescColumn;
using permits::codeDescOf;
using permits::firstValue;
using RegisterSql::emptyResult;

namespace {

// A route look-up: the conditions whose keys were given, joined by AND.
class RouteQuery
{
public:
    // The table name goes into the SQL as text, since a name cannot be bound as a parameter. Pass
    // only fixed names from the code, as the callers here do; the same holds for the column names
    // and the order.
    explicit RouteQuery(QString table) : m_table(std::move(table)) {}
    // Adds one condition and its value together, so that the nth question mark always meets the
    // nth value. Returning the query itself lets calls be chained: CODE with 7 and then ARTO with
    // 3 gives "CODE = ? AND ARTO = ?" with the values 7, 3.
    RouteQuery &where(const QString &column, const QVariant &value)
    {
        m_conditions << column + QStringLiteral(" = ?");
        m_params << value;
        return *this;
    }
    // Without any condition the WHERE is left out and the whole table is read, which getRoutes
    // relies on when no usable key is given. The order must not be empty, because ORDER BY is
    // written in every case.
    db::Recordset run(const QString &order) const
    {
        QString sql = QStringLiteral("SELECT * FROM ") + m_table;
        if (!m_conditions.isEmpty())
            sql += QStringLiteral(" WHERE ") + m_conditions.join(QStringLiteral(" AND "));
        return Main::openRecordset(sql + QStringLiteral(" ORDER BY ") + order, m_params);
    }

private:
    QString m_table;
    // Runs in step with m_params: both grow only in where(), one entry each per call.
    QStringList m_conditions;
    QVariantList m_params;
};

// True when the vehicle holds a permit of the table other than the type left out.
bool holdsPermit(const QString &table, const QString &vehNo, int typeLeftOut)
{
    // One answer on every kind of database: a temporary passenger permit
    // (105) or a goods permit of type 115 does not count as the permit held.
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT COUNT(*) AS PMTCOUNT FROM %1 WHERE P_REG_NO = ? AND TYPE <> ?").arg(table),
        {vehNo, typeLeftOut});
    // The count looks at neither validity nor status, so an expired permit still in the table
    // counts as held. A row whose TYPE is null does not count, because SQL's <> is not true for
    // null.
    return RegisterSql::countOf(rs, QStringLiteral("PMTCOUNT")) >= 1;
}

// The vehicle's rows of the table that share its latest date in the column.
db::Recordset latestOf(const QString &table, const QString &dateColumn, const QString &regnNo)
{
    // The vehicle number is bound twice, once for the outer rows and once for the MAX. Rows that
    // tie on the latest value all come back, so callers may get more than one; a vehicle without
    // rows, or with only null dates, gives an empty result.
    return Main::openRecordset(
        QStringLiteral(
            "SELECT * FROM %1 WHERE REGN_NO = ? AND %2 = (SELECT MAX(%2) FROM %1 WHERE REGN_NO = ?)")
            .arg(table, dateColumn),
        {regnNo, regnNo});
}

// True when the permit number is held in the table, by another vehicle when one is named.
bool permitNumberHeld(const QString &table, const QString &regnNo, const QString &pmtNo)
{
    // With no vehicle named, any holder of the number counts. With one named, its own row is
    // passed over, so a permit can keep its number while it is being edited without being reported
    // as its own duplicate.
    if (regnNo.isEmpty())
        return RegisterSql::anyRow(QStringLiteral("SELECT PMT_NO FROM %1 WHERE PMT_NO = ?").arg(table),
                                   {pmtNo});
    return RegisterSql::anyRow(
        QStringLiteral("SELECT PMT_NO FROM %1 WHERE PMT_NO = ? AND P_REG_NO <> ?").arg(table),
        {pmtNo, regnNo});
}

} // namespace

db::Recordset clsPermit1::GetPermitDetails(bool blnPassenger, const QString &strVehNo,
                                           const QString &strPmtNo) const
{
    return clsPermit().GetPermitDetails(blnPassenger, strVehNo, strPmtNo);
}

db::Recordset clsPermit1::getOwnerDetails(const QString &strVehNo, bool blnAllDetail) const
{
    // Without blnAllDetail no owner is looked up at all: the caller gets an empty recordset, which
    // does not mean that the vehicle is unknown.
    return blnAllDetail ? clsPermit().getOwnerDetails(strVehNo, true) : emptyResult();
}

QString clsPermit1::getPermitType(int intPmtType) const
{
    // An unknown code gives an empty string, not an error; the other description look-ups built on
    // value_or here do the same.
    return codeDescOf(QStringLiteral("SELECT PCODE, PDESC FROM PMT_MAST WHERE PCODE = ?"), {intPmtType})
        .value_or(QString());
}

db::Recordset clsPermit1::getSubTypes(int intPmtCode) const
{
    return clsPermit().getSubTypes(intPmtCode);
}

QString clsPermit1::getSubType(int intPmtSubType) const
{
    // The subtype is searched without its permit type, so the same number may stand under several
    // types. Ordering by PCODE puts the lowest type's description first and keeps the answer
    // stable.
    return firstValue(QStringLiteral("SELECT SUB_DESC FROM PMT_SUBTYPE WHERE SUBTYPE = ? ORDER BY PCODE"),
                      {intPmtSubType})
        .value_or(QString());
}

bool clsPermit1::chkPermitIssued(const QString &strVehNo) const
{
    return holdsPermit(QStringLiteral("PERMIT"), strVehNo, 105);
}

bool clsPermit1::chkPermitIssuedGoods(const QString &strVehNo) const
{
    return holdsPermit(QStringLiteral("GOODS_PERMIT"), strVehNo, 115);
}

db::Recordset clsPermit1::getPermitDetailsPassenger(const QString &strVehNo, bool blnChkPermit,
                                                    const QString &strPmtNo, bool blnOthTmp,
                                                    const QString &strRcptNo) const
{
    return permits::passengerPermits(strVehNo, blnChkPermit, strPmtNo, blnOthTmp, strRcptNo);
}

QString clsPermit1::getRegionDetails(int intRegionCode) const
{
    return clsPermit().getGoodsRegion(intRegionCode);
}

// The argument is unnamed because it has no effect: every region is returned whatever is passed.
db::Recordset clsPermit1::getAllRegions(int) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM GD_PMT_REGION ORDER BY CODE"));
}

QString clsPermit1::getMaker(int intMakerCode) const
{
    return codeDescOf(QStringLiteral("SELECT M_CODE, M_NAME FROM MAKER WHERE M_CODE = ?"), {intMakerCode})
        .value_or(QString());
}

db::Recordset clsPermit1::getGoodsPermitDetails(const QString &strVehNo, const QString &strPmtNo,
                                                bool blnNatPmt, const QString &strRcptNo) const
{
    return permits::goodsPermits(strVehNo, strPmtNo, blnNatPmt, strRcptNo);
}

QString clsPermit1::getAction(const QString &strActionCd, int intPurCd) const
{
    // A purpose above 0 decides alone and strActionCd is ignored. Only without one is the action
    // code used, and as a code may occur under several purposes, the rows are ordered by PUR_CD.
    if (intPurCd > 0)
        return clsPermit().getAction(intPurCd);
    return codeDescOf(QStringLiteral("SELECT CODE, PDESC FROM PACTION WHERE CODE = ? ORDER BY PUR_CD"),
                      {strActionCd})
        .value_or(QString());
}

QString clsPermit1::getPermitDesc(int intPmtCode) const
{
    return clsPermit().getPermitDesc(intPmtCode);
}

db::Recordset clsPermit1::getHypothecationDetails(const QString &strVehNo) const
{
    return clsPermit().getHypothecationDetails(strVehNo);
}

db::Recordset clsPermit1::getAllCategories() const
{
    // Category type 0 stands for no filter in getAllCategoriesTN, so this lists the categories of
    // all permit types.
    return getAllCategoriesTN(0);
}

QString clsPermit1::getCategory(int intCtgCode) const
{
    return clsPermit().getCategory(intCtgCode);
}

db::Recordset clsPermit1::getAllDomains() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM DOMAIN ORDER BY CODE"));
}

// Picks one set of conditions from the keys given; the first branch that fits wins, and keys
// outside it are ignored. With office 3, category 2 and type 101 but no route category, the second
// branch filters on PCAT and PMT_TYPE and the office plays no part. If no branch fits, for example
// with a category alone, the whole of ROUTE_MAST is returned.
db::Recordset clsPermit1::getRoutes(int intCatgCode, int intPmtType, int intRoutecode, const QString &intARTO,
                                    const QString &strRouteCat) const
{
    const bool office = !intARTO.isEmpty();
    const bool category = intCatgCode > 0;
    const bool type = intPmtType > 0;
    const bool routeCategory = !strRouteCat.isEmpty();
    RouteQuery query(QStringLiteral("ROUTE_MAST"));
    // The branch with all four keys must stay first, since the next one also matches whenever type
    // and category are given. Likewise the office alone comes last, or it would hide the narrower
    // office branches above it.
    if (office && category && type && routeCategory)
        query.where(QStringLiteral("PCAT"), intCatgCode)
            .where(QStringLiteral("PMT_TYPE"), intPmtType)
            .where(QStringLiteral("ROUT_CATG"), strRouteCat)
            .where(QStringLiteral("ARTO"), intARTO);
    else if (type && category)
        query.where(QStringLiteral("PCAT"), intCatgCode).where(QStringLiteral("PMT_TYPE"), intPmtType);
    else if (office && intRoutecode > 0)
        query.where(QStringLiteral("CODE"), intRoutecode).where(QStringLiteral("ARTO"), intARTO);
    else if (routeCategory && office)
        query.where(QStringLiteral("ARTO"), intARTO).where(QStringLiteral("ROUT_CATG"), strRouteCat);
    else if (office)
        query.where(QStringLiteral("ARTO"), intARTO);
    // A route code may occur in several offices, so ARTO settles the order within one code.
    return query.run(QStringLiteral("CODE, ARTO"));
}

db::Recordset clsPermit1::getRouteDet(int intCatgCode, int intRoutecode, int intPmtType,
                                      const QString &intARTO) const
{
    RouteQuery query(QStringLiteral("ROUTE_MAST"));
    // The route code is a condition in every case, even when it is 0 or less; the branches below
    // only narrow it further.
    query.where(QStringLiteral("CODE"), intRoutecode);
    // The office takes precedence over type and category. With neither an office nor both of the
    // others, the routes of every office with this code come back, ordered by office.
    if (!intARTO.isEmpty() && intRoutecode > 0)
        query.where(QStringLiteral("ARTO"), intARTO);
    else if (intPmtType > 0 && intCatgCode > 0)
        query.where(QStringLiteral("PCAT"), intCatgCode).where(QStringLiteral("PMT_TYPE"), intPmtType);
    return query.run(QStringLiteral("ARTO"));
}

db::Recordset clsPermit1::getRouteStages(int intRoutecode, int intPcode, int intPmtCat,
                                         const QString &intARTO) const
{
    RouteQuery query(QStringLiteral("ROUTE_STAGE"));
    query.where(QStringLiteral("CODE"), intRoutecode);
    // An office replaces the type and category as the key. Without one the permit type is always
    // compared, even when it is 0, while a category of 0 or less is left out.
    if (!intARTO.isEmpty()) {
        query.where(QStringLiteral("ARTO"), intARTO);
    } else {
        query.where(QStringLiteral("PMT_TYPE"), intPcode);
        if (intPmtCat > 0)
            query.where(QStringLiteral("PCAT"), intPmtCat);
    }
    // S_NO orders the stages within each office, so one office's stages stay together when several
    // offices match.
    return query.run(QStringLiteral("ARTO, S_NO"));
}

QString clsPermit1::getOneDomainDesc(int intCode) const
{
    return firstValue(QStringLiteral("SELECT DOMAIN FROM DOMAIN WHERE CODE = ?"), {intCode})
        .value_or(QString());
}

QString clsPermit1::getFromLocation(int intCatgCode, int intRoutecode) const
{
    // getFromLocation and getToLocation share this look-up and differ only in the column, FLOC or
    // TLOC. A route that is not found gives an empty string.
    return permits::routeEnd(QStringLiteral("FLOC"), intCatgCode, intRoutecode).value_or(QString());
}

QString clsPermit1::getToLocation(int intCatgCode, int intRoutecode) const
{
    return permits::routeEnd(QStringLiteral("TLOC"), intCatgCode, intRoutecode).value_or(QString());
}

// Draws a number outside any permit entry, so it opens and commits its own transaction. Unlike the
// issue methods it does not catch database errors: a missing right or a failed draw reaches the
// caller as an exception. An empty result means the type has no number series.
QString clsPermit1::getNewPermitNo(int intPmtType, int intPmtcatg) const
{
    db::Transaction transaction(gCnn);
    permits::requireEntryRight();
    const QString number = newPermitNo(intPmtType, intPmtcatg);
    transaction.commit();
    return number;
}

// Opens no transaction itself. The issue and backlog methods call it inside theirs, so that the
// drawn number and the permit row are committed together; a new caller must do the same.
QString clsPermit1::newPermitNo(int intPmtType, int intPmtcatg) const
{
    // Categories of 0 or less are all passed as 0, so -1 and 0 ask for the same series, while 6 is
    // passed as 6.
    const auto number = permits::takePermitNumber(intPmtType, intPmtcatg > 0 ? intPmtcatg : 0,
                                                  permits::NoCategory::SeriesWithoutCategory);
    // No series is reported as an empty string, which the issue methods turn into an error through
    // requireNumber before they store anything under it.
    return number ? number->text() : QString();
}

db::Recordset clsPermit1::getStates() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM STATE_CD ORDER BY CODE"));
}

QString clsPermit1::getStateFullName(const QString &strStateCode) const
{
    return codeDescOf(QStringLiteral("SELECT CODE, STATE FROM STATE_CD WHERE CODE = ?"), {strStateCode})
        .value_or(QString());
}

QString clsPermit1::getStateAmount(const QString &strStateCode) const
{
    // The amount is returned as text, and an unknown state gives an empty string rather than "0",
    // so check for empty before converting it.
    return firstValue(QStringLiteral("SELECT AMOUNT FROM STATE_CD WHERE CODE = ?"), {strStateCode})
        .value_or(QString());
}

db::Recordset clsPermit1::getBanks() const
{
    // The select list is built for the dialect of the open connection, so the same call works on
    // each kind of database supported.
    return Main::openRecordset(
        QStringLiteral("SELECT %1 FROM BANK ORDER BY BNK_CD")
            .arg(codeDescColumn(gCnn.dialect(), QStringLiteral("BNK_CD"), QStringLiteral("BNK_DSCP"),
                                QStringLiteral("BankDesc"), false)));
}

QString clsPermit1::getBankFullName(const QString &strBankCd) const
{
    return clsPermit().getBankFullName(strBankCd);
}

db::Recordset clsPermit1::getAuthorizationDtls(const QString &strPmtNo) const
{
    // Reads only the authorisations for other states. The permit's own one is kept in P_AUTH and
    // is not in this result. While a permit waits for approval its rows stand under the receipt
    // number, so that is the number to pass.
    return Main::openRecordset(QStringLiteral("SELECT * FROM AUTH WHERE PERM_NO = ? ORDER BY A_STATE"),
                               {strPmtNo});
}

db::Recordset clsPermit1::getPermitTypes(const QString &strVhType) const
{
    // The filter compares the type's vehicle class range, LVH_CLASS to UVH_CLASS. A range of 50 to
    // 90 is listed for PS only, 100 to 120 for GD only, and 100 to 100 for both. An empty
    // strVhType lists all types; any other text, lower case included, gives an empty result.
    QString where;
    if (strVhType == QLatin1String("PS"))
        where = QStringLiteral(" WHERE LVH_CLASS >= 50 AND UVH_CLASS < 101");
    else if (strVhType == QLatin1String("GD"))
        where = QStringLiteral(" WHERE LVH_CLASS >= 100");
    else if (!strVhType.isEmpty())
        return emptyResult();
    return Main::openRecordset(QStringLiteral("SELECT * FROM PMT_MAST") + where +
                               QStringLiteral(" ORDER BY PCODE"));
}

db::Recordset clsPermit1::getPmtPrntDtls(const QString &strVehNo, const QString &strRecpNo, int intPcode,
                                         const QString &strDate) const
{
    return clsPermit().getPmtPrntDtls(strVehNo, strRecpNo, intPcode, strDate);
}

db::Recordset clsPermit1::getAllActions() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM PACTION ORDER BY PUR_CD"));
}

db::Recordset clsPermit1::getPrevOwnDetails(const QString &strRegnNo) const
{
    // The latest rows are found by OP_DT, so several previous owners entered with the same OP_DT
    // are all returned.
    return latestOf(QStringLiteral("P_OWNER"), QStringLiteral("OP_DT"), strRegnNo);
}

db::Recordset clsPermit1::getPrevAddress(const QString &strRegnNo) const
{
    return latestOf(QStringLiteral("ADD_HIST"), QStringLiteral("OP_DT"), strRegnNo);
}

db::Recordset clsPermit1::getAllArto() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM ARTO ORDER BY CODE"));
}

QString clsPermit1::getArto(const QString &intCode) const
{
    return firstValue(QStringLiteral("SELECT ARTO FROM ARTO WHERE CODE = ?"), {intCode}).value_or(QString());
}

db::Recordset clsPermit1::getLastPaid(const QString &strVehNo) const
{
    // Here the latest row is the one cleared furthest ahead by CLEAR_TO, not the one entered last.
    return latestOf(QStringLiteral("TAX_CLEAR"), QStringLiteral("CLEAR_TO"), strVehNo);
}

db::Recordset clsPermit1::getAllCategoriesTN(int intPcode) const
{
    const QString column = codeDescColumn(gCnn.dialect(), QStringLiteral("CODE"), QStringLiteral("CDESC"),
                                          QStringLiteral("CatgDesc"));
    // Only 0 lifts the filter; a negative code is still compared and would normally find nothing.
    if (intPcode == 0)
        return Main::openRecordset(QStringLiteral("SELECT %1 FROM PMT_CATEGORY ORDER BY CODE").arg(column));
    return Main::openRecordset(
        QStringLiteral("SELECT %1 FROM PMT_CATEGORY WHERE PCODE = ? ORDER BY CODE").arg(column), {intPcode});
}

db::Recordset clsPermit1::getAllExpiredPermit(const QString &strOption) const
{
    // The option only chooses between two fixed table names and never enters the SQL itself.
    // Anything but PS or GD, an empty string included, gives an empty result.
    QString table;
    if (strOption == QLatin1String("PS"))
        table = QStringLiteral("PERMIT");
    else if (strOption == QLatin1String("GD"))
        table = QStringLiteral("GOODS_PERMIT");
    else
        return emptyResult();
    // The comparison is strict and uses the server's date, not the workstation's: on the 10th a
    // permit valid to the 9th is listed and one valid to the 10th is not. Rows without a VAL_TO
    // are left out.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE VAL_TO < ? ORDER BY P_REG_NO, PMT_NO").arg(table),
        {Main::serverDate()});
}

db::Recordset clsPermit1::getRtoName() const
{
    return Main::openRecordset(QStringLiteral("SELECT HEAD2 FROM PRINT_HEAD WHERE SNO = 1"));
}

bool clsPermit1::CheckDuplicateGoodsPermitNo(const QString &strRegnNo, const QString &strPmtNo) const
{
    // Only the live goods table is searched. A number waiting in GOODS_PERMIT_BACK is not seen,
    // nor is one held by a passenger permit.
    return permitNumberHeld(QStringLiteral("GOODS_PERMIT"), strRegnNo, strPmtNo);
}

bool clsPermit1::CheckDuplicatePassengerPermitNo(const QString &strRegnNo, const QString &strPmtNo) const
{
    return permitNumberHeld(QStringLiteral("PERMIT"), strRegnNo, strPmtNo);
}

db::Recordset clsPermit1::getPermitDetailsPassengerReplace(const QString &strVehNo, bool blnChkPermit,
                                                           const QString &strPmtNo, bool blnOthTmp,
                                                           const QString &strRcptNo) const
{
    // Same look-up as getPermitDetailsPassenger, with PERMIT_REPLACE named as the table to read;
    // keep the two argument lists in step.
    return permits::passengerPermits(strVehNo, blnChkPermit, strPmtNo, blnOthTmp, strRcptNo,
                                     QStringLiteral("PERMIT_REPLACE"));
}
