#include "WindowExecutable.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace lunova::cli {

namespace {

// Where the window's executable lies, seen from this one's folder: beside it
// in the build, in a folder of its own where it is installed.
constexpr const char* kWindowPlaces[] = {"lunova-window", "../libexec/lunova/lunova-window"};

std::string OwnFolder() {
    char path[4096];
    const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0) return {};
    const std::string self(path, static_cast<std::size_t>(size));
    return self.substr(0, self.rfind('/') + 1);
}

}  // namespace

std::string BecomeWindow(char* const argv[]) {
    const std::string folder = OwnFolder();
    for (const char* place : kWindowPlaces) {
        const std::string window = folder + place;
        if (::access(window.c_str(), X_OK) != 0) continue;
        ::execv(window.c_str(), argv);
        return "cannot start the window " + window + ": " + std::strerror(errno);
    }
    return "the window is not installed beside " + folder + "lunova";
}

}  // namespace lunova::cli
