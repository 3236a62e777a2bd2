/*
 * Appends the region's families behind the caller's own, whose order is kept, so they serve only
 * as a fallback.
 */
#include "platform/runtime/Fonts.h"

namespace rt {

const QStringList &regionFontFamilies()
{
    static const QStringList families{QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Kannada")};
    return families;
}

QStringList withRegionFallback(QStringList families)
{
    for (const QString &family : regionFontFamilies())
        if (!families.contains(family))
            families << family;
    return families;
}

} // namespace rt
