/*
 * Gathers column names and values in two parallel lists, then builds one INSERT or UPDATE from
 * them with a placeholder per value; no transaction is begun or committed here, so that stays with
 * the caller.
 */
#include "platform/db/ColumnValues.h"

#include "platform/db/SharedConnection.h"

ColumnValues &ColumnValues::add(const QString &column, const QVariant &value)
{
    // Both lists grow together, since a value is matched to its column by position alone; a column
    // added twice is listed twice.
    m_columns.append(column);
    m_values.append(value);
    return *this;
}

ColumnValues &ColumnValues::addEntered(const QString &column, const QString &entered, const QVariant &value)
{
    return entered.trimmed().isEmpty() ? *this : add(column, value);
}

void ColumnValues::insertInto(const QString &table) const
{
    QStringList marks;
    // One mark per column: three columns give "?, ?, ?".
    marks.fill(QStringLiteral("?"), m_columns.size());
    db::sharedConnection().execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, m_columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        m_values);
}

qint64 ColumnValues::update(const QString &table, const QString &where, const QVariantList &whereParams) const
{
    QStringList assignments;
    for (const QString &column : m_columns)
        assignments.append(column + QStringLiteral(" = ?"));
    // Binding is positional and SET precedes WHERE: with two columns and one condition parameter,
    // the row takes positions 0 and 1, the condition 2.
    return db::sharedConnection().execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, assignments.join(QStringLiteral(", ")), where),
        m_values + whereParams);
}

void ColumnValues::insertInto(const QString &table, Check check) const
{
    // A check that throws leaves before the statement runs.
    check(table, *this);
    insertInto(table);
}

qint64 ColumnValues::update(const QString &table, const QString &where, const QVariantList &whereParams,
                            Check check) const
{
    check(table, *this);
    return update(table, where, whereParams);
}

QVariant ColumnValues::zeroAsNull(double value)
{
    return value == 0.0 ? QVariant() : QVariant(value);
}

QVariant ColumnValues::zeroAsNull(int value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

QVariant ColumnValues::emptyAsNull(const QString &text)
{
    // Text of blanks only is kept as it is, whereas addEntered trims before it tests.
    return text.isEmpty() ? QVariant() : QVariant(text);
}
