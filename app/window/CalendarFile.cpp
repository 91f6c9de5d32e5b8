#include "CalendarFile.h"

#include "IcsDays.h"
#include "SavePlace.h"
#include "ScriptedLines.h"
#include "UserHolidays.h"
#include "WholeFile.h"
#include "WindowScript.h"

#include <QDir>
#include <QFile>

namespace lunova::app {

QString WriteCalendarFile(const QString& path, std::vector<std::string> userTexts,
                          const std::function<void(const present::ByteSink& sink)>& write) {
    store::WholeFile file(QFile::encodeName(path).toStdString());
    std::string content;
    {
        present::ScriptedLines scripted(
            WindowScript::Instance().Converter(), [&](std::string_view bytes) { content.append(bytes); },
            std::move(userTexts));
        write([&](std::string_view bytes) { scripted.Write(bytes); });
        scripted.Finish();
    }
    if (file.Write(content) && file.Finish()) return {};
    return QStringLiteral("日历没有保存到%1：%2。")
        .arg(QDir::toNativeSeparators(path), WhyNotWritten(path, QString::fromLocal8Bit(file.Reason())));
}

QString WriteDaysAsCalendar(const QString& path, const std::vector<std::chrono::sys_days>& days,
                            const present::SearchedFor& searched) {
    using namespace std::chrono;
    // The user's own words in the file, the occasion's name and their holiday
    // names, are not mended as the almanac's are.
    std::vector<std::string> userTexts = present::Holidays().ownNames;
    if (!searched.occasion.empty()) userTexts.push_back(searched.occasion);
    return WriteCalendarFile(path, std::move(userTexts), [&](const present::ByteSink& sink) {
        present::IcsDays calendarFile(sink, floor<seconds>(system_clock::now()), searched);
        for (const sys_days day : days) calendarFile.Day(present::DayRecord(day));
        calendarFile.Finish();
    });
}

}  // namespace lunova::app
