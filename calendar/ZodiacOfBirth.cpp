#include "ZodiacOfBirth.h"

#include "LunarDate.h"
#include "Sexagenary.h"

namespace lunova::calendar {

std::optional<int> ZodiacBranchOfBirth(std::chrono::sys_days born) {
    const auto lunar = LunarDateOf(born);
    if (!lunar) return std::nullopt;
    return YearStemBranch(lunar->year).Branch();
}

}  // namespace lunova::calendar
