/*
 * Builds and reads back the delimited text of a waiting entry. List items are joined first, and
 * each result then goes in as one field of the whole text. Values are checked before joining
 * because nothing is escaped, so the splitting side cannot tell a typed separator from a real one.
 */
#include "register/queue/PendingText.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Separators.h"

namespace PendingText {

std::optional<QString> join(const QStringList &fields)
{
    QString text;
    for (const QString &field : fields) {
        if (rt::breaksSeparator(field, kFieldSeparator))
            return std::nullopt;
        // Only leading empties vanish: "A", "", "B" gives "A#@##@#B", three fields again, but "",
        // "A" gives just "A".
        if (!text.isEmpty())
            text += kFieldSeparator;
        text += field;
    }
    return text;
}

std::optional<QString> joinItem(const QStringList &parts)
{
    for (const QString &part : parts)
        if (rt::breaksSeparator(part, kItemSeparator))
            return std::nullopt;
    // The item is one field of the text: it is checked whole, since only its
    // ends stand beside the field separator.
    const QString item = parts.join(kItemSeparator);
    if (rt::breaksSeparator(item, kFieldSeparator))
        return std::nullopt;
    return item;
}

bool itemsFit(const QStringList &items, qsizetype parts)
{
    // Items with fewer parts pass; an empty item still counts as one part.
    for (const QString &item : items)
        if (item.split(kItemSeparator).size() > parts)
            return false;
    return true;
}

QString separatorRefusal(const QString &separator)
{
    const QStringList beginnings = rt::separatorOverlapBeginnings(separator);
    const QStringList endings = rt::separatorOverlapEndings(separator);
    if (beginnings.isEmpty() && endings.isEmpty())
        return QStringLiteral("Error: an entered value contains \"%1\", which cannot be stored.")
            .arg(separator);
    const auto quoted = [](const QStringList &texts) -> QString {
        return QLatin1Char('"') + texts.join(QStringLiteral("\" or \"")) + QLatin1Char('"');
    };
    return QStringLiteral("Error: an entered value contains \"%1\", begins with %2 or ends with %3, which "
                          "cannot be stored.")
        .arg(separator, quoted(beginnings), quoted(endings));
}

QStringList split(const QString &desp)
{
    // An empty text gives one empty field, not an empty list.
    return desp.split(kFieldSeparator);
}

QStringList splitPermitValues(const QString &desp)
{
    return desp.split(kPermitSeparator);
}

QStringList itemParts(const QString &item, qsizetype needed)
{
    const QStringList parts = item.split(kItemSeparator);
    // Guards indexing up to needed - 1; surplus parts are returned too.
    if (parts.size() < needed)
        throw db::DbError(QStringLiteral("Subscript out of range"));
    return parts;
}

} // namespace PendingText
