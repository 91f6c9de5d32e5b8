// `lunova cal --format pdf`: the printed months written as a PDF without a
// window, from the same drawing as the window's print.
//   lunova-window --calendar-pdf OUTPUT YEAR MONTH [--sunday] [--script NAME]
// OUTPUT is a file, or - for standard output; MONTH 0 is the whole year; NAME
// is a value of the command line's --script.
#pragma once

namespace lunova::app {

// Whether the arguments ask for a PDF rather than the window.
bool AsksForCalendarPdf(int argc, char* argv[]);

// Writes it and gives the exit status: 0, 2 for arguments it cannot take, 3
// when OpenCC's data cannot be read, 4 when the PDF could not be written.
int WriteCalendarPdf(int argc, char* argv[]);

}  // namespace lunova::app
