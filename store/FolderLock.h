// An exclusive flock on a folder's handle, for work in that folder that one
// process at a time must do. Taken by whoever waits for it, it is let go with
// the handle, so a process that dies holding it holds it no longer.
#pragma once

#include <chrono>
#include <optional>

namespace lunova::store {

class FolderLock {
public:
    // Waits for the lock on `folder`, an open folder's descriptor, for as long
    // as it takes, or at most `longest`.
    explicit FolderLock(int folder, std::optional<std::chrono::milliseconds> longest = std::nullopt);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the wait ran out first.
    bool Held() const { return held_; }

private:
    int folder_;
    bool held_ = false;
};

}  // namespace lunova::store
