#include "platform/db/SharedConnection.h"

namespace db {

Connection &sharedConnection()
{
    // Never destroyed: static destruction would come after the drivers are gone.
    static Connection &connection = *new Connection;
    return connection;
}

} // namespace db
