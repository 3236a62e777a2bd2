#pragma once

#include "platform/db/ColumnValues.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqlDialect.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// What the permit data classes share: the two families of permit tables and
// the copies made between them, the "code: description" columns, the permit
// number series, the authorisation rows and the look-ups whose statement is
// the same for every caller. Values are always bound.
namespace permits {

// Passenger permits live in PERMIT and its copies, goods permits in
// GOODS_PERMIT and its copies.
enum class Kind { Passenger, Goods };
inline Kind kindOf(bool blnPassenger)
{
    return blnPassenger ? Kind::Passenger : Kind::Goods;
}
// Permit types 110 and above are goods permits, those below passenger permits.
inline Kind kindOfType(int type)
{
    return type >= 110 ? Kind::Goods : Kind::Passenger;
}
QString liveTable(Kind kind);
QString historyTable(Kind kind);

// The check every permit writer runs, inside its transaction, on a row it
// stores: each code names one its master holds (MasterTables::requireRowCodes;
// a list filled before an administrator renumbered the code names one that
// no longer exists), a passenger permit's sub-type is one of its type's
// (PMT_SUBTYPE), each text fits its column. Throws db::DbError.
void requireRow(const QString &table, const ColumnValues &row);

// A permit's surrender as its screen hands it over.
struct Surrender
{
    QString strSurrCode; // B, C, D surrender (C for a replacement vehicle); E suspend; A, F cancel
    QString strPmtNo;
    QString strVeh_No;
    QString strSurnd_Dt;
    QString strOrder_RefNo;
    QString strOrder_Dt;
    QString strOrder_By;
    QString strEntry_Dt;
    QString strRemarks;
    bool blnPassenger = true;
};
// A permit's restoration as its screen hands it over.
struct Restoration
{
    QString strPmtSurrCode; // the code of the surrender ended
    QString strVehNo;
    QString strPmtNo;
    QString strRestoreDate;
    QString strRestorOrdrRefNo;
    QString strRestorOrdrDt;
    QString strRestorOrdrBy;
    QString strNewVehNo;
    bool blnPassenger = true;
};

// The dates of a surrender as its row keeps them: the day of the surrender
// and, when given, of its order; the day of the entry is the server's.
// Throws db::DbError naming a date that is missing or no date.
struct SurrenderDates
{
    QDate surrendered;
    QVariant ordered;
    QDate entered;
};
SurrenderDates surrenderDates(const Surrender &surrender);

// Copies the live rows that match where into the history table, each followed
// by the logged-in user, today and the reason (NULL when empty); answers the
// number of rows copied. Runs in the caller's transaction.
qint64 copyToHistory(Kind kind, const QString &where, const QVariantList &params, const QString &reason = {});
// What a surrender code (any letter case) does to the live permit: B, C and
// D mark it surrendered, E suspended; A and F cancel it, its row moving to
// the history table with historyReason. Other codes leave it alone. Runs in
// the caller's transaction.
void actOnSurrenderedPermit(Kind kind, const QString &code, const QString &pmtNo,
                            const QString &historyReason = {});
// Closes every open surrender of the permit at once with its restoration,
// the logged-in user restoring it. A restoration date that is missing or no
// date fails, since the surrender would stay open, and so does an order date
// given that is no date. Runs in the caller's transaction. Throws db::DbError.
void closeOpenSurrenders(const QString &pmtNo, const QString &restoreDate, const QString &orderRefNo,
                         const QString &orderDt, const QString &orderBy, const QVariant &newVehNo);
// Copies whole rows between two tables that have the same columns in the same
// order (a permit table and its _REPLACE or _BACK copy, AUTH and AUTH_HIST).
qint64 copyRows(const QString &from, const QString &to, const QString &where, const QVariantList &params);

// An administrator's correction of the live permit of number pmtNo (of the
// kind given) that the vehicle holds: that row is kept in the _ADMIN copy
// (with the reason, today and the logged-in user) and deleted, and the
// corrected row (which names its own number) takes its place, carrying over
// its receipt, action, status and operator. The vehicle's other permits
// stay. Refuses, by name, a number the vehicle does not hold and a number
// another vehicle holds. Runs in the caller's transaction. Throws db::DbError.
void correctPermit(Kind kind, const QString &vehNo, const QString &pmtNo, const QString &reason,
                   ColumnValues corrected);

// Refuses to remove the code of a master table (a route, a domain, ...)
// that a row or an entry waiting for approval names, naming them, as every
// writer of a master does (the administration's guard, through
// RegisterServices::codeRemovalRefusal). Runs in the caller's
// transaction. Throws db::DbError.
void requireCodeUnused(const QString &table, const QVariant &code);

// Rewrites a code list (start points, domains, goods regions) from the texts
// in list order. A text already listed keeps its code, a new text takes the
// next free code and a text no longer listed is removed, so the codes that
// permits store keep naming what they named; a text no longer listed whose
// code a row or a waiting entry names is refused (requireCodeUnused). Runs
// in the caller's transaction. Throws db::DbError.
void rewriteCodeList(const QString &table, const QString &textColumn, const QStringList &texts);

// The select-list item "code: description" under alias, in the dialect's
// joining; a numeric code is turned into text first.
QString codeDescColumn(const db::SqlDialect &dialect, const QString &code, const QString &desc,
                       const QString &alias, bool numericCode = true);
// "code: description" of the first row of a query whose first two columns are
// the code and the description; no value without a row. Throws db::DbError.
std::optional<QString> codeDescOf(const QString &sql, const QVariantList &params);
// The text of the first column of the first row; no value without a row. Throws db::DbError.
std::optional<QString> firstValue(const QString &sql, const QVariantList &params);

// A permit number taken from its series: PREFIX, PNO and SUFFIX joined.
struct PermitNumber
{
    QString prefix;
    qint64 number = 0;
    QString suffix;
    QString text() const { return prefix + QString::number(number) + suffix; }
};
// Which series a permit without a category (0) draws from: the type's series
// kept without category, or failing that the first series of the type.
enum class NoCategory { SeriesWithoutCategory, FirstSeriesOfType };
// Raises exactly one series of the type (and category) and answers its new
// number, inside the caller's transaction (or one of its own); no value when
// the type has no such series. Throws db::DbError.
std::optional<PermitNumber> takePermitNumber(int type, int category, NoCategory rule);

// One authorisation of a permit for another state, as its screen hands it over.
struct Authorisation
{
    QString strState;
    QString strDraftNo; // NULL when empty
    QString strDraftDt;
    QString strAmount; // must be a number
    QString strBankCd;
    QString strBankStn; // NULL when empty
    QString strAuthFr;
    QString strAuthTo;
    QString strIssueDt; // NULL when empty
};
// Inserts one AUTH row of the permit, with the logged-in user and the day of
// the operation (the server's day, which the caller has checked). An amount that is not a number,
// an authorisation that is no period in order, and a draft or issue date
// given that is no date are refused by name. Throws db::DbError.
void insertAuthorisation(const QString &permitNo, const Authorisation &authorisation, const QDate &opDate);

// One print of a permit in the print log, by the logged-in user, on the
// server's day (the date the caller names must be that day); the purpose
// NULL when the caller names none. Throws db::DbError.
void recordPermitPrint(const QString &vehNo, int pcode, const QString &date, const QString &pmtNo,
                       const QString &recpNo, const QVariant &purCd = {});

// The passenger permits by the first key given: the permit number (without
// temporary permits, type 105, when othTmp), the fee receipt, or, when
// chkPermit, the vehicle (again without type 105 when othTmp). With no key an
// empty result.
// table names PERMIT or a copy of it with the same columns.
db::Recordset passengerPermits(const QString &vehNo, bool chkPermit, const QString &pmtNo,
                               bool othTmp = false, const QString &rcptNo = {},
                               const QString &table = QStringLiteral("PERMIT"));
// The goods permits by the permit number (only a national permit, type 115,
// when natPmt), else by the vehicle (national permits left out when natPmt)
// unless a fee receipt is given, which then selects.
db::Recordset goodsPermits(const QString &vehNo, const QString &pmtNo, bool natPmt = false,
                           const QString &rcptNo = {});
// True when the draft of that bank is recorded with an authorisation. Throws db::DbError.
bool draftInAuth(const QString &bankCd, const QString &draftNo);
// The from (FLOC) or to (TLOC) place of a route of the category; no value
// without the route. Throws db::DbError.
std::optional<QString> routeEnd(const QString &column, int catgCode, int routeCode);

// A permit writer's failure as its status text: "Error " and the
// description, or, for a refusal already worded as one ("Error: Receipt R1
// is already decided ..."), the refusal as it stands.
QString failureText(const QString &description);

// The logged-in user, who is the operator of every row the permit writers store.
QString operatorId();
// The office's permit approval setting (PRINT_DESC of print case "PER") as
// stored; "" when the office has none. Throws db::DbError.
QString approvalSetting();

} // namespace permits
