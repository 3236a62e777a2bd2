#include "common/FeeUse.h"

#include "common/ReceiptNumber.h"
#include "common/globals.h"

#include "platform/db/DbError.h"

#include <QVariantList>

namespace FeeUse {

namespace {

// A vehicle number as a fee line carries it: blanks at either end do not count.
QString vehicleMatch(const QString &column)
{
    return QStringLiteral("RTRIM(LTRIM(%1)) = ?").arg(column);
}

QString unused(const QString &column)
{
    return QStringLiteral("(%1 IS NULL OR %1 <> 1)").arg(column);
}

// The lines of the receipt that a use selects, in one fee table.
struct Lines
{
    QString table;
    QString receiptColumn;
    QString vehicleColumn;
    QString flagColumn;
    QString where; // the selection after the receipt's own condition
    QVariantList params;
    // Another office's receipt, found by its number as people mean it: the
    // receipt column is then the folded one (ReceiptNumber::matching).
    bool folded = false;
    // The values bound to the receipt's condition and to the selection.
    QVariantList bound(const QString &receipt) const
    {
        return QVariantList{folded ? ReceiptNumber::matching(receipt).value : QVariant(receipt)} + params;
    }
};

// Marks the selected lines of the vehicle used; answers how many changed.
qint64 markUsed(const Lines &lines, const QString &receipt, const QString &vehicle)
{
    return gCnn.execute(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = ?%4 AND %5 AND %6")
                            .arg(lines.table, lines.flagColumn, lines.receiptColumn, lines.where,
                                 vehicleMatch(lines.vehicleColumn), unused(lines.flagColumn)),
                        lines.bound(receipt) + QVariantList{vehicle.trimmed()});
}

qint64 countOf(const Lines &lines, const QString &receipt)
{
    const db::Recordset rs = gCnn.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?%3")
                                            .arg(lines.table, lines.receiptColumn, lines.where),
                                        lines.bound(receipt));
    return rs.eof() ? 0 : rs.field(0).toLongLong();
}

Lines accountLines(int purCd)
{
    return {QStringLiteral("ACCOUNT"), QStringLiteral("RECP_NO"),         QStringLiteral("A_REG_NO"),
            QStringLiteral("FLAG"),    QStringLiteral(" AND PUR_CD = ?"), {purCd}};
}

Lines otherOfficeLines(int purCd)
{
    return {QStringLiteral("OTH_OFF_PAYMENT"),
            ReceiptNumber::foldedColumn(),
            QStringLiteral("VEH_NO"),
            QStringLiteral("FLAG"),
            QStringLiteral(" AND PUR_CD = ?"),
            {purCd},
            true};
}

Lines fitnessLines()
{
    return {QStringLiteral("FITNESS_FEE"),
            QStringLiteral("RECP_NO"),
            QStringLiteral("F_REG_NO"),
            QStringLiteral("FLAG"),
            QString(),
            {}};
}

// A new transport vehicle's fitness fee, paid with its registration: the
// fitness line (purpose 11) of a receipt that also holds the vehicle's new
// registration (19).
Lines newVehicleFitnessLines()
{
    Lines lines = accountLines(kNewVehicleFitness);
    lines.where += QStringLiteral(
        " AND EXISTS (SELECT N.RECP_NO FROM ACCOUNT N WHERE N.RECP_NO = ACCOUNT.RECP_NO AND N.PUR_CD = 19 "
        "AND RTRIM(LTRIM(N.A_REG_NO)) = RTRIM(LTRIM(ACCOUNT.A_REG_NO)))");
    return lines;
}

// Where a vehicle's fitness test finds its fee: this office's fitness fee,
// its new vehicle's fitness line, or else the fee paid at another office.
QList<Lines> testFeeTables()
{
    return {fitnessLines(), newVehicleFitnessLines(), otherOfficeLines(0)};
}

std::optional<qint64> lineFlag(const QList<Lines> &tables, const QString &receipt, const QString &vehicle);

// Marks the one unused line of the first table holding a line of the
// receipt for the vehicle: a line of this office is never passed over for
// another office's payment under the same number.
bool markOneLine(const QList<Lines> &tables, const QString &receipt, const QString &vehicle)
{
    if (vehicle.trimmed().isEmpty())
        return false;
    for (const Lines &lines : tables) {
        const qint64 changed = markUsed(lines, receipt, vehicle);
        if (changed == 1)
            return true;
        if (changed > 1 || lineFlag({lines}, receipt, vehicle))
            return false;
    }
    return false;
}

// The flag of the vehicle's line in the first table holding one; nothing
// when no table holds such a line.
std::optional<qint64> lineFlag(const QList<Lines> &tables, const QString &receipt, const QString &vehicle)
{
    for (const Lines &lines : tables) {
        const db::Recordset rs = gCnn.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4 AND %5")
                                                .arg(lines.flagColumn, lines.table, lines.receiptColumn,
                                                     lines.where, vehicleMatch(lines.vehicleColumn)),
                                            lines.bound(receipt) + QVariantList{vehicle.trimmed()});
        if (!rs.eof())
            return rs.field(0).toLongLong();
    }
    return std::nullopt;
}

// Whether the vehicle's line of the first table holding one is used.
bool lineUsed(const QList<Lines> &tables, const QString &receipt, const QString &vehicle)
{
    return lineFlag(tables, receipt, vehicle) == 1;
}

QString permitActionName(const QString &action)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT PDESC FROM PACTION WHERE CODE = ?"), {action.trimmed()});
    const QString name = rs.eof() ? QString() : rs.text(QStringLiteral("PDESC")).trimmed();
    return name.isEmpty() ? QStringLiteral("action ") + action.trimmed() : name;
}

QString permitPurposeName(int purCd)
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT PDESC FROM PACTION WHERE PUR_CD = ?"), {purCd});
    const QString name = rs.eof() ? QString() : rs.text(QStringLiteral("PDESC")).trimmed();
    return name.isEmpty() ? QStringLiteral("purpose ") + QString::number(purCd) : name;
}

} // namespace

QString refusal(const QString &receipt, const QString &what, const QString &vehicle)
{
    return QStringLiteral("Receipt %1 holds no unused fee for %2 of %3.")
        .arg(receipt.trimmed(), what, vehicle.trimmed());
}

QString purposeName(int purCd)
{
    for (const auto &lookUp : {QStringLiteral("SELECT A_DESC FROM TRANSACTION_MAST WHERE PUR_CD = ?"),
                               QStringLiteral("SELECT A_DESC FROM ACTION WHERE A_CODE = ?")}) {
        const db::Recordset rs = gCnn.query(lookUp, {purCd});
        if (!rs.eof() && !rs.text(QStringLiteral("A_DESC")).trimmed().isEmpty())
            return rs.text(QStringLiteral("A_DESC")).trimmed();
    }
    return QStringLiteral("purpose ") + QString::number(purCd);
}

void useFee(const QString &receipt, int purCd, const QString &vehicle)
{
    // Each table keeps one line per receipt and purpose: the line of this
    // office, or else the line paid at another office, changes, never both.
    if (!markOneLine({accountLines(purCd), otherOfficeLines(purCd)}, receipt, vehicle))
        throw db::DbError(refusal(receipt, purposeName(purCd), vehicle));
}

std::optional<PaidLine> paidLine(const QString &receipt, int purCd, const QString &vehicle)
{
    const struct
    {
        Lines lines;
        const char *date;
        const char *amount;
    } tables[] = {{accountLines(purCd), "RECP_DT", "FEES"},
                  {otherOfficeLines(purCd), "OFF_RCPT_DT", "OFF_RCPT_AMT"}};
    for (const auto &t : tables) {
        const db::Recordset rs =
            gCnn.query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?%5 AND %6")
                           .arg(QLatin1String(t.date), QLatin1String(t.amount), t.lines.table,
                                t.lines.receiptColumn, t.lines.where, vehicleMatch(t.lines.vehicleColumn)),
                       t.lines.bound(receipt) + QVariantList{vehicle.trimmed()});
        if (!rs.eof())
            return PaidLine{rs.field(0).toDate(), rs.field(1).toDouble()};
    }
    return std::nullopt;
}

bool isUsed(const QString &receipt, int purCd, const QString &vehicle)
{
    return lineUsed({accountLines(purCd), otherOfficeLines(purCd)}, receipt, vehicle);
}

bool hasLine(const QString &receipt, int purCd, const QString &vehicle)
{
    return !vehicle.trimmed().isEmpty() &&
           lineFlag({accountLines(purCd), otherOfficeLines(purCd)}, receipt, vehicle).has_value();
}

void useFitnessFee(const QString &receipt, const QString &vehicle)
{
    if (!markOneLine(testFeeTables(), receipt, vehicle))
        throw db::DbError(refusal(receipt, QStringLiteral("a fitness test"), vehicle));
}

bool isFitnessFeeUsed(const QString &receipt, const QString &vehicle)
{
    // Another office's payment recorded under this office's number: this
    // office's line of the vehicle left unused beside it is not the fee its
    // test was entered under.
    for (const Lines &lines : testFeeTables())
        if (lineUsed({lines}, receipt, vehicle))
            return true;
    return false;
}

void settleFitnessFee(const QString &receipt, const QString &vehicle)
{
    if (!isFitnessFeeUsed(receipt, vehicle))
        markOneLine(testFeeTables(), receipt, vehicle);
}

namespace {

Lines permitLines(const PermitFee &fee)
{
    Lines lines{fee.goods ? QStringLiteral("GOODS_PMTFEE") : QStringLiteral("PMTFEE"),
                QStringLiteral("RECP_NO"),
                QStringLiteral("VEH_NO"),
                QStringLiteral("USED"),
                QString(),
                {}};
    if (fee.purCd) {
        lines.where = QStringLiteral(" AND FEE_PUR = ?");
        lines.params = {*fee.purCd};
    } else if (!fee.action.isEmpty()) {
        lines.where = QStringLiteral(" AND PACTION = ?");
        lines.params = {fee.action};
    }
    return lines;
}

} // namespace

QString permitFeeName(const PermitFee &fee)
{
    if (fee.purCd)
        return permitPurposeName(*fee.purCd);
    if (!fee.action.isEmpty())
        return permitActionName(fee.action);
    return QStringLiteral("a permit");
}

namespace {

// A permit fee taken before the vehicle had a number stands under "A/F",
// with the application it was taken for (PMTFEE_ADV: the applicant and the
// vehicle class) on its receipt. The first permit issued on it for a
// registered vehicle of that class claims the receipt's unused "A/F" lines:
// they carry the vehicle's number, as the register keeps it, from then on,
// so that they pay for this vehicle only. Any other vehicle is refused by
// name. Throws db::DbError.
void claimApplicationFee(const PermitFee &fee)
{
    static const QString applicationLines =
        QStringLiteral("RECP_NO = ? AND RTRIM(LTRIM(VEH_NO)) = 'A/F' AND ") + unused(QStringLiteral("USED"));
    if (fee.goods ||
        gCnn.query(QStringLiteral("SELECT RECP_NO FROM PMTFEE WHERE ") + applicationLines, {fee.receipt})
            .eof())
        return;
    const db::Recordset application =
        gCnn.query(QStringLiteral("SELECT VH_CLASS FROM PMTFEE_ADV WHERE RECP_NO = ?"), {fee.receipt});
    if (application.eof())
        return;
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT REGN_NO, VH_CLASS FROM OWNER WHERE REGN_NO IN (?, ?)"),
                   {fee.vehicle, fee.vehicle.trimmed()});
    const QVariant applied = application.value(QStringLiteral("VH_CLASS"));
    const QVariant registered = owner.eof() ? QVariant() : owner.value(QStringLiteral("VH_CLASS"));
    if (applied.isNull() || registered.isNull() || applied.toLongLong() != registered.toLongLong())
        throw db::DbError(
            QStringLiteral("Receipt %1 holds the fee of an application for a vehicle of class %2, not for %3 "
                           "(%4).")
                .arg(fee.receipt.trimmed(), applied.isNull() ? QStringLiteral("none") : applied.toString(),
                     fee.vehicle.trimmed(),
                     owner.eof()           ? QStringLiteral("not in the register")
                     : registered.isNull() ? QStringLiteral("no class recorded")
                                           : QStringLiteral("class %1").arg(registered.toLongLong())));
    gCnn.execute(QStringLiteral("UPDATE PMTFEE SET VEH_NO = ? WHERE ") + applicationLines,
                 {owner.text(QStringLiteral("REGN_NO")), fee.receipt});
}

} // namespace

bool isPermitFeeUsed(const PermitFee &fee)
{
    const Lines lines = permitLines(fee);
    const qint64 lineCount = countOf(lines, fee.receipt);
    if (lineCount < 1 || fee.vehicle.trimmed().isEmpty())
        return false;
    Lines usedLines = lines;
    usedLines.where +=
        QStringLiteral(" AND %1 AND %2 = 1").arg(vehicleMatch(lines.vehicleColumn), lines.flagColumn);
    usedLines.params += QVariantList{fee.vehicle.trimmed()};
    return countOf(usedLines, fee.receipt) == lineCount;
}

void usePermitFee(const PermitFee &fee)
{
    claimApplicationFee(fee);
    const Lines lines = permitLines(fee);
    // A permit receipt may carry several lines (a national permit and its
    // authorisation): every one of them is this vehicle's and unused, or
    // none is used.
    const qint64 lineCount = countOf(lines, fee.receipt);
    if (lineCount < 1 || fee.vehicle.trimmed().isEmpty() ||
        markUsed(lines, fee.receipt, fee.vehicle) != lineCount)
        throw db::DbError(refusal(fee.receipt, permitFeeName(fee), fee.vehicle));
}

} // namespace FeeUse
