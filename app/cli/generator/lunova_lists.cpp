// Writes, at build time, what is made of lunova's own lists: the bash
// completion (its commands and options, the formats, the kinds of a calendar
// feed, every activity the almanac knows, the everyday words and the animals,
// each in every script, as lunova writes them) and
// the manual page's synopsis, its commands, and its lists of formats and of the kinds. Each is a template
// with a marker or more in its place.
//   lunova_lists completion TEMPLATE OUTPUT
//   lunova_lists manual TEMPLATE OUTPUT
#include "CalendarFeed.h"
#include "Commands.h"
#include "KnownActivities.h"
#include "OneOf.h"
#include "EverydayWords.h"
#include "HolidayRegion.h"
#include "ScriptText.h"
#include "Sexagenary.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace lunova;

std::string Utf8(const QString& text) { return text.toStdString(); }

std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// The names of a list of choices, as the completion offers them: "tsv json ics".
template <class Choices>
std::string ChoiceWords(const Choices& choices) {
    return Utf8(cli::ChoiceNames(choices).join(' '));
}

// The words in the script, as lunova writes them.
std::vector<std::string> InScript(const std::vector<std::string>& words, const present::ScriptConverter& converter) {
    std::vector<std::string> converted;
    for (const std::string& word : words) converted.push_back(converter.Convert(word));
    return converted;
}

std::string OptionWord(const cli::CommandOption& option) { return "--" + Utf8(option.name); }

// The case of the completion that offers the option's values, the option
// given to `command` (empty before the command).
void OptionValuesCase(std::ostringstream& out, const std::string& command, const cli::CommandOption& option,
                      const std::vector<cli::FormatChoice>& formats) {
    std::string values;
    bool files = false;
    bool commaList = false;
    switch (option.values) {
        case cli::OptionValues::None: return;
        case cli::OptionValues::Date:
        case cli::OptionValues::Text: break;
        case cli::OptionValues::Activity: values = "$activities"; break;
        case cli::OptionValues::ActivityOrWord: values = "$activities $everyday"; break;
        case cli::OptionValues::Animal: values = "$animals"; break;
        case cli::OptionValues::Format: values = ChoiceWords(formats); break;
        case cli::OptionValues::File: files = true; break;
        case cli::OptionValues::Script: values = ChoiceWords(present::Scripts()); break;
        case cli::OptionValues::Region: values = ChoiceWords(calendar::Regions()); break;
        case cli::OptionValues::FeedKinds:
            values = ChoiceWords(present::FeedKinds());
            commaList = true;
            break;
    }
    out << "        \"" << command << ' ' << OptionWord(option) << "\")\n";
    if (files) out << "            compopt -o filenames 2>/dev/null\n"
                      "            mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n";
    // The word after the last comma, from the kinds not given before it; no
    // blank after it, so that another comma may follow.
    else if (commaList) out << "            local given=\"\" kind left=\"\"\n"
                               "            [[ $cur == *,* ]] && given=${cur%,*},\n"
                               "            for kind in " << values << "; do\n"
                               "                [[ ,$given == *,\"$kind\",* ]] || left+=\" $kind\"\n"
                               "            done\n"
                               "            mapfile -t COMPREPLY < <(compgen -P \"$given\" -W \"$left\" -- \"${cur##*,}\")\n"
                               "            [[ -n $given ]] && compopt -o nospace 2>/dev/null\n";
    else if (values.empty()) out << "            COMPREPLY=()\n";
    else out << "            mapfile -t COMPREPLY < <(compgen -W \"" << values << "\" -- \"$cur\")\n";
    out << "            return ;;\n";
}

// What the completion knows before it finds the command: the shared options
// that take a value, whose value is no command (lunova --script tw day).
std::string CompletionShared() {
    std::vector<std::string> valued;
    for (const cli::CommandOption& option : cli::SharedOptions())
        if (!option.valueName.isEmpty()) valued.push_back(OptionWord(option));
    return "    local shared_valued=\"" + Join(valued) + "\"";
}

// The completion's lists, in the script lunova writes (its --script, else the
// locale's, as lunova chooses it), each command's words (its options, and the
// actions of one that takes them), and the values of each command's options.
std::string CompletionLists() {
    std::vector<std::string> activities, everyday, animals, commands, sharing;
    for (const std::string_view name : calendar::KnownActivities()) activities.emplace_back(name);
    for (const calendar::EverydayWord& word : calendar::EverydayWords()) everyday.emplace_back(word.word);
    for (int branch = 0; branch < 12; ++branch) animals.emplace_back(calendar::ZodiacAnimal(branch));
    const QStringList without = cli::CommandsWithoutSharedOptions();
    for (const cli::Command& command : cli::Commands()) {
        commands.push_back(Utf8(command.name));
        if (!without.contains(command.name)) sharing.push_back(Utf8(command.name));
    }
    // The option whose values are the scripts, which the completion reads to
    // offer names as lunova would write them.
    const std::string scriptOption = OptionWord(cli::ScriptOption());

    std::ostringstream out;
    out << "    # The script lunova writes in: its " << scriptOption << ", else the first of LC_ALL,\n"
           "    # LC_MESSAGES and LANG that is set, as the C library reads them.\n"
           "    local script=\"\" j\n"
           "    for ((j = 1; j < COMP_CWORD; j++)); do\n"
           "        case ${COMP_WORDS[j]} in\n"
           "            --) break ;;\n"
           "            " << scriptOption << "=*) script=${COMP_WORDS[j]#*=} ;;\n"
           "            " << scriptOption << ")\n"
           "                ((j + 1 < COMP_CWORD)) && script=${COMP_WORDS[j + 1]}\n"
           "                [[ $script == = ]] && ((j + 2 < COMP_CWORD)) && script=${COMP_WORDS[j + 2]} ;;\n"
           "        esac\n"
           "    done\n"
           "    if [[ -z $script || $script == = ]]; then\n"
           "        case ${LC_ALL:-${LC_MESSAGES:-$LANG}} in\n";
    for (const present::LocaleScript& locale : present::LocaleScripts())
        out << "            " << locale.prefix << "*) script=" << present::ScriptName(locale.script) << " ;;\n";
    out << "        esac\n"
           "    fi\n\n"
           "    # Every activity the almanac knows but its stock phrases (诸事不宜, 馀事勿取),\n"
           "    # which name nothing a person does; the everyday words find takes for them\n"
           "    # (搬家: 移徙 and 入宅); the animals.\n"
           "    local activities everyday animals\n"
           "    case $script in\n";
    for (const present::ScriptChoice& choice : present::Scripts()) {
        if (choice.script == present::Script::Simplified) continue;
        const present::ScriptConverter converter(choice.script);
        out << "        " << choice.name << ")\n"
            << "            activities=\"" << Join(InScript(activities, converter)) << "\"\n"
            << "            everyday=\"" << Join(InScript(everyday, converter)) << "\"\n"
            << "            animals=\"" << Join(InScript(animals, converter)) << "\" ;;\n";
    }
    out << "        *)\n"
        << "            activities=\"" << Join(activities) << "\"\n"
        << "            everyday=\"" << Join(everyday) << "\"\n"
        << "            animals=\"" << Join(animals) << "\" ;;\n"
        << "    esac\n\n";

    std::vector<std::string> overview{"--help", "-h", "--version"};
    for (const cli::CommandOption& option : cli::SharedOptions()) overview.push_back(OptionWord(option));
    out << "    local words actions=\"\"\n"
        << "    case $command in\n"
        << "        \"\")\n"
        << "            if [[ $cur == -* ]]; then words=\"" << Join(overview) << "\"\n"
        << "            elif [[ -n $shared_given ]]; then words=\"" << Join(sharing) << "\"\n"
        << "            else words=\"" << Join(commands) << "\"; fi ;;\n";
    for (const cli::Command& command : cli::Commands()) {
        std::vector<std::string> words;
        for (const cli::CommandOption& option : command.options) words.push_back(OptionWord(option));
        words.insert(words.end(), {"--help", "-h"});
        std::vector<std::string> actions;
        for (const QString& action : command.actions) actions.push_back(Utf8(action));
        out << "        " << Utf8(command.name) << ") words=\"" << Join(words) << '"';
        if (!actions.empty()) out << "; actions=\"" << Join(actions) << '"';
        out << " ;;\n";
    }
    out << "        *) COMPREPLY=(); return ;;\n"
        << "    esac\n\n"
        << "    # An option shortened to the start of one of the command's alone\n"
           "    # stands for it, as lunova reads it (--form for --format).\n"
           "    if [[ $prev == --?* && \" $words \" != *\" $prev \"* ]]; then\n"
           "        local option matches=()\n"
           "        for option in $words; do\n"
           "            [[ $option == \"$prev\"?* ]] && matches+=(\"$option\")\n"
           "        done\n"
           "        ((${#matches[@]} == 1)) && prev=${matches[0]}\n"
           "    fi\n\n"
        << "    case \"$command $prev\" in\n";
    for (const cli::CommandOption& option : cli::SharedOptions()) OptionValuesCase(out, "", option, {});
    for (const cli::Command& command : cli::Commands())
        for (const cli::CommandOption& option : command.options)
            OptionValuesCase(out, Utf8(command.name), option, command.formats);
    out << "    esac";
    return out.str();
}

// Text for the manual page: a backslash and a hyphen as roff writes them, and
// no word broken at the end of a line (the keys read badly hyphenated).
std::string Roff(std::string_view text) {
    std::string out;
    bool wordStarts = true;
    for (const char c : text) {
        if (wordStarts && c != ' ') out += "\\%";
        wordStarts = c == ' ';
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    return out;
}

// A list of names and what each stands for, as the manual page's paragraph:
// each name in bold, the first followed by `firstNote` where there is one.
struct ManualItem {
    std::string_view name;
    std::string help;
};

std::string ManualItems(const std::vector<ManualItem>& items, std::string_view firstNote = {}) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0 && !firstNote.empty()) out += ".B " + Roff(items[i].name) + '\n' + std::string(firstNote) + ": ";
        else out += ".BR " + Roff(items[i].name) + " :\n";
        out += Roff(items[i].help);
        out += i + 1 < items.size() ? ";\n" : ".";
    }
    return out;
}

// The paragraph of a command's --format: each format, the first its default, with what it writes.
std::string ManualFormats(const std::vector<cli::FormatChoice>& formats) {
    std::vector<ManualItem> items;
    for (const cli::FormatChoice& format : formats) items.push_back({format.name, format.help()});
    return ManualItems(items, "(the default)");
}

// The paragraph of export's --only: each kind with what it holds.
std::string ManualFeedKinds() {
    std::vector<ManualItem> items;
    for (const present::FeedKindChoice& kind : present::FeedKinds()) items.push_back({kind.name, std::string(kind.help)});
    return ManualItems(items);
}

// A word of a usage line as roff: the brackets around it in roman, an
// option in bold, an argument in italic; no word broken at the end of a line.
std::string RoffWord(std::string_view word) {
    std::string out;
    for (const char c : word) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

// The manual page's synopsis of a command's form: `.SY "lunova dates add"`
// (the command and the action it is given), each word after it on a line
// of its own but arguments that follow each other bare, which share one.
std::string SynopsisForm(const cli::Command& command, const QStringList& form) {
    QStringList words = form.join(' ').split(' ', Qt::SkipEmptyParts);
    std::string name = "lunova " + Utf8(command.name);
    while (!words.isEmpty() && command.actions.contains(words.front())) name += ' ' + Utf8(words.takeFirst());
    std::string out = ".SY \"" + name + "\"\n";
    std::string arguments;  // bare arguments waiting for their line
    const auto flush = [&] {
        if (!arguments.empty()) out += ".I" + arguments + '\n';
        arguments.clear();
    };
    for (const QString& text : words) {
        const std::string word = Utf8(text);
        const std::size_t coreStart = word.find_first_not_of('[');
        const std::size_t coreEnd = word.find_last_not_of(']') + 1;
        const std::string open = word.substr(0, coreStart);
        const std::string core = word.substr(coreStart, coreEnd - coreStart);
        const std::string close = word.substr(coreEnd);
        if (core == "|") {
            flush();
            out += "|\n";
            continue;
        }
        const char face = core.front() == '-' ? 'B' : 'I';
        if (open.empty() && close.empty() && face == 'I') {
            arguments += " \\%" + RoffWord(core);
            continue;
        }
        flush();
        if (!open.empty()) out += std::string(".R") + face + " \\%" + open + ' ' + RoffWord(core);
        else out += std::string(".") + face + (close.empty() ? "" : "R") + " \\%" + RoffWord(core);
        if (!close.empty()) out += ' ' + close;
        out += '\n';
    }
    flush();
    return out + ".YS";
}

// The manual page's synopsis: every form of every command.
std::string ManualSynopsis() {
    std::string out;
    for (const cli::Command& command : cli::Commands())
        for (const QStringList& form : command.manualSynopsis.empty() ? command.usage : command.manualSynopsis) {
            if (!out.empty()) out += '\n';
            out += SynopsisForm(command, form);
        }
    return out;
}

bool Replace(std::string& text, const std::string& marker, const std::string& with) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return false;
    text.replace(at, marker.size(), with);
    return true;
}

// The manual page's COMMANDS: each command's entry, in the list's order, the
// list of its formats where the entry describes --format. Nothing, and a
// message, when a command that takes --format has no place for its list.
std::optional<std::string> ManualCommands() {
    std::string out;
    for (const cli::Command& command : cli::Commands()) {
        std::string entry(command.manual);
        const bool takesFormat = std::any_of(command.options.begin(), command.options.end(), [](const auto& option) {
            return option.values == cli::OptionValues::Format;
        });
        if (takesFormat && !Replace(entry, "%LUNOVA_FORMATS%", ManualFormats(command.formats))) {
            std::cerr << "lunova_lists: the manual entry of " << Utf8(command.name) << " lacks %LUNOVA_FORMATS%\n";
            return std::nullopt;
        }
        out += entry;
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: lunova_lists completion|manual TEMPLATE OUTPUT\n";
        return 2;
    }
    const std::string what = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in) {
        std::cerr << "lunova_lists: cannot read " << argv[2] << '\n';
        return 1;
    }
    bool replaced = true;
    if (what == "completion") {
        replaced = Replace(text, "%LUNOVA_SHARED%", CompletionShared()) &&
                   Replace(text, "%LUNOVA_LISTS%", CompletionLists());
    } else if (what == "manual") {
        const std::optional<std::string> commands = ManualCommands();
        if (!commands) return 1;
        replaced = Replace(text, "%LUNOVA_SYNOPSIS%", ManualSynopsis()) &&
                   Replace(text, "%LUNOVA_COMMANDS%", *commands) &&
                   Replace(text, "%LUNOVA_FEED_KINDS%", ManualFeedKinds());
    } else {
        std::cerr << "lunova_lists: not completion or manual: " << what << '\n';
        return 2;
    }
    if (!replaced) {
        std::cerr << "lunova_lists: " << argv[2] << " lacks a marker\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "lunova_lists: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
