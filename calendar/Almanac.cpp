#include "Almanac.h"

#include "Clash.h"
#include "MonthTable.h"
#include "Sexagenary.h"
#include "SolarMonth.h"

#include <array>

namespace lunova::calendar {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> kOfficers = {"建", "除", "满", "平", "定", "执",
                                                        "破", "危", "成", "收", "开", "闭"};

constexpr std::array<std::string_view, 10> kStemTaboos = {
    "甲不开仓财物耗散", "乙不栽植千株不长", "丙不修灶必见灾殃", "丁不剃头头必生疮", "戊不受田田主不祥",
    "己不破券二比并亡", "庚不经络织机虚张", "辛不合酱主人不尝", "壬不泱水更难提防", "癸不词讼理弱敌强"};

constexpr std::array<std::string_view, 12> kBranchTaboos = {
    "子不问卜自惹祸殃", "丑不冠带主不还乡", "寅不祭祀神鬼不尝", "卯不穿井水泉不香",
    "辰不哭泣必主重丧", "巳不远行财物伏藏", "午不苫盖屋主更张", "未不服药毒气入肠",
    "申不安床鬼祟入房", "酉不会客醉坐颠狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎"};

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const auto part : parts) text.append(part);
    return text;
}

std::string WuxingText(StemBranch day, int monthBranch) {
    const int officer = (day.Branch() - monthBranch + 12) % 12;
    return Join({Nayin(day), " ", kOfficers[officer], "执位"});
}

std::string ChongText(StemBranch day) { return Join({ClashText(day), "煞", ShaDirection(day.Branch())}); }

std::string PengzuText(StemBranch day) { return Join({kStemTaboos[day.Stem()], " ", kBranchTaboos[day.Branch()]}); }

}  // namespace

std::optional<AlmanacEntry> EntryOfDay(sys_days day) {
    if (!InAlmanacRange(day)) return std::nullopt;
    const auto month = SolarMonthOf(day);
    if (!month) return std::nullopt;
    const StemBranch sb = DayStemBranch(day);
    const MonthTableEntry& texts = MonthTableLookup(month->branch, sb);
    // Every field has its case: the compiler names one left out.
    const auto text = [&](EntryField field) -> std::string {
        switch (field) {
        case EntryField::Wuxing: return WuxingText(sb, month->branch);
        case EntryField::Chong: return ChongText(sb);
        case EntryField::Yi: return std::string(texts.yi);
        case EntryField::Ji: return std::string(texts.ji);
        case EntryField::Pengzu: return PengzuText(sb);
        case EntryField::Jishen: return std::string(texts.jishen);
        case EntryField::Xiongshen: return std::string(texts.xiongshen);
        }
        return {};
    };
    AlmanacEntry entry;
    for (const EntryFieldSpec& spec : kEntryFields) entry.Text(spec.field) = text(spec.field);
    return entry;
}

}  // namespace lunova::calendar
