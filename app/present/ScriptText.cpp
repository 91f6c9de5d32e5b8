#include "ScriptText.h"

#include "EverydayWords.h"
#include "KnownActivities.h"

#include <opencc/Config.hpp>
#include <opencc/Converter.hpp>
#include <opencc/Exception.hpp>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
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

std::string Run(const opencc::Converter& opencc, std::string_view text) {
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

std::shared_ptr<const opencc::Converter> Open(const char* config) {
    const QString path = kOpenCCData + '/' + QLatin1String(config);
    const auto unavailable = [&](const QString& why) {
        return ScriptUnavailable{"cannot read OpenCC's " + path.toStdString() + ": " + why.toStdString()};
    };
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
    std::string unfolded;
    std::vector<std::size_t> at;  // where each byte of `unfolded` stands in `text`
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "\r\n ") {
            i += 2;
            continue;
        }
        unfolded += text[i];
        at.push_back(i);
    }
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
        spans.emplace_back(at[first], at[first + length - 1] + 1);
        from = first + length;
    }
    return spans;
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
    if (const char* config = ConfigOf(script)) opencc_ = Open(config);
}

ScriptConverter::~ScriptConverter() = default;

std::string ScriptConverter::Convert(std::string_view simplified, std::span<const std::string> userTexts) const {
    if (!opencc_) return std::string(simplified);
    const auto almanacText = [this](std::string_view piece) {
        std::string text = Run(*opencc_, piece);
        Mend(text, kAlmanacWords);
        return text;
    };
    std::string text;
    std::size_t done = 0;
    for (const auto& [start, end] : UserSpans(simplified, userTexts)) {
        text += almanacText(simplified.substr(done, start - done));
        text += Run(*opencc_, simplified.substr(start, end - start));
        done = end;
    }
    return text + almanacText(simplified.substr(done));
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
    std::string text = Run(*toSimplified, typed);
    Mend(text, kAlmanacSpellings);
    return text;
}

std::string SimplifiedActivity(std::string_view typed) {
    if (typed.empty() || calendar::IsStockPhrase(typed) || !calendar::ActivitiesMeant(typed).empty())
        return std::string(typed);
    return SimplifiedOf(typed);
}

}  // namespace lunova::present
