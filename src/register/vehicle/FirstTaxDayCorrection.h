#pragma once

#include "register/clsRegistration.h"

#include <QString>

namespace FirstTaxDayCorrection {

// The correction's refusal of an empty day where the register holds the
// day that tells where the tax of a vehicle never cleared starts (column as
// TaxPaidUpTo::TellingDay names it; typed as the box holds it): emptied, the
// years since would read as never owed. The day is corrected to another,
// never emptied. Empty when the correction may go on. Throws db::DbError.
QString emptiedRefusal(const QString &regnNo, const QString &column, const QString &typed);

// The correction's writer (or the approval's of a backlog entry) tried on
// the record without keeping anything: its refusal as the save would give
// it, or the empty text where the save would be taken. The screen tells it
// before its question.
QString writerRefusal(const clsRegistration::OwnerDetails &record);

} // namespace FirstTaxDayCorrection
