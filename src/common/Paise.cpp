/*
 * Turns rupees into whole paise and back into numbers or text.
 */
#include "common/Paise.h"

#include "platform/runtime/Numbers.h"

namespace paise {

qint64 of(double rupees)
{
    // The product needs its own rounding: 0.29 * 100 gives 28.999999999999996, which would
    // truncate to 28.
    return rt::roundHalfEven(rt::roundHalfEven(rupees, 2) * 100);
}

qint64 of(const QVariant &rupees)
{
    return rupees.isNull() ? 0 : of(rupees.toDouble());
}

double rupees(qint64 paise)
{
    return double(paise) / 100;
}

QString text(qint64 paise)
{
    const qint64 magnitude = paise < 0 ? -paise : paise;
    // The sign is written apart because -50 / 100 is 0, which would lose the minus of "-0.50".
    QString shown = (paise < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100);
    if (magnitude % 100 != 0)
        shown += QLatin1Char('.') + rt::zeroPad(magnitude % 100, 2);
    return shown;
}

} // namespace paise
