#include "register/postreg/OlderEntries.h"
#include "common/PurposeCodes.h"

#include "common/globals.h"
#include "platform/db/RegisterSql.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"

#include "platform/runtime/Dates.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace OlderEntries {

namespace {

QString dateText(const db::Recordset &row, const QString &column)
{
    const QDate date = row.field(column).toDate();
    return date.isValid() ? rt::formatDate(date) : QString();
}

// The values of a case as the two-stage writer keeps them, with the clerk
// who entered them and the day he did.
struct Entry
{
    QStringList values;
    QString clerk;
    QVariant enteredOn;
};

// The duplicate's row: reason, FIR number, FIR date, police station and the
// financier's reference.
std::optional<Entry> duplicateEntry(const QString &receipt, int purCd, const QString &regnNo)
{
    const db::Recordset row = gCnn.query(
        QStringLiteral("SELECT * FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND PUR_CD = ? AND REGN_NO = ?"),
        {receipt, purCd, regnNo});
    if (!RegisterSql::hasRow(row))
        return std::nullopt;
    return Entry{{row.text(QStringLiteral("REASON")), row.text(QStringLiteral("FIR_NO")),
                  dateText(row, QStringLiteral("FIR_DT")), row.text(QStringLiteral("POLICE_STATION")),
                  row.text(QStringLiteral("HYPTH_REF_NO"))},
                 row.text(QStringLiteral("DEAL_CD")),
                 row.field(QStringLiteral("DEAL_DT")).value()};
}

// The rows the entry wrote under the receipt for the vehicle in table
// (HYPTH or HYPTH_PAST): one item each, of the parts partsOf reads from the
// row, with the clerk who entered them and the day he did.
std::optional<Entry> agreementEntry(const QString &table, const QString &receipt, const QString &regnNo,
                                    const std::function<QStringList(const db::Recordset &)> &partsOf)
{
    Entry entry;
    for (db::Recordset row =
             gCnn.query(QStringLiteral("SELECT * FROM %1 WHERE RCPT_NO = ? AND H_REG_NO = ?").arg(table),
                        {receipt, regnNo});
         RegisterSql::hasRow(row); row.moveNext()) {
        const QStringList agreement{
            row.text(QStringLiteral("HP_TYPE")), row.text(QStringLiteral("FNCR_NM")),
            row.text(QStringLiteral("FN_AD1")),  row.text(QStringLiteral("FN_AD2")),
            row.text(QStringLiteral("FN_AD3")),  dateText(row, QStringLiteral("H_FRDT"))};
        const std::optional<QString> item = PendingText::joinItem(agreement + partsOf(row));
        if (!item)
            return std::nullopt;
        entry.values << *item;
        entry.clerk = row.text(QStringLiteral("DEAL_CD"));
        entry.enteredOn = row.field(QStringLiteral("OP_DT")).value();
    }
    if (entry.values.isEmpty())
        return std::nullopt;
    return entry;
}

// The receipt that added the current agreement a terminated row names, or
// "" when none stands.
QString additionReceipt(const db::Recordset &past, const QString &regnNo)
{
    QString where = QStringLiteral("H_REG_NO = ? AND HP_TYPE = ? AND FNCR_NM = ?");
    QVariantList params{regnNo, past.text(QStringLiteral("HP_TYPE")), past.text(QStringLiteral("FNCR_NM"))};
    for (const char *line : {"FN_AD1", "FN_AD2", "FN_AD3"}) {
        where += QStringLiteral(" AND COALESCE(%1, '') = ?").arg(QLatin1String(line));
        params << past.text(QLatin1String(line));
    }
    where += QStringLiteral(" AND H_FRDT = ?");
    params << past.field(QStringLiteral("H_FRDT")).value();
    const db::Recordset current =
        gCnn.query(QStringLiteral("SELECT RCPT_NO FROM HYPTH WHERE %1").arg(where), params);
    return RegisterSql::hasRow(current) ? current.text(QStringLiteral("RCPT_NO")) : QString();
}

// The agreements the entry added: kind, financier, address, from date and
// the receipt.
std::optional<Entry> additionEntry(const QString &receipt, const QString &regnNo)
{
    return agreementEntry(QStringLiteral("HYPTH"), receipt, regnNo,
                          [&receipt](const db::Recordset &) { return QStringList{receipt}; });
}

// The agreements the entry terminated: the agreement, the receipt that added
// it, its end and termination dates and who added it when.
std::optional<Entry> terminationEntry(const QString &receipt, const QString &regnNo)
{
    return agreementEntry(QStringLiteral("HYPTH_PAST"), receipt, regnNo, [&regnNo](const db::Recordset &row) {
        return QStringList{additionReceipt(row, regnNo), dateText(row, QStringLiteral("H_TODT")),
                           dateText(row, QStringLiteral("TER_DT")), row.text(QStringLiteral("HPA_DEAL")),
                           dateText(row, QStringLiteral("HPA_OPDT"))};
    });
}

void keep(const QString &receipt, int purCd, const Entry &entry)
{
    // Values that cannot be read back at their positions are not kept: the
    // clerk enters the case afresh.
    if (const std::optional<QString> desp = PendingText::join(entry.values))
        ApprovalQueue::keepEntry(receipt, purCd, *desp, entry.clerk, entry.enteredOn);
}

} // namespace

bool appliesAtEntry(int purCd)
{
    return purCd == kDuplicateRC || purCd == kDuplicateTaxCard || purCd == kAddition || purCd == kTermination;
}

QString storedSql(const QString &receipt, const QString &purpose, const QString &regnNo)
{
    return QStringLiteral(
               "((%2 IN (%4, %5) AND EXISTS (SELECT 1 FROM DUP_CERTIFICATE D WHERE D.RCPT_NO = %1 AND "
               "D.PUR_CD = %2 AND D.REGN_NO = %3)) OR (%2 = %6 AND EXISTS (SELECT 1 FROM HYPTH H WHERE "
               "H.RCPT_NO = %1 AND "
               "H.H_REG_NO = %3)) OR (%2 = %7 AND EXISTS (SELECT 1 FROM HYPTH_PAST P WHERE P.RCPT_NO = %1 "
               "AND P.H_REG_NO = %3)))")
        .arg(receipt, purpose, regnNo)
        .arg(kDuplicateRC)
        .arg(kDuplicateTaxCard)
        .arg(kAddition)
        .arg(kTermination);
}

bool holds(const QString &receipt, int purCd, const QString &regnNo)
{
    switch (purCd) {
    case kDuplicateRC:
    case kDuplicateTaxCard:
        return RegisterSql::anyRow(
            QStringLiteral(
                "SELECT RCPT_NO FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND PUR_CD = ? AND REGN_NO = ?"),
            {receipt, purCd, regnNo});
    case kAddition:
        return RegisterSql::anyRow(
            QStringLiteral("SELECT RCPT_NO FROM HYPTH WHERE RCPT_NO = ? AND H_REG_NO = ?"),
            {receipt, regnNo});
    case kTermination:
        return RegisterSql::anyRow(
            QStringLiteral("SELECT RCPT_NO FROM HYPTH_PAST WHERE RCPT_NO = ? AND H_REG_NO = ?"),
            {receipt, regnNo});
    default:
        return false;
    }
}

void undo(const QString &receipt, int purCd, const QString &regnNo, bool keepAsEntry)
{
    if (!holds(receipt, purCd, regnNo))
        return;
    std::optional<Entry> entry;
    switch (purCd) {
    case kDuplicateRC:
    case kDuplicateTaxCard:
        entry = duplicateEntry(receipt, purCd, regnNo);
        gCnn.execute(
            QStringLiteral("DELETE FROM DUP_CERTIFICATE WHERE RCPT_NO = ? AND PUR_CD = ? AND REGN_NO = ?"),
            {receipt, purCd, regnNo});
        break;
    case kAddition:
        entry = additionEntry(receipt, regnNo);
        gCnn.execute(QStringLiteral("DELETE FROM HYPTH WHERE RCPT_NO = ? AND H_REG_NO = ?"),
                     {receipt, regnNo});
        // The vehicle stands hypothecated while an agreement of its own is left.
        gCnn.execute(
            QStringLiteral("UPDATE OWNER SET HYPO_CD = 'N' WHERE REGN_NO = ? AND NOT EXISTS (SELECT 1 "
                           "FROM HYPTH WHERE H_REG_NO = ?)"),
            {regnNo, regnNo});
        break;
    case kTermination:
        // The agreements stayed current: only the rows that ended them go.
        entry = terminationEntry(receipt, regnNo);
        gCnn.execute(QStringLiteral("DELETE FROM HYPTH_PAST WHERE RCPT_NO = ? AND H_REG_NO = ?"),
                     {receipt, regnNo});
        break;
    default:
        return;
    }
    if (keepAsEntry && entry)
        keep(receipt, purCd, *entry);
}

} // namespace OlderEntries
