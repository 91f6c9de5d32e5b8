// The further facts of a day as text lines: the stem-branches and the animal,
// the solar term, the festivals, the gods and directions, and the twelve
// double hours. The command line prints them after the day's eleven lines,
// the calendar export puts them in an event's description; the window's facts
// panel shows the same texts.
#pragma once

#include "DayFacts.h"

#include <string>
#include <vector>

namespace lunova::present {

std::string StemBranchText(calendar::StemBranch sb);  // 壬辰
std::string WeekdayText(int weekday);                  // 星期一 … 星期日

std::string GanzhiText(const calendar::DayFacts& facts);      // 干支:壬辰年 壬子月 丁卯日
std::string ZodiacText(const calendar::DayFacts& facts);      // 属龙 星期二
std::string GanzhiLine(const calendar::DayFacts& facts);      // the two, parted by a blank
std::string TermText(const calendar::DayFacts& facts);        // 节气:小寒 12:33:38, or 节气:冬至后第8天 between terms
std::string NextTermText(const calendar::DayFacts& facts);    // 距大寒15天
std::string TermLine(const calendar::DayFacts& facts);        // the two, parted by a blank
std::string FestivalsText(const calendar::DayFacts& facts);   // 元旦 春节
std::string FestivalLine(const calendar::DayFacts& facts);    // 节日:元旦
std::string DayGodAndKind(const calendar::DayFacts& facts);   // 玉堂(黄道)
std::string DayGodText(const calendar::DayFacts& facts);      // 值神:玉堂(黄道)
std::string MansionText(const calendar::DayFacts& facts);     // 星宿:尾火虎(吉)
std::string FetalGodText(const calendar::DayFacts& facts);    // 胎神:仓库门 外正南
std::string GodsLine(const calendar::DayFacts& facts);        // the three, parted by blanks
std::string JoyText(const calendar::DayFacts& facts);          // 喜神:正南
std::string FortuneText(const calendar::DayFacts& facts);      // 福神:东南
std::string WealthText(const calendar::DayFacts& facts);       // 财神:西南
std::string DirectionsLine(const calendar::DayFacts& facts);  // the three, parted by blanks
// 子时 23:00-00:59 庚子 司命 吉 冲马(甲午) 煞南
std::string HourLine(const calendar::HourFacts& hour);
// The 吉 hours' branches: 子 寅 卯 午 未 酉
std::string LuckyHoursText(const calendar::DayFacts& facts);

// All of them, the twelve hours last, one line each.
std::vector<std::string> FactsLines(const calendar::DayFacts& facts);

}  // namespace lunova::present
