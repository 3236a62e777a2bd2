/*
 * Walks a query's rows one at a time, keeping the column names from the start and the values only
 * in the live query. Each advance records whether there is a current row, and field reads check
 * that before touching the query. When the rows end or a fetch fails, the query is released and an
 * error, if there is one, goes to the connection with the statement's text.
 */
#include "platform/db/RowReader.h"

#include "platform/db/Connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db {

namespace {
QStringList columnNames(const QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    QStringList names;
    names.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}
} // namespace

// The names are read through m_query, as the parameter has been moved from by then; this relies on
// m_query being declared before m_columns. The connection is only pointed to, so it must outlive
// the reader.
RowReader::RowReader(Connection &connection, std::shared_ptr<QSqlQuery> query, QString statement)
    : m_connection(&connection), m_query(std::move(query)), m_statement(std::move(statement)),
      m_columns(columnNames(*m_query))
{
}

RowReader::RowReader(RowReader &&other) noexcept = default;
RowReader &RowReader::operator=(RowReader &&other) noexcept = default;
RowReader::~RowReader() = default;

bool RowReader::next()
{
    // After the end the query is gone, and further calls keep answering false.
    if (!m_query) {
        m_onRow = false;
        return false;
    }
    m_onRow = m_query->next();
    if (m_onRow)
        return true;
    // The error is copied out before the reset, which may destroy the query that holds it.
    const QSqlError error = m_query->lastError();
    // Used up: the query's read of the database ends here, not when the reader goes.
    m_query.reset();
    if (error.isValid())
        m_connection->fail(error, m_statement);
    return false;
}

void RowReader::requireRow() const
{
    if (!m_onRow)
        throwNoCurrentRow();
}

Field RowReader::field(const QString &name) const
{
    requireRow();
    const int column = m_columns.indexOf(name);
    // The Field carries the column's name as the result spells it, not as the caller typed it.
    return Field(m_columns.names()[column], m_query->value(column));
}

Field RowReader::field(int index) const
{
    requireRow();
    m_columns.requireIndex(index);
    return Field(m_columns.names()[index], m_query->value(index));
}

} // namespace db
