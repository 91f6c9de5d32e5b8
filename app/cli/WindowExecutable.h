// The window's own executable, which lunova becomes: without arguments, to
// open the window, and for what needs a graphics library, such as drawing a
// calendar as PDF.
#pragma once

#include <string>

namespace lunova::cli {

// Becomes the window's executable with the arguments (argv[0] first, ended by
// a null pointer). It is looked for beside this executable, as the kernel
// names it: no PATH look-up and no trust in argv[0]. Returns only when it
// cannot, with why.
std::string BecomeWindow(char* const argv[]);

}  // namespace lunova::cli
