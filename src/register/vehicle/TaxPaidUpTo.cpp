#include "register/vehicle/TaxPaidUpTo.h"
#include "common/Main.h"
#include "common/PurposeCodes.h"

#include "common/globals.h"
#include "register/RegisterServices.h"

#include "platform/db/Connection.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace TaxPaidUpTo {

QDate lifeTime()
{
    return {9999, 12, 31};
}

Vehicle registered(const QString &regnExpr)
{
    const auto column = [&regnExpr](const char *name) {
        return QStringLiteral("COALESCE((SELECT o.%1 FROM OWNER o WHERE o.REGN_NO = %2), "
                              "(SELECT x.%1 FROM TAX_OWNER x WHERE x.REGN_NO = %2))")
            .arg(QLatin1String(name), regnExpr);
    };
    return {column("VH_CLASS"), column("TAX_OPT")};
}

QString rowEnd(const QString &modeColumn, const QString &fromColumn, const QString &toColumn,
               const Vehicle &vehicle)
{
    const db::SqlDialect &sql = gCnn.dialect();
    // The years of the class's one-time tax, from the class parameters in
    // force on the day the payment started.
    const QString years =
        QStringLiteral("(SELECT MAX(p.ONETIMETAXYR) FROM TAX_SLAB_VCH_PARM p WHERE p.VCH_CLASS = %1 AND "
                       "p.EFF_FM <= %2 AND (p.EFF_UPTO IS NULL OR p.EFF_UPTO >= %2))")
            .arg(vehicle.classExpr, fromColumn);
    return QStringLiteral(
               "(CASE WHEN %1 = 'L' AND %2 = 'L' THEN %3 WHEN %1 = 'O' AND %4 > 0 AND %5 IS NOT NULL "
               "THEN %6 ELSE %7 END)")
        .arg(modeColumn, vehicle.optionExpr, sql.dateLiteral(lifeTime()), years, fromColumn,
             sql.lastDayOfYears(fromColumn, years), toColumn);
}

QString clearanceEnd(const Vehicle &vehicle)
{
    return rowEnd(QStringLiteral("c.TAX_OPT"), QStringLiteral("c.CLEAR_FR"), QStringLiteral("c.CLEAR_TO"),
                  vehicle);
}

QString taxLineEnd(const Vehicle &vehicle)
{
    return rowEnd(QStringLiteral("t.TAX_MODE"), QStringLiteral("t.TAX_FROM"), QStringLiteral("t.TAX_UPTO"),
                  vehicle);
}

namespace {

// Each conversion and alteration of the vehicle of regnExpr: the class it
// left (VEH_CONV keeps it; VEH_ALTER_HIST keeps the register row from before
// the alteration), its day and its fee receipt.
QString classSteps(const QString &regnExpr)
{
    return QStringLiteral("SELECT v.OLD_VH_CLASS AS LEFT_CLASS, v.OP_DT AS STEP_DT, v.RCPT_NO AS STEP_RCPT "
                          "FROM VEH_CONV v WHERE v.NEW_REGN_NO = %1 UNION ALL SELECT a.VH_CLASS, a.OP_DT, "
                          "a.RCPT_NO FROM VEH_ALTER_HIST a WHERE a.REGN_NO = %1")
        .arg(regnExpr);
}

} // namespace

QString paidUnderClass(const QString &alias, const QString &classNow)
{
    const QString regn = alias + QStringLiteral(".R_REG_NO");
    // A step after the payment moved its clearance to history and names
    // itself there; a row an earlier release moved names none, nor does an
    // officer's order: the first step approved on or after the day of the
    // payment then stands for it. A payment no step moved was made under
    // the class the vehicle has.
    return QStringLiteral(
               "COALESCE((SELECT MAX(s.LEFT_CLASS) FROM (%1) s WHERE EXISTS (SELECT 1 FROM TAX_CLEAR_HIST h "
               "WHERE h.REGN_NO = %2 AND h.TCR_NO = %3.RECP_NO AND (h.MOVED_BY = s.STEP_RCPT OR (NOT EXISTS "
               "(SELECT 1 FROM (%1) g WHERE g.STEP_RCPT = h.MOVED_BY) AND s.STEP_DT = (SELECT MIN(f.STEP_DT) "
               "FROM (%1) f WHERE f.STEP_DT >= %3.RECP_DT))))), %4)")
        .arg(classSteps(regn), regn, alias, classNow.isEmpty() ? registered(regn).classExpr : classNow);
}

QString termEnd(const QString &alias, const QString &classNow)
{
    // What the payment itself bought: its own mode decides, whatever option
    // the vehicle is on since, and its one-time years are those of the
    // class it was paid under.
    const QString mode = alias + QStringLiteral(".TAX_MODE");
    return rowEnd(mode, alias + QStringLiteral(".TAX_FROM"), alias + QStringLiteral(".TAX_UPTO"),
                  {paidUnderClass(alias, classNow), mode});
}

QString paysAPeriod(const QString &alias)
{
    return QStringLiteral("COALESCE(RTRIM(%1.TAX_MODE), '') NOT IN ('B', 'I')").arg(alias);
}

QString lineStands()
{
    // The line's own head: a receipt of road and special tax whose special
    // tax an alteration ended still pays its road tax. A clearance of an
    // earlier release that names no head stands for every head of its receipt.
    return paysAPeriod(QStringLiteral("t")) +
           QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR_HIST h WHERE h.REGN_NO = t.R_REG_NO AND "
                          "h.TCR_NO = t.RECP_NO AND (h.PUR_CD IS NULL OR h.PUR_CD = t.PUR_CD))");
}

QString latestClearance(const QString &regnExpr, const Vehicle &vehicle, bool below)
{
    const QString end = clearanceEnd(vehicle);
    return QStringLiteral("(SELECT MAX(%1) FROM TAX_CLEAR c WHERE c.REGN_NO = %2%3)")
        .arg(end, regnExpr, below ? QStringLiteral(" AND %1 < ?").arg(end) : QString());
}

namespace {

// The road-tax lines of the vehicle of regnExpr that still stand (RD_TAX aliased t).
QString standingLines(const QString &regnExpr)
{
    return QStringLiteral("FROM RD_TAX t WHERE t.R_REG_NO = %1 AND t.PUR_CD = %2 AND %3")
        .arg(regnExpr)
        .arg(kRoadTax)
        .arg(lineStands());
}

// The days the vehicle of regnExpr is paid up to, one row for each clearance
// and each standing line (column PAID_TO).
QString paidRows(const QString &regnExpr, const Vehicle &cleared, const Vehicle &paid)
{
    return QStringLiteral("SELECT %1 AS PAID_TO FROM TAX_CLEAR c WHERE c.REGN_NO = %3 UNION ALL SELECT %2 %4")
        .arg(clearanceEnd(cleared), taxLineEnd(paid), regnExpr, standingLines(regnExpr));
}

// The first tax day of the register row aliased f (its temporary
// registration elsewhere aliased m, its registration in another state
// aliased s); binds the days allowed after purchase. A vehicle registered
// in another state owes here from the day it came into this state, which
// neither its registration there nor its purchase tells: the day its entry
// into this state was recorded, where it was and is not after today (a day
// still to come is no day it came in: it cannot be told).
QString firstTaxDayCase(QVariantList &values)
{
    const db::SqlDialect &sql = gCnn.dialect();
    values << Main::serverDate() << gintHolidays + 7;
    return QStringLiteral("CASE WHEN f.REGN_TYPE = 'T' AND m.TMP_REGN_VALID IS NOT NULL THEN (CASE WHEN "
                          "m.TMP_REGN_VALID < f.REGN_DT THEN %1 ELSE f.REGN_DT END) WHEN f.REGN_TYPE = 'O' "
                          "THEN (CASE WHEN s.ENTRY_DT <= ? THEN s.ENTRY_DT END) WHEN f.PURCHASE_DT IS "
                          "NOT NULL AND f.REGN_DT IS NOT NULL THEN (CASE WHEN f.REGN_DT <= %2 THEN f.REGN_DT "
                          "ELSE f.PURCHASE_DT END) END")
        .arg(sql.dayAfter(QStringLiteral("m.TMP_REGN_VALID")),
             sql.addDays(QStringLiteral("f.PURCHASE_DT"), QStringLiteral("?")));
}

const QString kRegisterRow = QStringLiteral(
    "FROM OWNER f LEFT OUTER JOIN TMP_REGN_DTL m ON m.REGN_NO = f.REGN_NO LEFT OUTER JOIN OTHER_STAT_VEH s "
    "ON s.NEW_REGN_NO = f.REGN_NO WHERE f.REGN_NO = %1");

} // namespace

QString latestTaxLine(const QString &regnExpr, const Vehicle &vehicle)
{
    return QStringLiteral("(SELECT MAX(%1) %2)").arg(taxLineEnd(vehicle), standingLines(regnExpr));
}

QString latestPaid(const QString &regnExpr, const Vehicle &vehicle)
{
    return QStringLiteral("(SELECT MAX(paid.PAID_TO) FROM (%1) paid)")
        .arg(paidRows(regnExpr, vehicle, vehicle));
}

QString firstTaxDaySql(const QString &regnExpr, QVariantList &values)
{
    const QString day = firstTaxDayCase(values);
    return QStringLiteral("(SELECT %1 %2)").arg(day, kRegisterRow.arg(regnExpr));
}

QString owesThrough(const QString &regnExpr, const QString &paidUptoExpr, const QDate &day,
                    QVariantList &values)
{
    const db::SqlDialect &sql = gCnn.dialect();
    const auto end = [](const char *alias) {
        return QStringLiteral("COALESCE(%1.EXEM_TO, %1.CLEAR_DT)").arg(QLatin1String(alias));
    };
    // Whether an exemption of the vehicle covers the day of dayExpr (which
    // it names twice).
    const auto exempted = [&](const QString &dayExpr) {
        return QStringLiteral("EXISTS (SELECT 1 FROM TAX_EXEM y WHERE y.REGN_NO = %1 AND y.EXEM_FR <= %2 AND "
                              "(%3 IS NULL OR %3 >= %2))")
            .arg(regnExpr, dayExpr, end("y"));
    };
    // The first day owed, with the values it binds, each time it is named.
    const auto first = [&] {
        const QString text = QStringLiteral("COALESCE(%1, %2, ?)")
                                 .arg(sql.dayAfter(paidUptoExpr), firstTaxDaySql(regnExpr, values));
        values << day;
        return text;
    };
    // The first day no exemption covers, when there is one, is the first
    // day owed or the day after an exemption's last day (the day before it
    // is covered by an exemption that stops short of it). So the vehicle
    // owes when one of those days up to the day is not exempted: no chain of
    // exemptions needs walking, however long. A vehicle without exemptions,
    // as most are, is judged by one look-up.
    // A vehicle never cleared whose first tax day cannot be told owes from a
    // day no exemption can be known to cover: it owes until a payment fixes
    // where its tax starts.
    const QString untold =
        QStringLiteral("(%1 IS NULL AND %2 IS NULL)").arg(paidUptoExpr, firstTaxDaySql(regnExpr, values));
    const QString afterEnd = sql.dayAfter(end("x"));
    QString coveredFirst = QStringLiteral("EXISTS (SELECT 1 FROM TAX_EXEM y WHERE y.REGN_NO = %1 AND "
                                          "y.EXEM_FR <= ")
                               .arg(regnExpr);
    coveredFirst += first() + QStringLiteral(" AND (%1 IS NULL OR %1 >= ").arg(end("y"));
    coveredFirst += first() + QStringLiteral("))");
    QString sqlText =
        QStringLiteral("(NOT EXISTS (SELECT 1 FROM TAX_EXEM e WHERE e.REGN_NO = %1) OR %2 OR NOT ")
            .arg(regnExpr, untold) +
        coveredFirst +
        QStringLiteral(" OR EXISTS (SELECT 1 FROM TAX_EXEM x WHERE x.REGN_NO = %1 AND %2 < ? AND "
                       "%3 >= ")
            .arg(regnExpr, end("x"), afterEnd);
    values << day;
    sqlText += first() + QStringLiteral(" AND NOT %1))").arg(exempted(afterEnd));
    return sqlText;
}

namespace {

QDate dayOf(const QString &sql, const QVariantList &params)
{
    const db::Recordset rs = gCnn.query(sql, params);
    return rs.eof() ? QDate() : rs.field(0).toDate();
}

QString optionOf(const QString &regnNo)
{
    for (const char *table : {"OWNER", "TAX_OWNER"}) {
        const db::Recordset row = gCnn.query(
            QStringLiteral("SELECT TAX_OPT FROM %1 WHERE REGN_NO = ?").arg(QLatin1String(table)), {regnNo});
        if (!row.eof())
            return row.text(QStringLiteral("TAX_OPT")).trimmed();
    }
    return {};
}

} // namespace

QDate of(const QString &regnNo)
{
    return dayOf(QStringLiteral("SELECT MAX(paid.PAID_TO) FROM (%1) paid")
                     .arg(paidRows(QStringLiteral("?"), registered(QStringLiteral("c.REGN_NO")),
                                   registered(QStringLiteral("t.R_REG_NO")))),
                 {regnNo, regnNo});
}

QDate ofPurpose(const QString &clearTable, const QString &regnNo, int purCd)
{
    if (purCd == kRoadTax && clearTable == QLatin1String("TAX_CLEAR"))
        return of(regnNo);
    return dayOf(QStringLiteral("SELECT MAX(%1) FROM %2 c WHERE c.REGN_NO = ? AND c.PUR_CD = ?")
                     .arg(clearanceEnd(registered(QStringLiteral("c.REGN_NO"))), clearTable),
                 {regnNo, purCd});
}

namespace {

QString paidRefusal(const QString &regnNo, const QDate &paidUpTo, const QDate &from)
{
    if (!paidUpTo.isValid() || from > paidUpTo)
        return {};
    if (paidUpTo == lifeTime())
        return QStringLiteral("Vehicle ") + regnNo + QStringLiteral(" has already paid Life Time Tax.");
    return QStringLiteral("Vehicle ") + regnNo + QStringLiteral(" has already paid tax up to ") +
           rt::formatDate(paidUpTo) + QStringLiteral(".");
}

} // namespace

QString alreadyPaidRefusal(const QString &clearTable, const QString &regnNo, int purCd, const QDate &from)
{
    return paidRefusal(regnNo, ofPurpose(clearTable, regnNo, purCd), from);
}

namespace {

} // namespace

// The heads that keep a paid-up day of their own and are collected period
// after period, each from the day after it: the road tax, the additional
// tax and the special tax (the dealer's tax is paid once, with no end).
QString periodHead(int purCd)
{
    switch (purCd) {
    case kRoadTax:
        return QStringLiteral("road tax");
    case kAdditionalTax:
        return QStringLiteral("additional tax");
    case kSpecialTax:
        return QStringLiteral("special tax");
    default:
        return {};
    }
}

QString periodStartRefusal(const QString &clearTable, const QString &regnNo, int purCd, const QDate &from)
{
    const QDate paidUpTo = ofPurpose(clearTable, regnNo, purCd);
    if (QString refusal = paidRefusal(regnNo, paidUpTo, from); !refusal.isEmpty())
        return refusal;
    const QString head = periodHead(purCd);
    if (head.isEmpty())
        return {};
    // The first day the head is owed from, its exemptions aside: the day
    // after its own paid-up day. A vehicle never cleared owes its road tax
    // from its first tax day; a head other than the road tax never collected
    // yet is asked with the road tax, from the day the counter asks that
    // from (startOwed).
    const QDate start = paidUpTo.isValid()  ? paidUpTo.addDays(1)
                        : purCd == kRoadTax ? firstTaxDay(regnNo)
                                            : startOwed(regnNo);
    // The period runs on from there: the common case reads nothing more.
    if (!start.isValid() || from <= start)
        return {};
    // An exemption covers the heads it takes off (exemptionCovers).
    const QDate owed = firstDayOwed(exemptionsOf(regnNo, purCd), start, from.addDays(-1));
    if (!owed.isValid())
        return {};
    return QStringLiteral("The %5 of Registration No %1 is owed from %2: a period from %3 would leave %2 to "
                          "%4 unpaid. Collect the tax from %2.")
        .arg(regnNo.trimmed(), rt::formatDate(owed), rt::formatDate(from), rt::formatDate(from.addDays(-1)),
             head);
}

QDate ofReceipt(const QString &rcptNo)
{
    return dayOf(QStringLiteral("SELECT MAX(%1) FROM RD_TAX t WHERE t.RECP_NO = ? AND t.PUR_CD = %2")
                     .arg(termEnd(QStringLiteral("t")))
                     .arg(kRoadTax),
                 {rcptNo});
}

QDate firstTaxDay(const QString &regnNo)
{
    QVariantList values;
    const QString day = firstTaxDayCase(values);
    values << regnNo;
    return dayOf(QStringLiteral("SELECT %1 %2").arg(day, kRegisterRow.arg(QStringLiteral("?"))), values);
}

QDate boughtOrRegistered(const QString &regnNo)
{
    const db::Recordset row = gCnn.query(
        QStringLiteral("SELECT PURCHASE_DT, REGN_DT FROM OWNER WHERE REGN_NO = ?"), {regnNo.trimmed()});
    if (!RegisterSql::hasRow(row))
        return {};
    // Without its purchase the register does not tell the first day: a tax
    // may have been paid before the registration.
    const QDate bought = row.field(QStringLiteral("PURCHASE_DT")).toDate();
    const QDate registered = row.field(QStringLiteral("REGN_DT")).toDate();
    if (!bought.isValid() || !registered.isValid())
        return bought;
    return std::min(bought, registered);
}

std::optional<TellingDay> firstTaxDayTold(const QString &regnNo)
{
    const db::Recordset row = gCnn.query(
        QStringLiteral("SELECT f.REGN_TYPE, f.REGN_DT, m.TMP_REGN_VALID FROM OWNER f LEFT OUTER JOIN "
                       "TMP_REGN_DTL m ON m.REGN_NO = f.REGN_NO WHERE f.REGN_NO = ?"),
        {regnNo.trimmed()});
    if (!RegisterSql::hasRow(row) || of(regnNo).isValid())
        return std::nullopt;
    const QString type = row.text(QStringLiteral("REGN_TYPE")).trimmed();
    // Registered in another state: the day it came into this state.
    if (type == QLatin1String("O"))
        return TellingDay{QStringLiteral("OTHER_STAT_VEH.ENTRY_DT"), QStringLiteral("Entry Date"),
                          QStringLiteral("the day it came into this state (Entry Date)")};
    // Registered here on a day the register holds, not after a temporary
    // registration whose validity tells it: its purchase.
    if (row.field(QStringLiteral("REGN_DT")).isNull() ||
        (type == QLatin1String("T") && !row.field(QStringLiteral("TMP_REGN_VALID")).isNull()))
        return std::nullopt;
    return TellingDay{QStringLiteral("OWNER.PURCHASE_DT"), QStringLiteral("Purchase Date"),
                      QStringLiteral("its purchase date")};
}

QString untoldRoads(const QString &regnNo)
{
    const QString counter =
        QStringLiteral("collect its tax at the road tax counter, which asks the day it is pending from,");
    const std::optional<TellingDay> told = firstTaxDayTold(regnNo);
    return told ? QStringLiteral("record %1 at \"Change Registration Data\", or ").arg(told->named) + counter
                : counter;
}

QString owedRoad(const QString &regnNo, const QDate &day)
{
    if (!owesOn(regnNo, day))
        return {};
    if (const std::optional<OpenBalance> balance = openBalance(regnNo, day))
        return QStringLiteral(
                   "its %1 is owed as an open balance, which the road tax counter (Tax > \"Road Tax - "
                   "Collection\") asks: once it is collected there, the transaction goes on")
            .arg(balance->named());
    const QDate from = startOwed(regnNo);
    if (!from.isValid())
        return QStringLiteral(
                   "its road tax is not cleared for any period, and the day it is owed from cannot "
                   "be told: %1 and the transaction then goes on")
            .arg(untoldRoads(regnNo));
    const QDate paid = of(regnNo);
    return QStringLiteral(
               "%1, and the road tax counter (Tax > \"Road Tax - Collection\") asks it from %2: once "
               "it is collected there, the transaction goes on")
        .arg(paid.isValid() ? QStringLiteral("its road tax is paid up to %1").arg(rt::formatDate(paid))
                            : QStringLiteral("its road tax is not cleared for any period"),
             rt::formatDate(from));
}

QString OpenBalance::named() const
{
    return QStringLiteral("%1 of %2 to %3 (Rs. %4 with its fine)")
        .arg(heads, from.isValid() ? rt::formatDate(from) : QStringLiteral("-"),
             upto.isValid() ? rt::formatDate(upto) : QStringLiteral("-"))
        .arg(amount);
}

QString openBalanceSql(const QString &regnExpr, const QDate &day, QVariantList &values)
{
    values << day;
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM TAX_BALANCE b WHERE b.REGN_NO = %1 AND (b.RECP_NO IS NULL OR "
               "b.RECP_NO = '') AND b.BAL_TAX + b.BAL_FINE > 0 AND (b.TAX_FROM IS NULL OR b.TAX_FROM "
               "<= ?))")
        .arg(regnExpr);
}

std::optional<OpenBalance> openBalance(const QString &regnNo, const QDate &day)
{
    // Oldest first, as the counter collects them: the rows of that period.
    db::Recordset rows = gCnn.query(
        QStringLiteral(
            "SELECT b.* FROM TAX_BALANCE b WHERE b.REGN_NO = ? AND (b.RECP_NO IS NULL OR b.RECP_NO = '') "
            "AND b.BAL_TAX + b.BAL_FINE > 0 AND (b.TAX_FROM IS NULL OR b.TAX_FROM <= ?) ORDER BY "
            "b.TAX_FROM, b.TAX_UPTO, b.PUR_CD"),
        {regnNo.trimmed(), day});
    if (rows.eof())
        return std::nullopt;
    OpenBalance balance;
    balance.from = rows.field(QStringLiteral("TAX_FROM")).toDate();
    balance.upto = rows.field(QStringLiteral("TAX_UPTO")).toDate();
    QStringList heads;
    for (; !rows.eof(); rows.moveNext()) {
        if (rows.field(QStringLiteral("TAX_FROM")).toDate() != balance.from ||
            rows.field(QStringLiteral("TAX_UPTO")).toDate() != balance.upto)
            continue;
        const QString head = periodHead(int(rows.field(QStringLiteral("PUR_CD")).toLongLong()));
        if (!head.isEmpty() && !heads.contains(head))
            heads << head;
        // The figure the road tax counter asks today (a balance of freed
        // days with its fine reckoned to today), not the one last stored.
        balance.amount += rows.text(QStringLiteral("FREED_BY")).trimmed().isEmpty()
                              ? rows.field(QStringLiteral("BAL_TAX")).toLongLong() +
                                    rows.field(QStringLiteral("BAL_FINE")).toLongLong()
                              : RegisterServices::balanceDue(rows, Main::serverDate());
    }
    balance.heads = heads.isEmpty() ? QStringLiteral("tax") : heads.join(QStringLiteral(" and "));
    return balance;
}

QString openBalanceRefusal(const QString &regnNo, const QDate &day, const QString &what)
{
    const std::optional<OpenBalance> balance = openBalance(regnNo, day);
    if (!balance)
        return {};
    return QStringLiteral(
               "Error: Vehicle %1 owes an open balance of its %2: the road tax counter (Tax > \"Road "
               "Tax - Collection\") asks it; collect it there before the %3 is approved.")
        .arg(regnNo.trimmed(), balance->named(), what);
}

QDate startOwed(const QString &regnNo, const QDate &otherwise)
{
    const QDate paid = of(regnNo);
    if (paid == lifeTime())
        return paid;
    if (paid.isValid())
        return paid.addDays(1);
    const QDate first = firstTaxDay(regnNo);
    return first.isValid() ? first : otherwise;
}

bool owesOn(const QString &regnNo, const QDate &day)
{
    if (!day.isValid())
        return false;
    // An open balance is owed whatever the option: the counter asks it first.
    if (openBalance(regnNo, day))
        return true;
    if (optionOf(regnNo) == QLatin1String("E"))
        return false;
    // A vehicle never cleared whose first tax day cannot be told owes from a
    // day no exemption can be known to cover, however far back: it owes
    // until a payment fixes where its tax starts (the counter asks the day
    // its tax is pending from).
    const QDate first = startOwed(regnNo);
    if (!first.isValid())
        return true;
    return first <= day && firstDayOwed(exemptionsOf(regnNo), first, day).isValid();
}

std::vector<Exemption> exemptionsOf(const QString &regnNo)
{
    std::vector<Exemption> exemptions;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT EXEM_FR, COALESCE(EXEM_TO, CLEAR_DT) AS EXEM_END "
                                       "FROM TAX_EXEM WHERE REGN_NO = ? ORDER BY EXEM_FR"),
                        {regnNo.trimmed()});
         !rs.eof(); rs.moveNext())
        if (const QDate from = rs.field(QStringLiteral("EXEM_FR")).toDate(); from.isValid())
            exemptions.push_back({from, rs.field(QStringLiteral("EXEM_END")).toDate()});
    return exemptions;
}

bool exemptionCovers(int purCd)
{
    return purCd == kRoadTax || purCd == 59;
}

std::vector<Exemption> exemptionsOf(const QString &regnNo, int purCd)
{
    return exemptionCovers(purCd) ? exemptionsOf(regnNo) : std::vector<Exemption>{};
}

namespace {

// The part of the range first..last an exemption covers; an empty optional when none.
std::optional<std::pair<QDate, QDate>> covered(const Exemption &e, const QDate &first, const QDate &last)
{
    const QDate start = std::max(e.from, first);
    const QDate end = e.end.isValid() ? std::min(e.end, last) : last;
    if (start > end)
        return std::nullopt;
    return std::pair{start, end};
}

} // namespace

qint64 exemptedDays(const std::vector<Exemption> &exemptions, const QDate &first, const QDate &last)
{
    if (!first.isValid() || !last.isValid() || first > last)
        return 0;
    // The covered parts in order of their first day, overlaps counted once.
    std::vector<std::pair<QDate, QDate>> parts;
    for (const Exemption &e : exemptions)
        if (const auto part = covered(e, first, last))
            parts.push_back(*part);
    std::sort(parts.begin(), parts.end());
    qint64 days = 0;
    QDate counted; // the last day counted so far
    for (const auto &[start, end] : parts) {
        const QDate from = counted.isValid() && counted >= start ? counted.addDays(1) : start;
        if (from <= end)
            days += from.daysTo(end) + 1;
        if (!counted.isValid() || end > counted)
            counted = end;
    }
    return days;
}

QDate firstDayOwed(const std::vector<Exemption> &exemptions, const QDate &first, const QDate &last)
{
    QDate day = first;
    // Each pass moves past an exemption that covers the day; none covering it, it is owed.
    for (bool moved = true; moved && day.isValid() && day <= last;) {
        moved = false;
        for (const Exemption &e : exemptions)
            if (e.from <= day && (!e.end.isValid() || e.end >= day)) {
                if (!e.end.isValid())
                    return {};
                day = e.end.addDays(1);
                moved = true;
            }
    }
    return day.isValid() && day <= last ? day : QDate();
}

QString shown(const QDate &day)
{
    if (!day.isValid())
        return {};
    return day == lifeTime() ? QStringLiteral("Life Time") : rt::formatDate(day);
}

} // namespace TaxPaidUpTo
