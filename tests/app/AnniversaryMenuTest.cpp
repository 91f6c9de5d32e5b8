// 农历纪念日… over a day of the three lists and calendars: the lunar date's
// days of the coming years, saved as a calendar file; 记为纪念日… beside it:
// the lunar date kept among the user's own dates.
#include "AnniversaryMenu.h"
#include "ChooseDayPage.h"
#include "EnvironmentSetting.h"
#include "WindowHarness.h"
#include "FullFileSystem.h"
#include "KeptDates.h"
#include "KeptDatesWatch.h"
#include "MonthDays.h"
#include "MonthGridModel.h"
#include "MonthPage.h"
#include "TestClock.h"

#include "DateCn.h"
#include "LunarDate.h"
#include "ScriptText.h"

#include <QComboBox>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>

using namespace std::chrono;
using lunova::app::AnniversaryMenu;
using lunova::app::ChooseDayPage;
using lunova::app::MonthPage;
using lunova::testing::ClockAt;
using lunova::testing::WindowHarness;

namespace {

// The events' days and summaries of a calendar file.
struct Events {
    QStringList days, summaries, uids;
};

Events Read(const QString& path) {
    QFile file(path);
    Events events;
    if (!file.open(QIODevice::ReadOnly)) return events;
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression line(QStringLiteral("^(DTSTART;VALUE=DATE|SUMMARY|UID):(.*)\r$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QStringList& into = match.captured(1) == QStringLiteral("SUMMARY") ? events.summaries
                            : match.captured(1) == QStringLiteral("UID") ? events.uids
                                                                          : events.days;
        into << match.captured(2);
    }
    return events;
}

sys_days DayOf(const QString& compact) {
    return sys_days{year{compact.left(4).toInt()} / month{compact.mid(4, 2).toUInt()} / day{compact.mid(6, 2).toUInt()}};
}

// Empty when the events fall on the lunar date `text` in lunar years that
// follow one another; else what is amiss.
QString OneEachLunarYear(const Events& events, const std::string& text) {
    int lastYear = 0;
    for (const QString& compact : events.days) {
        const auto lunar = lunova::calendar::LunarDateOf(DayOf(compact));
        if (!lunar) return compact + QStringLiteral(": no lunar date");
        if (lunova::calendar::CustomaryLunarDateText(*lunar) != text) return compact + QStringLiteral(": another lunar date");
        if (lastYear && lunar->year != lastYear + 1) return compact + QStringLiteral(": a lunar year left out or repeated");
        lastYear = lunar->year;
    }
    return {};
}

// The user's data folder, of the test's own, while it lives.
class OwnDataFolder {
public:
    OwnDataFolder() : setting_("XDG_DATA_HOME", folder_.path()) {}
    QString DatesPath() const { return lunova::store::KeptDates::DefaultPath(); }
    std::vector<lunova::calendar::KeptDate> Dates() const { return lunova::store::KeptDates(DatesPath()).All(); }

private:
    QTemporaryDir folder_;
    lunova::testing::EnvironmentSetting setting_;
};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class AnniversaryMenuTest : public QObject {
    Q_OBJECT

private slots:
    // The menu over a 月历 cell, chosen as a user chooses it, saves ten years
    // of the cell's lunar date, each event named by it.
    void theMonthCellsMenuSavesTheComingYears() {
        QTemporaryDir folder;
        WindowHarness h;
        h.savePath = folder.filePath(QStringLiteral("中秋.ics"));
        auto* page = h.OpenPage<MonthPage>(QStringLiteral("TabSheet5"));
        QVERIFY(page);
        QVERIFY(h.Show());
        page->SelectDay(sys_days{2024y / September / 17});  // 八月十五
        const QModelIndex cell = page->monthGrid->currentIndex();
        QStringList offered;
        QTimer::singleShot(0, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) offered << action->text();
            menu->setActiveAction(menu->actions().first());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        emit page->monthGrid->customContextMenuRequested(page->monthGrid->visualRect(cell).center());
        QCOMPARE(offered, (QStringList{QStringLiteral("农历纪念日…"), QStringLiteral("记为纪念日…")}));
        QCOMPARE(h.suggestedPaths.size(), 1);
        QVERIFY(h.suggestedPaths.first().endsWith(QStringLiteral("/农历八月十五.ics")));

        const Events events = Read(h.savePath);
        QVERIFY(!events.days.isEmpty());
        QVERIFY(events.days.size() <= 10);
        QCOMPARE(events.summaries, QStringList(events.days.size(), QStringLiteral("农历八月十五")));
        const QString apart = OneEachLunarYear(events, "八月十五");
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        QCOMPARE(h.errors, QStringList{});
    }

    // The file starts at the first of the days on or after today, whatever
    // the day clicked, and holds ten, a lunar year apart.
    void startsAtToday_data() {
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("first");
        // This lunar year's 八月十五 (2024-09-17) is past already.
        QTest::newRow("past this lunar year's") << QStringLiteral("20250120") << QStringLiteral("20251006");
        QTest::newRow("today itself") << QStringLiteral("20251006") << QStringLiteral("20251006");
        QTest::newRow("the day after") << QStringLiteral("20251007") << QStringLiteral("20260925");
        QTest::newRow("before it in its lunar year") << QStringLiteral("20250901") << QStringLiteral("20251006");
    }
    void startsAtToday() {
        QFETCH(QString, today);
        QFETCH(QString, first);
        const ClockAt clock(DayOf(today));
        if (!clock.Holds()) QSKIP(lunova::testing::kClockNotHeld);
        QTemporaryDir folder;
        WindowHarness h;
        h.savePath = folder.filePath(QStringLiteral("中秋.ics"));
        auto* menu = h->Query()->resultGrid->findChild<AnniversaryMenu*>();
        QVERIFY(menu);
        menu->SaveAnniversaries(sys_days{2001y / October / 1});  // 八月十五, long past
        const Events events = Read(h.savePath);
        QCOMPARE(events.days.size(), 10);
        QCOMPARE(events.days.first(), first);
        const QString apart = OneEachLunarYear(events, "八月十五");
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
    }

    // The events take the name the user gives them, the lunar date being
    // offered; the file is named by it too. Cancelling saves nothing.
    void namesTheEventsAsAsked_data() {
        QTest::addColumn<QString>("typed");  // empty: the name offered is kept
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("the offered") << QString() << QStringLiteral("农历八月十五") << QStringLiteral("农历八月十五.ics");
        QTest::newRow("their own") << QStringLiteral(" 奶奶生日 ") << QStringLiteral("奶奶生日") << QStringLiteral("奶奶生日.ics");
        QTest::newRow("a slash") << QStringLiteral("爷爷/奶奶") << QStringLiteral("爷爷/奶奶") << QStringLiteral("爷爷-奶奶.ics");
        QTest::newRow("nothing typed") << QStringLiteral(" ") << QStringLiteral("农历八月十五") << QStringLiteral("农历八月十五.ics");
    }
    void namesTheEventsAsAsked() {
        QFETCH(QString, typed);
        QFETCH(QString, summary);
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        WindowHarness h;
        h.savePath = folder.filePath(QStringLiteral("days.ics"));
        if (!typed.isEmpty()) h.typedText = typed;
        auto* menu = h->Query()->resultGrid->findChild<AnniversaryMenu*>();
        QVERIFY(menu);
        menu->SaveAnniversaries(sys_days{2024y / September / 17});
        QCOMPARE(h.offeredTexts, QStringList{QStringLiteral("农历八月十五")});
        QCOMPARE(h.suggestedPaths.size(), 1);
        QVERIFY2(h.suggestedPaths.first().endsWith(QLatin1Char('/') + fileName), qPrintable(h.suggestedPaths.first()));
        const Events events = Read(h.savePath);
        QVERIFY(!events.days.isEmpty());
        QCOMPARE(events.summaries, QStringList(events.days.size(), summary));
        // Saved again under the same name, the events keep their UIDs; under another, they are others.
        QFile::remove(h.savePath);
        menu->SaveAnniversaries(sys_days{2024y / September / 17});
        QCOMPARE(Read(h.savePath).uids, events.uids);
        h.typedText = QStringLiteral("另一个名字");
        menu->SaveAnniversaries(sys_days{2024y / September / 17});
        const QStringList others = Read(h.savePath).uids;
        QCOMPARE(others.size(), events.uids.size());
        for (const QString& uid : others) QVERIFY(!events.uids.contains(uid));
    }
    void cancellingTheNameSavesNothing() {
        QTemporaryDir folder;
        WindowHarness h;
        h.savePath = folder.filePath(QStringLiteral("days.ics"));
        h.cancelText = true;
        auto* menu = h->Query()->resultGrid->findChild<AnniversaryMenu*>();
        QVERIFY(menu);
        menu->SaveAnniversaries(sys_days{2024y / September / 17});
        QCOMPARE(h.offeredTexts.size(), 1);
        QCOMPARE(h.suggestedPaths, QStringList{});
        QVERIFY(!QFile::exists(h.savePath));
    }

    // 记为纪念日… keeps the day's lunar month and day, a leap month's as
    // such, under the name given, with a lead of a day; the status bar tells
    // it, and the countdowns read it at once.
    void keepsTheLunarDate_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("typed");  // empty: the lunar date offered
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<int>("lunarDay");
        QTest::newRow("the offered") << "20240917" << QString() << "农历八月十五" << 8 << false << 15;
        QTest::newRow("their own") << "20240917" << " 奶奶生日 " << "奶奶生日" << 8 << false << 15;
        QTest::newRow("a leap month's") << "20141024" << "外公忌日" << "外公忌日" << 9 << true << 1;
        QTest::newRow("a 三十") << "20250128" << QString() << "农历腊月廿九" << 12 << false << 29;
        QTest::newRow("a 三十 kept") << "20240209" << QString() << "农历腊月三十" << 12 << false << 30;
    }
    void keepsTheLunarDate() {
        QFETCH(QString, day);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(int, month);
        QFETCH(bool, leap);
        QFETCH(int, lunarDay);
        const OwnDataFolder data;
        WindowHarness h;
        if (!typed.isEmpty()) h.typedText = typed;
        auto* menu = h->Query()->resultGrid->findChild<AnniversaryMenu*>();
        QVERIFY(menu);
        menu->KeepDate(DayOf(day));
        QCOMPARE(h.errors, QStringList{});
        QCOMPARE(h.notices, QStringList{});
        const lunova::calendar::LunarDate lunar = *lunova::calendar::LunarDateOf(DayOf(day));
        QCOMPARE(h.offeredTexts, QStringList{QStringLiteral("农历") + QString::fromStdString(lunova::calendar::CustomaryLunarDateText(lunar))});
        lunova::calendar::KeptDate expected;
        expected.name = name.toStdString();
        expected.month = month;
        expected.leap = leap;
        expected.day = lunarDay;
        expected.lead = 1;
        QCOMPARE(data.Dates(), std::vector<lunova::calendar::KeptDate>{expected});
        QCOMPARE(lunova::app::KeptDatesWatch::Instance().Dates(), std::vector<lunova::calendar::KeptDate>{expected});
        QVERIFY2(h->statusBar->currentMessage().startsWith(QStringLiteral("已记为纪念日：") + name),
                 qPrintable(h->statusBar->currentMessage()));
    }

    // A name kept already is told and nothing changes; cancelling keeps nothing.
    void aNameKeptAlreadyChangesNothing() {
        const OwnDataFolder data;
        const lunova::calendar::KeptDate older{"奶奶生日", lunova::calendar::KeptDate::Calendar::Solar, 3, false, 8, 1945, 7};
        QVERIFY(lunova::store::KeptDates(data.DatesPath()).Add(older));
        WindowHarness h;
        h.typedText = QStringLiteral("奶奶生日");
        auto* menu = h->Query()->resultGrid->findChild<AnniversaryMenu*>();
        QVERIFY(menu);
        menu->KeepDate(sys_days{2024y / September / 17});
        QCOMPARE(h.notices, QStringList{QStringLiteral("已有名为“奶奶生日”的纪念日，没有再记。")});
        QCOMPARE(h.errors, QStringList{});
        QCOMPARE(data.Dates(), std::vector<lunova::calendar::KeptDate>{older});
        QCOMPARE(h->statusBar->currentMessage(), QString());

        h.cancelText = true;
        menu->KeepDate(sys_days{2024y / September / 17});
        QCOMPARE(h.notices.size(), 1);
        QCOMPARE(data.Dates(), std::vector<lunova::calendar::KeptDate>{older});
    }

    // A damaged file is named in the message and left exactly as it was.
    void aDamagedFileIsLeftUntouched() {
        const OwnDataFolder data;
        const QString path = data.DatesPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QByteArray damaged("SQLite format 3");
        damaged.append('\0');
        damaged.append(QByteArray(4080, 'x'));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(damaged), damaged.size());
        }
        WindowHarness h;
        h.typedText = QStringLiteral("奶奶生日");
        auto* menu = h->Query()->resultGrid->findChild<AnniversaryMenu*>();
        QVERIFY(menu);
        menu->KeepDate(sys_days{2024y / September / 17});
        QCOMPARE(h.errors.size(), 1);
        QVERIFY2(h.errors.first().startsWith(QStringLiteral("纪念日没有记下：") + path + QLatin1Char(':')), qPrintable(h.errors.first()));
        QCOMPARE(Bytes(path), damaged);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
        QCOMPARE(h->statusBar->currentMessage(), QString());
    }

    // The grid of the first page and the 择日 list offer it too, for the day of the row.
    void theListsOfferItForTheirRows() {
        QTemporaryDir folder;
        WindowHarness h;
        h.savePath = folder.filePath(QStringLiteral("days.ics"));
        h.SearchMonth(QStringLiteral("2014"), QStringLiteral("10"));
        auto* choose = h.Page<ChooseDayPage>(QStringLiteral("TabSheet4"));
        QVERIFY(choose);
        choose->ChooseFor(2014y / October, QStringLiteral("嫁娶"));
        for (QTableView* view : {h->Query()->resultGrid, choose->dayGrid}) {
            QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
            auto* menu = view->findChild<AnniversaryMenu*>();
            QVERIFY(menu);
            // 2014-10-24 is 闰九月初一: a year without that leap month has it in 九月.
            QFile::remove(h.savePath);
            menu->SaveAnniversaries(sys_days{2014y / October / 24});
            const Events events = Read(h.savePath);
            QVERIFY(!events.days.isEmpty());
            QCOMPARE(events.summaries.first(), QStringLiteral("农历闰九月初一"));
            for (const QString& compact : events.days) {
                const auto lunar = lunova::calendar::LunarDateOf(DayOf(compact));
                QVERIFY(lunar);
                QCOMPARE(lunar->month, 9);
                QCOMPARE(lunar->day, 1);
                QCOMPARE(lunar->leap, lunova::calendar::LeapMonthOf(lunar->year) == 9);
            }
        }
    }

    // On a full disk the save is reported as failed, and an older file of
    // that name keeps every byte it had; no temporary file is left beside it.
    void aFullDiskKeepsTheOlderFile_data() {
        QTest::addColumn<QByteArray>("older");  // the file's content before the save; empty, no file
        QTest::newRow("an older file") << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n");
        QTest::newRow("no file before") << QByteArray();
    }
    void aFullDiskKeepsTheOlderFile() {
        QFETCH(QByteArray, older);
        lunova::testing::FullFileSystem disk;
        if (!disk.Unavailable().isEmpty()) QSKIP(qPrintable(disk.Unavailable()));
        const QString name = QStringLiteral("农历八月十五.ics");
        QVERIFY(disk.FillAfter(name, older));
        WindowHarness h;
        h.savePath = disk.FilePath(name);
        auto* menu = h->Query()->resultGrid->findChild<AnniversaryMenu*>();
        QVERIFY(menu);
        menu->SaveAnniversaries(sys_days{2024y / September / 17});
        QCOMPARE(h.errors, QStringList{QStringLiteral("日历没有保存到%1：%2。")
                                           .arg(QDir::toNativeSeparators(h.savePath), QString::fromLocal8Bit(std::strerror(ENOSPC)))});
        const QString changed = disk.ChangedFrom(name, older);
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
    }

    // In Traditional characters the file's name and the events' summaries
    // follow the window; the UIDs do not, so a calendar that has the
    // Simplified file takes the Traditional one as the same events.
    void followsTheWindowsScriptKeepingTheUids() {
        QTemporaryDir folder;
        WindowHarness h;
        h.savePath = folder.filePath(QStringLiteral("days.ics"));
        auto* menu = h->Query()->resultGrid->findChild<AnniversaryMenu*>();
        QVERIFY(menu);
        menu->SaveAnniversaries(sys_days{2014y / October / 24});
        const Events simplified = Read(h.savePath);

        const auto taiwan = static_cast<int>(lunova::present::Script::Taiwan);
        h->scriptBox->setCurrentIndex(h->scriptBox->findData(taiwan));
        QFile::remove(h.savePath);
        menu->SaveAnniversaries(sys_days{2014y / October / 24});
        const Events traditional = Read(h.savePath);
        QVERIFY2(h.suggestedPaths.value(1).endsWith(QStringLiteral("/農曆閏九月初一.ics")), qPrintable(h.suggestedPaths.value(1)));
        QCOMPARE(traditional.summaries.value(0), QStringLiteral("農曆閏九月初一"));
        QCOMPARE(traditional.days, simplified.days);
        QCOMPARE(traditional.uids, simplified.uids);
        h->scriptBox->setCurrentIndex(0);
    }
};

QTEST_MAIN(AnniversaryMenuTest)
#include "AnniversaryMenuTest.moc"
