#include "register/fees/PrintHeads.h"

#include "register/fees/clsRegistrationFees.h"
#include "common/globals.h"

namespace Main {

void loadPrintHeads(const QString &printCase)
{
    db::Recordset rs = clsRegistrationFees().getPrintHeads(printCase);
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
    if (printCase == QLatin1String("RCP"))
        gstrOfficeCd = rs.text(QStringLiteral("STATE_CD")) +
                       QString::number(rs.field(QStringLiteral("RTO_CD")).toLongLong());
}

} // namespace Main
