// Writes the script tables that Lunova compiles in (ScriptTables.h): for each
// Traditional script, OpenCC's dictionaries cut down to the entries whose keys
// are made of the characters Lunova writes itself. Those characters are
// gathered from the files named: the core's name tables, the month table, the
// holiday tables, the labels, help and messages, wherever they are written, so
// a name added to any of them is tabulated at the next build.
//
// usage: make_script_tables OUTPUT OPENCC_DATA FILE...
#include "GeneratedSource.h"
#include "ScriptConfigs.h"
#include "Utf8.h"

#include <opencc/Config.hpp>
#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/DictGroup.hpp>
#include <opencc/Exception.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MaxMatchSegmentation.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace lunova::present;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // key, OpenCC's first value
using Stage = std::vector<const Entries*>;

struct Tabulated {
    const char* config;
    const Entries* segmentation;
    std::vector<Stage> chain;
};

// Every code point of UTF-8 text; a stray byte counts as itself.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = std::string_view(text).substr(i);
        points.push_back(lunova::calendar::Utf8CodePoint(rest));
        i += lunova::calendar::Utf8LeadSize(static_cast<unsigned char>(rest[0]));
    }
    return points;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

class Tabulator {
public:
    // The dictionary's entries, read once however many configurations name it.
    const Entries* Read(const opencc::DictPtr& dict) {
        Entries entries;
        for (const auto& entry : *dict->GetLexicon()) entries.emplace_back(entry->Key(), entry->GetDefault());
        std::sort(entries.begin(), entries.end());
        for (const auto& [key, value] : entries) {
            if (std::all_of(key.begin(), key.end(), IsAscii))
                throw std::runtime_error("OpenCC has a key of ASCII characters alone: " + key);
            for (const char c : key)
                if (IsAscii(c)) joined_.insert(c);
        }
        for (const Entries& known : dicts_)
            if (known == entries) return &known;
        dicts_.push_back(std::move(entries));
        return &dicts_.back();
    }

    Tabulated Open(const std::string& data, const char* config) {
        const opencc::ConverterPtr converter = opencc::Config().NewFromFile(data + '/' + config);
        const auto segmentation = std::dynamic_pointer_cast<opencc::MaxMatchSegmentation>(converter->GetSegmentation());
        if (!segmentation) throw std::runtime_error(std::string(config) + " does not segment by longest match");
        Tabulated table{config, Read(segmentation->GetDict()), {}};
        for (const opencc::ConversionPtr& conversion : converter->GetConversionChain()->GetConversions()) {
            Stage stage;
            if (const auto group = std::dynamic_pointer_cast<opencc::DictGroup>(conversion->GetDict())) {
                for (const opencc::DictPtr& dict : group->GetDicts()) {
                    if (std::dynamic_pointer_cast<opencc::DictGroup>(dict))
                        throw std::runtime_error(std::string(config) + " nests a group of dictionaries");
                    stage.push_back(Read(dict));
                }
            } else {
                stage.push_back(Read(conversion->GetDict()));
            }
            table.chain.push_back(stage);
        }
        return table;
    }

    // The characters given, and every character an entry whose key they make
    // turns them into, until no entry adds one: text in them stays in them
    // through every step of every chain.
    std::set<char32_t> Closed(std::set<char32_t> characters) const {
        for (bool grown = true; grown;) {
            grown = false;
            for (const Entries& dict : dicts_)
                for (const auto& [key, value] : dict) {
                    if (!Within(key, characters)) continue;
                    for (const char32_t c : CodePoints(value)) grown |= characters.insert(c).second;
                }
        }
        return characters;
    }

    static bool Within(const std::string& text, const std::set<char32_t>& characters) {
        for (const char32_t c : CodePoints(text))
            if (!characters.contains(c)) return false;
        return true;
    }

    const std::list<Entries>& Dicts() const { return dicts_; }
    // The ASCII characters that some key holds (the U of U盤).
    const std::set<char>& Joined() const { return joined_; }

private:
    std::list<Entries> dicts_;  // stable addresses
    std::set<char> joined_;
};

std::string Source(const Tabulator& tabulator, const std::vector<Tabulated>& tables, const std::set<char32_t>& characters,
                   std::size_t& kept) {
    std::ostringstream out;
    out << "#include \"ScriptTables.h\"\n\nnamespace lunova::present {\n\nnamespace {\n\n";
    std::map<const Entries*, std::string> names;
    kept = 0;
    // Every dictionary's keys and values in one text, each entry's at its offsets.
    std::string text;
    std::ostringstream entries;
    for (const Entries& dict : tabulator.Dicts()) {
        const std::string name = "kDict" + std::to_string(names.size());
        names[&dict] = name;
        std::size_t longest = 0;
        entries << "constexpr TableEntry " << name << "Entries[] = {\n";
        bool any = false;
        for (const auto& [key, value] : dict) {
            if (!Tabulator::Within(key, characters)) continue;
            if (key.size() > 0xFFFF || value.size() > 0xFFFF) throw std::runtime_error("an entry too long: " + key);
            entries << "    {" << text.size() << ", " << text.size() + key.size() << ", " << key.size() << ", "
                    << value.size() << "},\n";
            text += key;
            text += value;
            longest = std::max(longest, key.size());
            any = true;
            ++kept;
        }
        if (!any) entries << "    {0, 0, 0, 0},\n";  // never matched: an empty key matches no text's start
        entries << "};\nconstexpr TableDict " << name << "{" << name << "Entries, " << longest << ", kText};\n\n";
    }
    out << "constexpr char kText[] =";
    // Lines of some forty characters, each cut between two.
    for (std::size_t at = 0, next; at < text.size(); at = next) {
        next = std::min(text.size(), at + 120);
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        out << "\n    " << Quoted(text.substr(at, next - at));
    }
    out << ";\n\n" << entries.str();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (std::size_t s = 0; s < tables[t].chain.size(); ++s) {
            out << "constexpr TableDict kGroup" << t << '_' << s << "[] = {";
            for (const Entries* dict : tables[t].chain[s]) out << names[dict] << ", ";
            out << "};\n";
        }
        out << "constexpr TableStage kChain" << t << "[] = {";
        for (std::size_t s = 0; s < tables[t].chain.size(); ++s) out << "{kGroup" << t << '_' << s << "}, ";
        out << "};\n\n";
    }
    out << "constexpr ScriptTable kTables[] = {\n";
    for (std::size_t t = 0; t < tables.size(); ++t)
        out << "    {\"" << tables[t].config << "\", " << names[tables[t].segmentation] << ", kChain" << t << "},\n";
    out << "};\n\nconstexpr char32_t kCharacters[] = {";
    std::size_t column = 0;
    for (const char32_t c : characters) {
        if (c < 0x80) continue;
        out << (column++ % 12 == 0 ? "\n    " : " ") << "0x" << std::hex << static_cast<unsigned>(c) << std::dec << ',';
    }
    out << "\n};\n\n}  // namespace\n\n"
           "std::span<const char32_t> TabledCharacters() { return kCharacters; }\n\n"
           "std::string_view AsciiInKeys() { return "
        << Quoted(std::string(tabulator.Joined().begin(), tabulator.Joined().end())) << "; }\n\n"
           "const ScriptTable* TableOf(std::string_view config) {\n"
           "    for (const ScriptTable& table : kTables)\n"
           "        if (table.config == config) return &table;\n"
           "    return nullptr;\n"
           "}\n\n}  // namespace lunova::present\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = "make_script_tables";
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT OPENCC_DATA FILE...\n", program);
        return 2;
    }
    // ASCII passes through OpenCC as it is, but for the keys that hold some.
    std::set<char32_t> written;
    for (char32_t c = 1; c < 0x80; ++c) written.insert(c);
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read %s\n", program, argv[i]);
            return 1;
        }
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const char32_t c : CodePoints(text))
            if (c >= 0x80) written.insert(c);
    }
    try {
        Tabulator tabulator;
        std::vector<Tabulated> tables;
        for (const Script script : kTraditionalScripts) tables.push_back(tabulator.Open(argv[2], OpenCCConfigOf(script)));
        const std::set<char32_t> characters = tabulator.Closed(written);
        std::size_t kept = 0;
        const std::string source = Source(tabulator, tables, characters, kept);
        std::printf("%s: %zu characters, %zu entries\n", program, characters.size(), kept);
        // Any source edited brings the tables up again: the same tables leave
        // the file as it is, and nothing compiles anew.
        std::ifstream old(argv[1], std::ios::binary);
        const std::string was{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
        if (was == lunova::calendar::GeneratedSourceText(program, source)) return 0;
        return lunova::calendar::WriteGeneratedSource(program, argv[1], source);
    } catch (const opencc::Exception& failure) {
        std::fprintf(stderr, "%s: OpenCC: %s\n", program, failure.what());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", program, failure.what());
    }
    return 1;
}
