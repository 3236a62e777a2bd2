#include "register/postreg/ServiceTexts.h"

#include "register/queue/PendingText.h"

#include "platform/runtime/Dates.h"

namespace ServiceTexts {

std::optional<QString> pack(const QStringList &values)
{
    return PendingText::join(values);
}

std::optional<QStringList> unpack(const QString &desp, int count)
{
    const QStringList fields = PendingText::split(desp);
    if (fields.size() != count)
        return std::nullopt;
    return fields;
}

QString separatorRefusal()
{
    return PendingText::separatorRefusal();
}

QString classField(int vhClass)
{
    return vhClass < 0 ? QString::number(vhClass) : QLatin1Char(' ') + QString::number(vhClass);
}

std::optional<QDate> periodEnd(const QString &newStart, const QString &earlierFrom)
{
    const auto start = rt::parseDate(newStart.trimmed());
    const auto from = rt::parseDate(earlierFrom.trimmed());
    if (!start || !from)
        return std::nullopt;
    const QDate dayBefore = start->addDays(-1);
    return *from > dayBefore ? *from : dayBefore;
}

QString tooFew(const QStringList &values, qsizetype count)
{
    return values.size() < count ? QStringLiteral("Subscript out of range") : QString();
}

} // namespace ServiceTexts
