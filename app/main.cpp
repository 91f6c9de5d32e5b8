// The program's entry: the command line when given arguments, which needs no
// display and loads no graphics library; otherwise the window, whose own
// executable this process becomes.
#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

// Where the window's executable lies, seen from this one's folder: beside it
// in the build, in a folder of its own where it is installed.
constexpr const char* kWindowPlaces[] = {"lunova-window", "../libexec/lunova/lunova-window"};

// The folder of the running executable, as the kernel knows it: no PATH
// look-up and no trust in argv[0].
std::string OwnFolder() {
    char path[4096];
    const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0) return {};
    const std::string self(path, static_cast<std::size_t>(size));
    return self.substr(0, self.rfind('/') + 1);
}

int RunWindow(char* argv[]) {
    const std::string folder = OwnFolder();
    for (const char* place : kWindowPlaces) {
        const std::string window = folder + place;
        if (::access(window.c_str(), X_OK) != 0) continue;
        ::execv(window.c_str(), argv);
        std::fprintf(stderr, "lunova: cannot start the window %s: %s\n", window.c_str(), std::strerror(errno));
        return 3;
    }
    std::fprintf(stderr, "lunova: the window is not installed beside %slunova\n", folder.c_str());
    return 3;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) return lunova::cli::RunCommandLine(argc, argv);
    return RunWindow(argv);
}
