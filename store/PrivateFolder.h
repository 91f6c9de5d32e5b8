// A folder that only its user may write to: no one else can plant a file or a
// link at a name that Lunova is about to use in it.
#pragma once

#include <QString>

namespace lunova::store {

// Makes sure `path` is such a folder, creating it (and missing parents) with
// mode 0700 when it does not exist. Throws std::runtime_error, naming why, when
// it cannot be created, is no folder of its own (a link to one included),
// belongs to another user, or its group or others may write to it.
void MakePrivateFolder(const QString& path);

}  // namespace lunova::store
