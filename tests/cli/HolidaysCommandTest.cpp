// `lunova holidays`: a notice of a year's holidays printed as lines of the
// holiday file, from a file or standard input, or added to the user's file,
// which every command then reads; a notice that does not read, a file that
// tells a day otherwise and a full disk each end with their own status and
// write nothing.
#include "FullFileSystem.h"
#include "LunovaRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using lunova::testing::Describe;
using lunova::testing::kLunova;
using lunova::testing::Result;

const QString kNotices = QStringLiteral(LUNOVA_NOTICE_DIR);

// A notice for a year Lunova does not carry, made up in the published form:
// its 2月7日 worked lies amid the days off, which the tests mend or refuse.
const QByteArray k2027 =
    "国务院办公厅关于2027年部分节假日安排的通知\n\n"
    "经国务院批准，现将2027年元旦、春节放假调休日期的具体安排通知如下。\n"
    "一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n"
    "二、春节：2月5日（农历除夕、周五）至\n11日（农历正月初六、周四）放假调休，共7天。2月7日（周日）上班。\n"
    "节假日期间，各地区、各部门要妥善安排好值班和安全、保卫等工作。\n\n国务院办公厅\n2026年11月4日\n";

const char k2027Lines[] =
    "2027-01-01\t休\t元旦\n2027-01-02\t休\t元旦\n2027-01-03\t休\t元旦\n";

class CommandLineHolidays : public ::testing::Test {
protected:
    CommandLineHolidays() : env_(lunova::testing::EnvironmentWithoutDisplay(cache_.path())) {
        notice_ = cache_.filePath(QStringLiteral("notice.txt"));
        Write(notice_, k2027);
    }

    Result Run(const QStringList& args) { return lunova::testing::RunProgram(kLunova, args, env_); }
    // lunova with the text on standard input, through the shell.
    Result RunWithInput(const QByteArray& text, const QString& args) {
        const QString input = cache_.filePath(QStringLiteral("input.txt"));
        Write(input, text);
        return lunova::testing::RunProgram(QStringLiteral("/bin/sh"),
                                           {QStringLiteral("-c"), QStringLiteral("\"$0\" holidays %1 < \"$1\"").arg(args), kLunova, input},
                                           env_);
    }
    QString HolidayFile() const { return cache_.filePath(QStringLiteral("data/lunova/holidays.tsv")); }

    static void Write(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    static QByteArray Content(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir cache_;
    QProcessEnvironment env_;
    QString notice_;
};

// The notice's days, in date order, as the holiday file holds them: from a
// file, from standard input with and without -, with --year when the title is
// cut off; a past notice gives the lines Lunova carries.
TEST_F(CommandLineHolidays, PrintsTheDaysAsHolidayFileLines) {
    // A 2月7日 worked amid the range: a day twice, refused below; here without it.
    QByteArray notice = k2027;
    notice.replace("2月7日（周日）上班。", "");
    notice.replace("至\n11日（农历正月初六、周四）放假调休，共7天", "至\n6日（周六）放假调休，共2天");
    Write(notice_, notice);
    const QString lines = QString::fromUtf8(k2027Lines) + QStringLiteral("2027-02-05\t休\t春节\n2027-02-06\t休\t春节\n");
    const QByteArray untitled = notice.mid(notice.indexOf("一、"));
    const struct {
        Result result;
        const char* what;
    } runs[] = {
        {Run({"holidays", "--notice", notice_}), "--notice FILE"},
        {Run({"holidays", "--notice=" + notice_, "--year", "2027"}), "--year agreeing with the title"},
        {RunWithInput(notice, QStringLiteral("--notice -")), "--notice -"},
        {RunWithInput(notice, QString()), "standard input"},
        {RunWithInput(untitled, QStringLiteral("--year 2027")), "--year without a title"},
    };
    for (const auto& run : runs) {
        EXPECT_EQ(run.result.status, 0) << run.what << run.result.err.toStdString();
        EXPECT_EQ(run.result.out, lines) << run.what;
        EXPECT_EQ(run.result.err, QString()) << run.what;
    }
    const Result past = Run({"holidays", "--notice", kNotices + QStringLiteral("/2024.txt")});
    EXPECT_EQ(past.status, 0);
    EXPECT_TRUE(past.out.startsWith(QStringLiteral("2024-01-01\t休\t元旦\n2024-02-04\t班\t春节\n2024-02-10\t休\t春节\n")));
    EXPECT_TRUE(past.out.endsWith(QStringLiteral("2024-10-07\t休\t国庆节\n2024-10-12\t班\t国庆节\n")));
    EXPECT_EQ(past.out.count(QLatin1Char(0x0A)), 36);
    EXPECT_FALSE(QFile::exists(HolidayFile()));
}

// What is refused ends with 2 and the reason, the sentence quoted, and writes nothing.
TEST_F(CommandLineHolidays, RefusesANoticeItCannotReadAndWritesNothing) {
    Write(HolidayFile(), "2026-12-31\t休\t调整\n");
    const QByteArray before = Content(HolidayFile());
    const QByteArray wrongWeekday = QByteArray(k2027).replace("2月7日（周日）", "2月7日（周六）");
    const QByteArray wrongCount = QByteArray(k2027).replace("共3天", "共4天");
    const struct {
        QByteArray notice;
        QStringList args;
        QString err;
    } cases[] = {
        {k2027, {"--add"},
         QStringLiteral("lunova: the notice does not read: the day 2月7日 is named twice; nothing is written\n")},
        {wrongWeekday, {"--add"},
         QStringLiteral("lunova: the notice does not read at “2月7日（周六）上班”: 2月7日 is a 星期日 in 2027, not a 星期六; "
                        "nothing is written\n")},
        {wrongCount, {},
         QStringLiteral("lunova: the notice does not read at “1月1日（周五）至3日（周日）放假，共4天”: the count says 4 days, "
                        "the dates give 3; nothing is written\n")},
        {k2027, {"--year", "2026"},
         QStringLiteral("lunova: the notice does not read: the title names 2027, the year given 2026; nothing is written\n")},
        {"节假日期间，各地区要妥善安排。", {"--year", "2027"},
         QStringLiteral("lunova: the notice does not read at “节假日期间，各地区要妥善安排。”: no item opening with 一、 was found; "
                        "nothing is written\n")},
    };
    for (const auto& c : cases) {
        Write(notice_, c.notice);
        const QStringList args = QStringList{"holidays", "--notice", notice_} + c.args;
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << Describe(args).toStdString();
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(Content(HolidayFile()), before);
    }
    for (const QStringList& args : {QStringList{"holidays", "--year", "next"}, QStringList{"holidays", "--notice", "/no/such/notice"},
                                    QStringList{"holidays", "2027"}}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << Describe(args).toStdString();
        EXPECT_EQ(r.out, QString());
    }
    EXPECT_EQ(Content(HolidayFile()), before);
}

// --add keeps the file's lines and mode and adds the notice's days after
// them; cal, find --days-off and day then use them. A second --add adds
// nothing; a file that tells a day otherwise refuses the addition (1).
TEST_F(CommandLineHolidays, AddAppendsToTheHolidayFile) {
    QByteArray notice = k2027;
    notice.replace("2月7日（周日）上班。", "2月20日（周六）上班。");
    Write(notice_, notice);
    const QByteArray older = "# my own\n2026-12-31\t休\t调整";  // no line break at its end
    Write(HolidayFile(), older);
    ASSERT_EQ(::chmod(QFile::encodeName(HolidayFile()).constData(), 0640), 0);
    const Result added = Run({"holidays", "--notice", notice_, "--add"});
    EXPECT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_EQ(added.out, QString());
    EXPECT_EQ(added.err, QStringLiteral("lunova: 11 of the 11 days of 2027 added to %1\n").arg(HolidayFile()));
    const QByteArray now = Content(HolidayFile());
    EXPECT_TRUE(now.startsWith(older + '\n')) << now.toStdString();
    EXPECT_TRUE(now.endsWith("2027-02-11\t休\t春节\n2027-02-20\t班\t春节\n")) << now.toStdString();
    EXPECT_EQ(now.count('\n'), 13);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(HolidayFile()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(cache_.filePath(QStringLiteral("data/lunova"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("holidays.tsv")});

    const Result day = Run({"day", "2027-02-08"});
    EXPECT_TRUE(day.out.contains(QStringLiteral("假日:春节 休\n"))) << day.out.toStdString();
    const Result cal = Run({"cal", "2", "2027"});
    EXPECT_TRUE(cal.out.contains(QStringLiteral("休"))) << cal.out.toStdString();
    const Result find = Run({"find", "--yi", "祭祀", "--from", "2027-02-18", "--to", "2027-02-21", "--days-off", "--format", "tsv"});
    EXPECT_FALSE(find.out.contains(QStringLiteral("2027-02-20"))) << find.out.toStdString();

    const Result again = Run({"holidays", "--notice", notice_, "--add"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, QStringLiteral("lunova: 0 of the 11 days of 2027 added to %1 (the others were there already)\n")
                             .arg(HolidayFile()));
    EXPECT_EQ(Content(HolidayFile()), now);

    Write(HolidayFile(), "2027-01-02\t班\t调整\n");
    const Result different = Run({"holidays", "--notice", notice_, "--add"});
    EXPECT_EQ(different.status, 1);
    EXPECT_EQ(different.err, QStringLiteral("lunova: %1: it tells 2027-01-02 as 班 调整, the notice as 休 元旦; change or "
                                            "remove that line first; nothing is written\n")
                                 .arg(HolidayFile()));
    EXPECT_EQ(Content(HolidayFile()), QByteArray("2027-01-02\t班\t调整\n"));
}

// A holiday file that is no schedule is not written over (3); a full disk
// leaves the older file as it was (4).
TEST_F(CommandLineHolidays, AFileItCannotReadOrWriteIsLeftAsItWas) {
    QByteArray notice = k2027;
    notice.replace("2月7日（周日）上班。", "");
    Write(notice_, notice);
    ASSERT_TRUE(QDir().mkpath(HolidayFile()));
    const Result folder = Run({"holidays", "--notice", notice_, "--add"});
    EXPECT_EQ(folder.status, 3);
    // Told once as every command tells it, then as the addition's reason.
    EXPECT_EQ(folder.err, QStringLiteral("lunova: %1: cannot read: not a regular file but a folder; the file is skipped\n"
                                         "lunova: %1: cannot read: not a regular file but a folder; nothing is written\n")
                              .arg(HolidayFile()));
    EXPECT_TRUE(QFileInfo(HolidayFile()).isDir());

    lunova::testing::FullFileSystem disk;
    if (!disk.Unavailable().isEmpty()) GTEST_SKIP() << disk.Unavailable().toStdString();
    ASSERT_TRUE(QDir(disk.Folder()).mkdir(QStringLiteral("lunova")));
    const QByteArray older = "2026-12-31\t休\t调整\n";
    ASSERT_TRUE(disk.FillAfter(QStringLiteral("lunova/holidays.tsv"), older));
    env_.insert(QStringLiteral("XDG_DATA_HOME"), disk.Folder());
    const Result full = Run({"holidays", "--notice", notice_, "--add"});
    EXPECT_EQ(full.status, 4);
    EXPECT_TRUE(full.err.startsWith(QStringLiteral("lunova: %1: cannot write: ").arg(disk.FilePath(QStringLiteral("lunova/holidays.tsv")))))
        << full.err.toStdString();
    EXPECT_EQ(Content(disk.FilePath(QStringLiteral("lunova/holidays.tsv"))), older);
    EXPECT_EQ(QDir(disk.FilePath(QStringLiteral("lunova"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("holidays.tsv")});
}

}  // namespace
