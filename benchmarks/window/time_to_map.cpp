// Starts a window program again and again on the X display of DISPLAY and
// tells how long each took from its start until its first window was mapped,
// and how much memory it held once shown; then the medians.
//   time_to_map RUNS PROGRAM [ARGUMENT...]
// Run it on a display with no window manager, where a program's top-level
// window is mapped straight onto the root window.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The resident memory of a process, in MiB, as /proc tells it.
double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: time_to_map RUNS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "time_to_map: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> times, memory;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execv(argv[2], argv + 2);
            _exit(127);
        }
        bool mapped = false;
        while (!mapped) {
            xcb_generic_event_t* event = xcb_wait_for_event(x);
            if (!event) break;
            mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Once shown, with its first paint and whatever the start-up left to the event loop done.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double mib = ResidentMiB(child);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
        if (!mapped) return 1;
        times.push_back(ms);
        memory.push_back(mib);
        std::printf("run %d: mapped after %.1f ms, %.1f MiB once shown\n", run + 1, ms, mib);
    }
    std::printf("median: mapped after %.1f ms, %.1f MiB once shown\n", Median(times), Median(memory));
    xcb_disconnect(x);
    return 0;
}
