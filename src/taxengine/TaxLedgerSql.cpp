#include "taxengine/TaxLedgerSql.h"

#include "register/vehicle/TaxPaidUpTo.h"

namespace tax::ledger {

LedgerTables roadTaxTables()
{
    return {QStringLiteral("RD_TAX"), QStringLiteral("RD_TAXPAID"), QStringLiteral("TAX_CLEAR")};
}

LedgerTables otherTaxTables()
{
    return {QStringLiteral("ARD_TAX"), QStringLiteral("ARD_TAXPAID"), QStringLiteral("ATAX_CLEAR")};
}

LedgerTables tablesFor(int purCd)
{
    return purCd == 58 ? roadTaxTables() : otherTaxTables();
}

QDate paidUpTo(const QString &regNo, int purCd)
{
    return TaxPaidUpTo::ofPurpose(tablesFor(purCd).clear, regNo, purCd);
}

} // namespace tax::ledger
