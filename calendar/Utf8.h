// Well-formed UTF-8 (RFC 3629), as every text lunova writes must be: the
// writers put U+FFFD where a byte is not part of a character, and a text read
// from a file outside the program is taken only when it can be shown and
// written as it is.
#pragma once

#include <cstddef>
#include <string_view>

namespace lunova::calendar {

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The bytes of the character that `text` begins with, when it begins with one
// in well-formed UTF-8; 0 when it does not (a stray continuation byte, an
// overlong form, a surrogate, a sequence cut short or past U+10FFFF).
std::size_t Utf8CharacterSize(std::string_view text);

// Well-formed UTF-8 that holds none of the C0 controls, DEL or the C1
// controls, which would otherwise reach a terminal, a calendar file or JSON
// unchanged.
bool IsPrintableUtf8(std::string_view text);

}  // namespace lunova::calendar
