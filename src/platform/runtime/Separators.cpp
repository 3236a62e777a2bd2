#include "platform/runtime/Separators.h"

namespace rt {

namespace {

// True when the separator's last `length` characters are also its first
// (a border: the separator overlaps itself by that much).
bool hasBorder(const QString &separator, qsizetype length)
{
    return separator.right(length) == separator.left(length);
}

} // namespace

QStringList separatorOverlapEndings(const QString &separator)
{
    // A value ending in the separator less its border, with the separator
    // after it, holds an occurrence that starts inside the value.
    QStringList endings;
    for (qsizetype border = separator.size() - 1; border >= 1; --border)
        if (hasBorder(separator, border))
            endings << separator.left(separator.size() - border);
    return endings;
}

QStringList separatorOverlapBeginnings(const QString &separator)
{
    // The mirror: a value beginning with the separator less its border
    // completes an occurrence that starts inside the separator before it.
    QStringList beginnings;
    for (qsizetype border = separator.size() - 1; border >= 1; --border)
        if (hasBorder(separator, border))
            beginnings << separator.mid(border);
    return beginnings;
}

bool breaksSeparator(const QString &value, const QString &separator)
{
    if (separator.isEmpty())
        return false;
    if (value.contains(separator))
        return true;
    for (const QString &ending : separatorOverlapEndings(separator))
        if (value.endsWith(ending))
            return true;
    for (const QString &beginning : separatorOverlapBeginnings(separator))
        if (value.startsWith(beginning))
            return true;
    return false;
}

} // namespace rt
