// Days as an iCalendar file (RFC 5545) that calendar programs import: one
// all-day event a day, whose UID stays the same from export to export, so
// that importing again replaces the days instead of doubling them.
#pragma once

#include "DayStream.h"

#include <chrono>
#include <string>
#include <vector>

namespace lunova::present {

// Appends a content line to `out`: text escaped by the caller, folded at 75
// octets without splitting a UTF-8 character or an escape, ended by CRLF.
void AppendIcsLine(std::string& out, std::string_view line);
std::string IcsLine(std::string_view line);

// Appends the TEXT value escaping of `text` to `out`: backslash, semicolon,
// comma and line breaks.
void AppendIcsText(std::string& out, std::string_view text);
std::string IcsText(std::string_view text);

class IcsDays : public DayStream {
public:
    // `stamp` is the DTSTAMP of every event: when the file was written.
    IcsDays(ByteSink sink, std::chrono::sys_seconds stamp);
    void Day(const DayRecord& day) override;
    void Finish() override;

private:
    ByteSink sink_;
    std::string stamp_;
    bool opened_ = false;
    // Reused from day to day.
    std::string event_;
    std::string line_;
    std::vector<std::string> detail_;
};

}  // namespace lunova::present
