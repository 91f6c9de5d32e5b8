// The lenient stepping and decoding that the notice reader and the script
// tables share: a character's bytes by its lead byte, its code point, and the
// bytes written back.
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using lunova::calendar::AppendUtf8;
using lunova::calendar::Utf8CharacterSize;
using lunova::calendar::Utf8CodePoint;
using lunova::calendar::Utf8LeadSize;

namespace {

TEST(Utf8, EachCharacterDecodesAndEncodesBack) {
    struct Case {
        std::string_view bytes;
        char32_t point;
    };
    // The first and last code point of each length, and some the program writes.
    const Case cases[] = {
        {std::string_view("\0", 1), 0}, {"A", U'A'},           {"\x7F", 0x7F},        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},            {"\xE0\xA0\x80", 0x800}, {"清", U'清'},          {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},  {"𠀀", 0x20000},         {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const Case& c : cases) {
        const auto lead = static_cast<unsigned char>(c.bytes[0]);
        EXPECT_EQ(Utf8LeadSize(lead), c.bytes.size()) << c.bytes;
        EXPECT_EQ(Utf8LeadSize(lead), Utf8CharacterSize(c.bytes)) << c.bytes;
        EXPECT_EQ(Utf8CodePoint(c.bytes), c.point) << c.bytes;
        std::string written;
        AppendUtf8(written, c.point);
        EXPECT_EQ(written, c.bytes) << c.bytes;
    }
}

// Text that is not well formed is stepped through all the same, a byte that
// leads nothing taken alone, where Utf8CharacterSize refuses it.
TEST(Utf8, TheLeadSizeStepsThroughBytesThatAreNotUtf8) {
    struct Case {
        std::string_view bytes;
        std::size_t size;
        char32_t point;
    };
    const Case cases[] = {
        {"\x80", 1, 0x80},               // a continuation byte alone is itself
        {"\xBF\x80", 1, 0xBF},
        {"\xC0\xAF", 2, 0x2F},           // an overlong slash decodes as the slash
        {"\xE6\x98", 3, 0x198},          // cut short: what bytes there are
        {"\xF8\x80\x80\x80", 4, 0x0},    // no lead of five bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8LeadSize(static_cast<unsigned char>(c.bytes[0])), c.size) << c.bytes;
        EXPECT_EQ(Utf8CodePoint(c.bytes), c.point) << c.bytes;
        EXPECT_EQ(Utf8CharacterSize(c.bytes), 0u) << c.bytes;
    }
}

}  // namespace
