// The words people say for what they plan (结婚, 搬家) and the almanac's names
// of it (嫁娶; 移徙 and 入宅), so that one may ask for a day in either.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace lunova::calendar {

struct EverydayWord {
    std::string_view word;   // 结婚
    std::string_view names;  // the almanac's names it stands for, parted by spaces: 移徙 入宅
};

// Every everyday word, each once; none is itself a name of the almanac.
std::span<const EverydayWord> EverydayWords();

// The almanac's names a typed activity stands for: itself when the almanac
// knows it, else the names of the everyday word it is; none otherwise. A day
// suits a word that stands for several names only when it suits them all.
std::vector<std::string_view> ActivitiesMeant(std::string_view typed);

}  // namespace lunova::calendar
