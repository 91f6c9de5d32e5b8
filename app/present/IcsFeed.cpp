#include "IcsFeed.h"

#include "ChinaStandardTime.h"
#include "DayFacts.h"
#include "IcsLines.h"

#include <algorithm>

namespace lunova::present {

namespace {

using namespace std::chrono;

// The time-zone database's Asia/Shanghai has kept China Standard Time all year
// since its last summer time ended in September 1991. A program that reads
// TZID by that database, not by the VTIMEZONE given, would put an earlier
// term an hour off in summer, so earlier instants are written in UTC.
constexpr sys_days kShanghaiWithoutSummerTime{year{1992} / 1 / 1};

bool InShanghaiTime(const FeedEvent& event) { return event.instant && *event.instant >= kShanghaiWithoutSummerTime; }

std::string ShanghaiZone() {
    return IcsLine("BEGIN:VTIMEZONE") + IcsLine("TZID:Asia/Shanghai") + IcsLine("BEGIN:STANDARD") +
           IcsLine("DTSTART:19700101T000000") + IcsLine("TZOFFSETFROM:+0800") + IcsLine("TZOFFSETTO:+0800") +
           IcsLine("TZNAME:CST") + IcsLine("END:STANDARD") + IcsLine("END:VTIMEZONE");
}

const FeedKindChoice& KindOf(const FeedEvent& event) {
    return *std::find_if(FeedKinds().begin(), FeedKinds().end(),
                         [&event](const FeedKindChoice& kind) { return kind.kind == event.kind; });
}

// "Lunova 节气 节日 假日": the kinds the calendar holds.
std::string CalendarName(unsigned kinds) {
    std::string name = "Lunova";
    for (const FeedKindChoice& kind : FeedKinds())
        if ((kinds & static_cast<unsigned>(kind.kind)) != 0) name += ' ' + std::string(kind.label);
    return name;
}

void AppendEvent(std::string& out, const FeedEvent& event, const std::string& stamp) {
    AppendIcsLine(out, "BEGIN:VEVENT");
    AppendIcsLine(out, "UID:" + event.id + std::string(kIcsUidDomain));
    AppendIcsLine(out, "DTSTAMP:" + stamp);
    if (event.instant) {
        if (InShanghaiTime(event))
            AppendIcsLine(out, "DTSTART;TZID=Asia/Shanghai:" + IcsDateTime(*event.instant + calendar::kChinaStandardTime));
        else
            AppendIcsLine(out, "DTSTART:" + IcsUtcTime(*event.instant));
        // The instant's own second. Without a length khal gives the event an
        // hour, and calcurse refuses one of none (PT0S).
        AppendIcsLine(out, "DURATION:PT1S");
    } else {
        AppendIcsLine(out, "DTSTART;VALUE=DATE:" + IcsDate(year_month_day{event.day}));
        AppendIcsLine(out, "DTEND;VALUE=DATE:" + IcsDate(year_month_day{event.day + days{1}}));
    }
    AppendIcsLine(out, "SUMMARY:" + IcsText(event.summary));
    // The instant as China tells it, whatever zone the program shows the event in.
    if (event.instant)
        AppendIcsLine(out, "DESCRIPTION:" + IcsText("交节时刻 " + calendar::ChinaStandardTimeText(*event.instant)));
    AppendIcsLine(out, "CATEGORIES:" + IcsText(KindOf(event).label));
    AppendIcsLine(out, "TRANSP:TRANSPARENT");  // none of them makes anyone busy
    AppendIcsLine(out, "END:VEVENT");
}

}  // namespace

std::string IcsFeedHelp() {
    return "an iCalendar file in which a solar term is an event at its instant, in Asia/Shanghai time (in UTC "
           "before 1992), and a festival or a holiday's day an all-day event";
}

void WriteIcsFeed(std::span<const FeedEvent> events, unsigned kinds, sys_seconds stamp, const ByteSink& sink) {
    std::string out = IcsCalendarStart(CalendarName(kinds));
    if (std::any_of(events.begin(), events.end(), InShanghaiTime)) out += ShanghaiZone();
    const std::string stampText = IcsUtcTime(stamp);
    for (const FeedEvent& event : events) {
        AppendEvent(out, event, stampText);
        sink(out);
        out.clear();
    }
    AppendIcsLine(out, "END:VCALENDAR");
    sink(out);
}

}  // namespace lunova::present
