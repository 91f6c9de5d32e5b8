// The events of a calendar feed and their iCalendar file.
#include "CalendarFeed.h"
#include "IcsFeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lunova;
using namespace std::chrono;
using present::FeedEvent;
using present::FeedKind;

// The kinds are bits of one mask, so a feed can ask for several at once.
constexpr unsigned kEveryKind = static_cast<unsigned>(FeedKind::Terms) | static_cast<unsigned>(FeedKind::Festivals) |
                                static_cast<unsigned>(FeedKind::Holidays);

// The writing time is fixed at 20:00 UTC on 15 December 2026, so that DTSTAMP comes out the same
// on every run. The sink appends, since the writer may hand over its bytes in pieces.
std::string Written(const std::vector<FeedEvent>& events, unsigned kinds = kEveryKind) {
    std::string out;
    present::WriteIcsFeed(events, kinds, sys_days{year{2026} / 12 / 15} + hours{20},
                          [&out](std::string_view bytes) { out += bytes; });
    return out;
}

std::vector<std::string> IdsAndSummaries(const std::vector<FeedEvent>& events) {
    std::vector<std::string> lines;
    for (const FeedEvent& event : events) lines.push_back(event.id + ' ' + event.summary);
    return lines;
}

// 4 April 2024 is 清明's day, 清明节 and a day off: three events with three ids,
// the term's first, and none of the others' ids nor an almanac day's 20240404.
TEST(FeedEvents, GiveEachEventOfADayItsOwnId) {
    // The same day is given as first and last, so both ends of the range count as inside it.
    const auto day = sys_days{year{2024} / 4 / 4};
    const auto events = present::FeedEvents(day, day, kEveryKind, calendar::HolidaySchedule::BuiltIn());
    EXPECT_EQ(IdsAndSummaries(events), (std::vector<std::string>{"term-06-2024 清明", "festival-qingming-20240404 清明节",
                                                                  "holiday-20240404 清明 休"}));
    ASSERT_EQ(events.size(), 3u);
    // 07:02:18 UTC is 15:02:18 in China, the time that the term's DTSTART shows further below.
    EXPECT_EQ(events[0].instant, sys_days{year{2024} / 4 / 4} + hours{7} + minutes{2} + seconds{18});
    // A festival belongs to the whole day and so carries no instant.
    EXPECT_FALSE(events[1].instant);
    // With only the festival bit set, the term and the day off of the same date drop out, and the
    // festival keeps the id it had among the three.
    EXPECT_EQ(IdsAndSummaries(present::FeedEvents(day, day, static_cast<unsigned>(FeedKind::Festivals),
                                                  calendar::HolidaySchedule::BuiltIn())),
              std::vector<std::string>{"festival-qingming-20240404 清明节"});
}

// A 班 day is named for the holiday it is worked for, as the schedule has it.
TEST(FeedEvents, NameAWorkingDayForItsHoliday) {
    // A schedule made here keeps the test independent of the built-in one. Its names are copied as
    // they stand, and the shift adds the last word: 班 for Work, 休 for Off.
    const calendar::HolidaySchedule schedule({{sys_days{year{2030} / 2 / 2}, calendar::Shift::Work, "调休上班"},
                                              {sys_days{year{2030} / 2 / 3}, calendar::Shift::Off, "春节"}});
    // The range covers five days, but the three that the schedule doesn't list give no event.
    EXPECT_EQ(IdsAndSummaries(present::FeedEvents(sys_days{year{2030} / 2 / 1}, sys_days{year{2030} / 2 / 5},
                                                  static_cast<unsigned>(FeedKind::Holidays), schedule)),
              (std::vector<std::string>{"holiday-20300202 调休上班 班", "holiday-20300203 春节 休"}));
}

TEST(IcsFeed, NoEventIsACalendarWithoutEventsOrZone) {
    // The calendar's name follows from the kinds asked for, as there is no event here to take it
    // from.
    EXPECT_EQ(Written({}, static_cast<unsigned>(FeedKind::Holidays)),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lunova//Lunova almanac//ZH\r\nCALSCALE:GREGORIAN\r\n"
              "METHOD:PUBLISH\r\nX-WR-CALNAME:Lunova 假日\r\nEND:VCALENDAR\r\n");
}

// A term is told in Asia/Shanghai's time, defined in the file, from 1992,
// since which that zone has kept China Standard Time all year; before, in UTC.
TEST(IcsFeed, WritesATermAtItsInstant) {
    struct Case {
        sys_seconds instant;
        const char* start;  // the DTSTART line
        bool zone;          // whether the calendar defines Asia/Shanghai
    };
    // The second and third cases lie one second apart around the start of 1992 in UTC. The third
    // is already 07:59:59 on 1 January in Shanghai and is still written in UTC, so the cut goes by
    // the UTC year. The last falls in a summer when China kept daylight saving time, where a fixed
    // +08:00 would be an hour off the clocks.
    const Case cases[] = {
        {sys_days{year{2024} / 4 / 4} + hours{7} + minutes{2} + seconds{18},
         "DTSTART;TZID=Asia/Shanghai:20240404T150218\r\n", true},
        {sys_days{year{1992} / 1 / 1}, "DTSTART;TZID=Asia/Shanghai:19920101T080000\r\n", true},
        {sys_days{year{1991} / 12 / 31} + hours{23} + minutes{59} + seconds{59}, "DTSTART:19911231T235959Z\r\n",
         false},
        {sys_days{year{1988} / 6 / 21} + hours{3} + minutes{56} + seconds{31}, "DTSTART:19880621T035631Z\r\n", false},
    };
    for (const Case& c : cases) {
        // Only the instant matters here; id and summary stay the same for all cases, whatever the
        // date.
        const std::string out = Written({{FeedKind::Terms, "term-23-1991", "冬至", floor<days>(c.instant), c.instant}},
                                        static_cast<unsigned>(FeedKind::Terms));
        // The line break in front ties the match to the start of a line, and DURATION must follow
        // at once.
        EXPECT_NE(out.find(std::string("\r\n") + c.start + "DURATION:PT1S\r\n"), std::string::npos) << c.start << out;
        // The zone has to stand whole and directly before the first event. The comparison with
        // c.zone also checks that it is absent when the start is in UTC.
        EXPECT_EQ(out.find("BEGIN:VTIMEZONE\r\nTZID:Asia/Shanghai\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                           "TZOFFSETFROM:+0800\r\nTZOFFSETTO:+0800\r\nTZNAME:CST\r\nEND:STANDARD\r\n"
                           "END:VTIMEZONE\r\nBEGIN:VEVENT\r\n") != std::string::npos,
                  c.zone)
            << c.start;
        // iCalendar forbids an event to have both DTEND and DURATION.
        EXPECT_EQ(out.find("DTEND"), std::string::npos) << c.start;
    }
}

TEST(IcsFeed, WritesAFestivalOrHolidayAsAnAllDayEvent) {
    // The last day of a year makes the end date roll over into the next year, and the semicolon in
    // the name needs an escape.
    const std::string out =
        Written({{FeedKind::Holidays, "holiday-20241231", "元旦; 休", sys_days{year{2024} / 12 / 31}, std::nullopt}});
    // DTEND is exclusive: a single day, 20241231, ends on 20250101.
    EXPECT_NE(out.find("\r\nBEGIN:VEVENT\r\nUID:holiday-20241231@almanac.lunova\r\nDTSTAMP:20261215T200000Z\r\n"
                       "DTSTART;VALUE=DATE:20241231\r\nDTEND;VALUE=DATE:20250101\r\nSUMMARY:元旦\\; 休\r\n"
                       "CATEGORIES:假日\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"),
              std::string::npos)
        << out;
    // Plain dates refer to no time zone, so none is defined.
    EXPECT_EQ(out.find("VTIMEZONE"), std::string::npos);
}

}  // namespace
