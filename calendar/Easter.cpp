#include "Easter.h"

namespace lunova::calendar {

using namespace std::chrono;

// The anonymous Gregorian algorithm (Meeus, Astronomical Algorithms, ch. 8):
// the Paschal full moon from the golden number and the century's solar and
// lunar corrections, then the Sunday after it.
sys_days EasterSunday(int y) {
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return sys_days{year{y} / month{static_cast<unsigned>(n / 31)} / day{static_cast<unsigned>(n % 31 + 1)}};
}

}  // namespace lunova::calendar
