#include "DayText.h"

#include "DayDetail.h"
#include "FactsText.h"

namespace lunova::present {

void DayText::Day(const DayRecord& day) {
    std::string text;
    const auto add = [&text](std::string_view line) {
        text += line;
        text += '\n';
    };
    for (const std::string& line : DayDetailLines(day)) add(line);
    if (const calendar::DayFacts* facts = day.Facts()) {
        add(kDetailSeparator);
        for (const std::string& line : FactsLines(*facts)) add(line);
    }
    sink_(text);
}

}  // namespace lunova::present
