// The further facts of a day as the outputs show them, from one table: the
// stem-branches and the animal, the solar term, the festivals and the next
// ones, the public holiday with its 休 or 班, the gods and directions, and the
// twelve double hours. Each row is a fact: what it is
// called, its text, where it stands in the day's text lines (the `day`
// command, a calendar event's description) and in the window's facts panel,
// and its keys in the JSON day object. The JSON writer, the text lines, the
// facts panel and the help's list of keys all walk this table, so a fact the
// calendar computes anew is shown everywhere by one more row.
#pragma once

#include "DayFacts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

// Where a fact stands among the others.
enum class FactPlace {
    NewLine,    // opens a line of the text, and has a label of its own in the panel
    SameLine,   // follows the fact before it on its line, a blank between; a label of its own in the panel
    SameLabel,  // follows the fact before it on its line and in its label in the panel
    Hours,      // a line for each double hour; the panel shows the hours as a strip of their own
    KeysOnly,   // only in the JSON: the text and the panel tell it elsewhere already
};

// Appends a fact's text, or a JSON value, to `out`.
using AppendFact = void (*)(std::string& out, const calendar::DayFacts& facts);

// A key of the JSON day object and how its value is written; without a
// writer, the value is the fact's text as a JSON string.
struct FactKey {
    std::string_view key;
    AppendFact value = nullptr;
};

struct DayFact {
    std::string_view label;      // what the fact is: 节气; the panel's caption for it
    bool labelled;               // whether its text opens with its label: 节气:小寒 12:33:38
    AppendFact text;             // its text, without the label
    FactPlace place;
    std::string_view panelName;  // its label in the panel is Label_<panelName>; none for SameLabel, Hours and KeysOnly
    std::array<FactKey, 5> keys; // its keys in the JSON day object, in order, ended by an empty one
};

// The facts in the order the text shows them, which is also the order of their JSON keys.
std::span<const DayFact> DayFactTable();

// The text of a fact, its label before it when it is labelled.
std::string FactText(const DayFact& fact, const calendar::DayFacts& facts);

// The day's facts as text lines, the twelve hours last, one line each.
std::vector<std::string> FactsLines(const calendar::DayFacts& facts);

// `,"key":value` for every key of the facts, in order.
void AppendFactsJson(std::string& out, const calendar::DayFacts& facts);

// The facts' keys in the JSON day object, in order.
std::vector<std::string_view> FactKeys();

// A label of the facts panel: its name (Label_<name>), what a screen reader
// says it is, and its text; the facts that share it are parted by blanks.
struct PanelFact {
    std::string_view name;
    std::string caption;
    std::string text;
};

// The panel's labels with the day's texts; with no facts, the labels with empty texts.
std::vector<PanelFact> PanelFacts(const calendar::DayFacts* facts);

// Pieces that other views show alone.
std::string StemBranchText(calendar::StemBranch sb);  // 壬辰
std::string WeekdayText(int weekday);                  // 星期一 … 星期日
std::string DayGodAndKind(const calendar::DayFacts& facts);   // 玉堂(黄道)
std::string FestivalsText(const calendar::DayFacts& facts);   // 元旦 春节
std::string HolidayText(const calendar::DayFacts& facts);     // 春节 休; 春节 班; empty for neither
// 子时 23:00-00:59 庚子 司命 吉 冲马(甲午) 煞南
std::string HourLine(const calendar::HourFacts& hour);
// The 吉 hours' branches: 子 寅 卯 午 未 酉
std::string LuckyHoursText(const calendar::DayFacts& facts);
void AppendLuckyHours(std::string& out, const calendar::DayFacts& facts);

// 距春节还有52天: the days from the day to the next festival, the first of
// that day's named; empty when none comes within the almanac's range.
std::string NextFestivalText(const calendar::DayFacts& facts);

}  // namespace lunova::present
