// The almanac on the command line: `lunova day|month|cal|export|find|--help|--version`.
// It needs no display and leaves no working file behind.
#pragma once

namespace lunova::cli {

// Runs the command that the arguments name and gives the exit status:
// 0 done, 1 nothing found, 2 bad input, 3 the almanac or OpenCC's data could
// not be read, 4 standard output could not be written.
int RunCommandLine(int argc, char* argv[]);

}  // namespace lunova::cli
