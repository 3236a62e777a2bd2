#include "TaxColumns.h"

#include "runtime/Dates.h"

#include <QStringList>

namespace tax {

Num numberOf(const db::Recordset &rs, const QString &column)
{
    const db::Field f = rs.field(column);
    if (f.isNull() || f.toString().trimmed().isEmpty())
        return std::nullopt;
    return f.toDouble();
}

QVariant dateOrNull(const QString &text)
{
    const auto date = rt::parseDate(text);
    return date ? QVariant(*date) : QVariant();
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace tax
