// Unit res: writes a resource that the executable carries out to a file.
#pragma once

#include <QString>

#include <fcntl.h>

namespace lunova::store {

// Writes the resource :/<type>/<name> to a new file fileName, readable and
// writable by its owner only; a relative fileName is taken in the folder open
// as `folder`. Anything already at that name, a link included, is left alone
// and makes it fail: it never writes through a link. Throws
// std::runtime_error when the resource is missing or the file cannot be
// created or written; a partly written file is removed.
void ExtractRes(const QString& name, const QString& type, const QString& fileName, int folder = AT_FDCWD);

}  // namespace lunova::store
