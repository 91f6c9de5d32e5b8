#include "ScriptText.h"

#include "EverydayWords.h"
#include "KnownActivities.h"

#include <opencc.h>

#include <algorithm>
#include <utility>

namespace lunova::present {

namespace {

const ScriptChoice kScripts[] = {
    {"hans", Script::Simplified, "Simplified characters"},
    {"hant", Script::Traditional, "Traditional characters"},
    {"hk", Script::HongKong, "Traditional characters as written in Hong Kong"},
    {"tw", Script::Taiwan, "Traditional characters as written in Taiwan"},
};

const char* ConfigOf(Script script) {
    switch (script) {
        case Script::Traditional: return "s2t.json";
        case Script::HongKong: return "s2hk.json";
        case Script::Taiwan: return "s2tw.json";
        case Script::Simplified: break;
    }
    return nullptr;
}

// Where a general converter chooses otherwise than almanacs print: the clash
// is 沖 (沖馬, 沖煞), not 衝; the branch 丑 and the 凶 of 吉凶 stand alone in
// the hours and are no 醜 or 兇; 胎神 stays in a place with 占, not 佔; the
// mansion 斗木獬 has the dipper's 斗; and almanacs write 床, 灶, 吃 and 為
// where OpenCC's general Traditional has 牀, 竈, 喫 and 爲. The day's first
// line calls the last month 蜡月, which OpenCC leaves: it is 臘月.
const std::pair<std::string_view, std::string_view> kAlmanacWords[] = {
    {"蜡月", "臘月"}, {"衝", "沖"}, {"醜", "丑"}, {"兇", "凶"}, {"佔", "占"}, {"鬥木獬", "斗木獬"},
    {"牀", "床"}, {"竈", "灶"}, {"喫", "吃"}, {"爲", "為"},
};

// The almanac's Simplified texts keep one Traditional character, in 安碓磑,
// which reading typed text as Simplified would take from it.
const std::pair<std::string_view, std::string_view> kAlmanacSpellings[] = {{"碓硙", "碓磑"}};

template <std::size_t N>
void Mend(std::string& text, const std::pair<std::string_view, std::string_view> (&words)[N]) {
    for (const auto& [wrong, right] : words)
        for (std::size_t at = text.find(wrong); at != std::string::npos; at = text.find(wrong, at + right.size()))
            text.replace(at, wrong.size(), right);
}

std::string Run(void* opencc, std::string_view text) {
    const std::string input(text);
    char* converted = opencc_convert_utf8(static_cast<opencc_t>(opencc), input.data(), input.size());
    if (converted == nullptr) return input;
    std::string result(converted);
    opencc_convert_utf8_free(converted);
    return result;
}

void* Open(const char* config) {
    opencc_t opened = opencc_open(config);
    if (opened == reinterpret_cast<opencc_t>(-1)) {
        const char* why = opencc_error();
        throw ScriptUnavailable{std::string("cannot read OpenCC's ") + config + (why ? std::string(": ") + why : "")};
    }
    return opened;
}

}  // namespace

std::span<const ScriptChoice> Scripts() { return kScripts; }

std::optional<Script> ScriptNamed(std::string_view name) {
    for (const ScriptChoice& choice : kScripts)
        if (choice.name == name) return choice.script;
    return std::nullopt;
}

std::string_view ScriptName(Script script) {
    for (const ScriptChoice& choice : kScripts)
        if (choice.script == script) return choice.name;
    return kScripts[0].name;
}

Script ScriptOfLocale(std::string_view locale) {
    if (!locale.starts_with("zh")) return Script::Simplified;
    if (locale.starts_with("zh_TW")) return Script::Taiwan;
    if (locale.starts_with("zh_HK") || locale.starts_with("zh_MO")) return Script::HongKong;
    if (locale.starts_with("zh_Hant")) return Script::Traditional;
    return Script::Simplified;
}

ScriptConverter::ScriptConverter(Script script) : script_(script) {
    if (const char* config = ConfigOf(script)) opencc_ = Open(config);
}

ScriptConverter::~ScriptConverter() {
    if (opencc_) opencc_close(static_cast<opencc_t>(opencc_));
}

std::string ScriptConverter::Convert(std::string_view simplified) const {
    if (!opencc_) return std::string(simplified);
    std::string text = Run(opencc_, simplified);
    Mend(text, kAlmanacWords);
    return text;
}

std::string SimplifiedOf(std::string_view typed) {
    // Plain ASCII needs no converter, and most typed text is Simplified already.
    if (std::all_of(typed.begin(), typed.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(typed);
    static void* const toSimplified = [] {
        try {
            return Open("t2s.json");
        } catch (const ScriptUnavailable&) {
            return static_cast<void*>(nullptr);
        }
    }();
    if (!toSimplified) return std::string(typed);
    std::string text = Run(toSimplified, typed);
    Mend(text, kAlmanacSpellings);
    return text;
}

std::string SimplifiedActivity(std::string_view typed) {
    if (typed.empty() || calendar::IsStockPhrase(typed) || !calendar::ActivitiesMeant(typed).empty())
        return std::string(typed);
    return SimplifiedOf(typed);
}

}  // namespace lunova::present
