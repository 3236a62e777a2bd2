// A tax receipt is cancelled only from the latest period back: cancelling a
// receipt whose period a later one of the same vehicle and head follows
// would leave that period unpaid and never asked again, since every reader
// of tax paid reads the later period's end.
#include "common/OtherOfficeReceipt.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/Connection.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <map>

namespace {

// A clearance the cancellation of the receipts takes away, and the other
// receipts whose clearances of its vehicle and head reach further.
struct LaterPeriodHold
{
    QString own, regnNo, from, to;
    int purpose = 0;
    QStringList later; // as stored, the latest first, of every head
    bool severalHeads = false;
};

// The receipts in an order the cancellation takes them one by one: each
// after every receipt of the list that holds it (one that pays a later
// period of a vehicle and head it pays); where none is free of the others
// (they hold each other), the first left of the order given.
QStringList inCancellableOrder(const QStringList &receipts)
{
    if (receipts.size() < 2)
        return receipts;
    struct LaterPeriodReach
    {
        QString table, regnNo;
        int purpose;
        QDate to;
    };
    std::map<QString, QList<LaterPeriodReach>> reachOf;
    const QString in = RegisterSql::placeholders(receipts.size());
    const QVariantList list = RegisterSql::values(receipts);
    for (const QString &table : {QStringLiteral("TAX_CLEAR"), QStringLiteral("ATAX_CLEAR")})
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral("SELECT RTRIM(TCR_NO) AS TCR_NO, REGN_NO, PUR_CD, CLEAR_TO FROM %1 WHERE "
                                "RTRIM(TCR_NO) IN (%2)")
                     .arg(table, in),
                 list);
             !rs.eof(); rs.moveNext())
            reachOf[rs.text(QStringLiteral("TCR_NO")).trimmed()] << LaterPeriodReach{
                table, rs.text(QStringLiteral("REGN_NO")).trimmed(),
                rs.field(QStringLiteral("PUR_CD")).toInt(), rs.field(QStringLiteral("CLEAR_TO")).toDate()};
    const auto holds = [&reachOf](const QString &a, const QString &b) {
        for (const LaterPeriodReach &x : reachOf[a])
            for (const LaterPeriodReach &y : reachOf[b])
                if (x.table == y.table && x.regnNo == y.regnNo && x.purpose == y.purpose && x.to > y.to)
                    return true;
        return false;
    };
    QStringList left = receipts;
    QStringList ordered;
    while (!left.isEmpty()) {
        qsizetype free = 0;
        for (qsizetype i = 0; i < left.size(); ++i) {
            bool held = false;
            for (qsizetype j = 0; j < left.size() && !held; ++j)
                held = j != i && holds(left[j], left[i]);
            if (!held) {
                free = i;
                break;
            }
        }
        ordered << left.takeAt(free);
    }
    return ordered;
}

LaterPeriodHold laterPeriodHoldOf(const QStringList &receipts)
{
    LaterPeriodHold hold;
    if (receipts.isEmpty())
        return hold;
    const QString in = RegisterSql::placeholders(receipts.size());
    const QVariantList list = RegisterSql::values(receipts);
    // The clearances the cancellation takes away (those a tax line of the
    // receipts names, as the cancellation deletes them), each against a
    // clearance of the same vehicle and head reaching further that stands
    // on another receipt's tax line. A clearance moved aside by a
    // conversion no longer stands, and one of the receipts cancelled
    // together is no other receipt.
    std::map<QString, QDate> reaches;
    const struct
    {
        const char *clear;
        const char *lines;
    } heads[] = {{"TAX_CLEAR", "RD_TAX"}, {"ATAX_CLEAR", "ARD_TAX"}};
    for (const auto &h : heads) {
        const auto onLine = [&h](const char *alias) {
            return QStringLiteral("EXISTS (SELECT 1 FROM %1 l WHERE l.RECP_NO = %2.TCR_NO AND l.R_REG_NO = "
                                  "%2.REGN_NO AND l.PUR_CD = %2.PUR_CD)")
                .arg(QLatin1String(h.lines), QLatin1String(alias));
        };
        db::Recordset later = gCnn.query(
            QStringLiteral("SELECT c.TCR_NO AS OWN, c.REGN_NO, c.PUR_CD, c.CLEAR_FR, c.CLEAR_TO, d.TCR_NO AS "
                           "LATER, d.CLEAR_TO AS LATER_TO FROM %1 c JOIN %1 d ON d.REGN_NO = c.REGN_NO AND "
                           "d.PUR_CD = c.PUR_CD AND d.CLEAR_TO > c.CLEAR_TO WHERE c.TCR_NO IN (%2) AND "
                           "d.TCR_NO NOT IN (%2) AND %3 AND %4 ORDER BY d.CLEAR_TO DESC, d.TCR_NO")
                .arg(QLatin1String(h.clear), in, onLine("c"), onLine("d")),
            list + list);
        if (later.eof())
            continue;
        // The period named is the first head's; the receipts that go
        // first are those of every head, a later head's too.
        if (hold.own.isEmpty()) {
            hold.purpose = later.field(QStringLiteral("PUR_CD")).toInt();
            hold.regnNo = later.text(QStringLiteral("REGN_NO")).trimmed();
            hold.own = later.text(QStringLiteral("OWN")).trimmed();
            hold.from = rt::formatDate(later.field(QStringLiteral("CLEAR_FR")).toDate());
            hold.to = rt::formatDate(later.field(QStringLiteral("CLEAR_TO")).toDate());
        } else {
            hold.severalHeads = true;
        }
        for (; !later.eof(); later.moveNext())
            if (const QString r = later.text(QStringLiteral("LATER")).trimmed(); !r.isEmpty()) {
                const QDate to = later.field(QStringLiteral("LATER_TO")).toDate();
                if (const auto at = reaches.find(r); at == reaches.end() || at->second < to)
                    reaches[r] = to;
            }
    }
    // The latest first over every head.
    QStringList byReach;
    for (const auto &[receipt, to] : reaches)
        byReach << receipt;
    std::stable_sort(byReach.begin(), byReach.end(), [&reaches](const QString &a, const QString &b) {
        return reaches.at(a) > reaches.at(b);
    });
    hold.later = inCancellableOrder(byReach);
    return hold;
}

} // namespace

QStringList clsRegistrationFees::otherVehiclesOf(const QString &receipt, const QString &vehicle)
{
    // The vehicles whose tax lines stand under the receipt besides the one
    // named: cancelling it cancels their lines too.
    QStringList others;
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT R_REG_NO FROM RD_TAX WHERE RECP_NO = ? UNION "
                                                      "SELECT R_REG_NO FROM ARD_TAX WHERE RECP_NO = ? "
                                                      "ORDER BY 1"),
                                       {receipt.trimmed(), receipt.trimmed()});
         !rs.eof(); rs.moveNext())
        if (const QString v = rs.text(QStringLiteral("R_REG_NO")).trimmed();
            !v.isEmpty() && v.compare(vehicle.trimmed(), Qt::CaseInsensitive) != 0 && !others.contains(v))
            others << v;
    return others;
}

QString clsRegistrationFees::laterPeriodVehicleOf(const QString &receipt)
{
    return laterPeriodHoldOf({receipt}).regnNo;
}

QString clsRegistrationFees::laterPeriodRefusal(const QStringList &receipts, bool namingRoad)
{
    const LaterPeriodHold hold = laterPeriodHoldOf(receipts);
    if (hold.later.isEmpty())
        return {};
    const QString head = TaxPaidUpTo::periodHead(hold.purpose);
    // Every receipt that must go first, the latest first.
    QStringList first;
    for (const QString &r : hold.later)
        first << OtherOfficeReceipt::shown(r);
    QString text = QStringLiteral("Receipt No %1 pays the %2 of Registration No %3 for %4 to %5, and %6 "
                                  "on Receipt No %7: cancelled before it, this period would be left unpaid.")
                       .arg(OtherOfficeReceipt::shown(hold.own),
                            head.isEmpty() ? QStringLiteral("tax") : head, hold.regnNo, hold.from, hold.to,
                            hold.severalHeads ? QStringLiteral("later periods of its tax stand")
                                              : QStringLiteral("a later period of it stands"),
                            first.join(QStringLiteral(", ")));
    if (namingRoad)
        text += QStringLiteral(" Cancel Receipt No %1 first.").arg(first.join(QStringLiteral(", then ")));
    return text;
}

QStringList clsRegistrationFees::laterPeriodReceipts(const QStringList &receipts)
{
    return laterPeriodHoldOf(receipts).later;
}
