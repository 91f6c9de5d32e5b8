// The 纪念日 page over a file of kept dates of the test's own: the dates as
// they fall from a fixed today, added, changed and removed through the
// dialog, the inputs it refuses, the round trip through an exported file, and
// a damaged file told and left as it was.
#include "EnvironmentSetting.h"
#include "WindowHarness.h"
#include "FullFileSystem.h"
#include "HolidayNoticeDialog.h"
#include "KeptDateDialog.h"
#include "KeptDatesModel.h"
#include "KeptDatesPage.h"
#include "KeptDatesWatch.h"
#include "TestClock.h"

#include "DatePicker.h"
#include "KeptDates.h"
#include "ScriptText.h"
#include "UserHolidays.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

using namespace std::chrono;
using lunova::app::HolidayNoticeDialog;
using lunova::app::KeptDateDialog;
using lunova::app::KeptDatesModel;
using lunova::app::KeptDatesPage;
using lunova::calendar::KeptDate;
using lunova::testing::ClockAt;
using lunova::testing::EnvironmentSetting;
using lunova::testing::WindowHarness;

namespace {

constexpr auto kLunar = KeptDate::Calendar::Lunar;
constexpr auto kSolar = KeptDate::Calendar::Solar;

// 腊月廿三 of the lunar year 2025, a week before 正月初一.
constexpr sys_days kToday{2026y / February / 10};

// The window on a data folder of the test's own, on a fixed today.
struct PageFixture {
    QTemporaryDir data;
    EnvironmentSetting xdg{"XDG_DATA_HOME", data.path()};
    ClockAt clock{kToday};
    std::unique_ptr<WindowHarness> harness;

    QString DatesPath() const { return data.filePath(QStringLiteral("lunova/dates.sqlite")); }
    void Open() { harness = std::make_unique<WindowHarness>(); }
    KeptDatesPage* Page() { return harness->Page<KeptDatesPage>(QStringLiteral("keptDatesPage")); }
    std::vector<KeptDate> Kept() const { return lunova::store::KeptDates(DatesPath()).All(); }
    void Keep(const std::vector<KeptDate>& dates) {
        lunova::store::KeptDates file(DatesPath());
        for (const KeptDate& date : dates) QVERIFY(file.Add(date));
    }
};

QStringList RowText(const KeptDatesModel* model, int row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->data(model->index(row, column)).toString();
    return cells;
}

QList<QStringList> Rows(const KeptDatesModel* model) {
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row) rows << RowText(model, row);
    return rows;
}

// The dialog answered as `fill` sets it, then accepted as its OK button does;
// whether it closed accepted.
std::function<bool(KeptDateDialog&)> Answer(std::function<void(KeptDateDialog&)> fill) {
    return [fill](KeptDateDialog& dialog) {
        fill(dialog);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    };
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class KeptDatesPageTest : public QObject {
    Q_OBJECT

private slots:
    // The sixth tab, after 月历, so that the others keep their places.
    void thePageIsTheSixthTab() {
        PageFixture f;
        f.Open();
        QCOMPARE((*f.harness)->pageTabs->count(), 6);
        QVERIFY(f.Page());
        QCOMPARE((*f.harness)->pageTabs->indexOf(f.Page()), 5);
        QCOMPARE(f.harness->TabCaption(QStringLiteral("keptDatesPage")), QStringLiteral("纪念日"));
    }

    // Each date by the day it falls on next from today: a lunar date, one
    // kept in a leap month (this year has none, so the regular month), a
    // Gregorian one, and birthdays whose ages count across 正月初一.
    void listsTheDatesByTheirNextDay() {
        PageFixture f;
        f.Keep({
            {"春节团圆", kLunar, 1, false, 1, std::nullopt, 1},
            {"祭灶", kLunar, 12, false, 23, std::nullopt, 0},
            {"闰月祭", kLunar, 6, true, 1, std::nullopt, 3},
            {"国庆", kSolar, 10, false, 1, std::nullopt, 1},
            {"奶奶", kLunar, 8, false, 15, 1946, 1},
            {"爷爷", kLunar, 12, false, 20, 1950, 1},  // born 1951-01-27, in the lunar year 1950
            {"小明", kSolar, 2, false, 10, 2014, 1},   // born on 正月十一 of 2014
        });
        f.Open();
        const QList<QStringList> expected = {
            {"小明", "公历2月10日", "2026-02-10", "今天", "12周岁 虚岁12", "提前1天"},
            {"祭灶", "农历腊月廿三", "2026-02-10", "今天", "", "当天"},
            {"春节团圆", "农历正月初一", "2026-02-17", "还有7天", "", "提前1天"},
            {"闰月祭", "农历闰六月初一", "2026-07-14", "还有154天", "", "提前3天"},
            {"奶奶", "农历八月十五", "2026-09-25", "还有227天", "80周岁 虚岁81", "提前1天"},
            {"国庆", "公历10月1日", "2026-10-01", "还有233天", "", "提前1天"},
            {"爷爷", "农历腊月二十", "2027-01-27", "还有351天", "76周岁 虚岁77", "提前1天"},
        };
        QCOMPARE(Rows(f.Page()->Model()), expected);
    }

    // In Traditional characters the names are converted as the user's own
    // text is, without the almanac's mends (衝浪, where the almanac's 衝 is
    // 沖), in the list and in the exported file.
    void namesStayAsTypedInAnotherScript() {
        QTemporaryDir files;
        const QString exported = files.filePath(QStringLiteral("纪念日.ics"));
        PageFixture f;
        f.Keep({{"冲浪日", kLunar, 8, false, 15, std::nullopt, 1}});
        f.Open();
        auto& form = *f.harness;
        form->scriptBox->setCurrentIndex(
            form->scriptBox->findData(static_cast<int>(lunova::present::Script::Traditional)));
        QCOMPARE(RowText(f.Page()->Model(), 0).mid(0, 2), (QStringList{"衝浪日", "農曆八月十五"}));
        QCOMPARE(form.TabCaption(QStringLiteral("keptDatesPage")), QStringLiteral("紀念日"));
        form.savePath = exported;
        QTest::mouseClick(f.Page()->exportButton, Qt::LeftButton);
        const QString text = QString::fromUtf8(Bytes(exported));
        QVERIFY2(text.contains(QStringLiteral("X-LUNOVA-NAME:衝浪日\r\n")), qPrintable(text.left(1200)));
        QVERIFY(text.contains(QStringLiteral("農曆八月十五")));
        form->scriptBox->setCurrentIndex(
            form->scriptBox->findData(static_cast<int>(lunova::present::Script::Simplified)));
    }

    // Added, changed and removed as a user does it through the dialog; a
    // removal asks first, and a no keeps the date.
    void addsEditsAndRemovesThroughTheDialog() {
        PageFixture f;
        f.Open();
        KeptDatesPage* page = f.Page();
        QVERIFY(!page->editButton->isEnabled());
        QVERIFY(!page->exportButton->isEnabled());

        page->runDialog = Answer([](KeptDateDialog& d) {
            d.nameEdit->setText(QStringLiteral("妈妈生日"));
            d.kindBox->setCurrentIndex(KeptDateDialog::Lunar);
            d.lunarMonthBox->setCurrentIndex(1);  // 二月
            d.leapBox->setChecked(true);
            d.lunarDayBox->setCurrentIndex(29);  // 三十
            d.leadBox->setValue(3);
        });
        QTest::mouseClick(page->addButton, Qt::LeftButton);
        QCOMPARE(f.Kept(), (std::vector<KeptDate>{{"妈妈生日", kLunar, 2, true, 30, std::nullopt, 3}}));
        QCOMPARE(page->Model()->rowCount(), 1);
        QCOMPARE(page->dateGrid->currentIndex().row(), 0);

        // The dialog opens on the date, which it keeps as a birthday.
        QString opened;
        page->runDialog = Answer([&opened](KeptDateDialog& d) {
            opened = d.nameEdit->text() + d.lunarMonthBox->currentText() + d.lunarDayBox->currentText() +
                     (d.leapBox->isChecked() ? QStringLiteral("闰") : QString());
            d.nameEdit->setText(QStringLiteral("外婆"));
            d.kindBox->setCurrentIndex(KeptDateDialog::Birthday);
            d.birthPicker->setDate(QDate(1951, 1, 27));
            d.birthCalendarBox->setCurrentIndex(0);
        });
        page->dateGrid->setFocus();
        QTest::keyClick(page->dateGrid, Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("妈妈生日二月三十闰"));
        QCOMPARE(f.Kept(), (std::vector<KeptDate>{{"外婆", kLunar, 12, false, 20, 1950, 3}}));
        QCOMPARE(RowText(page->Model(), 0).value(KeptDatesModel::Age), QStringLiteral("76周岁 虚岁77"));
        // The countdowns on the other pages know the change at once.
        QCOMPARE(lunova::app::KeptDatesWatch::Instance().Dates(), f.Kept());

        int asked = 0;
        page->confirm = [&asked](const QString& question) {
            ++asked;
            return !question.contains(QStringLiteral("外婆")) ? true : asked > 1;
        };
        QTest::keyClick(page->dateGrid, Qt::Key_Delete);
        QCOMPARE(asked, 1);
        QCOMPARE(f.Kept().size(), std::size_t{1});
        QTest::mouseClick(page->removeButton, Qt::LeftButton);
        QCOMPARE(asked, 2);
        QVERIFY(f.Kept().empty());
        QCOMPARE(page->Model()->rowCount(), 0);
        QVERIFY(!page->removeButton->isEnabled());
    }

    void refusesWhatCannotBeKept_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("month");  // of the Gregorian date
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("told");
        QTest::newRow("no name") << QString() << int(KeptDateDialog::Lunar) << 1 << 1 << QStringLiteral("名称");
        QTest::newRow("blanks alone") << QStringLiteral("  ") << int(KeptDateDialog::Lunar) << 1 << 1
                                      << QStringLiteral("名称");
        QTest::newRow("kept already") << QStringLiteral("国庆") << int(KeptDateDialog::Lunar) << 1 << 1
                                      << QStringLiteral("已有名为“国庆”");
        QTest::newRow("a tab") << QStringLiteral("奶奶\t生日") << int(KeptDateDialog::Lunar) << 1 << 1
                               << QStringLiteral("控制字符");
        QTest::newRow("a line break") << QStringLiteral("奶奶\n") << int(KeptDateDialog::Lunar) << 1 << 1
                                      << QStringLiteral("控制字符");
        QTest::newRow("30 February") << QStringLiteral("二月三十") << int(KeptDateDialog::Solar) << 2 << 30
                                     << QStringLiteral("没有30日");
        QTest::newRow("31 April") << QStringLiteral("四月") << int(KeptDateDialog::Solar) << 4 << 31
                                  << QStringLiteral("没有31日");
    }

    // The dialog says why in itself and stays open; nothing is kept.
    void refusesWhatCannotBeKept() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, told);
        PageFixture f;
        const std::vector<KeptDate> kept = {{"国庆", kSolar, 10, false, 1, std::nullopt, 1}};
        f.Keep(kept);
        f.Open();
        QString shown;
        bool closed = true;
        f.Page()->runDialog = [&](KeptDateDialog& d) {
            d.nameEdit->setText(name);
            d.kindBox->setCurrentIndex(kind);
            d.solarMonthBox->setCurrentIndex(month - 1);
            d.solarDayBox->setCurrentIndex(day - 1);
            d.accept();
            shown = d.problemLabel->text();
            closed = d.result() == QDialog::Accepted;
            return closed;
        };
        QTest::mouseClick(f.Page()->addButton, Qt::LeftButton);
        QVERIFY(!closed);
        QVERIFY2(shown.contains(told), qPrintable(shown));
        QCOMPARE(f.Kept(), kept);
        QVERIFY(f.harness->notices.isEmpty() && f.harness->errors.isEmpty());
    }

    // Renaming a date to its own name is no clash; to another's is.
    void anEditKeepsItsOwnNameFree() {
        KeptDateDialog own({"国庆", "奶奶"}, KeptDate{"国庆", kSolar, 10, false, 1, std::nullopt, 1});
        QVERIFY(own.Problem().isEmpty());
        own.nameEdit->setText(QStringLiteral("奶奶"));
        QVERIFY(own.Problem().contains(QStringLiteral("已有")));
    }

    // What 导出… writes, 导入… reads back into another data folder whole; a
    // second import keeps none twice and says so.
    void anExportedFileImportsBack() {
        QTemporaryDir files;
        const QString exported = files.filePath(QStringLiteral("纪念日.ics"));
        const std::vector<KeptDate> kept = {
            {"国庆", kSolar, 10, false, 1, std::nullopt, 0},
            {"妈妈生日", kLunar, 2, true, 30, std::nullopt, 3},
            {"奶奶, 大家的;", kLunar, 8, false, 15, 1946, 1},
            {"小明", kSolar, 2, false, 29, 2024, 365},
        };
        {
            PageFixture f;
            f.Keep(kept);
            f.Open();
            f.harness->savePath = exported;
            QTest::mouseClick(f.Page()->exportButton, Qt::LeftButton);
            QCOMPARE(f.harness->suggestedPaths.size(), 1);
            QVERIFY(f.harness->suggestedPaths.first().endsWith(QStringLiteral("/纪念日.ics")));
            QVERIFY2(f.Page()->messageLabel->text().contains(exported), qPrintable(f.Page()->messageLabel->text()));
        }
        const QByteArray bytes = Bytes(exported);
        QVERIFY(bytes.contains("BEGIN:VALARM"));
        QVERIFY(bytes.contains("X-LUNOVA-KEPT:lunar;2;1;30;;3\r\n"));

        PageFixture f;
        f.Keep({{"国庆", kSolar, 10, false, 1, std::nullopt, 0}});
        f.Open();
        f.Page()->chooseImportFile = [&] { return exported; };
        QTest::mouseClick(f.Page()->importButton, Qt::LeftButton);
        std::vector<KeptDate> byName = kept;
        std::sort(byName.begin(), byName.end(), [](const KeptDate& a, const KeptDate& b) { return a.name < b.name; });
        QCOMPARE(f.Kept(), byName);
        QVERIFY2(f.Page()->messageLabel->text().contains(QStringLiteral("导入了3个纪念日，1个同名的已有")),
                 qPrintable(f.Page()->messageLabel->text()));
        QCOMPARE(f.Page()->Model()->rowCount(), 4);

        QTest::mouseClick(f.Page()->importButton, Qt::LeftButton);
        QCOMPARE(f.Kept(), byName);
        QVERIFY(f.Page()->messageLabel->text().contains(QStringLiteral("导入了0个纪念日，4个同名的已有")));
    }

    // On a full disk the export says why, and an older file of that name stays as it was.
    void anExportThatCannotBeWrittenLeavesTheOlderFile() {
        lunova::testing::FullFileSystem disk;
        if (!disk.Unavailable().isEmpty()) QSKIP(qPrintable(disk.Unavailable()));
        const QByteArray older = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
        const QString name = QStringLiteral("纪念日.ics");
        QVERIFY(disk.FillAfter(name, older));
        PageFixture f;
        f.Keep({{"国庆", kSolar, 10, false, 1, std::nullopt, 1}});
        f.Open();
        f.harness->savePath = disk.FilePath(name);
        QTest::mouseClick(f.Page()->exportButton, Qt::LeftButton);
        QCOMPARE(f.harness->errors, QStringList{QStringLiteral("日历没有保存到%1：%2。")
                                                    .arg(QDir::toNativeSeparators(f.harness->savePath),
                                                         QString::fromLocal8Bit(std::strerror(ENOSPC)))});
        const QString changed = disk.ChangedFrom(name, older);
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
    }

    // A date that cannot be written, on a full disk, is told on the page and
    // the list stays as the file has it.
    void aDateThatCannotBeWrittenIsTold() {
        lunova::testing::FullFileSystem disk;
        if (!disk.Unavailable().isEmpty()) QSKIP(qPrintable(disk.Unavailable()));
        QVERIFY(disk.FillAfter(QStringLiteral("filler"), QByteArray()));
        PageFixture f;
        const EnvironmentSetting onTheFullDisk("XDG_DATA_HOME", disk.Folder());
        f.Open();
        f.Page()->runDialog = Answer([](KeptDateDialog& d) { d.nameEdit->setText(QStringLiteral("妈妈生日")); });
        QTest::mouseClick(f.Page()->addButton, Qt::LeftButton);
        const QString told = f.Page()->messageLabel->text();
        QVERIFY2(told.startsWith(QStringLiteral("纪念日没有保存。")) && told.contains(disk.Folder()), qPrintable(told));
        QCOMPARE(f.Page()->Model()->rowCount(), 0);
        QVERIFY(f.Page()->addButton->isEnabled());
        QVERIFY(f.harness->notices.isEmpty() && f.harness->errors.isEmpty());
    }

    // A file with no kept date of Lunova's in it is told, and nothing changes.
    void aForeignCalendarImportsNothing() {
        QTemporaryDir files;
        const QString other = files.filePath(QStringLiteral("other.ics"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:生日\r\nDTSTART;VALUE=DATE:20260101\r\n"
                   "END:VEVENT\r\nEND:VCALENDAR\r\n");
        file.close();
        PageFixture f;
        f.Open();
        f.Page()->chooseImportFile = [&] { return other; };
        QTest::mouseClick(f.Page()->importButton, Qt::LeftButton);
        QVERIFY(f.Page()->messageLabel->text().contains(QStringLiteral("没有Lunova导出的纪念日")));
        QVERIFY(!QFile::exists(f.DatesPath()));
    }

    // A damaged file is named on the page, nothing may change it, and it is
    // left byte for byte.
    void aDamagedFileIsToldAndLeftAsItWas() {
        PageFixture f;
        QVERIFY(QDir().mkpath(QFileInfo(f.DatesPath()).path()));
        const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(4096, '\x7f');
        {
            QFile file(f.DatesPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        f.Open();
        KeptDatesPage* page = f.Page();
        (*f.harness)->pageTabs->setCurrentWidget(page);
        QVERIFY(f.harness->Show());
        QVERIFY2(page->messageLabel->text().contains(f.DatesPath()), qPrintable(page->messageLabel->text()));
        QVERIFY(page->messageLabel->isVisible());
        for (QPushButton* button :
             {page->addButton, page->editButton, page->removeButton, page->importButton, page->exportButton})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        bool asked = false;
        page->runDialog = [&asked](KeptDateDialog&) { return asked = true; };
        page->AddDate();
        page->ImportDates();
        QVERIFY(!asked);
        QCOMPARE(page->Model()->rowCount(), 0);
        QVERIFY(f.harness->notices.isEmpty() && f.harness->errors.isEmpty());
        QCOMPARE(Bytes(f.DatesPath()), damaged);
        QVERIFY(!QFile::exists(f.DatesPath() + QStringLiteral("-wal")));
    }

    // A notice pasted into 节假日安排… lists the days it gives, or the
    // sentence where reading stopped, and only a notice that read may be
    // kept; kept, its days are added to the holiday file after the user's
    // lines, and the window's schedule tells them at once. The dialog's
    // texts are in the window's script.
    void keepsAPastedNoticeInTheHolidayFile() {
        {
            PageFixture f;
            const QString holidays = f.data.filePath(QStringLiteral("lunova/holidays.tsv"));
            QVERIFY(QDir(f.data.path()).mkpath(QStringLiteral("lunova")));
            {
                QFile file(holidays);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("2026-12-31\t休\t调整\n");
            }
            f.Open();
            auto& form = *f.harness;
            KeptDatesPage* page = f.Page();
            QVERIFY(page->holidaysButton->isEnabled());

            QString refused, traditionalTitle, readProblem;
            bool refusedKeepable = true, readKeepable = false;
            QStringList listed;
            page->runNoticeDialog = [&](HolidayNoticeDialog& d) -> bool {
                d.yearEdit->setText(QStringLiteral("2027"));
                d.noticeEdit->setPlainText(QStringLiteral("一、元旦：1月1日（周二）放假。"));
                refused = d.problemLabel->text();
                refusedKeepable = d.keepButton->isEnabled();
                d.accept();  // refused: the dialog stays open
                if (d.result() == QDialog::Accepted) return true;
                d.noticeEdit->setPlainText(QStringLiteral("国务院办公厅关于2027年部分节假日安排的通知\n"
                                                           "一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n"
                                                           "二、春节：2月5日至\n10日放假调休，共6天。2月20日（星期六）上班。"));
                for (int row = 0; row < d.dayList->count(); ++row) listed << d.dayList->item(row)->text();
                readProblem = d.problemLabel->text();
                readKeepable = d.keepButton->isEnabled();
                d.accept();
                return d.result() == QDialog::Accepted;
            };
            QTest::mouseClick(page->holidaysButton, Qt::LeftButton);
            QCOMPARE(refused, QStringLiteral("读不懂这份通知，没有可保存的日子。停在：“1月1日（周二）放假”"
                                             "（1月1日 is a 星期五 in 2027, not a 星期二）"));
            QVERIFY(!refusedKeepable);
            QCOMPARE(readProblem, QString());
            QVERIFY(readKeepable);
            QCOMPARE(listed.size(), 10);
            QCOMPARE(listed.first(), QStringLiteral("2027-01-01 星期五\t休\t元旦"));
            QCOMPARE(listed.last(), QStringLiteral("2027-02-20 星期六\t班\t春节"));
            const QByteArray kept = Bytes(holidays);
            QVERIFY2(kept.startsWith("2026-12-31\t休\t调整\n2027-01-01\t休\t元旦\n"), kept.constData());
            QVERIFY(kept.endsWith("2027-02-10\t休\t春节\n2027-02-20\t班\t春节\n"));
            QCOMPARE(page->messageLabel->text(),
                     QStringLiteral("2027年的10天已加入假日文件%1。").arg(QDir::toNativeSeparators(holidays)));
            const auto entry = lunova::present::Holidays().schedule.Of(sys_days{2027y / February / 8});
            QCOMPARE(QString::fromUtf8(entry.holiday.data(), qsizetype(entry.holiday.size())), QStringLiteral("春节"));
            QVERIFY(f.harness->errors.isEmpty());

            // A cancelled dialog writes nothing; the texts follow the window's script.
            form->scriptBox->setCurrentIndex(
                form->scriptBox->findData(static_cast<int>(lunova::present::Script::Traditional)));
            page->runNoticeDialog = [&](HolidayNoticeDialog& d) {
                traditionalTitle = d.windowTitle() + d.keepButton->text();
                return false;
            };
            QTest::mouseClick(page->holidaysButton, Qt::LeftButton);
            QCOMPARE(traditionalTitle, QStringLiteral("讀取節假日安排保存"));
            QCOMPARE(Bytes(holidays), kept);
            form->scriptBox->setCurrentIndex(
                form->scriptBox->findData(static_cast<int>(lunova::present::Script::Simplified)));
        }
        // The other tests read no holiday file of this one's.
        lunova::present::ReadHolidaysAgain();
    }
};

QTEST_MAIN(KeptDatesPageTest)
#include "KeptDatesPageTest.moc"
