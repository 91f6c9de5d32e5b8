// The six columns of chosen days, which `find`'s tsv writes and the 择日 page
// lists: 公历 星期 农历 值神 节日 吉时. Defined once here for both.
#pragma once

#include "DayRecord.h"

#include <span>
#include <string>
#include <string_view>

namespace lunova::present {

// How the 公历 column writes a date: 2013-01-05 in the tsv, 2013/1/5 on the page.
enum class DateForm { Iso, Short };

struct ChosenDayColumn {
    std::string_view title;
    // Appends the day's text in the column; the facts it reads are the record's.
    void (*append)(std::string& out, const DayRecord& day, DateForm form);
};

std::span<const ChosenDayColumn> ChosenDayColumns();

}  // namespace lunova::present
