// The State Council's notice of a year's holidays (国务院办公厅关于2027年部分
// 节假日安排的通知), read into the days of a holiday file. The notice has kept
// one form for years: a title naming the year, a preamble, then items 一、
// 二、… each a holiday's name, a colon and sentences of days off (放假, 放假
// 调休，共N天, 补休) and of weekend days worked (上班), with their weekdays in
// brackets; then the closing paragraphs and the signature, which are passed
// over. A notice that does not read wholly is refused, with the sentence
// where reading stopped: half a schedule would mislead more than none.
#pragma once

#include "Holidays.h"

#include <string>
#include <string_view>
#include <vector>

namespace lunova::calendar {

struct HolidayNotice {
    int year = 0;                  // the year the notice is for
    std::vector<HolidayDay> days;  // in date order, one a day; empty when refused
    std::string sentence;          // when refused: the sentence (or item) where reading stopped
    std::string why;               // when refused: why; empty when the notice was read
    bool Read() const { return why.empty(); }
};

// Reads the notice's text: full-width or half-width digits and punctuation,
// 周X or 星期X, and spaces and line breaks anywhere. The year is the title's;
// `givenYear` (0 for none) serves when the title names none, and must agree
// with it when it does. Dates without a year are in that year, but for the
// December days of a range that runs into January (元旦's 12月31日至1月2日),
// which are in the year before. The holidays' names are written as the
// carried schedule writes them (清明节 as 清明); of an item naming two
// holidays (国庆节、中秋节) each holiday's own day takes its name and the
// other days, and the days worked, the name of the one on a fixed date.
HolidayNotice ReadHolidayNotice(std::string_view text, int givenYear);

}  // namespace lunova::calendar
