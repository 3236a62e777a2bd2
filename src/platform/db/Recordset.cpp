#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

#include "platform/runtime/Dates.h"

#include <QRegularExpression>

namespace db {

bool Field::isNull() const
{
    return m_value.isNull() || !m_value.isValid();
}

QString Field::toString() const
{
    if (isNull())
        return {};
    if (m_value.typeId() == QMetaType::QDate)
        return rt::isoDate(m_value.toDate());
    if (m_value.typeId() == QMetaType::QDateTime)
        return rt::isoDateTime(m_value.toDateTime());
    if (m_value.typeId() == QMetaType::Double) {
        const double d = m_value.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return m_value.toString();
}

qint64 Field::toLongLong() const
{
    if (isNull())
        return 0;
    bool ok = false;
    const qint64 whole = m_value.toLongLong(&ok);
    if (ok)
        return whole;
    const double d = m_value.toString().trimmed().toDouble(&ok);
    return ok ? qint64(d) : 0;
}

double Field::toDouble() const
{
    if (isNull())
        return 0.0;
    bool ok = false;
    const double d = m_value.toDouble(&ok);
    if (ok)
        return d;
    const double parsed = m_value.toString().trimmed().toDouble(&ok);
    return ok ? parsed : 0.0;
}

QDate Field::toDate() const
{
    return toDateTime().date();
}

QDateTime Field::toDateTime() const
{
    if (isNull())
        return {};
    if (m_value.typeId() == QMetaType::QDateTime)
        return m_value.toDateTime();
    if (m_value.typeId() == QMetaType::QDate)
        return QDateTime(m_value.toDate(), QTime(0, 0));
    if (const auto parsed = rt::parseDateTime(m_value.toString()))
        return *parsed;
    return {};
}

Recordset::Recordset(QStringList columns, QList<QVariantList> rows)
    : m_open(true), m_columns(std::move(columns)), m_rows(std::move(rows))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toUpper();
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
    setFilter({});
}

void Recordset::close()
{
    m_open = false;
    m_rows.clear();
    m_visible.clear();
}

void Recordset::requireOpen() const
{
    if (!m_open)
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."),
                      DbError::kObjectClosed);
}

void Recordset::requireCurrent() const
{
    requireOpen();
    if (m_pos < 0 || m_pos >= m_visible.size())
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                     "Requested operation requires a current record."),
                      DbError::kObjectClosed);
}

bool Recordset::bof() const
{
    requireOpen();
    return m_visible.isEmpty() || m_pos < 0;
}

bool Recordset::eof() const
{
    requireOpen();
    return m_visible.isEmpty() || m_pos >= m_visible.size();
}

bool Recordset::isEmpty() const
{
    requireOpen();
    return m_visible.isEmpty();
}

void Recordset::moveFirst()
{
    requireOpen();
    m_pos = 0;
}

void Recordset::moveLast()
{
    requireOpen();
    m_pos = m_visible.isEmpty() ? 0 : int(m_visible.size()) - 1;
}

void Recordset::moveNext()
{
    requireOpen();
    if (m_pos >= m_visible.size())
        throw DbError(QStringLiteral("Either BOF or EOF is True."), DbError::kObjectClosed);
    ++m_pos;
}

void Recordset::movePrevious()
{
    requireOpen();
    if (m_pos < 0)
        throw DbError(QStringLiteral("Either BOF or EOF is True."), DbError::kObjectClosed);
    --m_pos;
}

int Recordset::recordCount() const
{
    requireOpen();
    return int(m_visible.size());
}

int Recordset::position() const
{
    requireOpen();
    return m_pos;
}

int Recordset::fieldCount() const
{
    requireOpen();
    return int(m_columns.size());
}

QString Recordset::fieldName(int index) const
{
    requireOpen();
    return m_columns.value(index);
}

QStringList Recordset::fieldNames() const
{
    requireOpen();
    return m_columns;
}

int Recordset::columnIndex(const QString &name) const
{
    const auto it = m_index.constFind(name.toUpper());
    if (it == m_index.constEnd())
        throw DbError(
            QStringLiteral("Item cannot be found in the collection corresponding to the requested name "
                           "or ordinal: %1")
                .arg(name),
            DbError::kObjectClosed);
    return *it;
}

Field Recordset::field(const QString &name) const
{
    requireCurrent();
    const int column = columnIndex(name);
    return Field(m_columns[column], m_rows[m_visible[m_pos]].value(column));
}

Field Recordset::field(int index) const
{
    requireCurrent();
    if (index < 0 || index >= m_columns.size())
        throw DbError(
            QStringLiteral("Item cannot be found in the collection corresponding to the requested name "
                           "or ordinal: %1")
                .arg(index),
            DbError::kObjectClosed);
    return Field(m_columns[index], m_rows[m_visible[m_pos]].value(index));
}

namespace {
struct Condition
{
    int column;
    QString op;
    QVariant value; // double for numbers, QString for texts
};

bool compare(const QVariant &cell, const Condition &c)
{
    int order;
    if (c.value.typeId() == QMetaType::Double) {
        if (cell.isNull())
            return false;
        bool ok = false;
        const double v = cell.toString().trimmed().toDouble(&ok);
        if (!ok)
            return false;
        const double w = c.value.toDouble();
        order = v < w ? -1 : (v > w ? 1 : 0);
    } else {
        if (cell.isNull())
            return false;
        order = QString::compare(cell.toString(), c.value.toString(), Qt::CaseInsensitive);
    }
    if (c.op == QLatin1String("="))
        return order == 0;
    if (c.op == QLatin1String("<>"))
        return order != 0;
    if (c.op == QLatin1String("<"))
        return order < 0;
    if (c.op == QLatin1String(">"))
        return order > 0;
    if (c.op == QLatin1String("<="))
        return order <= 0;
    return order >= 0;
}
} // namespace

void Recordset::setFilter(const QString &filter)
{
    requireOpen();
    QList<Condition> conditions;
    const QString trimmed = filter.trimmed();
    if (!trimmed.isEmpty()) {
        static const QRegularExpression part(QStringLiteral(
            R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*(<>|<=|>=|=|<|>)\s*('((?:[^']|'')*)'|[-+]?\d+(?:\.\d+)?)\s*$)"));
        static const QRegularExpression andSplit(QStringLiteral(R"(\s+AND\s+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (const QString &piece : trimmed.split(andSplit)) {
            const auto m = part.match(piece);
            if (!m.hasMatch())
                throw DbError(
                    QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in "
                                   "conflict with one another."),
                    DbError::kGeneralError, filter);
            Condition c{columnIndex(m.captured(1)), m.captured(2), {}};
            if (m.captured(3).startsWith(QLatin1Char('\'')))
                c.value = m.captured(4).replace(QStringLiteral("''"), QStringLiteral("'"));
            else
                c.value = m.captured(3).toDouble();
            conditions.append(c);
        }
    }
    m_filter = trimmed;
    m_visible.clear();
    for (int r = 0; r < m_rows.size(); ++r) {
        bool keep = true;
        for (const auto &c : conditions)
            keep = keep && compare(m_rows[r].value(c.column), c);
        if (keep)
            m_visible.append(r);
    }
    m_pos = 0;
}

} // namespace db
