#include "FindCommand.h"

#include "AlmanacCommands.h"
#include "FactsText.h"
#include "DateCn.h"
#include "ShortDate.h"

#include <string>
#include <vector>

namespace lunova::cli {

namespace {

using namespace std::chrono;

constexpr std::string_view kTsvHeader = "公历\t星期\t农历\t值神\t节日\t吉时\n";

// Puts the day's line into `line`, whose room is kept from day to day.
void TsvLine(std::string& line, const calendar::DayFacts& facts) {
    line.clear();
    line += calendar::IsoDateText(year_month_day{facts.day});
    line += '\t';
    line += present::WeekdayText(facts.weekday);
    line += '\t';
    line += calendar::CustomaryLunarDateText(facts.day);
    line += '\t';
    line += present::DayGodAndKind(facts);
    line += '\t';
    line += present::FestivalsText(facts);
    line += '\t';
    line += present::LuckyHoursText(facts);
    line += '\n';
}

// Each day's facts are worked out as its line is written, so that a search
// over many years never holds them all.
std::size_t WriteTsv(const std::vector<sys_days>& chosen, const present::ByteSink& out) {
    out(kTsvHeader);
    std::string line;
    std::size_t written = 0;
    for (const sys_days day : chosen) {
        const auto facts = calendar::FactsOf(day);
        if (!facts) continue;
        TsvLine(line, *facts);
        out(line);
        ++written;
    }
    return written;
}

// The days' stored texts, read in one pass over the span they lie in, so that
// each object or event is the one export writes for that day.
std::size_t WriteStored(const std::vector<sys_days>& chosen, present::DayFormat format, const present::ByteSink& out) {
    std::vector<std::string> dates;
    dates.reserve(chosen.size());
    for (const sys_days day : chosen) dates.push_back(calendar::IsoDateText(year_month_day{day}));
    const auto stream = present::MakeDayStream(format, present::TsvLayout::ExportTable, out);
    std::size_t next = 0;
    std::size_t written = 0;
    const auto span = store::RangeStatement(year_month_day{chosen.front()}, year_month_day{chosen.back()});
    ForEachCarriedDay(span, [&](const store::DayTexts& day) {
        const std::string_view date = day[store::kDateColumn];
        while (next < dates.size() && dates[next] < date) ++next;
        if (next == dates.size() || dates[next] != date) return;
        stream->Day(day);
        ++next;
        ++written;
    });
    stream->Finish();
    return written;
}

}  // namespace

std::size_t RunFind(const FindRequest& request, const present::ByteSink& out) {
    const auto chosen = calendar::ChosenDates(request.choice);
    if (chosen.empty()) return 0;
    if (request.format == present::DayFormat::Tsv) return WriteTsv(chosen, out);
    return WriteStored(chosen, request.format, out);
}

}  // namespace lunova::cli
