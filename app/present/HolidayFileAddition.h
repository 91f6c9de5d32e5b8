// Adds the days of a notice to the user's holiday file, as `lunova holidays
// --add` and the window's notice dialog do: the file is written whole beside
// its place and renamed over it (store::WholeFile), keeping its lines and its
// mode, so that a failure leaves it as it was. A day the file already tells
// alike is not written again; a day it tells otherwise refuses the whole
// addition, since the user wrote that line and may mean it: they edit it.
#pragma once

#include "Holidays.h"

#include <QString>

#include <string>
#include <vector>

namespace lunova::present {

struct HolidayFileAddition {
    enum class Outcome {
        Added,       // every day is in the file now (`added` of them written)
        Different,   // the file tells one of the days otherwise: nothing written
        Unreadable,  // the file could not be read, or there is no data folder: nothing written
        Unwritable,  // the file could not be written: it is as it was
    };
    Outcome outcome = Outcome::Added;
    std::size_t added = 0;
    QString path;
    std::string why;  // for any outcome but Added
};

HolidayFileAddition AddToHolidayFile(const std::vector<calendar::HolidayDay>& days);

// The lines of `days` for the holiday file, in their order.
std::string HolidayFileText(const std::vector<calendar::HolidayDay>& days);

}  // namespace lunova::present
