// Text in the script its reader asks for. Lunova's own texts are Simplified;
// OpenCC turns them into Traditional characters as generally written, or as
// written in Hong Kong or Taiwan (with Taiwan's words: 軟體, 線上), and a
// short table of our own then mends the almanac words that a general
// converter gets wrong. Text in Lunova's own characters converts through
// tables made from OpenCC's at build time; OpenCC's dictionaries, tens of
// milliseconds to open, are opened only for a text beyond them. Typed text in either
// script is read back as Simplified, to match the almanac's names. OpenCC's
// data is read only from the folder it was installed in, never from where
// lunova runs.
#pragma once

#include "KeptTexts.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace opencc {
class Converter;
}

namespace lunova::present {

enum class Script { Simplified, Traditional, HongKong, Taiwan };

struct ScriptChoice {
    std::string_view name;  // the value of --script
    Script script;
    std::string_view help;  // what it writes, for the help and the manual page
};

// Every script, in the order the help names them; the first is the default.
std::span<const ScriptChoice> Scripts();

std::optional<Script> ScriptNamed(std::string_view name);
// Its value of --script: hans, hant, hk or tw.
std::string_view ScriptName(Script script);

// The locales written in another script than Simplified, by how their names
// begin: zh_TW Taiwan's, zh_HK and zh_MO Hong Kong's, zh_Hant Traditional.
struct LocaleScript {
    std::string_view prefix;
    Script script;
};
std::span<const LocaleScript> LocaleScripts();

// The script of a locale's name, as LC_ALL or LANG give it (LocaleScripts);
// anything else Simplified.
Script ScriptOfLocale(std::string_view locale);

// OpenCC could not read its data.
struct ScriptUnavailable {
    std::string why;
};

struct ScriptTable;

// For one thread at a time: it keeps the texts it converted.
class ScriptConverter {
public:
    // Finds OpenCC's configuration for the script (nothing for Simplified).
    // Throws ScriptUnavailable.
    explicit ScriptConverter(Script script);
    ~ScriptConverter();
    ScriptConverter(const ScriptConverter&) = delete;
    ScriptConverter& operator=(const ScriptConverter&) = delete;

    Script Target() const { return script_; }
    // Simplified text in the target script. The user's own texts within it (a
    // name they gave, the names in their holiday file) are converted as all
    // text is, but the almanac's mends pass them by: 衝浪 stays 衝浪, where
    // the almanac's 衝 becomes 沖. Throws ScriptUnavailable when a text
    // beyond the tables needs OpenCC and its dictionaries cannot be read.
    std::string Convert(std::string_view simplified, std::span<const std::string> userTexts = {}) const;
    // The same through OpenCC's dictionaries alone, opening them: what the
    // tables must always agree with.
    std::string ConvertThroughOpenCC(std::string_view simplified, std::span<const std::string> userTexts = {}) const;
    // OpenCC's dictionaries have been opened, for a text beyond the tables.
    bool OpenedOpenCC() const { return opencc_ != nullptr; }

private:
    // A piece of text in the target script, mended when it is the almanac's.
    void Append(std::string& text, std::string_view piece, bool mended) const;
    std::string Run(std::string_view run, bool mended) const;
    const opencc::Converter& OpenCC() const;

    Script script_;
    const ScriptTable* table_ = nullptr;
    mutable std::shared_ptr<const opencc::Converter> opencc_;  // opened at the first text beyond the tables
    // What each stretch of text between ASCII characters came to, mended and not.
    mutable KeptTexts mended_;
    mutable KeptTexts unmended_;
};

// Typed text, in either script, as Simplified; the text as it is when OpenCC
// cannot be read.
std::string SimplifiedOf(std::string_view typed);

// A typed activity as Simplified: text that the almanac knows as it stands (a
// name, an everyday word, a stock phrase) passes unconverted, since a general
// converter would turn some Simplified names into others (安碓磑 into 安碓硙),
// and opens no converter.
std::string SimplifiedActivity(std::string_view typed);

}  // namespace lunova::present
