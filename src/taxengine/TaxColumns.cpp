#include "TaxColumns.h"

namespace tax {

Num numberOf(const db::Recordset &rs, const QString &column)
{
    const db::Field f = rs.field(column);
    if (f.isNull() || f.toString().trimmed().isEmpty())
        return std::nullopt;
    return f.toDouble();
}

} // namespace tax
