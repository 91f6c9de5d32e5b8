#include "DayChooser.h"

#include "LunarDate.h"
#include "MonthTable.h"
#include "NameList.h"
#include "OfficerGods.h"
#include "Sexagenary.h"
#include "SolarMonth.h"
#include "SolarTermTable.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

// Whole names only: 嫁 is not found in "嫁娶 祭祀".
bool Names(std::string_view list, std::string_view wanted) {
    return AnyName(list, [wanted](std::string_view name) { return name == wanted; });
}

bool Suits(const MonthTableEntry& texts, const DayChoice& choice) {
    return std::all_of(choice.activities.begin(), choice.activities.end(), [&](const std::string& activity) {
        return Names(texts.yi, activity) && !(choice.notAmongJi && Names(texts.ji, activity));
    });
}

// Whether the month table's texts suit the choice, by the solar month's branch
// and the day's place in the cycle: 720 answers that every day then looks up.
using SuitingTexts = std::array<std::array<bool, 60>, 12>;

SuitingTexts TextsThatSuit(const DayChoice& choice) {
    SuitingTexts suits{};
    for (int branch = 0; branch < 12; ++branch)
        for (int cycle = 0; cycle < 60; ++cycle)
            suits[static_cast<std::size_t>(branch)][static_cast<std::size_t>(cycle)] =
                Suits(MonthTableLookup(branch, StemBranch{cycle}), choice);
    return suits;
}

// The day branches whose clash falls on one of the animals: a 申 day clashes 虎.
std::array<bool, 12> ClashingBranches(const std::vector<int>& animals) {
    std::array<bool, 12> clashing{};
    for (const int animal : animals)
        if (animal >= 0 && animal < 12) clashing[static_cast<std::size_t>((animal + 6) % 12)] = true;
    return clashing;
}

// The solar month a day lies in, opened by the last even term on or before it
// as the engine's months are, and the day the next one opens.
struct MonthSpan {
    int branch = 0;
    sys_days next;
};

std::optional<MonthSpan> MonthSpanOf(sys_days day) {
    const auto term = TermInProgress(day);
    if (!term) return std::nullopt;
    const int opening = term->index - term->index % 2;
    const auto next = FindTabulatedTerm(term->year, opening + 2);
    if (!next) return std::nullopt;
    return MonthSpan{MonthBranchOpenedBy(opening), next->day};
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        characters.push_back(text.substr(start, i - start));
        start = i;
    }
    return characters;
}

// How many characters of `a` are found in `b`, each of b's used once.
std::size_t SharedCharacters(const std::vector<std::string_view>& a, std::vector<std::string_view> b) {
    std::size_t shared = 0;
    for (const std::string_view c : a) {
        const auto found = std::find(b.begin(), b.end(), c);
        if (found == b.end()) continue;
        ++shared;
        b.erase(found);
    }
    return shared;
}

}  // namespace

std::vector<sys_days> ChosenDates(const DayChoice& choice) {
    std::vector<sys_days> chosen;
    const sys_days first = std::max(choice.first, kFirstAlmanacDay);
    const sys_days last = std::min(choice.last, kLastAlmanacDay);
    if (first > last) return chosen;
    const SuitingTexts suits = TextsThatSuit(choice);
    const std::array<bool, 12> clashing = ClashingBranches(choice.avoidClash);

    // Month by month, so that the month's branch is read once.
    for (sys_days day = first; day <= last;) {
        const auto month = MonthSpanOf(day);
        if (!month) break;
        const sys_days end = std::min(month->next - days{1}, last);
        if (end < day) break;  // a month that did not move on would never end the walk
        const auto& suitsInMonth = suits[static_cast<std::size_t>(month->branch)];
        for (; day <= end; day += days{1}) {
            const StemBranch sb = DayStemBranch(day);
            if (clashing[static_cast<std::size_t>(sb.Branch())]) continue;
            if (!suitsInMonth[static_cast<std::size_t>(sb.cycle)]) continue;
            if (choice.weekendsOnly && weekday{day}.iso_encoding() < 6) continue;
            if (choice.huangdaoOnly && !OfficerGodOn(month->branch, sb.Branch()).huangdao) continue;
            chosen.push_back(day);
        }
    }
    return chosen;
}

std::optional<AlmanacEntry> EntryOfDay(sys_days day) { return Almanac().EntryFor(day); }

bool IsStockPhrase(std::string_view name) { return name == "诸事不宜" || name == "馀事勿取"; }

const std::vector<std::string_view>& KnownActivities() {
    static const std::vector<std::string_view> known = [] {
        std::vector<std::string_view> names;
        std::unordered_set<std::string_view> seen;
        const auto add = [&](std::string_view name) {
            if (!IsStockPhrase(name) && seen.insert(name).second) names.push_back(name);
            return false;
        };
        for (const MonthTableEntry& row : kMonthTableRows) {
            AnyName(row.yi, add);
            AnyName(row.ji, add);
        }
        return names;
    }();
    return known;
}

std::vector<std::string_view> NearestActivities(std::string_view name, std::size_t count) {
    struct Candidate {
        std::size_t shared;
        std::size_t lengthApart;
        std::size_t order;
        std::string_view name;
    };
    const auto wanted = Characters(name);
    const auto& known = KnownActivities();
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < known.size(); ++i) {
        const auto characters = Characters(known[i]);
        const std::size_t shared = SharedCharacters(wanted, characters);
        if (shared == 0) continue;  // a name with nothing in common is no suggestion
        const std::size_t apart = characters.size() > wanted.size() ? characters.size() - wanted.size()
                                                                    : wanted.size() - characters.size();
        candidates.push_back({shared, apart, i, known[i]});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.shared != b.shared) return a.shared > b.shared;
        if (a.lengthApart != b.lengthApart) return a.lengthApart < b.lengthApart;
        return a.order < b.order;
    });
    std::vector<std::string_view> nearest;
    for (std::size_t i = 0; i < candidates.size() && i < count; ++i) nearest.push_back(candidates[i].name);
    return nearest;
}

std::optional<int> ZodiacBranchNamed(std::string_view animal) {
    for (int branch = 0; branch < 12; ++branch)
        if (ZodiacAnimal(branch) == animal) return branch;
    return std::nullopt;
}

std::optional<int> ZodiacBranchOfBirth(sys_days born) {
    const auto lunar = LunarDateOf(born);
    if (!lunar) return std::nullopt;
    return YearStemBranch(lunar->year).Branch();
}

}  // namespace lunova::calendar
