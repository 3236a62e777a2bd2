#pragma once

#include "register/clsRegistration.h"

#include <QString>
#include <QStringList>
#include <optional>

// The backlog entry text (TEMP_APROVE.DESP of purpose 999): every value of an
// already registered vehicle's owner record, queued for approval by its
// registration number. Fields joined by "#@#", each at a fixed position (an
// empty first field leaves the text beginning with the separator): the 65
// owner values (value 52 holds the typed name of a reporting office chosen as
// "OTHERS"), the registration date, the retrofitting kit (10), ex-army (3),
// import (5), replacement (5), provisional registration elsewhere (12), other
// state (16), axle tyres (4) and weights (4), commercial details (6),
// insurance (5); then the number of financier items and the items, the number
// of trailer items and the items ("><"-joined each).
namespace BacklogText {

inline constexpr int kFixedFields = 136;
// The reporting office chosen from the list (owner value 61) and, when that
// is "OTHERS", the office's typed name, kept in the first of the owner values
// no field uses (52), so that the entry comes back whole.
inline constexpr int kReportOffice = 61;
inline constexpr int kOtherOffice = 52;
inline const QString kOtherOffices = QStringLiteral("OTHERS");

// The text of an owner record; no value when a value would not be read back
// at its position (see PendingText::join).
std::optional<QString> build(const clsRegistration::OwnerDetails &record);
// The owner record of a stored text (arrays, registration date, the two
// lists and the typed reporting office; the other members stay empty); no value when the text has not the
// number of fields its counts announce.
std::optional<clsRegistration::OwnerDetails> parse(const QString &text);

} // namespace BacklogText
