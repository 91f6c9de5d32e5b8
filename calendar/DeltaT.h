// ΔT = TT − UT1: how far the Earth's rotation clock lags Terrestrial Time.
#pragma once

namespace lunova::calendar {

// ΔT in seconds at a decimal year (2000.0 is the start of 2000, 2000.5 its middle).
// Follows the observed values to within about a second from 1800 to 2005, and
// the observed values themselves from 2005 to 2025; after that, a prediction.
double DeltaTSeconds(double decimalYear);

// The decimal year of an instant given as TT days since J2000.0 (2000-01-01 12:00 TT).
constexpr double DecimalYearFromJ2000Days(double days) { return 2000.0 + (days + 0.5) / 365.2425; }

}  // namespace lunova::calendar
