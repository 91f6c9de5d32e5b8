#include "HolidayFileAddition.h"

#include "PrivateFolder.h"
#include "ShortDate.h"
#include "UserFolders.h"
#include "UserHolidays.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <map>
#include <utility>
#include <stdexcept>

namespace lunova::present {

using namespace std::chrono;

std::string HolidayFileText(const std::vector<calendar::HolidayDay>& days) {
    std::string text;
    for (const calendar::HolidayDay& day : days) text += calendar::HolidayLineText(day);
    return text;
}

HolidayFileAddition AddToHolidayFile(const std::vector<calendar::HolidayDay>& days) {
    using Outcome = HolidayFileAddition::Outcome;
    HolidayFileAddition addition;
    addition.path = HolidayFilePath();
    if (addition.path.isEmpty()) {
        addition.outcome = Outcome::Unreadable;
        addition.why = "there is no data folder (neither $XDG_DATA_HOME nor $HOME is set)";
        return addition;
    }
    QString failure;
    std::string text = ReadHolidayFile(addition.path, failure);
    if (!failure.isEmpty()) {
        addition.outcome = Outcome::Unreadable;
        addition.why = "cannot read: " + failure.toStdString();
        return addition;
    }
    // What the file tells of each day of each region; of two lines for one
    // day the later counts, as when it is read.
    std::map<std::pair<calendar::Region, sys_days>, calendar::HolidayDay> told;
    for (calendar::HolidayDay& day : calendar::ReadHolidayLines(text).days) told[{day.region, day.day}] = std::move(day);
    std::vector<calendar::HolidayDay> fresh;
    for (const calendar::HolidayDay& day : days) {
        const auto found = told.find({day.region, day.day});
        if (found == told.end()) {
            fresh.push_back(day);
        } else if (found->second.shift != day.shift || found->second.holiday != day.holiday) {
            addition.outcome = Outcome::Different;
            addition.why = "it tells " + calendar::IsoDateText(year_month_day{day.day}) + " as " +
                           std::string(calendar::ShiftName(found->second.shift)) + ' ' + found->second.holiday +
                           ", the notice as " + std::string(calendar::ShiftName(day.shift)) + ' ' + day.holiday +
                           "; change or remove that line first";
            return addition;
        }
    }
    if (fresh.empty()) return addition;
    try {
        store::MakePrivateFolder(QFileInfo(addition.path).absolutePath(), store::HomeFolder());
    } catch (const std::runtime_error& error) {
        addition.outcome = Outcome::Unwritable;
        addition.why = error.what();
        return addition;
    }
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += HolidayFileText(fresh);
    store::WholeFile file(QFile::encodeName(addition.path).toStdString());
    if (!file.Write(text) || !file.Finish()) {
        addition.outcome = Outcome::Unwritable;
        addition.why = "cannot write: " + file.Reason();
        return addition;
    }
    addition.added = fresh.size();
    return addition;
}

}  // namespace lunova::present
