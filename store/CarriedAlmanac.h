// The almanac database that the executable carries, read where it lies: no
// file is written and nothing is unpacked, so reading needs no writable folder.
#pragma once

#include "SqliteConnection.h"

namespace lunova::store {

// A read-only in-memory SQLite database over the executable's own bytes.
// Throws std::runtime_error when the executable carries no usable almanac.
SqliteConnection OpenCarriedAlmanac();

// Hands back to the system the pages of the carried almanac that reading has
// brought into memory. They are the executable's own, so they come back from
// it unchanged when read again: called now and then during a long read, it
// keeps the memory in use flat however many days are read.
void ReleaseCarriedAlmanacPages();

}  // namespace lunova::store
