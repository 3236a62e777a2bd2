#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QString>

// Vehicles and receipts of the demo office that many tests serve, and today
// as the screens show it.
namespace demovehicles {

inline const QString kCar = QStringLiteral("KA01MA4501");
inline const QString kTaxi = QStringLiteral("KA01MC2101");
inline const QString kNewCar = QStringLiteral("N1001");

inline QString today()
{
    return rt::formatDate(rt::Clock::today());
}

} // namespace demovehicles
