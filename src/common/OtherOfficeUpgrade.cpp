#include "common/OtherOfficeUpgrade.h"

#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "common/OtherOfficeReceipt.h"
#include "common/ReceiptNumber.h"

#include "platform/db/Connection.h"
#include "platform/db/RowReader.h"
#include "platform/runtime/Dates.h"

#include <QLocale>

#include <QMap>
#include <QSet>
#include <array>
#include <cmath>

namespace {

// A tax line, or a break-up, under the merged number.
struct Row
{
    qint64 rowid = 0;
    QString vehicle;
    int purCd = 0;
    qint64 amount = 0; // the line's TAX_AMT, or what the break-up adds up to
    qint64 fine = 0;
    bool elsewhere = false; // a line of the other office's payment
    bool paidHere = false;  // a break-up with a cash part or instruments of this counter
};

struct Ledger
{
    const char *tax;
    const char *paid;
    const char *clear;
};
constexpr std::array<Ledger, 2> kLedgers{
    {{"RD_TAX", "RD_TAXPAID", "TAX_CLEAR"}, {"ARD_TAX", "ARD_TAXPAID", "ATAX_CLEAR"}}};

qint64 whole(const QVariant &value)
{
    return qint64(std::llround(value.toDouble()));
}

QList<Row> linesOf(db::Connection &c, const Ledger &ledger, const QString &number)
{
    QList<Row> rows;
    for (db::Recordset rs =
             c.query(QStringLiteral("SELECT rowid, R_REG_NO, PUR_CD, TAX_AMT, FINE, DRAFT_CASH FROM "
                                    "%1 WHERE RECP_NO = ?")
                         .arg(QLatin1String(ledger.tax)),
                     {number});
         !rs.eof(); rs.moveNext()) {
        Row row;
        row.rowid = rs.field(0).toLongLong();
        row.vehicle = rs.text(QStringLiteral("R_REG_NO")).trimmed();
        row.purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
        row.amount = whole(rs.value(QStringLiteral("TAX_AMT")));
        row.fine = whole(rs.value(QStringLiteral("FINE")));
        row.elsewhere = rs.text(QStringLiteral("DRAFT_CASH")).trimmed() == QLatin1String("O");
        rows << row;
    }
    return rows;
}

// The break-ups of a purpose under the number, each with what it adds up to.
QList<Row> breakUpsOf(db::Connection &c, const Ledger &ledger, const QString &number, int purCd)
{
    QList<Row> rows;
    for (db::Recordset rs = c.query(
             QStringLiteral(
                 "SELECT rowid, COALESCE(PRV_ADJUSTMENT, 0) + COALESCE(TAX, 0) - COALESCE(EXEMPTED, 0) "
                 "- COALESCE(REBATE, 0) + COALESCE(SURCHARGE, 0) + COALESCE(EXCESS_AMT, 0), "
                 "COALESCE(PENALTY, 0), COALESCE(CASH_AMT, 0) <> 0 OR COALESCE(DRAFT_CD, '') <> '' "
                 "FROM %1 WHERE RECP_NO = ? AND PUR_CD = ?")
                 .arg(QLatin1String(ledger.paid)),
             {number, purCd});
         !rs.eof(); rs.moveNext()) {
        Row row;
        row.rowid = rs.field(0).toLongLong();
        row.purCd = purCd;
        row.amount = whole(rs.field(1).value());
        row.fine = whole(rs.field(2).value());
        row.paidHere = rs.field(3).toInt() != 0;
        rows << row;
    }
    return rows;
}

using Signature = std::pair<qint64, qint64>;

// The break-ups of the payment's lines among those under the number: by
// purpose, where the receipt has no line of it; by the amounts, where no line
// of the receipt adds up as one of the payment's does; and among lines that
// add up alike, by what was paid here: a receipt's break-up holds its cash
// part or its instruments, a payment made elsewhere neither. Empty answer
// and a reason when they cannot be told apart.
QList<qint64> paymentsBreakUps(db::Connection &c, const Ledger &ledger, const QString &number,
                               const QList<Row> &lines, QString &reason)
{
    QList<qint64> chosen;
    QSet<int> purposes;
    for (const Row &line : lines)
        if (line.elsewhere)
            purposes << line.purCd;
    for (const int purCd : purposes) {
        QMap<Signature, int> own;
        QMap<Signature, int> elsewhere;
        int count = 0;
        for (const Row &line : lines)
            if (line.purCd == purCd) {
                ++(line.elsewhere ? elsewhere : own)[{line.amount, line.fine}];
                ++count;
            }
        const QList<Row> breakUps = breakUpsOf(c, ledger, number, purCd);
        if (breakUps.size() != count) {
            reason = QStringLiteral("its lines of purpose %1 are %2, their break-ups %3")
                         .arg(purCd)
                         .arg(count)
                         .arg(breakUps.size());
            return {};
        }
        for (auto it = elsewhere.cbegin(); it != elsewhere.cend(); ++it) {
            QList<qint64> alike;
            QList<qint64> notPaidHere;
            for (const Row &b : breakUps)
                if (Signature{b.amount, b.fine} == it.key()) {
                    alike << b.rowid;
                    if (!b.paidHere)
                        notPaidHere << b.rowid;
                }
            const int ownAlike = own.value(it.key());
            if (ownAlike == 0 && alike.size() == it.value()) {
                chosen << alike;
            } else if (ownAlike > 0 && notPaidHere.size() == it.value() &&
                       alike.size() - notPaidHere.size() == ownAlike) {
                chosen << notPaidHere;
            } else {
                reason = ownAlike > 0
                             ? QStringLiteral("a line of purpose %1 of the receipt and one of the "
                                              "payment are both of Rs.%2 with a fine of Rs.%3, and "
                                              "their break-ups cannot be told apart")
                                   .arg(purCd)
                                   .arg(it.key().first)
                                   .arg(it.key().second)
                             : QStringLiteral("no break-up of purpose %1 adds up to its line of Rs.%2")
                                   .arg(purCd)
                                   .arg(it.key().first);
                return {};
            }
        }
    }
    return chosen;
}

QString joined(QSet<QString> values)
{
    QStringList list(values.begin(), values.end());
    list.sort();
    return list.join(QStringLiteral(", "));
}

// The payment held under a key, and the vehicles of the lines standing
// under it.
struct Holder
{
    QStringList vehicles; // of the payment and of the lines, sorted
    QString office;
    bool live() const { return !vehicles.isEmpty(); }
    // "KA01TX4203 of RTO HASSAN"
    QString named() const
    {
        return vehicles.join(QStringLiteral(", ")) +
               (office.isEmpty() ? QString() : QStringLiteral(" of ") + office);
    }
};

Holder holderOf(db::Connection &c, const QString &key)
{
    Holder holder;
    QSet<QString> vehicles;
    for (db::Recordset rs = c.query(QStringLiteral("SELECT VEH_NO, OFF_NAME FROM OTH_OFF_PAYMENT WHERE "
                                                   "RECP_NO = ? AND PUR_CD = 58"),
                                    {key});
         !rs.eof(); rs.moveNext()) {
        vehicles << rs.field(0).toString().trimmed();
        if (holder.office.isEmpty())
            holder.office = rs.field(1).toString().trimmed();
    }
    for (const char *table : {"RD_TAX", "ARD_TAX"})
        for (db::Recordset rs = c.query(QStringLiteral("SELECT DISTINCT R_REG_NO FROM %1 WHERE RECP_NO = ?")
                                            .arg(QLatin1String(table)),
                                        {key});
             !rs.eof(); rs.moveNext())
            vehicles << rs.field(0).toString().trimmed();
    holder.vehicles = QStringList(vehicles.begin(), vehicles.end());
    holder.vehicles.sort();
    return holder;
}

// A cancellation of one vehicle's payment made elsewhere, as its lines
// under a key keep it.
struct CancelledPayment
{
    QString vehicle;
    double amount = 0;
    QVariant from, upto;
    QVariant cancelledOn;
    QList<qint64> rowids; // its lines
    // Its lines, where the rows do not tell where one payment ends and the
    // next begins (then amount and rowids are the lines' together).
    QStringList lines;
    bool toldApart() const { return lines.isEmpty(); }
};

// A correction's record of lines it moved to another vehicle, which stay
// held, is no cancellation.
const QString kNoCorrection = QStringLiteral("COALESCE(REASON, '') NOT LIKE '% (Reg.No Change %)'");

// A cancelled line paid elsewhere under a key.
struct CancelledLine
{
    qint64 rowid = 0;
    QString vehicle;
    int purCd = 0;
    QVariant from, upto;
    double amount = 0;
    // What the lines of one payment's cancellation share: the vehicle, the
    // day it was recorded and by whom, the day it was cancelled, by whom and
    // why.
    QString cancellation;
    // A payment holds a line of a purpose from a day once (the ledger's key).
    QString purposeFrom() const { return QString::number(purCd) + QLatin1Char('|') + from.toString(); }
};

// The cancelled payments under a key, in the order they were cancelled. A
// cancellation copies a payment's lines together, so the lines of one lie
// next to each other in the order the rows were written; a payment ends
// where the next line is of another cancellation (another vehicle, day,
// officer or reason, another recording, or another row written between),
// or where a purpose from a day comes again (a payment holds it once).
// Among lines of one cancellation alike, the fewest payments the rows allow
// are taken; where they allow more than one way to cut the lines into that
// many, the payments are not told apart: their lines are answered as one,
// named line by line.
QList<CancelledPayment> cancelledUnder(db::Connection &c, const QString &key)
{
    QList<QList<CancelledLine>> runs;
    qint64 previous = -1;
    for (db::Recordset rs = c.query(
             QStringLiteral("SELECT rowid, R_REG_NO, PUR_CD, TAX_FROM, TAX_UPTO, COALESCE(TAX_AMT, 0) + "
                            "COALESCE(FINE, 0), RECP_DT, DEAL_CD, CANCEL_DT, CANCEL_CD, REASON FROM "
                            "RD_TAX_CANCEL WHERE RECP_NO = ? AND DRAFT_CASH = 'O' AND %1 ORDER BY rowid")
                 .arg(kNoCorrection),
             {key});
         !rs.eof(); rs.moveNext()) {
        CancelledLine line;
        line.rowid = rs.field(0).toLongLong();
        line.vehicle = rs.field(1).toString().trimmed();
        line.purCd = rs.field(2).toInt();
        line.from = rs.field(3).value();
        line.upto = rs.field(4).value();
        line.amount = rs.field(5).toDouble();
        QStringList shared{line.vehicle};
        for (int i = 6; i <= 10; ++i)
            shared << (rs.field(i).isNull() ? QStringLiteral("\\N") : rs.field(i).toString().trimmed());
        line.cancellation = shared.join(QLatin1Char('\n'));
        const bool sameRun =
            !runs.isEmpty() && runs.constLast().constLast().cancellation == line.cancellation &&
            c.query(QStringLiteral("SELECT 1 FROM RD_TAX_CANCEL WHERE rowid > ? AND rowid < ?"),
                    {previous, line.rowid})
                .eof();
        if (!sameRun)
            runs.append(QList<CancelledLine>());
        runs.last() << line;
        previous = line.rowid;
    }
    const auto paymentOf = [](const QList<CancelledLine> &lines) {
        CancelledPayment payment;
        payment.vehicle = lines.constFirst().vehicle;
        for (const CancelledLine &line : lines) {
            payment.amount += line.amount;
            payment.rowids << line.rowid;
            if (!payment.from.isValid() || line.from.toDate() < payment.from.toDate())
                payment.from = line.from;
            if (!payment.upto.isValid() || line.upto.toDate() > payment.upto.toDate())
                payment.upto = line.upto;
        }
        return payment;
    };
    QList<CancelledPayment> cancelled;
    for (const QList<CancelledLine> &run : std::as_const(runs)) {
        const qsizetype n = run.size();
        // fewest[i]: the fewest payments the first i lines make; ways[i]:
        // how many cuts make that many (2 standing for more); cut[i]: where
        // the last of them begins.
        QList<int> fewest(n + 1, 0), ways(n + 1, 0), cut(n + 1, 0);
        ways[0] = 1;
        for (qsizetype i = 1; i <= n; ++i) {
            fewest[i] = int(n) + 1;
            QSet<QString> held;
            for (qsizetype j = i - 1; j >= 0; --j) {
                const QString purposeFrom = run.at(j).purposeFrom();
                if (held.contains(purposeFrom))
                    break;
                held << purposeFrom;
                if (fewest[j] + 1 < fewest[i]) {
                    fewest[i] = fewest[j] + 1;
                    ways[i] = ways[j];
                    cut[i] = int(j);
                } else if (fewest[j] + 1 == fewest[i]) {
                    ways[i] = std::min(2, ways[i] + ways[j]);
                }
            }
        }
        if (ways[n] > 1) {
            CancelledPayment together = paymentOf(run);
            const auto money = [](double amount) {
                return QString::number(amount, 'f', QLocale::FloatingPointShortest);
            };
            for (const CancelledLine &line : run)
                together.lines << QStringLiteral("purpose %1 Rs.%2 from %3")
                                      .arg(line.purCd)
                                      .arg(money(line.amount), line.from.toDate().isValid()
                                                                   ? rt::formatDate(line.from.toDate())
                                                                   : QStringLiteral("-"));
            cancelled << together;
            continue;
        }
        QList<CancelledPayment> payments;
        for (qsizetype end = n; end > 0; end = cut[end])
            payments.prepend(paymentOf(run.mid(cut[end], end - cut[end])));
        cancelled << payments;
    }
    for (CancelledPayment &payment : cancelled)
        payment.cancelledOn = c.query(QStringLiteral("SELECT CANCEL_DT FROM RD_TAX_CANCEL WHERE rowid = ?"),
                                      {payment.rowids.first()})
                                  .field(0)
                                  .value();
    return cancelled;
}

// The offices named by the rows of another office's number (as people mean
// it) for a vehicle, held or cancelled, tax or fees, in either table: of the
// payment itself where its purpose is 58 and only those are asked for.
QStringList officesOf(db::Connection &c, const QString &number, const QString &vehicle, bool taxOnly)
{
    QStringList offices;
    QSet<QString> seen;
    const QString folded = ReceiptNumber::folded(number);
    for (const char *table : {"OTH_OFF_PAYMENT", "OTH_OFF_PAYMENT_CANCEL"}) {
        if (!c.tableExists(QLatin1String(table)))
            continue;
        // By the vehicle, each number folded here: an office on its way
        // forward holds no folded number yet.
        for (db::Recordset rs = c.query(
                 QStringLiteral("SELECT OFF_RCPT_NO, OFF_NAME FROM %1 WHERE VEH_NO = ? AND "
                                "COALESCE(OFF_NAME, '') <> ''%2 ORDER BY OFF_NAME")
                     .arg(QLatin1String(table), taxOnly ? QStringLiteral(" AND PUR_CD = 58") : QString()),
                 {vehicle});
             !rs.eof(); rs.moveNext()) {
            const QString office = rs.field(1).toString().trimmed();
            if (ReceiptNumber::folded(rs.field(0).toString()) == folded &&
                !seen.contains(ReceiptNumber::foldedName(office))) {
                seen << ReceiptNumber::foldedName(office);
                offices << office;
            }
        }
    }
    return offices;
}

// How a note names the office of a payment whose own row kept no name: as
// not kept, and beside it the offices of the payments and fees of that
// number recorded for the same vehicle, where any stand.
QString notKept(db::Connection &c, const QString &number, const QString &vehicle)
{
    const QStringList beside = officesOf(c, number, vehicle, false);
    if (beside.isEmpty())
        return QStringLiteral("another office (its name was not kept)");
    return QStringLiteral("another office (its name was not kept; that number is recorded for the same "
                          "vehicle from %1)")
        .arg(beside.join(QStringLiteral(" and ")));
}

const std::array<const char *, 2> kPaymentTables{"OTH_OFF_PAYMENT", "OTH_OFF_PAYMENT_CANCEL"};

// Whether a table of payments stands and holds the folded number (an office
// on its way forward may hold neither yet).
bool holdsFolded(db::Connection &c, const char *table)
{
    return c.tableExists(QLatin1String(table)) &&
           OfficeSchema::declaredWidth(c, QLatin1String(table), ReceiptNumber::foldedColumn()) >= 0;
}

// Which rows a fold looks at: those holding no folded number (written by
// other means than this program, or whose number the office's triggers saw
// changed by other means), found along the folded number's index; or every
// row whose folded number is not that of its number (an upgrade, once).
enum class FoldedRows { Unfolded, Stale };

// The numbers of a table whose rows hold a folded number that is not the
// program's (none written, one written by an earlier rule, or the number
// corrected by other means and its folded form left as it was), each with
// its folded form; the first alone where `firstOnly`. No built-in function
// of the database folds a number, so every row is read: on the embedded
// database inside it, each number folded by the program's own function
// registered on the connection (no row is handed to the program unless it
// is stale), else row by row here. Where `which` is Unfolded, only the rows
// holding no folded number are read, along its index.
QList<std::pair<QString, QString>> staleNumbers(db::Connection &c, const char *table, bool firstOnly,
                                                FoldedRows which)
{
    QList<std::pair<QString, QString>> stale;
    QSet<QString> seen;
    if (which == FoldedRows::Unfolded) {
        for (db::RowReader rs = c.readRows(QStringLiteral("SELECT OFF_RCPT_NO FROM %1 WHERE %2 IS NULL")
                                               .arg(QLatin1String(table), ReceiptNumber::foldedColumn()));
             rs.next();) {
            const QString number = rs.field(0).toString();
            if (seen.contains(number))
                continue;
            seen << number;
            stale.append({number, ReceiptNumber::folded(number)});
            if (firstOnly)
                break;
        }
        return stale;
    }
    // The fold is a function of every connection of the embedded database.
    if (c.sqliteHandle()) {
        for (db::RowReader rs =
                 c.readRows(QStringLiteral("SELECT DISTINCT OFF_RCPT_NO FROM %1 WHERE %2 IS NOT "
                                           "%3(OFF_RCPT_NO)%4")
                                .arg(QLatin1String(table), ReceiptNumber::foldedColumn(),
                                     QLatin1String(ReceiptNumber::foldedFunction()),
                                     firstOnly ? QStringLiteral(" LIMIT 1") : QString()));
             rs.next();) {
            const QString number = rs.field(0).toString();
            stale.append({number, ReceiptNumber::folded(number)});
        }
        return stale;
    }
    for (db::RowReader rs = c.readRows(QStringLiteral("SELECT OFF_RCPT_NO, %1 FROM %2")
                                           .arg(ReceiptNumber::foldedColumn(), QLatin1String(table)));
         rs.next();) {
        const QString number = rs.field(0).toString();
        const QString folded = ReceiptNumber::folded(number);
        const db::Field stored = rs.field(1);
        if ((!stored.isNull() && stored.toString() == folded) || seen.contains(number))
            continue;
        seen << number;
        stale.append({number, folded});
        if (firstOnly)
            break;
    }
    return stale;
}

// Writes the folded number of the rows of the two tables that `which`
// names; nothing where a table holds no such column. The folded number is
// the number's alone, so each number is written once for all its rows; a
// number with no letter or digit is given an empty one (never NULL, which
// would have every start fold it again). Answers the folded numbers written.
QSet<QString> foldNumbers(db::Connection &c, FoldedRows which)
{
    QSet<QString> written;
    for (const char *table : kPaymentTables) {
        if (!holdsFolded(c, table))
            continue;
        for (const auto &[number, folded] : staleNumbers(c, table, false, which)) {
            const QString stored = folded.isEmpty() ? QStringLiteral("") : folded;
            c.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE OFF_RCPT_NO = ?%3")
                          .arg(QLatin1String(table), ReceiptNumber::foldedColumn(),
                               which == FoldedRows::Unfolded
                                   ? QStringLiteral(" AND %1 IS NULL").arg(ReceiptNumber::foldedColumn())
                                   : QString()),
                      {stored, number});
            written << stored;
        }
    }
    return written;
}

// The lines of a note naming the payments the earlier rules kept apart that
// are one receipt now, among those of the folded numbers given (see
// numbersByTheirGroups), or of every number where `every`; none when none
// is given.
QStringList joinedPaymentsNamed(db::Connection &c, const QSet<QString> &foldedNumbers, bool every = false);

} // namespace

QStringList OtherOfficeUpgrade::bringMergedPaymentsApart(db::Connection &c)
{
    struct Payment
    {
        QString number;
        QString office;
    };
    QList<Payment> payments;
    for (db::Recordset rs = c.query(QStringLiteral(
             "SELECT RECP_NO, OFF_NAME FROM OTH_OFF_PAYMENT WHERE PUR_CD = 58 AND RECP_NO IS NOT NULL AND "
             "RECP_NO NOT LIKE '%/O' AND RECP_NO NOT GLOB '*/O[B-Z]' ORDER BY RECP_NO"));
         !rs.eof(); rs.moveNext())
        payments << Payment{rs.text(QStringLiteral("RECP_NO")).trimmed(),
                            rs.text(QStringLiteral("OFF_NAME")).trimmed()};

    QStringList apart;
    QStringList left;
    for (const Payment &p : payments) {
        QSet<QString> ownVehicles;
        QSet<QString> paidVehicles;
        std::array<QList<Row>, kLedgers.size()> lines;
        for (size_t i = 0; i < kLedgers.size(); ++i) {
            lines[i] = linesOf(c, kLedgers[i], p.number);
            for (const Row &line : lines[i])
                (line.elsewhere ? paidVehicles : ownVehicles) << line.vehicle;
        }
        const QString office = p.office.isEmpty() ? QStringLiteral("another office") : p.office;
        const QString named = QStringLiteral("Receipt No %1 of %2 (tax paid there for Registration No %3)")
                                  .arg(p.number, office, joined(paidVehicles));
        const QString receipt = QStringLiteral("this office's Receipt No %1 (Registration No %2)")
                                    .arg(p.number, joined(ownVehicles));
        QString reason;
        if (ownVehicles.intersects(paidVehicles))
            reason = QStringLiteral("both hold lines of Registration No %1")
                         .arg(joined(QSet<QString>(ownVehicles).intersect(paidVehicles)));
        std::array<QList<qint64>, kLedgers.size()> breakUps;
        for (size_t i = 0; i < kLedgers.size() && reason.isEmpty(); ++i)
            breakUps[i] = paymentsBreakUps(c, kLedgers[i], p.number, lines[i], reason);
        const QString key = reason.isEmpty() ? OtherOfficeReceipt::freeKey(c, p.number) : QString();
        if (reason.isEmpty() && key.isEmpty())
            reason = QStringLiteral("every key of the number is taken");
        if (!reason.isEmpty()) {
            left << QStringLiteral(
                        "- %1 still stands under %2: %3. Neither is cancelled until the two are told "
                        "apart by hand.")
                        .arg(named, receipt, reason);
            continue;
        }
        // The clearances and settled balances of the payment's vehicles
        // first, while its lines still stand under the number.
        for (const Ledger &ledger : kLedgers) {
            c.execute(
                QStringLiteral("UPDATE %1 SET TCR_NO = ? WHERE TCR_NO = ? AND EXISTS (SELECT 1 FROM %2 T "
                               "WHERE T.RECP_NO = %1.TCR_NO AND T.DRAFT_CASH = 'O' AND T.R_REG_NO = "
                               "%1.REGN_NO AND T.PUR_CD = %1.PUR_CD AND T.TAX_FROM IS %1.CLEAR_FR)")
                    .arg(QLatin1String(ledger.clear), QLatin1String(ledger.tax)),
                {key, p.number});
            c.execute(
                QStringLiteral("UPDATE TAX_BALANCE SET RECP_NO = ? WHERE RECP_NO = ? AND EXISTS (SELECT 1 "
                               "FROM %1 T WHERE T.RECP_NO = TAX_BALANCE.RECP_NO AND T.DRAFT_CASH = 'O' "
                               "AND T.R_REG_NO = TAX_BALANCE.REGN_NO AND T.PUR_CD = TAX_BALANCE.PUR_CD)")
                    .arg(QLatin1String(ledger.tax)),
                {key, p.number});
        }
        for (size_t i = 0; i < kLedgers.size(); ++i) {
            for (const qint64 rowid : breakUps[i])
                c.execute(QStringLiteral("UPDATE %1 SET RECP_NO = ? WHERE rowid = ?")
                              .arg(QLatin1String(kLedgers[i].paid)),
                          {key, rowid});
            for (const Row &line : lines[i])
                if (line.elsewhere)
                    c.execute(QStringLiteral("UPDATE %1 SET RECP_NO = ? WHERE rowid = ?")
                                  .arg(QLatin1String(kLedgers[i].tax)),
                              {key, line.rowid});
        }
        c.execute(QStringLiteral("UPDATE OTH_OFF_TAX_FEE SET OFF_RCPT_NO = ? WHERE OFF_RCPT_NO = ?"),
                  {key, p.number});
        c.execute(QStringLiteral("UPDATE OTH_OFF_PAYMENT SET RECP_NO = ? WHERE RECP_NO = ? AND PUR_CD = 58"),
                  {key, p.number});
        apart << QStringLiteral("- %1 now stands apart as %2, beside %3.").arg(named, key, receipt);
    }
    QStringList note;
    if (!apart.isEmpty())
        note << QStringLiteral(
                    "Tax paid at another office that stood under the number of one of this office's "
                    "receipts, told apart by its vehicles and amounts:")
             << apart;
    if (!left.isEmpty())
        note << QStringLiteral("Tax paid at another office that still stands under the number of one of this "
                               "office's receipts (its rows cannot be told from the receipt's); check each "
                               "against both receipts:")
             << left;
    return note;
}

QStringList OtherOfficeUpgrade::nameSweptPayments(db::Connection &c)
{
    // The lines paid elsewhere under a number (no key) cancelled on the day
    // this office's own lines of the number were, by vehicle; a correction's
    // record of lines still held is no cancellation.
    const QString sql = QStringLiteral(
        "SELECT C.RECP_NO, C.R_REG_NO, SUM(COALESCE(C.TAX_AMT, 0) + COALESCE(C.FINE, 0)), MIN(C.TAX_FROM), "
        "MAX(C.TAX_UPTO), MIN(C.CANCEL_DT) FROM RD_TAX_CANCEL C "
        "WHERE C.DRAFT_CASH = 'O' AND NOT (C.RECP_NO GLOB '*/O' OR C.RECP_NO GLOB '*/O[B-Z]') "
        "AND COALESCE(C.REASON, '') NOT LIKE '% (Reg.No Change %)' "
        "AND NOT EXISTS (SELECT 1 FROM RD_TAX T WHERE T.RECP_NO = C.RECP_NO AND T.R_REG_NO = C.R_REG_NO "
        "AND T.DRAFT_CASH = 'O') "
        "AND (EXISTS (SELECT 1 FROM RD_TAX_CANCEL W WHERE W.RECP_NO = C.RECP_NO AND COALESCE(W.DRAFT_CASH, "
        "'') "
        "<> 'O' AND W.CANCEL_DT IS C.CANCEL_DT) OR EXISTS (SELECT 1 FROM ACCOUNT_CANCEL A WHERE A.RECP_NO = "
        "C.RECP_NO AND A.A_REG_NO <> C.R_REG_NO AND A.CAN_DT IS C.CANCEL_DT)) "
        "GROUP BY C.RECP_NO, C.R_REG_NO ORDER BY C.RECP_NO, C.R_REG_NO");
    const QString named = OfficeNotes::named(c);
    const auto dated = [](const db::Field &field) {
        const QDate day = field.toDate();
        return day.isValid() ? rt::formatDate(day) : QStringLiteral("-");
    };
    QStringList lines;
    for (db::Recordset rs = c.query(sql); !rs.eof(); rs.moveNext()) {
        const QString number = rs.field(0).toString().trimmed();
        const QString vehicle = rs.field(1).toString().trimmed();
        // Recorded again since, under a key of its own.
        bool again = false;
        for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::everyByNumber(c, number))
            again = again || (!r.cancelled && r.vehicle == vehicle && !r.isOwnNumber());
        if (again)
            continue;
        // The office, where a row of the payment kept its name.
        const QString office = officesOf(c, number, vehicle, true).value(0);
        const db::Field from = rs.field(3);
        const db::Field upto = rs.field(4);
        // Whether the vehicle's road tax of that period stands paid here since.
        const bool paidSince =
            from.toDate().isValid() && upto.toDate().isValid() &&
            !c.query(QStringLiteral(
                         "SELECT 1 FROM TAX_CLEAR WHERE REGN_NO = ? AND PUR_CD = 58 AND CLEAR_FR <= ? "
                         "AND CLEAR_TO >= ?"),
                     {vehicle, from.value(), upto.value()})
                 .eof();
        const QString line =
            QStringLiteral(
                "- Receipt No %1 of %2: the tax of Registration No %3, Rs.%4, for %5 to %6, cancelled on "
                "%7 with this office's Receipt No %1; ")
                .arg(number, office.isEmpty() ? notKept(c, number, vehicle) : office, vehicle,
                     QString::number(rs.field(2).toDouble(), 'f', QLocale::FloatingPointShortest),
                     dated(from), dated(upto), dated(rs.field(5))) +
            (paidSince ? QStringLiteral("that period has been paid here since.")
                       : QStringLiteral("that period is owed again."));
        if (!named.contains(line))
            lines << line;
    }
    if (lines.isEmpty())
        return {};
    return QStringList{QStringLiteral(
               "Tax paid at another office that a cancellation of this office's receipt of the same number "
               "took with it, under an earlier program: its lines stand cancelled under that receipt. Record "
               "each whose period is owed again at the road tax counter (\"O: Payment by Other Office\", "
               "with that office's receipt):")} +
           lines;
}

QStringList OtherOfficeUpgrade::separateReusedKeys(db::Connection &c)
{
    const auto money = [](double amount) {
        return QString::number(amount, 'f', QLocale::FloatingPointShortest);
    };
    const auto dated = [](const QVariant &value) {
        const QDate day = value.toDate();
        return day.isValid() ? rt::formatDate(day) : QStringLiteral("-");
    };
    const QString named = OfficeNotes::named(c);
    QStringList moved;
    QStringList unresolved;
    // The keys whose cancelled lines paid elsewhere name a vehicle.
    QStringList keys;
    for (db::Recordset rs = c.query(QStringLiteral(
             "SELECT DISTINCT RECP_NO FROM RD_TAX_CANCEL WHERE DRAFT_CASH = 'O' AND (RECP_NO GLOB '*/O' OR "
             "RECP_NO GLOB '*/O[B-Z]') ORDER BY RECP_NO"));
         !rs.eof(); rs.moveNext())
        keys << rs.field(0).toString();
    for (const QString &key : std::as_const(keys)) {
        const QString number = OtherOfficeReceipt::numberOf(key);
        // The payment held under the key, and the vehicles of the lines
        // standing under it.
        const Holder holder = holderOf(c, key);
        // The cancelled lines paid elsewhere under the key, one group to a
        // cancelled payment of one vehicle (a correction's record of lines
        // still held is none), or to lines of payments not told apart.
        const QList<CancelledPayment> cancelled = cancelledUnder(c, key);
        const auto notToldApart = [&](const CancelledPayment &payment) {
            return QStringLiteral("Registration No %1, cancelled on %2, lines of more than one payment the "
                                  "rows do not tell apart (%3)")
                .arg(payment.vehicle, dated(payment.cancelledOn), payment.lines.join(QStringLiteral(", ")));
        };
        if (!holder.live()) {
            // No payment holds the key: of its cancelled payments the rows
            // do not tell which it was given to first.
            if (cancelled.size() < 2 && (cancelled.isEmpty() || cancelled.constFirst().toldApart()))
                continue;
            QStringList each;
            for (const CancelledPayment &payment : cancelled)
                each << (payment.toldApart()
                             ? QStringLiteral("Registration No %1, Rs.%2, for %3 to %4, cancelled on %5")
                                   .arg(payment.vehicle, money(payment.amount), dated(payment.from),
                                        dated(payment.upto), dated(payment.cancelledOn))
                             : notToldApart(payment));
            const QString text =
                QStringLiteral("- Receipt key %1 (Receipt No %2): cancelled tax of %3; ")
                    .arg(key, number, each.join(QStringLiteral("; "))) +
                QStringLiteral("the rows do not tell which payment the key was given to first, "
                               "so they stand together under it.");
            if (!named.contains(text))
                unresolved << text;
            continue;
        }
        // A payment holds the key (or lines stand under it): every payment
        // cancelled under it was another's, given the key before it, the
        // same vehicle's too. Each moves to a key of its own.
        for (const CancelledPayment &payment : cancelled) {
            if (!payment.toldApart()) {
                // No sum of them is any payment's: they stay, named.
                const QString text =
                    QStringLiteral(
                        "- Receipt key %1 (Receipt No %2), held by the payment of %3: cancelled tax "
                        "of %4; they stand under it until checked against that office's receipts.")
                        .arg(key, number, holder.named(), notToldApart(payment));
                if (!named.contains(text))
                    unresolved << text;
                continue;
            }
            const QString fresh = OtherOfficeReceipt::freeKey(c, number);
            if (fresh.isEmpty()) {
                const QString text =
                    QStringLiteral("- Receipt key %1: the cancelled tax of Registration No %2, Rs.%3, "
                                   "stands under the key of another payment, and no key of Receipt "
                                   "No %4 is free to move it to.")
                        .arg(key, payment.vehicle, money(payment.amount), number);
                if (!named.contains(text))
                    unresolved << text;
                continue;
            }
            for (const qint64 rowid : payment.rowids)
                c.execute(QStringLiteral("UPDATE RD_TAX_CANCEL SET RECP_NO = ? WHERE rowid = ?"),
                          {fresh, rowid});
            // Its cancelled payment row, where one was kept under the key
            // for that vehicle, moves with it; else one is recorded, its
            // office not known.
            const db::Recordset kept = c.query(
                QStringLiteral("SELECT rowid, OFF_NAME FROM OTH_OFF_PAYMENT_CANCEL WHERE RECP_NO = ? AND "
                               "PUR_CD = 58 AND VEH_NO = ? ORDER BY rowid"),
                {key, payment.vehicle});
            QString office;
            if (!kept.eof()) {
                office = kept.field(1).toString().trimmed();
                c.execute(QStringLiteral("UPDATE OTH_OFF_PAYMENT_CANCEL SET RECP_NO = ? WHERE rowid = ?"),
                          {fresh, kept.field(0).value()});
            } else {
                c.execute(
                    QStringLiteral(
                        "INSERT INTO OTH_OFF_PAYMENT_CANCEL (STATE_CD, RTO_CD, VEH_NO, RECP_NO, OFF_NAME, "
                        "OFF_RCPT_NO, OFF_RCPT_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, DEAL_CD, OP_DT, "
                        "FLAG, REASON, CANCEL_DT, CANCEL_CD) SELECT MIN(STATE_CD), MIN(RTO_CD), R_REG_NO, "
                        "RECP_NO, NULL, ?, NULL, NULL, NULL, 58, MIN(DEAL_CD), MIN(RECP_DT), NULL, "
                        "MIN(REASON), MIN(CANCEL_DT), MIN(CANCEL_CD) FROM RD_TAX_CANCEL WHERE RECP_NO = ? "
                        "AND R_REG_NO = ? GROUP BY R_REG_NO, RECP_NO"),
                    {number, fresh, payment.vehicle});
            }
            moved << QStringLiteral(
                         "- Receipt No %1 of %2: the tax of Registration No %3, Rs.%4, for %5 to %6, "
                         "cancelled on %7, stood under the key %8 that was given again to the "
                         "payment of %9; it now stands under the key %10.")
                         .arg(number, office.isEmpty() ? notKept(c, number, payment.vehicle) : office,
                              payment.vehicle, money(payment.amount), dated(payment.from),
                              dated(payment.upto), dated(payment.cancelledOn), key, holder.named(), fresh);
        }
    }
    // The cancelled payments recorded here hold their number as people mean it.
    if (!moved.isEmpty())
        foldNumbers(c, FoldedRows::Unfolded);
    QStringList lines;
    if (!moved.isEmpty())
        lines << QStringLiteral(
                     "Cancelled tax paid at another office whose key an earlier program gave again to "
                     "the next office's payment of the same number: each is kept apart now under a key "
                     "of its own, which receipt status finds:")
              << moved;
    if (!unresolved.isEmpty())
        lines << QStringLiteral(
                     "Cancelled tax paid at another office under a key an earlier program may have "
                     "given to more than one payment; check each by hand:")
              << unresolved;
    return lines;
}

bool OtherOfficeUpgrade::numbersUnfolded(db::Connection &c)
{
    for (const char *table : kPaymentTables)
        if (holdsFolded(c, table) && !staleNumbers(c, table, true, FoldedRows::Unfolded).isEmpty())
            return true;
    return false;
}

QStringList OtherOfficeUpgrade::numbersByTheirGroups(db::Connection &c)
{
    return joinedPaymentsNamed(c, foldNumbers(c, FoldedRows::Unfolded));
}

QStringList OtherOfficeUpgrade::correctedNumbersFolded(db::Connection &c)
{
    return joinedPaymentsNamed(c, foldNumbers(c, FoldedRows::Stale));
}

QStringList OtherOfficeUpgrade::shapesMended(db::Connection &c)
{
    QStringList lines = separateReusedKeys(c);
    // A number folded by other means than this program is folded first,
    // as at every start.
    foldNumbers(c, FoldedRows::Unfolded);
    return lines << joinedPaymentsNamed(c, {}, true);
}

namespace {

QStringList joinedPaymentsNamed(db::Connection &c, const QSet<QString> &foldedNumbers, bool every)
{
    if (foldedNumbers.isEmpty() && !every)
        return {};
    const QString named = OfficeNotes::named(c);
    const auto money = [](double amount) {
        return QString::number(amount, 'f', QLocale::FloatingPointShortest);
    };
    // A row held, with its number as it was typed.
    struct Held
    {
        QString key, number, office, vehicle;
        int purCd = 0;
        double amount = 0;
    };
    QMap<QString, QList<Held>> taxes; // by the number folded and the office
    QMap<QString, QList<Held>> fees;  // by the number folded
    const auto hold = [&taxes, &fees](const db::Recordset &rs) {
        Held h{rs.text(QStringLiteral("RECP_NO")).trimmed(),
               rs.text(QStringLiteral("OFF_RCPT_NO")).trimmed(),
               rs.text(QStringLiteral("OFF_NAME")).trimmed(),
               rs.text(QStringLiteral("VEH_NO")).trimmed(),
               rs.field(QStringLiteral("PUR_CD")).toInt(),
               rs.field(QStringLiteral("OFF_RCPT_AMT")).toDouble()};
        const QString folded = rs.text(QStringLiteral("OFF_RCPT_FOLDED"));
        if (folded.isEmpty())
            return;
        if (h.purCd == 58 && !h.key.isEmpty()) {
            // An office's receipt twice: payments of an unknown office are
            // another office's to the counter as well.
            if (!h.office.isEmpty())
                taxes[folded + QLatin1Char('\n') + ReceiptNumber::foldedName(h.office)] << h;
        } else {
            fees[folded] << h;
        }
    };
    // Only the payments of the numbers just folded can be one receipt now
    // with another: those are read along the folded number's index, unless
    // they are many (every number, once an earlier office is brought
    // forward) or every number is asked for, when every payment is read
    // through once.
    const QString columns = QStringLiteral(
        "SELECT RECP_NO, OFF_RCPT_NO, OFF_NAME, VEH_NO, PUR_CD, OFF_RCPT_AMT, OFF_RCPT_FOLDED FROM "
        "OTH_OFF_PAYMENT ");
    constexpr qsizetype kFewFoldedNumbers = 200;
    if (every || foldedNumbers.size() > kFewFoldedNumbers) {
        for (db::Recordset rs =
                 c.query(columns + QStringLiteral("ORDER BY OFF_RCPT_FOLDED, RECP_NO, VEH_NO, PUR_CD"));
             !rs.eof(); rs.moveNext())
            hold(rs);
    } else {
        for (const QString &folded : foldedNumbers)
            for (db::Recordset rs = c.query(
                     columns + QStringLiteral("WHERE OFF_RCPT_FOLDED = ? ORDER BY RECP_NO, VEH_NO, PUR_CD"),
                     {folded});
                 !rs.eof(); rs.moveNext())
                hold(rs);
    }
    // Fees the earlier rules kept apart and this one makes one receipt:
    // every earlier rule took as two the numbers typed otherwise (one
    // compared them as they stood, a later one with every sign left out).
    // Fees of one number typed alike were judged then as one receipt, as
    // now (where that office's receipt paid the tax of two vehicles, a fee
    // of each stands beside it), and are not named.
    const auto typedOtherwise = [](const QList<Held> &rows) {
        QSet<QString> typed;
        for (const Held &h : rows)
            typed << h.number;
        return typed.size() > 1;
    };
    QStringList lines;
    // One office's tax payments of one number are one receipt recorded
    // twice, however the number was typed or the office's name spelled (an
    // earlier program compared both as they stood): no rule takes it twice
    // now.
    for (const QList<Held> &payments : std::as_const(taxes)) {
        if (payments.size() < 2)
            continue;
        QStringList each;
        for (const Held &h : payments)
            each << QStringLiteral("%1 for Registration No %2 (Rs.%3/-), recorded as %4")
                        .arg(h.number, h.vehicle, money(h.amount), h.key);
        const QString line =
            QStringLiteral("- Receipt No %1 of %2, tax: %3.")
                .arg(payments.first().number, payments.first().office, each.join(QStringLiteral("; ")));
        if (!named.contains(line))
            lines << line;
    }
    // The vehicles a tax payment's lines pay (one receipt may pay the tax of
    // several, under one key).
    const auto taxedVehicles = [&c](const QString &key) {
        QSet<QString> vehicles;
        for (db::Recordset rs = c.query(QStringLiteral("SELECT R_REG_NO FROM RD_TAX WHERE RECP_NO = ? UNION "
                                                       "SELECT R_REG_NO FROM ARD_TAX WHERE RECP_NO = ?"),
                                        {key, key});
             !rs.eof(); rs.moveNext())
            vehicles << rs.text(QStringLiteral("R_REG_NO")).trimmed();
        return vehicles;
    };
    for (auto it = fees.cbegin(); it != fees.cend(); ++it) {
        const QList<Held> &rows = it.value();
        // One receipt's fees stand for one vehicle, each purpose once; a
        // receipt that paid the tax of several vehicles pays a fee of each
        // of them, as the writers take it.
        QSet<QString> vehicles;
        QSet<QString> offices;
        QSet<int> purposes;
        bool purposeTwice = false;
        for (const Held &h : rows) {
            vehicles << h.vehicle;
            offices << ReceiptNumber::foldedName(h.office);
            purposeTwice = purposeTwice || purposes.contains(h.purCd);
            purposes << h.purCd;
        }
        QSet<QString> taxed;
        for (auto tax = taxes.cbegin(); tax != taxes.cend(); ++tax)
            if (tax.key().section(QLatin1Char('\n'), 0, 0) == it.key() &&
                (offices.contains(QString()) || offices.contains(tax.key().section(QLatin1Char('\n'), 1))))
                for (const Held &h : tax.value())
                    taxed.unite(taxedVehicles(h.key));
        const bool vehiclesApart = taxed.isEmpty() ? vehicles.size() > 1 : !taxed.contains(vehicles);
        if ((!vehiclesApart && !purposeTwice) || !typedOtherwise(rows))
            continue;
        QStringList each;
        for (const Held &h : rows)
            each << QStringLiteral("%1 of %2 for Registration No %3, purpose %4 (Rs.%5/-)")
                        .arg(h.number, h.office.isEmpty() ? QStringLiteral("another office") : h.office,
                             h.vehicle)
                        .arg(h.purCd)
                        .arg(money(h.amount));
        const QString line = QStringLiteral("- Receipt No %1, fees paid there: %2.")
                                 .arg(rows.first().number, each.join(QStringLiteral("; ")));
        if (!named.contains(line))
            lines << line;
    }
    if (lines.isEmpty())
        return {};
    return QStringList{QStringLiteral(
               "Another office's receipt number is compared now by its groups of letters and of digits "
               "(\"MYS/055\", \"MYS 55\" and \"mys55\" are one receipt; \"MYS/1/23\" and \"MYS/12/3\" "
               "two). These payments were recorded as different receipts and are one receipt of one "
               "office now; the rows do not tell which was recorded wrongly. Check each against that "
               "office's receipt: a tax payment recorded wrongly is cancelled at \"Cancellations - "
               "Fee-Receipt\", its number typed and the payment chosen when asked (or its key typed).")} +
           lines;
}

} // namespace
