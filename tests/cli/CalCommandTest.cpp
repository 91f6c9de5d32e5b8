// `lunova cal`: months and years as calendars of weeks, as a user runs it from
// a terminal or into a pipe.
#include "FullFileSystem.h"
#include "LunovaRun.h"
#include "ReferenceTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include <sys/stat.h>

namespace {

using lunova::testing::Describe;
using lunova::testing::kLunova;
using lunova::testing::Refused;
using lunova::testing::Result;
using lunova::testing::TerminalColumns;

// February 2024: 春节 on the 10th, its 休 days from the 10th to the 17th and
// the Sundays worked, 4th and 18th; 小年, 立春, 除夕, 雨水 and 元宵节.
const char kFebruary2024[] = R"(   2024年2月　农历腊月～正月　癸卯年～甲辰年
一     二     三     四     五     六     日
                      1      2      3      4班
                     廿二   小年   廿四   立春
 5      6      7      8      9     10休   11休
廿六   廿七   廿八   廿九   除夕   春节   初二
12休   13休   14休   15休   16休   17休   18班
初三   初四   初五   初六   初七   初八   初九
19     20     21     22     23     24     25
雨水   十一   十二   十三   十四   元宵节 十六
26     27     28     29
十七   十八   十九   二十
)";

// March 2023: 闰二月 opens on the 22nd, the day after 春分 ends 二月.
const char kMarch2023[] = R"(      2023年3月　农历二月～闰二月　癸卯年
一     二     三     四     五     六     日
               1      2      3      4      5
              初十   十一   十二   十三   十四
 6      7      8      9     10     11     12
惊蛰   十六   妇女节 十八   十九   二十   廿一
13     14     15     16     17     18     19
廿二   廿三   廿四   廿五   廿六   廿七   廿八
20     21     22     23     24     25     26
廿九   春分   闰二月 初二   初三   初四   初五
27     28     29     30     31
初六   初七   初八   初九   初十
)";

// February 2015 opens on a Sunday: a row of its own from Monday, the first
// row's first day from Sunday. 春节 falls on 雨水, and wins.
const char kFebruary2015FromMonday[] = R"(   2015年2月　农历腊月～正月　甲午年～乙未年
一     二     三     四     五     六     日
                                           1
                                          十三
 2      3      4      5      6      7      8
十四   十五   立春   十七   十八   十九   二十
 9     10     11     12     13     14     15班
廿一   廿二   小年   廿四   廿五   廿六   廿七
16     17     18休   19休   20休   21休   22休
廿八   廿九   除夕   春节   初二   初三   初四
23休   24休   25     26     27     28班
初五   初六   初七   初八   初九   初十
)";

const char kFebruary2015FromSunday[] = R"(   2015年2月　农历腊月～正月　甲午年～乙未年
日     一     二     三     四     五     六
 1      2      3      4      5      6      7
十三   十四   十五   立春   十七   十八   十九
 8      9     10     11     12     13     14
二十   廿一   廿二   小年   廿四   廿五   廿六
15班   16     17     18休   19休   20休   21休
廿七   廿八   廿九   除夕   春节   初二   初三
22休   23休   24休   25     26     27     28班
初四   初五   初六   初七   初八   初九   初十
)";

// The almanac's first and last months: the festivals of the lunar year 1899's
// 腊月 are shown, and the last week stops at 2100-12-31.
const char kJanuary1900[] = R"(   1900年1月　农历腊月～正月　己亥年～庚子年
一     二     三     四     五     六     日
 1      2      3      4      5      6      7
腊月   初二   初三   初四   初五   小寒   初七
 8      9     10     11     12     13     14
腊八节 初九   初十   十一   十二   十三   十四
15     16     17     18     19     20     21
十五   十六   十七   十八   十九   大寒   廿一
22     23     24     25     26     27     28
廿二   小年   廿四   廿五   廿六   廿七   廿八
29     30     31
廿九   除夕   春节
)";

const char kDecember2100[] = R"(       2100年12月　农历冬月～腊月　庚申年
一     二     三     四     五     六     日
               1      2      3      4      5
              冬月   初二   初三   初四   初五
 6      7      8      9     10     11     12
初六   大雪   初八   初九   初十   十一   十二
13     14     15     16     17     18     19
十三   十四   十五   十六   十七   十八   十九
20     21     22     23     24     25     26
二十   廿一   冬至   廿三   廿四   廿五   廿六
27     28     29     30     31
廿七   廿八   廿九   三十   腊月
)";

// What a day's cell must say by the reference tables of 2013 to 2016: under
// its date the festival (any of them, where two fall together), else the solar
// term, else the lunar day, which on 初一 is the month's name; and 休 or 班.
struct ExpectedCell {
    QStringList festivals;
    QString under;
    QString shift;
};

std::map<std::chrono::sys_days, ExpectedCell> ExpectedCells() {
    using lunova::testing::LoadReferenceTable;
    using lunova::testing::ParseIsoDay;
    using namespace std::chrono;
    std::map<sys_days, ExpectedCell> cells;
    const auto almanac = LoadReferenceTable("almanac_2013_2016.tsv");
    const auto facts = LoadReferenceTable("day_facts_2013_2016.tsv");
    const int codeColumn = almanac.Column("农历码");  // month × 100 + day, negative in a leap month
    const int termColumn = facts.Column("节气");
    const QStringList months = QStringLiteral("正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 腊月").split(' ');
    const QStringList dayNames = QStringLiteral("初一 初二 初三 初四 初五 初六 初七 初八 初九 初十 十一 十二 十三 十四 十五 "
                                                "十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 三十").split(' ');
    std::map<sys_days, QString> lunar, terms;  // lunar: 闰二月初一
    for (const auto& row : almanac.rows) {
        const int code = std::stoi(row[codeColumn]);
        lunar[ParseIsoDay(row[0])] = (code < 0 ? QStringLiteral("闰") : QString()) + months[std::abs(code) / 100 - 1] +
                                     dayNames[std::abs(code) % 100 - 1];
    }
    for (const auto& row : facts.rows) terms[ParseIsoDay(row[0])] = QString::fromStdString(row[termColumn]);

    for (const auto& [day, text] : lunar) {
        ExpectedCell& cell = cells[day];
        cell.under = text.endsWith(QStringLiteral("初一")) ? text.chopped(2) : text.right(2);
        if (!terms[day].isEmpty()) cell.under = terms[day];
    }
    const auto festivals = LoadReferenceTable("festivals.tsv");
    for (const auto& row : festivals.rows) {
        const QString name = QString::fromStdString(row[0]), calendar = QString::fromStdString(row[1]),
                      when = QString::fromStdString(row[2]);
        for (auto& [day, cell] : cells) {
            const year_month_day date{day};
            if (static_cast<int>(date.year()) < std::stoi(row[3])) continue;
            const QString gregorian = QStringLiteral("%1月%2日").arg(static_cast<unsigned>(date.month())).arg(static_cast<unsigned>(date.day()));
            const bool falls = (calendar == QStringLiteral("公历") && when == gregorian) ||
                               (calendar == QStringLiteral("农历") && when == lunar[day]) ||
                               (calendar == QStringLiteral("节气") && when == terms[day]) ||
                               (name == QStringLiteral("除夕") && lunar.contains(day + days{1}) &&
                                lunar[day + days{1}] == QStringLiteral("正月初一"));
            if (falls) cell.festivals << name;
        }
    }
    const auto holidays = LoadReferenceTable("holidays_cn.tsv");
    for (const auto& row : holidays.rows)
        if (const auto found = cells.find(ParseIsoDay(row[0])); found != cells.end())
            found->second.shift = QString::fromStdString(row[1]);
    return cells;
}

// Whether a cell's two texts agree with what the reference expects of the day.
::testing::AssertionResult AgreesWith(const ExpectedCell& expected, const QString& under, const QString& shift) {
    const bool underRight = expected.festivals.isEmpty() ? under == expected.under : expected.festivals.contains(under);
    if (underRight && shift == expected.shift) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "says " << under.toStdString() << ' ' << shift.toStdString() << ", not "
                                         << (expected.festivals.isEmpty() ? expected.under : expected.festivals.join('/')).toStdString()
                                         << ' ' << expected.shift.toStdString();
}

const QString kReverse = QStringLiteral("\x1b[7m");
const QString kReverseEnd = QStringLiteral("\x1b[27m");

// The text without the blanks that end its lines.
QString WithoutTrailingBlanks(const QString& text) {
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        while (line.endsWith(' ')) line.chop(1);
    return lines.join('\n');
}

// Whether the lines of each block, between empty lines, all take the same
// columns, and no more than `most`.
::testing::AssertionResult LinedUp(const QString& text, int most) {
    int width = -1;
    for (const QString& line : text.split('\n')) {
        if (line.isEmpty()) {
            width = -1;
            continue;
        }
        const int columns = TerminalColumns(line);
        if (width == -1) width = columns;
        if (columns != width || columns > most)
            return ::testing::AssertionFailure() << columns << " columns, not " << width << ": " << line.toStdString();
    }
    return ::testing::AssertionSuccess();
}

class CommandLineCal : public ::testing::Test {
protected:
    CommandLineCal() : env_(lunova::testing::EnvironmentWithoutDisplay(cache_.path())) {
        env_.remove(QStringLiteral("COLUMNS"));
        env_.remove(QStringLiteral("NO_COLOR"));
    }

    Result Run(const QStringList& args) { return lunova::testing::RunProgram(kLunova, args, env_); }

    // The environment with lunova's wall clock stopped at the instant (ISO,
    // UTC) and its local time zone `zone` (a POSIX TZ).
    QProcessEnvironment At(const char* instant, const char* zone) const {
        return lunova::testing::AtInstant(env_, instant, zone);
    }

    // Runs lunova on a terminal of its own, script(1)'s: standard output and
    // standard error both go to it, and come back as `out` without the
    // terminal's carriage returns.
    static Result RunOnTerminal(const QStringList& args, QProcessEnvironment env) {
        QString command = QStringLiteral("exec \"$LUNOVA\"");
        for (const QString& arg : args) command += QStringLiteral(" '") + arg + '\'';
        env.insert(QStringLiteral("LUNOVA"), kLunova);
        env.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/sh"));
        Result r = lunova::testing::RunProgram(
            Script(), {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")}, env);
        r.out.remove('\r');
        return r;
    }

    static QString Script() { return QStandardPaths::findExecutable(QStringLiteral("script")); }

    // What `lunova cal MONTH 2024` prints into a pipe, each asked once.
    QString Month2024(int month) {
        if (!months_.contains(month)) {
            const Result r = Run({QStringLiteral("cal"), QString::number(month), QStringLiteral("2024")});
            EXPECT_EQ(r.status, 0) << month;
            months_[month] = r.out;
        }
        return months_[month];
    }

    QTemporaryDir cache_;
    QProcessEnvironment env_;
    std::map<int, QString> months_;
};

TEST_F(CommandLineCal, AMonthShowsItsDaysUnderTheWeekdays) {
    struct Case {
        QStringList args;
        const char* calendar;
    };
    const Case cases[] = {
        {{"cal", "2", "2024"}, kFebruary2024},
        {{"cal", "2023", "3"}, kMarch2023},
        {{"cal", "2", "2015"}, kFebruary2015FromMonday},
        {{"cal", "2", "2015", "--sunday"}, kFebruary2015FromSunday},
        {{"cal", "1", "1900"}, kJanuary1900},
        {{"cal", "2100", "12"}, kDecember2100},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, 0) << Describe(c.args).toStdString();
        EXPECT_EQ(r.err, QString()) << Describe(c.args).toStdString();
        EXPECT_EQ(WithoutTrailingBlanks(r.out), QString::fromUtf8(c.calendar)) << Describe(c.args).toStdString();
        // Every line as wide as the others, so the weeks line up on a terminal.
        EXPECT_TRUE(LinedUp(r.out.chopped(1), 80)) << Describe(c.args).toStdString();
    }
}

// Months side by side as the columns hold them, up to three, each row of
// months lined up; rows of months parted by an empty line.
TEST_F(CommandLineCal, AYearStandsItsMonthsSideBySideAsTheColumnsHold) {
    struct Case {
        const char* columns;
        int across;
    };
    const Case cases[] = {{"80", 1}, {"98", 1}, {"99", 2}, {"149", 2}, {"150", 3}, {"400", 3}, {"not-a-number", 1}};
    for (const Case& c : cases) {
        env_.insert(QStringLiteral("COLUMNS"), QString::fromLatin1(c.columns));
        const Result r = Run({QStringLiteral("cal"), QStringLiteral("2024")});
        env_.remove(QStringLiteral("COLUMNS"));
        EXPECT_EQ(r.status, 0) << c.columns;
        EXPECT_TRUE(LinedUp(r.out.chopped(1), std::max(80, QString::fromLatin1(c.columns).toInt()))) << c.columns;

        QStringList rows;
        for (int first = 1; first <= 12; first += c.across) {
            std::vector<QStringList> months;
            qsizetype height = 0;
            for (int month = first; month < first + c.across; ++month) {
                months.push_back(Month2024(month).chopped(1).split('\n'));
                height = std::max(height, months.back().size());
            }
            QStringList lines;
            for (qsizetype i = 0; i < height; ++i) {
                QStringList side;
                for (const QStringList& month : months)
                    side << (i < month.size() ? month[i] : QString(TerminalColumns(month[0]), ' '));
                lines << side.join(QStringLiteral("   "));
            }
            rows << lines.join('\n');
        }
        EXPECT_EQ(r.out, rows.join(QStringLiteral("\n\n")) + '\n') << c.columns;
    }
}

// Every character but ASCII takes two columns by the C library's count, which
// leaves out those of ambiguous width (the em dash): a terminal that draws
// them wide, as many set up for Chinese do, would push the months beside
// them out of line.
TEST_F(CommandLineCal, EveryCharacterIsNarrowOrWideInEveryTerminal) {
    env_.insert(QStringLiteral("COLUMNS"), QStringLiteral("150"));
    for (const QStringList& args : {QStringList{"cal", "2024"}, QStringList{"cal", "1900"}, QStringList{"cal", "2100"},
                                    QStringList{"cal", "2023", "--sunday"}, QStringList{"cal", "2", "2024"}}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 0) << Describe(args).toStdString();
        QSet<char32_t> ambiguous;
        for (const char32_t c : r.out.toUcs4())
            if (c > 0x7F && TerminalColumns(QString::fromUcs4(&c, 1)) != 2) ambiguous << c;
        for (const char32_t c : ambiguous)
            ADD_FAILURE() << Describe(args).toStdString() << " writes U+" << std::hex << static_cast<unsigned>(c);
    }
}

// Four whole years, one month under the other, every day's two lines read
// back and held against the reference.
TEST_F(CommandLineCal, EveryDayOfFourYearsAgreesWithTheReference) {
    using namespace std::chrono;
    const auto expected = ExpectedCells();
    std::size_t seen = 0;
    for (int year = 2013; year <= 2016; ++year) {
        const Result r = Run({QStringLiteral("cal"), QString::number(year)});
        ASSERT_EQ(r.status, 0) << year;
        const QStringList blocks = r.out.chopped(1).split(QStringLiteral("\n\n"));
        ASSERT_EQ(blocks.size(), 12) << year;
        for (unsigned month = 1; month <= 12; ++month) {
            const QStringList lines = blocks[month - 1].split('\n');
            EXPECT_TRUE(lines[0].trimmed().startsWith(QStringLiteral("%1年%2月").arg(year).arg(month))) << lines[0].toStdString();
            // The blanks of other months' days stand in both lines of a
            // week alike, so the words of the two lines pair up.
            unsigned next = 1;
            for (qsizetype i = 2; i + 1 < lines.size(); i += 2) {
                const QStringList dates = lines[i].split(' ', Qt::SkipEmptyParts);
                const QStringList unders = lines[i + 1].split(' ', Qt::SkipEmptyParts);
                ASSERT_EQ(dates.size(), unders.size()) << lines[i].toStdString();
                for (qsizetype k = 0; k < dates.size(); ++k, ++next) {
                    const sys_days day{std::chrono::year{year} / month / next};
                    const QString badge = dates[k].right(1);
                    const QString shift = badge == QStringLiteral("休") || badge == QStringLiteral("班") ? badge : QString();
                    EXPECT_EQ(dates[k].chopped(shift.size()).toUInt(), next) << lines[i].toStdString();
                    EXPECT_TRUE(AgreesWith(expected.at(day), unders[k], shift)) << year << '-' << month << '-' << next;
                    ++seen;
                }
            }
            EXPECT_EQ(next - 1, static_cast<unsigned>(year_month_day{std::chrono::year{year} / month / last}.day()));
        }
    }
    EXPECT_EQ(seen, expected.size());
}

// The printed year, read back from the PDF: a page a month, each cell's date
// and what it says under it in the order drawn, and the 休 or 班 badge.
TEST_F(CommandLineCal, APdfYearHoldsEveryDayWithItsLunarDay) {
    using namespace std::chrono;
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const auto expected = ExpectedCells();
    const QString file = cache_.filePath(QStringLiteral("2014.pdf"));
    const Result r = Run({QStringLiteral("cal"), QStringLiteral("--format=pdf"), QStringLiteral("2014"), QStringLiteral("--output"), file});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    pages.removeAll(QString());
    ASSERT_EQ(pages.size(), 12);
    for (unsigned month = 1; month <= 12; ++month) {
        const QStringList lines = pages[month - 1].split('\n', Qt::SkipEmptyParts);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2014年%1月").arg(month))) << lines[0].toStdString();
        struct Cell {
            unsigned date;
            QString under, shift;
        };
        std::vector<Cell> cells;
        for (qsizetype i = 2; i < lines.size(); ++i) {
            bool number = false;
            const unsigned date = lines[i].toUInt(&number);
            if (number && i + 1 < lines.size()) cells.push_back({date, lines[++i], {}});
            else if ((lines[i] == QStringLiteral("休") || lines[i] == QStringLiteral("班")) && !cells.empty())
                cells.back().shift = lines[i];
        }
        // The month's days run from its 1 to the day before the next month's.
        auto first = std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return c.date == 1; });
        ASSERT_NE(first, cells.end());
        const unsigned length = static_cast<unsigned>(year_month_day{2014y / month / last}.day());
        ASSERT_GE(cells.end() - first, length) << month;
        for (unsigned d = 1; d <= length; ++d, ++first) {
            EXPECT_EQ(first->date, d) << month;
            EXPECT_TRUE(AgreesWith(expected.at(sys_days{2014y / month / d}), first->under, first->shift)) << "2014-" << month << '-' << d;
        }
    }
}

// The almanac's first and last months as PDF pages, drawn by the window's
// executable: each headed by its month, its end day with 腊月 under it
// (1900-01-01 and 2100-12-31 are both 腊月初一).
TEST_F(CommandLineCal, APdfOfTheAlmanacsEndMonths) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const struct {
        const char* month;
        const char* year;
        const char* heading;
        const char* day;
    } cases[] = {{"1", "1900", "1900年1月 农历腊月—正月", "1"}, {"12", "2100", "2100年12月 农历冬月—腊月", "31"}};
    for (const auto& c : cases) {
        const QString file = cache_.filePath(QStringLiteral("%1-%2.pdf").arg(c.year, c.month));
        const QStringList args{"cal", "--format=pdf", c.month, c.year, "--output", file};
        const Result r = Run(args);
        ASSERT_EQ(r.status, 0) << Describe(args).toStdString() << r.err.toStdString();
        EXPECT_EQ(r.err, QString());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished());
        QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
        pages.removeAll(QString());
        ASSERT_EQ(pages.size(), 1) << c.year;
        const QStringList lines = pages[0].split('\n', Qt::SkipEmptyParts);
        EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(c.heading))) << lines[0].toStdString();
        const qsizetype at = lines.indexOf(QString::fromUtf8(c.day), 2);
        ASSERT_GE(at, 2) << c.year;
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at + 1], QStringLiteral("腊月")) << c.year;
    }
}

TEST_F(CommandLineCal, WithoutArgumentsItIsThisMonthInTheLocalTimeZone) {
    struct Case {
        const char* instant;
        const char* zone;
        int month;  // of 2024
    };
    const Case cases[] = {
        {"2024-02-29T20:00:00Z", "CST-8", 3},
        {"2024-02-29T20:00:00Z", "XXX+12", 2},
        {"2024-03-01T05:00:00Z", "XXX+12", 2},
        {"2024-03-01T05:00:00Z", "UTC0", 3},
    };
    for (const Case& c : cases) {
        const Result r = lunova::testing::RunProgram(kLunova, {QStringLiteral("cal")}, At(c.instant, c.zone));
        EXPECT_EQ(r.status, 0) << c.instant << ' ' << c.zone;
        EXPECT_EQ(r.out, Month2024(c.month)) << c.instant << ' ' << c.zone;
    }
}

TEST_F(CommandLineCal, TodayStandsInReverseVideoOnlyOnATerminal) {
    if (Script().isEmpty()) GTEST_SKIP() << "script(1) is not installed";
    enum class Where { Terminal, Pipe };
    struct Case {
        const char* name;
        Where where;
        const char* noColor;  // nullptr: unset
        QStringList args;
        int month;  // of 2024, the one shown
        bool marked;
        const char* term = nullptr;  // nullptr: as the test's
    };
    const Case cases[] = {
        {"a terminal", Where::Terminal, nullptr, {"cal"}, 2, true},
        {"a terminal, the month named", Where::Terminal, nullptr, {"cal", "2024", "2"}, 2, true},
        {"a terminal, NO_COLOR empty", Where::Terminal, "", {"cal"}, 2, true},
        {"a terminal, NO_COLOR=1", Where::Terminal, "1", {"cal"}, 2, false},
        {"a terminal, another month", Where::Terminal, nullptr, {"cal", "2024", "3"}, 3, false},
        {"a pipe", Where::Pipe, nullptr, {"cal"}, 2, false},
        // It shows the escape sequence as it comes.
        {"a dumb terminal", Where::Terminal, nullptr, {"cal"}, 2, false, "dumb"},
        {"a terminal of another name", Where::Terminal, nullptr, {"cal"}, 2, true, "xterm-256color"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = At("2024-02-09T20:00:00Z", "CST-8");  // 10 February, 04:00 in China
        if (c.noColor) env.insert(QStringLiteral("NO_COLOR"), QString::fromLatin1(c.noColor));
        if (c.term) env.insert(QStringLiteral("TERM"), QString::fromLatin1(c.term));
        const Result r = c.where == Where::Terminal ? RunOnTerminal(c.args, env)
                                                    : lunova::testing::RunProgram(kLunova, c.args, env);
        EXPECT_EQ(r.status, 0) << c.name;
        const QString plain = Month2024(c.month);
        if (!c.marked) {
            EXPECT_EQ(r.out, plain) << c.name;
            continue;
        }
        // Both lines of the day's cell, and nothing else.
        EXPECT_TRUE(r.out.contains(kReverse + QStringLiteral("10休  ") + kReverseEnd)) << c.name << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(kReverse + QStringLiteral("春节  ") + kReverseEnd)) << c.name << r.out.toStdString();
        EXPECT_EQ(QString(r.out).remove(kReverse).remove(kReverseEnd), plain) << c.name;
    }
}

TEST_F(CommandLineCal, PdfIsNotWrittenToATerminal) {
    if (Script().isEmpty()) GTEST_SKIP() << "script(1) is not installed";
    for (const QStringList& args : {QStringList{"cal", "--format", "pdf", "2024"},
                                    QStringList{"cal", "2", "2024", "--format=pdf", "--output", "-"}}) {
        const Result r = RunOnTerminal(args, env_);
        EXPECT_EQ(r.status, 2) << Describe(args).toStdString();
        EXPECT_EQ(r.out, QStringLiteral("lunova: will not write PDF to a terminal; use --output FILE or a redirection\n"
                                        "Try 'lunova cal --help'.\n"))
            << Describe(args).toStdString();
    }
}

TEST_F(CommandLineCal, BadInputIsNamedAndRefused) {
    struct Case {
        QStringList args;
        const char* message;
        const char* instant = nullptr;  // the wall clock's, for a run on another day than today
    };
    const Case cases[] = {
        {{"cal", "13", "2024"}, "neither 13 nor 2024 is a month from 1 to 12"},
        {{"cal", "2024", "2025"}, "neither 2024 nor 2025 is a month from 1 to 12"},
        {{"cal", "3", "12"}, "neither 3 nor 12 is a year, the number above 12"},
        {{"cal", "2024", "0"}, "not a month from 1 to 12: 0"},
        {{"cal", "2024", "1.5"}, "not a year or a month: 1.5"},
        {{"cal", "x", "2024"}, "not a year or a month: x"},
        {{"cal", "2", "2024", "3"}, "unexpected argument: 3"},
        {{"cal", "1", "2", "3"}, "unexpected argument: 3"},
        {{"cal", "1899"}, "lunova: the year 1899 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"cal", "2101"}, "the year 2101 is outside the almanac"},
        {{"cal", "1", "2101"}, "lunova: the year 2101 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"cal", "12", "1899"}, "the year 1899 is outside the almanac"},
        {{"cal", "１２", "２１０１"}, "the year 2101 is outside the almanac"},
        {{"cal", "--format=pdf", "1", "2101"}, "the year 2101 is outside the almanac"},
        {{"cal", "--format=pdf", "1899"}, "the year 1899 is outside the almanac"},
        {{"cal", "7"}, "the year 7 is outside the almanac"},
        {{"cal", "twenty"}, "not a year: twenty"},
        {{"cal", "20240"}, "not a year: 20240"},
        {{"cal", "2024-02"}, "not a year: 2024-02"},
        {{"cal"}, "today, 2101-01-01, is outside the almanac, which covers 1900-01-01 to 2100-12-31; give a YEAR",
         "2100-12-31T16:00:00Z"},
        {{"cal", "--format", "png"}, "not a format of cal (text or pdf): png"},
        {{"cal", "2024", "--format=tsv"}, "not a format of cal (text or pdf): tsv"},
        {{"cal", "--format=pdf", "--format=text"}, "--format may be given only once"},
        {{"cal", "--monday"}, "unknown option: --monday"},
        {{"cal", "--sunday=yes"}, "--sunday takes no value"},
        {{"cal", "2024", "--output"}, "--output needs a value"},
        {{"cal", "2024", "--output="}, "--output needs a file"},
        {{"cal", "2024", "--output", "a", "--output=b"}, "--output may be given only once"},
        {{"cal", "2", "2024\n"}, "line break"},
    };
    for (const Case& c : cases) {
        const Result r = c.instant ? lunova::testing::RunProgram(kLunova, c.args, At(c.instant, "CST-8")) : Run(c.args);
        EXPECT_TRUE(Refused(r, QString::fromUtf8(c.message))) << Describe(c.args).toStdString();
    }
}

TEST_F(CommandLineCal, OutputGoesToTheFileGiven) {
    const QString file = cache_.filePath(QStringLiteral("2024-02.txt"));
    const Result r = Run({QStringLiteral("cal"), QStringLiteral("2"), QStringLiteral("2024"), QStringLiteral("--output"), file});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QString());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), Month2024(2));

    struct Case {
        QString file;
        int error;
    };
    const Case cases[] = {
        {cache_.filePath(QStringLiteral("no-such-folder/2024.txt")), ENOENT},  // cannot be opened
        {QStringLiteral("/dev/full"), ENOSPC},                                  // cannot be written
    };
    for (const Case& c : cases) {
        const Result failed = Run({QStringLiteral("cal"), QStringLiteral("2024"), QStringLiteral("--output=") + c.file});
        EXPECT_EQ(failed.status, 4) << c.file.toStdString();
        EXPECT_EQ(failed.err, QStringLiteral("lunova: cannot write %1: %2\n").arg(c.file, QString::fromLocal8Bit(std::strerror(c.error))))
            << c.file.toStdString();
    }
}

// A PDF given a file by --output is written whole or not at all: on a full
// disk an older file of that name keeps every byte, no temporary file is left
// beside it, and the run ends in status 4 naming the file and why. Into a
// redirection the shell has emptied the file already; the status is the same.
TEST_F(CommandLineCal, OnAFullDiskTheOlderFileStaysAsItWas) {
    struct Case {
        QString format;
        QStringList months;  // what cal is asked for
        QByteArray older;    // the file's content before; empty, no file
        bool redirected;     // into the shell's > instead of --output
    };
    const QString pdf = QStringLiteral("pdf");
    const QString text = QStringLiteral("text");
    const QByteArray older("%PDF-1.4\n% an older calendar\n%%EOF\n");
    const Case cases[] = {
        {pdf, {QStringLiteral("2024")}, older, false},                        // more than the disk ever held
        {pdf, {QStringLiteral("2"), QStringLiteral("2024")}, older, false},   // a month, smaller than the file system
        {pdf, {QStringLiteral("2"), QStringLiteral("2024")}, {}, false},
        {pdf, {QStringLiteral("2"), QStringLiteral("2024")}, {}, true},
        {text, {QStringLiteral("2"), QStringLiteral("2024")}, older, false},  // written only at the final flush
        {text, {QStringLiteral("2024")}, {}, false},
        {text, {QStringLiteral("2"), QStringLiteral("2024")}, {}, true},
    };
    const QString name = QStringLiteral("calendar");
    for (const Case& c : cases) {
        lunova::testing::FullFileSystem disk;
        if (!disk.Unavailable().isEmpty()) GTEST_SKIP() << disk.Unavailable().toStdString();
        const QString file = disk.FilePath(name);
        ASSERT_TRUE(disk.FillAfter(name, c.older));
        const QStringList args = QStringList{QStringLiteral("cal"), QStringLiteral("--format=") + c.format} + c.months;
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("OUT"), file);
        const QStringList shell{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >\"$OUT\""), kLunova};
        const Result r = c.redirected ? lunova::testing::RunProgram(QStringLiteral("/bin/sh"), shell + args, env)
                                      : Run(args + QStringList{QStringLiteral("--output"), file});
        const std::string what = Describe(args).toStdString() + (c.redirected ? " >file" : " --output file");
        const QString redirectedName = c.format == pdf ? QStringLiteral("the PDF") : QStringLiteral("the output");
        EXPECT_EQ(r.status, 4) << what;
        EXPECT_EQ(r.err, QStringLiteral("lunova: cannot write %1: %2\n")
                             .arg(c.redirected ? redirectedName : file, QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << what;
        if (c.redirected) continue;
        EXPECT_EQ(disk.ChangedFrom(name, c.older).toStdString(), "") << what;
    }
}

// A PDF written over an older file keeps the older one's mode, and is whole.
TEST_F(CommandLineCal, APdfOverAnOlderFileKeepsItsMode) {
    const QString file = cache_.filePath(QStringLiteral("2024-02.pdf"));
    {
        QFile older(file);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        ASSERT_EQ(older.write("older"), 5);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    const Result r = Run({QStringLiteral("cal"), QStringLiteral("--format=pdf"), QStringLiteral("2"), QStringLiteral("2024"),
                          QStringLiteral("--output"), file});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    struct stat written {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640U);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(cache_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("2024-02.pdf")});
}

}  // namespace
