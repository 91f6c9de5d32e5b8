#include "MonthHeading.h"

#include "FactsText.h"

#include "DateCn.h"
#include "LunarDate.h"
#include "Sexagenary.h"

namespace lunova::present {

using namespace std::chrono;

std::string MonthHeading(year_month month) {
    std::string heading = std::to_string(static_cast<int>(month.year())) + "年" +
                          std::to_string(static_cast<unsigned>(month.month())) + "月";
    const auto first = calendar::LunarDateOf(sys_days{month / 1});
    const auto last = calendar::LunarDateOf(sys_days{month / std::chrono::last});
    if (!first || !last) return heading;
    heading += "  " + StemBranchText(calendar::YearStemBranch(last->year)) + "年 " + calendar::CustomaryMonthText(*first);
    const std::string lastMonth = calendar::CustomaryMonthText(*last);
    if (lastMonth != calendar::CustomaryMonthText(*first)) heading += "—" + lastMonth;
    return heading;
}

}  // namespace lunova::present
