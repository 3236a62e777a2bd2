// The permit look-ups of the fee and tax counters, the statements and the
// reports, and the permit counter's own readers.
#include "common/Main.h"
#include "common/globals.h"
#include "permits/clsPermit.h"
#include "platform/db/RegisterSql.h"

using permits::codeDescColumn;
using permits::codeDescOf;
using permits::firstValue;
using RegisterSql::dateValue;

namespace {

// A table name cannot be bound to a question mark, so it is picked from two literals here and put
// into the SQL text with arg(). The values the callers pass stay bound parameters.
QString feeTable(bool goods)
{
    return goods ? QStringLiteral("GOODS_PMTFEE") : QStringLiteral("PMTFEE");
}

// The distinct receipts of a cashier's day.
db::Recordset dayReceipts(bool goods, const QString &dealCd, const QString &recpDt)
{
    // DISTINCT works on the pair of vehicle and receipt. A receipt posted with three fee lines for
    // one vehicle gives one row, while a receipt number found under two vehicles gives two. There
    // is no ORDER BY, so callers cannot count on a row order.
    return Main::openRecordset(
        QStringLiteral("SELECT DISTINCT VEH_NO, RECP_NO FROM %1 WHERE DL_CD = ? AND RECP_DT = ?")
            .arg(feeTable(goods)),
        {dealCd, dateValue(recpDt)});
}

// The fee lines of the day: of one cashier by vehicle, or with no cashier of all of them.
db::Recordset dayLines(bool goods, const QString &dealCd, const QString &recpDt)
{
    // An empty cashier code drops the DL_CD condition instead of searching for an empty code. The
    // ordering by vehicle goes with it. dayReceipts has no such branch and always compares DL_CD.
    if (dealCd.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM %1 WHERE RECP_DT = ?").arg(feeTable(goods)),
                                   {dateValue(recpDt)});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE DL_CD = ? AND RECP_DT = ? ORDER BY VEH_NO")
            .arg(feeTable(goods)),
        {dealCd, dateValue(recpDt)});
}

// This shares its name with permits::routeEnd, so the qualifier in the body is essential: an
// unqualified call would find this function again and recurse without end.
QString routeEnd(const QString &column, int catgCode, int routeCode)
{
    // The placeholder stands in only when the look-up yields no value. A location stored as empty
    // text passes through unchanged.
    return permits::routeEnd(column, catgCode, routeCode).value_or(QStringLiteral("-No Location-"));
}

} // namespace

// Finds the renewal lines of a receipt that are not yet used. Passenger posting writes the same
// PACTION on each line of a receipt but the validity on the first line at most, so several rows
// can come back, some with PMT_VAL 0, in no fixed order.
db::Recordset clsPermit::chkRenewal(const QString &strRcptNo, bool blnGoods) const
{
    return Main::openRecordset(QStringLiteral("SELECT VEH_NO, PMT_VAL FROM %1 WHERE RECP_NO = ? AND "
                                              "PACTION = 'REN' AND USED IS NULL")
                                   .arg(feeTable(blnGoods)),
                               {strRcptNo});
}

// A code without a value yields a display placeholder, not an empty string. Callers that need to
// know whether the maker exists have to compare with that text.
QString clsPermit::getMaker(int intMakerCode) const
{
    return codeDescOf(QStringLiteral("SELECT M_CODE, M_NAME FROM MAKER WHERE M_CODE = ?"), {intMakerCode})
        .value_or(QStringLiteral("-No Maker-"));
}

db::Recordset clsPermit::getGoodsPermitDetails(const QString &strVehNo, const QString &strPmtNo) const
{
    return permits::goodsPermits(strVehNo, strPmtNo);
}

QString clsPermit::getAction(int intPur_Cd) const
{
    return firstValue(QStringLiteral("SELECT PDESC FROM PACTION WHERE PUR_CD = ?"), {intPur_Cd})
        .value_or(QString());
}

// One action code may belong to several purposes, and the ORDER BY puts the lowest PUR_CD first. A
// result of -1 means that no purpose was found for the action.
int clsPermit::getActionPurCd(const QString &strActionCd) const
{
    const auto purCd = firstValue(QStringLiteral("SELECT PUR_CD FROM PACTION WHERE CODE = ? ORDER BY PUR_CD"),
                                  {strActionCd});
    return purCd ? purCd->toInt() : -1;
}

// Runs the same query as getPermitType but answers an empty string for an unknown type, where that
// method answers "wrong code". Swapping one for the other changes what callers see.
QString clsPermit::getPermitDesc(int intPmtCode) const
{
    return codeDescOf(QStringLiteral("SELECT PCODE, PDESC FROM PMT_MAST WHERE PCODE = ?"), {intPmtCode})
        .value_or(QString());
}

db::Recordset clsPermit::getHypothecationDetails(const QString &strVehNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM HYPTH WHERE H_REG_NO = ?"), {strVehNo});
}

db::Recordset clsPermit::chkFeePaidPas(const QString &strRcptNo, const QString &strAction) const
{
    // The action is uppercased before it is bound, so a caller passing "ren" searches for "REN".
    // Only lines of the permit types 101, 102 and 103 that are still unused can match.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM PMTFEE WHERE USED IS NULL AND PCODE IN (101, 102, 103) "
                       "AND RECP_NO = ? AND PACTION = ?"),
        {strRcptNo, strAction.toUpper()});
}

db::Recordset clsPermit::chkFeePaidGoods(const QString &strRcptNo, bool blnTmpGoods) const
{
    // A temporary goods permit is paid under purpose 903, a regular one under 901.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM GOODS_PMTFEE WHERE USED IS NULL AND FEE_PUR = ? AND RECP_NO = ?"),
        {blnTmpGoods ? 903 : 901, strRcptNo});
}

int clsPermit::getPermitValidity(int intPmtCode) const
{
    // The result -100 is the marker for "no validity known". A stored 0 is returned as 0, so
    // callers must test for -100 and not for zero or for any negative number.
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT PMT_VAL FROM PMT_MAST WHERE PCODE = ?"), {intPmtCode});
    // A type without a validity has none to give, as a type without a row.
    if (rs.eof() || rs.field(QStringLiteral("PMT_VAL")).isNull())
        return -100;
    return rs.field(QStringLiteral("PMT_VAL")).toInt();
}

// The query needs both numbers because a sub-type is looked up within its permit type. getSubType
// reads the same row but reports a missing one as "wrong code" instead of an empty string.
QString clsPermit::getPermitSubtype(int intPmtCode, int intSubType) const
{
    return codeDescOf(
               QStringLiteral("SELECT SUBTYPE, SUB_DESC FROM PMT_SUBTYPE WHERE PCODE = ? AND SUBTYPE = ?"),
               {intPmtCode, intSubType})
        .value_or(QString());
}

// Differs from getRegionDetails only in the fallback: empty here, "No Region" there.
QString clsPermit::getGoodsRegion(int intRegionCode) const
{
    return codeDescOf(QStringLiteral("SELECT CODE, REGION FROM GD_PMT_REGION WHERE CODE = ?"),
                      {intRegionCode})
        .value_or(QString());
}

QString clsPermit::getCategory(int intCtgCode) const
{
    return codeDescOf(QStringLiteral("SELECT CODE, CDESC FROM PMT_CATEGORY WHERE CODE = ?"), {intCtgCode})
        .value_or(QString());
}

db::Recordset clsPermit::getRoutes(int intCatgCode) const
{
    return Main::openRecordset(QStringLiteral("SELECT CODE FROM ROUTE_MAST WHERE PCAT = ? ORDER BY CODE"),
                               {intCatgCode});
}

// A route in ROUTE_MAST is looked up by category and code together, so the code alone does not
// name it. getToLocation reads the other end in the same way through the shared helper.
QString clsPermit::getFromLocation(int intCatgCode, int intRoutecode) const
{
    return routeEnd(QStringLiteral("FLOC"), intCatgCode, intRoutecode);
}

QString clsPermit::getToLocation(int intCatgCode, int intRoutecode) const
{
    return routeEnd(QStringLiteral("TLOC"), intCatgCode, intRoutecode);
}

QString clsPermit::getBankFullName(const QString &strBankCd) const
{
    return firstValue(QStringLiteral("SELECT BNK_DSCP FROM BANK WHERE BNK_CD = ?"), {strBankCd})
        .value_or(QString());
}

// True means the draft is already on record. The authorisations are asked first, and TAX_DRAFT is
// queried only when they have no match.
bool clsPermit::chkDraftNo(const QString &strBankCd, const QString &strDraftNo) const
{
    // Bank code and draft number are compared as each caller passes them.
    if (permits::draftInAuth(strBankCd, strDraftNo))
        return true;
    return RegisterSql::anyRow(
        QStringLiteral("SELECT DRAFT_CD FROM TAX_DRAFT WHERE BANK_CODE = ? AND DRAFT_NUM = ?"),
        {strBankCd, strDraftNo});
}

db::Recordset clsPermit::getAuthorizationDtls(const QString &strPmtNo) const
{
    // The dialect decides how a code and its description are joined into one column. Both columns
    // go into a single arg() call, which fills %1 and %2 in one pass, so a percent marker inside
    // the first text could not be replaced by the second.
    const db::SqlDialect &d = gCnn.dialect();
    // An authorisation whose state or bank is missing from its master is not listed.
    return Main::openRecordset(
        QStringLiteral(
            "SELECT AUTH.PERM_NO, %1, AUTH.DR_NO, AUTH.DCR_DT, AUTH.AMONT, %2, AUTH.BNK_STN, "
            "AUTH.AUTH_FR, AUTH.AUTH_TO FROM AUTH, STATE_CD, BANK WHERE AUTH.A_STATE = STATE_CD.CODE "
            "AND AUTH.BNK_CD = BANK.BNK_CD AND AUTH.PERM_NO = ? ORDER BY AUTH.A_STATE")
            .arg(codeDescColumn(d, QStringLiteral("AUTH.A_STATE"), QStringLiteral("STATE_CD.STATE"),
                                QStringLiteral("STATE"), false),
                 codeDescColumn(d, QStringLiteral("AUTH.BNK_CD"), QStringLiteral("BANK.BNK_DSCP"),
                                QStringLiteral("BankName"), false)),
        {strPmtNo});
}

bool clsPermit::chkFilledOwnerDetails(const QString &strRegNo) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT F_NAME FROM OWNER WHERE REGN_NO = ?"), {strRegNo});
    // An owner row alone is not enough, as F_NAME must hold text. The eof() test comes first so
    // that no field is read from an empty result.
    return !rs.eof() && !rs.text(QStringLiteral("F_NAME")).isEmpty();
}

// Gives the receipts of the day, and PrintAccStmtPas2 gives the fee lines behind them. Only the
// second widens to all cashiers when the cashier code is empty. The two goods methods form the
// same pair over GOODS_PMTFEE.
db::Recordset clsPermit::PrintAccStmtPas1(const QString &strDealCd, const QString &strRecpDt) const
{
    return dayReceipts(false, strDealCd, strRecpDt);
}

db::Recordset clsPermit::PrintAccStmtPas2(const QString &strDealCd, const QString &strRecpDt) const
{
    return dayLines(false, strDealCd, strRecpDt);
}

db::Recordset clsPermit::PrintAccStmtGd1(const QString &strDealCd, const QString &strRecpDt) const
{
    return dayReceipts(true, strDealCd, strRecpDt);
}

db::Recordset clsPermit::PrintAccStmtGd2(const QString &strDealCd, const QString &strRecpDt) const
{
    return dayLines(true, strDealCd, strRecpDt);
}

db::Recordset clsPermit::getPmtPrntDtls(const QString &strVehNo, const QString &strRecpNo, int intPcode,
                                        const QString &) const
{
    // Without a receipt number all prints of the vehicle for this permit type are listed, oldest
    // first. With one, only the prints made on that receipt are. The unnamed last parameter has no
    // effect.
    if (strRecpNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM PMT_PRINT WHERE PCODE = ? AND REGN_NO = ? "
                                                  "ORDER BY PRN_DATE"),
                                   {intPcode, strVehNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM PMT_PRINT WHERE PCODE = ? AND REGN_NO = ? AND "
                                              "RECP_NO = ? ORDER BY PRN_DATE"),
                               {intPcode, strVehNo, strRecpNo});
}

db::Recordset clsPermit::getRouteCodes(const QString &strRCode) const
{
    // ROUTE_MASTER is a different table from the ROUTE_MAST behind getRoutes and getFromLocation.
    // Here the route is found by a text code alone, without a category, so codes of the two tables
    // must not be mixed.
    return Main::openRecordset(QStringLiteral("SELECT * FROM ROUTE_MASTER WHERE CODE = ?"), {strRCode});
}

db::Recordset clsPermit::getAllRouteCodes() const
{
    return Main::openRecordset(QStringLiteral("SELECT CODE FROM ROUTE_MASTER ORDER BY CODE"));
}

db::Recordset clsPermit::getRouteViaDetails(const QString &strRCode) const
{
    // The inner join gives one row for each matching VIA_MASTER entry, and a route without an
    // entry gives none. CODE exists in both tables and therefore has to be qualified.
    return Main::openRecordset(
        QStringLiteral(
            "SELECT ROUTE_MASTER.CODE, VIA, DISTANCE, TIME, PCATG, CLASS, FLOC, TLOC, RLENGTH, "
            "STARTTIME FROM ROUTE_MASTER, VIA_MASTER WHERE ROUTE_MASTER.CODE = VIA_MASTER.CODE AND "
            "ROUTE_MASTER.CODE = ?"),
        {strRCode});
}

db::Recordset clsPermit::chkPmtFee(const QString &strRcptNo, int intPur_Cd, bool blnUsed) const
{
    // The operand of IS cannot be bound as a value, so the flag selects one of two literals. A fee
    // line is found either with blnUsed true or with it false, not with both.
    return Main::openRecordset(QStringLiteral("SELECT * FROM PMTFEE WHERE USED IS %1 AND RECP_NO = ? AND "
                                              "FEE_PUR = ?")
                                   .arg(blnUsed ? QStringLiteral("NOT NULL") : QStringLiteral("NULL")),
                               {strRcptNo, intPur_Cd});
}

db::Recordset clsPermit::fillBranch(const QString &strBankCode) const
{
    // The branches are gathered from existing authorisations and not from a bank master. A branch
    // appears once however often it was used, and not at all before its first authorisation.
    return Main::openRecordset(
        QStringLiteral("SELECT DISTINCT BNK_STN FROM AUTH WHERE BNK_CD = ? ORDER BY BNK_STN"), {strBankCode});
}
