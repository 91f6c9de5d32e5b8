#include "Today.h"

#include <QDate>

namespace lunova::present {

std::chrono::year_month_day Today() {
    const QDate today = QDate::currentDate();  // local time, unlike system_clock's UTC day
    return std::chrono::year{today.year()} / std::chrono::month{static_cast<unsigned>(today.month())} /
           std::chrono::day{static_cast<unsigned>(today.day())};
}

}  // namespace lunova::present
