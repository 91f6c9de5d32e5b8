// Unit res: writes a resource that the executable carries out to a file.
#pragma once

#include <QString>

namespace lunova::store {

// Writes the resource :/<type>/<name> to fileName, replacing any file of that
// name. Throws std::runtime_error when the resource is missing or the file
// cannot be written; a partly written file is removed.
void ExtractRes(const QString& name, const QString& type, const QString& fileName);

}  // namespace lunova::store
