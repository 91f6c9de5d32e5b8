// What lunova writes in Traditional characters, and what it reads in either
// script, as a reader in Hong Kong or Taiwan runs it.
#include "LunovaRun.h"
#include "SimplifiedLeft.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using lunova::testing::Describe;
using lunova::testing::kLunova;
using lunova::testing::Refused;
using lunova::testing::Result;

// 2013-01-18 in Traditional characters, read line by line: 臘月 for the
// detail's 蜡月, the clash 沖 (not 衝), the branch 丑 and the 凶 of the hours
// (not 醜, 兇), 安床 (not 安牀), 占門爐 (not 佔), 遊禍, 黃道. Hong Kong's text is
// the same; Taiwan writes 啟鑽 where the others write 啓鑽.
const char kTraditional[] = R"(公曆2013/1/18 農曆臘月初七
============================================================================
五行:泉中水 危執位
沖:沖虎(戊寅)煞南
============================================================================
宜:嫁娶 開市 交易 立券 開光 出行 出火 拆卸 修造 入宅 移徙 動土 破土 移柩 安葬 啓鑽 除服 成服
忌:安床 伐木 祈福 納畜
============================================================================
彭祖百忌:甲不開倉財物耗散 申不安床鬼祟入房
吉神宜趨:月空 母倉 四相 陽德 五富 生氣 除神 司命 鳴吠
凶神宜忌:遊禍 五離
============================================================================
干支:壬辰年 癸丑月 甲申日 屬龍 星期五
節氣:小寒後第13天 距大寒2天 距臘八節還有1天
節日: 假日:
值神:司命(黃道) 星宿:鬼金羊(凶) 胎神:占門爐 外西北
喜神:東北 福神:正北 財神:東北
子時 23:00-00:59 甲子 青龍 吉 沖馬(戊午) 煞南
丑時 01:00-02:59 乙丑 明堂 吉 沖羊(己未) 煞東
寅時 03:00-04:59 丙寅 天刑 凶 沖猴(庚申) 煞北
卯時 05:00-06:59 丁卯 朱雀 凶 沖雞(辛酉) 煞西
辰時 07:00-08:59 戊辰 金匱 吉 沖狗(壬戌) 煞南
巳時 09:00-10:59 己巳 天德 吉 沖豬(癸亥) 煞東
午時 11:00-12:59 庚午 白虎 凶 沖鼠(甲子) 煞北
未時 13:00-14:59 辛未 玉堂 吉 沖牛(乙丑) 煞西
申時 15:00-16:59 壬申 天牢 凶 沖虎(丙寅) 煞南
酉時 17:00-18:59 癸酉 玄武 凶 沖兔(丁卯) 煞東
戌時 19:00-20:59 甲戌 司命 吉 沖龍(戊辰) 煞北
亥時 21:00-22:59 乙亥 勾陳 凶 沖蛇(己巳) 煞西
)";

QString Taiwanese() { return QString::fromUtf8(kTraditional).replace(QStringLiteral("啓鑽"), QStringLiteral("啟鑽")); }

class CommandLineScripts : public ::testing::Test {
protected:
    CommandLineScripts() : env_(lunova::testing::EnvironmentWithoutDisplay(cache_.path())) {}

    Result Run(const QStringList& args) { return lunova::testing::RunProgram(kLunova, args, env_); }
    // Run in a folder of its own.
    Result RunIn(const QString& folder, const QStringList& args) {
        return lunova::testing::RunProgram(kLunova, args, env_, folder);
    }

    // The user's holiday file with these lines.
    void WriteHolidays(const char* lines) {
        ASSERT_TRUE(QDir(cache_.path()).mkpath(QStringLiteral("data/lunova")));
        QFile file(cache_.path() + QStringLiteral("/data/lunova/holidays.tsv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }

    // A folder holding files named as OpenCC's configurations and
    // dictionaries are, none of them OpenCC's: one swaps 宜 and 忌.
    QString FolderWithForgedOpenCC() {
        const QString folder = cache_.filePath(QStringLiteral("forged"));
        EXPECT_TRUE(QDir().mkpath(folder));
        const auto write = [&](const char* name, const QByteArray& bytes) {
            QFile file(folder + '/' + QLatin1String(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("swap.txt", "宜\t忌\n忌\t宜\n");
        write("s2tw.json", R"({"name":"swap","segmentation":{"type":"mmseg","dict":{"type":"text","file":"swap.txt"}},)"
                           R"("conversion_chain":[{"dict":{"type":"text","file":"swap.txt"}}]})");
        write("s2t.json", "garbage");
        write("t2s.json", "garbage");
        for (const char* dictionary : {"STPhrases.ocd2", "STCharacters.ocd2", "TWVariants.ocd2", "TSPhrases.ocd2", "TSCharacters.ocd2"})
            write(dictionary, "garbage");
        return folder;
    }

    // The environment with these locale variables set (an empty value unsets one).
    Result RunIn(std::initializer_list<std::pair<const char*, const char*>> locale, const QStringList& args) {
        QProcessEnvironment env = env_;
        for (const auto& [name, value] : locale) {
            if (*value) env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            else env.remove(QString::fromLatin1(name));
        }
        return lunova::testing::RunProgram(kLunova, args, env);
    }

    QTemporaryDir cache_;
    QProcessEnvironment env_;
};

TEST_F(CommandLineScripts, ADayReadsInEachScript) {
    const QString simplified = Run({"day", "2013-01-18"}).out;
    EXPECT_TRUE(simplified.startsWith(QStringLiteral("公历2013/1/18 农历蜡月初七\n"))) << simplified.toStdString();
    struct Case {
        const char* script;
        QString expected;
    };
    const Case cases[] = {
        {"hans", simplified},
        {"hant", QString::fromUtf8(kTraditional)},
        {"hk", QString::fromUtf8(kTraditional)},
        {"tw", Taiwanese()},
    };
    for (const Case& c : cases) {
        const Result r = Run({"day", "2013-01-18", "--script", c.script});
        EXPECT_EQ(r.status, 0) << c.script;
        EXPECT_EQ(r.out, c.expected) << c.script;
    }
}

// Without --script, the locale's: LC_ALL before LC_MESSAGES before LANG.
TEST_F(CommandLineScripts, TheScriptFollowsTheLocale) {
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> locale;
        QStringList extra;
        QString expected;
    };
    const Case cases[] = {
        {{{"LANG", "zh_TW.UTF-8"}}, {}, Taiwanese()},
        {{{"LANG", "zh_HK.UTF-8"}}, {}, QString::fromUtf8(kTraditional)},
        {{{"LANG", "zh_MO.UTF-8"}}, {}, QString::fromUtf8(kTraditional)},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "zh_TW.UTF-8"}}, {}, Taiwanese()},
        {{{"LANG", "zh_TW.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, {}, QString()},
        {{{"LANG", "zh_TW.UTF-8"}, {"LC_ALL", "C"}}, {}, QString()},
        {{{"LANG", "zh_TW.UTF-8"}}, {"--script=hans"}, QString()},
        {{{"LANG", "en_US.UTF-8"}}, {"--script=hk"}, QString::fromUtf8(kTraditional)},
    };
    const QString simplified = Run({"day", "2013-01-18"}).out;
    for (const Case& c : cases) {
        const QStringList args = QStringList{"day", "2013-01-18"} + c.extra;
        const Result r = RunIn(c.locale, args);
        EXPECT_EQ(r.out, c.expected.isEmpty() ? simplified : c.expected) << Describe(args).toStdString();
    }
}

// Activities and animals typed in Traditional find what the Simplified find;
// messages are written in the script too.
TEST_F(CommandLineScripts, EitherScriptIsReadEverywhereATextIsTyped) {
    const QList<QList<QStringList>> groups = {
        {{"find", "--from=2013-10-01", "--to=2013-10-31", "--yi=开市", "--avoid-clash=龙"},
         {"find", "--from=2013-10-01", "--to=2013-10-31", "--yi=開市", "--avoid-clash=龍"}},
        {{"find", "--from=2013-10-01", "--to=2013-10-31", "--yi=动土", "--yi=纳采"},
         {"find", "--from=2013-10-01", "--to=2013-10-31", "--yi=動土", "--yi=納采"}},
        {{"month", "2013", "10", "--ji=开市"}, {"month", "2013", "10", "--ji=開市"}},
        // A Simplified name a general converter would make another of (磑 into 硙).
        {{"find", "--from=1901-01-01", "--to=2050-12-31", "--yi=安碓磑"}},
    };
    for (const auto& spellings : groups) {
        const Result first = Run(spellings[0]);
        EXPECT_EQ(first.status, 0) << Describe(spellings[0]).toStdString();
        for (const QStringList& args : spellings) {
            const Result r = Run(args);
            EXPECT_EQ(r.out, first.out) << Describe(args).toStdString();
            EXPECT_EQ(r.err, first.err) << Describe(args).toStdString();
        }
    }
    const Result found = Run({"find", "--from=2013-10-01", "--to=2013-10-31", "--yi=開市", "--script=tw"});
    EXPECT_TRUE(found.out.startsWith(QStringLiteral("公曆\t星期\t農曆\t值神\t節日\t吉時\n"))) << found.out.toStdString();
    EXPECT_TRUE(found.err.startsWith(QStringLiteral("找到"))) << found.err.toStdString();
}

// The keys of JSON stay as they are; only the values change.
TEST_F(CommandLineScripts, JsonKeepsItsKeys) {
    const QJsonArray hans = QJsonDocument::fromJson(Run({"export", "--from=2013-01-18", "--to=2013-01-18", "--format=json"}).out.toUtf8()).array();
    const QJsonArray hant =
        QJsonDocument::fromJson(Run({"export", "--from=2013-01-18", "--to=2013-01-18", "--format=json", "--script=hant"}).out.toUtf8()).array();
    ASSERT_EQ(hans.size(), 1);
    ASSERT_EQ(hant.size(), 1);
    EXPECT_EQ(hans[0].toObject().keys(), hant[0].toObject().keys());
    EXPECT_EQ(hant[0].toObject().value(QStringLiteral("chong")).toString(), QStringLiteral("沖虎(戊寅)煞南"));
    EXPECT_EQ(hant[0].toObject().value(QStringLiteral("date")).toString(), QStringLiteral("2013-01-18"));
}

// The printed calendar is drawn by another executable, which is told the
// script whether it was asked for or came from the locale, and which reads
// OpenCC's data from where it was installed, not from the current folder.
TEST_F(CommandLineScripts, APdfCalendarIsPrintedInTheScript) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const QString file = cache_.filePath(QStringLiteral("2024-02.pdf"));
    const QStringList asked{"cal", "--format=pdf", "2024", "2", "--output", file, "--script=tw"};
    const QStringList byLocale{"cal", "--format=pdf", "2024", "2", "--output", file};
    for (const Result& r : {Run(asked), RunIn({{"LANG", "zh_TW.UTF-8"}}, byLocale), RunIn(FolderWithForgedOpenCC(), asked)}) {
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // pdftotext gives the ideographic blank as a plain one.
        EXPECT_TRUE(printed.startsWith(QStringLiteral("2024年2月 農曆臘月—正月 癸卯年—甲辰年 乙丑月—丙寅月\n")))
            << printed.left(80).toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("\n春節\n"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("宜 "))) << printed.toStdString();
        EXPECT_EQ(lunova::testing::SimplifiedLeft(printed), QString()) << printed.toStdString();
    }
}

// The PDF, drawn by the window's executable, shows the region asked for.
TEST_F(CommandLineScripts, APdfCalendarShowsTheRegionsHolidays) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const QString file = cache_.filePath(QStringLiteral("2024-10.pdf"));
    const auto printed = [&](const QStringList& extra) {
        const Result r = Run(QStringList{"cal", "--format=pdf", "2024", "10", "--output", file} + extra);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished());
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    EXPECT_TRUE(printed({"--region=tw"}).contains(QStringLiteral("国庆日")));
    EXPECT_FALSE(printed({}).contains(QStringLiteral("国庆日")));
}

// OpenCC's data comes from where it was installed, never from the folder
// lunova runs in: neither a forged configuration, nor garbage, nor a FIFO
// that would hang the reading.
TEST_F(CommandLineScripts, OpenCCsDataIsNeverReadFromTheCurrentFolder) {
    const QString forged = FolderWithForgedOpenCC();
    const QStringList findTyped{"find", "--from=2013-10-01", "--to=2013-10-31", "--yi=開市"};
    const QStringList findSimplified{"find", "--from=2013-10-01", "--to=2013-10-31", "--yi=开市"};
    const Result found = Run(findSimplified);
    ASSERT_EQ(found.status, 0);
    struct Case {
        QStringList args;
        QString expected;
    };
    const Case cases[] = {
        {{"day", "2013-01-18", "--script=tw"}, Taiwanese()},
        {{"day", "2013-01-18", "--script=hant"}, QString::fromUtf8(kTraditional)},
        {findTyped, found.out},
        {findSimplified, found.out},
    };
    for (const Case& c : cases) {
        const Result r = RunIn(forged, c.args);
        EXPECT_EQ(r.status, 0) << Describe(c.args).toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, c.expected) << Describe(c.args).toStdString();
    }
    ASSERT_TRUE(QFile::remove(forged + QStringLiteral("/s2tw.json")));
    ASSERT_EQ(mkfifo(QFile::encodeName(forged + QStringLiteral("/s2tw.json")).constData(), 0600), 0);
    EXPECT_EQ(RunIn(forged, {"day", "2013-01-18", "--script=tw"}).out, Taiwanese());
}

// What the user typed is theirs: the almanac's mends (衝 to 沖, 醜 to 丑, 兇 to
// 凶, 佔 to 占) leave a name and the user's holiday names as OpenCC writes
// them, in every format, while the almanac's own words around them are mended.
TEST_F(CommandLineScripts, TheUsersWordsAreNotMendedAsTheAlmanacsAre) {
    const QString name = QStringLiteral("衝浪 醜小鴨");
    const Result ics = Run({"anniversary", "8-15", "--from=2024", "--to=2024", "--name", name, "--script=tw", "--format=ics"});
    ASSERT_EQ(ics.status, 0) << ics.err.toStdString();
    EXPECT_TRUE(ics.out.contains(QStringLiteral("\r\nSUMMARY:衝浪 醜小鴨\r\n"))) << ics.out.toStdString();
    EXPECT_TRUE(ics.out.contains(QStringLiteral("沖虎"))) << ics.out.toStdString();
    // A name long enough to be folded across content lines keeps its characters too.
    const QString longName = name.repeated(6);
    const Result folded = Run({"anniversary", "8-15", "--from=2024", "--to=2024", "--name", longName, "--script=tw", "--format=ics"});
    EXPECT_TRUE(QString(folded.out).remove(QStringLiteral("\r\n ")).contains(QStringLiteral("SUMMARY:") + longName + "\r\n"))
        << folded.out.toStdString();

    WriteHolidays("2013-01-18\t休\t兇宅佔卜衝浪日\n");
    const QString holiday = QStringLiteral("兇宅佔卜衝浪日");
    const QList<QStringList> runs = {
        {"day", "2013-01-18", "--script=tw"},
        {"export", "--from=2013-01-18", "--to=2013-01-18", "--script=tw", "--format=json"},
        {"export", "--from=2013-01-18", "--to=2013-01-18", "--script=tw", "--format=jsonl"},
        {"export", "--from=2013-01-18", "--to=2013-01-18", "--script=tw", "--format=ics"},
        {"export", "--only=holidays", "--from=2013-01-18", "--to=2013-01-18", "--script=tw"},
    };
    for (const QStringList& args : runs) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 0) << Describe(args).toStdString() << r.err.toStdString();
        EXPECT_TRUE(QString(r.out).remove(QStringLiteral("\r\n ")).contains(holiday)) << Describe(args).toStdString() << r.out.toStdString();
        if (!args.contains(QStringLiteral("--only=holidays"))) {
            EXPECT_TRUE(r.out.contains(QStringLiteral("沖虎"))) << Describe(args).toStdString();
        }
    }
}

TEST_F(CommandLineScripts, AnUnknownScriptIsRefused) {
    EXPECT_TRUE(Refused(Run({"day", "2013-01-18", "--script=big5"}), QStringLiteral("not a script (hans, hant, hk or tw): big5")));
    EXPECT_TRUE(Refused(Run({"day", "2013-01-18", "--script=tw", "--script=hk"}), QStringLiteral("--script may be given only once")));
}

// Whose holidays the days show: --region, or else the locale, never the
// script alone. 2024-07-01 is Hong Kong's day off, 2024-10-10 Taiwan's, and
// neither is the mainland's.
TEST_F(CommandLineScripts, TheRegionFollowsTheOptionOrTheLocale) {
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> locale;
        QStringList extra;
        const char* region;
        const char* julyFirst;  // the holiday, in Simplified
        const char* octoberTenth;
    };
    const Case cases[] = {
        {{}, {}, "cn", "", ""},
        {{{"LANG", "zh_TW.UTF-8"}}, {}, "tw", "", "国庆日"},
        {{{"LANG", "zh_HK.UTF-8"}}, {}, "hk", "香港特别行政区成立纪念日", ""},
        {{{"LANG", "zh_MO.UTF-8"}}, {}, "hk", "香港特别行政区成立纪念日", ""},
        {{{"LANG", "zh_Hant.UTF-8"}}, {}, "cn", "", ""},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "zh_TW.UTF-8"}}, {}, "tw", "", "国庆日"},
        {{{"LANG", "zh_TW.UTF-8"}, {"LC_ALL", "C"}}, {}, "cn", "", ""},
        {{}, {"--script=tw"}, "cn", "", ""},  // a script is no region
        {{}, {"--script=hk"}, "cn", "", ""},
        {{{"LANG", "zh_TW.UTF-8"}}, {"--region=cn"}, "cn", "", ""},
        {{}, {"--region", "hk"}, "hk", "香港特别行政区成立纪念日", ""},
        {{}, {"--region=tw"}, "tw", "", "国庆日"},
    };
    for (const Case& c : cases) {
        for (const auto& [date, holiday] : {std::pair{"2024-07-01", c.julyFirst}, std::pair{"2024-10-10", c.octoberTenth}}) {
            // In Simplified whatever the locale's script, to compare the names as the core holds them
            // (a case with a script of its own has no holiday to compare).
            QStringList args = QStringList{"day", date, "--format=json"} + c.extra;
            if (!c.extra.join(' ').contains(QStringLiteral("--script"))) args << QStringLiteral("--script=hans");
            const Result r = RunIn(c.locale, args);
            ASSERT_EQ(r.status, 0) << Describe(args).toStdString() << r.err.toStdString();
            const QJsonObject day = QJsonDocument::fromJson(r.out.toUtf8()).object();
            EXPECT_EQ(day.value("holiday").toString(), QString::fromUtf8(holiday)) << Describe(args).toStdString();
            EXPECT_EQ(day.value("shift").toString(), *holiday ? QStringLiteral("休") : QString()) << Describe(args).toStdString();
            EXPECT_EQ(day.value("holiday_region").toString(), QLatin1String(c.region)) << Describe(args).toStdString();
        }
    }
}

// The text says whose a holiday is, in the script asked for; the mainland's
// reads as it always has.
TEST_F(CommandLineScripts, TheTextSaysWhoseHolidayADayIs) {
    struct Case {
        QStringList args;
        QString line;  // the 节日 line
    };
    const Case cases[] = {
        {{"day", "2024-10-10", "--region=tw"}, QStringLiteral("节日: 假日:国庆日 休（台湾）")},
        {{"day", "2024-10-10", "--region=tw", "--script=tw"}, QStringLiteral("節日: 假日:國慶日 休（臺灣）")},
        {{"day", "2024-07-01", "--region=hk", "--script=hk"}, QStringLiteral("節日:建黨節 假日:香港特別行政區成立紀念日 休（香港）")},
        {{"day", "2024-10-01"}, QStringLiteral("节日:国庆节 假日:国庆节 休")},
        {{"day", "2024-10-01", "--script=tw"}, QStringLiteral("節日:國慶節 假日:國慶節 休")},
        {{"day", "2024-10-10", "--script=tw"}, QStringLiteral("節日: 假日:")},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.args);
        ASSERT_EQ(r.status, 0) << Describe(c.args).toStdString();
        EXPECT_TRUE(r.out.split('\n').contains(c.line)) << Describe(c.args).toStdString() << "\n" << r.out.toStdString();
    }
    // cal names Taiwan's holiday on its day, which the almanac's festivals do not.
    const Result cal = Run({"cal", "10", "2024", "--region", "tw", "--script", "tw"});
    EXPECT_TRUE(cal.out.contains(QStringLiteral("10休"))) << cal.out.toStdString();
    EXPECT_TRUE(cal.out.contains(QStringLiteral("國慶日"))) << cal.out.toStdString();
    EXPECT_FALSE(Run({"cal", "10", "2024", "--script", "tw"}).out.contains(QStringLiteral("10休")));
}

// find --days-off keeps the region's days off: Taiwan's 10 October, not the
// mainland's week of 1 October and its Saturday worked.
TEST_F(CommandLineScripts, DaysOffAreTheRegions) {
    const QStringList find{"find", "--from", "2024-10-01", "--to", "2024-10-13", "--yi", "祭祀", "--days-off", "--format", "json"};
    const auto dates = [this](const QStringList& args) {
        QStringList found;
        for (const QJsonValue& day : QJsonDocument::fromJson(Run(args).out.toUtf8()).array())
            found << day.toObject().value("date").toString();
        return found;
    };
    EXPECT_EQ(dates(find + QStringList{"--region", "tw"}), (QStringList{"2024-10-10", "2024-10-12", "2024-10-13"}));
    EXPECT_EQ(dates(find), (QStringList{"2024-10-01", "2024-10-03", "2024-10-07", "2024-10-13"}));
}

// A line of the holiday file with a fourth column is that region's alone; a
// line without one stays the mainland's, as every file written before holds.
TEST_F(CommandLineScripts, TheHolidayFilesLinesSayWhoseTheyAre) {
    WriteHolidays("2024-02-08\t休\t春节\ttw\n"
                  "2024-02-17\t班\t春节\ttw\n"
                  "2024-10-10\t休\t双十\n");
    struct Case {
        const char* date;
        const char* region;
        const char* holiday;
        const char* shift;
    };
    const Case cases[] = {
        {"2024-02-08", "tw", "春节", "休"}, {"2024-02-08", "cn", "", ""},
        {"2024-02-17", "tw", "春节", "班"}, {"2024-02-17", "cn", "春节", "休"},
        {"2024-10-10", "cn", "双十", "休"}, {"2024-10-10", "tw", "国庆日", "休"},
    };
    for (const Case& c : cases) {
        const QStringList args{"day", c.date, "--format=json", "--region", c.region};
        const Result r = Run(args);
        ASSERT_EQ(r.status, 0) << Describe(args).toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QJsonObject day = QJsonDocument::fromJson(r.out.toUtf8()).object();
        EXPECT_EQ(day.value("holiday").toString(), QString::fromUtf8(c.holiday)) << Describe(args).toStdString();
        EXPECT_EQ(day.value("shift").toString(), QString::fromUtf8(c.shift)) << Describe(args).toStdString();
    }
}

TEST_F(CommandLineScripts, AnUnknownRegionIsRefused) {
    EXPECT_TRUE(Refused(Run({"day", "2013-01-18", "--region=mo"}), QStringLiteral("not a region (cn, hk or tw): mo")));
    EXPECT_TRUE(Refused(Run({"day", "2013-01-18", "--region=tw", "--region=hk"}), QStringLiteral("--region may be given only once")));
}

}  // namespace
