#include "DisplayWidth.h"

#include <QList>

#include <algorithm>
#include <iterator>

namespace lunova::cli {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The East Asian Wide and Fullwidth blocks of Unicode, in order.
constexpr Range kWide[] = {
    {0x1100, 0x115F},    // Hangul initial consonants
    {0x231A, 0x231B},    // watch, hourglass
    {0x2329, 0x232A},    // angle brackets
    {0x2E80, 0x303E},    // CJK radicals, Kangxi radicals, CJK symbols and punctuation
    {0x3041, 0x33FF},    // kana, bopomofo, Hangul compatibility jamo, CJK strokes, enclosed and compatibility
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA000, 0xA4CF},    // Yi
    {0xA960, 0xA97F},    // Hangul jamo extended A
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE10, 0xFE19},    // vertical forms
    {0xFE30, 0xFE6F},    // CJK compatibility forms, small form variants
    {0xFF00, 0xFF60},    // fullwidth forms
    {0xFFE0, 0xFFE6},    // fullwidth signs
    {0x1F300, 0x1F64F},  // pictographs, emoticons
    {0x1F900, 0x1F9FF},  // supplemental pictographs
    {0x20000, 0x2FFFD},  // CJK extensions B to F, compatibility supplement
    {0x30000, 0x3FFFD},  // CJK extensions G and H
};

int Columns(char32_t c) {
    const auto after = std::upper_bound(std::begin(kWide), std::end(kWide), c,
                                        [](char32_t value, const Range& range) { return value < range.first; });
    return after != std::begin(kWide) && c <= std::prev(after)->last ? 2 : 1;
}

}  // namespace

int DisplayWidth(const QString& text) {
    int width = 0;
    for (const char32_t c : text.toUcs4()) width += Columns(c);
    return width;
}

QString FittedTo(const QString& text, int width) {
    QString fitted;
    int used = 0;
    for (const char32_t c : text.toUcs4()) {
        if (used + Columns(c) > width) break;
        used += Columns(c);
        fitted += QString::fromUcs4(&c, 1);
    }
    return fitted + QString(width - used, QLatin1Char(' '));
}

}  // namespace lunova::cli
