// Where the window saves a file the user asks for: the folder it proposes,
// and, when writing fails, why in words the user can act on.
#pragma once

#include <QString>

namespace lunova::app {

// The user's documents folder when it exists, else the home folder; empty
// when there is neither.
QString FolderToSaveIn();

// Why the file at `path` could not be written: a folder that is missing or is
// a file, a folder the user may not write, a folder where the file should be;
// else `systemReason`, the system's own words (a full disk, say).
QString WhyNotWritten(const QString& path, const QString& systemReason);

}  // namespace lunova::app
