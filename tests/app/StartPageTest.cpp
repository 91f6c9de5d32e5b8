// The page the window opens on when asked: `--page=dates` read among the
// window's arguments, and the form turned to 纪念日 whatever page it remembered.
#include "WindowHarness.h"
#include "KeptDatesPage.h"
#include "MonthPage.h"
#include "StartPage.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using lunova::app::PageAskedBy;
using lunova::app::WindowPage;
using lunova::testing::WindowHarness;

// Lets the optional travel in a QVariant, as the page column and QFETCH below need; it stands at
// global scope, ahead of both.
Q_DECLARE_METATYPE(std::optional<WindowPage>)

class StartPageTest : public QObject {
    Q_OBJECT

private slots:
    // An empty page alone is ambiguous: known tells an absent option (true) from one with a bad or
    // missing value (false).
    void readsTheOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("known");
        QTest::addColumn<std::optional<WindowPage>>("page");
        const std::optional<WindowPage> none;
        const std::optional<WindowPage> dates = WindowPage::KeptDates;
        QTest::newRow("none") << QStringList{} << true << none;
        QTest::newRow("equals") << QStringList{"--page=dates"} << true << dates;
        QTest::newRow("separate") << QStringList{"--page", "dates"} << true << dates;
        QTest::newRow("among Qt's options") << QStringList{"-platform", "offscreen", "--page=dates"} << true << dates;
        QTest::newRow("unknown page") << QStringList{"--page=month"} << false << none;
        QTest::newRow("empty page") << QStringList{"--page="} << false << none;
        QTest::newRow("no page after it") << QStringList{"--page"} << false << none;
        // The earlier bad value is forgotten too: known is true although month alone gives false.
        QTest::newRow("last one counts") << QStringList{"--page=month", "--page=dates"} << true << dates;
    }

    void readsTheOption() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, known);
        QFETCH(std::optional<WindowPage>, page);
        std::vector<QByteArray> bytes{QByteArray("lunova-window")};
        for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        // argv only points into bytes, so bytes is filled first and must outlive the call.
        for (QByteArray& argument : bytes) argv.push_back(argument.data());
        // Ends the array as main's argv ends, but is not counted: for "--page", "dates" the count
        // is 3 and argv holds 4 pointers.
        argv.push_back(nullptr);
        const auto asked = PageAskedBy(int(bytes.size()), argv.data());
        QCOMPARE(asked.known, known);
        QCOMPARE(asked.page, page);
    }

    // The page asked for wins over the page used last, 月历 here.
    void opensOnTheKeptDatesPage() {
        // Declared before the windows so that the directory outlasts them both.
        QTemporaryDir settings;
        {
            // The inner scope destroys this window before the next one reads the same settings.
            WindowHarness h(QString(), settings.path());
            h->pageTabs->setCurrentWidget(h.Month());
            h->close();
        }
        WindowHarness again(QString(), settings.path());
        // Proves that 月历 was remembered; without this the check below could pass with nothing to
        // win over.
        QCOMPARE(again->pageTabs->currentWidget(), static_cast<QWidget*>(again.Month()));
        // Asked for before Show, so the check after it also covers showing the window.
        again->OpenPage(WindowPage::KeptDates);
        QVERIFY(again.Show());
        QCOMPARE(again->pageTabs->currentWidget(), again.Page(QStringLiteral("keptDatesPage")));
        // Two null pointers would compare equal above; the cast fails on null as well as on
        // another type.
        QVERIFY(qobject_cast<lunova::app::KeptDatesPage*>(again->pageTabs->currentWidget()));
    }
};

QTEST_MAIN(StartPageTest)
#include "StartPageTest.moc"
