/*
 * Corrects the stored validity of the vehicles an upgrade step listed in a temporary table, and
 * reports each change as a line of text. The rule that computes the date is a function pointer
 * kept for the whole process, so it must be installed before the repair runs. The repair must be
 * given the connection the step ran on, since SQLite shows a temporary table only to the
 * connection that made it.
 */
#include "common/ValidityUpgrade.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"

namespace ValidityUpgrade {

namespace {

RegistrationValidity &ruleSlot()
{
    static RegistrationValidity rule = nullptr;
    return rule;
}

} // namespace

void installRule(RegistrationValidity rule)
{
    ruleSlot() = rule;
}

QStringList carsValidityRepaired(db::Connection &connection)
{
    if (connection
            .query(QStringLiteral(
                "SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name = 'CAR_VALIDITY'"))
            .eof())
        return {};
    QStringList lines;
    const RegistrationValidity rule = ruleSlot();
    for (db::Recordset rs = connection.query(QStringLiteral(
             "SELECT REGN_NO, REGN_DT, REGN_TYPE, VH_CLASS, FIT_DT FROM temp.CAR_VALIDITY ORDER BY REGN_NO"));
         rule && !rs.eof(); rs.moveNext()) {
        const QString regnNo = rs.text(QStringLiteral("REGN_NO"));
        const QDate registered = rs.field(QStringLiteral("REGN_DT")).toDate();
        const QDate validity = rule(registered, rs.text(QStringLiteral("REGN_TYPE")),
                                    rs.field(QStringLiteral("VH_CLASS")).toInt());
        // Where the rule gives no valid date, the owner's row keeps the date it has and the note
        // does not name it.
        if (!validity.isValid())
            continue;
        connection.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"),
                           {validity, regnNo});
        // The old date is read from the temporary table, so the update just made does not alter
        // it.
        lines << QStringLiteral("Registration No %1, registered on %2: stored as valid up to %3, it is "
                                "valid up to %4.")
                     .arg(regnNo.trimmed(), rt::formatDate(registered),
                          rt::formatDate(rs.field(QStringLiteral("FIT_DT")).toDate()),
                          rt::formatDate(validity));
    }
    // The table goes even when no rule was installed, so a second call on this connection returns
    // at the first check.
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.CAR_VALIDITY"));
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("Registration validity of cars an earlier release stored as four weeks from "
                                 "their registration (a car's registration runs fifteen years less a day, an "
                                 "ex-army car's five):"));
    return lines;
}

} // namespace ValidityUpgrade
