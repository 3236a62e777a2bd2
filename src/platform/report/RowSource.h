#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Recordset;
}

namespace report {

// The rows a report's detail section prints, one instance per row: named
// fields and their values, held in memory for one printout and tied to no
// database.
class RowSource
{
public:
    RowSource() = default;
    explicit RowSource(QStringList fields);
    // Every row of a record set, from its first, with its columns as fields.
    static RowSource fromRecordset(const db::Recordset &rows);

    const QStringList &fields() const { return m_fields; }
    int count() const { return int(m_rows.size()); }
    // Adds a row; its values follow the fields' order. Throws ReportError
    // when the count differs. A row kept with the previous one continues its
    // group: a group prints on one page wherever a page can hold it (the
    // lines of one receipt, say), and a page break falls between groups.
    void addRow(QVariantList values, bool keepWithPrevious = false);
    // True when the row continues the group of the row before it.
    bool keptWithPrevious(int row) const;
    // A field of a row by name, ignoring case. Throws ReportError for a
    // field the source lacks.
    QVariant value(int row, const QString &field) const;
    bool hasField(const QString &field) const;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
    QList<bool> m_keptWithPrevious;
};

} // namespace report
