#include "UserHolidays.h"

#include "UserFolders.h"

#include <QFile>

#include <algorithm>
#include <set>
#include <string_view>

namespace lunova::present {

namespace {

std::vector<std::string> OwnNames(const std::vector<calendar::HolidayDay>& days) {
    std::set<std::string_view> carried;
    for (const calendar::HolidayDay& day : calendar::HolidaySchedule::BuiltIn().Days()) carried.insert(day.holiday);
    std::vector<std::string> own;
    for (const calendar::HolidayDay& day : days)
        if (!day.holiday.empty() && !carried.contains(day.holiday) &&
            std::find(own.begin(), own.end(), day.holiday) == own.end())
            own.push_back(day.holiday);
    return own;
}

UserHolidays Read() {
    UserHolidays read{calendar::HolidaySchedule::BuiltIn(), {}, {}, {}, {}};
    const QString data = store::DataHome();
    if (data.isEmpty()) return read;
    read.path = data + QStringLiteral("/lunova/holidays.tsv");
    QFile file(read.path);
    if (!file.exists()) return read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.failure = file.errorString();
        return read;
    }
    const QByteArray text = file.readAll();
    calendar::HolidayLines lines = calendar::ReadHolidayLines(std::string_view(text.constData(), text.size()));
    read.ownNames = OwnNames(lines.days);
    read.schedule = read.schedule.OverriddenBy(std::move(lines.days));
    read.errors = std::move(lines.errors);
    return read;
}

}  // namespace

const UserHolidays& Holidays() {
    static const UserHolidays holidays = Read();
    return holidays;
}

std::vector<std::string> HolidayFileMessages(const UserHolidays& holidays) {
    std::vector<std::string> messages;
    const std::string path = holidays.path.toStdString();
    if (!holidays.failure.isEmpty()) messages.push_back(path + ": cannot read: " + holidays.failure.toStdString());
    for (const calendar::HolidayLineError& error : holidays.errors)
        messages.push_back(path + ':' + std::to_string(error.line) + ": " + error.why + "; the line is skipped");
    return messages;
}

}  // namespace lunova::present
