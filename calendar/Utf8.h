// Well-formed UTF-8 (RFC 3629), as every text lunova writes must be: the
// writers put U+FFFD where a byte is not part of a character, and a text read
// from a file outside the program is taken only when it can be shown and
// written as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lunova::calendar {

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The bytes of the character that `text` begins with, when it begins with one
// in well-formed UTF-8; 0 when it does not (a stray continuation byte, an
// overlong form, a surrogate, a sequence cut short or past U+10FFFF).
std::size_t Utf8CharacterSize(std::string_view text);

// How many bytes a character that opens with `lead` takes, by the lead byte
// alone and without judging it: 1 for ASCII and for a byte that leads no
// character (a continuation byte), else 2, 3 or 4. For stepping through text
// that may not be well formed, one character or stray byte at a time; inline,
// as the conversion of every text steps with it.
constexpr std::size_t Utf8LeadSize(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// The code point of the character `text` begins with, from Utf8LeadSize's
// bytes or as many of them as there are; a byte that leads no character is
// its own value. It judges nothing: Utf8CharacterSize tells whether the
// character is well formed.
char32_t Utf8CodePoint(std::string_view text);

// Appends the UTF-8 bytes of `point`, which is a Unicode scalar value.
void AppendUtf8(std::string& bytes, char32_t point);

// Well-formed UTF-8 that holds none of the C0 controls, DEL or the C1
// controls, which would otherwise reach a terminal, a calendar file or JSON
// unchanged.
bool IsPrintableUtf8(std::string_view text);

}  // namespace lunova::calendar
