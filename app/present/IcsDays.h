// Days as an iCalendar file (RFC 5545) that calendar programs import: one
// all-day event a day, whose UID stays the same from export to export, so
// that importing again replaces the days instead of doubling them. With no
// day, the calendar is there all the same, without events.
#pragma once

#include "DayStream.h"

#include <chrono>
#include <string>
#include <vector>

namespace lunova::present {

class IcsDays : public DayStream {
public:
    // `stamp` is the DTSTAMP of every event: when the file was written. Each
    // event's summary is the lunar date and the first activities that suit
    // the day (农历冬月廿五 宜:嫁娶 纳采 订盟); when the days were searched
    // for activities, it leads with them, and the activities after the date
    // are the others (宜嫁娶 · 冬月廿五 宜:纳采 订盟 祭祀), so that every
    // event names what it was found for.
    IcsDays(ByteSink sink, std::chrono::sys_seconds stamp, SearchedFor searched = {});
    void Day(const DayRecord& day) override;
    void Finish() override;

private:
    void Open();
    void AppendSummary(const DayRecord& day);

    ByteSink sink_;
    std::string stamp_;
    std::string summaryLead_;              // "农历", or "宜嫁娶 · " escaped
    std::vector<std::string> notRepeated_;  // the activities searched for as 宜
    std::string occasion_;                  // escaped; the whole summary when set
    std::string uidTail_;                   // after the date: the occasion's hash, then the domain
    bool opened_ = false;
    // Reused from day to day.
    std::string event_;
    std::string line_;
    std::vector<std::string> detail_;
};

}  // namespace lunova::present
