#include "taxengine/TaxColumns.h"

#include "common/globals.h"

namespace tax {

db::Recordset classParametersOn(qint64 vchClass, const QDate &day)
{
    return gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND ? BETWEEN "
                                     "EFF_FM AND EFF_UPTO ORDER BY EFF_FM"),
                      {vchClass, day});
}

Num numberOf(const db::Recordset &rs, const QString &column)
{
    const db::Field f = rs.field(column);
    if (f.isNull() || f.toString().trimmed().isEmpty())
        return std::nullopt;
    return f.toDouble();
}

} // namespace tax
