// The selected day's further facts in the window: the panel beside the days,
// with its strip of twelve hours, and the grid's columns of the lunar date and
// of the term or festivals, all against the reference tables; and the panel
// emptied. The countdown to the next kept date, on the panel and the 月历 card.
#include "WindowHarness.h"

#include "AnniversaryMenu.h"
#include "DayCard.h"
#include "EnvironmentSetting.h"
#include "FactsPanel.h"
#include "KeptDates.h"
#include "MonthGridModel.h"
#include "MonthPage.h"
#include "ReferenceTable.h"
#include "VisualStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>

using lunova::testing::WindowHarness;

namespace {

const lunova::testing::ReferenceTable& Facts() {
    static const auto table = lunova::testing::LoadReferenceTable("day_facts_2013_2016.tsv");
    return table;
}

QString Fact(const char* iso, const char* column) {
    for (const auto& row : Facts().rows)
        if (row[0] == iso) return QString::fromStdString(row[static_cast<std::size_t>(Facts().Column(column))]);
    return QStringLiteral("no such day");
}

// Selects the day in the grid as a user would, by listing its month and moving to it.
void SelectDay(WindowHarness& h, const QDate& day) {
    h.SearchMonth(QString::number(day.year()), QString::number(day.month()));
    h->Query()->resultGrid->setFocus();
    h->Query()->resultGrid->setCurrentIndex(h->Query()->Results()->index(day.day() - 1, 1));
}

}  // namespace

class FactsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheSelectedDaysFacts_data() {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("festivals");
        QTest::addColumn<QString>("nextFestival");  // after the next term, on its line
        // 腊八节 falls on 2013-01-19, 小年 on 2013-02-03, 春节 on 2015-02-19, 寒衣节 (十月初一) on 2014-11-22.
        QTest::newRow("小寒's day") << "2013-01-05" << "节气:小寒 12:33:38" << "节日:" << " 距腊八节还有14天";
        QTest::newRow("除夕") << "2015-02-18" << "" << "节日:除夕" << " 距春节还有1天";
        QTest::newRow("a leap month's first day, the day after 霜降") << "2014-10-24" << "节气:霜降后第1天" << "节日:"
                                                                  << " 距寒衣节还有29天";
        QTest::newRow("a week into 小寒") << "2013-01-13" << "节气:小寒后第8天" << "节日:" << " 距腊八节还有6天";
        QTest::newRow("the eve of 大寒") << "2013-01-19" << "节气:小寒后第14天" << "节日:腊八节" << " 距小年还有15天";
    }
    void showsTheSelectedDaysFacts() {
        QFETCH(QString, iso);
        QFETCH(QString, term);
        QFETCH(QString, festivals);
        QFETCH(QString, nextFestival);
        const QByteArray day = iso.toUtf8();
        WindowHarness h;
        QVERIFY(h.Show());
        SelectDay(h, QDate::fromString(iso, Qt::ISODate));
        const auto* panel = h->Query()->dayFacts;
        QCOMPARE(panel->FactLabel(u"Ganzhi")->text(), QStringLiteral("干支:%1年 %2月 %3日")
                                                  .arg(Fact(day, "年干支"), Fact(day, "月干支"), Fact(day, "日干支")));
        QVERIFY(panel->FactLabel(u"Zodiac")->text().startsWith(QStringLiteral("属") + Fact(day, "生肖")));
        if (!term.isEmpty()) QCOMPARE(panel->FactLabel(u"Term")->text(), term);
        const QString nextTerm = panel->FactLabel(u"NextTerm")->text();
        QVERIFY2(nextTerm.startsWith(QStringLiteral("距")) && nextTerm.endsWith(nextFestival), qPrintable(nextTerm));
        QCOMPARE(panel->FactLabel(u"Festivals")->text(), festivals);
        QCOMPARE(panel->FactLabel(u"DayGod")->text(), QStringLiteral("值神:%1(%2)").arg(Fact(day, "值神"), Fact(day, "黄道黑道")));
        QCOMPARE(panel->FactLabel(u"Mansion")->text(), QStringLiteral("星宿:%1(%2)").arg(Fact(day, "星宿"), Fact(day, "星宿吉凶")));
        QCOMPARE(panel->FactLabel(u"FetalGod")->text(), QStringLiteral("胎神:") + Fact(day, "胎神"));
        QCOMPARE(panel->FactLabel(u"Directions")->text(), QStringLiteral("喜神:%1 福神:%2").arg(Fact(day, "喜神"), Fact(day, "福神")));
        QCOMPARE(panel->FactLabel(u"Wealth")->text(), QStringLiteral("财神:") + Fact(day, "财神"));

        // The strip marks exactly the 吉 hours, and each hour's tip tells it whole.
        const QStringList hours = Fact(day, "时辰").split('|');
        for (int hour = 0; hour < 12; ++hour) {
            const QLabel* cell = panel->hourLabels[static_cast<std::size_t>(hour)];
            const bool lucky = hours[hour].section(' ', 2, 2) == QStringLiteral("吉");
            QCOMPARE(cell->property("luck").toString(), lucky ? QStringLiteral("good") : QStringLiteral("bad"));
            QVERIFY2(cell->toolTip().endsWith(hours[hour]), qPrintable(cell->toolTip()));
        }
    }

    // Keys move the selection, and the panel goes with the detail.
    void followsTheCurrentRow() {
        WindowHarness h;
        QVERIFY(h.Show());
        SelectDay(h, QDate(2013, 1, 4));
        QTest::keyClick(h->Query()->resultGrid, Qt::Key_Down);
        QCOMPARE(h->Query()->dayFacts->FactLabel(u"Term")->text(), QStringLiteral("节气:小寒 12:33:38"));
        QVERIFY(h->Query()->dayDetail->toPlainText().startsWith(QStringLiteral("公历2013/1/5 ")));
    }

    // Emptied, the strip loses the hours' colours with their texts: each hour
    // looks as in a panel that never showed a day.
    void emptiedTheHoursLoseTheirColours() {
        using namespace std::chrono;
        QVERIFY(lunova::app::ApplyStyle(QStringLiteral("Sky")));
        lunova::app::FactsPanel never;
        lunova::app::FactsPanel emptied;
        for (lunova::app::FactsPanel* panel : {&never, &emptied}) {
            panel->resize(216, 240);
            panel->show();
            QVERIFY(QTest::qWaitForWindowExposed(panel));
        }
        const auto look = [](const lunova::app::FactsPanel& panel, std::size_t hour) {
            return panel.hourLabels[hour]->grab().toImage();
        };
        const lunova::present::DayRecord day(sys_days{2013y / 1 / 5});
        const lunova::calendar::DayFacts* facts = day.Facts();
        QVERIFY(facts);
        emptied.ShowDay(&day);
        const auto lucky = std::find_if(facts->hours.begin(), facts->hours.end(), [](const auto& h) { return h.lucky; });
        QVERIFY(lucky != facts->hours.end());
        const auto luckyHour = static_cast<std::size_t>(lucky - facts->hours.begin());
        emptied.hourLabels[luckyHour]->clear();  // its colours alone tell it from an empty hour
        QVERIFY(look(emptied, luckyHour) != look(never, luckyHour));

        emptied.ShowDay(nullptr);
        for (std::size_t hour = 0; hour < 12; ++hour) QCOMPARE(look(emptied, hour), look(never, hour));
        qApp->setStyleSheet(QString());
    }

    // From the day shown, as the festival's countdown: on the day itself, days
    // before, and across the year's end; nothing while no date is kept. A date
    // kept while the window is open shows at once.
    void countsDownToTheNextKeptDate_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("countdown");  // empty: none shown
        // 八月十五 falls on 2014-09-08 and 2015-09-27.
        QTest::newRow("on the day") << QDate(2014, 9, 8) << true << "今天是奶奶生日";
        QTest::newRow("days before") << QDate(2014, 8, 27) << true << "奶奶生日 还有12天";
        QTest::newRow("the day after") << QDate(2014, 9, 9) << true << "新年聚会 还有114天";
        QTest::newRow("across the year's end") << QDate(2014, 12, 31) << true << "新年聚会 还有1天";
        QTest::newRow("into the next year's") << QDate(2015, 1, 2) << true << "奶奶生日 还有268天";
        QTest::newRow("none kept") << QDate(2014, 9, 8) << false << "";
    }
    void countsDownToTheNextKeptDate() {
        QFETCH(QDate, day);
        QFETCH(bool, kept);
        QFETCH(QString, countdown);
        using namespace std::chrono;
        using lunova::calendar::KeptDate;
        QTemporaryDir data;
        const lunova::testing::EnvironmentSetting dataHome("XDG_DATA_HOME", data.path());
        if (kept) {
            lunova::store::KeptDates dates(lunova::store::KeptDates::DefaultPath());
            QVERIFY(dates.Add({"奶奶生日", KeptDate::Calendar::Lunar, 8, false, 15, std::nullopt, 1}));
            QVERIFY(dates.Add({"新年聚会", KeptDate::Calendar::Solar, 1, false, 1, std::nullopt, 1}));
        }
        WindowHarness h;
        QVERIFY(h.Show());
        SelectDay(h, day);
        const QLabel* label = h->Query()->dayFacts->nextKeptLabel;
        QCOMPARE(label->text(), countdown);
        QCOMPARE(label->isVisibleTo(h->Query()->dayFacts), !countdown.isEmpty());

        auto* page = h.OpenPage<lunova::app::MonthPage>(QStringLiteral("TabSheet5"));
        QVERIFY(page);
        page->SelectDay(sys_days{year{day.year()} / day.month() / day.day()});
        // The caption stands a wide blank before the text.
        const auto cardLines = [page] {
            QStringList lines = page->dayCard->toPlainText().split(QLatin1Char('\n'));
            for (QString& text : lines) text = text.simplified();
            return lines;
        };
        const QStringList lines = cardLines();
        const bool hasCountdown = std::any_of(lines.begin(), lines.end(),
                                              [](const QString& text) { return text.startsWith(QStringLiteral("纪念日 ")); });
        QCOMPARE(hasCountdown, !countdown.isEmpty());
        if (!countdown.isEmpty()) QVERIFY2(lines.contains(QStringLiteral("纪念日 ") + countdown), qPrintable(lines.join('\n')));

        // Kept from the right-click, a date nearer than those shows on both at once.
        if (!kept) {
            h.typedText = QStringLiteral("外公忌日");
            auto* menu = h->Query()->resultGrid->findChild<lunova::app::AnniversaryMenu*>();
            QVERIFY(menu);
            menu->KeepDate(sys_days{2014y / September / 8});
            QCOMPARE(h.errors, QStringList{});
            QCOMPARE(label->text(), QStringLiteral("今天是外公忌日"));
            QVERIFY(label->isVisibleTo(h->Query()->dayFacts));
            QVERIFY2(cardLines().contains(QStringLiteral("纪念日 今天是外公忌日")), qPrintable(cardLines().join('\n')));
        }
    }

    void gridShowsTheLunarDateAndTheDaysTermOrFestivals_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("lunar");
        QTest::addColumn<QString>("season");
        QTest::newRow("a term") << QDate(2013, 1, 5) << "冬月廿四" << "小寒";
        QTest::newRow("a festival") << QDate(2013, 10, 1) << "八月廿七" << "国庆节";
        QTest::newRow("a term and a festival") << QDate(2016, 4, 4) << "二月廿七" << "清明 清明节";
        QTest::newRow("neither") << QDate(2013, 1, 6) << "冬月廿五" << "";
        // The lunar months as people name them, not as the detail's first line does.
        QTest::newRow("腊月") << QDate(2013, 2, 9) << "腊月廿九" << "除夕";
        QTest::newRow("正月") << QDate(2013, 2, 10) << "正月初一" << "春节";
        QTest::newRow("a leap month") << QDate(2014, 10, 24) << "闰九月初一" << "";
    }
    void gridShowsTheLunarDateAndTheDaysTermOrFestivals() {
        QFETCH(QDate, day);
        QFETCH(QString, lunar);
        QFETCH(QString, season);
        WindowHarness h;
        h.SearchMonth(QString::number(day.year()), QString::number(day.month()));
        const auto* model = h->Query()->Results();
        QCOMPARE(model->data(model->index(day.day() - 1, 9)).toString(), lunar);
        QCOMPARE(model->data(model->index(day.day() - 1, 10)).toString(), season);
    }

    // The 假日 choice beside the script: the facts, the 月历 badges and the
    // card show that region's holidays, and the next run remembers it. A first
    // run takes the locale's region.
    void holidaysFollowTheRegionChosen() {
        using lunova::calendar::Region;
        QTemporaryDir settings;
        const QDate tenth(2024, 10, 10);
        const auto shown = [&](WindowHarness& h) {
            SelectDay(h, tenth);
            return h->Query()->dayFacts->FactLabel(u"Holiday")->text();
        };
        const auto monthCell = [](WindowHarness& h, int role) {
            auto* page = h.Page<lunova::app::MonthPage>(QStringLiteral("TabSheet5"));
            page->SelectDay(std::chrono::sys_days{std::chrono::year{2024} / 10 / 10});
            return page->monthGrid->currentIndex().data(role).toString();
        };
        {
            WindowHarness h(QString(), settings.path());
            QVERIFY(h.Show());
            QCOMPARE(h->regionBox->currentData().toInt(), static_cast<int>(Region::Mainland));
            QCOMPARE(shown(h), QStringLiteral("假日:"));
            QCOMPARE(monthCell(h, lunova::app::MonthGridModel::ShiftRole), QString());
            h->regionBox->setCurrentIndex(h->regionBox->findData(static_cast<int>(Region::Taiwan)));
            // The day shown takes the region at once, without a new query.
            QCOMPARE(h->Query()->dayFacts->FactLabel(u"Holiday")->text(), QStringLiteral("假日:国庆日 休（台湾）"));
            QCOMPARE(monthCell(h, lunova::app::MonthGridModel::ShiftRole), QStringLiteral("休"));
            QCOMPARE(monthCell(h, lunova::app::MonthGridModel::CellTextRole), QStringLiteral("国庆日"));
            auto* page = h.Page<lunova::app::MonthPage>(QStringLiteral("TabSheet5"));
            QVERIFY2(page->dayCard->toPlainText().contains(QStringLiteral("国庆日 休（台湾）")),
                     qPrintable(page->dayCard->toPlainText()));
        }
        {
            WindowHarness h(QString(), settings.path());
            QVERIFY(h.Show());
            QCOMPARE(h->regionBox->currentData().toInt(), static_cast<int>(Region::Taiwan));
            QCOMPARE(shown(h), QStringLiteral("假日:国庆日 休（台湾）"));
            h->regionBox->setCurrentIndex(h->regionBox->findData(static_cast<int>(Region::Mainland)));
            QCOMPARE(h->Query()->dayFacts->FactLabel(u"Holiday")->text(), QStringLiteral("假日:"));
        }
        WindowHarness hongKong(QString(), QString(), QLocale(QStringLiteral("zh_HK")));
        QCOMPARE(hongKong->regionBox->currentData().toInt(), static_cast<int>(Region::HongKong));
        // A region is not a script: Taiwan's characters chosen keep the mainland's days.
        WindowHarness mainland;
        QVERIFY(mainland.Show());
        using lunova::present::Script;
        mainland->scriptBox->setCurrentIndex(mainland->scriptBox->findData(static_cast<int>(Script::Taiwan)));
        QCOMPARE(mainland->regionBox->currentData().toInt(), static_cast<int>(Region::Mainland));
        QCOMPARE(shown(mainland), QStringLiteral("假日:"));
        mainland->scriptBox->setCurrentIndex(mainland->scriptBox->findData(static_cast<int>(Script::Simplified)));
    }
};

QTEST_MAIN(FactsPanelTest)
#include "FactsPanelTest.moc"
