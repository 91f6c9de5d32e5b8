#include "Terminal.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/ioctl.h>
#include <unistd.h>

namespace lunova::cli {

namespace {

constexpr int kFallbackColumns = 80;

// A positive number and nothing else, or 0.
int PositiveNumber(const char* text) {
    if (!text || !*text) return 0;
    std::size_t end = 0;
    try {
        const int number = std::stoi(text, &end);
        return text[end] == '\0' && number > 0 ? number : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

bool OutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

int OutputColumns() {
    if (const int columns = PositiveNumber(std::getenv("COLUMNS"))) return columns;
    winsize size{};
    if (OutputIsTerminal() && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return kFallbackColumns;
}

bool OutputTakesAttributes() {
    const char* noColor = std::getenv("NO_COLOR");
    // A dumb terminal prints an escape sequence as it comes.
    const char* term = std::getenv("TERM");
    return OutputIsTerminal() && (!noColor || !*noColor) && !(term && std::string_view(term) == "dumb");
}

}  // namespace lunova::cli
