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
