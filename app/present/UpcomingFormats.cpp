/*
 * Writes the upcoming rows as tab-separated text, JSON or iCalendar, and keeps the table in which
 * a format is looked up by name. Each writer gathers text in one string, hands it to the sink
 * after a row it has written and clears it, so the output leaves in pieces that make a whole
 * document only when the writer has returned. The writers share one signature for the table's
 * sake; only the iCalendar one uses the stamp.
 */
#include "UpcomingFormats.h"

#include "DayFacts.h"
#include "IcsLines.h"
#include "JsonText.h"
#include "KeptDatesIcs.h"
#include "ShortDate.h"

namespace lunova::present {

namespace {

using namespace std::chrono;

// A tab or a line break in a name would break the row apart.
void AppendTsvField(std::string& out, std::string_view text) {
    // One space replaces one byte. The bytes of a longer UTF-8 character are all above ASCII, so
    // none is taken for a tab or a line break.
    for (const char c : text) out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
}

// Nothing at all without rows, as the days' tsv writes nothing when none is found.
void WriteTsv(std::span<const UpcomingRow> rows, sys_seconds, const ByteSink& sink) {
    if (rows.empty()) return;
    // The header waits in `out` and leaves together with the first row.
    std::string out = "公历\t还有天数\t名称\t类别\t农历\n";
    for (const UpcomingRow& row : rows) {
        out += calendar::IsoDateText(year_month_day{row.day});
        out += '\t' + std::to_string(row.daysLeft) + '\t';
        AppendTsvField(out, UpcomingWhat(row));
        out += '\t';
        out += UpcomingKindName(row.kind);
        out += '\t' + row.lunar + '\n';
        sink(out);
        out.clear();
    }
    sink(out);
}

// The key is written even without a number, so that every object has the same keys; null stands
// unquoted.
void AppendNumberOrNull(std::string& out, std::string_view key, std::optional<int> number) {
    AppendJsonKey(out, key);
    out += number ? std::to_string(*number) : "null";
}

void WriteJson(std::span<const UpcomingRow> rows, sys_seconds, const ByteSink& sink) {
    std::string out;
    bool first = true;
    for (const UpcomingRow& row : rows) {
        // The separator goes before an object, not after it, so the last one has no comma behind
        // it. Two rows give "[", an object, a comma, an object and "]"; without rows `first` is
        // still true at the end and the whole output is "[]".
        out += first ? "[\n{" : ",\n{";
        first = false;
        AppendJsonFirstKey(out, "date");
        AppendJsonString(out, calendar::IsoDateText(year_month_day{row.day}));
        AppendNumberOrNull(out, "days_left", row.daysLeft);
        AppendJsonKey(out, "name");
        AppendJsonString(out, row.name);
        AppendJsonKey(out, "kind");
        AppendJsonString(out, UpcomingKindName(row.kind));
        AppendJsonKey(out, "lunar");
        AppendJsonString(out, row.lunar);
        // optional<int> is spelled out because a plain number and nullopt have no common type for
        // the conditional.
        AppendNumberOrNull(out, "age_full", row.age ? std::optional<int>(row.age->full) : std::nullopt);
        AppendNumberOrNull(out, "age_nominal", row.age ? std::optional<int>(row.age->nominal) : std::nullopt);
        AppendNumberOrNull(out, "lead", row.lead);
        AppendJsonKey(out, "instant");
        if (row.instant) AppendJsonString(out, calendar::ChinaStandardTimeText(*row.instant));
        else out += "null";
        out += '}';
        sink(out);
        out.clear();
    }
    sink(first ? "[]\n" : "\n]\n");
}

// A reminder of the event, as its lead asks: -P3D three days before its day begins, PT0S as it begins.
void AppendAlarm(std::string& out, const std::string& trigger, const std::string& description) {
    // Belongs between an event's BEGIN and END lines. The description is escaped here, while the
    // trigger is written as it comes and must already be a valid duration.
    AppendIcsLine(out, "BEGIN:VALARM");
    AppendIcsLine(out, "ACTION:DISPLAY");
    AppendIcsLine(out, "TRIGGER:" + trigger);
    AppendIcsLine(out, "DESCRIPTION:" + IcsText(description));
    AppendIcsLine(out, "END:VALARM");
}

// Each kept date's day an all-day event, reminded at its lead and on the day.
// The UID is an occasion's, as `anniversary` names its events, so that the
// same date under the same name is one event whichever wrote it.
void WriteIcs(std::span<const UpcomingRow> rows, sys_seconds stamp, const ByteSink& sink) {
    // The calendar's opening lines leave with the first kept date, or with the closing line when
    // there is none, so even then the file is a complete calendar.
    std::string out = IcsCalendarStart("Lunova 纪念日");
    const std::string stampText = IcsUtcTime(stamp);
    for (const UpcomingRow& row : rows) {
        // Rows of other kinds are passed over here, whatever list the caller gives.
        if (row.kind != UpcomingKind::Mine) continue;
        const std::string what = UpcomingWhat(row);
        const int lead = row.lead.value_or(0);
        AppendIcsLine(out, "BEGIN:VEVENT");
        // Made from the bare name: `what` would bring a birthday's age into the UID.
        AppendIcsLine(out, "UID:" + IcsDate(year_month_day{row.day}) + IcsOccasionUidTail(row.name));
        AppendIcsLine(out, "DTSTAMP:" + stampText);
        AppendIcsLine(out, "DTSTART;VALUE=DATE:" + IcsDate(year_month_day{row.day}));
        // An iCalendar end date is not part of the event, so a single day ends on the next. Adding
        // to sys_days carries over months: 28 February 2026 ends on 1 March.
        AppendIcsLine(out, "DTEND;VALUE=DATE:" + IcsDate(year_month_day{row.day + days{1}}));
        AppendIcsLine(out, "SUMMARY:" + IcsText(what));
        AppendIcsLine(out, "DESCRIPTION:" + IcsText("农历" + row.lunar));
        AppendIcsLine(out, "CATEGORIES:" + IcsText("纪念日"));
        // Transparent events do not count as busy time in a calendar.
        AppendIcsLine(out, "TRANSP:TRANSPARENT");
        // The date as kept, by which Lunova reads the file back (KeptDatesInIcs).
        if (!row.keptCode.empty()) {
            // The name has a line of its own because the summary may have the age added to it.
            AppendIcsLine(out, std::string(kIcsKeptNameProperty) + ':' + IcsText(row.name));
            AppendIcsLine(out, std::string(kIcsKeptDateProperty) + ':' + row.keptCode);
        }
        // A lead of 3 gives -P3D and a text that says 3 days are left. With no lead, or a lead of
        // 0, only the alarm of the day itself is written, so the day is not announced twice.
        if (lead > 0) AppendAlarm(out, "-P" + std::to_string(lead) + 'D', what + " 还有" + std::to_string(lead) + "天");
        AppendAlarm(out, "PT0S", what + " 今天");
        AppendIcsLine(out, "END:VEVENT");
        sink(out);
        out.clear();
    }
    AppendIcsLine(out, "END:VCALENDAR");
    sink(out);
}

// The order matters: the first entry is the default. The help texts are functions because
// captureless lambdas turn into plain pointers, which lets the table be constexpr while the
// strings are made only when asked for. The flag after the help is keptDatesAlone, true for ics,
// whose writer drops all other rows.
constexpr UpcomingFormat kFormats[] = {
    {"tsv",
     [] {
         return std::string("tab-separated values, a header line, then a line an event: the date, the days left, what it "
                            "is (a birthday with the age), its kind and the lunar date");
     },
     false, WriteTsv},
    {"json",
     [] {
         return std::string("an array of objects with the keys date, days_left, name, kind (mine, festival, term or "
                            "holiday), lunar, age_full and age_nominal (a birthday's 周岁 and 虚岁, else null), lead "
                            "(a kept date's reminder lead in days, else null) and instant (a solar term's, else null)");
     },
     false, WriteJson},
    {"ics",
     [] {
         return std::string("an iCalendar file of the kept dates alone, for the coming years, each an all-day event "
                            "reminded at its lead and on the day");
     },
     true, WriteIcs},
};

}  // namespace

std::span<const UpcomingFormat> UpcomingFormats() { return kFormats; }

// The name must match exactly, case included. The pointer leads into the static table, so it stays
// good and is not to be freed.
const UpcomingFormat* UpcomingFormatNamed(std::string_view name) {
    for (const UpcomingFormat& format : kFormats)
        if (format.name == name) return &format;
    return nullptr;
}

}  // namespace lunova::present
