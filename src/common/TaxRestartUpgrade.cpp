#include "common/TaxRestartUpgrade.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"

namespace TaxRestartUpgrade {

QStringList arrearsNamed(db::Connection &connection)
{
    if (connection
            .query(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name = "
                                  "'TAX_RESTART_NOTES'"))
            .eof())
        return {};
    QStringList lines;
    for (db::Recordset rs = connection.query(QStringLiteral(
             "SELECT REGN_NO, DAY, WHAT, RCPT_NO, SHOWN, FIRST_OWED, DONE FROM temp.TAX_RESTART_NOTES "
             "ORDER BY REGN_NO, DAY"));
         !rs.eof(); rs.moveNext()) {
        const auto day = [&rs](const char *column) {
            return rt::formatDate(rs.field(QLatin1String(column)).toDate());
        };
        const QString what = rs.text(QStringLiteral("WHAT")).trimmed();
        const QString service = QStringLiteral("Registration No %1, its %2 approved on %3 (receipt %4)")
                                    .arg(rs.text(QStringLiteral("REGN_NO")).trimmed(), what, day("DAY"),
                                         rs.text(QStringLiteral("RCPT_NO")).trimmed());
        const QString done = rs.text(QStringLiteral("DONE"));
        const bool neverCleared = rs.field(QStringLiteral("SHOWN")).isNull();
        QString line = service + QStringLiteral(": ");
        if (done == QLatin1String("read"))
            line += neverCleared
                        ? QStringLiteral("it had never cleared its road tax; it is not read as paid "
                                         "up to the day before the %1, and owes from %2.")
                              .arg(what, day("FIRST_OWED"))
                        : QStringLiteral("its road tax was paid only up to %1; it is read as paid up "
                                         "to that day, not to the day before the %2, and owes from %3.")
                              .arg(day("SHOWN"), what, day("FIRST_OWED"));
        else
            line +=
                neverCleared
                    ? QStringLiteral("an earlier upgrade read its road tax as paid up to the day before the "
                                     "%1, but it had never cleared it; that clearance is removed, and it "
                                     "owes from %2.")
                          .arg(what, day("FIRST_OWED"))
                    : QStringLiteral("an earlier upgrade read its road tax as paid up to the day before the "
                                     "%1, but it was paid only up to %2; it is now read so, and owes from "
                                     "%3.")
                          .arg(what, day("SHOWN"), day("FIRST_OWED"));
        lines << line;
    }
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.TAX_RESTART_NOTES"));
    if (lines.isEmpty())
        return {};
    lines.prepend(
        QStringLiteral("Road tax in arrears when a conversion or an alteration started it afresh "
                       "(the road tax counter asks it at the rates of the vehicle as it is now, from "
                       "the day after the last one paid; an arrear before a later payment is "
                       "collected by an officer's order):"));
    return lines;
}

} // namespace TaxRestartUpgrade
