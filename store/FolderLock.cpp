#include "FolderLock.h"

#include <cerrno>
#include <thread>

#include <sys/file.h>

namespace lunova::store {

namespace {

// Whoever holds such a lock holds it for a moment; asking this often costs nothing.
constexpr std::chrono::milliseconds kAskAgain{5};

}  // namespace

FolderLock::FolderLock(int folder, std::optional<std::chrono::milliseconds> longest) : folder_(folder) {
    if (!longest) {
        while (::flock(folder_, LOCK_EX) != 0)
            if (errno != EINTR) return;
        held_ = true;
        return;
    }
    const auto until = std::chrono::steady_clock::now() + *longest;
    while (!(held_ = ::flock(folder_, LOCK_EX | LOCK_NB) == 0)) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) return;
        std::this_thread::sleep_for(kAskAgain);
    }
}

FolderLock::~FolderLock() {
    if (held_) ::flock(folder_, LOCK_UN);
}

}  // namespace lunova::store
