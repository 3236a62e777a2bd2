/*
 * Holds the rows of a finished read in memory and lets callers step through them, filter them and
 * read their cells. The rows stay as handed over; a list of visible row numbers, rebuilt by each
 * filter, decides which are seen, and the position counts within that list. Reading a cell goes
 * from position to visible row to column, and the resulting Field converts the stored value on
 * demand. Navigation and reads first check that the set is open, and a set built from a failed
 * read throws that failure there.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

namespace db {

namespace {

[[noreturn]] void typeMismatch(const QVariant &value)
{
    throw DbError(QStringLiteral("Type mismatch: \"%1\" is not a number.").arg(value.toString()),
                  DbError::kGeneralError);
}

[[noreturn]] void notWhole(double value)
{
    // Seventeen significant digits tell any two doubles apart, so a value a hair off 2.5 is not
    // reported as 2.5.
    throw DbError(
        QStringLiteral("Type mismatch: %1 is not a whole number.").arg(QString::number(value, 'g', 17)),
        DbError::kGeneralError);
}

[[noreturn]] void overflow()
{
    throw DbError(QStringLiteral("Overflow"), DbError::kGeneralError);
}

} // namespace

// Refuses to round: 2.5 is a type mismatch, while 1e19, whole but beyond 64 bits, is an overflow.
// Infinity equals its own truncation and so counts as an overflow; NaN is a type mismatch.
qint64 wholeNumber(double value)
{
    if (const auto whole = rt::exactWhole(value))
        return *whole;
    if (!std::isnan(value) && std::trunc(value) == value)
        overflow(); // whole, but beyond 64 bits (or infinite)
    notWhole(value);
}

namespace {

// A stored number as the database kind handed it: a whole number, a floating
// value or a numeric text ("12", "12.50", ".5", "1E+3").
struct Number
{
    double value = 0;
    // Kept beside the double because a double holds whole numbers exactly only up to 2^53;
    // 9007199254740993 would come back as 9007199254740992.
    std::optional<qint64> whole; // set when the value came as a whole number
};

// No value for NULL or a blank text; a text that is no number is a type mismatch.
std::optional<Number> numberOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Bool:
        return Number{v.toDouble(), v.toLongLong()};
    case QMetaType::ULongLong:
        // An unsigned value above the signed maximum keeps only its double, so asking for it as a
        // whole number ends in wholeNumber's overflow instead of wrapping to a negative.
        if (v.toULongLong() > qulonglong(std::numeric_limits<qint64>::max()))
            return Number{v.toDouble(), std::nullopt};
        return Number{v.toDouble(), v.toLongLong()};
    case QMetaType::Double:
    case QMetaType::Float:
        return Number{v.toDouble(), std::nullopt};
    default:
        break;
    }
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The whole-number reading comes first so that long digit strings keep every digit. "12.50"
    // fails here and goes on as the double 12.5.
    const qint64 whole = text.toLongLong(&ok);
    if (ok)
        return Number{double(whole), whole};
    const double value = text.toDouble(&ok);
    if (!ok)
        typeMismatch(v);
    return Number{value, std::nullopt};
}

} // namespace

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
    if (m_value.typeId() == QMetaType::QDateTime) {
        // A server's DATE comes as a date-time at midnight: it reads as the
        // date alone, as the embedded database's date texts do.
        const QDateTime moment = m_value.toDateTime();
        // A moment that truly fell on midnight also loses its time here.
        return moment.time() == QTime(0, 0) ? rt::isoDate(moment.date()) : rt::isoDateTime(moment);
    }
    if (m_value.typeId() == QMetaType::Double)
        return rt::numberText(m_value.toDouble());
    return m_value.toString();
}

// NULL and blank text read as 0. "12" is taken as it stands, "12.50" becomes 12.5 and is refused
// by wholeNumber, and text that is no number throws from numberOf.
qint64 Field::toLongLong() const
{
    if (isNull())
        return 0;
    const auto number = numberOf(m_value);
    if (!number)
        return 0;
    return number->whole ? *number->whole : wholeNumber(number->value);
}

int Field::toInt() const
{
    // Goes through the 64-bit reading, so 3000000000 is read correctly first and then refused as
    // too large for an int.
    const auto narrow = rt::toInt32(toLongLong());
    if (!narrow)
        overflow();
    return *narrow;
}

double Field::toDouble() const
{
    if (isNull())
        return 0.0;
    const auto number = numberOf(m_value);
    return number ? number->value : 0.0;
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
    // Unlike the numeric readings, text that cannot be parsed does not throw: the caller gets an
    // invalid date-time, the same as for NULL.
    if (const auto parsed = rt::parseDateTime(m_value.toString()))
        return *parsed;
    return {};
}

Columns::Columns(QStringList names) : m_names(std::move(names))
{
    for (int i = 0; i < m_names.size(); ++i) {
        const QString key = m_names[i].toUpper();
        // Names match without regard to case and the first of equal names wins: with columns ID,
        // NAME, id, asking for "id" gives column 0, and the last is reachable only by its index.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

namespace {
[[noreturn]] void noSuchItem(const QString &item)
{
    throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name "
                                 "or ordinal: %1")
                      .arg(item),
                  DbError::kObjectClosed);
}
} // namespace

int Columns::indexOf(const QString &name) const
{
    const auto it = m_index.constFind(name.toUpper());
    if (it == m_index.constEnd())
        noSuchItem(name);
    return *it;
}

void Columns::requireIndex(int index) const
{
    if (index < 0 || index >= m_names.size())
        noSuchItem(QString::number(index));
}

Recordset::Recordset(QStringList columns, QList<QVariantList> rows)
    : m_open(true), m_columns(std::move(columns)), m_rows(std::move(rows))
{
    // Fills the visible list with every row. The set must already be marked open, since setFilter
    // refuses a closed one.
    setFilter({});
}

Recordset Recordset::failed(const DbError &failure)
{
    Recordset closed;
    closed.m_failure = std::make_shared<const DbError>(failure);
    return closed;
}

void Recordset::close()
{
    m_open = false;
    m_rows.clear();
    m_visible.clear();
}

void Recordset::requireOpen() const
{
    if (m_open)
        return;
    // The read's own failure, not a generic complaint, reaches the caller.
    if (m_failure)
        throw DbError(*m_failure);
    throw DbError(QStringLiteral("Operation is not allowed when the object is closed."),
                  DbError::kObjectClosed);
}

void throwNoCurrentRow()
{
    throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                 "Requested operation requires a current record."),
                  DbError::kObjectClosed);
}

void Recordset::requireCurrent() const
{
    requireOpen();
    // The position may rest one step before the first visible row or one past the last; neither
    // has a record to read.
    if (m_pos < 0 || m_pos >= m_visible.size())
        throwNoCurrentRow();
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
    // With two rows the position may go 0, 1, 2; at 2 eof() is true, and a further step throws.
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
    return m_columns.size();
}

QString Recordset::fieldName(int index) const
{
    requireOpen();
    // An index out of range gives an empty name, whereas field() throws for it.
    return m_columns.names().value(index);
}

QStringList Recordset::fieldNames() const
{
    requireOpen();
    return m_columns.names();
}

Field Recordset::field(const QString &name) const
{
    requireCurrent();
    const int column = m_columns.indexOf(name);
    // A row shorter than the column list yields an invalid value, which Field treats as NULL.
    return Field(m_columns.names()[column], m_rows[m_visible[m_pos]].value(column));
}

Field Recordset::field(int index) const
{
    requireCurrent();
    m_columns.requireIndex(index);
    return Field(m_columns.names()[index], m_rows[m_visible[m_pos]].value(index));
}

namespace {
struct Condition
{
    int column;
    QString op;
    QVariant value; // double for numbers, QString for texts
};

// A NULL cell meets no condition, not even "<>". Against a number, a cell whose text is not
// numeric fails likewise; against a text, the comparison ignores case and goes by characters, so
// "10" sorts before "9".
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
    // Only ">=" is left, as the filter pattern admits just these six operators.
    return order >= 0;
}
} // namespace

// Takes conditions joined by AND, such as Age >= 18 AND Note = 'it''s', where the doubled quote
// stands for one. A blank filter shows all rows.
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
            Condition c{m_columns.indexOf(m.captured(1)), m.captured(2), {}};
            if (m.captured(3).startsWith(QLatin1Char('\'')))
                c.value = m.captured(4).replace(QStringLiteral("''"), QStringLiteral("'"));
            else
                c.value = m.captured(3).toDouble();
            conditions.append(c);
        }
    }
    // Reached only once every condition has parsed and its column was found, so a rejected filter
    // leaves the previous filter, visible rows and position as they were.
    m_filter = trimmed;
    m_visible.clear();
    for (int r = 0; r < m_rows.size(); ++r) {
        bool keep = true;
        for (const auto &c : conditions)
            keep = keep && compare(m_rows[r].value(c.column), c);
        if (keep)
            m_visible.append(r);
    }
    // The old position counted within the previous visible list and means nothing in the new one.
    m_pos = 0;
}

} // namespace db
