#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

// A value of the current row of a Recordset.
class Field
{
public:
    Field(QString name, QVariant value) : m_name(std::move(name)), m_value(std::move(value)) {}

    const QString &name() const { return m_name; }
    const QVariant &value() const { return m_value; }
    bool isNull() const;
    // Text of the value; NULL gives an empty text.
    QString toString() const;
    // Whole number; NULL and non-numbers give 0.
    qint64 toLongLong() const;
    int toInt() const { return int(toLongLong()); }
    double toDouble() const;
    // Date of a date or date-time value, or of a date text; invalid otherwise.
    QDate toDate() const;
    QDateTime toDateTime() const;

private:
    QString m_name;
    QVariant m_value;
};

// The whole result of a query, held in memory and read-only, walked row by
// row. A failed read hands back a closed record set: any use of it throws
// DbError (kObjectClosed) in the caller, as the callers' error handling expects.
class Recordset
{
public:
    // A closed record set.
    Recordset() = default;
    // An open record set over the given result, positioned on its first row.
    Recordset(QStringList columns, QList<QVariantList> rows);

    bool isOpen() const { return m_open; }
    void close();

    bool bof() const;
    bool eof() const;
    // True when the set is open and has no current row at either end (an empty result).
    bool isEmpty() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // Rows visible through the filter.
    int recordCount() const;
    // Position of the current row, 0-based, among the visible rows.
    int position() const;

    int fieldCount() const;
    QString fieldName(int index) const;
    QStringList fieldNames() const;

    // Field of the current row by name (case-insensitive) or by index.
    Field field(const QString &name) const;
    Field field(int index) const;
    Field operator[](const QString &name) const { return field(name); }
    // Convenience reads of the current row.
    QVariant value(const QString &name) const { return field(name).value(); }
    QString text(const QString &name) const { return field(name).toString(); }

    // Restricts the visible rows: conditions "COLUMN op value" joined by AND,
    // op one of = <> < > <= >=, value a number or a quoted text
    // ("PUR_CD = 5", "FLAG = 'Y' AND PUR_CD <> 11"). An empty filter shows
    // every row again. The set moves to its first visible row.
    void setFilter(const QString &filter);
    const QString &filter() const { return m_filter; }

private:
    void requireOpen() const;
    void requireCurrent() const;
    int columnIndex(const QString &name) const;

    bool m_open = false;
    QStringList m_columns;
    QHash<QString, int> m_index; // upper-cased name -> column
    QList<QVariantList> m_rows;
    QList<int> m_visible; // rows through the filter
    int m_pos = 0;        // index into m_visible; -1 = BOF, size = EOF
    QString m_filter;
};

} // namespace db
