#include "Holidays.h"

#include "AlmanacRange.h"
#include "RuledHolidays.h"
#include "ShortDate.h"
#include "Utf8.h"

#include <algorithm>

namespace lunova::calendar {

using namespace std::chrono;

// The carried holiday file, compiled in from data/holidays_cn.tsv.
extern const std::string_view kBuiltInHolidayText;

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(Trimmed(line.substr(start, tab == std::string_view::npos ? tab : tab - start)));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// A column quoted in a message, when it is short and printable; the file may
// hold anything, and a message goes to a terminal.
std::string Quoted(std::string_view field, std::string_view otherwise) {
    if (field.size() > 40 || !IsPrintableUtf8(field)) return std::string(otherwise);
    return "“" + std::string(field) + "”";
}

// A day's line, or why it is none.
std::string ReadLine(std::string_view line, HolidayDay& day) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 3 && fields.size() != 4)
        return "expected three columns parted by tabs: 公历, 休班, 假日, and a fourth, 地区 (cn, hk or tw), "
               "for a line not the mainland's";
    const auto date = ParseIsoDate(fields[0]);
    if (!date) return Quoted(fields[0], "the first column") + " is not a date as YYYY-MM-DD";
    if (fields[1] == "休") day.shift = Shift::Off;
    else if (fields[1] == "班") day.shift = Shift::Work;
    else return "the second column is " + Quoted(fields[1], "something else") + ", not 休 or 班";
    if (fields[2].empty()) return "the holiday's name is missing";
    if (!IsPrintableUtf8(fields[2])) return "the holiday's name holds a control character or is not UTF-8";
    if (fields.size() == 4 && !fields[3].empty()) {
        const auto region = RegionNamed(fields[3]);
        if (!region) return "the fourth column is " + Quoted(fields[3], "something else") + ", not cn, hk or tw";
        day.region = *region;
    }
    day.day = sys_days{*date};
    day.holiday = fields[2];
    return {};
}

void SortAndKeepLast(std::vector<HolidayDay>& days) {
    // Stable, so that of two lines for one day the later one stays.
    std::stable_sort(days.begin(), days.end(), [](const HolidayDay& a, const HolidayDay& b) { return a.day < b.day; });
    std::vector<HolidayDay> kept;
    kept.reserve(days.size());
    for (HolidayDay& day : days) {
        if (!kept.empty() && kept.back().day == day.day) kept.back() = std::move(day);
        else kept.push_back(std::move(day));
    }
    days = std::move(kept);
}

}  // namespace

std::string_view ShiftName(Shift shift) {
    switch (shift) {
        case Shift::Off: return "休";
        case Shift::Work: return "班";
        case Shift::None: break;
    }
    return "";
}

HolidayLines ReadHolidayLines(std::string_view text) {
    HolidayLines read;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark, as some editors write
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty() || line.front() == '#') continue;
        if (number == 1 && line.substr(0, line.find('\t')) == "公历") continue;
        HolidayDay day;
        std::string why = ReadLine(line, day);
        if (why.empty()) {
            read.days.push_back(std::move(day));
            continue;
        }
        if (read.linesNotTaken++ < kHolidayLineErrorsTold) read.errors.push_back({number, std::move(why)});
    }
    return read;
}

std::string HolidayLineText(const HolidayDay& day) {
    std::string line = IsoDateText(year_month_day{day.day}) + '\t' + std::string(ShiftName(day.shift)) + '\t' + day.holiday;
    // The mainland's lines keep the three columns that every file has had.
    if (day.region != Region::Mainland) line += '\t' + std::string(RegionName(day.region));
    return line + '\n';
}

const HolidaySchedule& HolidaySchedule::BuiltIn(Region region) {
    const auto ruled = [region] {
        return HolidaySchedule(RuledHolidays(region, kFirstAlmanacYear, kLastAlmanacYear), region);
    };
    switch (region) {
        case Region::HongKong: {
            static const HolidaySchedule hongKong = ruled();
            return hongKong;
        }
        case Region::Taiwan: {
            static const HolidaySchedule taiwan = ruled();
            return taiwan;
        }
        case Region::Mainland: break;
    }
    static const HolidaySchedule carried{ReadHolidayLines(kBuiltInHolidayText).days};
    return carried;
}

HolidaySchedule::HolidaySchedule(std::vector<HolidayDay> days, Region region) : days_(std::move(days)), region_(region) {
    SortAndKeepLast(days_);
    for (const HolidayDay& day : days_) years_.insert(static_cast<int>(year_month_day{day.day}.year()));
}

HolidaySchedule HolidaySchedule::OverriddenBy(std::vector<HolidayDay> days) const {
    std::vector<HolidayDay> all = days_;
    all.insert(all.end(), std::make_move_iterator(days.begin()), std::make_move_iterator(days.end()));
    return HolidaySchedule(std::move(all), region_);
}

HolidaySchedule::Entry HolidaySchedule::Of(sys_days day) const {
    const auto found =
        std::lower_bound(days_.begin(), days_.end(), day, [](const HolidayDay& d, sys_days wanted) { return d.day < wanted; });
    if (found == days_.end() || found->day != day) return {};
    return {found->shift, found->holiday};
}

bool HolidaySchedule::Announced(year y) const { return years_.contains(static_cast<int>(y)); }

bool HolidaySchedule::DayOff(sys_days day) const {
    switch (Of(day).shift) {
        case Shift::Off: return true;
        case Shift::Work: return false;
        case Shift::None: break;
    }
    const unsigned weekday = std::chrono::weekday{day}.iso_encoding();
    return weekday >= 6;
}

std::set<std::string_view> HolidayNames(const HolidaySchedule& schedule) {
    std::set<std::string_view> names;
    for (const HolidayDay& day : schedule.Days()) names.insert(day.holiday);
    return names;
}

}  // namespace lunova::calendar
