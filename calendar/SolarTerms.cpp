#include "SolarTerms.h"

#include "ChinaStandardTime.h"
#include "DeltaT.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>

// The Sun's apparent longitude at a TT instant t (days since J2000.0):
//   the Earth's heliocentric position gives the geometric Sun; annual aberration
//   uses the Earth's velocity; eraEcm06 turns ICRS axes into the mean ecliptic
//   and equinox of date (IAU 2006), and the nutation in longitude (IAU 2000B)
//   moves the mean equinox to the true one.
// eraEpv00 is accurate to a few milliarcseconds but costs some 45 µs a call, while
// eraPlan94's Earth-Moon barycentre stands up to about 15" off the Earth (some six
// minutes of the Sun's motion) for well under 1 µs. So the solver converges on eraPlan94, and
// one Newton step on eraEpv00 then lands within a tenth of a second: from a start
// that close, the step's error is the start's error times the relative error of
// the rate, below 1e-4.

namespace lunova::calendar {
namespace {

using namespace std::chrono;

// Index 0 (小寒) is the Sun at 285°.
constexpr double kFirstTermLongitude = 285.0;

struct Term {
    int year;
    int index;  // 0..23
};

constexpr Term Normalise(int year, int index) {
    const int shift = index >= 0 ? index / kSolarTermCount : -((kSolarTermCount - 1 - index) / kSolarTermCount);
    return {year + shift, index - shift * kSolarTermCount};
}

struct EclipticFrame {
    double rotation[3][3];  // ICRS to mean ecliptic and equinox of date
    double nutation;        // nutation in longitude, radians
};

EclipticFrame MeanFrame(double t) {
    EclipticFrame frame{};
    eraEcm06(ERFA_DJ00, t, frame.rotation);
    return frame;
}

EclipticFrame TrueFrame(double t) {
    EclipticFrame frame = MeanFrame(t);
    double obliquity = 0.0;
    eraNut00b(ERFA_DJ00, t, &frame.nutation, &obliquity);
    return frame;
}

// The Earth's heliocentric position (au) and velocity (au/day), and the velocity
// that aberration uses (au/day), all on ICRS axes.
struct EarthState {
    double position[3];
    double velocity[3];
    double aberrationVelocity[3];
};

EarthState FromPlan94(double t) {
    double pv[2][3];
    eraPlan94(ERFA_DJ00, t, 3, pv);
    // The barycentre's heliocentric velocity stands in for the Earth's barycentric
    // one: the difference moves the aberration by about 0.01".
    return {{pv[0][0], pv[0][1], pv[0][2]}, {pv[1][0], pv[1][1], pv[1][2]}, {pv[1][0], pv[1][1], pv[1][2]}};
}

EarthState FromEpv00(double t) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(ERFA_DJ00, t, heliocentric, barycentric);
    return {{heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]},
            {heliocentric[1][0], heliocentric[1][1], heliocentric[1][2]},
            {barycentric[1][0], barycentric[1][1], barycentric[1][2]}};
}

struct SunLongitude {
    double radians;     // apparent longitude, unwrapped
    double ratePerDay;  // geometric rate, radians per day
};

// The frame comes by value because ERFA's matrix arguments are not const.
SunLongitude ApparentSunLongitude(const EarthState& earth, EclipticFrame frame) {
    double sun[3] = {-earth.position[0], -earth.position[1], -earth.position[2]};
    double sunVelocity[3] = {-earth.velocity[0], -earth.velocity[1], -earth.velocity[2]};

    double distance = 0.0;
    double direction[3];
    eraPn(sun, &distance, direction);
    double v[3] = {earth.aberrationVelocity[0] / ERFA_DC, earth.aberrationVelocity[1] / ERFA_DC,
                   earth.aberrationVelocity[2] / ERFA_DC};
    const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
    double apparent[3];
    eraAb(direction, v, distance, bm1, apparent);

    double ecliptic[3];
    double eclipticGeometric[3];
    double eclipticVelocity[3];
    eraRxp(frame.rotation, apparent, ecliptic);
    eraRxp(frame.rotation, sun, eclipticGeometric);
    eraRxp(frame.rotation, sunVelocity, eclipticVelocity);

    const double x = eclipticGeometric[0];
    const double y = eclipticGeometric[1];
    return {std::atan2(ecliptic[1], ecliptic[0]) + frame.nutation,
            (x * eclipticVelocity[1] - y * eclipticVelocity[0]) / (x * x + y * y)};
}

// The Newton step (days) that takes the longitude to the target.
double NewtonStep(double targetRadians, const SunLongitude& sun) {
    return std::remainder(targetRadians - sun.radians, ERFA_D2PI) / sun.ratePerDay;
}

// When the mean Sun reaches the longitude: within about two days of the true Sun.
double MeanSunGuess(Term term, double longitudeDegrees) {
    constexpr double kMeanLongitudeAtJ2000 = 280.46646;    // degrees
    constexpr double kMeanMotion = 36000.76983 / 36525.0;  // degrees per day
    constexpr double kTropicalYear = 365.24219;            // days
    // Index 0 (285°) comes a few days after J2000's mean longitude, so every term of
    // the year lands 0..360° past it.
    const double ahead = std::fmod(longitudeDegrees - kMeanLongitudeAtJ2000 + 360.0, 360.0);
    return (term.year - 2000) * kTropicalYear + ahead / kMeanMotion;
}

// Newton iteration on eraPlan94 in a fixed frame. Once a step is under an hour the
// next would be under half a second, far inside eraPlan94's own error, so it stops there.
double SolveOnPlan94(double targetRadians, double t, const EclipticFrame& frame) {
    constexpr double kSettled = 1.0 / 24.0;
    for (int i = 0; i < 8; ++i) {
        const double step = NewtonStep(targetRadians, ApparentSunLongitude(FromPlan94(t), frame));
        t += step;
        if (std::abs(step) < kSettled) break;
    }
    return t;
}

struct Estimate {
    double t;             // TT days since J2000.0, within about six minutes
    EclipticFrame frame;  // true ecliptic frame, taken near t
};

Estimate EstimateInstant(Term term) {
    const double longitude = SolarTermLongitude(term.index);
    const double target = longitude * ERFA_DD2R;
    // The frame moves slowly: precession at the mean-Sun guess serves the first pass;
    // nutation, whose fastest term has a period of two weeks, is taken once near the answer.
    const double guess = MeanSunGuess(term, longitude);
    double t = SolveOnPlan94(target, guess, MeanFrame(guess));
    const EclipticFrame frame = TrueFrame(t);
    t = SolveOnPlan94(target, t, frame);
    return {t, frame};
}

double RefineOnEpv00(Term term, const Estimate& estimate) {
    const double target = SolarTermLongitude(term.index) * ERFA_DD2R;
    return estimate.t + NewtonStep(target, ApparentSunLongitude(FromEpv00(estimate.t), estimate.frame));
}

// Unix time of J2000.0 (2000-01-01 12:00) read as UTC.
constexpr double kUnixSecondsAtJ2000 = 946728000.0;

duration<double> UtcSinceEpoch(double tt) {
    const double deltaT = DeltaTSeconds(DecimalYearFromJ2000Days(tt));
    return duration<double>(tt * ERFA_DAYSEC - deltaT + kUnixSecondsAtJ2000);
}

sys_seconds ToSysSeconds(double tt) { return sys_seconds{round<seconds>(UtcSinceEpoch(tt))}; }

}  // namespace

double SolarTermLongitude(int index) {
    return std::fmod(kFirstTermLongitude + 15.0 * Normalise(0, index).index, 360.0);
}

sys_seconds SolarTermInstant(int year, int index) {
    const Term term = Normalise(year, index);
    return ToSysSeconds(RefineOnEpv00(term, EstimateInstant(term)));
}

sys_days SolarTermDay(int year, int index) {
    // The estimate decides the day unless it lies nearer midnight than a safe
    // multiple of its error (at most 5.7 minutes from 1900 to 2051).
    constexpr minutes kMargin{30};
    const Term term = Normalise(year, index);
    const Estimate estimate = EstimateInstant(term);
    const sys_seconds rough = ToSysSeconds(estimate.t);
    const sys_days day = ChinaStandardDay(rough);
    const auto sinceMidnight = rough + kChinaStandardTime - day;
    if (sinceMidnight > kMargin && sinceMidnight < days{1} - kMargin) return day;
    return ChinaStandardDay(ToSysSeconds(RefineOnEpv00(term, estimate)));
}

}  // namespace lunova::calendar
