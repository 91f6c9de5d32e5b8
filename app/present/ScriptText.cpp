#include "ScriptText.h"

#include "EverydayWords.h"
#include "KnownActivities.h"
#include "ScriptConfigs.h"
#include "TabledScript.h"

#include <opencc/Config.hpp>
#include <opencc/Converter.hpp>
#include <opencc/Exception.hpp>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace lunova::present {

namespace {

const ScriptChoice kScripts[] = {
    {"hans", Script::Simplified, "Simplified characters"},
    {"hant", Script::Traditional, "Traditional characters"},
    {"hk", Script::HongKong, "Traditional characters as written in Hong Kong"},
    {"tw", Script::Taiwan, "Traditional characters as written in Taiwan"},
};

// How a byte stands to the stretches of text that convert apart: the ASCII
// characters that no dictionary key holds part them.
enum class Byte : unsigned char { Parts, Ascii, Wide };

struct ByteKinds {
    Byte kinds[256];
    ByteKinds() {
        for (int c = 0; c < 256; ++c) kinds[c] = c >= 0x80 ? Byte::Wide : Byte::Parts;
        for (const char c : AsciiInKeys()) kinds[static_cast<unsigned char>(c)] = Byte::Ascii;
    }
    Byte operator()(char c) const { return kinds[static_cast<unsigned char>(c)]; }
    // The bytes of the character a byte starts.
    static std::size_t Step(char c) {
        const unsigned char lead = static_cast<unsigned char>(c);
        return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
};

// The first byte from `at` that is not ASCII, eight at a time.
const char* NextWide(const char* at, const char* end) {
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    for (std::uint64_t word; end - at >= 8; at += 8) {
        std::memcpy(&word, at, sizeof word);
        if (word & kHigh) break;
    }
    while (at < end && !(static_cast<unsigned char>(*at) & 0x80)) ++at;
    return at;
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

std::string RunOpenCC(const opencc::Converter& opencc, std::string_view text) {
    if (text.empty()) return {};
    try {
        return opencc.Convert(std::string(text));
    } catch (const opencc::Exception&) {
    } catch (const std::exception&) {
    }
    return std::string(text);
}

// OpenCC's installed data, where the configurations and their dictionaries are.
const QString kOpenCCData = QStringLiteral(LUNOVA_OPENCC_DATA);

// The configuration with each dictionary it names given by its place in the
// data folder: OpenCC tries a dictionary's bare name in the current folder first.
QJsonValue Placed(const QJsonValue& value) {
    if (value.isArray()) {
        QJsonArray placed;
        for (const QJsonValue& item : value.toArray()) placed.append(Placed(item));
        return placed;
    }
    if (!value.isObject()) return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("file") && it->isString() && !it->toString().startsWith('/'))
            *it = kOpenCCData + '/' + it->toString();
        else
            *it = Placed(*it);
    }
    return object;
}

ScriptUnavailable Unavailable(const QString& path, const QString& why) {
    return ScriptUnavailable{"cannot read OpenCC's " + path.toStdString() + ": " + why.toStdString()};
}

QString ConfigPath(const char* config) { return kOpenCCData + '/' + QLatin1String(config); }

std::shared_ptr<const opencc::Converter> Open(const char* config) {
    const QString path = ConfigPath(config);
    const auto unavailable = [&](const QString& why) { return Unavailable(path, why); };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw unavailable(file.errorString());
    QJsonParseError error;
    const QJsonDocument read = QJsonDocument::fromJson(file.readAll(), &error);
    if (!read.isObject()) throw unavailable(error.errorString());
    const QByteArray json = QJsonDocument(Placed(read.object()).toObject()).toJson(QJsonDocument::Compact);
    try {
        opencc::Config opened;
        return opencc::ConverterPtr(opened.NewFromString(json.toStdString(), kOpenCCData.toStdString() + '/'));
    } catch (const opencc::Exception& failure) {
        throw unavailable(QString::fromUtf8(failure.what()));
    } catch (const std::exception& failure) {
        throw unavailable(QString::fromUtf8(failure.what()));
    }
}

// Where the user's texts stand in `text`, in order and apart, the longest
// where two begin together. An iCalendar line folded inside one (CRLF and a
// blank between two of its bytes) holds it all the same.
std::vector<std::pair<std::size_t, std::size_t>> UserSpans(std::string_view text,
                                                            std::span<const std::string> userTexts) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    if (userTexts.empty()) return spans;
    std::string unfoldedText;
    std::vector<std::size_t> folds;  // where in the unfolded text a fold was taken out
    std::string_view unfolded = text;
    if (text.find("\r\n ") != std::string_view::npos) {
        unfoldedText.reserve(text.size());
        for (std::size_t from = 0;;) {
            const std::size_t fold = text.find("\r\n ", from);
            unfoldedText.append(text.substr(from, fold == std::string_view::npos ? fold : fold - from));
            if (fold == std::string_view::npos) break;
            folds.push_back(unfoldedText.size());
            from = fold + 3;
        }
        unfolded = unfoldedText;
    }
    // A byte of the unfolded text stands in `text` three bytes further for every fold before it.
    const auto inText = [&folds](std::size_t i) {
        return i + 3 * static_cast<std::size_t>(std::upper_bound(folds.begin(), folds.end(), i) - folds.begin());
    };
    for (std::size_t from = 0; from < unfolded.size();) {
        std::size_t first = std::string::npos;
        std::size_t length = 0;
        for (const std::string& user : userTexts) {
            if (user.empty()) continue;
            const std::size_t found = unfolded.find(user, from);
            if (found < first || (found == first && found != std::string::npos && user.size() > length)) {
                first = found;
                length = user.size();
            }
        }
        if (first == std::string::npos) break;
        spans.emplace_back(inText(first), inText(first + length - 1) + 1);
        from = first + length;
    }
    return spans;
}

// The text with the user's texts in it converted apart: the almanac's pieces
// are mended, the user's are not.
template <typename AppendPiece>
std::string InPieces(std::string_view simplified, std::span<const std::string> userTexts, AppendPiece append) {
    std::string text;
    text.reserve(simplified.size() + simplified.size() / 4);
    std::size_t done = 0;
    for (const auto& [start, end] : UserSpans(simplified, userTexts)) {
        append(text, simplified.substr(done, start - done), true);
        append(text, simplified.substr(start, end - start), false);
        done = end;
    }
    append(text, simplified.substr(done), true);
    return text;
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

std::span<const LocaleScript> LocaleScripts() {
    static constexpr LocaleScript kLocaleScripts[] = {
        {"zh_TW", Script::Taiwan},
        {"zh_HK", Script::HongKong},
        {"zh_MO", Script::HongKong},
        {"zh_Hant", Script::Traditional},
    };
    return kLocaleScripts;
}

Script ScriptOfLocale(std::string_view locale) {
    for (const LocaleScript& named : LocaleScripts())
        if (locale.starts_with(named.prefix)) return named.script;
    return Script::Simplified;
}

ScriptConverter::ScriptConverter(Script script) : script_(script) {
    const char* config = OpenCCConfigOf(script);
    if (!config) return;
    // The dictionaries wait for a text beyond the tables; a missing OpenCC is told now.
    QFile file(ConfigPath(config));
    if (!file.open(QIODevice::ReadOnly)) throw Unavailable(file.fileName(), file.errorString());
    table_ = TableOf(config);
}

ScriptConverter::~ScriptConverter() = default;

std::string ScriptConverter::Convert(std::string_view simplified, std::span<const std::string> userTexts) const {
    if (script_ == Script::Simplified) return std::string(simplified);
    return InPieces(simplified, userTexts, [this](std::string& text, std::string_view piece, bool mended) {
        Append(text, piece, mended);
    });
}

std::string ScriptConverter::ConvertThroughOpenCC(std::string_view simplified, std::span<const std::string> userTexts) const {
    if (script_ == Script::Simplified) return std::string(simplified);
    const opencc::Converter& opencc = OpenCC();
    return InPieces(simplified, userTexts, [&opencc](std::string& text, std::string_view piece, bool mended) {
        std::string converted = RunOpenCC(opencc, piece);
        if (mended) Mend(converted, kAlmanacWords);
        text += converted;
    });
}

const opencc::Converter& ScriptConverter::OpenCC() const {
    if (!opencc_) opencc_ = Open(OpenCCConfigOf(script_));
    return *opencc_;
}

// OpenCC passes ASCII as it is, and neither a dictionary key nor a mend holds
// the ASCII characters that part a text: the stretches between them convert
// apart, each once.
void ScriptConverter::Append(std::string& text, std::string_view piece, bool mended) const {
    static const ByteKinds kind;
    KeptTexts& kept = mended ? mended_ : unmended_;
    const char* at = piece.data();
    const char* const end = at + piece.size();
    const char* copied = at;  // what lies before is in `text`; most stretches stay as they are
    const char* passed = at;  // the end of the last stretch converted
    // A stretch of ASCII alone matches no key: each stretch that converts holds
    // a character beyond ASCII, and reaches out over the keys' ASCII beside it.
    while ((at = NextWide(at, end)) < end) {
        const char* start = at;
        while (start > passed && kind(start[-1]) == Byte::Ascii) --start;
        // A character's trailing bytes are Wide too: the step skips them.
        while (at < end && kind(*at) != Byte::Parts) at += kind.Step(*at);
        if (at > end) at = end;  // a last character cut short
        passed = at;
        const std::string_view run(start, static_cast<std::size_t>(at - start));
        KeptTexts::Found found = kept.Find(run);
        if (!found.converted) found = kept.Keep(run, Run(run, mended));
        if (found.same) continue;
        text.append(copied, start);
        text += *found.converted;
        copied = at;
    }
    text.append(copied, end);
}

std::string ScriptConverter::Run(std::string_view run, bool mended) const {
    std::string text;
    if (table_ && TablesCover(run)) {
        text = TabledConversion(*table_, run);
    } else {
        text = RunOpenCC(OpenCC(), run);
    }
    if (mended) Mend(text, kAlmanacWords);
    return text;
}

std::string SimplifiedOf(std::string_view typed) {
    // Plain ASCII needs no converter, and most typed text is Simplified already.
    if (std::all_of(typed.begin(), typed.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(typed);
    static const std::shared_ptr<const opencc::Converter> toSimplified = [] {
        try {
            return Open("t2s.json");
        } catch (const ScriptUnavailable&) {
            return std::shared_ptr<const opencc::Converter>();
        }
    }();
    if (!toSimplified) return std::string(typed);
    std::string text = RunOpenCC(*toSimplified, typed);
    Mend(text, kAlmanacSpellings);
    return text;
}

std::string SimplifiedActivity(std::string_view typed) {
    if (typed.empty() || calendar::IsStockPhrase(typed) || !calendar::ActivitiesMeant(typed).empty())
        return std::string(typed);
    return SimplifiedOf(typed);
}

}  // namespace lunova::present
