// `lunova find`: the days of a range that suit every wanted activity, as a
// user runs it from a terminal.
#include "AlmanacQueries.h"
#include "CustomaryLunar.h"
#include "LunovaRun.h"
#include "ReferenceTable.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using lunova::testing::Describe;
using lunova::testing::kLunova;
using lunova::testing::ReadBack;
using lunova::testing::Result;

class CommandLineFind : public ::testing::Test {
protected:
    CommandLineFind() : env_(lunova::testing::EnvironmentWithoutDisplay(cache_.path())) {}

    Result Run(const QStringList& args) { return lunova::testing::RunProgram(kLunova, args, env_); }

    // The dates (first column) of find's tsv lines, after its header.
    static QStringList Dates(const Result& r) {
        QStringList dates;
        for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts).mid(1)) dates << line.section('\t', 0, 0);
        return dates;
    }

    // A day's row of a reference table, by its ISO date.
    static const std::vector<std::string>& Row(const lunova::testing::ReferenceTable& table, const QString& iso) {
        for (const auto& row : table.rows)
            if (QString::fromStdString(row[0]) == iso) return row;
        throw std::runtime_error(iso.toStdString());
    }

    // What find's tsv holds for the day, from the reference tables.
    static QString TsvLine(const QString& iso, const QString& festivals) {
        static const auto almanac = lunova::testing::LoadReferenceTable("almanac_2013_2016.tsv");
        static const auto facts = lunova::testing::LoadReferenceTable("day_facts_2013_2016.tsv");
        static const QStringList weekdays = {QString(), "星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
        const auto& a = Row(almanac, iso);
        const auto& f = Row(facts, iso);
        const auto text = [](const lunova::testing::ReferenceTable& t, const std::vector<std::string>& row,
                             const char* column) { return QString::fromStdString(row[t.Column(column)]); };
        // An hour reads "庚子 司命 吉 冲马(甲午) 煞南"; its branch is the second character.
        QStringList lucky;
        for (const QString& hour : text(facts, f, "时辰").split('|'))
            if (hour.section(' ', 2, 2) == QStringLiteral("吉")) lucky << hour.mid(1, 1);
        return QStringList{iso, weekdays[QDate::fromString(iso, Qt::ISODate).dayOfWeek()], QString::fromStdString(lunova::testing::CustomaryLunar(a[almanac.Column("农历")])),
                           text(facts, f, "值神") + '(' + text(facts, f, "黄道黑道") + ')', festivals, lucky.join(' ')}
            .join('\t');
    }

    QTemporaryDir cache_;
    QProcessEnvironment env_;
};

const QString kHeader = QStringLiteral("公历\t星期\t农历\t值神\t节日\t吉时");

// 15 September to 6 October 2013: 祭祀 is 宜 on the 16th, 17th, 19th, 20th, 22nd
// to 26th, 28th and 29th, on 1 October and on the 5th and 6th; 22 辛卯 clashes
// 鸡. 19 September is 八月十五, 中秋节.
TEST_F(CommandLineFind, TsvListsTheDaysWithTheirFacts) {
    const Result r = Run({"find", "--from", "2013-09-15", "--to", "2013-10-06", "--yi", "祭祀", "--avoid-clash", "鸡"});
    EXPECT_EQ(r.status, 0);
    const QMap<QString, QString> festivals = {{"2013-09-19", "中秋节"}, {"2013-10-01", "国庆节"}};
    QStringList expected{kHeader};
    for (const char* iso : {"2013-09-16", "2013-09-17", "2013-09-19", "2013-09-20", "2013-09-23", "2013-09-24",
                            "2013-09-25", "2013-09-26", "2013-09-28", "2013-09-29", "2013-10-01", "2013-10-05",
                            "2013-10-06"})
        expected << TsvLine(QString::fromLatin1(iso), festivals.value(QString::fromLatin1(iso)));
    EXPECT_EQ(r.out, expected.join('\n') + '\n');
    // The count comes after the days, on standard error, so that the output stays data.
    EXPECT_EQ(r.err, QStringLiteral("找到13天\n"));
}

// The lunar months as people name them: 腊月 and 正月 about 春节, and a leap month 闰九月.
TEST_F(CommandLineFind, TsvNamesTheLunarMonthsTheCustomaryWay) {
    struct Case {
        QStringList args;
        QStringList lunar;
    };
    const Case cases[] = {
        {{"--from", "2013-02-09", "--to", "2013-02-11", "--yi", "解除"}, {"腊月廿九", "正月初一", "正月初二"}},
        {{"--from", "2014-10-24", "--to", "2014-10-25", "--yi", "祭祀"}, {"闰九月初一", "闰九月初二"}},
    };
    for (const Case& c : cases) {
        const Result r = Run(QStringList{"find"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        QStringList lunar;
        for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts).mid(1)) lunar << line.section('\t', 2, 2);
        EXPECT_EQ(lunar, c.lunar) << c.args.join(' ').toStdString();
    }
}

// json and ics hold the very objects and events that export writes for the
// days, but for the events' summaries, which lead with what was searched for.
TEST_F(CommandLineFind, JsonAndIcsHoldExportsDays) {
    const QStringList days = {"2013-10-05", "2013-10-06", "2013-10-11", "2013-10-18", "2013-10-19",
                              "2013-10-20", "2013-10-22", "2013-10-28", "2013-10-31"};
    const QStringList find = {"find", "--from=2013-10-01", "--to=2013-10-31", "--yi=嫁娶", "--avoid-clash=虎"};
    const QStringList exportMonth = {"export", "--from=2013-10-01", "--to=2013-10-31"};

    // The objects line by line: find's are export's, a comma apart as export parts them.
    const Result json = Run(find + QStringList{"--format=json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.err, QStringLiteral("找到9天\n"));
    QMap<QString, QString> exported;
    for (QString line : Run(exportMonth + QStringList{"--format=json"}).out.split('\n')) {
        if (line.endsWith(',')) line.chop(1);
        if (line.startsWith('{')) exported.insert(line.mid(9, 10), line);
    }
    QStringList expected;
    for (const QString& day : days) expected << exported.value(day);
    EXPECT_EQ(json.out, "[\n" + expected.join(",\n") + "\n]\n");

    // Read back by real parsers: the days found, each as export gives it.
    for (const char* format : {"json", "ics"}) {
        const QStringList found = ReadBack(Run(find + QStringList{"--format", format}).out.toUtf8(), format);
        QStringList all = ReadBack(Run(exportMonth + QStringList{"--format", format}).out.toUtf8(), format);
        // ics lines begin with the UID, YYYYMMDD@…; json lines with the date.
        const auto dayOf = [&](const QString& line) {
            return QString(format) == QLatin1String("json") ? line.left(10)
                                                             : QDate::fromString(line.left(8), QStringLiteral("yyyyMMdd"))
                                                                   .toString(Qt::ISODate);
        };
        all.removeIf([&](const QString& line) { return !days.contains(dayOf(line)); });
        // An event's line: uid, dtstart, dtend, summary, description.
        const auto withoutSummary = [&](QStringList lines) {
            if (QString(format) == QLatin1String("ics"))
                for (QString& line : lines) line = line.section('\t', 0, 2) + '\t' + line.section('\t', 4);
            return lines;
        };
        EXPECT_EQ(withoutSummary(found), withoutSummary(all)) << format;
        EXPECT_EQ(found.size(), days.size()) << format;
    }
}

// Every event of the calendar names what it was found for before the lunar
// date, then the day's other first activities; an export, which searched for
// nothing, keeps the lunar date first. The reference's 宜 tells what follows.
TEST_F(CommandLineFind, IcsSummariesLeadWithWhatWasSearchedFor) {
    static const auto almanac = lunova::testing::LoadReferenceTable("almanac_2013_2016.tsv");
    struct Case {
        QStringList args;
        QString lead;        // before the lunar date
        QStringList wanted;  // left out of the 宜 that follows
        qsizetype days;
    };
    const Case cases[] = {
        {{"find", "--from=2016-01-01", "--to=2016-12-31", "--yi=嫁娶"}, "宜嫁娶 · ", {"嫁娶"}, 0},
        {{"find", "--from=2015-01-01", "--to=2015-06-30", "--yi=搬家"}, "宜移徙 入宅 · ", {"移徙", "入宅"}, 0},
        {{"month", "2014", "3", "--yi=开市"}, "宜开市 · ", {"开市"}, 0},
        {{"month", "2014", "3", "--ji=开市"}, "忌开市 · ", {}, 0},
        {{"export", "--from=2014-03-01", "--to=2014-03-31"}, "农历", {}, 31},
    };
    for (const Case& c : cases) {
        const std::string name = Describe(c.args).toStdString();
        const Result r = Run(c.args + QStringList{"--format=ics"});
        ASSERT_EQ(r.status, 0) << name << r.err.toStdString();
        const QStringList events = ReadBack(r.out.toUtf8(), QStringLiteral("ics"));
        EXPECT_GT(events.size(), 3) << name;
        if (c.days != 0) {
            EXPECT_EQ(events.size(), c.days) << name;
        }
        for (const QString& event : events) {
            const QString iso = event.section('\t', 1, 1);
            const auto& row = Row(almanac, iso);
            QStringList suitable = QString::fromStdString(row[almanac.Column("宜")]).split(' ', Qt::SkipEmptyParts);
            for (const QString& activity : c.wanted) {
                EXPECT_TRUE(suitable.contains(activity)) << name << ' ' << iso.toStdString();
                suitable.removeAll(activity);
            }
            const QString lunar = QString::fromStdString(lunova::testing::CustomaryLunar(row[almanac.Column("农历")]));
            const QString first = suitable.mid(0, 3).join(' ');
            EXPECT_EQ(event.section('\t', 3, 3), c.lead + lunar + (first.isEmpty() ? QString() : QStringLiteral(" 宜:") + first))
                << name << ' ' << iso.toStdString();
        }
    }
}

// 1 to 12 October 2013: 祭祀 is 宜 on the 1st 庚子, 5th 甲辰 to 12th 辛亥. A 亥
// day clashes 蛇, a 子 day 马. The lunar year 2014 begins on 31 January 2014:
// born the day before is a 蛇, born that day a 马.
TEST_F(CommandLineFind, EveryOptionNarrowsTheDays) {
    struct Case {
        QStringList options;
        QStringList expected;
    };
    const QStringList october = {"2013-10-05", "2013-10-06", "2013-10-11", "2013-10-18", "2013-10-19",
                                 "2013-10-20", "2013-10-21", "2013-10-22", "2013-10-28", "2013-10-31"};
    const QStringList sacrifices = {"2013-10-01", "2013-10-05", "2013-10-06", "2013-10-07", "2013-10-08",
                                    "2013-10-09", "2013-10-10", "2013-10-11", "2013-10-12"};
    const QStringList firstHalf = {"--from", "2013-10-01", "--to", "2013-10-12", "--yi", "祭祀"};
    const QStringList month = {"--from", "2013-10-01", "--to", "2013-10-31", "--yi", "嫁娶"};
    const Case cases[] = {
        {month, october},
        {month + QStringList{"--no-ji"}, october},
        {month + QStringList{"--yi", "入宅"}, {"2013-10-05", "2013-10-06", "2013-10-19", "2013-10-21", "2013-10-31"}},
        {month + QStringList{"--avoid-clash", "虎"},
         {"2013-10-05", "2013-10-06", "2013-10-11", "2013-10-18", "2013-10-19", "2013-10-20", "2013-10-22",
          "2013-10-28", "2013-10-31"}},
        {month + QStringList{"--avoid-clash=虎", "--avoid-clash", "鼠"},
         {"2013-10-05", "2013-10-06", "2013-10-11", "2013-10-18", "2013-10-20", "2013-10-22", "2013-10-28"}},
        {month + QStringList{"--huangdao"}, {"2013-10-18", "2013-10-21", "2013-10-22"}},
        {month + QStringList{"--weekends"}, {"2013-10-05", "2013-10-06", "2013-10-19", "2013-10-20"}},
        {month + QStringList{"--huangdao", "--weekends"}, {}},
        {firstHalf, sacrifices},
        {firstHalf + QStringList{"--born", "2014-01-30"}, sacrifices.mid(0, 8)},
        {firstHalf + QStringList{"--avoid-clash", "蛇"}, sacrifices.mid(0, 8)},
        {firstHalf + QStringList{"--born=2014-01-31"}, sacrifices.mid(1)},
        {firstHalf + QStringList{"--born", "2014-01-30", "--born", "2014-01-31"}, sacrifices.mid(1, 7)},
        // The options in any order, and after "--" only arguments.
        {{"--yi=祭祀", "--born=2014-01-31", "--to=2013-10-12", "--from=2013-10-01", "--"}, sacrifices.mid(1)},
    };
    for (const Case& c : cases) {
        const Result r = Run(QStringList{"find"} + c.options);
        const std::string name = Describe(c.options).toStdString();
        EXPECT_EQ(r.status, c.expected.isEmpty() ? 1 : 0) << name;
        EXPECT_EQ(Dates(r), c.expected) << name;
        EXPECT_EQ(r.err, c.expected.isEmpty() ? QStringLiteral("lunova: 对不起没有找到相关信息！\n")
                                              : QStringLiteral("找到%1天\n").arg(c.expected.size()))
            << name;
    }
}

// An everyday word finds what the almanac's names it stands for find, all of
// them together: 搬家 wants 移徙 and 入宅 both, not either.
TEST_F(CommandLineFind, EverydayWordsFindTheDaysOfTheirNames) {
    const QStringList find = {"find", "--from", "2013-10-01", "--to", "2013-12-31"};
    struct Case {
        QStringList word;
        QStringList names;
    };
    const Case cases[] = {
        {{"--yi", "结婚"}, {"--yi", "嫁娶"}},
        {{"--yi", "搬家"}, {"--yi", "移徙", "--yi", "入宅"}},
        {{"--yi=入宅", "--yi", "搬家"}, {"--yi", "入宅", "--yi", "移徙"}},
        {{"--yi", "订婚", "--no-ji"}, {"--yi", "纳采", "--yi", "订盟", "--no-ji"}},
        {{"--yi", "装修", "--format", "json"}, {"--yi", "修造", "--yi", "动土", "--format", "json"}},
    };
    for (const Case& c : cases) {
        const std::string name = Describe(c.word).toStdString();
        const Result byWord = Run(find + c.word);
        const Result byNames = Run(find + c.names);
        EXPECT_EQ(byWord.status, 0) << name << ": " << byWord.err.toStdString();
        EXPECT_EQ(byWord.out, byNames.out) << name;
        EXPECT_EQ(byWord.err, byNames.err) << name;
    }
    const QStringList moving = Dates(Run(find + QStringList{"--yi", "搬家"}));
    const QStringList movingOut = Dates(Run(find + QStringList{"--yi", "移徙"}));
    QStringList both = Dates(Run(find + QStringList{"--yi", "入宅"}));
    both.removeIf([&](const QString& day) { return !movingOut.contains(day); });
    EXPECT_EQ(moving, both);
    EXPECT_LT(moving.size(), movingOut.size());
}

// Without --from and --to, from today in the local time zone to the day before
// the same date a year later.
TEST_F(CommandLineFind, WithoutARangeSearchesAYearFromTheLocalToday) {
    // POSIX time zones fourteen hours east and twelve west: one of them is on
    // another day than UTC at any instant.
    for (const int hoursEast : {14, -12}) {
        const auto localDay = [&] { return QDateTime::currentDateTimeUtc().addSecs(hoursEast * 3600).date(); };
        const QDate before = localDay();
        env_.insert(QStringLiteral("TZ"), QStringLiteral("XXX%1%2").arg(hoursEast > 0 ? '-' : '+').arg(std::abs(hoursEast)));
        const Result r = Run({"find", "--yi", "祭祀"});
        const QDate after = localDay();  // the same day unless midnight passed during the run
        EXPECT_EQ(r.status, 0) << hoursEast;
        ASSERT_FALSE(Dates(r).isEmpty()) << hoursEast;
        bool sameAsOneOfTheDays = false;
        for (const QDate& today : {before, after}) {
            const QDate last = QDate(today.year() + 1, today.month(), 1).addDays(today.day() - 2);
            const Result ranged = Run({"find", "--from", today.toString(Qt::ISODate), "--to", last.toString(Qt::ISODate),
                                       "--yi", "祭祀"});
            sameAsOneOfTheDays |= ranged.out == r.out;
        }
        EXPECT_TRUE(sameAsOneOfTheDays) << hoursEast << ": from " << Dates(r).first().toStdString() << " to "
                                        << Dates(r).last().toStdString() << ", local day "
                                        << before.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(CommandLineFind, BadInputIsNamedAndRefused) {
    const QString tooLong(lunova::store::kLongestActivityText + 1, QChar(u'娶'));
    struct Case {
        QStringList args;
        const char* message;
    };
    const Case cases[] = {
        {{"find"}, "find needs an activity: --yi ACTIVITY"},
        {{"find", "--from", "2013-10-01", "--to", "2013-10-31", "--huangdao"}, "find needs an activity"},
        {{"find", "--yi", "嫁"}, "unknown activity: 嫁 (did you mean 嫁娶?)\n"},
        {{"find", "--yi", "嫁娶", "--yi", "开始"}, "unknown activity: 开始 (did you mean 开光, 开市 or 开池?)\n"},
        {{"find", "--yi", "跑步"}, "unknown activity: 跑步\n"},
        // Nearest in meaning: 搬 is part of the everyday word 搬家.
        {{"find", "--yi", "搬"}, "unknown activity: 搬 (did you mean 移徙 or 入宅?)\n"},
        {{"find", "--yi", "嫁娶 入宅"}, "unknown activity: 嫁娶 入宅"},
        {{"find", "--yi", "%"}, "unknown activity: %"},
        {{"find", "--yi", tooLong}, "longer than any activity in the almanac"},
        {{"find", "--yi", "嫁娶", "--yi="}, "--yi needs an activity"},
        {{"find", "--yi"}, "--yi needs a value"},
        {{"find", "--yi", "嫁娶", "--avoid-clash", "老虎"}, "not one of the twelve animals 鼠牛虎兔龙蛇马羊猴鸡狗猪: 老虎"},
        {{"find", "--yi", "嫁娶", "--avoid-clash", "虎", "--avoid-clash=寅"}, "not one of the twelve animals"},
        {{"find", "--yi", "嫁娶", "--avoid-clash="}, "not one of the twelve animals"},
        {{"find", "--yi", "嫁娶", "--born", "1899-12-31"}, "1899-12-31 is outside the almanac"},
        {{"find", "--yi", "嫁娶", "--born", "2014-02-30"}, "no such day: 2014-02-30"},
        {{"find", "--yi", "嫁娶", "--born", "1990"}, "not a date in the form YYYY-MM-DD or 农历YYYY-MM-DD: 1990"},
        {{"find", "--yi", "嫁娶", "--from", "2101-01-01"}, "2101-01-01 is outside the almanac"},
        {{"find", "--yi", "嫁娶", "--from", "1899-12-01", "--to", "1900-01-31"},
         "lunova: 1899-12-01 is outside the almanac, which covers 1900-01-01 to 2100-12-31\n"},
        {{"find", "--yi", "嫁娶", "--from", "2100-12-01", "--to", "2101-01-01"}, "2101-01-01 is outside the almanac"},
        {{"find", "--yi", "嫁娶", "--from", "2013-10-31", "--to", "2013-10-01"}, "--from comes after --to"},
        {{"find", "--yi", "嫁娶", "--to", "1901-01-01"}, "--to comes before today"},
        {{"find", "--yi", "嫁娶", "--from", "2013-01-01", "--from=2013-02-01"}, "--from may be given only once"},
        {{"find", "--yi", "嫁娶", "--to", "2013-01-01", "--to", "2013-02-01"}, "--to may be given only once"},
        {{"find", "--yi", "嫁娶", "--format", "ics", "--format", "json"}, "--format may be given only once"},
        {{"find", "--yi", "嫁娶", "--format", "text"}, "not a format (tsv, json, jsonl or ics): text"},
        {{"find", "--yi", "嫁娶", "--huangdao=yes"}, "--huangdao takes no value"},
        {{"find", "--yi", "嫁娶", "--weekday"}, "unknown option: --weekday"},
        {{"find", "--yi", "嫁娶", "--h"}, "option '--h' is ambiguous; possibilities: '--help' '--huangdao'\n"},
        {{"find", "--yi", "嫁娶", "--ji", "开市"}, "unknown option: --ji"},
        {{"find", "--yi", "嫁娶", "2013"}, "unexpected argument: 2013"},
        {{"find", "--yi", "嫁娶", "--", "--huangdao"}, "unexpected argument: --huangdao"},
        {{"find", "--yi", "嫁\n娶"}, "line break"},
        {{"find", "--yi", "嫁娶", "--avoid-clash", "虎\r"}, "line break"},
    };
    for (const Case& c : cases) {
        const std::string name = Describe(c.args).toStdString();
        const Result r = Run(c.args);
        EXPECT_TRUE(lunova::testing::Refused(r, QString::fromUtf8(c.message))) << name;
    }
}

}  // namespace
