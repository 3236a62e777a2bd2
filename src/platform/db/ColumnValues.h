#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The columns and values of one row to insert or update, each value bound to
// its own placeholder. Writers name their columns in code and hand over values,
// so no value is ever part of the statement text.
class ColumnValues
{
public:
    ColumnValues &add(const QString &column, const QVariant &value);
    // Adds the column only when the entry holds a value for it (entered is
    // not blank): a register column an entry left empty keeps its value.
    ColumnValues &addEntered(const QString &column, const QString &entered, const QVariant &value);
    ColumnValues &addEntered(const QString &column, const QString &entered)
    {
        return addEntered(column, entered, entered);
    }

    const QStringList &columns() const { return m_columns; }
    const QVariantList &values() const { return m_values; }

    // Inserts the row into table on the shared connection (db::sharedConnection).
    void insertInto(const QString &table) const;
    // Updates the rows of table that match where (a condition with its own
    // placeholders, bound after the row's values); answers the rows changed.
    qint64 update(const QString &table, const QString &where, const QVariantList &whereParams) const;
    // The same once check has passed the row: a writer's guard of the values
    // it stores, which throws to refuse them.
    using Check = void (*)(const QString &table, const ColumnValues &row);
    void insertInto(const QString &table, Check check) const;
    qint64 update(const QString &table, const QString &where, const QVariantList &whereParams,
                  Check check) const;

    // A number where a zero is stored as NULL.
    static QVariant zeroAsNull(double value);
    static QVariant zeroAsNull(int value);
    // A text where an empty text is stored as NULL.
    static QVariant emptyAsNull(const QString &text);

private:
    QStringList m_columns;
    QVariantList m_values;
};
