// Whether a text read from a file outside the program can be shown and
// written as it is: well-formed UTF-8 without control characters, which would
// otherwise reach a terminal, a calendar file or JSON unchanged.
#pragma once

#include <string_view>

namespace lunova::calendar {

// Well-formed UTF-8 (no overlong forms, surrogates or code points beyond
// U+10FFFF) that holds none of the C0 controls, DEL or the C1 controls.
bool IsPrintableUtf8(std::string_view text);

}  // namespace lunova::calendar
