#include "Today.h"

#include "QtDates.h"

namespace lunova::present {

// Local time, unlike system_clock's UTC day.
std::chrono::year_month_day Today() { return ToYearMonthDay(QDate::currentDate()); }

}  // namespace lunova::present
