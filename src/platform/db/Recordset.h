#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace db {

class DbError;

// A value of the current row of a Recordset.
class Field
{
public:
    Field(QString name, QVariant value) : m_name(std::move(name)), m_value(std::move(value)) {}

    const QString &name() const { return m_name; }
    const QVariant &value() const { return m_value; }
    bool isNull() const;
    // Text of the value; NULL gives an empty text. Dates read as the embedded
    // database keeps them ("2024-06-15", "2024-06-15 10:20:30") whatever the kind.
    QString toString() const;
    // Numbers read the same way whatever the database kind hands back (a
    // whole number, a floating value or a numeric text): NULL and a blank
    // text give 0; a text that is no number throws DbError "Type mismatch".
    // Where a whole number is needed, a value with a fraction throws "Type
    // mismatch" and one beyond the range throws "Overflow": nothing is
    // truncated or wrapped. Rounding is the caller's, through rt::cLng.
    qint64 toLongLong() const;
    int toInt() const;
    double toDouble() const;
    // Date of a date or date-time value, or of a date text; invalid otherwise.
    QDate toDate() const;
    QDateTime toDateTime() const;

private:
    QString m_name;
    QVariant m_value;
};

// The columns of a result: names in order and a case-insensitive look-up.
class Columns
{
public:
    Columns() = default;
    explicit Columns(QStringList names);
    const QStringList &names() const { return m_names; }
    int size() const { return int(m_names.size()); }
    // Index of a column by name (case-insensitive); throws DbError when there is none.
    int indexOf(const QString &name) const;
    // Throws DbError unless the index names a column.
    void requireIndex(int index) const;

private:
    QStringList m_names;
    QHash<QString, int> m_index; // upper-cased name -> column
};

// The whole number a floating value holds, where a statement or a reader
// needs one: a value with a fraction throws DbError "Type mismatch", one
// beyond 64 bits "Overflow"; nothing is truncated or wrapped.
qint64 wholeNumber(double value);

// Throws the DbError of a read asked for a field while it has no current row.
[[noreturn]] void throwNoCurrentRow();

// The whole result of a query, held in memory and read-only, walked row by
// row. A failed read hands back a closed record set that carries the
// database's error: its first use throws that error in the caller, as the
// callers' error handling expects (a set closed for any other reason throws
// "object is closed", kObjectClosed). For large reads see RowReader.
class Recordset
{
public:
    // A closed record set.
    Recordset() = default;
    // An open record set over the given result, positioned on its first row.
    Recordset(QStringList columns, QList<QVariantList> rows);
    // A closed record set carrying the failure of the read that should have filled it.
    static Recordset failed(const DbError &failure);

    bool isOpen() const { return m_open; }
    void close();
    // The failure a closed set carries; null when it carries none.
    const DbError *failure() const { return m_failure.get(); }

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

    bool m_open = false;
    std::shared_ptr<const DbError> m_failure;
    Columns m_columns;
    QList<QVariantList> m_rows;
    QList<int> m_visible; // rows through the filter
    int m_pos = 0;        // index into m_visible; -1 = BOF, size = EOF
    QString m_filter;
};

} // namespace db
