// A file the user asked for, replaced only once its new content is wholly on
// disk: the bytes go to a temporary file beside it, which is synced, closed
// and renamed over it, every step checked. A full disk or a failing device
// leaves an older file of that name as it was, and no temporary file behind.
#pragma once

#include "UniqueFd.h"

#include <string>
#include <string_view>

namespace lunova::store {

// Writes every byte to `fd`, going on after a short write; false, with errno
// set, when not all went.
bool WriteEvery(int fd, std::string_view bytes);

class WholeFile {
public:
    // Begins the file at `path`. A link is followed to the file it names. A
    // path that names something other than a file (a device, a pipe) is written
    // as it is, there being nothing to replace.
    explicit WholeFile(std::string path);
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;
    // Removes the temporary file unless Finish put it in place.
    ~WholeFile();

    // Where the bytes go, for a writer of its own (stdio, a QFile); -1 once
    // the file could not be begun.
    int Descriptor() const { return fd_.get(); }

    // Writes every byte; false, and Error() set, when not all went.
    bool Write(std::string_view bytes);

    // Syncs and closes the file and puts it in place of the older one, with
    // the older one's mode (a new file gets 0666 less the umask). False, and
    // Error() set, when any step failed or had failed before; the older file
    // is then as it was.
    bool Finish();

    // The errno of the first step that failed, 0 while none did.
    int Error() const { return error_; }
    // Error() in the system's words ("No space left on device").
    std::string Reason() const;

private:
    bool Fail();     // keeps errno as Error() unless an earlier failure is kept
    void Discard();  // closes and removes the temporary file

    std::string target_;     // the file to replace, links followed
    std::string temporary_;  // beside it; empty when writing the target itself
    UniqueFd fd_;
    int error_ = 0;
    bool finished_ = false;
};

}  // namespace lunova::store
