// `lunova holidays --notice FILE [--year YEAR] [--add]`: the days of the State
// Council's notice of a year's holidays, printed as lines of the holiday file
// or added to the user's own.
#include "CommandArguments.h"
#include "Commands.h"
#include "HelpText.h"

#include "InputRefused.h"
#include "NotFound.h"
#include "Output.h"
#include "UsageError.h"

#include "HolidayFileAddition.h"
#include "HolidayNotice.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

#include <cstddef>
#include <cstdio>

namespace lunova::cli {

namespace {

// A notice is a page of text; anything far larger is something else.
constexpr qint64 kMostNoticeBytes = 1024 * 1024;

std::string ReadNotice(const QString& name) {
    QFile file;
    const bool standardInput = name.isEmpty() || name == QLatin1String("-");
    const QString shown = standardInput ? QStringLiteral("standard input") : name;
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    if (!opened) throw InputRefused{QStringLiteral("cannot read %1: %2").arg(shown, file.errorString())};
    const QByteArray bytes = file.read(kMostNoticeBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw InputRefused{QStringLiteral("cannot read %1: %2").arg(shown, file.errorString())};
    if (bytes.size() > kMostNoticeBytes)
        throw InputRefused{QStringLiteral("%1 is larger than 1 MB, far more than a notice").arg(shown)};
    return bytes.toStdString();
}

int YearGiven(const QCommandLineParser& parser) {
    const QString text = parser.value(QStringLiteral("year"));
    if (text.isEmpty()) return 0;
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || year < 1900 || year > 2200) throw UsageError{QStringLiteral("--year is no year from 1900 to 2200: %1").arg(text)};
    return year;
}

// Gives how many days the notice names. Throws InputRefused for a notice that
// does not read, NotFound when the holiday file tells a day otherwise,
// ChangeUnwritten when it could not be written.
std::size_t HolidaysFromNotice(const QCommandLineParser& parser, const QStringList& positional) {
    if (!positional.isEmpty()) Unexpected(positional[0]);
    const int year = YearGiven(parser);
    const calendar::HolidayNotice notice = calendar::ReadHolidayNotice(ReadNotice(parser.value(QStringLiteral("notice"))), year);
    if (!notice.Read()) {
        QString message = QStringLiteral("the notice does not read");
        if (!notice.sentence.empty()) message += QStringLiteral(" at “%1”").arg(QString::fromStdString(notice.sentence));
        throw InputRefused{message + QStringLiteral(": %1; nothing is written").arg(QString::fromStdString(notice.why))};
    }
    if (!parser.isSet(QStringLiteral("add"))) {
        WriteBytes(present::HolidayFileText(notice.days));
        return notice.days.size();
    }
    using Outcome = present::HolidayFileAddition::Outcome;
    const present::HolidayFileAddition addition = present::AddToHolidayFile(notice.days);
    const QString why = QString::fromStdString(addition.why);
    switch (addition.outcome) {
        case Outcome::Added:
            WriteMessage(QStringLiteral("lunova: %1 of the %2 days of %3 added to %4%5\n")
                             .arg(addition.added)
                             .arg(notice.days.size())
                             .arg(notice.year)
                             .arg(addition.path,
                                  addition.added < notice.days.size() ? QStringLiteral(" (the others were there already)")
                                                                      : QString()));
            break;
        case Outcome::Different:
            throw NotFound{QStringLiteral("%1: %2; nothing is written").arg(addition.path, why)};
        case Outcome::Unreadable:
            throw std::runtime_error(QStringLiteral("%1: %2; nothing is written").arg(addition.path, why).toStdString());
        case Outcome::Unwritable:
            throw ChangeUnwritten{QStringLiteral("%1: %2; the file is left as it was").arg(addition.path, why)};
    }
    return notice.days.size();
}


QStringList Closing() {
    return HelpLines(
        "Exit status:\n"
        "  0  printed, or added\n"
        "  1  --add: the holiday file tells one of the days otherwise (it is named,\n"
        "     and nothing is written)\n"
        "  2  bad input: an unknown option, a missing or repeated value, a YEAR that\n"
        "     is no year, a FILE that cannot be read, a notice that does not read\n"
        "     wholly, or whose title names another year than YEAR\n"
        "  3  --add: the holiday file could not be read, or there is no data folder\n"
        "  4  the output, or the holiday file, could not be written (the file is\n"
        "     left as it was)");
}

const char kManual[] = R"roff(.TP
.BR holidays " [" \-\-notice " \fIFILE\fP] [" \-\-year " \fIYEAR\fP] [" \-\-add ]
Read the text of the State Council's notice of a year's holidays
(国务院办公厅关于2027年部分节假日安排的通知), as published or pasted, and
print its days as lines of the holiday file (see
.BR FILES ),
in date order: the date, 休 or 班, and the holiday's name, parted by tabs,
without a header line, so that the output may be appended to the file.
Each item (一、元旦：…) gives its days off (放假, 放假调休，共N天, 补休), single
days or ranges (1月1日至3日, 12月31日至1月2日, with 至, a dash or ～), and its
weekend days worked (上班); a weekday in brackets, 周三 or 星期三, and a count
of days must agree with the dates.
Full\-width and half\-width digits and punctuation, spaces and line breaks
are read alike; the title, the preamble and what follows the last item are
passed over.
The holidays are named as Lunova names them (清明节 as 清明); of an item of
two (国庆节、中秋节) the day of 中秋 is named 中秋, the other days 国庆节.
A range into January without years has its December days in the year
before the notice's.
A notice that does not read wholly is refused with the sentence where
reading stopped, and nothing is printed or written.
.RS
.TP
.BI \-\-notice " FILE"
The notice's text; standard input when
.I FILE
is
.B \-
or the option is left out.
.TP
.BI \-\-year " YEAR"
The notice's year, when the text has no title naming it; with a title, it
must name the same year.
.TP
.B \-\-add
Add the days to the holiday file instead of printing them: the file is
written whole beside its place and renamed over it, keeping its lines and
its mode.
A day the file tells alike is not added again; a day it tells otherwise
refuses the addition (status 1), naming the line, and nothing is written.
.RE
)roff";

}  // namespace

Command HolidaysCommand() {
    using enum OptionValues;
    return {
        .name = QStringLiteral("holidays"),
        .usage = {{QStringLiteral("[--notice FILE] [--year YEAR] [--add]")}},
        .summary = QStringLiteral("the days of the State Council's notice of a year's holidays, for your holiday file"),
        .options = {{QStringLiteral("notice"), QStringLiteral("FILE"), File,
                     QStringLiteral("the notice's text (standard input when FILE is - or\n"
                                    "the option is left out)")},
                    {QStringLiteral("year"), QStringLiteral("YEAR"), Text,
                     QStringLiteral("the year of a notice without its title")},
                    {QStringLiteral("add"), QString(), None,
                     QStringLiteral("add the days to the holiday file instead of printing\n"
                                    "them")}},
        .formats = {},
        .description =
            "Reads the text of the State Council's notice of a year's holidays\n"
            "(国务院办公厅关于2027年部分节假日安排的通知), as published or pasted, and\n"
            "prints its days as lines of the holiday file, in date order: the date, 休\n"
            "or 班, and the holiday's name, parted by tabs. With --add it adds them to\n"
            "$XDG_DATA_HOME/lunova/holidays.tsv (~/.local/share/lunova/holidays.tsv),\n"
            "which every command and the window read, keeping the lines there: a day\n"
            "the file tells alike is not added again, one it tells otherwise refuses\n"
            "the addition. The year is the title's; --year names it when the text has\n"
            "no title, and must agree with the title when it has one. A notice that\n"
            "does not read wholly (a weekday or a count of days that disagrees with\n"
            "its date, an item that does not read) is refused, naming the sentence\n"
            "where reading stopped, and nothing is written.",
        .closing = Closing,
        .manual = kManual,
        .run = HolidaysFromNotice,
    };
}

}  // namespace lunova::cli
