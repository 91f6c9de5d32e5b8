#include "Utf8.h"

namespace lunova::calendar {

std::size_t Utf8CharacterSize(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t size = 0;
    // The second byte's range, narrower after some leads.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) size = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < size || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < size; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return size;
}

char32_t Utf8CodePoint(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t size = Utf8LeadSize(lead);
    if (size == 1) return lead;
    char32_t point = lead & (0x3F >> (size - 1));
    for (std::size_t i = 1; i < size && i < text.size(); ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return point;
}

void AppendUtf8(std::string& bytes, char32_t point) {
    if (point < 0x80) {
        bytes += static_cast<char>(point);
    } else if (point < 0x800) {
        bytes += static_cast<char>(0xC0 | (point >> 6));
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        bytes += static_cast<char>(0xE0 | (point >> 12));
        bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (point >> 18));
        bytes += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool IsPrintableUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t size = Utf8CharacterSize(text.substr(i));
        if (size == 0) return false;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (size == 1 && (lead < 0x20 || lead == 0x7F)) return false;
        // U+0080 to U+009F, the C1 controls: C2 80 to C2 9F.
        if (size == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return false;
        i += size;
    }
    return true;
}

}  // namespace lunova::calendar
