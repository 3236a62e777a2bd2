#include "register/queue/PendingText.h"

#include "platform/db/DbError.h"

namespace PendingText {

std::optional<QString> join(const QStringList &fields)
{
    QString text;
    for (const QString &field : fields) {
        if (field.contains(kFieldSeparator))
            return std::nullopt;
        if (!text.isEmpty())
            text += kFieldSeparator;
        text += field;
    }
    return text;
}

std::optional<QString> joinItem(const QStringList &parts)
{
    for (const QString &part : parts)
        if (part.contains(kItemSeparator) || part.contains(kFieldSeparator))
            return std::nullopt;
    return parts.join(kItemSeparator);
}

bool itemsFit(const QStringList &items, qsizetype parts)
{
    for (const QString &item : items)
        if (item.split(kItemSeparator).size() > parts)
            return false;
    return true;
}

QString separatorRefusal(const QString &separator)
{
    return QStringLiteral("Error: an entered value contains \"%1\", which cannot be stored.").arg(separator);
}

QStringList split(const QString &desp)
{
    return desp.split(kFieldSeparator);
}

QStringList itemParts(const QString &item, qsizetype needed)
{
    const QStringList parts = item.split(kItemSeparator);
    if (parts.size() < needed)
        throw db::DbError(QStringLiteral("Subscript out of range"));
    return parts;
}

} // namespace PendingText
