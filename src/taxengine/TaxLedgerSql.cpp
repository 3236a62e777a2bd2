#include "taxengine/TaxLedgerSql.h"

#include "register/vehicle/TaxPaidUpTo.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QCryptographicHash>

#include <array>

namespace tax::ledger {

BalanceRows openBalanceRows(const QString &regNo, int purCd, const QVariant &from, const QVariant &upto)
{
    return {QStringLiteral("REGN_NO = ? AND PUR_CD = ? AND %1 AND (BAL_TAX + BAL_FINE > 0) "
                           "AND (TAX_FROM = ? OR (TAX_FROM IS NULL AND ? IS NULL)) "
                           "AND (TAX_UPTO = ? OR (TAX_UPTO IS NULL AND ? IS NULL))")
                .arg(kOpenBalance),
            {regNo, purCd, from, from, upto, upto}};
}

LedgerTables roadTaxTables()
{
    return {QStringLiteral("RD_TAX"), QStringLiteral("RD_TAXPAID"), QStringLiteral("TAX_CLEAR")};
}

LedgerTables otherTaxTables()
{
    return {QStringLiteral("ARD_TAX"), QStringLiteral("ARD_TAXPAID"), QStringLiteral("ATAX_CLEAR")};
}

LedgerTables tablesFor(int purCd)
{
    return purCd == 58 ? roadTaxTables() : otherTaxTables();
}

QDate paidUpTo(const QString &regNo, int purCd)
{
    return TaxPaidUpTo::ofPurpose(tablesFor(purCd).clear, regNo, purCd);
}

namespace {

// The parts of a tax state, in the order the text holds them: a letter and
// seven hexadecimal digits each (the whole is 40 characters, as a waiting
// entry's TAX_STATE keeps it).
struct StatePart
{
    QChar letter;
    const char *named;
};
constexpr qsizetype kDigestDigits = 7;
const std::array<StatePart, 5> &stateParts()
{
    static const std::array<StatePart, 5> parts{{{QLatin1Char('C'), "its clearances"},
                                                 {QLatin1Char('E'), "its exemptions"},
                                                 {QLatin1Char('B'), "its balances"},
                                                 {QLatin1Char('M'), "its tax orders"},
                                                 {QLatin1Char('P'), "its particulars in the register"}}};
    return parts;
}

// The register's particulars the counter's charge reads (its class, dates,
// ownership type, fuel, capacities, weights, engine, sale amount, tax
// options and air conditioning; counterVehicle, TaxHeads) and those its
// first tax day is read from (the registration's type, the day it came into
// this state, a temporary registration's validity), as one text; then
// one text for each trailer it draws (the weights its charge counts,
// attachedTrailers) and for each of its permits (the route length, the trips
// and the codes counterVehicle and the counter's look-up read). A vehicle
// with neither keeps the one text.
QStringList registerParticulars(const QString &vehicle)
{
    const db::Recordset rs = gCnn.query(
        QStringLiteral(
            "SELECT o.VH_CLASS, o.REGN_DT, o.PURCHASE_DT, o.OWNER_CD, o.FUEL, o.PVT_COM, o.SEAT_CAP, "
            "o.STAND_CAP, o.UNLD_WT, o.LD_WT, o.HP, o.CUBIC_CAP, o.SALE_AMT, o.FLOOR_AREA, o.TAX_OPT, "
            "o.ATAX_OPT, o.AC_FITTED, o.REGN_TYPE, s.ENTRY_DT, m.TMP_REGN_VALID FROM OWNER o LEFT "
            "OUTER JOIN OTHER_STAT_VEH s ON s.NEW_REGN_NO = o.REGN_NO LEFT OUTER JOIN TMP_REGN_DTL m "
            "ON m.REGN_NO = o.REGN_NO WHERE o.REGN_NO = ?"),
        {vehicle});
    if (rs.eof())
        return {QString()};
    const auto joined = [](const db::Recordset &row, int columns) {
        QStringList values;
        for (int i = 0; i < columns; ++i)
            values << row.field(i).value().toString().trimmed();
        return values.join(QLatin1Char('|'));
    };
    QStringList texts{joined(rs, 20)};
    for (db::Recordset trailers =
             gCnn.query(QStringLiteral("SELECT 'T', UL_WT, LD_WT FROM TRAILER WHERE REGN_NO = ?"), {vehicle});
         !trailers.eof(); trailers.moveNext())
        texts << joined(trailers, 3);
    for (db::Recordset permits = gCnn.query(
             QStringLiteral(
                 "SELECT 'Q', PMT_NO, TYPE, SERVICE_TYPE, DOMAIN_CODE, ROUT_LENGTH, NUMBER_OF_TRIPS "
                 "FROM PERMIT WHERE P_REG_NO = ?"),
             {vehicle});
         !permits.eof(); permits.moveNext())
        texts << joined(permits, 7);
    return texts;
}

const QString kLookUpAgain = QStringLiteral("Nothing was saved: look the vehicle up again.");

} // namespace

QString taxState(const QString &regNo)
{
    // One statement, each branch on its table's index by vehicle; the columns
    // keep one type each: a kind, a receipt, a purpose, three days, two amounts.
    // Every table the engine reads a vehicle's tax from (computeTaxAmount,
    // TaxPaidUpTo, the ledger's paid-up days): the clearances of each head,
    // those a conversion ended (TAX_CLEAR_HIST) and the receipt lines the
    // paid-up day is read from, all "its clearances"; the exemptions; the
    // balances; the officer's manual orders (manualOrder); and the register's
    // particulars the charge is worked out from, so that a screen looked up
    // before another workstation recorded a fuel or an ownership type (or
    // corrected the class, a weight, a tax option) is refused as stale.
    const QString vehicle = regNo.trimmed();
    db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT 'C' AS PART, 'T' AS KIND, TCR_NO AS RCPT, PUR_CD AS PUR, "
                       "CLEAR_FR AS DAY1, CLEAR_TO AS DAY2, NULL AS DAY3, NULL AS AMT, NULL AS AMT2 "
                       "FROM TAX_CLEAR WHERE REGN_NO = ? "
                       "UNION ALL SELECT 'C', 'A', TCR_NO, PUR_CD, CLEAR_FR, CLEAR_TO, NULL, "
                       "NULL, NULL FROM ATAX_CLEAR WHERE REGN_NO = ? "
                       "UNION ALL SELECT 'C', 'H', TCR_NO, PUR_CD, CLEAR_FR, CLEAR_TO, NULL, "
                       "NULL, NULL FROM TAX_CLEAR_HIST WHERE REGN_NO = ? "
                       "UNION ALL SELECT 'C', 'R', RECP_NO, PUR_CD, TAX_FROM, TAX_UPTO, NULL, "
                       "TAX_AMT, NULL FROM RD_TAX WHERE R_REG_NO = ? "
                       "UNION ALL SELECT 'E', 'E', NULL, NULL, EXEM_FR, EXEM_TO, CLEAR_DT, "
                       "NULL, NULL FROM TAX_EXEM WHERE REGN_NO = ? "
                       "UNION ALL SELECT 'B', 'B', RECP_NO, PUR_CD, TAX_FROM, TAX_UPTO, NULL, "
                       "BAL_TAX + BAL_FINE + EXCESS_AMT + REFUND_AMT, NULL "
                       "FROM TAX_BALANCE WHERE REGN_NO = ? "
                       "UNION ALL SELECT 'M', 'M', ORDER_NO, NULL, M_TAX_FROM, STOP_DATE, OP_DT, "
                       "M_TAX58_AMT, M_TAX59_AMT FROM TAX_MANUAL WHERE REGN_NO = ?"),
        {vehicle, vehicle, vehicle, vehicle, vehicle, vehicle, vehicle});
    std::array<QStringList, 5> rows;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (int i = 1; i < 9; ++i)
            values << rs.field(i).value().toString().trimmed();
        const QString part = rs.field(0).value().toString();
        for (std::size_t k = 0; k < stateParts().size(); ++k)
            if (part == stateParts()[k].letter)
                rows[k] << values.join(QLatin1Char('|'));
    }
    rows.back() << registerParticulars(vehicle);
    QString state;
    for (std::size_t k = 0; k < stateParts().size(); ++k) {
        rows[k].sort();
        const QByteArray digest =
            QCryptographicHash::hash(rows[k].join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1);
        state += stateParts()[k].letter + QString::fromLatin1(digest.toHex().left(kDigestDigits));
    }
    return state;
}

QString staleRefusal(const QString &regNo, const QString &seen, const QString &now, bool kept)
{
    QStringList changed;
    const qsizetype width = kDigestDigits + 1;
    for (std::size_t k = 0; k < stateParts().size(); ++k)
        if (seen.mid(qsizetype(k) * width, width) != now.mid(qsizetype(k) * width, width))
            changed << QLatin1String(stateParts()[k].named);
    return QStringLiteral("The road tax of Registration No %1 has changed since it was %2 (%3).%4 ")
               .arg(regNo.trimmed(),
                    kept ? QStringLiteral("kept for these instruments") : QStringLiteral("looked up"),
                    changed.join(QStringLiteral(", ")),
                    kept ? QStringLiteral(" Remove it from the Utilize Amount Tab.") : QString()) +
           kLookUpAgain;
}

namespace {
DuesRule &duesRule()
{
    static DuesRule rule;
    return rule;
}
} // namespace

void installDuesRule(DuesRule rule)
{
    duesRule() = std::move(rule);
}

bool duesRuleInstalled()
{
    return bool(duesRule());
}

QString duesRefusal(const QList<CollectionLine> &lines, const QString &pricedBy, const QDate &day, bool kept)
{
    if (!duesRule())
        throw db::DbError(QStringLiteral("The road tax counter's rule of the dues is not installed."));
    return duesRule()(lines, pricedBy, day, kept);
}

QString repricedRefusal(const QString &regNo, const QString &now, const QString &then, bool kept)
{
    const QString seen = kept ? QStringLiteral("kept for these instruments") : QStringLiteral("looked up");
    return QStringLiteral("The road tax of Registration No %1 has changed since it was %2: ")
               .arg(regNo.trimmed(), seen) +
           (now.isEmpty() ? QStringLiteral("the counter no longer asks %1 as it did.").arg(then)
                          : QStringLiteral("the rules in force now ask %1, not %2.").arg(now, then)) +
           (kept ? QStringLiteral(" Remove it from the Utilize Amount Tab. ") : QStringLiteral(" ")) +
           kLookUpAgain;
}

QString registerChangedRefusal(const QString &regNo)
{
    return QStringLiteral("The register of vehicle %1 changed meanwhile. ").arg(regNo.trimmed()) +
           kLookUpAgain;
}

bool isStaleRefusal(const QString &message)
{
    return message.endsWith(kLookUpAgain);
}

} // namespace tax::ledger
