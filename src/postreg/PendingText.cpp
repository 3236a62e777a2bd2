/*
 * Packs fields into one text with a separator between them and splits such text again; a field
 * containing the separator makes join return nullopt.
 */
#include "PendingText.h"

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

} // namespace PendingText
