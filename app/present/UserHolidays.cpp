#include "UserHolidays.h"

#include "ScriptText.h"
#include "UniqueFd.h"
#include "UserFolders.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>

namespace lunova::present {

namespace {

std::vector<std::string> OwnNames(const std::vector<calendar::HolidayDay>& days, calendar::Region region) {
    const std::set<std::string_view> carried = calendar::HolidayNames(calendar::HolidaySchedule::BuiltIn(region));
    std::vector<std::string> own;
    for (const calendar::HolidayDay& day : days)
        if (!day.holiday.empty() && !carried.contains(day.holiday) &&
            std::find(own.begin(), own.end(), day.holiday) == own.end())
            own.push_back(day.holiday);
    return own;
}

// A year's schedule is a few kB; a file far larger is something else.
constexpr std::size_t kMostHolidayFileBytes = 1024 * 1024;

QString NotARegularFile(mode_t mode) {
    const char* what = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something else";
    return QStringLiteral("not a regular file but %1").arg(QLatin1String(what));
}

QString TooLarge() {
    return QStringLiteral("larger than %1 MB, more than a holiday schedule needs (a year's is a few kB)")
        .arg(kMostHolidayFileBytes / (1024 * 1024));
}

}  // namespace

std::string ReadHolidayFile(const QString& path, QString& failure) {
    // Without blocking: a FIFO opens at once, and is then refused as what it is.
    const store::UniqueFd file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        if (errno != ENOENT && errno != ENOTDIR) failure = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        failure = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        failure = NotARegularFile(status.st_mode);
        return {};
    }
    if (static_cast<std::size_t>(status.st_size) > kMostHolidayFileBytes) {
        failure = TooLarge();
        return {};
    }
    // One byte beyond the most, for a file that grew since.
    std::string text(kMostHolidayFileBytes + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(file.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failure = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > kMostHolidayFileBytes) {
        failure = TooLarge();
        return {};
    }
    text.resize(got);
    return text;
}

QString HolidayFilePath() {
    const QString data = store::DataHome();
    return data.isEmpty() ? QString() : data + QStringLiteral("/lunova/holidays.tsv");
}

namespace {

// The user's file as read, for every region alike.
struct HolidayFile {
    QString path;
    QString failure;
    calendar::HolidayLines lines;
};

HolidayFile ReadUsersFile() {
    HolidayFile read;
    read.path = HolidayFilePath();
    if (read.path.isEmpty()) return read;
    const std::string text = ReadHolidayFile(read.path, read.failure);
    if (read.failure.isEmpty()) read.lines = calendar::ReadHolidayLines(text);
    return read;
}

HolidayFile& UsersFile() {
    static HolidayFile file = ReadUsersFile();
    return file;
}

UserHolidays Read(calendar::Region region) {
    const HolidayFile& file = UsersFile();
    UserHolidays read{calendar::HolidaySchedule::BuiltIn(region), file.path, file.lines.errors,
                      file.lines.linesNotTaken, file.failure, {}};
    std::vector<calendar::HolidayDay> own;
    for (const calendar::HolidayDay& day : file.lines.days)
        if (day.region == region) own.push_back(day);
    read.ownNames = OwnNames(own, region);
    read.schedule = read.schedule.OverriddenBy(std::move(own));
    return read;
}

calendar::Region regionInUse = calendar::Region::Mainland;

}  // namespace

namespace {

UserHolidays& Held(calendar::Region region) {
    switch (region) {
        case calendar::Region::HongKong: {
            static UserHolidays hongKong = Read(region);
            return hongKong;
        }
        case calendar::Region::Taiwan: {
            static UserHolidays taiwan = Read(region);
            return taiwan;
        }
        case calendar::Region::Mainland: break;
    }
    static UserHolidays mainland = Read(calendar::Region::Mainland);
    return mainland;
}

}  // namespace

// Each region's holidays are made anew in their places, so that what was
// handed out before tells the file as it is now.
void ReadHolidaysAgain() {
    UsersFile() = ReadUsersFile();
    for (const calendar::RegionChoice& choice : calendar::Regions()) Held(choice.region) = Read(choice.region);
}

const UserHolidays& Holidays() { return Held(regionInUse); }

void UseRegion(calendar::Region region) { regionInUse = region; }

calendar::Region RegionInUse() { return regionInUse; }

// The locales that name Taiwan or Hong Kong are those whose script is theirs.
calendar::Region RegionOfLocale(std::string_view locale) {
    switch (ScriptOfLocale(locale)) {
        case Script::Taiwan: return calendar::Region::Taiwan;
        case Script::HongKong: return calendar::Region::HongKong;
        case Script::Simplified:
        case Script::Traditional: break;
    }
    return calendar::Region::Mainland;
}

std::vector<std::string> HolidayFileMessages(const UserHolidays& holidays) {
    std::vector<std::string> messages;
    const std::string path = holidays.path.toStdString();
    if (!holidays.failure.isEmpty())
        messages.push_back(path + ": cannot read: " + holidays.failure.toStdString() + "; the file is skipped");
    for (const calendar::HolidayLineError& error : holidays.errors)
        messages.push_back(path + ':' + std::to_string(error.line) + ": " + error.why + "; the line is skipped");
    if (const std::size_t more = holidays.linesNotTaken - holidays.errors.size(); more > 0)
        messages.push_back(path + ": and " + std::to_string(more) + (more == 1 ? " more line that does not read" : " more lines that do not read") +
                           ", skipped as well");
    return messages;
}

}  // namespace lunova::present
