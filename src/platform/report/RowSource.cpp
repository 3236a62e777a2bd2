/*
 * Holds a printout's rows in memory as value lists that share one list of field names. Rows come
 * in through fromRecordset or addRow, and value finds a field's column by name and reads that
 * position in the row. A parallel list of flags marks the rows that continue the group before
 * them.
 */
#include "platform/report/RowSource.h"

#include "platform/db/Recordset.h"
#include "platform/report/ReportError.h"

namespace report {

RowSource::RowSource(QStringList fields) : m_fields(std::move(fields)) {}

RowSource RowSource::fromRecordset(const db::Recordset &rows)
{
    // Walking moves the cursor, which the const parameter does not allow.
    db::Recordset walk = rows;
    RowSource source(walk.fieldNames());
    // A closed or empty record set still passes on its field names, so lookups by name keep
    // working with no rows.
    if (!walk.isOpen() || walk.recordCount() == 0)
        return source;
    for (walk.moveFirst(); !walk.eof(); walk.moveNext()) {
        QVariantList values;
        values.reserve(walk.fieldCount());
        for (int i = 0; i < walk.fieldCount(); ++i)
            values.append(walk.field(i).value());
        source.m_rows.append(std::move(values));
        // Both lists must grow together, since a row's flag is found by the row's index.
        source.m_keptWithPrevious.append(false);
    }
    return source;
}

void RowSource::addRow(QVariantList values, bool keepWithPrevious)
{
    if (values.size() != m_fields.size())
        throw ReportError(QStringLiteral("A row of %1 values was given to a row source of %2 fields.")
                              .arg(values.size())
                              .arg(m_fields.size()));
    m_rows.append(std::move(values));
    // The size is taken after the append, so the first row never counts as continuing a group.
    m_keptWithPrevious.append(keepWithPrevious && m_rows.size() > 1);
}

bool RowSource::keptWithPrevious(int row) const
{
    return row > 0 && row < m_keptWithPrevious.size() && m_keptWithPrevious.at(row);
}

bool RowSource::hasField(const QString &field) const
{
    return m_fields.contains(field, Qt::CaseInsensitive);
}

QVariant RowSource::value(int row, const QString &field) const
{
    qsizetype column = 0;
    while (column < m_fields.size() && m_fields.at(column).compare(field, Qt::CaseInsensitive) != 0)
        ++column;
    if (column >= m_fields.size())
        throw ReportError(QStringLiteral("The row source has no field \"%1\".").arg(field));
    // The field is checked first: an unknown name throws even for a row out of range, while a
    // known one gives an empty QVariant there.
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).at(column);
}

} // namespace report
