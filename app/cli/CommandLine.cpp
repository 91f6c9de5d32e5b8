#include "CommandLine.h"

#include "AlmanacCommands.h"
#include "Version.h"

#include "Almanac.h"
#include "ShortDate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <optional>

namespace lunova::cli {

namespace {

using namespace std::chrono;

const char kUsage[] =
    "Usage:\n"
    "  lunova                      open the almanac window\n"
    "  lunova day [DATE]           the day's whole entry (today when DATE is left out)\n"
    "  lunova month YEAR MONTH [--yi ACTIVITY | --ji ACTIVITY]\n"
    "                              the days of a month, or those on which ACTIVITY\n"
    "                              is suitable (--yi, 宜) or to be avoided (--ji, 忌)\n"
    "  lunova export [--from DATE] [--to DATE]\n"
    "                              tab-separated values, one row a day, with a header\n"
    "  lunova --help | --version\n"
    "DATE is written YYYY-MM-DD; the almanac covers 1901-01-01 to 2050-12-31.\n";

// Bad input: the message goes to standard error and the exit status is 2.
struct UsageError {
    QString message;
};

year_month_day ParseDay(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(text).hasMatch())
        throw UsageError{QStringLiteral("not a date in the form YYYY-MM-DD: %1").arg(text)};
    const auto day = calendar::ParseIsoDate(text.toStdString());
    if (!day) throw UsageError{QStringLiteral("no such day: %1").arg(text)};
    const sys_days d{*day};
    if (d < calendar::kFirstAlmanacDay || d > calendar::kLastAlmanacDay)
        throw UsageError{QStringLiteral("%1 is outside the almanac, which covers %2 to %3")
                             .arg(text, QString::fromStdString(calendar::IsoDateText(calendar::kFirstAlmanacDay)),
                                  QString::fromStdString(calendar::IsoDateText(calendar::kLastAlmanacDay)))};
    return *day;
}

year_month ParseMonth(const QString& yearText, const QString& monthText) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!digits.match(yearText).hasMatch()) throw UsageError{QStringLiteral("not a year: %1").arg(yearText)};
    if (!digits.match(monthText).hasMatch() || monthText.toInt() < 1 || monthText.toInt() > 12)
        throw UsageError{QStringLiteral("not a month from 1 to 12: %1").arg(monthText)};
    const year_month ym{year{yearText.toInt()}, month{monthText.toUInt()}};
    // Both ends of the month must lie in the almanac; ParseDay says why not.
    ParseDay(QString::fromStdString(calendar::IsoDateText(ym.year() / ym.month() / 1)));
    return ym;
}

QString TakeValue(const QStringList& args, int& i) {
    if (i + 1 >= args.size()) throw UsageError{QStringLiteral("%1 needs a value").arg(args[i])};
    return args[++i];
}

[[noreturn]] void Unexpected(const QString& arg) {
    throw UsageError{arg.startsWith('-') ? QStringLiteral("unknown option: %1").arg(arg)
                                         : QStringLiteral("unexpected argument: %1").arg(arg)};
}

DayRequest ParseDayCommand(const QStringList& args) {
    if (args.size() > 2) Unexpected(args[2]);
    if (args.size() == 2) {
        if (args[1].startsWith('-')) Unexpected(args[1]);
        return DayRequest{ParseDay(args[1])};
    }
    return DayRequest{year_month_day{floor<days>(system_clock::now())}};
}

MonthRequest ParseMonthCommand(const QStringList& args) {
    QStringList positional;
    MonthRequest request;
    bool activityGiven = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--yi") || arg == QLatin1String("--ji")) {
            if (activityGiven) throw UsageError{QStringLiteral("give --yi or --ji, not both")};
            activityGiven = true;
            request.column = arg == QLatin1String("--yi") ? store::ActivityColumn::Yi : store::ActivityColumn::Ji;
            request.activity = TakeValue(args, i);
            if (request.activity.isEmpty()) throw UsageError{QStringLiteral("%1 needs an activity").arg(arg)};
        } else if (arg.startsWith('-') && arg.size() > 1) {
            Unexpected(arg);
        } else {
            positional << arg;
        }
    }
    if (positional.size() < 2) throw UsageError{QStringLiteral("month needs YEAR and MONTH")};
    if (positional.size() > 2) Unexpected(positional[2]);
    request.month = ParseMonth(positional[0], positional[1]);
    return request;
}

ExportRequest ParseExportCommand(const QStringList& args) {
    ExportRequest request{year_month_day{calendar::kFirstAlmanacDay}, year_month_day{calendar::kLastAlmanacDay}};
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--from")) request.first = ParseDay(TakeValue(args, i));
        else if (args[i] == QLatin1String("--to")) request.last = ParseDay(TakeValue(args, i));
        else Unexpected(args[i]);
    }
    if (sys_days{request.first} > sys_days{request.last})
        throw UsageError{QStringLiteral("--from comes after --to")};
    return request;
}

void Write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int RunCommand(const QStringList& args) {
    const QString& command = args[0];
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        if (args.size() > 1) Unexpected(args[1]);
        Write(stdout, QString::fromUtf8(kUsage));
        return 0;
    }
    if (command == QLatin1String("--version")) {
        if (args.size() > 1) Unexpected(args[1]);
        Write(stdout, kVersionText + '\n');
        return 0;
    }
    std::optional<AlmanacReply> reply;
    if (command == QLatin1String("day")) reply = RunDay(ParseDayCommand(args));
    else if (command == QLatin1String("month")) reply = RunMonth(ParseMonthCommand(args));
    else if (command == QLatin1String("export")) reply = RunExport(ParseExportCommand(args));
    else throw UsageError{command.startsWith('-') ? QStringLiteral("unknown option: %1").arg(command)
                                                   : QStringLiteral("unknown command: %1").arg(command)};
    if (reply->lines.isEmpty()) {
        Write(stderr, store::kNotFoundMessage + '\n');
        return 1;
    }
    Write(stdout, reply->lines.join('\n') + '\n');
    return 0;
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    try {
        return RunCommand(args);
    } catch (const UsageError& error) {
        Write(stderr, QStringLiteral("lunova: %1\nTry 'lunova --help'.\n").arg(error.message));
        return 2;
    } catch (const std::exception& error) {
        Write(stderr, QStringLiteral("lunova: %1\n").arg(QString::fromLocal8Bit(error.what())));
        return 3;
    }
}

}  // namespace lunova::cli
