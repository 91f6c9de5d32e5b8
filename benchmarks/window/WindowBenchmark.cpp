// How fast the window starts and answers: start-up from the application
// object to the window built with the current month listed, and each query
// with the grid's refresh, on the full database. Run with -median N.
#include "AlmanacRange.h"
#include "AlmanacResultModel.h"
#include "ChosenDaysSheet.h"
#include "DayCard.h"
#include "MonthPage.h"

#include <QTableView>
#include "MainWindow.h"
#include "QueryPage.h"
#include "VisualStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using lunova::app::MainWindow;

namespace {

lunova::app::UserOutlets Quiet() {
    lunova::app::UserOutlets outlets;
    outlets.showMessage = [](lunova::app::MessageKind, const QString&) {};
    outlets.openUrl = [](const QUrl&) {};
    return outlets;
}

// The process's resident memory in MiB, as /proc tells it.
double ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Draws the grid now, as the event loop would after the query.
void RefreshGrid(MainWindow& window) { window.Query()->resultGrid->viewport()->repaint(); }

}  // namespace

class WindowBenchmark : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> window_;

    void Search(const QString& year, const QString& month) {
        window_->Query()->yearBox->setEditText(year);
        window_->Query()->monthBox->setEditText(month);
        window_->Query()->monthSearchButton->click();
        RefreshGrid(*window_);
    }

private slots:
    // Window built, working database written, current month listed and drawn;
    // the window's close and the removal of its file are timed too. Without
    // the style sheet, the difference is what the sheet costs the start.
    void startUp_data() {
        QTest::addColumn<bool>("styled");
        QTest::newRow("with style sheet") << true;
        QTest::newRow("without style sheet") << false;
    }

    void startUp() {
        QFETCH(bool, styled);
        const QString sheet = qApp->styleSheet();
        if (!styled) qApp->setStyleSheet(QString());
        QBENCHMARK {
            MainWindow window(folder_.path(), Quiet());
            window.show();
            RefreshGrid(window);
        }
        if (!styled) qApp->setStyleSheet(sheet);
    }

    void initTestCase() {
        window_ = std::make_unique<MainWindow>(folder_.path(), Quiet());
        window_->BuildEveryPage();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void monthQuery() {
        QBENCHMARK { Search(QStringLiteral("2013"), QStringLiteral("10")); }
        QCOMPARE(window_->Query()->Results()->rowCount(), 31);
    }

    void dayQuery() {
        int day = 0;
        QBENCHMARK {
            // A different day each time: only a change of the date runs the query.
            window_->Query()->dayPicker->setDate(QDate(2013, 1, 1).addDays(day++ % 3000));
            RefreshGrid(*window_);
        }
        QCOMPARE(window_->Query()->Results()->rowCount(), 1);
    }

    void activityQuery() {
        window_->Query()->yearBox->setEditText(QStringLiteral("2013"));
        window_->Query()->monthBox->setEditText(QStringLiteral("10"));
        window_->Query()->yiJiBox->setCurrentIndex(0);
        window_->Query()->activityBox->setEditText(QStringLiteral("嫁娶"));
        QBENCHMARK {
            window_->Query()->activitySearchButton->click();
            RefreshGrid(*window_);
        }
        QCOMPARE(window_->Query()->Results()->rowCount(), 10);
    }

    // A month without data: the empty result, then all 73,414 rows, listed lazily.
    // The not-found message, then every day of the almanac.
    void allRowsFallback() {
        QBENCHMARK { Search(QStringLiteral("1899"), QStringLiteral("1")); }
        QCOMPARE(window_->Query()->Results()->rowCount(), 73414);  // every day, fetched at once
    }

    // The 月历 page turned to the next month and drawn: its 42 days' facts, the card, the grid's paint.
    void monthPageNextMonth() {
        auto* page = window_->PageNamed<lunova::app::MonthPage>(QStringLiteral("TabSheet5"));
        window_->pageTabs->setCurrentWidget(page);
        page->SelectDay(std::chrono::sys_days{std::chrono::year{2013} / 1 / 15});
        QBENCHMARK {
            page->MoveMonths(1);
            page->monthGrid->viewport()->repaint();
        }
    }

    // The 月历 page's memory as it turns through the months, each drawn: what
    // stays resident per 1000 changes once it has settled, and the objects under the page.
    void monthPageMemory() {
        auto* page = window_->PageNamed<lunova::app::MonthPage>(QStringLiteral("TabSheet5"));
        window_->pageTabs->setCurrentWidget(page);
        const auto turn = [page](int changes) {
            page->SelectDay(std::chrono::sys_days{std::chrono::year{1901} / 1 / 15});
            for (int i = 0; i < changes; ++i) {
                page->MoveMonths(1);
                page->monthGrid->viewport()->repaint();
                page->dayCard->viewport()->repaint();
                QCoreApplication::processEvents();  // the relayouts and repaints a month change asks for
            }
        };
        turn(200);
        const double before = ResidentMiB();
        const qsizetype objects = page->findChildren<QObject*>().size();
        turn(1600);
        std::printf("月历 page: %.1f kB resident per 1000 month changes; %lld objects under the page, %lld before\n",
                    (ResidentMiB() - before) * 1024.0 / 1.6, static_cast<long long>(page->findChildren<QObject*>().size()),
                    static_cast<long long>(objects));
    }

    // The 择日 page's printed list written as a PDF: a year of days, ten, and
    // every day of the almanac.
    void printChosenDays_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("years");
        QTest::newRow("one year") << 2013 << 1;
        QTest::newRow("ten years") << 2013 << 10;
        QTest::newRow("the whole range") << lunova::calendar::kFirstAlmanacYear
                                         << lunova::calendar::kLastAlmanacYear - lunova::calendar::kFirstAlmanacYear + 1;
    }
    void printChosenDays() {
        QFETCH(int, from);
        QFETCH(int, years);
        using namespace std::chrono;
        std::vector<sys_days> days;
        for (sys_days day{year{from} / 1 / 1}; day < sys_days{year{from + years} / 1 / 1}; day += std::chrono::days{1})
            days.push_back(day);
        const QString path = folder_.filePath(QStringLiteral("chosen.pdf"));
        QBENCHMARK {
            QPdfWriter writer(path);
            lunova::app::PrintChosenDays(writer, {QStringLiteral("择日")}, days);
        }
    }

    // The whole process's memory with every day listed and the grid drawn.
    void allRowsMemory() {
        Search(QStringLiteral("2013"), QStringLiteral("10"));
        Search(QStringLiteral("1899"), QStringLiteral("1"));
        QCOMPARE(window_->Query()->Results()->rowCount(), 73414);
        std::printf("memory with every day listed: %.1f MiB\n", ResidentMiB());
    }

    void cleanupTestCase() { window_.reset(); }
};

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    lunova::app::ApplyStyle(QStringLiteral("Sky"));  // as the program entry does
    std::printf("QApplication created and styled in %.2f ms\n", clock.nsecsElapsed() / 1e6);
    WindowBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "WindowBenchmark.moc"
