#include "common/PrintPmt.h"

#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

namespace PrintPmt {

QString sqlDate(const QString &dateText)
{
    const auto date = rt::parseDate(dateText);
    if (!date)
        return QStringLiteral("NULL");
    return db::SqlDialect::forKind(gintDbType).dateLiteral(*date);
}

qint64 getNextSequence(const QString &kind)
{
    // Column names come from this fixed list, never from the caller's text.
    static const QStringList counters = {QStringLiteral("OWNER_ID"), QStringLiteral("FITNESS_ID"),
                                         QStringLiteral("DRAFT_CD"), QStringLiteral("ENTRY_SEQ")};
    static const QStringList kinds = {QStringLiteral("OWNER"), QStringLiteral("FITNESS"),
                                      QStringLiteral("DRAFT"), QStringLiteral("ENTRY")};
    const qsizetype which = kinds.indexOf(kind);
    if (which < 0)
        return 0;
    const QString &column = counters[which];

    // Raise first, then read back, inside one transaction: no two callers can
    // see the same number.
    db::Transaction transaction(gCnn);
    if (gCnn.execute(QStringLiteral("UPDATE TPT_SEQUENCE SET %1 = %1 + 1").arg(column)) < 1)
        throw db::DbError(QStringLiteral("The sequence table has no row."));
    db::Recordset rs = gCnn.query(QStringLiteral("SELECT %1 FROM TPT_SEQUENCE").arg(column));
    const qint64 value = rs.field(column).toLongLong();
    transaction.commit();
    return value;
}

} // namespace PrintPmt
