#include "SqliteHandle.h"

#include <QSqlDriver>
#include <QVariant>

namespace lunova::store {

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

}  // namespace lunova::store
