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

namespace {

// A clearance the cancellation of the receipts takes away, and the other
// receipts whose clearances of its vehicle and head reach further.
struct LaterPeriodHold
{
    QString own, regnNo, from, to;
    int purpose = 0;
    QStringList later; // as stored, the latest first
};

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
        hold.purpose = later.field(QStringLiteral("PUR_CD")).toInt();
        hold.regnNo = later.text(QStringLiteral("REGN_NO")).trimmed();
        hold.own = later.text(QStringLiteral("OWN")).trimmed();
        hold.from = rt::formatDate(later.field(QStringLiteral("CLEAR_FR")).toDate());
        hold.to = rt::formatDate(later.field(QStringLiteral("CLEAR_TO")).toDate());
        for (; !later.eof(); later.moveNext())
            if (const QString r = later.text(QStringLiteral("LATER")).trimmed(); !hold.later.contains(r))
                hold.later << r;
        return hold;
    }
    return hold;
}

} // namespace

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
    QString text =
        QStringLiteral("Receipt No %1 pays the %2 of Registration No %3 for %4 to %5, and a later "
                       "period of it stands on Receipt No %6: cancelled before it, this period "
                       "would be left unpaid.")
            .arg(OtherOfficeReceipt::shown(hold.own), head.isEmpty() ? QStringLiteral("tax") : head,
                 hold.regnNo, hold.from, hold.to, first.join(QStringLiteral(", ")));
    if (namingRoad)
        text += QStringLiteral(" Cancel Receipt No %1 first.").arg(first.join(QStringLiteral(", then ")));
    return text;
}

QStringList clsRegistrationFees::laterPeriodReceipts(const QStringList &receipts)
{
    return laterPeriodHoldOf(receipts).later;
}
