/*
 * Reads an office's stored print headings through clsRegistrationFees: one path copies them into
 * the shared heading globals, the other builds the window caption from the "RCP" row and leaves
 * those globals alone.
 */
#include "register/fees/PrintHeads.h"

#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"

namespace Main {

void loadPrintHeads(const QString &printCase)
{
    db::Recordset rs = clsRegistrationFees().getPrintHeads(printCase);
    // With no row for the case, the headings and office code loaded earlier stay in force.
    if (rs.eof())
        return;
    auto take = [&rs](const char *column, QString &target) {
        const QString value = rs.text(QLatin1String(column)).trimmed();
        if (!value.isEmpty())
            target = value;
    };
    take("HEAD1", gstrHead1);
    take("HEAD2", gstrHead2);
    take("PRINT_DESC", gstrPrintDesc);
    // Unlike the headings, the code is replaced without a blank check, and its number is not
    // padded: "KA" and 9 give "KA9".
    if (printCase == QLatin1String("RCP"))
        gstrOfficeCd = rs.text(QStringLiteral("STATE_CD")) +
                       QString::number(rs.field(QStringLiteral("RTO_CD")).toLongLong());
}

QString mainWindowCaption(const QString &rtoName, const QString &stateName)
{
    return QStringLiteral("Quorvel  [") + rtoName + QStringLiteral(", ") + stateName + QLatin1Char(']');
}

QString storedMainWindowCaption()
{
    const db::Recordset rs = clsRegistrationFees().getPrintHeads(QStringLiteral("RCP"));
    if (rs.eof())
        return {};
    return mainWindowCaption(rs.text(QStringLiteral("HEAD2")).trimmed(),
                             rs.text(QStringLiteral("PRINT_DESC")).trimmed());
}

} // namespace Main
