/*
 * Hands the description to the base error, keeps number and statement.
 */
#include "platform/db/DbError.h"

namespace db {

DbError::DbError(QString description, qint64 number, QString statement)
    : qv::Error(std::move(description)), m_number(number), m_statement(std::move(statement))
{
}

} // namespace db
