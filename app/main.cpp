// The program's entry: the command line when given arguments, which needs no
// display and loads no graphics library; otherwise the window, whose own
// executable this process becomes.
#include "CommandLine.h"
#include "WindowExecutable.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc > 1) return lunova::cli::RunCommandLine(argc, argv);
    const std::string why = lunova::cli::BecomeWindow(argv);
    std::fprintf(stderr, "lunova: %s\n", why.c_str());
    return 3;
}
