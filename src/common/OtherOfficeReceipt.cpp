#include "common/OtherOfficeReceipt.h"

#include "common/FeeUse.h"
#include "common/OfficeSchema.h"
#include "common/ReceiptNumber.h"
#include "common/globals.h"

#include "platform/db/Connection.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace {

const QString kMark = QStringLiteral("/O");
// The most offices one number is recorded from: "/O", then "/OB" to "/OZ".
constexpr int kMostOffices = 26;

const QString kHeld = QStringLiteral("OTH_OFF_PAYMENT");
const QString kCancelled = QStringLiteral("OTH_OFF_PAYMENT_CANCEL");

const QRegularExpression &keyEnd()
{
    static const QRegularExpression end(QStringLiteral("/O[B-Z]?$"));
    return end;
}

// Whether the embedded database's schema holds a table (column empty) or a
// column of it, read from the engine's own copy of the schema with no
// statement run (a look-up by number asks on every run): a column's table is
// found as a statement names it, a table among the office's own. None where
// the connection is a server's or the engine could not read its schema.
std::optional<bool> engineSchemaHolds(db::Connection &c, const QString &table, const QString &column)
{
    sqlite3 *handle = c.sqliteHandle();
    if (!handle)
        return std::nullopt;
    const QByteArray tableName = table.toUtf8();
    const QByteArray columnName = column.toUtf8();
    const int rc = sqlite3_table_column_metadata(
        handle, column.isEmpty() ? "main" : nullptr, tableName.constData(),
        column.isEmpty() ? nullptr : columnName.constData(), nullptr, nullptr, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return true;
    if (rc == SQLITE_ERROR)
        return false;
    return std::nullopt;
}

// Whether a table holds the folded number beside the number (an office on
// its way forward may not hold it yet).
bool holdsFolded(db::Connection &c, const QString &table)
{
    if (const std::optional<bool> held = engineSchemaHolds(c, table, ReceiptNumber::foldedColumn()))
        return *held;
    return OfficeSchema::declaredWidth(c, table, ReceiptNumber::foldedColumn()) >= 0;
}

// Whether the office holds a table (an office on its way forward may not
// hold the cancelled payments' one yet).
bool holdsTable(db::Connection &c, const QString &table)
{
    if (const std::optional<bool> held = engineSchemaHolds(c, table, QString()))
        return *held;
    return c.tableExists(table);
}

OtherOfficeReceipt::Recorded recordedFrom(const db::Recordset &rs, const QString &table)
{
    OtherOfficeReceipt::Recorded recorded;
    recorded.key = rs.text(QStringLiteral("RECP_NO")).trimmed();
    recorded.officeRcptNo = rs.text(QStringLiteral("OFF_RCPT_NO")).trimmed();
    recorded.office = rs.text(QStringLiteral("OFF_NAME")).trimmed();
    recorded.vehicle = rs.text(QStringLiteral("VEH_NO")).trimmed();
    recorded.amount = rs.field(QStringLiteral("OFF_RCPT_AMT")).toDouble();
    recorded.paidOn = rs.field(QStringLiteral("OFF_RCPT_DT")).toDate();
    recorded.cancelled = table == kCancelled;
    return recorded;
}

const QString kRecordedColumns =
    QStringLiteral("RECP_NO, OFF_RCPT_NO, OFF_NAME, VEH_NO, OFF_RCPT_AMT, OFF_RCPT_DT");

// The tax payments of another office recorded in one of the two tables
// (held, cancelled) under a key: their rows of purpose 58.
QList<OtherOfficeReceipt::Recorded> readByKey(db::Connection &c, const QString &table, const QString &key)
{
    QList<OtherOfficeReceipt::Recorded> found;
    if (key.trimmed().isEmpty())
        return found;
    for (db::Recordset rs = c.query(QStringLiteral("SELECT %1 FROM %2 WHERE RECP_NO = ? AND PUR_CD = 58")
                                        .arg(kRecordedColumns, table),
                                    {key.trimmed()});
         !rs.eof(); rs.moveNext())
        found << recordedFrom(rs, table);
    return found;
}

// The same, of the number as people mean it: the number given folded as
// the stored ones are, along the index over them. An office on its way
// forward, whose rows hold no folded number yet, has each folded here.
QList<OtherOfficeReceipt::Recorded> readByNumber(db::Connection &c, const QString &table,
                                                 const QString &number)
{
    QList<OtherOfficeReceipt::Recorded> found;
    const QString folded = ReceiptNumber::folded(number);
    if (folded.isEmpty())
        return found;
    const QString taxPaid = QStringLiteral("PUR_CD = 58 AND RECP_NO IS NOT NULL");
    if (holdsFolded(c, table)) {
        for (db::Recordset rs =
                 c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4")
                             .arg(kRecordedColumns, table, ReceiptNumber::foldedColumn(), taxPaid),
                         {folded});
             !rs.eof(); rs.moveNext())
            found << recordedFrom(rs, table);
        return found;
    }
    for (db::Recordset rs =
             c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(kRecordedColumns, table, taxPaid));
         !rs.eof(); rs.moveNext())
        if (ReceiptNumber::folded(rs.text(QStringLiteral("OFF_RCPT_NO"))) == folded)
            found << recordedFrom(rs, table);
    return found;
}

// In the order of their keys: "R6/O" before "R6/OB" (a key stands once,
// held or cancelled).
void sortByKey(QList<OtherOfficeReceipt::Recorded> &recorded)
{
    std::stable_sort(recorded.begin(), recorded.end(),
                     [](const OtherOfficeReceipt::Recorded &a, const OtherOfficeReceipt::Recorded &b) {
                         const int oa = OtherOfficeReceipt::ordinalOf(a.key);
                         const int ob = OtherOfficeReceipt::ordinalOf(b.key);
                         return oa != ob ? oa < ob : a.key < b.key;
                     });
}

QList<OtherOfficeReceipt::Recorded> recordedOf(db::Connection &c, const QString &officeReceiptNo,
                                               bool cancelledToo)
{
    QList<OtherOfficeReceipt::Recorded> found = readByNumber(c, kHeld, officeReceiptNo);
    // An office on its way forward may not have the cancelled ones' table yet.
    if (cancelledToo && holdsTable(c, kCancelled))
        found << readByNumber(c, kCancelled, officeReceiptNo);
    sortByKey(found);
    return found;
}

// Whether two offices' names name one office as people mean them.
bool sameOffice(const QString &a, const QString &b)
{
    return ReceiptNumber::foldedName(a) == ReceiptNumber::foldedName(b);
}

QString amountText(double amount)
{
    return QString::number(amount, 'f', QLocale::FloatingPointShortest);
}

// Whether a vehicle is one of those named (as the register writes them).
bool amongVehicles(const QString &vehicle, const QStringList &vehicles)
{
    return std::any_of(vehicles.cbegin(), vehicles.cend(), [&](const QString &v) {
        return v.trimmed().compare(vehicle.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

// Whether tax lines of a vehicle stand under the key of another office's
// payment (a receipt that paid the tax of several vehicles at once).
bool taxLinesUnderKey(const QString &key, const QString &vehicle)
{
    return !gCnn.query(QStringLiteral("SELECT 1 FROM RD_TAX WHERE RECP_NO = ? AND R_REG_NO = ? UNION ALL "
                                      "SELECT 1 FROM ARD_TAX WHERE RECP_NO = ? AND R_REG_NO = ?"),
                       {key, vehicle.trimmed(), key, vehicle.trimmed()})
                .eof();
}

// Whether the same office's receipt of the number paid the tax of both
// vehicles at once (the cashier answered that one receipt paid several):
// their fees of it are fees of one payment.
bool taxOfBoth(const QString &officeReceiptNo, const QString &office, const QString &vehicle,
               const QString &other)
{
    for (const OtherOfficeReceipt::Recorded &r : recordedOf(gCnn, officeReceiptNo, false))
        if (sameOffice(r.office, office) && taxLinesUnderKey(r.key, vehicle) &&
            taxLinesUnderKey(r.key, other))
            return true;
    return false;
}

// The refusal of a fee whose purpose the receipt of two vehicles' tax
// already pays for the other vehicle: one receipt holds a fee of one
// purpose once.
QString feeOfBothRefusal(const QString &officeReceiptNo, const QString &office, const QString &onVehicle,
                         int purpose, const QString &recordingFor)
{
    return QStringLiteral("Other Office Receipt No ") + officeReceiptNo + QStringLiteral(" of ") + office +
           QStringLiteral(" is already used for the ") + FeeUse::purposeName(purpose) +
           QStringLiteral(" of Registration No ") + onVehicle +
           QStringLiteral(": one receipt of an office is recorded here once for the fee of one purpose. Type "
                          "the number as that office's receipt for Registration No ") +
           recordingFor.trimmed() + QStringLiteral(" gives it, or take the fee at this office's counter.");
}

OtherOfficeReceipt::CancellationRefusal &otherOfficeCancellationRule()
{
    static OtherOfficeReceipt::CancellationRefusal rule = nullptr;
    return rule;
}

OtherOfficeReceipt::FeeCancellationRefusal &feeCancellationRule()
{
    static OtherOfficeReceipt::FeeCancellationRefusal rule = nullptr;
    return rule;
}

// The road that lifts a refusal by fees paid at another office recorded
// here for the wrong vehicle: their cancellation on the cancellation screen,
// on any day, where it takes them; else what holds them. None where the
// receipt of that office pays a vehicle's tax here too: cancelling the fees
// alone would not free it.
QString feeCancellationRoad(const OtherOfficeReceipt::Recorded &used)
{
    for (const OtherOfficeReceipt::Recorded &tax : recordedOf(gCnn, used.officeRcptNo, false))
        if (sameOffice(tax.office, used.office))
            return {};
    const QString mistake = QStringLiteral("if it was recorded for Registration No ") + used.vehicle +
                            QStringLiteral(" by mistake, ");
    // The fees of the vehicle under every spelling of the number and of
    // the office, as the look-up folds them: each must be cancellable.
    QList<std::pair<QString, QString>> spellings{{used.officeRcptNo, used.office}};
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT DISTINCT OFF_RCPT_NO, OFF_NAME FROM OTH_OFF_PAYMENT WHERE %1 = ? AND "
                            "RTRIM(LTRIM(VEH_NO)) = ? AND NOT (PUR_CD = 58 AND RECP_NO IS NOT NULL) ORDER BY "
                            "OFF_RCPT_NO, OFF_NAME")
                 .arg(ReceiptNumber::foldedColumn()),
             {ReceiptNumber::folded(used.officeRcptNo), used.vehicle.trimmed()});
         !rs.eof(); rs.moveNext()) {
        const std::pair<QString, QString> spelling{rs.text(QStringLiteral("OFF_RCPT_NO")).trimmed(),
                                                   rs.text(QStringLiteral("OFF_NAME")).trimmed()};
        if (sameOffice(spelling.second, used.office) && !spellings.contains(spelling))
            spellings << spelling;
    }
    const OtherOfficeReceipt::FeeCancellationRefusal rule = feeCancellationRule();
    QStringList typed;
    // This office's receipts the cancellation names to cancel first (only on
    // their own day): a road, in order, not a hold.
    QStringList first;
    bool nextDay = false;
    for (const auto &[number, office] : spellings) {
        const OtherOfficeReceipt::CancellationHold hold =
            rule ? rule(number, office, used.vehicle) : OtherOfficeReceipt::CancellationHold{};
        if (!hold.refusal.isEmpty())
            return mistake +
                   QStringLiteral("its fees cannot be cancelled on the Receipt Cancellation screen (") +
                   hold.refusal.trimmed() + QStringLiteral("): the office must correct it by other means");
        nextDay = nextDay || hold.nextDay;
        for (const QString &receipt : hold.first)
            if (!first.contains(receipt))
                first << receipt;
        if (!typed.contains(number))
            typed << number;
    }
    // A receipt of this office that is not cancelled today keeps them for
    // the day: on the next one none is taken first.
    if (nextDay)
        return mistake + QStringLiteral("cancel its fees on the Receipt Cancellation screen (typed as ") +
               typed.join(QStringLiteral(", then as ")) +
               QStringLiteral(", from the next day) and record it again");
    if (!first.isEmpty())
        return mistake + QStringLiteral("cancel Receipt No ") + first.join(QStringLiteral(", then ")) +
               QStringLiteral(", then the fees of ") + typed.join(QStringLiteral(", then of ")) +
               QStringLiteral(" on the Receipt Cancellation screen today, and record it again");
    return mistake + QStringLiteral("cancel its fees on the Receipt Cancellation screen (typed as ") +
           typed.join(QStringLiteral(", then as ")) + QStringLiteral(", on any day) and record it again");
}

// The road that lifts a refusal by another office's tax payment recorded
// here for the wrong vehicle: its cancellation on the cancellation screen,
// which takes another office's payment on any later day too (no money of
// this office moved with it), where the cancellation would take it; else
// what holds it, and that the office corrects it by other means.
QString cancellationRoad(const OtherOfficeReceipt::Recorded &used)
{
    // A payment of several vehicles' tax at once goes with the lines of
    // them all: its cancellation is no road for one of them.
    QStringList paid;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT R_REG_NO FROM RD_TAX WHERE RECP_NO = ? UNION "
                                       "SELECT R_REG_NO FROM ARD_TAX WHERE RECP_NO = ? ORDER BY 1"),
                        {used.key, used.key});
         !rs.eof(); rs.moveNext())
        if (const QString v = rs.text(QStringLiteral("R_REG_NO")).trimmed(); !amongVehicles(v, paid))
            paid << v;
    if (paid.size() > 1)
        return QStringLiteral("it paid the tax of Registration No %1 at once, and its cancellation on the "
                              "Receipt Cancellation screen would take the tax of each of them: if it was "
                              "recorded for them by mistake, the office must correct it by other means")
            .arg(paid.join(QStringLiteral(", ")));
    const QString mistake = QStringLiteral("if it was recorded for Registration No ") + used.vehicle +
                            QStringLiteral(" by mistake, ");
    const OtherOfficeReceipt::CancellationRefusal rule = otherOfficeCancellationRule();
    const OtherOfficeReceipt::CancellationHold hold =
        rule ? rule(used.key) : OtherOfficeReceipt::CancellationHold{};
    if (const QString &held = hold.refusal; !held.isEmpty())
        return mistake + QStringLiteral("it cannot be cancelled on the Receipt Cancellation screen (") +
               (held.startsWith(QLatin1Char('!')) ? held.mid(1) : held).trimmed() +
               QStringLiteral("): the office must correct it by other means");
    if (!hold.first.isEmpty()) {
        // The receipts of later periods go first, each typed as the screen
        // takes it; one of this office's cash book only on its own day.
        QStringList typed;
        bool today = false;
        for (const QString &receipt : hold.first) {
            const OtherOfficeReceipt::Recorded other = OtherOfficeReceipt::byKey(receipt);
            today = today || other.key.isEmpty();
            typed << (other.key.isEmpty() ? receipt : other.officeRcptNo);
        }
        typed << used.officeRcptNo;
        return mistake + QStringLiteral("cancel Receipt No ") + typed.join(QStringLiteral(", then ")) +
               QStringLiteral(", on the Receipt Cancellation screen") +
               (today ? QStringLiteral(" today") : QStringLiteral(" (on any day)")) +
               QStringLiteral(", and record it again");
    }
    return mistake + QStringLiteral("cancel that receipt on the Receipt Cancellation screen (typed as ") +
           used.officeRcptNo + QStringLiteral(", on any day) and record it again");
}

// The refusal of a receipt that pays another vehicle on the other side:
// that vehicle and what the receipt pays it, and how it is lifted (the
// number as that office's receipt gives it; a tax payment recorded for the
// wrong vehicle is cancelled first on the cancellation screen).
QString otherVehicleRefusal(const OtherOfficeReceipt::Recorded &used, const QString &pays,
                            const QString &recordingFor, bool taxPaid)
{
    QString road = QStringLiteral("Type the number as that office's receipt for Registration No ") +
                   recordingFor.trimmed() + QStringLiteral(" gives it");
    if (const QString lifted = taxPaid ? cancellationRoad(used) : feeCancellationRoad(used);
        !lifted.isEmpty())
        road += QStringLiteral("; ") + lifted;
    return QStringLiteral("Other Office Receipt No ") + used.shown() +
           QStringLiteral(" is already used for Registration No ") + used.vehicle + QStringLiteral(" (") +
           pays + QStringLiteral("): one receipt of an office pays one vehicle. ") + road +
           QStringLiteral(".");
}

} // namespace

QString OtherOfficeReceipt::key(const QString &officeReceiptNo, int ordinal)
{
    const QString first = officeReceiptNo.trimmed() + kMark;
    if (ordinal <= 1)
        return first;
    return first + QChar(u'A' + std::min(ordinal, kMostOffices) - 1);
}

QStringList OtherOfficeReceipt::keysOf(const QString &officeReceiptNo)
{
    QStringList keys;
    for (int ordinal = 1; ordinal <= kMostOffices; ++ordinal)
        keys << key(officeReceiptNo, ordinal);
    return keys;
}

bool OtherOfficeReceipt::isKey(const QString &receipt)
{
    return keyEnd().match(receipt.trimmed()).hasMatch();
}

int OtherOfficeReceipt::ordinalOf(const QString &key)
{
    const QRegularExpressionMatch m = keyEnd().match(key.trimmed());
    if (!m.hasMatch())
        return 0;
    const QString mark = m.captured(0);
    return mark.size() == kMark.size() ? 1 : mark.back().unicode() - u'A' + 1;
}

QString OtherOfficeReceipt::numberOf(const QString &receipt)
{
    const QString trimmed = receipt.trimmed();
    const QRegularExpressionMatch m = keyEnd().match(trimmed);
    return m.hasMatch() ? trimmed.left(m.capturedStart()) : trimmed;
}

int OtherOfficeReceipt::longestKey()
{
    // The narrowest column a key is written to: the ledger's lines, their
    // break-ups, clearances, balances and exempted days, the payments held
    // and cancelled, the fees taken for them, and its place among the
    // receipts taken.
    static const std::pair<const char *, const char *> columns[] = {
        {"RD_TAX", "RECP_NO"},        {"ARD_TAX", "RECP_NO"},         {"RD_TAXPAID", "RECP_NO"},
        {"ARD_TAXPAID", "RECP_NO"},   {"RD_TAX_CANCEL", "RECP_NO"},   {"TAX_BALANCE", "RECP_NO"},
        {"TAX_EXEM_PAID", "RECP_NO"}, {"OTH_OFF_PAYMENT", "RECP_NO"}, {"OTH_OFF_PAYMENT_CANCEL", "RECP_NO"},
        {"TAX_CLEAR", "TCR_NO"},      {"ATAX_CLEAR", "TCR_NO"},       {"OTH_OFF_TAX_FEE", "OFF_RCPT_NO"},
        {"RECEIPT_ENTRY", "RECP_NO"}};
    // An office whose schema tells no width (no connection yet): the
    // narrowest width the shipped schema gives.
    constexpr int kShippedNarrowest = 20;
    if (!gCnn.isOpen())
        return kShippedNarrowest;
    int narrowest = 0;
    for (const auto &[table, column] : columns) {
        const int width = OfficeSchema::declaredWidth(gCnn, QLatin1String(table), QLatin1String(column));
        if (width > 0 && (narrowest == 0 || width < narrowest))
            narrowest = width;
    }
    return narrowest == 0 ? kShippedNarrowest : narrowest;
}

int OtherOfficeReceipt::longestNumber()
{
    // Room for the longest mark, "/OB" to "/OZ": a number recorded once can
    // be recorded again beside it, or after it is cancelled.
    return std::max(1, longestKey() - int(kMark.size()) - 1);
}

bool OtherOfficeReceipt::Recorded::isOwnNumber() const
{
    return !key.isEmpty() && !isKey(key);
}

QString OtherOfficeReceipt::Recorded::shown() const
{
    return officeRcptNo + (office.isEmpty() ? QString() : QStringLiteral(" of ") + office);
}

QString OtherOfficeReceipt::Recorded::described() const
{
    return officeRcptNo + QStringLiteral(" of ") +
           (office.isEmpty() ? QStringLiteral("another office") : office) +
           QStringLiteral(" for Registration No ") + vehicle + QStringLiteral(" (Rs.") + amountText(amount) +
           QStringLiteral("/-)");
}

QList<OtherOfficeReceipt::Recorded> OtherOfficeReceipt::allByNumber(const QString &officeReceiptNo)
{
    return recordedOf(gCnn, officeReceiptNo, false);
}

OtherOfficeReceipt::Recorded OtherOfficeReceipt::byNumber(const QString &officeReceiptNo)
{
    return allByNumber(officeReceiptNo).value(0);
}

QList<OtherOfficeReceipt::Recorded> OtherOfficeReceipt::everyByNumber(const QString &officeReceiptNo)
{
    return recordedOf(gCnn, officeReceiptNo, true);
}

QList<OtherOfficeReceipt::Recorded> OtherOfficeReceipt::everyByNumber(db::Connection &connection,
                                                                      const QString &officeReceiptNo)
{
    return recordedOf(connection, officeReceiptNo, true);
}

OtherOfficeReceipt::Recorded OtherOfficeReceipt::byKey(const QString &key, bool cancelledToo)
{
    QList<Recorded> found = readByKey(gCnn, kHeld, key);
    if (found.isEmpty() && cancelledToo)
        found = readByKey(gCnn, kCancelled, key);
    return found.value(0);
}

void OtherOfficeReceipt::installFeeCancellationRefusal(FeeCancellationRefusal refusal)
{
    feeCancellationRule() = refusal;
}

void OtherOfficeReceipt::installCancellationRefusal(CancellationRefusal refusal)
{
    otherOfficeCancellationRule() = refusal;
}

QString OtherOfficeReceipt::usedRefusal(const QList<Recorded> &held, const QStringList &recordingFor)
{
    if (held.isEmpty())
        return {};
    // A tax payment (recorded under its key) for another vehicle is lifted
    // by its cancellation; one of the vehicle recorded for again (its next
    // period) and fees recorded as paid elsewhere name no such road.
    const auto road = [&recordingFor](const Recorded &r) {
        // Fees recorded as paid there (no key) for another vehicle are
        // lifted by their cancellation too.
        if (r.key.isEmpty() && !amongVehicles(r.vehicle, recordingFor)) {
            QString text = feeCancellationRoad(r);
            if (text.isEmpty())
                return QString();
            text[0] = text[0].toUpper();
            return QStringLiteral(" ") + text + QStringLiteral(".");
        }
        // The vehicles a receipt paid: the one its row names and every one
        // whose tax lines stand under its key.
        if (!isKey(r.key) || amongVehicles(r.vehicle, recordingFor) ||
            std::any_of(recordingFor.cbegin(), recordingFor.cend(),
                        [&r](const QString &v) { return taxLinesUnderKey(r.key, v); }))
            return QString();
        QString text = cancellationRoad(r);
        text[0] = text[0].toUpper();
        return QStringLiteral(" ") + text + QStringLiteral(".");
    };
    if (held.size() == 1) {
        const Recorded &used = held.first();
        return QStringLiteral("Other Office Receipt No ") + used.shown() +
               QStringLiteral(" is already used for Registration No ") + used.vehicle + QStringLiteral(".") +
               road(used);
    }
    QStringList each;
    QString roads;
    for (const Recorded &r : held) {
        each << r.described();
        roads += road(r);
    }
    return QStringLiteral("Other Office Receipt No ") + held.first().officeRcptNo +
           QStringLiteral(" is already used: ") + each.join(QStringLiteral("; ")) + QStringLiteral(".") +
           roads;
}

bool OtherOfficeReceipt::cancelledOnAnyDay(const QString &receipt)
{
    return isKey(receipt) && !byKey(receipt).key.isEmpty();
}

QString OtherOfficeReceipt::recordingRefusal(const QString &officeReceiptNo, const QString &office,
                                             const QList<Recorded> &held, const QStringList &answered,
                                             const QStringList &recordingFor)
{
    QStringList unanswered;
    for (const Recorded &r : held) {
        if (sameOffice(r.office, office))
            return usedRefusal({r}, recordingFor);
        if (!answered.contains(r.key))
            unanswered << r.described();
    }
    if (unanswered.isEmpty())
        return {};
    const QString typed = officeReceiptNo.trimmed() + QStringLiteral(" of ") + office.trimmed();
    return QStringLiteral("Other Office Receipt No ") + typed + QStringLiteral(" is not recorded: ") +
           unanswered.join(QStringLiteral("; ")) +
           (unanswered.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are")) +
           QStringLiteral(" recorded here already, and it was not answered that ") + typed +
           QStringLiteral(" is the receipt of another office.");
}

QString OtherOfficeReceipt::feeRecordingRefusal(const QString &officeReceiptNo, const QString &office,
                                                const QString &vehicle, const QList<int> &purposes)
{
    const QString folded = ReceiptNumber::folded(officeReceiptNo);
    if (folded.isEmpty())
        return {};
    // The fees of one receipt for one vehicle are one payment held.
    QList<Recorded> held;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral(
                 "SELECT OFF_RCPT_NO, OFF_NAME, VEH_NO, PUR_CD, OFF_RCPT_AMT FROM OTH_OFF_PAYMENT "
                 "WHERE %1 = ? AND NOT (PUR_CD = 58 AND RECP_NO IS NOT NULL) ORDER BY VEH_NO, OFF_NAME")
                 .arg(ReceiptNumber::foldedColumn()),
             {folded});
         !rs.eof(); rs.moveNext()) {
        const QString onVehicle = rs.text(QStringLiteral("VEH_NO")).trimmed();
        const bool sameVehicle = onVehicle.compare(vehicle.trimmed(), Qt::CaseInsensitive) == 0;
        if (sameVehicle && !purposes.contains(rs.field(QStringLiteral("PUR_CD")).toInt()))
            continue;
        const QString onOffice = rs.text(QStringLiteral("OFF_NAME")).trimmed();
        // A receipt of the office typed that paid the tax of both vehicles
        // pays the fees of each, a purpose once: a fee of one purpose is
        // held once under one receipt, however its number is spelled.
        if (!sameVehicle && sameOffice(onOffice, office) &&
            taxOfBoth(officeReceiptNo, office, vehicle, onVehicle)) {
            const int purpose = rs.field(QStringLiteral("PUR_CD")).toInt();
            if (purposes.contains(purpose))
                return feeOfBothRefusal(rs.text(QStringLiteral("OFF_RCPT_NO")).trimmed(), onOffice, onVehicle,
                                        purpose, vehicle);
            continue;
        }
        auto same = std::find_if(held.begin(), held.end(), [&](const Recorded &r) {
            return r.vehicle == onVehicle && r.office == onOffice;
        });
        if (same == held.end()) {
            Recorded r;
            r.officeRcptNo = rs.text(QStringLiteral("OFF_RCPT_NO")).trimmed();
            r.office = onOffice;
            r.vehicle = onVehicle;
            held << r;
            same = held.end() - 1;
        }
        same->amount += rs.field(QStringLiteral("OFF_RCPT_AMT")).toDouble();
    }
    if (const QString refusal = recordingRefusal(officeReceiptNo, office, held, {}, {vehicle});
        !refusal.isEmpty())
        return refusal;
    return otherSideRefusal(officeReceiptNo, office, {vehicle}, Side::Fees);
}

QString OtherOfficeReceipt::otherSideRefusal(const QString &officeReceiptNo, const QString &office,
                                             const QStringList &vehicles, Side recording)
{
    const QString folded = ReceiptNumber::folded(officeReceiptNo);
    if (folded.isEmpty() || vehicles.isEmpty())
        return {};
    const QString recordingFor = vehicles.first();
    if (recording == Side::Fees) {
        // The tax the receipt paid: the vehicle its payment was recorded
        // for, and every vehicle whose tax lines stand under its key.
        for (const Recorded &r : recordedOf(gCnn, officeReceiptNo, false)) {
            if (!sameOffice(r.office, office) || amongVehicles(r.vehicle, vehicles))
                continue;
            if (std::any_of(vehicles.cbegin(), vehicles.cend(),
                            [&](const QString &v) { return taxLinesUnderKey(r.key, v); }))
                continue;
            return otherVehicleRefusal(r, QStringLiteral("its tax"), recordingFor, true);
        }
        return {};
    }
    // The fees the receipt paid, those of one vehicle together.
    Recorded used;
    QStringList purposes;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT OFF_RCPT_NO, OFF_NAME, VEH_NO, PUR_CD FROM OTH_OFF_PAYMENT WHERE %1 = ? "
                            "AND NOT (PUR_CD = 58 AND RECP_NO IS NOT NULL) ORDER BY VEH_NO, PUR_CD")
                 .arg(ReceiptNumber::foldedColumn()),
             {folded});
         !rs.eof(); rs.moveNext()) {
        const QString onVehicle = rs.text(QStringLiteral("VEH_NO")).trimmed();
        const QString onOffice = rs.text(QStringLiteral("OFF_NAME")).trimmed();
        if (!sameOffice(onOffice, office) || amongVehicles(onVehicle, vehicles))
            continue;
        if (used.vehicle.isEmpty()) {
            used.vehicle = onVehicle;
            used.office = onOffice;
            used.officeRcptNo = rs.text(QStringLiteral("OFF_RCPT_NO")).trimmed();
        }
        // A fee is named as the counter names it, by its purpose's description.
        const QString purpose = FeeUse::purposeName(rs.field(QStringLiteral("PUR_CD")).toInt());
        if (onVehicle == used.vehicle && !purposes.contains(purpose))
            purposes << purpose;
    }
    if (used.vehicle.isEmpty())
        return {};
    return otherVehicleRefusal(
        used,
        (purposes.size() == 1 ? QStringLiteral("its fee: ") : QStringLiteral("its fees: ")) +
            purposes.join(QStringLiteral(", ")),
        recordingFor, false);
}

QString OtherOfficeReceipt::anotherOfficeQuestion(const QString &officeReceiptNo, const QString &office,
                                                  const QList<Recorded> &held)
{
    QStringList each;
    for (const Recorded &r : held)
        each << r.described();
    const bool one = held.size() == 1;
    const QString typed = officeReceiptNo.trimmed() + QStringLiteral(" of ") + office.trimmed();
    return QStringLiteral("Other Office Receipt No ") + officeReceiptNo.trimmed() +
           QStringLiteral(" is recorded here already:\n\n") + each.join(QStringLiteral("\n")) +
           QStringLiteral("\n\nIs ") + typed +
           QStringLiteral(" the receipt of another office? Click Yes to record it beside ") +
           (one ? QStringLiteral("that one") : QStringLiteral("them")) + QStringLiteral(", No if it is ") +
           (one ? QStringLiteral("that receipt") : QStringLiteral("one of them")) + QStringLiteral(" again.");
}

QString OtherOfficeReceipt::freeKey(db::Connection &c, const QString &officeReceiptNo)
{
    QSet<int> taken;
    for (const Recorded &r : recordedOf(c, officeReceiptNo, true))
        taken << ordinalOf(r.key);
    // Lines stored under a key of the number as given, whether or not a
    // payment of it is recorded (held, cancelled, or left by an earlier
    // program), keep their key too.
    const QStringList keys = keysOf(officeReceiptNo);
    const QString in = QStringList(keys.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    QVariantList params;
    for (int i = 0; i < 3; ++i)
        for (const QString &k : keys)
            params << k;
    for (db::Recordset rs = c.query(QStringLiteral("SELECT RECP_NO FROM RD_TAX WHERE RECP_NO IN (%1) UNION "
                                                   "SELECT RECP_NO FROM ARD_TAX WHERE RECP_NO IN (%1) UNION "
                                                   "SELECT RECP_NO FROM RD_TAX_CANCEL WHERE RECP_NO IN (%1)")
                                        .arg(in),
                                    params);
         !rs.eof(); rs.moveNext())
        taken << ordinalOf(rs.field(0).toString());
    for (int ordinal = 1; ordinal <= kMostOffices; ++ordinal)
        if (!taken.contains(ordinal))
            return key(officeReceiptNo, ordinal);
    return {};
}

QString OtherOfficeReceipt::shown(const QString &receipt)
{
    if (!isKey(receipt))
        return receipt.trimmed();
    const Recorded recorded = byKey(receipt, true);
    if (recorded.key.isEmpty())
        return numberOf(receipt);
    return recorded.shown();
}

QString OtherOfficeReceipt::ownLineSql(const QString &vehicle, const QString &receipt, const QString &purpose,
                                       LineFor lineFor, const QString &madeOn)
{
    // The vehicle a line is compared with, as the writers may have stored
    // it padded; none for a line of any vehicle.
    const auto ofVehicle = [&](const char *column) {
        if (lineFor == LineFor::AnyVehicle)
            return QString();
        return QStringLiteral(" AND RTRIM(LTRIM(%1)) %2 RTRIM(LTRIM(%3))")
            .arg(QLatin1String(column),
                 lineFor == LineFor::AnotherVehicle ? QStringLiteral("<>") : QStringLiteral("="), vehicle);
    };
    // A fitness fee line pays the vehicle's test unless the vehicle's
    // fitness fee paid at another office under the number as people mean it
    // was used (that office's test, recorded here under the same number) and
    // the line is unused, or the row was made before the line was paid (the
    // other office's test or decision, when this office's fee of the number
    // came later and was used since). Asked only of the vehicle's own line:
    // a line of another vehicle, or of any, is held whatever its use.
    const auto usedByTheTest = [&](const char *line) {
        if (lineFor != LineFor::TheVehicle)
            return QString();
        const QString madeSince =
            madeOn.isEmpty()
                ? QString()
                : QStringLiteral(" AND (%1 IS NULL OR %1 >= %2.RECP_DT)").arg(madeOn, QLatin1String(line));
        return QStringLiteral(
                   " AND ((%1.FLAG = 1%5) OR NOT EXISTS (SELECT 1 FROM OTH_OFF_PAYMENT OTHER_TEST WHERE "
                   "OTHER_TEST.VEH_NO = RTRIM(LTRIM(%2)) AND OTHER_TEST.PUR_CD = 0 AND OTHER_TEST.FLAG = 1 "
                   "AND OTHER_TEST.%3 = %4))")
            .arg(QLatin1String(line), vehicle, ReceiptNumber::foldedColumn(),
                 ReceiptNumber::foldedCall(receipt), madeSince);
    };
    // A fee line of the purpose; a fitness test (11) or fee (0) is the use
    // of a fitness line (0 or 11) of the fee or the fitness fee table, and
    // a test is also the inspection of the new vehicle a registration line
    // (19) pays for; a permit's purpose is that of its permit fee lines,
    // every line for a new permit (901). The cheap look-ups by the receipt
    // decide first.
    return QStringLiteral(
               "(EXISTS (SELECT 1 FROM ACCOUNT OWN_LINE WHERE OWN_LINE.RECP_NO = %2%3 AND "
               "((OWN_LINE.PUR_CD = %1 AND %1 NOT IN (0, 11)) OR (%1 = 11 AND OWN_LINE.PUR_CD = 19) OR "
               "(%1 IN (0, 11) AND OWN_LINE.PUR_CD IN (0, 11)%4))) OR EXISTS (SELECT 1 FROM FITNESS_FEE "
               "OWN_FIT WHERE %1 IN (0, 11) AND OWN_FIT.RECP_NO = %2%5%6) OR EXISTS (SELECT 1 FROM PMTFEE "
               "OWN_PMT WHERE OWN_PMT.RECP_NO = %2 AND (OWN_PMT.FEE_PUR = %1 OR %1 = 901)%7))")
        .arg(purpose, receipt, ofVehicle("OWN_LINE.A_REG_NO"), usedByTheTest("OWN_LINE"),
             ofVehicle("OWN_FIT.F_REG_NO"), usedByTheTest("OWN_FIT"), ofVehicle("OWN_PMT.VEH_NO"));
}

QString OtherOfficeReceipt::ownLinesHeldSql(const QString &receipt)
{
    return QStringLiteral(
               "(EXISTS (SELECT 1 FROM ACCOUNT WHERE RECP_NO = %1) OR EXISTS (SELECT 1 FROM "
               "FITNESS_FEE WHERE RECP_NO = %1) OR EXISTS (SELECT 1 FROM PMTFEE WHERE RECP_NO = %1) "
               "OR EXISTS (SELECT 1 FROM RD_TAX WHERE RECP_NO = %1) OR EXISTS (SELECT 1 FROM "
               "ARD_TAX WHERE RECP_NO = %1))")
        .arg(receipt);
}

QString OtherOfficeReceipt::queueRowSql(const QString &vehicle, const QString &receipt,
                                        const QString &purpose, const QString &madeOn)
{
    // A real conflict only: this office's receipt of the number holds a line
    // of the row's purpose (for another vehicle, or the row's own vehicle's
    // fitness line beside that vehicle's test paid elsewhere) and none paying
    // the row, and the row's vehicle paid that purpose at another office
    // under the number as people mean it. That office's payment is found
    // along its vehicle's index (the writers store VEH_NO trimmed).
    return QStringLiteral(
               "(%1 AND NOT %2 AND EXISTS (SELECT 1 FROM OTH_OFF_PAYMENT OTHER_PAID WHERE "
               "OTHER_PAID.VEH_NO = RTRIM(LTRIM(%3)) AND OTHER_PAID.PUR_CD IN (%4, CASE WHEN %4 = 11 "
               "THEN 0 ELSE %4 END) AND NOT (OTHER_PAID.PUR_CD = 58 AND OTHER_PAID.RECP_NO IS NOT "
               "NULL) AND OTHER_PAID.%5 = %6))")
        .arg(ownLineSql(vehicle, receipt, purpose, LineFor::AnyVehicle),
             ownLineSql(vehicle, receipt, purpose, LineFor::TheVehicle, madeOn), vehicle, purpose,
             ReceiptNumber::foldedColumn(), ReceiptNumber::foldedCall(receipt));
}
