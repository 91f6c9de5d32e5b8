// The window as people drive it: Enter in the query boxes and on buttons, the
// wheel over inputs that have no focus, names for screen readers, and text
// that stays readable on a dark desktop.
#include "WindowHarness.h"
#include "ChooseDayPage.h"
#include "FactsPanel.h"

#include "VisualStyle.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using lunova::testing::WindowHarness;
using lunova::testing::Wheel;

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The control that has the focus: an editable box or a date picker has it in
// its line edit.
QWidget* FocusedControl() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->parentWidget() &&
        (qobject_cast<QComboBox*>(focused->parentWidget()) || qobject_cast<QAbstractSpinBox*>(focused->parentWidget())))
        return focused->parentWidget();
    return focused;
}

// What Tab reaches from the page's tab, in order, until it comes back to the
// tab. A date picker keeps the focus from section to section, a text with
// links from link to link; a control that keeps it longer ends the walk.
QList<QWidget*> TabWalk(QTabBar* tabs, Qt::Key key) {
    constexpr int kMostPressesInOne = 4;
    tabs->setFocus();
    QList<QWidget*> reached;
    int pressesInOne = 0;
    for (int press = 0; press < 200; ++press) {
        QWidget* before = FocusedControl();
        QTest::keyClick(QApplication::focusWidget(), key);
        QWidget* now = FocusedControl();
        if (now == tabs) break;
        pressesInOne = now == before ? pressesInOne + 1 : 0;
        if (pressesInOne == 0) reached << now;
        if (pressesInOne >= kMostPressesInOne) break;
    }
    return reached;
}

// Whatever Tab should reach on the page shown: every shown control that takes
// the focus by Tab and is not a part of another.
QList<QWidget*> TabStops(QWidget* form) {
    QList<QWidget*> stops;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != form) continue;
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() || qobject_cast<QTabBar*>(widget)) continue;
        if (QWidget* parent = widget->parentWidget();
            parent && (parent->focusProxy() == widget || qobject_cast<QAbstractSpinBox*>(parent)))
            continue;
        stops << widget;
    }
    return stops;
}

// Every control a screen reader finds below `face` (a list's cells are none).
void CollectFaces(QAccessibleInterface* face, QObjectList& found) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child || !child->object()) continue;
        found << child->object();
        CollectFaces(child, found);
    }
}

double Luminance(QRgb c) { return (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)) / 255.0; }

// The largest difference in luminance between any pixel and the most common one, the background.
double Contrast(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    double contrast = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, std::abs(Luminance(it.key()) - Luminance(background)));
    return contrast;
}

}  // namespace

class DrivingTest : public QObject {
    Q_OBJECT

private slots:
    void enterInABoxRunsItsQuery_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("rows");
        QTest::newRow("year") << "ComboBox_Y" << 31;
        QTest::newRow("month") << "ComboBox_M" << 31;
        QTest::newRow("activity") << "ComboBoxYJ" << 10;
    }
    void enterInABoxRunsItsQuery() {
        QFETCH(QString, box);
        QFETCH(int, rows);
        WindowHarness h;
        QVERIFY(h.Show());
        h->Query()->yearBox->setEditText(QStringLiteral("2013"));
        h->Query()->monthBox->setEditText(QStringLiteral("10"));
        h->Query()->yiJiBox->setCurrentIndex(0);  // 宜
        h->Query()->activityBox->setEditText(QStringLiteral("嫁娶"));
        auto* combo = h->findChild<QComboBox*>(box);
        combo->setFocus();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(h.Rows(), rows);
        QVERIFY(h.DateAt(0).startsWith(QStringLiteral("2013/10/")));
        QCOMPARE(h.notices, QStringList{});
    }

    void enterOnAFocusedButtonPressesIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterOnAFocusedButtonPressesIt() {
        QFETCH(int, key);
        WindowHarness h;
        QVERIFY(h.Show());
        h->Query()->yearBox->setEditText(QStringLiteral("2014"));
        h->Query()->monthBox->setEditText(QStringLiteral("2"));
        h->Query()->monthSearchButton->setFocus();
        QTest::keyClick(h->Query()->monthSearchButton, Qt::Key(key));
        QCOMPARE(h.Rows(), 28);
        QCOMPARE(h.DateAt(0), QStringLiteral("2014/2/1"));
        h->onlineButton->setFocus();
        QTest::keyClick(h->onlineButton, Qt::Key(key));
        QCOMPARE(h.urls.size(), 1);
    }

    // The wheel over a picker or list changes its value only once it has the focus.
    void wheelOverAnUnfocusedInputChangesNothing() {
        WindowHarness h;
        QVERIFY(h.Show());
        h->Query()->resultGrid->setFocus();
        const QDate date = h->Query()->dayPicker->date();
        const QString year = h->Query()->yearBox->currentText();
        const QString month = h->Query()->monthBox->currentText();
        const int rows = h.Rows();
        for (int i = 0; i < 3; ++i) {
            Wheel(h->Query()->dayPicker, 120);
            Wheel(h->Query()->yearBox, -120);
            Wheel(h->Query()->monthBox, -120);
            Wheel(h->Query()->yiJiBox, -120);
            Wheel(h->Query()->activityBox, -120);
        }
        QCOMPARE(h->Query()->dayPicker->date(), date);
        QCOMPARE(h->Query()->yearBox->currentText(), year);
        QCOMPARE(h->Query()->monthBox->currentText(), month);
        QCOMPARE(h->Query()->yiJiBox->currentText(), QString());
        QCOMPARE(h->Query()->activityBox->currentText(), QString());
        QCOMPARE(h.Rows(), rows);  // no query ran
        QVERIFY(h->Query()->resultGrid->hasFocus());

        // With the focus, the wheel is the picker's again.
        h->Query()->dayPicker->setFocus();
        QVERIFY(h->Query()->dayPicker->hasFocus());
        Wheel(h->Query()->dayPicker, -120);
        QVERIFY(h->Query()->dayPicker->date() != date);
    }

    // Every control a user can reach has a name to be read out; the two 查询 buttons differ.
    void everyControlHasAnAccessibleName() {
        WindowHarness h;
        QVERIFY(h.Show());
        for (int page = 0; page < h->pageTabs->count(); ++page) {
            h->pageTabs->setCurrentIndex(page);
            for (QWidget* widget : h->findChildren<QWidget*>()) {
                if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
                if (widget->parentWidget() && widget->parentWidget()->focusProxy() == widget) continue;
                // An empty fact has nothing to read until a day is shown.
                if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().isEmpty()) continue;
                QVERIFY2(!AccessibleName(widget).isEmpty(),
                         qPrintable(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()));
            }
        }
        QVERIFY(AccessibleName(h->Query()->monthSearchButton) != AccessibleName(h->Query()->activitySearchButton));
        QVERIFY(AccessibleName(h->Query()->yearBox) != AccessibleName(h->Query()->monthBox));
    }

    // A screen reader says a box's caption as its name and its content as its
    // value: on Linux Qt would give a combo box its value as its name, so the
    // window's own face names it; the label that has it as buddy and the line
    // edit that takes the focus in an editable box carry the caption too.
    void boxesAreNamedByTheirCaptions() {
        WindowHarness h;
        QVERIFY(h.Show());
        h.SearchActivity(QStringLiteral("2013"), QStringLiteral("10"), QStringLiteral("宜"), QStringLiteral("嫁娶"));
        const struct {
            QComboBox* box;
            QString caption;
            QString value;
            QString label;  // the caption shown beside it, or else one of its own
        } boxes[] = {
            {h->Query()->yearBox, QStringLiteral("按月查看：年"), QStringLiteral("2013"), QStringLiteral("按月查看：年")},
            {h->Query()->monthBox, QStringLiteral("按月查看：月"), QStringLiteral("10"), QStringLiteral("按月查看：月")},
            {h->Query()->yiJiBox, QStringLiteral("按宜忌查询：宜或忌"), QStringLiteral("宜"), QStringLiteral("按宜忌查询：宜或忌")},
            {h->Query()->activityBox, QStringLiteral("按宜忌查询：事项"), QStringLiteral("嫁娶"), QStringLiteral("按宜忌查询：事项")},
            {h->scriptBox, QStringLiteral("文字：简体或繁体"), QStringLiteral("简体"), QStringLiteral("文字")},
            {h->regionBox, QStringLiteral("假日：中国大陆、香港或台湾"), QStringLiteral("中国大陆"), QStringLiteral("假日")},
        };
        for (const auto& b : boxes) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b.box);
            // Its own name, which AT-SPI reads, and the label's relation.
            QCOMPARE(face->text(QAccessible::Name), b.caption);
            QCOMPARE(face->role(), QAccessible::ComboBox);
            QStringList labels;
            for (const auto& [label, relation] : face->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
            QCOMPARE(labels, QStringList{b.label});
            QCOMPARE(face->text(QAccessible::Value), b.value);
            if (b.box->isEditable()) QCOMPARE(AccessibleName(b.box->lineEdit()), b.caption);
        }
        // The facts are read as they stand, not by their captions alone (the
        // kept date's countdown is hidden while none is kept).
        for (QLabel* fact : h->Query()->dayFacts->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label_(?!Hour)")))) {
            if (fact->isHidden()) continue;
            QVERIFY2(!fact->text().isEmpty(), qPrintable(fact->objectName()));
            QCOMPARE(AccessibleName(fact), fact->text());
        }
    }

    // Tab runs through every page and the bottom row and back to the page's
    // tab, reaching every control once and sticking in none; the bottom row
    // from left to right; Shift+Tab walks the same way back.
    void tabRunsThroughEveryPage_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("黄历查询") << "TabSheet1";
        QTest::newRow("黄历解释") << "TabSheet3";
        QTest::newRow("关于我们") << "TabSheet2";
        QTest::newRow("择日") << "TabSheet4";
        QTest::newRow("月历") << "TabSheet5";
        QTest::newRow("纪念日") << "keptDatesPage";
    }
    void tabRunsThroughEveryPage() {
        QFETCH(QString, page);
        WindowHarness h;
        QVERIFY(h.Show());
        QVERIFY(QTest::qWaitForWindowActive(&h.window()));
        QVERIFY(h.OpenPage(page));
        QTabBar* tabs = h->pageTabs->tabBar();
        const QList<QWidget*> forth = TabWalk(tabs, Qt::Key_Tab);
        QVERIFY2(!forth.isEmpty() && FocusedControl() == tabs, qPrintable(forth.value(forth.size() - 1)->objectName()));
        QStringList names;
        for (QWidget* w : forth) names << w->objectName() + QLatin1Char(':') + w->metaObject()->className();
        QCOMPARE(QSet<QWidget*>(forth.cbegin(), forth.cend()).size(), forth.size());
        for (QWidget* stop : TabStops(&h.window()))
            QVERIFY2(forth.contains(stop), qPrintable(stop->objectName() + QLatin1Char(' ') + stop->metaObject()->className() +
                                                      QStringLiteral(" not among ") + names.join(QLatin1Char(' '))));
        const QList<QWidget*> row = {h->scriptBox, h->regionBox, h->trayAtLoginBox, h->onlineButton, h->upgradeButton,
                                     h->quitButton};
        QCOMPARE(forth.mid(forth.size() - row.size()), row);
        QList<QWidget*> back = TabWalk(tabs, Qt::Key_Backtab);
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, forth);
    }

    // The almanac's texts, the glossary and the About page's are read,
    // selected and copied, never changed by typing; Tab goes on from them.
    void almanacTextsAreReadOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        QTest::newRow("entry") << "Memo_Info" << "TabSheet1";
        QTest::newRow("glossary") << "Memo2" << "TabSheet3";
        QTest::newRow("version") << "Edit_SoftVer" << "TabSheet2";
        QTest::newRow("release notes") << "Memo1" << "TabSheet2";
        QTest::newRow("择日 entry") << "Memo_Day" << "TabSheet4";
    }
    void almanacTextsAreReadOnly() {
        QFETCH(QString, name);
        QFETCH(QString, page);
        WindowHarness h;
        QVERIFY(h.Show());
        QVERIFY(QTest::qWaitForWindowActive(&h.window()));
        QVERIFY(h.OpenPage(page));
        if (page == QStringLiteral("TabSheet4")) {  // a day found and shown
            h.Choose()->findButton->click();
            QTRY_VERIFY(h.Choose()->dayGrid->model()->rowCount() > 0);
            h.Choose()->dayGrid->setCurrentIndex(h.Choose()->dayGrid->model()->index(0, 0));
        }
        auto* text = h->findChild<QWidget*>(name);
        const auto content = [text] {
            if (auto* line = qobject_cast<QLineEdit*>(text)) return line->text();
            return qobject_cast<QPlainTextEdit*>(text)->toPlainText();
        };
        const QString before = content();
        QVERIFY(!before.isEmpty());
        text->setFocus();
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(text, QStringLiteral("x1 "));
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(content(), before);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(content(), before);
        QVERIFY(QApplication::focusWidget() != text);
    }

    // A control that is never shown is not there for a screen reader.
    void hiddenControlsAreNotExposed() {
        WindowHarness h;
        QVERIFY(h.Show());
        QObjectList found;
        CollectFaces(QAccessible::queryAccessibleInterface(&h.window()), found);
        QVERIFY(found.contains(h->quitButton));
        QVERIFY(!found.contains(h->Query()->arrangeColumnsButton));
        QVERIFY(!found.contains(h->Query()->monthText));
        QVERIFY(h->Query()->arrangeColumnsButton->isHidden());
    }

    // Every button a screen reader finds says what it does, the clear buttons
    // inside the text boxes included, on whichever page it stands.
    void everyButtonAScreenReaderFindsHasAName() {
        WindowHarness h;
        QVERIFY(h.Show());
        QObjectList found;
        CollectFaces(QAccessible::queryAccessibleInterface(&h.window()), found);
        for (QObject* object : found) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
            if (face->role() != QAccessible::Button) continue;
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(),
                     qPrintable(object->objectName() + QLatin1Char(' ') + object->metaObject()->className()));
        }
    }

    // A date picker's value is the date it shows, its description the date
    // in words, also when the date is set with its signals blocked, as at
    // start-up; it offers no value as a number, which for a date reads 0.
    void datePickersReportTheirDate() {
        WindowHarness h;
        QVERIFY(h.Show());
        for (QDateEdit* picker : {h->Query()->dayPicker, h.Choose()->fromEdit, h.Choose()->toEdit}) {
            {
                const QSignalBlocker fromCode(picker);
                picker->setDate(QDate(2024, 2, 10));
            }
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picker);
            QCOMPARE(face->text(QAccessible::Value), QStringLiteral("2024/2/10"));
            QCOMPARE(face->text(QAccessible::Description), QStringLiteral("2024年2月10日 星期六"));
            QVERIFY(!face->text(QAccessible::Name).isEmpty());
            QVERIFY(!face->valueInterface());
            QAccessibleTextInterface* text = face->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("2024/2/10"));
            QVERIFY(face->state().editable);
            picker->setDate(QDate(2025, 1, 1));
            QCOMPARE(face->text(QAccessible::Value), QStringLiteral("2025/1/1"));
            QCOMPARE(face->text(QAccessible::Description), QStringLiteral("2025年1月1日 星期三"));
        }
    }

    // On a dark desktop palette the light "Sky" surfaces keep dark text.
    void readableUnderADarkPalette() {
        const QPalette original = QApplication::palette();
        QPalette dark;
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            dark.setColor(role, QColor(0x20, 0x20, 0x20));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
        QApplication::setPalette(dark);
        QVERIFY(lunova::app::ApplyStyle(QStringLiteral("Sky"), [](auto, const QString&) {}));
        {
            WindowHarness h;
            QVERIFY(h.Show());
            // As drawn on the window, over whatever its parents paint behind it.
            for (QWidget* widget : QList<QWidget*>{h->Query()->queryHeadings, h.About()->nameLabel, h->Query()->dayDetail}) {
                h->pageTabs->setCurrentWidget(widget == h.About()->nameLabel ? static_cast<QWidget*>(h.About()) : h->Query());
                QRect area(widget->mapTo(&h.window(), QPoint(0, 0)), widget->size());
                if (widget == h->Query()->queryHeadings) area.setWidth(52);  // 按日查看 alone: the query controls stand over the rest
                QVERIFY2(Contrast(h->grab(area).toImage()) > 0.4, qPrintable(widget->objectName()));
            }
        }
        qApp->setStyleSheet(QString());
        QApplication::setPalette(original);
    }
};

QTEST_MAIN(DrivingTest)
#include "DrivingTest.moc"
