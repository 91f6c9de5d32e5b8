#include "HolidayNotice.h"

#include "DateCn.h"
#include "LunarDate.h"
#include "Utf8.h"

#include <algorithm>
#include <optional>
#include <set>

namespace lunova::calendar {

using namespace std::chrono;

namespace {

// The notice's characters with blanks dropped and full-width forms made
// half-width, each beside the character as written, which a message quotes.
struct NoticeText {
    std::u32string plain;
    std::u32string written;
};

bool Blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\v' || c == U'\f' || c == 0x3000 || c == 0xA0 ||
           c == 0xFEFF || c == 0x200B;
}

char32_t Plain(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;  // full-width ASCII: ０, ：, （, ，, ～, －
    switch (c) {
        case 0x2014: case 0x2013: case 0x2012: case 0x2015: case 0x2212: case 0x301C: case U'~': return U'-';
        case 0xFE50: case 0xFF64: return U'、';
        case U';': return U'。';  // ；, where an item runs its sentences on
        default: return c;
    }
}

std::optional<NoticeText> Decoded(std::string_view text) {
    NoticeText decoded;
    while (!text.empty()) {
        const std::size_t size = Utf8CharacterSize(text);
        if (size == 0) return std::nullopt;
        const char32_t c = Utf8CodePoint(text);
        text.remove_prefix(size);
        if (Blank(c)) continue;
        decoded.plain.push_back(Plain(c));
        decoded.written.push_back(c);
    }
    return decoded;
}

std::string Utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) AppendUtf8(bytes, c);
    return bytes;
}

bool Digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A stretch of the notice: [begin, end) of its characters.
struct Span {
    std::size_t begin = 0, end = 0;
};

// Why reading stopped, and where.
struct Refusal {
    Span where;
    std::string why;
};

class Reader {
public:
    Reader(const NoticeText& text, int year) : text_(text), s_(text.plain), year_(year) {}

    std::optional<Refusal> Item(Span item, bool last, std::vector<HolidayDay>& days);

private:
    struct Date {
        std::optional<int> year;
        int month = 0, day = 0;
        std::optional<unsigned> weekday;  // ISO: 1 Monday … 7 Sunday
    };
    struct SentenceDays {
        std::vector<sys_days> off, work;
    };

    bool At(std::size_t& at, std::size_t end, std::u32string_view word) const {
        if (at + word.size() > end || s_.compare(at, word.size(), word) != 0) return false;
        at += word.size();
        return true;
    }
    std::optional<int> Number(std::size_t& at, std::size_t end) const {
        if (at >= end || !Digit(s_[at])) return std::nullopt;
        int n = 0;
        while (at < end && Digit(s_[at]) && n < 100000) n = n * 10 + static_cast<int>(s_[at++] - U'0');
        return n;
    }
    bool Contains(Span span, std::u32string_view word) const {
        const std::size_t found = s_.find(word, span.begin);
        return found != std::u32string::npos && found + word.size() <= span.end;
    }

    std::optional<std::string> ReadDate(std::size_t& at, std::size_t end, const Date* before, Date& date) const;
    std::optional<std::string> Clause(Span clause, SentenceDays& got, std::size_t& countedOff) const;
    std::optional<std::string> Sentence(Span sentence, SentenceDays& got) const;
    std::optional<sys_days> DayOf(const Date& date, int year, std::string& why) const;

    const NoticeText& text_;
    const std::u32string& s_;
    int year_;
};

std::optional<unsigned> WeekdayNamed(char32_t c) {
    static constexpr std::u32string_view names = U"一二三四五六日天";
    const std::size_t found = names.find(c);
    if (found == std::u32string_view::npos) return std::nullopt;
    return std::min<unsigned>(static_cast<unsigned>(found) + 1, 7);
}

// [YYYY年][M月]D日, then what brackets tell of it: a weekday (周三, 星期三)
// among other words (农历除夕), which are passed over.
std::optional<std::string> Reader::ReadDate(std::size_t& at, std::size_t end, const Date* before, Date& date) const {
    std::optional<int> n = Number(at, end);
    if (!n) return "a date was expected";
    if (At(at, end, U"年")) {
        date.year = *n;
        n = Number(at, end);
        if (!n) return "a month was expected after the year";
    }
    if (At(at, end, U"月")) {
        date.month = *n;
        n = Number(at, end);
        if (!n) return "a day was expected after the month";
    } else if (before && !date.year) {
        date.month = before->month;
    } else {
        return "a month was expected";
    }
    if (!At(at, end, U"日") && !At(at, end, U"号")) return "日 was expected after the day";
    date.day = *n;
    if (At(at, end, U"(")) {
        const std::size_t close = s_.find(U')', at);
        if (close == std::u32string::npos || close >= end) return "a bracket is not closed";
        for (std::size_t part = at; part < close;) {
            std::size_t stop = part;
            while (stop < close && s_[stop] != U'、' && s_[stop] != U',') ++stop;
            std::size_t word = part;
            if (At(word, stop, U"星期") || At(word, stop, U"周") || At(word, stop, U"礼拜")) {
                if (word + 1 != stop || !WeekdayNamed(s_[word])) return "the weekday in brackets does not read";
                date.weekday = WeekdayNamed(s_[word]);
            }
            part = stop + 1;
        }
        at = close + 1;
    }
    return std::nullopt;
}

std::optional<sys_days> Reader::DayOf(const Date& date, int year, std::string& why) const {
    const year_month_day ymd{std::chrono::year{date.year.value_or(year)}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    if (!ymd.ok()) {
        why = "there is no day " + std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
        return std::nullopt;
    }
    const sys_days found{ymd};
    if (date.weekday && weekday{found}.iso_encoding() != *date.weekday) {
        why = std::to_string(date.month) + "月" + std::to_string(date.day) + "日 is a " +
              std::string(WeekdayName(weekday{found}.iso_encoding())) + " in " + std::to_string(int(ymd.year())) +
              ", not a " + std::string(WeekdayName(*date.weekday));
        return std::nullopt;
    }
    const int y = int(ymd.year());
    if (y != year_ && !(y == year_ - 1 && date.month == 12)) {
        why = "the day is not in " + std::to_string(year_);
        return std::nullopt;
    }
    return found;
}

// One clause, between commas: days and what they are, a count (共8天), or
// words that name no day (与周末连休, 不调休).
std::optional<std::string> Reader::Clause(Span clause, SentenceDays& got, std::size_t& countedOff) const {
    std::size_t at = clause.begin;
    const std::size_t end = clause.end;
    const auto count = [&](std::size_t& from) -> std::optional<std::string> {
        At(from, end, U"共计") || At(from, end, U"共");
        const std::optional<int> n = Number(from, end);
        if (!n || !At(from, end, U"天")) return "a count of days (共N天) does not read";
        if (from != end) return "words after the count of days do not read";
        const std::size_t off = got.off.size() - countedOff;
        if (off == 0) return "a count of days without the days it counts";
        if (static_cast<std::size_t>(*n) != off)
            return "the count says " + std::to_string(*n) + " days, the dates give " + std::to_string(off);
        countedOff = got.off.size();
        return std::nullopt;
    };
    if (at < end && (Digit(s_[at]) || s_[at] == U'共')) {
        if (!Digit(s_[at]) || s_.compare(at, 1, U"共") == 0) return count(at);
        // A count alone (放假1天 reads below); else days.
        std::vector<std::pair<sys_days, sys_days>> ranges;
        std::optional<Date> last;
        for (;;) {
            Date first;
            if (auto why = ReadDate(at, end, last ? &*last : nullptr, first)) return why;
            Date through = first;
            bool range = false;
            if (At(at, end, U"至") || At(at, end, U"-")) {
                range = true;
                through = Date{};
                if (auto why = ReadDate(at, end, &first, through)) return why;
            }
            // A range into January without years is 元旦's: its December days are the year before's.
            const bool intoJanuary = range && through.month < first.month;
            const int firstYear = first.year.value_or(intoJanuary && !through.year ? year_ - 1 : year_);
            const int throughYear = through.year.value_or(first.year ? *first.year + (intoJanuary ? 1 : 0) : year_);
            std::string why;
            const std::optional<sys_days> from = DayOf(first, firstYear, why);
            if (!from) return why;
            const std::optional<sys_days> to = DayOf(through, throughYear, why);
            if (!to) return why;
            if (*to < *from) return "the range ends before it begins";
            if (*to - *from > days{31}) return "a range of more than a month";
            ranges.emplace_back(*from, *to);
            last = through;
            if (!At(at, end, U"、")) break;
        }
        std::vector<sys_days>* into = nullptr;
        if (At(at, end, U"上班")) into = &got.work;
        else if (At(at, end, U"放假调休") || At(at, end, U"调休放假") || At(at, end, U"放假") || At(at, end, U"补休") ||
                 At(at, end, U"调休"))
            into = &got.off;
        else return "the dates are followed by neither 放假 nor 上班";
        for (const auto& [from, to] : ranges)
            for (sys_days d = from; d <= to; d += days{1}) into->push_back(d);
        if (into == &got.off) {
            At(at, end, U"调休");
            if (at < end && (Digit(s_[at]) || s_[at] == U'共')) return count(at);
        }
        if (at != end && std::any_of(s_.begin() + at, s_.begin() + end, Digit)) return "words after the dates do not read";
        return std::nullopt;
    }
    if (std::any_of(s_.begin() + at, s_.begin() + end, Digit)) return "a clause with numbers that name no day";
    return std::nullopt;
}

std::optional<std::string> Reader::Sentence(Span sentence, SentenceDays& got) const {
    std::size_t countedOff = got.off.size();
    for (std::size_t at = sentence.begin; at < sentence.end;) {
        std::size_t stop = at;
        while (stop < sentence.end && s_[stop] != U',') ++stop;
        if (auto why = Clause({at, stop}, got, countedOff)) return why;
        at = stop + 1;
    }
    return std::nullopt;
}

// The carried schedule's word for a holiday named in the notice: 清明 for 清明节.
std::string CarriedName(std::string name) {
    static const std::set<std::string_view> carried = HolidayNames(HolidaySchedule::BuiltIn());
    const std::string_view festival = "节";
    if (name.ends_with(festival) && !carried.contains(name)) {
        const std::string bare = name.substr(0, name.size() - festival.size());
        if (carried.contains(bare)) return bare;
    }
    return name;
}

// A holiday's own day in the year, which takes its name in an item of two.
struct OwnDay {
    std::string_view name;
    bool fixed;  // a Gregorian date; else a lunar one
    int month, day;
};
constexpr OwnDay kOwnDays[] = {
    {"元旦", true, 1, 1}, {"劳动节", true, 5, 1}, {"国庆节", true, 10, 1},
    {"春节", false, 1, 1}, {"端午", false, 5, 5}, {"中秋", false, 8, 15},
};

const OwnDay* OwnDayOf(std::string_view name) {
    for (const OwnDay& own : kOwnDays)
        if (own.name == name) return &own;
    return nullptr;
}

bool IsOwnDay(const OwnDay& own, sys_days d, int year) {
    if (own.fixed) return year_month_day{d} == std::chrono::year{year} / month{unsigned(own.month)} / day{unsigned(own.day)};
    const std::optional<LunarDate> lunar = LunarDateOf(d);
    return lunar && lunar->year == year && !lunar->leap && lunar->month == own.month && lunar->day == own.day;
}

std::optional<Refusal> Reader::Item(Span item, bool last, std::vector<HolidayDay>& days) {
    const std::size_t colon = s_.find(U':', item.begin);
    if (colon == std::u32string::npos || colon >= item.end || colon == item.begin || colon - item.begin > 40 ||
        std::any_of(s_.begin() + item.begin, s_.begin() + colon, Digit))
        return Refusal{item, "no holiday's name and colon open the item"};
    std::vector<std::string> names;
    for (std::size_t at = item.begin; at < colon;) {
        std::size_t stop = at;
        while (stop < colon && s_[stop] != U'、') ++stop;
        if (stop == at) return Refusal{item, "a holiday's name is empty"};
        names.push_back(CarriedName(Utf8(std::u32string_view(text_.written).substr(at, stop - at))));
        at = stop + 1;
    }
    SentenceDays got;
    for (std::size_t at = colon + 1; at < item.end;) {
        std::size_t stop = at;
        while (stop < item.end && s_[stop] != U'。') ++stop;
        const Span sentence{at, stop};
        at = stop + 1;
        if (sentence.begin == sentence.end) continue;
        const bool tellsDays = Contains(sentence, U"放假") || Contains(sentence, U"上班") || Contains(sentence, U"补休") ||
                               Contains(sentence, U"调休");
        // Other sentences (鼓励各单位…) name no day; after the last item's, the closing paragraphs begin.
        if (!tellsDays) {
            if (last) break;
            continue;
        }
        if (auto why = Sentence(sentence, got)) return Refusal{sentence, *why};
    }
    if (got.off.empty()) return Refusal{item, "the item names no day off"};

    const auto fixedOne = std::find_if(names.begin(), names.end(), [](const std::string& name) {
        const OwnDay* own = OwnDayOf(name);
        return own && own->fixed;
    });
    const std::string& others = fixedOne != names.end() ? *fixedOne : names.front();
    const auto nameOf = [&](sys_days d) -> const std::string& {
        if (names.size() == 1) return names.front();
        for (const bool fixed : {true, false})
            for (const std::string& name : names)
                if (const OwnDay* own = OwnDayOf(name); own && own->fixed == fixed && IsOwnDay(*own, d, year_)) return name;
        return others;
    };
    for (const sys_days d : got.off) days.push_back({d, Shift::Off, nameOf(d)});
    for (const sys_days d : got.work) days.push_back({d, Shift::Work, others});
    return std::nullopt;
}

// The year named by the title (关于2027年部分节假日安排的通知), or 0.
int TitleYear(const std::u32string& s, std::size_t before) {
    for (std::size_t at = s.find(U"关于"); at != std::u32string::npos && at < before; at = s.find(U"关于", at + 1)) {
        std::size_t digits = at + 2;
        int year = 0;
        while (digits < s.size() && Digit(s[digits]) && year < 10000) year = year * 10 + int(s[digits++] - U'0');
        if (digits - (at + 2) == 4 && s.compare(digits, 1, U"年") == 0 && s.find(U"节假日", digits) < digits + 12)
            return year;
    }
    return 0;
}

// Where each item opens, after its number (一、): the first is looked for
// anywhere, each next one after the one before.
std::vector<Span> Items(const std::u32string& s) {
    static constexpr std::u32string_view numbers[] = {U"一", U"二", U"三", U"四", U"五", U"六", U"七", U"八",
                                                       U"九", U"十", U"十一", U"十二", U"十三", U"十四", U"十五"};
    std::vector<Span> items;  // each the number's mark, then the item
    std::vector<std::size_t> marks;
    std::size_t from = 0;
    for (const std::u32string_view number : numbers) {
        const std::u32string mark = std::u32string(number) + U"、";
        std::size_t found = s.find(mark, from);
        while (found != std::u32string::npos && found > 0 && s[found - 1] == U'十') found = s.find(mark, found + 1);
        if (found == std::u32string::npos) break;
        marks.push_back(found);
        items.push_back({found + mark.size(), s.size()});
        from = found + mark.size();
    }
    for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i].end = marks[i + 1];
    return items;
}

}  // namespace

HolidayNotice ReadHolidayNotice(std::string_view text, int givenYear) {
    HolidayNotice notice;
    const std::optional<NoticeText> decoded = Decoded(text);
    if (!decoded) {
        notice.why = "the text is not UTF-8";
        return notice;
    }
    const std::u32string& s = decoded->plain;
    const auto quote = [&](Span span) { return Utf8(std::u32string_view(decoded->written).substr(span.begin, span.end - span.begin)); };
    const std::vector<Span> items = Items(s);
    if (items.empty()) {
        notice.sentence = quote({0, std::min<std::size_t>(s.size(), 60)});
        notice.why = "no item opening with 一、 was found";
        return notice;
    }
    const int titleYear = TitleYear(s, items.front().begin);
    if (titleYear != 0 && givenYear != 0 && titleYear != givenYear) {
        notice.why = "the title names " + std::to_string(titleYear) + ", the year given " + std::to_string(givenYear);
        return notice;
    }
    notice.year = titleYear != 0 ? titleYear : givenYear;
    if (notice.year == 0) {
        notice.why = "the year is named neither by a title (关于YYYY年部分节假日安排的通知) nor given";
        return notice;
    }
    Reader reader(*decoded, notice.year);
    std::vector<HolidayDay> days;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const std::optional<Refusal> refused = reader.Item(items[i], i + 1 == items.size(), days)) {
            notice.sentence = quote(refused->where);
            notice.why = refused->why;
            return notice;
        }
    }
    std::stable_sort(days.begin(), days.end(), [](const HolidayDay& a, const HolidayDay& b) { return a.day < b.day; });
    for (std::size_t i = 1; i < days.size(); ++i)
        if (days[i].day == days[i - 1].day) {
            notice.why = "the day " + std::to_string(unsigned(year_month_day{days[i].day}.month())) + "月" +
                         std::to_string(unsigned(year_month_day{days[i].day}.day())) + "日 is named twice";
            return notice;
        }
    notice.days = std::move(days);
    return notice;
}

}  // namespace lunova::calendar
