#include "CustomaryLunar.h"

namespace lunova::testing {

std::string CustomaryLunar(const std::string& referenceText) {
    // A Chinese character is three bytes of UTF-8. The text is an optional
    // 闰, the month's one character, 月 unless leap, then the day.
    constexpr std::size_t kCharacter = 3;
    const bool leap = referenceText.starts_with("闰");
    const std::size_t monthAt = leap ? kCharacter : 0;
    std::string month = referenceText.substr(monthAt, kCharacter);
    if (month == "一") month = "正";
    if (month == "蜡") month = "腊";
    const std::size_t dayAt = monthAt + kCharacter + (leap ? 0 : kCharacter);
    return (leap ? "闰" : "") + month + "月" + referenceText.substr(dayAt);
}

}  // namespace lunova::testing
