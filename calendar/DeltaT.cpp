#include "DeltaT.h"

#include <initializer_list>
#include <iterator>

// The polynomials of F. Espenak and J. Meeus, "Five Millennium Canon of Solar
// Eclipses: -1999 to +3000", NASA/TP-2006-214141 (2006), as listed on NASA's
// eclipse site under "Polynomial Expressions for Delta T". Each piece is written
// as published; the pieces meet within a second or so of each other.

namespace lunova::calendar {
namespace {

// ΔT as observed at the start of each year from 2005 to 2025 (IERS/USNO).
// The Earth's rotation has run ahead of the 2006 prediction since: by 2025 the
// polynomial below is five seconds too large, and every term it times comes
// out that much early.
constexpr double kFirstObservedYear = 2005.0;
constexpr double kObserved[] = {64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28, 67.64,
                                68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.14};
constexpr double kLastObservedYear = kFirstObservedYear + std::size(kObserved) - 1;

double Observed(double y) {
    const double at = y - kFirstObservedYear;
    const auto i = static_cast<std::size_t>(at);
    if (i + 1 >= std::size(kObserved)) return kObserved[std::size(kObserved) - 1];
    return kObserved[i] + (kObserved[i + 1] - kObserved[i]) * (at - static_cast<double>(i));
}

// c[0] + c[1] t + c[2] t² + ...
double Polynomial(double t, std::initializer_list<double> c) {
    double sum = 0.0;
    for (auto it = c.end(); it != c.begin();) sum = sum * t + *--it;
    return sum;
}

// The long-term parabola of Morrison and Stephenson (2004), used outside the fitted span.
double LongTermParabola(double y) {
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}  // namespace

double DeltaTSeconds(double y) {
    if (y < -500.0) return LongTermParabola(y);
    if (y < 500.0)
        return Polynomial(y / 100.0,
                          {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
    if (y < 1600.0)
        return Polynomial((y - 1000.0) / 100.0,
                          {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700.0) return Polynomial(y - 1600.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0});
    if (y < 1800.0) return Polynomial(y - 1700.0, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0});
    if (y < 1860.0)
        return Polynomial(y - 1800.0, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                                       -0.0000001699, 0.000000000875});
    if (y < 1900.0)
        return Polynomial(y - 1860.0, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0});
    if (y < 1920.0) return Polynomial(y - 1900.0, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941.0) return Polynomial(y - 1920.0, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961.0) return Polynomial(y - 1950.0, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0});
    if (y < 1986.0) return Polynomial(y - 1975.0, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0});
    if (y < 2005.0)
        return Polynomial(y - 2000.0, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < kLastObservedYear) return Observed(y);
    // Beyond the observations the prediction keeps its course, moved to start
    // from the last observed value, and the move fades out by 2150.
    const double move = Polynomial(kLastObservedYear - 2000.0, {62.92, 0.32217, 0.005589}) - Observed(kLastObservedYear);
    if (y < 2050.0) return Polynomial(y - 2000.0, {62.92, 0.32217, 0.005589}) - move;
    // Bends the parabola down to meet the 2005-2050 piece at 2050.
    if (y < 2150.0) return LongTermParabola(y) - 0.5628 * (2150.0 - y) - move * (2150.0 - y) / 100.0;
    return LongTermParabola(y);
}

}  // namespace lunova::calendar
