#include "SqliteConnection.h"

#include <sqlite3.h>

namespace lunova::store {

void CloseSqlite::operator()(sqlite3* connection) const { sqlite3_close(connection); }

}  // namespace lunova::store
