#pragma once

#include "platform/db/Connection.h"

namespace db {

// The program's one shared connection (the common module's gCnn is this
// object): the connection the generic helpers of this folder (ColumnValues,
// RegisterSql) run their statements on. It lives as long as the process;
// killCnn closes it while the database drivers still exist.
Connection &sharedConnection();

} // namespace db
