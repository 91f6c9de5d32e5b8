#include "CommandArguments.h"

#include "DateArguments.h"
#include "Options.h"
#include "UsageError.h"

#include "AlmanacQueries.h"

#include "Almanac.h"

#include <algorithm>

namespace lunova::cli {

using namespace std::chrono;

void Unexpected(const QString& arg) {
    throw UsageError{QStringLiteral("unexpected argument: %1").arg(arg)};
}

std::string_view ChosenFormat(const QCommandLineParser& parser, const std::vector<FormatChoice>& formats,
                              const QString& of) {
    const QString name = SingleValue(parser, QStringLiteral("format"));
    if (!parser.isSet(QStringLiteral("format"))) return formats.front().name;
    for (const FormatChoice& format : formats)
        if (name == QLatin1String(format.name)) return format.name;
    throw UsageError{QStringLiteral("not a format%1 (%2): %3")
                         .arg(of.isEmpty() ? QString() : QStringLiteral(" of ") + of, FormatNames(formats), name)};
}

const present::OutputFormat* Format(const QCommandLineParser& parser, present::DaysLayout layout) {
    const QString of = layout == present::DaysLayout::OneDay ? QStringLiteral("day") : QString();
    return present::FormatNamed(ChosenFormat(parser, FormatsWriting(layout), of), layout);
}

void RefuseTooLong(const QString& option, const QString& activity) {
    if (store::ActivityTooLong(activity))
        throw UsageError{QStringLiteral("the %1 characters after %2 are longer than any activity in the almanac, "
                                        "none of which has more than %3")
                             .arg(activity.size())
                             .arg(option)
                             .arg(store::kLongestActivityText)};
}

void RefuseUnwritable(const QString& option, const QString& text) {
    for (const QChar c : text) {
        if (c == QChar::ReplacementCharacter)
            throw UsageError{QStringLiteral("%1 is not UTF-8 text").arg(option)};
        if (c.category() == QChar::Other_Control)
            throw UsageError{QStringLiteral("%1 has a control character (U+%2); give it plain text")
                                 .arg(option, QString::number(c.unicode(), 16).rightJustified(4, '0').toUpper())};
    }
}

DayRange ReadRange(const QCommandLineParser& parser, year_month_day (*start)(), sys_days (*end)(year_month_day first),
                   const QString& begins) {
    const QString from = SingleValue(parser, QStringLiteral("from"));
    const QString to = SingleValue(parser, QStringLiteral("to"));
    const bool fromGiven = parser.isSet(QStringLiteral("from"));
    const year_month_day first = fromGiven ? ParseDay(from) : start();
    const DayRange range{sys_days{first}, parser.isSet(QStringLiteral("to"))
                                              ? sys_days{ParseDay(to)}
                                              : std::min(end(first), calendar::kLastAlmanacDay)};
    if (range.first <= range.last) return range;
    if (fromGiven) throw UsageError{QStringLiteral("--from comes after --to")};
    throw UsageError{QStringLiteral("--to comes before %1 without --from").arg(begins.arg(IsoText(first)))};
}

present::LunarMonthDay ReadLunarMonthDayArgument(const QString& text) {
    const auto date = present::ReadLunarMonthDay(text);
    if (!date) throw UsageError{QStringLiteral("not a lunar month and day (8-15, 八月十五, 闰二月十五): %1").arg(text)};
    return *date;
}

}  // namespace lunova::cli
