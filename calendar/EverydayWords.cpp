#include "EverydayWords.h"

#include "KnownActivities.h"
#include "NameList.h"

#include <algorithm>
#include <array>

namespace lunova::calendar {

namespace {

// Where the almanac names one thing by two acts, both are wanted: a move is
// 移徙 (moving out) and 入宅 (moving in); building work 修造 and 动土; an
// engagement 纳采 (the betrothal gifts) and 订盟; a contract 立券 and 交易.
constexpr std::array kEverydayWords = {
    EverydayWord{"结婚", "嫁娶"},
    EverydayWord{"搬家", "移徙 入宅"},
    EverydayWord{"乔迁", "移徙 入宅"},
    EverydayWord{"开业", "开市"},
    EverydayWord{"开张", "开市"},
    EverydayWord{"装修", "修造 动土"},
    EverydayWord{"下葬", "安葬"},
    EverydayWord{"订婚", "纳采 订盟"},
    EverydayWord{"出门", "出行"},
    EverydayWord{"旅游", "出行"},
    EverydayWord{"签约", "立券 交易"},
    EverydayWord{"祭祖", "祭祀"},
    EverydayWord{"上学", "入学"},
    EverydayWord{"剪发", "理发"},
};

}  // namespace

std::span<const EverydayWord> EverydayWords() { return kEverydayWords; }

std::vector<std::string_view> ActivitiesMeant(std::string_view typed) {
    std::vector<std::string_view> names;
    const auto& known = KnownActivities();
    if (const auto name = std::find(known.begin(), known.end(), typed); name != known.end()) {
        names.push_back(*name);
        return names;
    }
    for (const EverydayWord& everyday : kEverydayWords) {
        if (everyday.word != typed) continue;
        AnyName(everyday.names, [&](std::string_view name) {
            names.push_back(name);
            return false;
        });
        break;
    }
    return names;
}

}  // namespace lunova::calendar
