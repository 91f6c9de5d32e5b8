#include "CalCommand.h"

#include "CalText.h"
#include "Output.h"
#include "Terminal.h"
#include "UsageError.h"
#include "WindowExecutable.h"

#include "Today.h"
#include "UserHolidays.h"

#include <QCoreApplication>

#include <stdexcept>

namespace lunova::cli {

namespace {

using namespace std::chrono;

const QString kStandardOutput = QStringLiteral("-");

std::vector<year_month> MonthsOf(const CalRequest& request) {
    if (request.month) return {request.year / *request.month};
    std::vector<year_month> months;
    for (unsigned m = 1; m <= 12; ++m) months.push_back(request.year / month{m});
    return months;
}

// lunova-window --calendar-pdf OUTPUT YEAR MONTH [--sunday] [--script NAME] [--region NAME], MONTH 0 for the whole year.
[[noreturn]] void DrawPdf(const CalRequest& request) {
    const QString output = request.output.isEmpty() ? kStandardOutput : request.output;
    if (output == kStandardOutput && OutputIsTerminal())
        throw UsageError{QStringLiteral("will not write PDF to a terminal; use --output FILE or a redirection")};
    QStringList args{QCoreApplication::arguments().value(0, QStringLiteral("lunova")), QStringLiteral("--calendar-pdf"),
                     output, QString::number(static_cast<int>(request.year)),
                     QString::number(request.month ? static_cast<unsigned>(*request.month) : 0U)};
    if (request.start == present::WeekStart::Sunday) args << QStringLiteral("--sunday");
    if (const present::Script script = ScriptInUse(); script != present::Script::Simplified)
        args << QStringLiteral("--script") << QString::fromUtf8(present::ScriptName(script));
    if (const calendar::Region region = present::RegionInUse(); region != calendar::Region::Mainland)
        args << QStringLiteral("--region") << QString::fromUtf8(calendar::RegionName(region));
    std::vector<QByteArray> bytes;
    for (const QString& arg : args) bytes.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : bytes) argv.push_back(arg.data());
    argv.push_back(nullptr);
    throw std::runtime_error(BecomeWindow(argv.data()));
}

}  // namespace

std::vector<FormatChoice> CalFormats() {
    return {
        {"text", [] { return std::string("the weeks in lines, for a terminal"); }},
        {kPdfFormat, [] { return std::string("the calendar as a PDF document, for printing"); }},
    };
}

std::size_t RunCal(const CalRequest& request) {
    if (request.pdf) DrawPdf(request);
    if (!request.output.isEmpty() && request.output != kStandardOutput) SendOutputTo(request.output);
    CalLook look{request.start, OutputColumns(), std::nullopt};
    if (OutputTakesAttributes()) look.marked = sys_days{present::Today()};
    const std::vector<year_month> months = MonthsOf(request);
    WriteLines(CalendarText(months, look));
    std::size_t shown = 0;
    for (const year_month month : months) shown += static_cast<unsigned>((month / last).day());
    return shown;
}

}  // namespace lunova::cli
