#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSqlQuery;

namespace db {

class Connection;

// A forward-only reader over the rows of one query, made by
// Connection::readRows: each row is fetched from the database as the reader
// moves on and nothing before it is kept, so a report or a search can walk a
// table of millions of rows in constant memory. Fields read as in a Recordset.
//
//     for (db::RowReader rows = gCnn.readRows(sql, params); rows.next();)
//         total += rows.field("FEES").toLongLong();
//
// A failure while fetching throws DbError, as any read does.
class RowReader
{
public:
    RowReader(RowReader &&other) noexcept;
    RowReader &operator=(RowReader &&other) noexcept;
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;
    ~RowReader();

    // Moves to the next row (the first call to the first row); false once the
    // rows are used up, when the reader lets go of the query.
    bool next();

    const QStringList &fieldNames() const { return m_columns.names(); }
    int fieldCount() const { return m_columns.size(); }
    // Field of the current row by name (case-insensitive) or by index.
    Field field(const QString &name) const;
    Field field(int index) const;
    QVariant value(const QString &name) const { return field(name).value(); }
    QString text(const QString &name) const { return field(name).toString(); }

private:
    friend class Connection;
    RowReader(Connection &connection, std::shared_ptr<QSqlQuery> query, QString statement);
    void requireRow() const;

    Connection *m_connection = nullptr;
    std::shared_ptr<QSqlQuery> m_query;
    QString m_statement;
    Columns m_columns;
    bool m_onRow = false;
};

} // namespace db
