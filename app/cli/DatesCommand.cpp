#include "DatesCommand.h"

#include "NotFound.h"
#include "Output.h"
#include "UsageError.h"

#include "JsonText.h"
#include "KeptDateText.h"

#include "KeptDates.h"

#include <stdexcept>

namespace lunova::cli {

namespace {

using calendar::KeptDate;

store::KeptDates UsersDates() {
    const QString path = store::KeptDates::DefaultPath();
    if (path.isEmpty())
        throw std::runtime_error("no folder for the kept dates: neither XDG_DATA_HOME nor HOME names one");
    return store::KeptDates(path);
}

bool IsSolar(const KeptDate& date) { return date.calendar == KeptDate::Calendar::Solar; }

std::string DateWritten(const KeptDate& date) { return present::KeptMonthDayWritten(date).toStdString(); }

void WriteTsv(const std::vector<KeptDate>& dates, const present::ByteSink& out) {
    if (dates.empty()) return;
    std::string text = "名称\t历法\t日期\t生年\t提前天数\n";
    for (const KeptDate& date : dates) {
        text += date.name + '\t' + (IsSolar(date) ? "公历" : "农历") + '\t' + DateWritten(date) + '\t' +
                (date.birthYear ? std::to_string(*date.birthYear) : std::string()) + '\t' + std::to_string(date.lead) +
                '\n';
    }
    out(text);
}

void WriteJson(const std::vector<KeptDate>& dates, const present::ByteSink& out) {
    std::string text;
    for (const KeptDate& date : dates) {
        text += text.empty() ? "[\n{" : ",\n{";
        present::AppendJsonFirstKey(text, "name");
        present::AppendJsonString(text, date.name);
        present::AppendJsonKey(text, "kind");
        text += IsSolar(date) ? "\"solar\"" : "\"lunar\"";
        present::AppendJsonKey(text, "month");
        text += std::to_string(date.month);
        present::AppendJsonKey(text, "day");
        text += std::to_string(date.day);
        present::AppendJsonKey(text, "leap");
        text += date.leap ? "true" : "false";
        present::AppendJsonKey(text, "birth_year");
        text += date.birthYear ? std::to_string(*date.birthYear) : "null";
        present::AppendJsonKey(text, "lead");
        text += std::to_string(date.lead) + '}';
    }
    out(text.empty() ? "[]\n" : text + "\n]\n");
}

std::string TsvHelp() {
    return "a header line, then a line a date: its name, 农历 or 公历, the month and day (八月十五, 10月1日), "
           "the year of birth of a birthday and the days of the reminder's lead, tab-separated";
}

std::string JsonHelp() {
    return "an array of objects with name, kind (lunar or solar), month, day, leap, birth_year (null but for a "
           "birthday) and lead";
}

}  // namespace

QStringList DatesActions() { return {QStringLiteral("add"), QStringLiteral("list"), QStringLiteral("remove")}; }

std::vector<FormatChoice> DatesFormats() { return {{"tsv", TsvHelp}, {"json", JsonHelp}}; }

std::size_t RunDatesAdd(const KeptDate& date) {
    if (!UsersDates().Add(date))
        throw UsageError{
            QStringLiteral("a date is kept under the name %1 already").arg(QString::fromStdString(date.name))};
    return 1;
}

std::size_t RunDatesList(std::string_view format, const present::ByteSink& out) {
    const std::vector<KeptDate> dates = UsersDates().All();
    // The names are the user's: the almanac's mends of Traditional text pass them by.
    for (const KeptDate& date : dates) KeepUserText(date.name);
    if (format == "json") WriteJson(dates, out);
    else WriteTsv(dates, out);
    return dates.size();
}

std::size_t RunDatesRemove(const std::string& name) {
    if (!UsersDates().Remove(name))
        throw NotFound{QStringLiteral("no date is kept under the name %1").arg(QString::fromStdString(name))};
    return 1;
}

}  // namespace lunova::cli
