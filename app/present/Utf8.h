// Well-formed UTF-8 (RFC 3629), as every text lunova writes must be: the
// writers put U+FFFD where a byte is not part of a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace lunova::present {

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The bytes of the character that `text` begins with, when it begins with one
// in well-formed UTF-8; 0 when it does not (a stray continuation byte, an
// overlong form, a surrogate, a sequence cut short or past U+10FFFF).
std::size_t Utf8CharacterSize(std::string_view text);

}  // namespace lunova::present
