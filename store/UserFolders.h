// The user's own folders as the XDG base-directory rules name them. A relative
// XDG_*_HOME is ignored, as the rules ask; without HOME the user's account
// names the home; with no home at all there is none, and nothing is ever made
// at the root of the file system or below the current folder.
#pragma once

#include <QString>

namespace lunova::store {

// HOME when it names an absolute folder other than /, else the home of the
// user's account when that does; empty otherwise.
QString HomeFolder();

// $XDG_CACHE_HOME, or <home>/.cache; empty without either.
QString CacheHome();

// $XDG_CONFIG_HOME, or <home>/.config; empty without either.
QString ConfigHome();

// $XDG_DATA_HOME, or <home>/.local/share; empty without either.
QString DataHome();

// $XDG_STATE_HOME, or <home>/.local/state, where a program keeps what it has
// done between runs; empty without either.
QString StateHome();

// The temporary folder as the POSIX tools choose it: $TMPDIR when it names an
// absolute folder other than /, else /tmp when that is a folder; empty when
// neither is.
QString TemporaryFolder();

}  // namespace lunova::store
