#pragma once

#include <QString>

namespace FirstTaxDayCorrection {

// The correction's refusal of an empty day where the register holds the
// day that tells where the tax of a vehicle never cleared starts (column as
// TaxPaidUpTo::TellingDay names it; typed as the box holds it): emptied, the
// years since would read as never owed. The day is corrected to another,
// never emptied. Empty when the correction may go on. Throws db::DbError.
QString emptiedRefusal(const QString &regnNo, const QString &column, const QString &typed);

} // namespace FirstTaxDayCorrection
