#include "FactsText.h"

#include "SolarTerms.h"

#include <array>

namespace lunova::present {

namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"星期一", "星期二", "星期三", "星期四",
                                                       "星期五", "星期六", "星期日"};

// The time of day of a term's instant in China Standard Time, "12:33:38".
std::string TermTime(std::chrono::sys_seconds instant) {
    const std::string text = calendar::ChinaStandardTimeText(instant);  // 2013-01-05T12:33:38+08:00
    return text.substr(11, 8);
}

}  // namespace

std::string StemBranchText(calendar::StemBranch sb) {
    return std::string(calendar::StemName(sb.Stem())) + std::string(calendar::BranchName(sb.Branch()));
}

std::string WeekdayText(int weekday) { return std::string(kWeekdays.at(static_cast<std::size_t>(weekday - 1))); }

std::string GanzhiText(const calendar::DayFacts& facts) {
    return "干支:" + StemBranchText(facts.year) + "年 " + StemBranchText(facts.month) + "月 " +
           StemBranchText(facts.dayCycle) + "日";
}

std::string ZodiacText(const calendar::DayFacts& facts) {
    return "属" + std::string(facts.zodiac) + ' ' + WeekdayText(facts.weekday);
}

std::string GanzhiLine(const calendar::DayFacts& facts) { return GanzhiText(facts) + ' ' + ZodiacText(facts); }

// The term's own day names the term and its instant; the days after it count
// on from it as almanacs count them, the term's day being the naught: the day
// after 大雪 is 大雪后第1天, and so on until the next term's day.
std::string TermText(const calendar::DayFacts& facts) {
    std::string text = "节气:";
    if (facts.term) {
        text += calendar::SolarTermName(facts.term->index);
        text += ' ';
        text += TermTime(facts.term->instant);
    } else {
        text += calendar::SolarTermName(facts.termInProgress);
        text += "后第" + std::to_string(facts.daysSinceTerm) + "天";
    }
    return text;
}

std::string NextTermText(const calendar::DayFacts& facts) {
    return "距" + std::string(calendar::SolarTermName(facts.nextTerm)) + std::to_string(facts.daysToNextTerm) + "天";
}

std::string TermLine(const calendar::DayFacts& facts) { return TermText(facts) + ' ' + NextTermText(facts); }

std::string FestivalsText(const calendar::DayFacts& facts) {
    std::string text;
    for (std::size_t i = 0; i < facts.festivals.size(); ++i) {
        if (i > 0) text += ' ';
        text += facts.festivals[i];
    }
    return text;
}

std::string FestivalLine(const calendar::DayFacts& facts) { return "节日:" + FestivalsText(facts); }

std::string DayGodAndKind(const calendar::DayFacts& facts) {
    return std::string(facts.dayGod) + (facts.huangdao ? "(黄道)" : "(黑道)");
}

std::string DayGodText(const calendar::DayFacts& facts) { return "值神:" + DayGodAndKind(facts); }

std::string MansionText(const calendar::DayFacts& facts) {
    return "星宿:" + std::string(facts.mansion) + (facts.mansionLucky ? "(吉)" : "(凶)");
}

std::string FetalGodText(const calendar::DayFacts& facts) { return "胎神:" + std::string(facts.fetalGod); }

std::string GodsLine(const calendar::DayFacts& facts) {
    return DayGodText(facts) + ' ' + MansionText(facts) + ' ' + FetalGodText(facts);
}

std::string JoyText(const calendar::DayFacts& facts) { return "喜神:" + std::string(facts.joyDirection); }
std::string FortuneText(const calendar::DayFacts& facts) { return "福神:" + std::string(facts.fortuneDirection); }
std::string WealthText(const calendar::DayFacts& facts) { return "财神:" + std::string(facts.wealthDirection); }

std::string DirectionsLine(const calendar::DayFacts& facts) {
    return JoyText(facts) + ' ' + FortuneText(facts) + ' ' + WealthText(facts);
}

std::string HourLine(const calendar::HourFacts& hour) {
    return std::string(calendar::BranchName(hour.branch)) + "时 " + std::string(hour.start) + '-' +
           std::string(hour.end) + ' ' + StemBranchText(hour.ganzhi) + ' ' + std::string(hour.god) + ' ' +
           (hour.lucky ? "吉" : "凶") + ' ' + hour.clash + " 煞" + std::string(hour.sha);
}

std::string LuckyHoursText(const calendar::DayFacts& facts) {
    std::string text;
    for (const calendar::HourFacts& hour : facts.hours) {
        if (!hour.lucky) continue;
        if (!text.empty()) text += ' ';
        text += calendar::BranchName(hour.branch);
    }
    return text;
}

std::vector<std::string> FactsLines(const calendar::DayFacts& facts) {
    std::vector<std::string> lines = {GanzhiLine(facts), TermLine(facts), FestivalLine(facts), GodsLine(facts),
                                      DirectionsLine(facts)};
    for (const calendar::HourFacts& hour : facts.hours) lines.push_back(HourLine(hour));
    return lines;
}

}  // namespace lunova::present
