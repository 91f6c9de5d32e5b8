// The program's entry: the command line when given arguments, which needs no
// display and loads no graphics library; otherwise the window, whose own
// executable this process becomes, when the environment names a display for
// it (the window checks again that it can open it).
#include "CommandLine.h"
#include "DisplayNeeded.h"
#include "WindowExecutable.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc > 1) return lunova::cli::RunCommandLine(argc, argv);
    if (!lunova::present::DisplayNamed()) {
        std::fputs(lunova::present::NoDisplayMessage().c_str(), stderr);
        return lunova::present::kNoWindowStatus;
    }
    const std::string why = lunova::cli::BecomeWindow(argv);
    std::fprintf(stderr, "lunova: %s\n", why.c_str());
    return lunova::present::kNoWindowStatus;
}
