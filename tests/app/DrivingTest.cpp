// The window as people drive it: Enter in the query boxes and on buttons, the
// wheel over inputs that have no focus, names for screen readers, and text
// that stays readable on a dark desktop.
#include "FormHarness.h"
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

using lunova::testing::FormHarness;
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
        FormHarness h;
        QVERIFY(h.Show());
        h->ComboBox_Y->setEditText(QStringLiteral("2013"));
        h->ComboBox_M->setEditText(QStringLiteral("10"));
        h->ComboBox_YIjI->setCurrentIndex(0);  // 宜
        h->ComboBoxYJ->setEditText(QStringLiteral("嫁娶"));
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
        FormHarness h;
        QVERIFY(h.Show());
        h->ComboBox_Y->setEditText(QStringLiteral("2014"));
        h->ComboBox_M->setEditText(QStringLiteral("2"));
        h->Button_Search->setFocus();
        QTest::keyClick(h->Button_Search, Qt::Key(key));
        QCOMPARE(h.Rows(), 28);
        QCOMPARE(h.DateAt(0), QStringLiteral("2014/2/1"));
        h->Button_Web->setFocus();
        QTest::keyClick(h->Button_Web, Qt::Key(key));
        QCOMPARE(h.urls.size(), 1);
    }

    // The wheel over a picker or list changes its value only once it has the focus.
    void wheelOverAnUnfocusedInputChangesNothing() {
        FormHarness h;
        QVERIFY(h.Show());
        h->DBGrid1->setFocus();
        const QDate date = h->DateTimePicker1->date();
        const QString year = h->ComboBox_Y->currentText();
        const QString month = h->ComboBox_M->currentText();
        const int rows = h.Rows();
        for (int i = 0; i < 3; ++i) {
            Wheel(h->DateTimePicker1, 120);
            Wheel(h->ComboBox_Y, -120);
            Wheel(h->ComboBox_M, -120);
            Wheel(h->ComboBox_YIjI, -120);
            Wheel(h->ComboBoxYJ, -120);
        }
        QCOMPARE(h->DateTimePicker1->date(), date);
        QCOMPARE(h->ComboBox_Y->currentText(), year);
        QCOMPARE(h->ComboBox_M->currentText(), month);
        QCOMPARE(h->ComboBox_YIjI->currentText(), QString());
        QCOMPARE(h->ComboBoxYJ->currentText(), QString());
        QCOMPARE(h.Rows(), rows);  // no query ran
        QVERIFY(h->DBGrid1->hasFocus());

        // With the focus, the wheel is the picker's again.
        h->DateTimePicker1->setFocus();
        QVERIFY(h->DateTimePicker1->hasFocus());
        Wheel(h->DateTimePicker1, -120);
        QVERIFY(h->DateTimePicker1->date() != date);
    }

    // Every control a user can reach has a name to be read out; the two 查询 buttons differ.
    void everyControlHasAnAccessibleName() {
        FormHarness h;
        QVERIFY(h.Show());
        for (int page = 0; page < h->PageControl1->count(); ++page) {
            h->PageControl1->setCurrentIndex(page);
            for (QWidget* widget : h->findChildren<QWidget*>()) {
                if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
                if (widget->parentWidget() && widget->parentWidget()->focusProxy() == widget) continue;
                // An empty fact has nothing to read until a day is shown.
                if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().isEmpty()) continue;
                QVERIFY2(!AccessibleName(widget).isEmpty(),
                         qPrintable(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()));
            }
        }
        QVERIFY(AccessibleName(h->Button_Search) != AccessibleName(h->Button1));
        QVERIFY(AccessibleName(h->ComboBox_Y) != AccessibleName(h->ComboBox_M));
    }

    // A screen reader says a box's caption as its name and its content as its
    // value: on Linux Qt would give a combo box its value as its name, so the
    // window's own face names it; the label that has it as buddy and the line
    // edit that takes the focus in an editable box carry the caption too.
    void boxesAreNamedByTheirCaptions() {
        FormHarness h;
        QVERIFY(h.Show());
        h.SearchActivity(QStringLiteral("2013"), QStringLiteral("10"), QStringLiteral("宜"), QStringLiteral("嫁娶"));
        const struct {
            QComboBox* box;
            QString caption;
            QString value;
            QString label;  // the caption shown beside it, or else one of its own
        } boxes[] = {
            {h->ComboBox_Y, QStringLiteral("按月查看：年"), QStringLiteral("2013"), QStringLiteral("按月查看：年")},
            {h->ComboBox_M, QStringLiteral("按月查看：月"), QStringLiteral("10"), QStringLiteral("按月查看：月")},
            {h->ComboBox_YIjI, QStringLiteral("按宜忌查询：宜或忌"), QStringLiteral("宜"), QStringLiteral("按宜忌查询：宜或忌")},
            {h->ComboBoxYJ, QStringLiteral("按宜忌查询：事项"), QStringLiteral("嫁娶"), QStringLiteral("按宜忌查询：事项")},
            {h->ComboBox_Script, QStringLiteral("文字：简体或繁体"), QStringLiteral("简体"), QStringLiteral("文字")},
            {h->ComboBox_Region, QStringLiteral("假日：中国大陆、香港或台湾"), QStringLiteral("中国大陆"), QStringLiteral("假日")},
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
        for (QLabel* fact : h->FactsPanel1->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label_(?!Hour)")))) {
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
        FormHarness h;
        QVERIFY(h.Show());
        QVERIFY(QTest::qWaitForWindowActive(&h.form()));
        QVERIFY(h.OpenPage(page));
        QTabBar* tabs = h->PageControl1->tabBar();
        const QList<QWidget*> forth = TabWalk(tabs, Qt::Key_Tab);
        QVERIFY2(!forth.isEmpty() && FocusedControl() == tabs, qPrintable(forth.value(forth.size() - 1)->objectName()));
        QStringList names;
        for (QWidget* w : forth) names << w->objectName() + QLatin1Char(':') + w->metaObject()->className();
        QCOMPARE(QSet<QWidget*>(forth.cbegin(), forth.cend()).size(), forth.size());
        for (QWidget* stop : TabStops(&h.form()))
            QVERIFY2(forth.contains(stop), qPrintable(stop->objectName() + QLatin1Char(' ') + stop->metaObject()->className() +
                                                      QStringLiteral(" not among ") + names.join(QLatin1Char(' '))));
        const QList<QWidget*> row = {h->ComboBox_Script, h->ComboBox_Region, h->CheckBox_Tray, h->Button_Web, h->Button_Updata,
                                     h->Button_Close};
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
        FormHarness h;
        QVERIFY(h.Show());
        QVERIFY(QTest::qWaitForWindowActive(&h.form()));
        QVERIFY(h.OpenPage(page));
        if (page == QStringLiteral("TabSheet4")) {  // a day found and shown
            h->TabSheet4->Button_Find->click();
            QTRY_VERIFY(h->TabSheet4->Grid_Days->model()->rowCount() > 0);
            h->TabSheet4->Grid_Days->setCurrentIndex(h->TabSheet4->Grid_Days->model()->index(0, 0));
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
        FormHarness h;
        QVERIFY(h.Show());
        QObjectList found;
        CollectFaces(QAccessible::queryAccessibleInterface(&h.form()), found);
        QVERIFY(found.contains(h->Button_Close));
        QVERIFY(!found.contains(h->Button_PaiLie));
        QVERIFY(!found.contains(h->EditDATE));
        QVERIFY(h->Button_PaiLie->isHidden());
    }

    // Every button a screen reader finds says what it does, the clear buttons
    // inside the text boxes included, on whichever page it stands.
    void everyButtonAScreenReaderFindsHasAName() {
        FormHarness h;
        QVERIFY(h.Show());
        QObjectList found;
        CollectFaces(QAccessible::queryAccessibleInterface(&h.form()), found);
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
        FormHarness h;
        QVERIFY(h.Show());
        for (QDateEdit* picker : {h->DateTimePicker1, h->TabSheet4->DateEdit_From, h->TabSheet4->DateEdit_To}) {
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
            FormHarness h;
            QVERIFY(h.Show());
            // As drawn on the window, over whatever its parents paint behind it.
            for (QWidget* widget : QList<QWidget*>{h->Label7, h->Label1, h->Memo_Info}) {
                h->PageControl1->setCurrentWidget(widget == h->Label1 ? h->TabSheet2 : h->TabSheet1);
                QRect area(widget->mapTo(&h.form(), QPoint(0, 0)), widget->size());
                if (widget == h->Label7) area.setWidth(52);  // 按日查看 alone: the query controls stand over the rest
                QVERIFY2(Contrast(h->grab(area).toImage()) > 0.4, qPrintable(widget->objectName()));
            }
        }
        qApp->setStyleSheet(QString());
        QApplication::setPalette(original);
    }
};

QTEST_MAIN(DrivingTest)
#include "DrivingTest.moc"
