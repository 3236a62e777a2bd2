#pragma once

#include <QDate>
#include <QString>

#include <vector>

// Which exemption's days a tax payment took off (TAX_EXEM_PAID): the
// collection records them for each line with an amount exempted, and the
// correction that moves a receipt to another vehicle records them again for
// that vehicle's exemptions. The clearance of an exemption reads them to
// tell the days a payment reckoned exempted.
namespace tax::ledger {

// The days of the period from..to (both counted) that each of the vehicle's
// exemptions covers, as the tax computation reads them
// (TaxPaidUpTo::exemptionsOf, cleared ones with their end): one part for
// each exemption that covers any, named by its first day. Throws db::DbError.
struct ExemptedDays
{
    QDate exemptionFrom;
    QDate first, last;
};
std::vector<ExemptedDays> exemptedDaysOf(const QString &regNo, const QDate &from, const QDate &to);

// Records, inside the caller's transaction, the days a tax line of a head an
// exemption covers (road or additional tax, TaxPaidUpTo::exemptionCovers) took off, where it took
// any off (an amount exempted): the parts exemptedDaysOf() gives for the
// line's period, one row each. Throws db::DbError.
void recordExemptedDays(const QString &rcptNo, int purCd, const QString &regNo, double exempted,
                        const QDate &from, const QDate &to);

} // namespace tax::ledger
