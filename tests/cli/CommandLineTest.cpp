#include "AlmanacQueries.h"
#include "CustomaryLunar.h"
#include "Identity.h"
#include "LunovaRun.h"
#include "ReferenceTable.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QRegularExpression>
#include <QTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <cstring>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using lunova::testing::Describe;
using lunova::testing::kLunova;
using lunova::testing::Result;

// Tells whether anything was created, written, renamed, removed or had its
// mode changed right inside the folders it watches since it began.
class WriteWatch {
public:
    explicit WriteWatch(const QStringList& folders) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const QString& folder : folders)
            if (inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                  IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE) < 0)
                ADD_FAILURE() << "cannot watch " << folder.toStdString();
    }
    ~WriteWatch() { ::close(fd_); }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    bool SawWrites() const {
        alignas(inotify_event) char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
};

// Runs lunova with its own cache folder and no display at all.
class CommandLine : public ::testing::Test {
protected:
    CommandLine() : env_(lunova::testing::EnvironmentWithoutDisplay(cache_.path())) {}

    Result Run(const QStringList& args) { return Start(kLunova, args, env_); }

    // Runs lunova with its wall clock stopped at the instant (ISO, UTC) and the
    // local time zone given (a POSIX TZ).
    Result RunAt(const char* instant, const char* zone, const QStringList& args) {
        return Start(kLunova, args, lunova::testing::AtInstant(env_, instant, zone));
    }

    // Runs a shell script in which "$0" is lunova, for redirections and pipelines.
    Result RunShell(const QString& script) {
        return Start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, kLunova}, env_);
    }

    QStringList FilesLeft() const {
        QStringList files;
        QDirIterator it(cache_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        return files;
    }

    static const lunova::testing::ReferenceTable& Reference() {
        static const auto table = lunova::testing::LoadReferenceTable("almanac_2013_2016.tsv");
        return table;
    }

    static QString Ref(const std::vector<std::string>& row, const char* column) {
        return QString::fromStdString(row[static_cast<std::size_t>(Reference().Column(column))]);
    }

    // The day's lunar date as everything but the detail's first line names it.
    static QString CustomaryLunarRef(const std::vector<std::string>& row) {
        return QString::fromStdString(lunova::testing::CustomaryLunar(row[static_cast<std::size_t>(Reference().Column("农历"))]));
    }

    static const std::vector<std::string>& ReferenceRow(const char* iso) {
        for (const auto& row : Reference().rows)
            if (row[0] == iso) return row;
        throw std::runtime_error(iso);
    }

    static QString ShortDate(const QDate& d) { return QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day()); }
    static QString ShortDate(const QString& iso) { return ShortDate(QDate::fromString(iso, Qt::ISODate)); }

    // What `lunova day` prints for the day, from the reference table.
    static QString DayText(const char* iso) {
        const QString separator(76, QLatin1Char('='));
        const auto& row = ReferenceRow(iso);
        return QStringLiteral("公历") + ShortDate(QString::fromUtf8(iso)) + QStringLiteral(" 农历") + Ref(row, "农历") +
               '\n' + separator + '\n' + QStringLiteral("五行:") + Ref(row, "五行") + '\n' + QStringLiteral("冲:") +
               Ref(row, "冲") + '\n' + separator + '\n' + QStringLiteral("宜:") + Ref(row, "宜") + '\n' +
               QStringLiteral("忌:") + Ref(row, "忌") + '\n' + separator + '\n' + QStringLiteral("彭祖百忌:") +
               Ref(row, "彭祖百忌") + '\n' + QStringLiteral("吉神宜趋:") + Ref(row, "吉神宜趋") + '\n' +
               QStringLiteral("凶神宜忌:") + Ref(row, "凶神宜忌") + '\n';
    }

    // "春节 休" for a day of the reference's holiday table; empty for others.
    static QString HolidayRef(const char* iso) {
        static const auto holidays = lunova::testing::LoadReferenceTable("holidays_cn.tsv");
        for (const auto& row : holidays.rows)
            if (row[0] == iso)
                return QString::fromStdString(row[static_cast<std::size_t>(holidays.Column("假日"))] + ' ' +
                                              row[static_cast<std::size_t>(holidays.Column("休班"))]);
        return {};
    }

    // The further facts that `lunova day` prints after the eleven lines, from
    // the reference tables; `festivals` as the festivals rules give them.
    // The days to the next festival after each day the tests print, counted
    // by hand: 腊八节 on 2013-01-19, 寒衣节 (十月初一) on 2014-11-22, 妇女节
    // on 2016-03-08, before 龙抬头 on 2016-03-10.
    static QString NextFestival(const char* iso) {
        static const std::map<std::string, QString> next = {
            {"2013-01-05", QStringLiteral("距腊八节还有14天")},
            {"2014-10-24", QStringLiteral("距寒衣节还有29天")},
            {"2016-02-29", QStringLiteral("距妇女节还有8天")},
        };
        const auto found = next.find(iso);
        if (found == next.end()) throw std::runtime_error(iso);
        return found->second;
    }

    static QString FactsText(const char* iso, const QString& festivals = QString()) {
        static const auto facts = lunova::testing::LoadReferenceTable("day_facts_2013_2016.tsv");
        static const auto terms = lunova::testing::LoadReferenceTable("solar_terms_2012_2017.tsv");
        const auto& row = [&]() -> const std::vector<std::string>& {
            for (const auto& r : facts.rows)
                if (r[0] == iso) return r;
            throw std::runtime_error(iso);
        }();
        const auto f = [&](const char* column) { return QString::fromStdString(row[facts.Column(column)]); };
        const QDate day = QDate::fromString(QString::fromUtf8(iso), Qt::ISODate);
        static const QStringList weekdays = {QString(), "星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};

        // The terms by their day in China Standard Time: the one today, or the
        // one in progress with the days since it; the next.
        QString today, inProgress, next;
        int daysToNext = 0;
        for (const auto& term : terms.rows) {
            const QDateTime at = QDateTime::fromString(QString::fromStdString(term[0]), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const QString name = QString::fromStdString(term[1]);
            if (at.date() == day) today = name + ' ' + at.time().toString(QStringLiteral("HH:mm:ss"));
            if (at.date() <= day) inProgress = QStringLiteral("%1后第%2天").arg(name).arg(at.date().daysTo(day));
            if (at.date() > day && next.isEmpty()) {
                next = name;
                daysToNext = static_cast<int>(day.daysTo(at.date()));
            }
        }
        QStringList lines = {
            QStringLiteral("干支:%1年 %2月 %3日 属%4 %5").arg(f("年干支"), f("月干支"), f("日干支"), f("生肖"), weekdays[day.dayOfWeek()]),
            QStringLiteral("节气:%1 距%2%3天 ").arg(today.isEmpty() ? inProgress : today, next).arg(daysToNext) + NextFestival(iso),
            QStringLiteral("节日:") + festivals + QStringLiteral(" 假日:") + HolidayRef(iso),
            QStringLiteral("值神:%1(%2) 星宿:%3(%4) 胎神:%5").arg(f("值神"), f("黄道黑道"), f("星宿"), f("星宿吉凶"), f("胎神")),
            QStringLiteral("喜神:%1 福神:%2 财神:%3").arg(f("喜神"), f("福神"), f("财神")),
        };
        const QStringList hours = f("时辰").split('|');
        for (int h = 0; h < 12; ++h) {
            const QTime start = QTime(23, 0).addSecs(h * 7200);
            lines << QStringLiteral("%1时 %2-%3 %4")
                         .arg(QString("子丑寅卯辰巳午未申酉戌亥")[h], start.toString(QStringLiteral("HH:mm")),
                              start.addSecs(7200 - 60).toString(QStringLiteral("HH:mm")), hours[h]);
        }
        return lines.join('\n') + '\n';
    }

    // The whole of what `lunova day` prints for a day without festivals.
    static QString DayEntry(const char* iso) { return DayText(iso) + QString(76, QLatin1Char('=')) + '\n' + FactsText(iso); }

    // A term's instant as Lunova solves it may differ from the published one
    // by a second or two (ΔT and the ephemerides are known that well, no better).
    static bool NearInstants(const QString& a, const QString& b) {
        const QDateTime x = QDateTime::fromString(a, Qt::ISODate);
        const QDateTime y = QDateTime::fromString(b, Qt::ISODate);
        return x.isValid() && y.isValid() && std::abs(x.secsTo(y)) <= 2;
    }

    // Whether two entries are the same, line by line, but for the seconds of a term's instant.
    static ::testing::AssertionResult SameEntry(const QString& actual, const QString& expected) {
        const QStringList a = actual.split('\n');
        const QStringList e = expected.split('\n');
        if (a.size() != e.size()) return ::testing::AssertionFailure() << a.size() << " lines, not " << e.size();
        static const QRegularExpression time(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] == e[i]) continue;
            const auto ta = time.match(a[i]);
            const auto te = time.match(e[i]);
            const bool nearTerm = a[i].startsWith(QStringLiteral("节气:")) && ta.hasMatch() && te.hasMatch() &&
                                  QString(a[i]).remove(time) == QString(e[i]).remove(time) &&
                                  NearInstants(QStringLiteral("2000-01-01T") + ta.captured(), QStringLiteral("2000-01-01T") + te.captured());
            if (!nearTerm)
                return ::testing::AssertionFailure() << "line " << i + 1 << ": " << a[i].toStdString() << "\n  not: " << e[i].toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir cache_;
    QProcessEnvironment env_;

private:
    static Result Start(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
        return lunova::testing::RunProgram(program, args, env);
    }
};

const char* const kTexts[] = {"五行", "冲", "宜", "忌", "彭祖百忌", "吉神宜趋", "凶神宜忌"};
const QString kExportHeader = QStringLiteral("公历\t农历\t五行\t冲\t宜\t忌\t彭祖百忌\t吉神宜趋\t凶神宜忌");

// What day, month and export print.
using CommandLineEntries = CommandLine;

// The json and ics formats, read back by real parsers.
class CommandLineFormats : public CommandLine {
protected:
    // Runs lunova, then reads its output back with read_back.py in `format`;
    // gives the lines that the reader printed, a day each.
    QStringList ReadBack(const QStringList& args, const QString& format) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 0) << Describe(args).toStdString() << r.err.toStdString();
        return lunova::testing::ReadBack(r.out.toUtf8(), format);
    }

    static QString Names(const std::vector<std::string>& row, const char* column) {
        return Ref(row, column).split(' ', Qt::SkipEmptyParts).join('|');
    }
};

TEST_F(CommandLineFormats, JsonHoldsEveryTextOfTheDays) {
    const QStringList days = ReadBack({QStringLiteral("export"), QStringLiteral("--from=2016-02-28"),
                                       QStringLiteral("--to=2016-03-01"), QStringLiteral("--format=json")},
                                      QStringLiteral("json"));
    ASSERT_EQ(days.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString iso = QDate(2016, 2, 28).addDays(i).toString(Qt::ISODate);
        const auto& row = ReferenceRow(iso.toUtf8().constData());
        EXPECT_EQ(days[i], QStringList({iso, CustomaryLunarRef(row), Ref(row, "五行"), Ref(row, "冲"), Ref(row, "彭祖百忌"),
                                        Names(row, "宜"), Names(row, "忌"), Names(row, "吉神宜趋"),
                                        Names(row, "凶神宜忌")})
                               .join('\t'));
    }
    // month takes the format too, with the activity filter.
    EXPECT_EQ(ReadBack({QStringLiteral("month"), QStringLiteral("2013"), QStringLiteral("10"), QStringLiteral("--yi"),
                        QStringLiteral("嫁娶"), QStringLiteral("--format"), QStringLiteral("json")},
                       QStringLiteral("json"))
                  .size(),
              10);
}

// The day object of `day --format json`, with the further facts, for days
// whose facts turn: a term's day, 除夕 and 春节, a day of two festivals; and
// the next festivals after each, counted by hand from their days (重阳节 on
// 2013-10-13, 元宵节 on 2016-02-22, 中秋节 with 国庆节 on 2020-10-01), none
// after the almanac's last day.
TEST_F(CommandLineFormats, DayJsonHoldsTheFurtherFacts) {
    struct Case {
        const char* iso;
        const char* termTime;    // solar_term_time, empty for null
        const char* festivals;   // parted by |
        const char* next;        // next_festival: date, days_left, names parted by |; empty for null
    };
    const Case cases[] = {
        {"2013-01-05", "2013-01-05T12:33:38+08:00", "", "2013-01-19 14 腊八节"},
        {"2015-02-18", "", "除夕", "2015-02-19 1 春节"},
        {"2016-02-08", "", "春节", "2016-02-22 14 元宵节"},
        {"2013-10-01", "", "国庆节", "2013-10-13 12 重阳节"},
        {"2016-04-04", "2016-04-04T16:27:31+08:00", "清明节", "2016-05-01 27 劳动节"},
        {"2020-09-30", "", "", "2020-10-01 1 中秋节|国庆节"},
        {"2100-12-31", "", "", ""},
    };
    for (const auto& c : cases) {
        const QStringList read = ReadBack({QStringLiteral("day"), QString::fromUtf8(c.iso), QStringLiteral("--format=json")},
                                          QStringLiteral("day-json"));
        ASSERT_EQ(read.size(), 1) << c.iso;
        const QStringList fields = read[0].split('\t');
        static const auto facts = lunova::testing::LoadReferenceTable("day_facts_2013_2016.tsv");
        for (const auto& row : facts.rows) {
            if (row[0] != c.iso) continue;
            const auto f = [&](const char* column) { return QString::fromStdString(row[facts.Column(column)]); };
            QStringList hours = f("时辰").split('|');
            for (QString& hour : hours) hour.replace(QStringLiteral(" 煞"), QStringLiteral(" "));
            EXPECT_EQ(fields.mid(1, 4), QStringList({f("年干支"), f("生肖"), f("月干支"), f("日干支")})) << c.iso;
            EXPECT_EQ(fields[5], f("节气")) << c.iso;
            if (*c.termTime) EXPECT_TRUE(NearInstants(fields[6], QString::fromUtf8(c.termTime))) << c.iso;
            else EXPECT_EQ(fields[6], QString()) << c.iso;
            EXPECT_EQ(fields[7], QString::fromUtf8(c.festivals)) << c.iso;
            EXPECT_EQ(fields.mid(8, 7), QStringList({f("值神"), f("黄道黑道"), f("星宿"), f("星宿吉凶"), f("胎神"),
                                                     f("喜神") + '/' + f("福神") + '/' + f("财神"), hours.join('|')}))
                << c.iso;
        }
        EXPECT_EQ(fields[0], QString::number(QDate::fromString(QString::fromUtf8(c.iso), Qt::ISODate).dayOfWeek())) << c.iso;
        EXPECT_EQ(fields.value(15), QString::fromUtf8(c.next)) << c.iso;
        EXPECT_EQ(fields.size(), 16) << c.iso;
    }
}

TEST_F(CommandLineFormats, IcsImportsAsAnAllDayEventADay) {
    const QStringList events = ReadBack({QStringLiteral("month"), QStringLiteral("2013"), QStringLiteral("1"),
                                         QStringLiteral("--format=ics")},
                                        QStringLiteral("ics"));
    ASSERT_EQ(events.size(), 31);
    const auto& row = ReferenceRow("2013-01-05");
    const QStringList fifth = events[4].split('\t');
    ASSERT_EQ(fifth.size(), 5);
    EXPECT_EQ(fifth[0], QStringLiteral("20130105@almanac.lunova"));
    EXPECT_EQ(fifth[1], QStringLiteral("2013-01-05"));
    EXPECT_EQ(fifth[2], QStringLiteral("2013-01-06"));
    EXPECT_EQ(fifth[3], QStringLiteral("农历") + CustomaryLunarRef(row) + QStringLiteral(" 宜:") +
                            Ref(row, "宜").split(' ').mid(0, 3).join(' '));
    // The whole entry without the rules between its groups, then the further facts.
    QStringList entry = DayEntry("2013-01-05").trimmed().split('\n');
    entry.removeAll(QString(76, QLatin1Char('=')));
    entry[0] = QStringLiteral("公历2013/1/5 农历") + CustomaryLunarRef(row);
    EXPECT_TRUE(SameEntry(fifth[4].split('|').join('\n'), entry.join('\n')));

    // The same day exported again keeps its UID, so a second import replaces it.
    const QStringList again = ReadBack({QStringLiteral("export"), QStringLiteral("--from=2013-01-05"),
                                        QStringLiteral("--to=2013-01-05"), QStringLiteral("--format=ics")},
                                       QStringLiteral("ics"));
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].section('\t', 0, 0), fifth[0]);
}

// Nothing found is still a document where the format has one for no days, so
// that jq or a calendar program reads it; the status and the message tell.
TEST_F(CommandLineFormats, NothingFoundWritesAnEmptyDocument) {
    const QStringList month = {"month", "2013", "5", "--yi", "入学"};
    const QStringList find = {"find", "--from", "2013-10-01", "--to", "2013-10-31", "--yi", "嫁娶", "--huangdao", "--weekends"};
    struct Case {
        QStringList args;
        const char* format;
        const char* reader;  // read_back.py's, for what the format has for no days; none for no output
    };
    const Case cases[] = {
        {month, "tsv", nullptr}, {month, "json", "json"}, {month, "jsonl", nullptr}, {month, "ics", "ics"},
        {find, "tsv", nullptr},  {find, "json", "json"},  {find, "jsonl", nullptr},  {find, "ics", "ics"},
    };
    for (const Case& c : cases) {
        const QStringList args = c.args + QStringList{"--format", c.format};
        const Result r = Run(args);
        const std::string name = Describe(args).toStdString();
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.err, QStringLiteral("lunova: 对不起没有找到相关信息！\n")) << name;
        if (!c.reader) {
            EXPECT_EQ(r.out, QString()) << name;
            continue;
        }
        // Read back without a day by a real parser.
        EXPECT_EQ(lunova::testing::ReadBack(r.out.toUtf8(), QString::fromLatin1(c.reader)), QStringList()) << name;
        if (QString::fromLatin1(c.format) == QLatin1String("json")) {
            EXPECT_EQ(r.out, QStringLiteral("[]\n")) << name;
        } else {
            EXPECT_TRUE(r.out.endsWith(QStringLiteral("END:VCALENDAR\r\n"))) << name;
        }
    }
}

// jsonl holds the objects of json, one a line; each object carries the lunar
// date as numbers, which agree with the reference's lunar dates: the lunar
// year is the Gregorian year of its 正月初一.
TEST_F(CommandLineFormats, JsonLinesHoldTheObjectsWithTheLunarDateAsNumbers) {
    const QStringList range = {"export", "--from=2013-01-01", "--to=2016-12-31"};
    const Result lines = Run(range + QStringList{"--format=jsonl"});
    ASSERT_EQ(lines.status, 0) << lines.err.toStdString();
    EXPECT_EQ(lunova::testing::ReadBack(lines.out.toUtf8(), QStringLiteral("jsonl")),
              lunova::testing::ReadBack(Run(range + QStringList{"--format=json"}).out.toUtf8(), QStringLiteral("json")));

    // The day of 正月初一 in each Gregorian year of the reference.
    const int codeColumn = Reference().Column("农历码");  // month × 100 + day, negative in a leap month
    QMap<int, QString> newYear;
    for (const auto& row : Reference().rows)
        if (row[static_cast<std::size_t>(codeColumn)] == "101") newYear.insert(std::stoi(row[0].substr(0, 4)), QString::fromStdString(row[0]));
    const QStringList objects = lines.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(objects.size(), static_cast<qsizetype>(Reference().rows.size()));
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const auto& row = Reference().rows[static_cast<std::size_t>(i)];
        const QJsonObject day = QJsonDocument::fromJson(objects[i].toUtf8()).object();
        const QString iso = QString::fromStdString(row[0]);
        ASSERT_EQ(day.value(QStringLiteral("date")).toString(), iso);
        const int code = std::stoi(row[static_cast<std::size_t>(codeColumn)]);
        const int year = iso.left(4).toInt();
        const int lunarYear = iso >= newYear.value(year) ? year : year - 1;
        EXPECT_EQ(day.value(QStringLiteral("lunar_year")), QJsonValue(lunarYear)) << iso.toStdString();
        EXPECT_EQ(day.value(QStringLiteral("lunar_month")), QJsonValue(std::abs(code) / 100)) << iso.toStdString();
        EXPECT_EQ(day.value(QStringLiteral("lunar_day")), QJsonValue(std::abs(code) % 100)) << iso.toStdString();
        EXPECT_EQ(day.value(QStringLiteral("leap_month")), QJsonValue(code < 0)) << iso.toStdString();
    }
}

TEST_F(CommandLineEntries, DayPrintsTheElevenDetailLinesAndTheFurtherFacts) {
    // A term's day, a day in a leap month, a leap day.
    for (const char* iso : {"2013-01-05", "2014-10-24", "2016-02-29"}) {
        const Result r = Run({QStringLiteral("day"), QString::fromUtf8(iso)});
        EXPECT_EQ(r.status, 0) << iso;
        EXPECT_TRUE(SameEntry(r.out, DayEntry(iso))) << iso;
        EXPECT_EQ(r.err, QString()) << iso;
    }
    EXPECT_EQ(FilesLeft(), QStringList());
}

TEST_F(CommandLineEntries, DayWithoutADateIsTheLocalDay) {
    // POSIX time zone strings need no time zone database; their offset counts
    // hours west of Greenwich. Fourteen hours east and twelve west lie 26 hours
    // apart, so at any instant at least one of them is on another day than UTC.
    struct Case {
        const char* tz;
        int hoursEast;
    };
    bool someDayDiffersFromUtc = false;
    for (const Case& c : {Case{"XXX-14", 14}, Case{"XXX+12", -12}}) {
        const auto localDay = [&] { return QDateTime::currentDateTimeUtc().addSecs(c.hoursEast * 3600).date(); };
        const QDate before = localDay();
        env_.insert(QStringLiteral("TZ"), QString::fromLatin1(c.tz));
        const Result r = Run({QStringLiteral("day")});
        const QDate after = localDay();  // the same day unless midnight passed during the run
        someDayDiffersFromUtc |= before != QDateTime::currentDateTimeUtc().date();
        EXPECT_EQ(r.status, 0) << c.tz;
        EXPECT_EQ(r.out.count('\n'), 11 + 1 + 5 + 12) << c.tz;  // the entry, a separator, the facts, the hours
        const QString firstLine = r.out.section('\n', 0, 0);
        EXPECT_TRUE(firstLine.startsWith(QStringLiteral("公历%1 农历").arg(ShortDate(before))) ||
                    firstLine.startsWith(QStringLiteral("公历%1 农历").arg(ShortDate(after))))
            << c.tz << ": " << firstLine.toStdString() << ", local day " << before.toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(someDayDiffersFromUtc);
}

// The almanac is read where it is installed: no file is
// written, so neither a missing home nor a cache folder that cannot be written
// to stands in the way.
TEST_F(CommandLineEntries, DayWritesNoFileAnywhere) {
    enum class Cache { BelowAFile, ReadOnly, UnderHome };
    struct Case {
        const char* name;
        bool home;  // HOME names a folder, or is unset
        Cache cache;
    };
    const Case cases[] = {
        {"no home, the cache folder cannot be created", false, Cache::BelowAFile},
        {"a read-only cache folder", true, Cache::ReadOnly},
        {"the usual cache under home", true, Cache::UnderHome},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        QProcessEnvironment env = env_;
        QStringList watched{root.path()};
        const QString temporary = root.filePath(QStringLiteral("tmp"));
        ASSERT_TRUE(QDir().mkdir(temporary));
        env.insert(QStringLiteral("TMPDIR"), temporary);
        watched << temporary;
        const QString home = root.filePath(QStringLiteral("home"));
        env.remove(QStringLiteral("HOME"));
        if (c.home) {
            ASSERT_TRUE(QDir().mkdir(home));
            env.insert(QStringLiteral("HOME"), home);
            watched << home;
        }
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        if (c.cache == Cache::BelowAFile) {
            QFile blocker(root.filePath(QStringLiteral("a-file")));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            env.insert(QStringLiteral("XDG_CACHE_HOME"), blocker.fileName() + QStringLiteral("/cache"));
        } else if (c.cache == Cache::ReadOnly) {
            // Root may write there all the same; the watch would see it.
            const QString cache = root.filePath(QStringLiteral("cache"));
            ASSERT_EQ(::mkdir(QFile::encodeName(cache).constData(), 0555), 0);
            env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
            watched << cache;
        }

        env_ = env;
        const WriteWatch watch(watched);
        const Result r = Run({QStringLiteral("day"), QStringLiteral("2013-01-05")});
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_TRUE(SameEntry(r.out, DayEntry("2013-01-05"))) << c.name;
        EXPECT_EQ(r.err, QString()) << c.name;
        EXPECT_FALSE(watch.SawWrites()) << c.name;
    }
}

// An install moved elsewhere reads the almanac it holds. One whose almanac is
// missing or damaged says so, naming the file, and ends with status 3 having
// printed nothing; what needs no almanac still works.
TEST_F(CommandLine, RelocatedInstallReadsItsOwnAlmanacOrSaysWhatIsWrongWithIt) {
    {
        const lunova::testing::RelocatedInstall install;
        const Result r = lunova::testing::RunProgram(install.lunova, {QStringLiteral("day"), QStringLiteral("2013-01-05")}, env_);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, Run({QStringLiteral("day"), QStringLiteral("2013-01-05")}).out);
    }
    for (const auto& spoiled : lunova::testing::kSpoiledAlmanacs) {
        const lunova::testing::RelocatedInstall install;
        ASSERT_TRUE(lunova::testing::Spoil(install.almanac, spoiled)) << spoiled.name;
        for (const QStringList& args : {QStringList{"day", "2013-01-05"}, QStringList{"export"},
                                        QStringList{"month", "2013", "10"}}) {
            const Result r = lunova::testing::RunProgram(install.lunova, args, env_);
            EXPECT_EQ(r.status, 3) << spoiled.name << ": " << Describe(args).toStdString();
            EXPECT_EQ(r.out, QString()) << spoiled.name;
            EXPECT_TRUE(r.err.startsWith(lunova::testing::ToldOfSpoiled(install.almanac, spoiled)) && r.err.endsWith('\n') &&
                        r.err.count('\n') == 1)
                << spoiled.name << ": " << r.err.toStdString();
        }
        EXPECT_EQ(lunova::testing::RunProgram(install.lunova, {QStringLiteral("--version")}, env_).status, 0) << spoiled.name;
    }
}


// month's tsv is export's: its header, then the ISO date, the lunar date and the seven texts.
TEST_F(CommandLineEntries, MonthListsItsDaysWithTheSevenTexts) {
    const Result all = Run({QStringLiteral("month"), QStringLiteral("2013"), QStringLiteral("10")});
    EXPECT_EQ(all.status, 0);
    EXPECT_TRUE(all.out.endsWith(QStringLiteral("\n")) && !all.out.endsWith(QStringLiteral("\n\n")));
    const QStringList lines = all.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1 + 31);
    EXPECT_EQ(lines[0], kExportHeader);
    for (int d = 1; d <= 31; ++d) {
        const QString iso = QStringLiteral("2013-10-%1").arg(d, 2, 10, QLatin1Char('0'));
        const auto& row = ReferenceRow(iso.toUtf8().constData());
        QStringList expected{iso, CustomaryLunarRef(row)};
        for (const char* text : kTexts) expected << Ref(row, text);
        EXPECT_EQ(lines[d], expected.join('\t'));
    }
    EXPECT_EQ(all.out, Run({"export", "--from=2013-10-01", "--to=2013-10-31"}).out);

    // 宜 and 忌 are the fifth and sixth columns.
    const struct {
        const char* option;
        int column;
        qsizetype days;  // 0: not counted
    } filters[] = {{"--yi", 4, 10}, {"--ji", 5, 0}};
    for (const auto& f : filters) {
        const Result r = Run({"month", "2013", "10", f.option, "嫁娶"});
        EXPECT_EQ(r.status, 0) << f.option;
        const QStringList found = r.out.trimmed().split('\n');
        EXPECT_EQ(found[0], kExportHeader) << f.option;
        if (f.days != 0) {
            EXPECT_EQ(found.size() - 1, f.days) << f.option;
        }
        for (const QString& line : found.mid(1))
            EXPECT_TRUE(line.split('\t')[f.column].contains(QStringLiteral("嫁娶"))) << f.option << ' ' << line.toStdString();
    }
}

// month's --yi and --ji take the everyday words as find does: a word lists the
// days whose column holds every name it stands for, as its names would.
TEST_F(CommandLineEntries, MonthTakesTheEverydayWords) {
    const struct {
        const char* option;
        const char* word;
        int column;
        QStringList names;
        qsizetype days;
    } cases[] = {
        {"--yi", "结婚", 4, {"嫁娶"}, 10},
        {"--yi", "搬家", 4, {"移徙", "入宅"}, 6},
        {"--ji", "搬家", 5, {"移徙", "入宅"}, 5},
        {"--yi", "開業", 4, {"开市"}, 0},
    };
    for (const auto& c : cases) {
        const Result r = Run({"month", "2013", "10", c.option, c.word});
        EXPECT_EQ(r.status, 0) << c.word << ": " << r.err.toStdString();
        const QStringList found = r.out.trimmed().split('\n').mid(1);
        if (c.days != 0) {
            EXPECT_EQ(found.size(), c.days) << c.word;
        }
        EXPECT_FALSE(found.isEmpty()) << c.word;
        for (const QString& line : found)
            for (const QString& name : c.names)
                EXPECT_TRUE(line.split('\t')[c.column].contains(name)) << c.word << ' ' << line.toStdString();
        // The days of the first name holding the others too, none left out.
        const QStringList byName = Run({"month", "2013", "10", c.option, c.names[0]}).out.trimmed().split('\n').mid(1);
        qsizetype holdingAll = 0;
        for (const QString& line : byName)
            holdingAll += std::all_of(c.names.begin(), c.names.end(),
                                      [&](const QString& name) { return line.split('\t')[c.column].contains(name); });
        EXPECT_EQ(found.size(), holdingAll) << c.word;
    }
}

TEST_F(CommandLineEntries, NothingFoundSaysSoOnStandardError) {
    // An activity as long as the longest almanac text is still looked for.
    const QString longest(lunova::store::kLongestActivityText, QChar(u'娶'));
    for (const QStringList& args : {QStringList{"month", "2013", "5", "--yi", "入学"},
                                    QStringList{"month", "2013", "5", "--yi", "' OR '1'='1"},
                                    QStringList{"month", "2013", "5", "--ji", longest}}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 1) << Describe(args).toStdString();
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, QStringLiteral("lunova: 对不起没有找到相关信息！\n"));
    }
}

// The user's holiday file adds a year and overrides a carried day; a line that
// does not read is named on standard error and the rest is used.
TEST_F(CommandLineEntries, TheUsersHolidayFileAddsAndOverridesDays) {
    QDir(cache_.path()).mkpath(QStringLiteral("data/lunova"));
    const QString path = cache_.path() + QStringLiteral("/data/lunova/holidays.tsv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2027-02-06\t休\t春节\n"
               "2027-02-07 休 春节\n"
               "2024-02-04\t休\t调整\n");
    file.close();
    const struct {
        const char* day;
        const char* holiday;
    } cases[] = {{"2027-02-06", "春节 休"}, {"2024-02-04", "调整 休"}, {"2024-02-18", "春节 班"}, {"2027-02-07", ""}};
    for (const auto& c : cases) {
        const Result r = Run({QStringLiteral("day"), QString::fromLatin1(c.day)});
        EXPECT_EQ(r.status, 0) << c.day;
        EXPECT_TRUE(r.out.contains(QStringLiteral("假日:%1\n").arg(QString::fromUtf8(c.holiday)))) << c.day << r.out.toStdString();
        EXPECT_EQ(r.err, QStringLiteral("lunova: %1:2: expected three columns parted by tabs: 公历, 休班, 假日, and a fourth, 地区 (cn, hk or tw), for a line not the mainland's; the line is skipped\n")
                             .arg(path));
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().count('\n'), 3);
}

// A holiday file that is no schedule is refused at once, said so once, and
// the carried days serve: a FIFO (which must not hold lunova up), a device, a
// folder, a file far larger than a schedule. A file of many bad lines has the
// first five told and the rest counted; a byte order mark is nothing, and a
// name that is not printable UTF-8 is a bad line.
TEST_F(CommandLineEntries, AHolidayFileThatIsNoScheduleIsRefusedAtOnce) {
    const QString manyBad = [] {
        QString text;
        for (int i = 0; i < 1000; ++i) text += QStringLiteral("no day\n");
        return text;
    }();
    const QString threeColumns = QStringLiteral("expected three columns parted by tabs: 公历, 休班, 假日, and a fourth, 地区 (cn, hk or tw), for a line not the mainland's; the line is skipped\n");
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> make;
        const char* holiday;  // what 2027-02-06 shows on its 假日 line
        QString err;          // with %1 for the file
    };
    const auto write = [](const QByteArray& text) {
        return [text](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
    };
    const Case cases[] = {
        {"a FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }, "",
         QStringLiteral("lunova: %1: cannot read: not a regular file but a FIFO; the file is skipped\n")},
        {"a link to /dev/zero", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }, "",
         QStringLiteral("lunova: %1: cannot read: not a regular file but a character device; the file is skipped\n")},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }, "",
         QStringLiteral("lunova: %1: cannot read: not a regular file but a folder; the file is skipped\n")},
        {"a file over 1 MB", write(QByteArray("2027-02-06\t休\t春节\n").repeated(1024 * 1024 / 20 + 1)), "",
         QStringLiteral("lunova: %1: cannot read: larger than 1 MB, more than a holiday schedule needs (a year's is a few kB); "
                        "the file is skipped\n")},
        {"a link to a schedule",
         [&write](const QString& path) {
             return write("2027-02-06\t休\t春节\n")(path + QStringLiteral(".real")) &&
                    QFile::link(path + QStringLiteral(".real"), path);
         },
         "春节 休", QString()},
        {"1000 bad lines", write(("2027-02-06\t休\t春节\n" + manyBad).toUtf8()), "春节 休",
         QStringLiteral("lunova: %1:2: ") + threeColumns + QStringLiteral("lunova: %1:3: ") + threeColumns +
             QStringLiteral("lunova: %1:4: ") + threeColumns + QStringLiteral("lunova: %1:5: ") + threeColumns +
             QStringLiteral("lunova: %1:6: ") + threeColumns +
             QStringLiteral("lunova: %1: and 995 more lines that do not read, skipped as well\n")},
        {"a byte order mark", write("\xEF\xBB\xBF" "2027-02-06\t休\t春节\n"), "春节 休", QString()},
        {"an escape in the name", write("2027-02-06\t休\t\x1B[31m春节\n"), "",
         QStringLiteral("lunova: %1:1: the holiday's name holds a control character or is not UTF-8; the line is skipped\n")},
        {"C3 28 in the name", write("2027-02-06\t休\t\xC3\x28\n"), "",
         QStringLiteral("lunova: %1:1: the holiday's name holds a control character or is not UTF-8; the line is skipped\n")},
    };
    for (const Case& c : cases) {
        const QString data = cache_.path() + QStringLiteral("/") + QString::fromUtf8(c.name);
        QDir(data).mkpath(QStringLiteral("lunova"));
        const QString path = data + QStringLiteral("/lunova/holidays.tsv");
        ASSERT_TRUE(c.make(path)) << c.name;
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        for (const char* day : {"2027-02-06", "2024-02-10"}) {
            const Result r = lunova::testing::RunProgram(kLunova, {QStringLiteral("day"), QString::fromLatin1(day)}, env);
            EXPECT_EQ(r.status, 0) << c.name;
            const QString holiday = QString::fromLatin1(day) == QStringLiteral("2027-02-06") ? QString::fromUtf8(c.holiday)
                                                                                            : QStringLiteral("春节 休");
            EXPECT_TRUE(r.out.contains(QStringLiteral("假日:%1\n").arg(holiday))) << c.name << ' ' << day << r.out.toStdString();
            EXPECT_EQ(r.err, c.err.isEmpty() ? QString() : c.err.arg(path)) << c.name;
        }
    }
}

// --days-off keeps the days people are off; a year with no schedule is told once.
TEST_F(CommandLineEntries, FindDaysOffFollowsTheHolidays) {
    const Result spring = Run({"find", "--yi", "祭祀", "--from", "2024-02-03", "--to", "2024-02-19", "--days-off"});
    QStringList days;
    for (const QString& line : spring.out.split('\n', Qt::SkipEmptyParts).mid(1)) days << line.section('\t', 0, 0);
    // 2024-02-04 and -18 are Sundays worked; 10 to 17 are off
    const QStringList offs{"2024-02-03", "2024-02-10", "2024-02-11", "2024-02-12", "2024-02-13",
                           "2024-02-14", "2024-02-15", "2024-02-16", "2024-02-17"};
    for (const QString& day : days) EXPECT_TRUE(offs.contains(day)) << day.toStdString();
    EXPECT_FALSE(days.isEmpty());
    EXPECT_EQ(spring.err, QStringLiteral("找到%1天\n").arg(days.size()));

    const Result later = Run({"find", "--yi", "祭祀", "--from", "2026-12-01", "--to", "2029-01-31", "--days-off"});
    EXPECT_EQ(later.status, 0);
    EXPECT_EQ(later.err.count(QStringLiteral("no holiday schedule for 2027–2029")), 1) << later.err.toStdString();
}

TEST_F(CommandLineEntries, ExportWritesTabSeparatedDaysWithAHeader) {
    const Result r = Run({QStringLiteral("export"), QStringLiteral("--from"), QStringLiteral("2014-10-23"),
                          QStringLiteral("--to"), QStringLiteral("2014-10-25")});
    EXPECT_EQ(r.status, 0);
    const QStringList lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 5);  // header, three days, and the empty rest after the last newline
    EXPECT_EQ(lines[0], kExportHeader);
    EXPECT_EQ(lines[4], QString());
    for (int i = 1; i <= 3; ++i) {
        const QString iso = QStringLiteral("2014-10-%1").arg(22 + i);
        const auto& row = ReferenceRow(iso.toUtf8().constData());
        QStringList expected{iso, CustomaryLunarRef(row)};
        for (const char* text : kTexts) expected << Ref(row, text);
        EXPECT_EQ(lines[i], expected.join('\t'));
    }
}

TEST_F(CommandLineEntries, ExportCoversTheWholeRangeByDefault) {
    const Result r = Run({QStringLiteral("export")});
    EXPECT_EQ(r.status, 0);
    const QStringList lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 73416);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1900-01-01\t腊月初一\t")));
    EXPECT_TRUE(lines[73414].startsWith(QStringLiteral("2100-12-31\t腊月初一\t")));
    for (const QString& line : lines.mid(1, 73414)) ASSERT_EQ(line.count('\t'), 8) << line.toStdString();
    EXPECT_EQ(FilesLeft(), QStringList());
}

// How options, help and version are spelled and answered.
using CommandLineOptions = CommandLine;

TEST_F(CommandLineOptions, EquivalentSpellingsPrintTheSame) {
    const QList<QList<QStringList>> groups = {
        {{"month", "2013", "10", "--yi", "嫁娶"},
         {"month", "2013", "10", "--yi=嫁娶"},
         {"month", "--yi", "嫁娶", "2013", "10"},
         {"month", "2013", "--yi=嫁娶", "--", "10"}},
        {{"export", "--from", "2014-10-23", "--to", "2014-10-25"},
         {"export", "--to=2014-10-25", "--from=2014-10-23"},
         {"export", "--from=2014-10-23", "--to", "2014-10-25", "--"},
         {"export", "--from=２０１４-１０-２３", "--to", " 2014-10-25 "}},
        // Dates are read as the year and month are: full-width digits, blanks around.
        {{"day", "2013-01-05"},
         {"day", "--", "2013-01-05"},
         {"day", "2013-01-05", "--format=text"},
         {"day", "２０１３-０１-０５"},
         {"day", "２０１３－０１－０５"},
         {"day", "\u30002013-01-05 "}},
        {{"month", "2013", "10"}, {"month", "２０１３", "\u3000１０"}},
        {{"month", "1900", "1"}, {"month", "１９００", "01"}, {"export", "--from=1900-01-01", "--to=1900-01-31"}},
        {{"month", "2100", "12"}, {"export", "--from", "2100-12-01", "--to", "2100-12-31"}},
        // A lunar date stands for its day wherever a DATE is taken.
        {{"day", "2023-04-05"},
         {"day", "农历2023-闰02-15"},
         {"day", "2023年闰二月十五"},
         {"day", "农历二〇二三年闰二月十五"},
         {"day", "农历２０２３－闰２－１５"},
         // and in Traditional characters
         {"day", "農曆2023-閏02-15"},
         {"day", "2023年閏二月十五"},
         {"day", "陰曆二〇二三年閏二月十五"}},
        {{"day", "2027-02-06"}, {"day", "2027年正月初一"}, {"day", "2027年一月初一"}, {"day", "农历2027-1-1"}},
        {{"day", "2026-12-29"}, {"day", "2026年冬月廿一"}, {"day", "2026年十一月二十一"}},
        // At the almanac's ends: its first day is 腊月初一 of the lunar year 1899, its last 腊月初一 of 2100.
        {{"day", "1900-01-01"}, {"day", "农历1899-12-01"}, {"day", "1899年腊月初一"}, {"day", "一八九九年十二月初一"}},
        {{"day", "2100-12-31"}, {"day", "农历2100-12-01"}, {"day", "2100年腊月初一"}},
        {{"export", "--from=1900-01-01", "--to=1900-01-30"}, {"export", "--from=农历1899-12-01", "--to=1899年腊月三十"}},
        {{"find", "--from=2100-12-01", "--to=2100-12-31", "--yi=祭祀"},
         {"find", "--from=农历2100-11-01", "--to=农历2100-12-01", "--yi=祭祀"}},
        {{"day", "2024-02-09"}, {"day", "2023年腊月三十"}, {"day", "二〇二三年十二月三十"}, {"day", "2023年臘月三十"}},
        {{"find", "--from=2023-03-22", "--to=2023-04-19", "--yi=祭祀", "--born=1990-06-15"},
         {"find", "--from=2023年闰二月初一", "--to", "2023年闰二月廿九", "--yi=祭祀", "--born=农历1990-05-23"}},
        {{"find", "--from=2013-10-01", "--to=2013-10-12", "--yi=祭祀", "--born=2014-01-31"},
         {"find", "--from=２０１３-１０-０１", "--to=2013-10-12\u3000", "--yi=祭祀", "--born", "２０１４－０１－３１"}},
        {{"--help"}, {"-h"}, {"--he"}, {"--h"}},
        {{"--version"}, {"--vers"}, {"--v"}},
        // A long option may be shortened to a start of its name that is no other's.
        {{"day", "2013-01-05", "--format", "json"},
         {"day", "2013-01-05", "--form", "json"},
         {"day", "--for=json", "2013-01-05"},
         {"day", "--f", "json", "2013-01-05"}},
        {{"find", "--from=2013-10-01", "--to=2013-10-31", "--yi", "嫁娶", "--avoid-clash", "虎", "--weekends"},
         {"find", "--fr=2013-10-01", "--t", "2013-10-31", "--y", "嫁娶", "--avoid", "虎", "--week"},
         {"find", "--w", "--av=虎", "--yi=嫁娶", "--fro", "2013-10-01", "--to=2013-10-31"}},
        {{"export", "--from", "2014-10-23", "--to", "2014-10-25", "--format", "json"},
         {"export", "--fr", "2014-10-23", "--t=2014-10-25", "--fo", "json"}},
        // An option every command that writes takes may come before the command's name.
        {{"day", "2013-01-05", "--script", "tw"},
         {"--script", "tw", "day", "2013-01-05"},
         {"--script=tw", "day", "2013-01-05"},
         {"--scr", "tw", "day", "2013-01-05"},
         {"--script", "tw", "day", "--", "2013-01-05"}},
        // Help wins over whatever else the command is given.
        {{"day", "--help"}, {"day", "-h"}, {"day", "not-a-date", "--help"}},
        {{"month", "--help"}, {"month", "2101", "13", "-h", "--yi=嫁娶"}},
        {{"export", "--help"}, {"export", "--from=tomorrow", "--help"}},
        {{"find", "--from", "2013-10-01", "--to", "2013-10-31", "--yi", "嫁娶", "--yi", "入宅"},
         {"find", "--yi=入宅", "--to=2013-10-31", "--yi=嫁娶", "--from=2013-10-01"},
         {"find", "--from=2013-10-01", "--yi", "嫁娶", "--to", "2013-10-31", "--yi=入宅", "--format=tsv", "--"}},
        {{"find", "--help"}, {"find", "-h", "--yi=嫁", "--born=never"}},
        // cal takes YEAR and MONTH in either order.
        {{"cal", "2", "2024"},
         {"cal", "2024", "2"},
         {"cal", "02", "２０２４", "--format=text"},
         {"cal", "--", "\u3000２", "2024 "},
         {"cal", "2", "2024", "--output", "-"}},
        {{"cal", "2", "2015", "--sunday"}, {"cal", "--sunday", "2015", "2"}},
        {{"cal", "--help"}, {"cal", "-h", "13", "13", "--format=png"}},
    };
    for (const auto& spellings : groups) {
        const Result first = Run(spellings[0]);
        EXPECT_EQ(first.status, 0) << Describe(spellings[0]).toStdString();
        EXPECT_NE(first.out, QString());
        for (const QStringList& args : spellings.mid(1)) {
            const Result r = Run(args);
            EXPECT_EQ(r.status, first.status) << Describe(args).toStdString();
            EXPECT_EQ(r.out, first.out) << Describe(args).toStdString();
            EXPECT_EQ(r.err, first.err) << Describe(args).toStdString();
        }
    }
}

TEST_F(CommandLineOptions, HelpDescribesTheCommandItIsAskedFor) {
    struct Case {
        QStringList args;
        QStringList mentions;
        QStringList leavesOut;  // what belongs to the other commands
    };
    const Case cases[] = {
        {{"--help"},
         {"lunova day [DATE]", "lunova month YEAR MONTH", "lunova export", "lunova find", "lunova COMMAND --help",
          "--yi=嫁娶"},
         {}},
        {{"day", "--help"}, {"Usage: lunova day [DATE]", "local time zone"}, {"--yi", "--from"}},
        {{"month", "--help"}, {"Usage: lunova month YEAR MONTH", "--yi ACTIVITY", "--ji ACTIVITY"}, {"--from", "结婚", "--only"}},
        {{"export", "--help"},
         {"Usage: lunova export", "--from DATE", "--to DATE", "--only KINDS", "terms:", "festivals:", "holidays:"},
         {"--yi"}},
        {{"cal", "--help"},
         {"Usage: lunova cal [[MONTH] YEAR]", "--sunday", "--format FORMAT", "text (the default)", "pdf",
          "--output FILE", "NO_COLOR", "COLUMNS"},
         {"--yi", "--from"}},
        {{"find", "--help"},
         {"Usage: lunova find", "--from DATE", "--to DATE", "--yi ACTIVITY", "--avoid-clash ANIMAL", "--born DATE",
          "--huangdao", "--weekends", "--no-ji", "--format FORMAT", "找到9天", "鼠牛虎兔龙蛇马羊猴鸡狗猪",
          "结婚 = 嫁娶", "搬家 = 移徙 + 入宅"},
         {"--ji ", "YEAR MONTH"}},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, 0) << Describe(c.args).toStdString();
        EXPECT_EQ(r.err, QString());
        for (const QString& text : c.mentions + QStringList{"Exit status", "4  the output could not be written"})
            EXPECT_TRUE(r.out.contains(text)) << Describe(c.args).toStdString() << " lacks " << text.toStdString();
        for (const QString& text : c.leavesOut)
            EXPECT_FALSE(r.out.contains(text)) << Describe(c.args).toStdString() << " mentions " << text.toStdString();
    }
}

// Chinese characters take two columns of a terminal.
TEST_F(CommandLineOptions, HelpAndVersionLinesFitEightyColumns) {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"day", "--help"}, QStringList{"month", "--help"},
                                    QStringList{"cal", "--help"}, QStringList{"export", "--help"},
                                    QStringList{"find", "--help"}, QStringList{"anniversary", "--help"},
                                    QStringList{"dates", "--help"}, QStringList{"upcoming", "--help"},
                                    QStringList{"holidays", "--help"}, QStringList{"tray", "--help"},
                                    QStringList{"--version"}}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 0) << Describe(args).toStdString();
        for (const QString& line : r.out.split('\n')) {
            const int columns = lunova::testing::TerminalColumns(line);
            EXPECT_TRUE(columns >= 0 && columns <= 80) << Describe(args).toStdString() << ": " << line.toStdString();
        }
    }
}

// Each command's help begins with the usage the overview gives it, and tells
// what each of its options does, beside the option, in one column.
TEST_F(CommandLineOptions, HelpTellsTheOverviewsUsageAndWhatEachOptionDoes) {
    const Result overview = Run({QStringLiteral("--help")});
    ASSERT_EQ(overview.status, 0);
    for (const char* command : {"day", "month", "cal", "export", "find", "anniversary", "dates", "upcoming", "holidays",
                                "tray"}) {
        const Result r = Run({QString::fromUtf8(command), QStringLiteral("--help")});
        ASSERT_EQ(r.status, 0) << command;
        const QStringList lines = r.out.split('\n');
        ASSERT_TRUE(lines[0].startsWith(QStringLiteral("Usage: lunova ") + command)) << lines[0].toStdString();
        EXPECT_TRUE(overview.out.contains(QStringLiteral("  ") + lines[0].mid(7)))
            << "the overview lacks " << lines[0].toStdString();
        const qsizetype options = lines.indexOf(QStringLiteral("Options:"));
        ASSERT_GT(options, 0) << command;
        qsizetype column = -1;
        for (qsizetype i = options + 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
            const QString& line = lines[i];
            if (!line.startsWith(QStringLiteral("  -"))) continue;
            // The option's name and value, then blanks, then what it does.
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("^  (-\\S+(?:, --\\S+)?(?: [A-Z-]+)?)( {2,})\\S")).match(line);
            ASSERT_TRUE(match.hasMatch()) << command << ": " << line.toStdString();
            const qsizetype at = match.capturedEnd(2);
            if (column < 0) column = at;
            EXPECT_EQ(at, column) << command << ": " << line.toStdString();
        }
        EXPECT_GT(column, 0) << command;
    }
}

// As GNU tools tell theirs: the program and its version, then who holds the
// copyright and under what licence.
TEST_F(CommandLineOptions, VersionNamesTheProgramItsCopyrightAndLicence) {
    const Result r = Run({QStringLiteral("--version")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QString());
    const QStringList lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 4) << r.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("lunova 1.04.20160112"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Copyright \\(C\\) 20\\d\\d \\S.*\\.$")).match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^License: \\S.*$")).match(lines[2]).hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QString());
}

// The overview's help ends where GNU tools end theirs: where to report
// problems, the build's support page, and the home page.
TEST_F(CommandLineOptions, OverviewHelpEndsWithWhereToReportProblems) {
    const Result r = Run({QStringLiteral("--help")});
    EXPECT_EQ(r.status, 0);
    const QStringList lines = r.out.split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(lines.size() - 4),
              (QStringList{QString(), QStringLiteral("Report bugs to: <%1>").arg(QLatin1String(lunova::kSupportPage)),
                           QStringLiteral("Lunova home page: <%1>").arg(QLatin1String(lunova::kHomePage)), QString()}));
}

// Input that lunova cannot take: status 2, the reason, and where to look.
using CommandLineRefusals = CommandLine;

TEST_F(CommandLineRefusals, BadInputIsNamedAndRefused) {
    const QString tooLong(lunova::store::kLongestActivityText + 1, QChar(u'娶'));
    const QString farTooLong(50000, QLatin1Char('x'));
    struct Case {
        QStringList args;
        const char* message;
        // The wall clock's instant (UTC) and the local time zone, for a run on another day than today.
        const char* instant = nullptr;
        const char* zone = nullptr;
    };
    const Case cases[] = {
        {{"week"}, "unknown command: week"},
        {{"--colour"}, "unknown option: --colour"},
        {{"-x"}, "unknown option: -x"},
        {{"--x"}, "unknown option: --x"},
        {{"--=x"}, "unknown option: --=x"},
        {{"-hx"}, "unknown option: -x (in -hx)\n"},
        {{"-"}, "unknown command: -"},
        {{"-h=1"}, "-h takes no value"},
        {{"--help=x"}, "--help takes no value"},
        {{"--version=1"}, "--version takes no value"},
        {{"day", "-h="}, "-h takes no value"},
        {{"find", "--yi=嫁娶", "-hh=1"}, "-h takes no value"},
        {{"month", "2013", "10", "-y", "嫁娶"}, "unknown option: -y (did you mean --yi?)\n"},
        // An option is named as it was typed, with what it likely stands for.
        {{"find", "-yi", "嫁娶"}, "unknown option: -yi (did you mean --yi?)\n"},
        {{"find", "-yi=嫁娶"}, "unknown option: -yi (did you mean --yi?)\n"},
        {{"month", "2013", "10", "--Yi", "嫁娶"}, "unknown option: --Yi (did you mean --yi?)\n"},
        {{"find", "---yi", "嫁娶"}, "unknown option: ---yi (did you mean --yi?)\n"},
        {{"find", "--yi", "嫁娶", "--days_off"}, "unknown option: --days_off (did you mean --days-off?)\n"},
        {{"find", "--yi", "嫁娶", "--week-ends"}, "unknown option: --week-ends (did you mean --weekends?)\n"},
        {{"--hepl"}, "unknown option: --hepl\n"},
        // A long option shortened to the start of more than one of the command's, as getopt_long words it.
        {{"export", "--f=2013-01-01"}, "lunova: option '--f' is ambiguous; possibilities: '--format' '--from'\n"},
        {{"dates", "list", "--s"}, "lunova: option '--s' is ambiguous; possibilities: '--script' '--solar'\n"},
        {{"cal", "2024", "--s"}, "lunova: option '--s' is ambiguous; possibilities: '--script' '--sunday'\n"},
        {{"find", "--yi=嫁娶", "--h"}, "lunova: option '--h' is ambiguous; possibilities: '--help' '--huangdao'\n"},
        {{"--vers=1"}, "--version takes no value"},
        {{"find", "--yi", "嫁娶", "--week=1"}, "--weekends takes no value"},
        {{"export", "--t"}, "--to needs a value"},
        {{"export", "--", "--fro"}, "unexpected argument: --fro\n"},
        // The shared options may come before the command, as after it, and once.
        {{"--script", "tw"}, "a command is needed"},
        {{"--script=xx", "day"}, "not a script (hans, hant, hk or tw): xx"},
        {{"--script", "tw", "day", "--script", "hk"}, "--script may be given only once"},
        {{"--script", "tw", "tray"}, "unknown option: --script"},
        {{"find", "--yi", "嫁娶", "-wh"}, "unknown option: -w (in -wh)\n"},
        // Dashes that input methods and word processors type for the hyphen.
        {{"find", "—yi", "嫁娶"}, "unknown option: —yi (did you mean --yi?)\n"},
        {{"find", "－－yi", "嫁娶"}, "unknown option: －－yi (did you mean --yi?)\n"},
        {{"find", "--yi", "嫁娶", "–huangdao"}, "unknown option: –huangdao (did you mean --huangdao?)\n"},
        {{"—help"}, "unknown option: —help (did you mean --help?)\n"},
        {{"month", "2013", "10", "－－ｙｉ", "嫁娶"}, "unknown option: －－ｙｉ (did you mean --yi?)\n"},
        // After --, or naming no option, such an argument is an argument.
        {{"find", "--yi", "嫁娶", "--", "—huangdao"}, "unexpected argument: —huangdao\n"},
        {{"find", "--yi", "嫁娶", "—x"}, "unexpected argument: —x\n"},
        {{"--"}, "a command is needed"},
        {{"--", "--help"}, "unknown command: --help"},
        {{"--version", "day"}, "unexpected argument: day"},
        {{"day", "--colour"}, "unknown option: --colour"},
        {{"day", "--version"}, "unknown option: --version"},
        {{"day", "--help=more"}, "--help takes no value"},
        {{"day", "2013-02-30"}, "no such day: 2013-02-30"},
        {{"day", "2013-2-3"}, "not a date in the form YYYY-MM-DD or 农历YYYY-MM-DD: 2013-2-3"},
        {{"day", "tomorrow"}, "not a date in the form YYYY-MM-DD or 农历YYYY-MM-DD: tomorrow"},
        {{"day", "1899-12-31"}, "lunova: 1899-12-31 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"day", "2101-01-01"}, "lunova: 2101-01-01 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"day", "２１０１-０１-０１"}, "2101-01-01 is outside the almanac"},
        {{"day", "2013 -01-05"}, "not a date in the form YYYY-MM-DD or 农历YYYY-MM-DD: 2013 -01-05"},
        // Lunar dates that do not exist, told why, with the real days either side.
        {{"day", "2024年正月三十"},
         "lunova: no such lunar day: 农历2024年正月三十, as 正月 of 2024 has 29 days; the nearest days are "
         "2024-03-09 (正月廿九) and 2024-03-10 (二月初一)\n"},
        {{"day", "农历2024-闰02-15"},
         "lunova: no such lunar day: 农历2024年闰二月十五, as 2024 has no leap month; the nearest days are "
         "2024-03-24 (二月十五) and 2024-04-23 (三月十五)\n"},
        {{"find", "--yi=嫁娶", "--from", "2023年闰三月初一"},
         "lunova: no such lunar day: 农历2023年闰三月初一, as the leap month of 2023 is 闰二月; the nearest days are "
         "2023-04-20 (三月初一) and 2023-05-19 (四月初一)\n"},
        {{"day", "农历2100-12-15"},
         "lunova: 农历2100年腊月十五, 2101-01-14, is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"find", "--yi=嫁娶", "--from=2100-12-01", "--to", "农历2100-12-02"}, "农历2100年腊月初二, 2101-01-01, is outside"},
        // Only days of the almanac are named; a date none of whose neighbours it holds lies outside it.
        {{"day", "农历1899-闰12-05"},
         "lunova: no such lunar day: 农历1899年闰腊月初五, as 1899 has no leap month; the nearest days are "
         "1900-01-05 (腊月初五) and 1900-02-04 (正月初五)\n"},
        {{"day", "农历2100-闰12-01"}, "; the nearest day in the almanac is 2100-12-31 (腊月初一)\n"},
        {{"day", "农历2100-12-30"},
         "lunova: 农历2100年腊月三十 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"day", "2100年腊月三十"},
         "lunova: 农历2100年腊月三十 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"find", "--yi=嫁娶", "--from=2100-12-01", "--to", "农历2101-闰01-01"},
         "lunova: 农历2101年闰正月初一 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"export", "--from", "农历2101-01-30"},
         "lunova: 农历2101年正月三十 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"day", "农历2101-01-01"},
         "lunova: 农历2101年正月初一 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"day", "农历1899-闰08-01"},
         "lunova: 农历1899年闰八月初一 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"day", "农历1899-11-30"}, "农历1899年冬月三十 is outside the almanac"},
        {{"export", "--to", "1899年冬月廿九"}, "农历1899年冬月廿九 is outside the almanac"},
        {{"day", "2024年十三月初一"}, "not a date in the form YYYY-MM-DD or 农历YYYY-MM-DD: 2024年十三月初一"},
        {{"day", "农历2024-01-31"}, "not a date in the form YYYY-MM-DD or 农历YYYY-MM-DD: 农历2024-01-31"},
        {{"day", "2024年正月三十一"}, "not a date in the form YYYY-MM-DD or 农历YYYY-MM-DD: 2024年正月三十一"},
        // Without a DATE, day and find begin on the local day, which may lie beyond the almanac.
        {{"day"},
         "lunova: today, 2101-01-01, is outside the almanac, which covers 1900-01-01 to 2100-12-31; give a DATE\n",
         "2100-12-31T16:00:00Z", "CST-8"},
        {{"day", "--format=json"}, "today, 1899-12-31, is outside the almanac", "1900-01-01T11:59:59Z", "XXX+12"},
        {{"find", "--yi", "嫁娶"},
         "lunova: today, 2101-01-01, is outside the almanac, which covers 1900-01-01 to 2100-12-31; give --from\n",
         "2100-12-31T20:00:00Z", "CST-8"},
        // Stock phrases of the lists, not anything a person does.
        {{"find", "--yi", "诸事不宜"}, "lunova: 诸事不宜 is a stock phrase of the 宜 and 忌 lists, not an activity\n"},
        {{"find", "--yi", "嫁娶", "--yi=馀事勿取"},
         "lunova: 馀事勿取 is a stock phrase of the 宜 and 忌 lists, not an activity\n"},
        {{"day", "2013-01-01", "2013-01-02"}, "unexpected argument: 2013-01-02"},
        {{"month", "2013", "13"}, "not a month from 1 to 12: 13"},
        {{"month", "2013", "0"}, "not a month from 1 to 12: 0"},
        {{"month", "twenty", "1"}, "not a year: twenty"},
        {{"month", "2101", "1"}, "2101-01-01 is outside the almanac, which covers 1900-01-01 to 2100-12-31"},
        {{"month", "1899", "12"}, "1899-12-01 is outside the almanac"},
        {{"month", "2013"}, "month needs YEAR and MONTH"},
        {{"month", "2013", "10", "11"}, "unexpected argument: 11"},
        {{"month", "2013", "10", "--yi", "嫁娶", "--ji", "开市"}, "give --yi or --ji, not both"},
        {{"month", "2013", "10", "--ji=开市", "--yi=嫁娶"}, "give --yi or --ji, not both"},
        {{"month", "2013", "10", "--format", "csv"}, "not a format (tsv, json, jsonl or ics): csv"},
        {{"export", "--format=JSON"}, "not a format (tsv, json, jsonl or ics): JSON"},
        {{"export", "--format=json", "--format=ics"}, "--format may be given only once"},
        {{"day", "--format=tsv"}, "not a format of day (text, json, jsonl or ics): tsv"},
        {{"day", "2013-01-05", "--format", "json", "--format=ics"}, "--format may be given only once"},
        {{"month", "2013", "10", "--yi", "嫁娶", "--yi", "开市"}, "--yi may be given only once"},
        {{"month", "2013", "10", "--yi"}, "--yi needs a value"},
        {{"month", "2013", "10", "--yi="}, "--yi needs an activity"},
        {{"month", "2013", "10", "--yi", tooLong}, "longer than any activity in the almanac"},
        {{"month", "2013", "10", "--ji", farTooLong}, "longer than any activity in the almanac"},
        {{"export", "--from", "2014-01-01", "--to", "2013-01-01"}, "--from comes after --to"},
        {{"export", "--to", "2013-02-29"}, "no such day: 2013-02-29"},
        {{"export", "--since", "2013-01-01"}, "unknown option: --since"},
        {{"export", "--to"}, "--to needs a value"},
        {{"export", "--from", "2013-01-01", "--from=2013-02-01"}, "--from may be given only once"},
        {{"export", "--", "--from"}, "unexpected argument: --from"},
        // A line break would break the line-by-line output and messages.
        {{"day\n"}, "line break"},
        {{"day", "2013-01-05\r"}, "line break"},
        {{"day", "--help", "x\ny"}, "line break"},
        {{"month", "2013", "10", "--yi", "嫁\n娶"}, "line break"},
        {{"export", "--from=2013-01-01\r\n"}, "line break"},
    };
    for (const auto& c : cases) {
        const std::string name =
            Describe(c.args).toStdString() + (c.instant ? std::string(" at ") + c.instant + ' ' + c.zone : "");
        const Result r = c.instant ? RunAt(c.instant, c.zone, c.args) : Run(c.args);
        EXPECT_TRUE(lunova::testing::Refused(r, QString::fromUtf8(c.message))) << name;
    }
    EXPECT_EQ(FilesLeft(), QStringList());
}

// Bad input points to the help of the command that refused it, or to the
// overview's while no command is known.
TEST_F(CommandLineRefusals, ARefusalPointsToTheHelpOfItsCommand) {
    const struct {
        QStringList args;
        const char* pointer;
    } cases[] = {
        {{"week"}, "Try 'lunova --help'."},
        {{"--colour"}, "Try 'lunova --help'."},
        {{"--script", "tw"}, "Try 'lunova --help'."},
        {{"day", "--colour"}, "Try 'lunova day --help'."},
        {{"day", "tomorrow"}, "Try 'lunova day --help'."},
        {{"--script", "tw", "find", "--h"}, "Try 'lunova find --help'."},
        {{"cal", "13", "13"}, "Try 'lunova cal --help'."},
        {{"dates", "forget"}, "Try 'lunova dates --help'."},
        {{"export", "--f=2013-01-01"}, "Try 'lunova export --help'."},
        {{"tray", "now"}, "Try 'lunova tray --help'."},
    };
    for (const auto& c : cases) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, 2) << Describe(c.args).toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("lunova: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("\n%1\n").arg(QString::fromUtf8(c.pointer))))
            << Describe(c.args).toStdString() << ": " << r.err.toStdString();
    }
}

// Standard output that cannot take what is written.
using CommandLineOutput = CommandLine;

TEST_F(CommandLineOutput, OutputThatCannotBeWrittenIsAFailure) {
    struct Case {
        const char* script;
        int error;
    };
    const Case cases[] = {
        {"exec \"$0\" export >/dev/full", ENOSPC},            // fails while writing
        {"exec \"$0\" day 2013-01-05 >/dev/full", ENOSPC},    // fails only when flushed at the end
        {"exec \"$0\" month --help >/dev/full", ENOSPC},
        {"exec \"$0\" cal 2024 >/dev/full", ENOSPC},
        {"exec \"$0\" find --from 1901-01-01 --to 2050-12-31 --yi 嫁娶 >/dev/full", ENOSPC},  // tells no count then
        {"exec \"$0\" export >&-", EBADF},
        {"exec \"$0\" --version >&-", EBADF},
    };
    for (const Case& c : cases) {
        const Result r = RunShell(QString::fromUtf8(c.script));
        EXPECT_EQ(r.status, 4) << c.script;
        EXPECT_EQ(r.err, QStringLiteral("lunova: cannot write the output: %1\n").arg(QString::fromLocal8Bit(std::strerror(c.error))))
            << c.script;
    }
    EXPECT_EQ(FilesLeft(), QStringList());
}

TEST_F(CommandLineOutput, AReaderThatStopsEarlyEndsItQuietly) {
    // SIGPIPE ends lunova as it ends most tools in a pipeline: the shell gives
    // 128 + 13. Where SIGPIPE is ignored its writes fail with EPIPE instead.
    struct Case {
        const char* script;
        const char* status;  // lunova's, as the shell tells it
    };
    const Case cases[] = {
        {"{ \"$0\" export; echo $? >&2; } | head -n 1", "141"},
        {"trap '' PIPE; { \"$0\" export; echo $? >&2; } | head -n 1", "4"},
    };
    for (const Case& c : cases) {
        const Result r = RunShell(QString::fromLatin1(c.script));
        EXPECT_EQ(r.out, kExportHeader + '\n') << c.script;
        EXPECT_EQ(r.err, QString::fromLatin1(c.status) + '\n') << c.script;
    }
}

}  // namespace
