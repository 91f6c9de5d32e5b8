#include "JsonText.h"

#include "NameList.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace lunova::present {

namespace {

// Whether JSON needs the byte escaped: quotes, backslashes and control
// characters (DEL too, which JSON allows but a terminal obeys). Looked up, as
// every text of every day passes through here.
constexpr std::array<bool, 256> kNeedsEscape = [] {
    std::array<bool, 256> escaped{};
    for (int c = 0; c < 0x20; ++c) escaped[static_cast<std::size_t>(c)] = true;
    escaped['"'] = escaped['\\'] = escaped[0x7F] = true;
    return escaped;
}();

bool NeedsEscape(char c) { return kNeedsEscape[static_cast<unsigned char>(c)]; }

// Whether the text needs escaping or has a byte that is not UTF-8, which JSON
// cannot carry and is written as U+FFFD.
bool AnyNeedsEscape(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            if (NeedsEscape(text[i])) return true;
            ++i;
            continue;
        }
        const std::size_t size = calendar::Utf8CharacterSize(text.substr(i));
        if (size == 0) return true;
        i += size;
    }
    return false;
}

// Makes room for `most` bytes at the end of `out` and gives where they start;
// Shrink() then keeps what was written. Most texts need no escaping, and are
// copied so in one piece: every text of every day passes through here.
char* Room(std::string& out, std::size_t most) {
    const std::size_t at = out.size();
    out.resize(at + most);
    return out.data() + at;
}

void Shrink(std::string& out, const char* end) { out.resize(static_cast<std::size_t>(end - out.data())); }

}  // namespace

// Appended a run at a time between the characters that need escaping.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    if (!AnyNeedsEscape(text)) {
        char* at = Room(out, text.size() + 2);
        *at++ = '"';
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        at[text.size()] = '"';
        return;
    }
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (const std::size_t size = calendar::Utf8CharacterSize(text.substr(i))) {
                i += size - 1;
                continue;
            }
            out.append(text.substr(run, i - run));
            run = i + 1;
            out += calendar::kReplacementCharacter;
            continue;
        }
        if (!NeedsEscape(c)) continue;
        out.append(text.substr(run, i - run));
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
        }
    }
    out.append(text.substr(run));
    out += '"';
}

void AppendJsonNames(std::string& out, std::string_view names) {
    if (!AnyNeedsEscape(names)) {
        // Each name takes two quotes and a comma more than its bytes and the blank after it.
        char* const start = Room(out, names.size() * 3 + 4);
        char* at = start;
        *at++ = '[';
        for (std::size_t i = 0; i < names.size();) {
            if (names[i] == ' ') {
                ++i;
                continue;
            }
            const std::size_t end = std::min(names.find(' ', i), names.size());
            if (at != start + 1) *at++ = ',';
            *at++ = '"';
            std::memcpy(at, names.data() + i, end - i);
            at += end - i;
            *at++ = '"';
            i = end;
        }
        *at++ = ']';
        Shrink(out, at);
        return;
    }
    out += '[';
    bool first = true;
    calendar::AnyName(names, [&](std::string_view name) {
        if (!first) out += ',';
        AppendJsonString(out, name);
        first = false;
        return false;
    });
    out += ']';
}

// Keys are lunova's own names, plain ASCII with nothing to escape.
void AppendJsonKey(std::string& out, std::string_view key) {
    char* at = Room(out, key.size() + 4);
    *at++ = ',';
    *at++ = '"';
    std::memcpy(at, key.data(), key.size());
    at[key.size()] = '"';
    at[key.size() + 1] = ':';
}

void AppendJsonFirstKey(std::string& out, std::string_view key) {
    char* at = Room(out, key.size() + 3);
    *at++ = '"';
    std::memcpy(at, key.data(), key.size());
    at[key.size()] = '"';
    at[key.size() + 1] = ':';
}

}  // namespace lunova::present
