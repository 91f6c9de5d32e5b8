#include "IcsDays.h"

#include "OutputFormats.h"

#include "DayDetail.h"
#include "FactsText.h"
#include "FirstActivities.h"
#include "IcsLines.h"
#include "ShortDate.h"

namespace lunova::present {

using namespace std::chrono;

IcsDays::IcsDays(ByteSink sink, sys_seconds stamp, SearchedFor searched)
    : sink_(std::move(sink)), stamp_(IcsUtcTime(stamp)), summaryLead_("农历"), uidTail_(kIcsUidDomain) {
    if (!searched.occasion.empty()) {
        occasion_ = IcsText(searched.occasion);
        uidTail_ = IcsOccasionUidTail(searched.occasion);
        return;
    }
    if (searched.activities.empty()) return;
    std::string lead(store::kAlmanacColumns[searched.column].name);
    for (std::size_t i = 0; i < searched.activities.size(); ++i) {
        if (i > 0) lead += ' ';
        lead += searched.activities[i];
    }
    summaryLead_ = IcsText(lead) + " · ";
    if (searched.column == store::kYiColumn) notRepeated_ = std::move(searched.activities);
}

void IcsDays::Open() {
    if (opened_) return;
    sink_(IcsCalendarStart("Lunova 黄历"));
    opened_ = true;
}

void IcsDays::AppendSummary(const DayRecord& day) {
    line_.assign("SUMMARY:");
    if (!occasion_.empty()) {
        line_ += occasion_;
        return AppendIcsLine(event_, line_);
    }
    line_ += summaryLead_;
    AppendIcsText(line_, day.CustomaryLunarText());
    std::string suitable;
    AppendFirstActivities(suitable, day.Text(store::kYiColumn), notRepeated_);
    if (!suitable.empty()) {
        line_ += " 宜:";
        AppendIcsText(line_, suitable);
    }
    AppendIcsLine(event_, line_);
}

void IcsDays::Day(const DayRecord& day) {
    const year_month_day date{day.Day()};
    DayDetailLines(day, detail_, LunarNames::Customary);
    Open();
    const std::string compact = IcsDate(date);
    const auto property = [this](std::string_view name, std::string_view value) {
        line_.assign(name);
        line_ += value;
        AppendIcsLine(event_, line_);
    };
    event_.clear();
    AppendIcsLine(event_, "BEGIN:VEVENT");
    property("UID:", compact + uidTail_);
    property("DTSTAMP:", stamp_);
    property("DTSTART;VALUE=DATE:", compact);
    property("DTEND;VALUE=DATE:", IcsDate(year_month_day{day.Day() + days{1}}));

    AppendSummary(day);

    // The entry's lines without the rules that part them in the panel, then the day's further facts.
    line_.assign("DESCRIPTION:");
    bool first = true;
    const auto addLine = [this, &first](std::string_view line) {
        if (!first) line_ += "\\n";
        first = false;
        AppendIcsText(line_, line);
    };
    for (const std::string& line : detail_)
        if (!IsDetailSeparator(line)) addLine(line);
    if (const calendar::DayFacts* facts = day.Facts())
        for (const std::string& line : FactsLines(*facts)) addLine(line);
    AppendIcsLine(event_, line_);
    AppendIcsLine(event_, "TRANSP:TRANSPARENT");  // an almanac day never makes anyone busy
    AppendIcsLine(event_, "END:VEVENT");
    sink_(event_);
}

void IcsDays::Finish() {
    Open();
    sink_(IcsLine("END:VCALENDAR"));
}

OutputFormat IcsFormat() {
    return {"ics",
            [] {
                return std::string("an iCalendar file, an all-day event a day: the activities searched for, the lunar "
                                   "date and the first activities that suit the day as its summary, the whole entry "
                                   "and the further facts as its description");
            },
            kEveryLayout,
            [](DaysLayout, ByteSink sink, const SearchedFor& searched) -> std::unique_ptr<DayStream> {
                return std::make_unique<IcsDays>(
                    std::move(sink), std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
                    searched);
            }};
}

}  // namespace lunova::present
