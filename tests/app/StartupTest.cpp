// Start-up and shutdown: the caption and date controls, the first query, the
// working database per running copy and its fallback folder, the start-up
// error path and the close.
#include "ChooseDayPage.h"
#include "WindowHarness.h"
#include "KeptDatesPage.h"
#include "MonthPage.h"
#include "OpenToAllFolder.h"
#include "TempPathOverride.h"
#include "TestClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

using lunova::testing::ClockAt;
using lunova::testing::WindowHarness;
using lunova::testing::kClockNotHeld;
using lunova::testing::TempPathOverride;

namespace {

// The notice of a failed start; the test without a working folder compares the whole list with it,
// so a second notice would fail there too.
const QString kStartupError = QStringLiteral("程序发生未知错误,请联系客服！");

// Hidden files count, so a leftover with a dot name still shows up. A folder that does not exist
// gives an empty list as well, and subfolders are not listed.
QStringList WorkingFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// A folder that cannot be created, not even by root: its parent is a file.
QString UnwritableFolder(const QTemporaryDir& dir) {
    // The file has to exist on disk, because a path below a regular file fails whatever the
    // permissions are. An empty result means the file could not be made, and the caller checks for
    // that first.
    const QString file = dir.filePath(QStringLiteral("a-file"));
    QFile blocker(file);
    if (!blocker.open(QIODevice::WriteOnly)) return {};
    return file + QStringLiteral("/working");
}

// What the process writes to standard error while it lives.
class StandardErrorCapture {
public:
    // Redirects descriptor 2 itself, so C stdio, Qt messages and direct writes all land in the
    // file. The copy in saved_ is what Release() puts back.
    StandardErrorCapture() : saved_(::dup(2)) {
        file_.open();
        ::dup2(file_.handle(), 2);
    }
    // Covers a test that leaves early on a failed check: standard error is restored even if Text()
    // was never called.
    ~StandardErrorCapture() { Release(); }
    Q_DISABLE_COPY_MOVE(StandardErrorCapture)

    QString Text() {
        // Reading ends the capture; later output goes to the real standard error again.
        Release();
        // The duplicated descriptor shares its offset with file_, so the writes left it at the end
        // of the text.
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void Release() {
        // A second call, such as the destructor's after Text(), finds -1 and does nothing.
        if (saved_ < 0) return;
        // Buffered text must reach the file before descriptor 2 points elsewhere.
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }

    QTemporaryFile file_;
    // The original standard error while capturing, -1 once it is restored.
    int saved_;
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

    QTemporaryDir data_;

private slots:
    // Every start here has a FIFO for the user's holiday file, as the schedule
    // is read once a process: the window must open all the same, never
    // waiting on it, and go on with the carried days.
    void initTestCase() {
        QVERIFY(QDir(data_.path()).mkpath(QStringLiteral("lunova")));
        QCOMPARE(::mkfifo(QFile::encodeName(data_.filePath(QStringLiteral("lunova/holidays.tsv"))).constData(), 0644), 0);
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    }

    void opensWithAFifoForTheHolidayFile() {
        WindowHarness h;
        QVERIFY(h.Show());
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        const QString shown = h->statusBar->currentMessage();
        QVERIFY2(shown.startsWith(QStringLiteral("假日文件未能读取，已跳过：") + data_.path()), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("not a regular file but a FIFO")), qPrintable(shown));
        QCOMPARE(h.notices, QStringList{});
        h.SearchMonth(QStringLiteral("2024"), QStringLiteral("2"));
        QCOMPARE(h.Rows(), 29);
        QCOMPARE(h.errors, QStringList{});
    }

    void opensOnTheCurrentMonth() {
        const ClockAt clock;
        if (!clock.Holds()) QSKIP(kClockNotHeld);
        const QDate today = clock.Today();
        WindowHarness h;
        QCOMPARE(h->windowTitle(), QStringLiteral("Dayvora1.04.20160112"));
        QCOMPARE(h->Query()->yearBox->currentText(), today.toString(QStringLiteral("yyyy")));
        QCOMPARE(h->Query()->monthBox->currentText(), QString::number(today.month()));
        QCOMPARE(h->Query()->dayPicker->date(), today);
        QCOMPARE(h->Query()->monthText->text(), QStringLiteral("%1/%2").arg(today.year()).arg(today.month()));
        QCOMPARE(h.Rows(), today.daysInMonth());
        QCOMPARE(h.DateAt(0), QDate(today.year(), today.month(), 1).toString(QStringLiteral("yyyy/M/d")));
        // Today's row is the current one, and its detail is shown.
        QCOMPARE(h.CurrentRow(), today.day() - 1);
        QVERIFY(h->Query()->dayDetail->toPlainText().startsWith(QStringLiteral("公历") +
                                                       today.toString(QStringLiteral("yyyy/M/d")) +
                                                       QStringLiteral(" 农历")));
        QCOMPARE(h.notices, QStringList{});
        QCOMPARE(h.errors, QStringList{});
    }

    // Opened a moment before the midnight that ends a year, the window reads
    // today once: its boxes, its picker and the row its list settles on name
    // the one day, whichever side of midnight that was.
    void opensOnOneDayAcrossMidnight() {
        const qint64 instant = QDateTime(QDate(2025, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() - 3;
        qputenv("LUNOVA_TEST_CLOCK", QByteArray::number(instant / 1000) + '.' +
                                         QByteArray::number(instant % 1000).rightJustified(3, '0'));
        qputenv("LUNOVA_TEST_CLOCK_RUNS", "1");
        const auto unset = qScopeGuard([] {
            qunsetenv("LUNOVA_TEST_CLOCK");
            qunsetenv("LUNOVA_TEST_CLOCK_RUNS");
        });
        WindowHarness h;
        const QDate picked = h->Query()->dayPicker->date();
        if (picked != QDate(2024, 12, 31) && picked != QDate(2025, 1, 1)) QSKIP(kClockNotHeld);
        QCOMPARE(h->Query()->yearBox->currentText(), QString::number(picked.year()));
        QCOMPARE(h->Query()->monthBox->currentText(), QString::number(picked.month()));
        QCOMPARE(h.DateAt(h.CurrentRow()), picked.toString(QStringLiteral("yyyy/M/d")));
        QVERIFY(h->Query()->dayDetail->toPlainText().startsWith(QStringLiteral("公历") +
                                                                 picked.toString(QStringLiteral("yyyy/M/d"))));
    }

    // The next run comes back at the size and place, and with the 宜/忌 and
    // activity boxes, the last one left; it opens on today's month, and the
    // year and month boxes name it, as the list shows it.
    void remembersTheWindowAndTheQueryBoxes() {
        const ClockAt clock;
        if (!clock.Holds()) QSKIP(kClockNotHeld);
        QTemporaryDir settings;
        QRect geometry;
        {
            WindowHarness first(QString(), settings.path());
            QVERIFY(first.Show());
            first->resize(900, 720);
            first->move(30, 40);
            first.SearchActivity(QStringLiteral("2013"), QStringLiteral("10"), QStringLiteral("忌"), QStringLiteral("开市"));
            geometry = first->geometry();
            first->close();
        }
        WindowHarness next(QString(), settings.path());
        const QDate today = clock.Today();
        QCOMPARE(next->Query()->yearBox->currentText(), QString::number(today.year()));
        QCOMPARE(next->Query()->monthBox->currentText(), QString::number(today.month()));
        QCOMPARE(next.DateAt(0), QStringLiteral("%1/%2/1").arg(today.year()).arg(today.month()));
        QCOMPARE(next->Query()->yiJiBox->currentText(), QStringLiteral("忌"));
        QCOMPARE(next->Query()->activityBox->currentText(), QStringLiteral("开市"));
        QCOMPARE(next->size(), geometry.size());
        QCOMPARE(next.Rows(), today.daysInMonth());  // it still opens on today
        QCOMPARE(next.notices, QStringList{});
    }

    // Each page behind the first is built when it is first opened, by its
    // tab, in its tab's place; until then the window holds none of them, and
    // the links carry the version all the same.
    void laterPagesAreBuiltWhenOneIsOpened() {
        WindowHarness h(QString(), QString(), QLocale(QLocale::Chinese, QLocale::China), WindowHarness::Pages::AsShown);
        const QStringList captions = {QStringLiteral("黄历查询"), QStringLiteral("黄历解释"), QStringLiteral("关于我们"),
                                      QStringLiteral("择日"),     QStringLiteral("月历"),     QStringLiteral("纪念日")};
        QStringList tabs;
        for (int tab = 0; tab < h->pageTabs->count(); ++tab) tabs << h->pageTabs->tabText(tab);
        QCOMPARE(tabs, captions);
        h->onlineButton->click();
        QVERIFY(h.Show());
        QTest::qWait(50);
        for (const char* page : {"TabSheet3", "TabSheet2", "TabSheet4", "TabSheet5", "keptDatesPage"})
            QVERIFY2(!h->BuiltPage(QLatin1String(page)), page);
        QVERIFY(!h->findChild<QWidget*>(QStringLiteral("Memo2")));

        // Each is built as it is first shown, and takes its stand-in's tab.
        QWidget* opened = h.ClickTab(QStringLiteral("月历"));
        QVERIFY(h->BuiltPage(QStringLiteral("TabSheet5")));
        QCOMPARE(opened, static_cast<QWidget*>(h->BuiltPage(QStringLiteral("TabSheet5"))));
        QCOMPARE(h->pageTabs->currentWidget(), opened);
        QVERIFY(opened->isVisible());
        QVERIFY(!h->BuiltPage(QStringLiteral("TabSheet3")));
        h.ClickTab(QStringLiteral("关于我们"));
        const QList<QWidget*> pages = {h->Query(), h.Glossary(), h.About(), h.Choose(), h.Month(), h.KeptDates()};
        tabs.clear();
        for (int tab = 0; tab < h->pageTabs->count(); ++tab) {
            QCOMPARE(h->pageTabs->widget(tab), pages[tab]);
            tabs << h->pageTabs->tabText(tab);
        }
        QCOMPARE(tabs, captions);
        QCOMPARE(h.Glossary()->glossaryText->accessibleName(), QStringLiteral("黄历名词解释"));
        h->onlineButton->click();
        QCOMPARE(h.urls.size(), 2);
        QCOMPARE(h.urls[0], h.urls[1]);
    }

    // Built later, the pages read in the script the window shows, as they do built at once.
    void laterPagesShowTheWindowsScript() {
        const QLocale taiwan(QLocale::Chinese, QLocale::Taiwan);
        WindowHarness atOnce(QString(), QString(), taiwan);
        WindowHarness later(QString(), QString(), taiwan, WindowHarness::Pages::AsShown);
        later.ClickTab(QStringLiteral("擇日"));
        QVERIFY(later.Choose());
        QCOMPARE(later->pageTabs->currentWidget(), static_cast<QWidget*>(later.Choose()));
        for (int tab = 0; tab < atOnce->pageTabs->count(); ++tab)
            QCOMPARE(later->pageTabs->tabText(tab), atOnce->pageTabs->tabText(tab));
        QCOMPARE(later.Glossary()->glossaryText->toPlainText(), atOnce.Glossary()->glossaryText->toPlainText());
        QCOMPARE(later.Choose()->animalBoxes[0]->text(), atOnce.Choose()->animalBoxes[0]->text());
    }

    // A page other than the first, used last, is built and shown from the start,
    // with its choices; a window closed before it built its later pages leaves
    // their choices to the next, which restores them when it builds them.
    void laterPagesKeepTheirChoicesFromRunToRun() {
        const QLocale china(QLocale::Chinese, QLocale::China);
        QTemporaryDir settings;
        {
            WindowHarness first(QString(), settings.path());
            first.Choose()->animalBoxes[6]->setChecked(true);
            first->pageTabs->setCurrentWidget(first.Month());
            first->close();
        }
        {
            WindowHarness onMonth(QString(), settings.path(), china, WindowHarness::Pages::AsShown);
            QVERIFY(onMonth.Month());
            QCOMPARE(onMonth->pageTabs->currentWidget(), static_cast<QWidget*>(onMonth.Month()));
            QVERIFY(onMonth.Choose()->animalBoxes[6]->isChecked());
            onMonth->pageTabs->setCurrentWidget(onMonth->Query());
            onMonth->close();
        }
        {
            WindowHarness firstPageOnly(QString(), settings.path(), china, WindowHarness::Pages::AsShown);
            QVERIFY(firstPageOnly.Show());
            QVERIFY(!firstPageOnly->BuiltPage(QStringLiteral("TabSheet4")));
            firstPageOnly->close();
        }
        WindowHarness next(QString(), settings.path(), china, WindowHarness::Pages::AsShown);
        QVERIFY(!next->BuiltPage(QStringLiteral("TabSheet4")));
        QWidget* opened = next.ClickTab(QStringLiteral("择日"));
        QCOMPARE(opened, static_cast<QWidget*>(next.Choose()));
        QVERIFY(next.Choose()->animalBoxes[6]->isChecked());
    }

    void captionKeepsTheVersionOfStartUp() {
        WindowHarness h;
        h.About()->versionText->setText(QStringLiteral("9.99"));
        QCOMPARE(h->windowTitle(), QStringLiteral("Dayvora1.04.20160112"));
    }

    void eachCopyHasAWorkingFileOfItsOwn() {
        QTemporaryDir dir;
        auto first = std::make_unique<WindowHarness>(dir.path());
        WindowHarness second(dir.path());
        const QString firstFile = first->window().Database().FilePath();
        const QString secondFile = second->Database().FilePath();
        QVERIFY(QFile::exists(firstFile));
        QVERIFY(QFile::exists(secondFile));
        QVERIFY(firstFile != secondFile);
        QCOMPARE(first->notices, QStringList{});
        QCOMPARE(second.notices, QStringList{});
        QCOMPARE(first->Rows(), second.Rows());

        // Closing one leaves the other working with full data.
        first->window().close();
        QVERIFY(!QFile::exists(firstFile));
        second.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        QCOMPARE(second.Rows(), 31);
        first.reset();
        QCOMPARE(second.errors, QStringList{});
        QVERIFY(QFile::exists(secondFile));
    }

    void closingRemovesTheWorkingFile_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("退出 button") << true;
        QTest::newRow("closing the window") << false;
    }
    void closingRemovesTheWorkingFile() {
        QFETCH(bool, byButton);
        QTemporaryDir dir;
        WindowHarness h(dir.path());
        QVERIFY(h.Show());
        QVERIFY(!WorkingFiles(dir.path()).isEmpty());
        if (byButton)
            QTest::mouseClick(h->quitButton, Qt::LeftButton);
        else
            h->close();
        QVERIFY(!h->isVisible());
        QCOMPARE(WorkingFiles(dir.path()), QStringList{});
        QCOMPARE(h->Database().FilePath(), QString());
    }

    void refusedFolderFallsBackToThePrivateTemporaryFolder() {
        const ClockAt clock;
        if (!clock.Holds()) QSKIP(kClockNotHeld);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("open-to-all"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("tmp"))));
        const TempPathOverride temporary(dir.filePath(QStringLiteral("tmp")));
        WindowHarness h(folder);
        QCOMPARE(h.notices, QStringList{});
        QCOMPARE(h.Rows(), clock.Today().daysInMonth());
        QCOMPARE(QFileInfo(h->Database().FilePath()).path(), lunova::store::WorkingDatabase::FallbackFolder());
        QCOMPARE(WorkingFiles(folder), QStringList{});
        h->close();
        QCOMPARE(WorkingFiles(lunova::store::WorkingDatabase::FallbackFolder()), QStringList{});
    }

    void noPlaceForTheWorkingFileOpensWithoutData_data() {
        QTest::addColumn<bool>("longPaths");
        QTest::addColumn<bool>("oneFolderAboveBoth");  // both places fail for the same reason, told once
        QTest::addColumn<QString>("why");
        QTest::newRow("folders others may write to") << false << false << QStringLiteral("others may write to ");
        QTest::newRow("one folder above both that others may write to")
            << false << true << QStringLiteral("others may write to ");
        QTest::newRow("paths too long for SQLite") << true << false << QStringLiteral("SQLite opens none longer than ");
    }
    void noPlaceForTheWorkingFileOpensWithoutData() {
        QFETCH(bool, longPaths);
        QFETCH(bool, oneFolderAboveBoth);
        QFETCH(QString, why);
        QTemporaryDir dir;
        // Either way, neither the folder nor the temporary folder can take the working file.
        QString folder = UnwritableFolder(dir);
        QString temporaryFolder = lunova::testing::OpenToAllFolder(dir.filePath(QStringLiteral("open-to-all")));
        QVERIFY(!temporaryFolder.isEmpty());
        if (longPaths) {
            // Five names of a hundred letters: over 500 in all, though each is short enough.
            QString deep = dir.path();
            for (int i = 0; i < 5; ++i) deep += QLatin1Char('/') + QString(100, QLatin1Char('d'));
            QVERIFY(QDir().mkpath(deep));
            folder = deep + QStringLiteral("/working");
            temporaryFolder = deep;
        }
        if (oneFolderAboveBoth) folder = temporaryFolder + QStringLiteral("/cache/lunova");
        const TempPathOverride temporary(temporaryFolder);
        StandardErrorCapture standardError;
        WindowHarness h(folder);
        // Whoever started the window can read why, with the place tried, and so can the user, below the message.
        const QString told = standardError.Text();
        QVERIFY2(told.startsWith(QStringLiteral("lunova: cannot make a private working folder: ")), qPrintable(told));
        QVERIFY2(told.contains(oneFolderAboveBoth ? temporaryFolder : QFileInfo(folder).path()), qPrintable(told));
        QVERIFY2(told.contains(why), qPrintable(told));
        if (oneFolderAboveBoth) QVERIFY2(told.count(why) == 1, qPrintable(told));
        QCOMPARE(h.notices.size(), 1);
        const QString reason = told.mid(QStringLiteral("lunova: ").size()).trimmed();
        QCOMPARE(h.notices.first(), kStartupError + QLatin1Char('\n') + reason);
        QCOMPARE(h.errors, QStringList{});
        QCOMPARE(h.Rows(), 0);
        QCOMPARE(h->windowTitle(), QStringLiteral("Dayvora1.04.20160112"));

        // Every later query reports that there is no database; the grid stays empty.
        h.SearchMonth(QStringLiteral("2013"), QStringLiteral("1"));
        QCOMPARE(h.errors.size(), 1);
        QVERIFY(h.errors.first().endsWith(QLatin1Char('.')));
        QCOMPARE(h.Rows(), 0);
        h->close();
    }
};

// Supplies main() with an application object; the moc include below is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
