// The window in Traditional characters: the choice of script and what it
// changes — captions, tab titles, the grid, the entry, the facts, the 月历
// cells and card, the 择日 list, the names for screen readers —, the way back
// to the Simplified originals, the choice remembered and, on a first run, the
// locale's; and activities typed in either script.
#include "WindowHarness.h"

#include "AlmanacSchema.h"
#include "BirthDates.h"
#include "ChooseDayPage.h"
#include "DayCard.h"
#include "FactsPanel.h"
#include "LunarDateButton.h"
#include "LunarDatePicker.h"
#include "MonthDays.h"
#include "MonthGridModel.h"
#include "MonthPage.h"
#include "ScriptText.h"
#include "ScriptedTexts.h"
#include "SimplifiedLeft.h"
#include "TermTips.h"
#include "WindowScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using lunova::app::ChooseDayPage;
using lunova::app::MonthGridModel;
using lunova::app::MonthPage;
using lunova::present::Script;
using lunova::testing::WindowHarness;

namespace {

ChooseDayPage* Choosing(WindowHarness& h) { return h.Page<ChooseDayPage>(QStringLiteral("TabSheet4")); }
MonthPage* Month(WindowHarness& h) { return h.Page<MonthPage>(QStringLiteral("TabSheet5")); }

void ChooseScript(WindowHarness& h, Script script) {
    h->scriptBox->setCurrentIndex(h->scriptBox->findData(static_cast<int>(script)));
}

Script ShownScript(WindowHarness& h) { return static_cast<Script>(h->scriptBox->currentData().toInt()); }

QListWidgetItem* Activity(ChooseDayPage* page, const QString& simplified) {
    for (int row = 0; row < page->activityList->count(); ++row)
        if (lunova::app::SimplifiedText(page->activityList->item(row)) == simplified) return page->activityList->item(row);
    return nullptr;
}

QStringList Ticked(ChooseDayPage* page) {
    QStringList ticked;
    for (int row = 0; row < page->activityList->count(); ++row)
        if (page->activityList->item(row)->checkState() == Qt::Checked)
            ticked << lunova::app::SimplifiedText(page->activityList->item(row));
    return ticked;
}

QStringList Marks(MonthPage* page) {
    QStringList marks;
    for (int row = 0; row < lunova::app::MonthDays::kWeeks; ++row)
        for (int column = 0; column < 7; ++column)
            marks << page->monthGrid->model()->index(row, column).data(MonthGridModel::MarkRole).toString();
    return marks;
}

// The texts a person reads, each by where it shows, with what Taiwan's script
// makes of it.
struct ShownText {
    const char* where;
    std::function<QString(WindowHarness&)> read;
    const char* taiwan;  // what it holds in Taiwan's script, or a part of it
};

QString GridCell(WindowHarness& h, int column) {
    return h->Query()->Results()->data(h->Query()->Results()->index(h.CurrentRow(), column)).toString();
}

const ShownText kShownTexts[] = {
    {"label", [](WindowHarness& h) { return h.About()->contactLabel->text(); }, "聯絡方式：lunova@example.com"},
    {"button", [](WindowHarness& h) { return h->upgradeButton->text(); }, "軟體升級"},
    {"first tab", [](WindowHarness& h) { return h.TabCaption(QStringLiteral("TabSheet1")); }, "黃曆查詢"},
    {"择日 tab", [](WindowHarness& h) { return h.TabCaption(QStringLiteral("TabSheet4")); }, "擇日"},
    {"grid's clash", [](WindowHarness& h) { return GridCell(h, lunova::store::kChongColumn); }, "沖牛(乙丑)煞西"},
    {"grid's lunar date", [](WindowHarness& h) { return GridCell(h, lunova::app::kLunarColumn); }, "冬月廿四"},
    {"grid's title",
     [](WindowHarness& h) { return h->Query()->Results()->headerData(lunova::app::kLunarColumn, Qt::Horizontal).toString(); }, "農曆"},
    {"entry's clash line", [](WindowHarness& h) { return h->Query()->dayDetail->toPlainText().split(QLatin1Char('\n')).value(3); },
     "沖:沖牛(乙丑)煞西"},
    {"facts", [](WindowHarness& h) { return h->Query()->dayFacts->FactLabel(u"DayGod")->text(); }, nullptr},
    {"hour's tip", [](WindowHarness& h) { return h->Query()->dayFacts->hourLabels[1]->toolTip(); }, nullptr},
    {"glossary", [](WindowHarness& h) { return h.Glossary()->glossaryText->toPlainText().split(QLatin1Char('\n')).value(1); },
     "嫁娶：結婚典禮、迎親之日"},
    {"glossary's search", [](WindowHarness& h) { return h.Glossary()->glossarySearch->placeholderText(); }, "查詢名詞或釋義"},
    {"accessible name", [](WindowHarness& h) { return Choosing(h)->fromEdit->accessibleName(); }, "擇日：起始日期"},
    {"placeholder", [](WindowHarness& h) { return Choosing(h)->activityFilter->placeholderText(); }, "宜：輸入篩選，回車勾選"},
    {"tip", [](WindowHarness& h) { return Choosing(h)->daysOffBox->toolTip(); }, "法定假日"},
    {"check box", [](WindowHarness& h) { return Choosing(h)->animalBoxes[6]->text(); }, "馬"},
    {"activity", [](WindowHarness& h) { return Activity(Choosing(h), QStringLiteral("纳财"))->text(); }, "納財"},
    {"status", [](WindowHarness& h) { return Choosing(h)->statusLabel->text(); }, nullptr},
    {"择日 list's title", [](WindowHarness& h) { return Choosing(h)->dayGrid->model()->headerData(2, Qt::Horizontal).toString(); },
     "農曆"},
    {"择日 list's day", [](WindowHarness& h) { return Choosing(h)->dayGrid->model()->index(0, 2).data().toString(); }, nullptr},
    {"择日 entry", [](WindowHarness& h) { return Choosing(h)->dayDetail->toPlainText(); }, nullptr},
    {"月历 cell", [](WindowHarness& h) { return Month(h)->monthGrid->currentIndex().data(MonthGridModel::CellTextRole).toString(); },
     "春節"},
    {"月历 cell read out",
     [](WindowHarness& h) { return Month(h)->monthGrid->currentIndex().data(Qt::AccessibleTextRole).toString(); }, "農曆正月初一 春節"},
    {"月历 card", [](WindowHarness& h) { return Month(h)->dayCard->toPlainText(); }, "農曆正月初一"},
    {"月历 status", [](WindowHarness& h) { return Month(h)->monthStatus->text(); }, nullptr},
    {"lunar month", [](WindowHarness& h) { return Month(h)->lunarButton->Picker()->lunarMonthBox->itemText(0); }, "正月"},
};

// The window on 2013-01-05, its 择日 page listing that month's wedding days
// and its 月历 page on 春节 2024.
void ShowExampleDays(WindowHarness& h) {
    h.PickDay(2013, 1, 5);
    ChooseDayPage* page = Choosing(h);
    Activity(page, QStringLiteral("嫁娶"))->setCheckState(Qt::Checked);
    Month(h)->SelectDay(std::chrono::sys_days{std::chrono::year{2024} / 2 / 10});
}

// The text of a printed PDF, with the ideographic blank as pdftotext gives it: a plain one.
QString PrintedText(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

QStringList Read(WindowHarness& h) {
    QStringList texts;
    for (const ShownText& text : kShownTexts) texts << text.read(h);
    return texts;
}

}  // namespace

class ScriptTest : public QObject {
    Q_OBJECT

private slots:
    // Four choices, each in its own characters; a first run in a Simplified
    // locale shows Simplified and opens no converter.
    void offersTheScriptsOpenCCHas() {
        const int opened = lunova::app::WindowScript::Instance().OpenedConverters();
        WindowHarness h;
        QCOMPARE(lunova::app::WindowScript::Instance().OpenedConverters(), opened);
        QStringList captions;
        for (int i = 0; i < h->scriptBox->count(); ++i) {
            captions << h->scriptBox->itemText(i);
            QCOMPARE(static_cast<Script>(h->scriptBox->itemData(i).toInt()), lunova::present::Scripts()[i].script);
        }
        QCOMPARE(captions, (QStringList{"简体", "繁體", "繁體（香港）", "繁體（台灣）"}));
        QCOMPARE(ShownScript(h), Script::Simplified);
        QCOMPARE(h->scriptLabel->buddy(), h->scriptBox);
        // Switched, the choices keep naming themselves in their own characters.
        ChooseScript(h, Script::Taiwan);
        QCOMPARE(h->scriptBox->itemText(0), QStringLiteral("简体"));
    }

    // Each text the user reads changes at once, and switching back restores the
    // Simplified originals exactly.
    void switchingChangesEveryTextAndBack_data() {
        QTest::addColumn<int>("script");
        QTest::newRow("繁體") << static_cast<int>(Script::Traditional);
        QTest::newRow("繁體（香港）") << static_cast<int>(Script::HongKong);
        QTest::newRow("繁體（台灣）") << static_cast<int>(Script::Taiwan);
    }
    void switchingChangesEveryTextAndBack() {
        QFETCH(int, script);
        WindowHarness h;
        QVERIFY(h.Show());
        ShowExampleDays(h);
        Choosing(h)->findButton->click();
        const QStringList simplified = Read(h);

        ChooseScript(h, static_cast<Script>(script));
        const QStringList traditional = Read(h);
        // The window's own texts come from the tables built in: OpenCC stays closed.
        QVERIFY(lunova::app::WindowScript::Instance().Converter());
        QVERIFY(!lunova::app::WindowScript::Instance().Converter()->OpenedOpenCC());
        for (std::size_t i = 0; i < std::size(kShownTexts); ++i) {
            const ShownText& text = kShownTexts[i];
            const QString shown = traditional[static_cast<qsizetype>(i)];
            QVERIFY2(!shown.isEmpty(), text.where);
            if (text.taiwan && script == static_cast<int>(Script::Taiwan))
                QVERIFY2(shown.contains(QString::fromUtf8(text.taiwan)), qPrintable(QStringLiteral("%1: %2").arg(text.where, shown)));
            // The clash is 沖, whichever Traditional script.
            QVERIFY2(!shown.contains(QStringLiteral("衝")), qPrintable(QStringLiteral("%1: %2").arg(text.where, shown)));
        }
        QVERIFY(traditional != simplified);
        QVERIFY(traditional.filter(QStringLiteral("沖")).size() >= 2);

        ChooseScript(h, Script::Simplified);
        QCOMPARE(Read(h), simplified);
    }

    // A name the user gave in characters the almanac never writes opens OpenCC,
    // once, and reads as OpenCC writes it; the window's texts still need none.
    void aNameBeyondTheTablesOpensOpenCC() {
        WindowHarness h;
        QVERIFY(h.Show());
        ChooseScript(h, Script::Traditional);
        const int opened = lunova::app::WindowScript::Instance().OpenedOpenCC();
        QCOMPARE(lunova::app::ShownUserText(QStringLiteral("冲浪")), QStringLiteral("衝浪"));
        QCOMPARE(lunova::app::WindowScript::Instance().OpenedOpenCC(), opened);
        QCOMPARE(lunova::app::ShownUserText(QStringLiteral("龟兹乐舞")), QStringLiteral("龜茲樂舞"));
        QCOMPARE(lunova::app::WindowScript::Instance().OpenedOpenCC(), 1);
        ChooseScript(h, Script::Simplified);
    }

    // Searched in Traditional, the glossary finds what the Simplified word
    // finds and shows it in the script; so does a word pointed at in a day.
    void glossaryInTheScript() {
        WindowHarness h;
        ChooseScript(h, Script::Taiwan);
        h.Glossary()->glossarySearch->setText(QStringLiteral("結婚"));
        const QStringList lines = h.Glossary()->glossaryText->toPlainText().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("嫁娶：結婚典禮、迎親之日")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(!lines.filter(QStringLiteral("安葬")).size());
        QCOMPARE(lunova::app::TermTip(QStringLiteral("破屋")), QStringLiteral("破屋：拆除房屋或舊牆"));
        QCOMPARE(lunova::app::TermTip(QStringLiteral("諸事不宜")).left(5), QStringLiteral("諸事不宜："));
        ChooseScript(h, Script::Simplified);
        QVERIFY(h.Glossary()->glossaryText->toPlainText().contains(QStringLiteral("嫁娶：结婚典礼、迎亲之日")));
    }

    // A day shown after the switch is shown in the script too: the entry, the
    // facts, the card and a further person's row alike.
    void textsMadeLaterFollowTheScript() {
        WindowHarness h;
        QVERIFY(h.Show());
        ChooseScript(h, Script::Taiwan);
        h.PickDay(2013, 1, 5);
        QCOMPARE(h->Query()->dayDetail->toPlainText().split(QLatin1Char('\n')).value(3), QStringLiteral("沖:沖牛(乙丑)煞西"));
        Month(h)->SelectDay(std::chrono::sys_days{std::chrono::year{2024} / 2 / 10});
        QVERIFY(Month(h)->dayCard->toPlainText().contains(QStringLiteral("農曆正月初一")));
        ChooseDayPage* page = Choosing(h);
        page->byBirthBox->setChecked(true);
        page->birthDates->AddRow(QDate(1990, 6, 1));  // a 马's birthday
        QCOMPARE(page->birthDates->AnimalLabel(1)->text(), QStringLiteral("屬馬"));
        QCOMPARE(page->birthDates->RowButton(1)->toolTip(), QStringLiteral("去掉這個生日"));
        // Still the Simplified original underneath.
        ChooseScript(h, Script::Simplified);
        QCOMPARE(page->birthDates->AnimalLabel(1)->text(), QStringLiteral("属马"));
        QCOMPARE(h->Query()->dayDetail->toPlainText().split(QLatin1Char('\n')).value(3), QStringLiteral("冲:冲牛(乙丑)煞西"));
    }

    // What leaves the window is in its script too: the printed month, the
    // printed list of chosen days and the calendar file saved from it.
    void printedAndSavedInTheScript() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
        QTemporaryDir folder;
        WindowHarness h;
        h.printPath = folder.filePath(QStringLiteral("printed.pdf"));
        h.savePath = folder.filePath(QStringLiteral("chosen.ics"));
        QVERIFY(h.Show());
        ShowExampleDays(h);
        ChooseScript(h, Script::Taiwan);

        Month(h)->printButton->click();
        QVERIFY2(h.printTitles.value(0).startsWith(QStringLiteral("月曆 2024年2月　農曆臘月")), qPrintable(h.printTitles.value(0)));
        const QString month = PrintedText(h.printPath);
        QVERIFY2(month.startsWith(QStringLiteral("2024年2月 農曆臘月—正月 癸卯年—甲辰年")), qPrintable(month.left(80)));
        QVERIFY2(month.contains(QStringLiteral("\n春節\n")), qPrintable(month));
        QCOMPARE(lunova::testing::SimplifiedLeft(month), QString());

        ChooseDayPage* page = Choosing(h);
        page->findButton->click();
        QVERIFY(page->printButton->isEnabled());
        page->printButton->click();
        QVERIFY2(h.printTitles.value(1).startsWith(QStringLiteral("擇日　宜嫁娶")), qPrintable(h.printTitles.value(1)));
        const QString chosen = PrintedText(h.printPath);
        QVERIFY2(chosen.startsWith(QStringLiteral("擇日 宜嫁娶")), qPrintable(chosen.left(80)));
        QVERIFY2(chosen.contains(QStringLiteral("農曆")), qPrintable(chosen.left(200)));
        QCOMPARE(lunova::testing::SimplifiedLeft(chosen), QString());

        page->saveButton->click();
        QFile saved(h.savePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString calendar = QString::fromUtf8(saved.readAll());
        QVERIFY2(calendar.contains(QStringLiteral("\r\nSUMMARY:宜嫁娶 · ")), qPrintable(calendar.left(600)));
        QVERIFY2(calendar.contains(QStringLiteral("\r\nDESCRIPTION:公曆")), qPrintable(calendar.left(600)));
        QCOMPARE(lunova::testing::SimplifiedLeft(calendar), QString());
        QCOMPARE(h.errors, QStringList{});
        ChooseScript(h, Script::Simplified);
    }

    // The choice, and the 择日 page's choices made while it is shown, come back
    // with the next run.
    void rememberedAcrossRuns() {
        QTemporaryDir settings;
        {
            WindowHarness h(QString(), settings.path());
            ChooseScript(h, Script::HongKong);
            Choosing(h)->animalBoxes[6]->setChecked(true);  // 马, shown as 馬
            Activity(Choosing(h), QStringLiteral("开市"))->setCheckState(Qt::Checked);
        }
        WindowHarness h(QString(), settings.path());
        QCOMPARE(ShownScript(h), Script::HongKong);
        QCOMPARE(h.TabCaption(QStringLiteral("TabSheet1")), QStringLiteral("黃曆查詢"));
        QVERIFY(Choosing(h)->animalBoxes[6]->isChecked());
        QCOMPARE(Ticked(Choosing(h)), QStringList{QStringLiteral("开市")});
        ChooseScript(h, Script::Simplified);
    }

    // On a first run the user's locale chooses.
    void firstRunFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("script");
        QTest::newRow("zh_TW") << QLocale(QStringLiteral("zh_TW")) << static_cast<int>(Script::Taiwan);
        QTest::newRow("zh_HK") << QLocale(QStringLiteral("zh_HK")) << static_cast<int>(Script::HongKong);
        QTest::newRow("zh_MO") << QLocale(QStringLiteral("zh_MO")) << static_cast<int>(Script::HongKong);
        QTest::newRow("zh_CN") << QLocale(QStringLiteral("zh_CN")) << static_cast<int>(Script::Simplified);
        QTest::newRow("zh_SG") << QLocale(QStringLiteral("zh_SG")) << static_cast<int>(Script::Simplified);
        QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << static_cast<int>(Script::Simplified);
    }
    void firstRunFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(int, script);
        WindowHarness h(QString(), QString(), locale);
        QCOMPARE(static_cast<int>(ShownScript(h)), script);
        QCOMPARE(h.TabCaption(QStringLiteral("TabSheet1")) == QStringLiteral("黄历查询"), script == static_cast<int>(Script::Simplified));
        ChooseScript(h, Script::Simplified);
    }

    // An activity typed in Traditional characters finds what its Simplified
    // name finds, whichever script the window shows.
    void activityTypedInTraditional_data() {
        QTest::addColumn<int>("script");
        QTest::newRow("shown in 简体") << static_cast<int>(Script::Simplified);
        QTest::newRow("shown in 繁體") << static_cast<int>(Script::Traditional);
    }
    void activityTypedInTraditional() {
        QFETCH(int, script);
        WindowHarness h;
        QVERIFY(h.Show());
        ChooseScript(h, static_cast<Script>(script));

        // The 择日 filter: the list narrows to it, and Enter ticks it.
        ChooseDayPage* page = Choosing(h);
        h->pageTabs->setCurrentWidget(page);
        page->activityFilter->setFocus();
        page->activityFilter->setText(QStringLiteral("開市"));
        QVERIFY(!Activity(page, QStringLiteral("开市"))->isHidden());
        QVERIFY(Activity(page, QStringLiteral("开光"))->isHidden());
        QTest::keyClick(page->activityFilter, Qt::Key_Return);
        QCOMPARE(Ticked(page), QStringList{QStringLiteral("开市")});
        page->activityFilter->setText(QStringLiteral("喬遷"));  // an everyday word, 乔迁
        QTest::keyClick(page->activityFilter, Qt::Key_Return);
        QCOMPARE(Ticked(page), (QStringList{QStringLiteral("开市"), QStringLiteral("入宅"), QStringLiteral("移徙")}));

        // 标出宜 on the 月历 page marks the same days.
        MonthPage* month = Month(h);
        month->SelectDay(std::chrono::sys_days{std::chrono::year{2013} / 10 / 1});
        month->markActivityEdit->setText(QStringLiteral("开市"));
        const QStringList marked = Marks(month);
        QVERIFY(marked.contains(QString::number(static_cast<int>(lunova::app::DayMark::Suits))));
        month->markActivityEdit->setText(QStringLiteral("開市"));
        QCOMPARE(Marks(month), marked);

        // The query page's activity box.
        h.SearchActivity(QStringLiteral("2013"), QStringLiteral("10"), QStringLiteral("宜"), QStringLiteral("开市"));
        const QStringList found = h.Dates();
        h.SearchActivity(QStringLiteral("2013"), QStringLiteral("10"), QStringLiteral("宜"), QStringLiteral("開市"));
        QCOMPARE(h.Dates(), found);
        QVERIFY(found.size() < 31);
        QCOMPARE(h.notices, QStringList{});
        ChooseScript(h, Script::Simplified);
    }
};

QTEST_MAIN(ScriptTest)
#include "ScriptTest.moc"
