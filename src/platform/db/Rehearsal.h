#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace db {

// A writer asked what it would answer now, nothing of it kept: it runs in a
// transaction of its own that is rolled back whatever it did (its counters
// raised, its rows written), so that a screen can say the writer's refusal
// before it asks its question, the typed values left as they are. Its
// statements can be taken back alone only outside any other transaction:
// called inside one, it throws DbError and runs nothing.
template <typename Writer> auto rehearse(Connection &connection, Writer &&writer)
{
    if (connection.inTransaction())
        throw DbError(QStringLiteral("A writer is rehearsed outside any other transaction only."));
    Transaction transaction(connection);
    auto answer = writer();
    transaction.rollback();
    return answer;
}

} // namespace db
