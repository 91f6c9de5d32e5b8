// The window under a larger desktop font, as a desktop gives one to its item
// views and labels: before the window opens, or while it is open. The rows
// grow to the font, and the 择日 page's columns and activities to their texts,
// and the facts keep their panel's type, so that nothing is cut or overprinted.
#include "WindowHarness.h"

#include "ChooseDayPage.h"
#include "FactsPanel.h"
#include "FixedPitchLabel.h"
#include "Fonts.h"
#include "MonthCellDelegate.h"
#include "MonthGridModel.h"
#include "MonthPage.h"
#include "TableFit.h"
#include "VisualStyle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using lunova::app::ChooseDayPage;
using lunova::testing::WindowHarness;

namespace {

constexpr int kLargePixels = 24;

// Every page, by its tab's caption and its object name, in the tabs' order.
struct NamedPage {
    const char* caption;
    QString page;
};
const NamedPage kPages[] = {{"黄历查询", QStringLiteral("TabSheet1")}, {"黄历解释", QStringLiteral("TabSheet3")},
                            {"关于我们", QStringLiteral("TabSheet2")}, {"择日", QStringLiteral("TabSheet4")},
                            {"月历", QStringLiteral("TabSheet5")},     {"纪念日", QStringLiteral("keptDatesPage")}};

void SetItemViewFont(const QFont& font) { QApplication::setFont(font, "QAbstractItemView"); }

QFont LargeFont() {
    QFont font = QApplication::font();
    font.setPixelSize(kLargePixels);
    return font;
}

// The desktop's font at 18 points, as a desktop sets it for the whole application.
QFont EighteenPoints() {
    QFont font = QApplication::font();
    font.setPointSize(18);
    return font;
}

// The controls that show a text of their own, as they stand on the screen.
QList<QWidget*> TextsShown(QWidget* page) {
    QList<QWidget*> texts;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0) continue;
        const bool own = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractSpinBox*>(w) ||
                         (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
                          !qobject_cast<QAbstractSpinBox*>(w->parentWidget()));
        // What scrolls in a view may pass under its neighbours; the view is what counts.
        bool scrolled = false;
        for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
            if (p->objectName() == QLatin1String("qt_scrollarea_viewport")) scrolled = true;
        if (own && !scrolled) texts << w;
    }
    return texts;
}

QRect OnWindow(const QWidget* w, const QRect& part) { return part.translated(w->mapTo(w->window(), QPoint(0, 0))); }

// What of a control bears text, on the window: the headings of a label that
// parts them by blanks, else the whole control.
struct TextPlace {
    const QWidget* control;
    QString name;
    QRect rect;
};

QList<TextPlace> TextPlaces(const QList<QWidget*>& controls) {
    QList<TextPlace> places;
    for (const QWidget* w : controls) {
        if (const auto* headings = qobject_cast<const lunova::app::FixedPitchLabel*>(w)) {
            const QList<QRect> runs = headings->Runs();
            for (qsizetype i = 0; i < runs.size(); ++i)
                places.append({w, QStringLiteral("%1 heading %2").arg(w->objectName()).arg(i + 1), OnWindow(w, runs[i])});
        } else {
            places.append({w, w->objectName(), OnWindow(w, w->rect())});
        }
    }
    return places;
}

ChooseDayPage* ChoosePage(WindowHarness& h) { return h.Page<ChooseDayPage>(QStringLiteral("TabSheet4")); }

// The wedding days of December 2026, whose dates are the widest the page writes.
void FindWeddingDays(ChooseDayPage* page) {
    page->fromEdit->setDate(QDate(2026, 12, 1));
    page->toEdit->setDate(QDate(2026, 12, 31));
    page->activityList->findItems(QStringLiteral("嫁娶"), Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    QTest::mouseClick(page->findButton, Qt::LeftButton);
}

// The size of the font of every control of a page, on the screen.
QStringList FontSizes(QWidget* page) {
    QStringList sizes;
    for (const QWidget* w : QList<QWidget*>{page} + page->findChildren<QWidget*>())
        sizes << QStringLiteral("%1 %2: font %3")
                     .arg(QString::fromUtf8(w->metaObject()->className()), w->objectName())
                     .arg(QFontInfo(w->font()).pixelSize());
    return sizes;
}

// What fitting to a font sets on a page, control by control: the least and
// largest sizes, and for the lists their cells and the rows' heights their
// fitting sets (Qt's own, which follow the style, are left to it, as are its
// scroll areas' inner parts).
QStringList FittedSizes(QWidget* page) {
    QStringList fitted;
    for (QWidget* w : QList<QWidget*>{page} + page->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
        QString line = QStringLiteral("%1 %2: at least %3x%4, at most %5x%6")
                           .arg(QString::fromUtf8(w->metaObject()->className()), w->objectName())
                           .arg(w->minimumWidth()).arg(w->minimumHeight())
                           .arg(w->maximumWidth()).arg(w->maximumHeight());
        if (const auto* table = qobject_cast<const QTableView*>(w); table && table->findChild<lunova::app::TableFit*>())
            line += QStringLiteral(", rows %1").arg(table->verticalHeader()->defaultSectionSize());
        if (const auto* list = qobject_cast<const QListWidget*>(w))
            line += QStringLiteral(", cells %1x%2").arg(list->gridSize().width()).arg(list->gridSize().height());
        fitted << line;
    }
    return fitted;
}

}  // namespace

class LargeFontTest : public QObject {
    Q_OBJECT

private slots:
    // Styled as the window runs: the style sheet changes how fonts pass to the controls.
    void initTestCase() { QVERIFY(lunova::app::ApplyStyle(QStringLiteral("Sky"))); }
    void init() { designFont_ = QApplication::font(); }
    void cleanup() {
        QApplication::setFont(designFont_);
        SetItemViewFont(QApplication::font());
        QApplication::setFont(QApplication::font(), "QLabel");
    }

    // With an 18-point desktop font, on every page and on the bottom row, no
    // text stands over another or beyond the window, nor is cut short, set
    // before the window opens or while it is open; as the window opens, and
    // filling a screen 1280 pixels wide, which it fits.
    void noTextOverAnotherAt18Points_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("whileOpen");
        QTest::addColumn<QSize>("screen");
        for (const auto& [caption, page] : kPages) {
            QTest::addRow("%s, font set before", caption) << page << false << QSize();
            QTest::addRow("%s, font set while open", caption) << page << true << QSize();
            QTest::addRow("%s, font set before, 1280x1024", caption) << page << false << QSize(1280, 1024);
            QTest::addRow("%s, font set while open, 1280x1024", caption) << page << true << QSize(1280, 1024);
        }
    }
    void noTextOverAnotherAt18Points() {
        QFETCH(QString, page);
        QFETCH(bool, whileOpen);
        QFETCH(QSize, screen);
        if (!whileOpen) QApplication::setFont(EighteenPoints());
        WindowHarness h;
        QVERIFY(h.Show());
        if (whileOpen) QApplication::setFont(EighteenPoints());
        QVERIFY(h.OpenPage(page));
        QTest::qWait(50);  // the window is fitted to the font after every control has taken it
        // A page fitted anew may need a larger window, which takes a few turns of the event loop.
        QTRY_VERIFY(h->size() == h->size().expandedTo(h->minimumSizeHint()));
        QTest::qWait(20);
        if (screen.isValid()) {
            // The frame a window manager draws takes a few pixels of the screen.
            const QSize inFrame = screen - QSize(16, 48);
            h->resize(inFrame);
            QTest::qWait(20);
            QVERIFY2(h->width() <= inFrame.width() && h->height() <= inFrame.height(),
                     qPrintable(QStringLiteral("the window needs %1x%2").arg(h->width()).arg(h->height())));
        }
        const QList<QWidget*> controls = TextsShown(h->pageTabs->currentWidget()) + TextsShown(h->bottomRow);
        const auto texts = TextPlaces(controls);
        QVERIFY(texts.size() > 3);
        const QRect window = h->rect();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const TextPlace& a = texts[i];
            QVERIFY2(window.contains(a.rect), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 beyond the window")
                                                              .arg(a.name).arg(a.rect.x()).arg(a.rect.y())
                                                              .arg(a.rect.width()).arg(a.rect.height())));
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const TextPlace& b = texts[j];
                if (a.control->isAncestorOf(b.control) || b.control->isAncestorOf(a.control)) continue;
                QVERIFY2(!a.rect.intersects(b.rect), qPrintable(QStringLiteral("%1 over %2").arg(a.name, b.name)));
            }
        }
        // No button is squeezed under its caption (a box's clear button shows a sign, not its name).
        for (const QWidget* w : controls) {
            const auto* button = qobject_cast<const QAbstractButton*>(w);
            if (!button || qobject_cast<const QToolButton*>(w)) continue;
            const int caption = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(button->width() >= caption,
                     qPrintable(QStringLiteral("%1 %2 wide for %3").arg(w->objectName()).arg(w->width()).arg(caption)));
        }
        // The form's texts follow the desktop's font: the tabs and the buttons too.
        const int pixels = QFontInfo(EighteenPoints()).pixelSize();
        for (const QWidget* control :
             QList<QWidget*>{h->pageTabs->tabBar(), h->quitButton, h->Query()->queryHeadings, h->Query()->dayFacts->hourLabels[0]})
            QVERIFY2(QFontInfo(control->font()).pixelSize() >= pixels, qPrintable(control->objectName()));
    }


    // With no size remembered, the window opens at its design size grown with
    // the font, as far as its screen holds it, never below what its bands
    // need, centred on the screen; at the design's font, as designed.
    void opensAtTheSizeOfItsFont_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("design font") << 0;
        QTest::newRow("14 points") << 14;
        QTest::newRow("18 points") << 18;
    }
    void opensAtTheSizeOfItsFont() {
        QFETCH(int, points);
        if (points > 0) {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        WindowHarness h(QString(), QString(), QLocale(QLocale::Chinese, QLocale::China), WindowHarness::Pages::AsShown);
        QVERIFY(h.Show());
        QTest::qWait(20);
        const QRect room = h->screen()->availableGeometry();
        if (points > 0 && (room.width() < 1400 || room.height() < 1000))
            QSKIP("wants a screen of 1400x1000 at the least, as LargeScreen.json gives the offscreen platform");
        const QSize design(845, 680);
        const QSize grown(lunova::app::FontScaled(design.width()), lunova::app::FontScaled(design.height()));
        const QSize frame = h->frameGeometry().size() - h->size();
        const QSize expected = points == 0 ? design
                                           : grown.boundedTo(room.size() - frame).expandedTo(design).expandedTo(h->minimumSize());
        QTRY_COMPARE(h->size(), expected);
        if (h->frameGeometry().width() <= room.width() && h->frameGeometry().height() <= room.height()) {
            QVERIFY(room.contains(h->frameGeometry()));
            QVERIFY(std::abs(h->frameGeometry().center().x() - room.center().x()) <= 1);
            QVERIFY(std::abs(h->frameGeometry().center().y() - room.center().y()) <= 1);
        }
    }

    // A size and place remembered from the last run win over the font's.
    void opensAtTheSizeRemembered() {
        QApplication::setFont(EighteenPoints());
        QTemporaryDir settings;
        QRect geometry;
        {
            WindowHarness first(QString(), settings.path());
            QVERIFY(first.Show());
            first->resize(first->minimumSize() + QSize(10, 20));
            first->move(30, 40);
            QTest::qWait(20);
            geometry = first->geometry();
            first->close();
        }
        WindowHarness next(QString(), settings.path());
        QVERIFY(next.Show());
        QTest::qWait(20);
        QCOMPARE(next->geometry(), geometry);
    }

    // The query bar takes one row where the window is wide enough for it and
    // two where it is not, as the window's width changes, at 14 and 18
    // points; the window's least width stays the two rows'.
    void queryBarTakesOneRowWhereItFits_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("whileOpen");
        QTest::newRow("14 points") << 14 << false;
        QTest::newRow("18 points") << 18 << false;
        QTest::newRow("18 points, font set while open") << 18 << true;
    }
    void queryBarTakesOneRowWhereItFits() {
        QFETCH(int, points);
        QFETCH(bool, whileOpen);
        QFont font = QApplication::font();
        font.setPointSize(points);
        if (!whileOpen) QApplication::setFont(font);
        WindowHarness h;
        QVERIFY(h.Show());
        if (whileOpen) QApplication::setFont(font);
        QTest::qWait(50);
        const auto rows = [&h] { return h->Query()->activitySearchButton->y() > h->Query()->monthSearchButton->geometry().bottom() ? 2 : 1; };
        const auto oneRowWidth = [&h] {
            return h->Query()->activitySearchButton->geometry().right() + 1 + h->Query()->queryHeadings->x() + h->width() - h->Query()->queryBar->width();
        };
        h->resize(1, h->height());
        QTRY_COMPARE(rows(), 2);
        const int least = h->width();
        QVERIFY2(least <= 1280 - 16, qPrintable(QString::number(least)));
        h->resize(1800, h->height());
        QTRY_COMPARE(rows(), 1);
        const int wide = oneRowWidth();
        QVERIFY(wide > least);
        h->resize(wide, h->height());
        QTest::qWait(20);
        QTRY_COMPARE(rows(), 1);
        h->resize(wide - 1, h->height());
        QTRY_COMPARE(rows(), 2);
        h->showMaximized();
        QTest::qWait(50);
        if (h->width() >= wide) QTRY_COMPARE(rows(), 1);
        h->showNormal();
        h->resize(1, h->height());
        QTRY_COMPARE(rows(), 2);
        QCOMPARE(h->width(), least);
        // On either arrangement the headings stand before their own boxes.
        const QList<QRect> runs = h->findChild<lunova::app::FixedPitchLabel*>(QStringLiteral("Label7"))->Runs();
        QCOMPARE(runs.size(), 3);
        QVERIFY(h->Query()->queryHeadings->x() + runs[2].right() < h->Query()->yiJiBox->x());
    }

    // A font changed while the window is open fits every page as one opened
    // under it, those not shown too: as they are before they are first shown.
    void fontChangedWhileOpenFitsPagesNotShown_data() {
        QTest::addColumn<QString>("page");
        for (const auto& [caption, page] : kPages) QTest::newRow(caption) << page;
    }
    void fontChangedWhileOpenFitsPagesNotShown() {
        QFETCH(QString, page);
        const QString shown = page == kPages[0].page ? kPages[1].page : kPages[0].page;
        QStringList fonts, fitted;
        QSize opening;
        {
            QApplication::setFont(EighteenPoints());
            WindowHarness h;
            QVERIFY(h.OpenPage(shown));
            QVERIFY(h.Show());
            QTest::qWait(50);
            fonts = FontSizes(h.Page(page));
            opening = h->size();
            h.OpenPage(page);
            QTest::qWait(50);
            fitted = FittedSizes(h.Page(page));
        }
        QApplication::setFont(designFont_);
        WindowHarness h;
        QVERIFY(h.OpenPage(shown));
        QVERIFY(h.Show());
        QTest::qWait(20);
        QApplication::setFont(EighteenPoints());
        QTest::qWait(50);
        const QLatin1Char line('\n');
        QTRY_COMPARE(FontSizes(h.Page(page)).join(line), fonts.join(line));
        h->resize(opening);  // as wide, so that the query bar takes as many rows
        h.OpenPage(page);
        QTRY_COMPARE(FittedSizes(h.Page(page)).join(line), fitted.join(line));
    }

    // Grown for the later pages under an 18-point font, the window stays on
    // its screen as far as it fits there: its top left corner always.
    void windowGrownForLaterPagesStaysOnItsScreen() {
        QApplication::setFont(EighteenPoints());
        WindowHarness h;
        QVERIFY(h.Show());
        QVERIFY(h.OpenPage(QStringLiteral("TabSheet5")));
        QTest::qWait(50);
        const QRect room = h->screen()->availableGeometry();
        const QRect frame = h->frameGeometry();
        QVERIFY2(room.contains(frame.topLeft()), qPrintable(QStringLiteral("at %1,%2").arg(frame.x()).arg(frame.y())));
        if (frame.width() <= room.width()) QVERIFY(frame.right() <= room.right());
        if (frame.height() <= room.height()) QVERIFY(frame.bottom() <= room.bottom());
    }

    // At 18 points every cell of the month, at the window's least size and
    // as designed, shows its day, its lunar line whole and its badge clear of
    // the day: February 2024, with 春节's 休 and 班 days.
    void everyMonthCellShowsItsLunarLineAt18Points_data() {
        QTest::addColumn<bool>("whileOpen");
        QTest::newRow("font set before") << false;
        QTest::newRow("font set while open") << true;
    }
    void everyMonthCellShowsItsLunarLineAt18Points() {
        QFETCH(bool, whileOpen);
        using lunova::app::MonthGridModel;
        if (!whileOpen) QApplication::setFont(EighteenPoints());
        WindowHarness h;
        QVERIFY(h.Show());
        if (whileOpen) QApplication::setFont(EighteenPoints());
        auto* page = h.OpenPage<lunova::app::MonthPage>(QStringLiteral("TabSheet5"));
        QVERIFY(page);
        page->yearBox->setValue(2024);
        page->monthBox->setCurrentIndex(1);
        h->resize(1, 1);  // as small as it lets itself be
        QTest::qWait(50);
        const QTableView* grid = page->monthGrid;
        const QAbstractItemModel* model = grid->model();
        int badges = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                lunova::app::MonthCellLook look = lunova::app::ScreenCellFonts(grid->font());
                look.day = index.data().toString();
                look.text = index.data(MonthGridModel::CellTextRole).toString();
                look.shift = index.data(MonthGridModel::ShiftRole).toString();
                const QRectF cell = QRectF(grid->visualRect(index)).adjusted(1, 1, -1, -1);
                const lunova::app::MonthCellParts parts = lunova::app::PlaceMonthCell(cell, look, nullptr);
                const QString where = QStringLiteral("%1 (%2) in %3x%4").arg(look.day, look.text).arg(cell.width()).arg(cell.height());
                QVERIFY2(cell.contains(parts.day) && cell.contains(parts.text), qPrintable(where));
                const QFontMetricsF metrics(look.textFont);
                if (look.text.size() <= 3)
                    QVERIFY2(metrics.horizontalAdvance(look.text) <= parts.text.width(), qPrintable(where));
                if (!look.shift.isEmpty()) {
                    ++badges;
                    QVERIFY2(cell.contains(parts.badge) && !parts.badge.intersects(parts.day), qPrintable(where));
                }
            }
        }
        QVERIFY(badges > 0);
    }

    void rowsAreTallEnoughForTheFont_data() {
        QTest::addColumn<bool>("whileOpen");
        QTest::addColumn<bool>("chooseDays");
        QTest::newRow("the days listed, font set before") << false << false;
        QTest::newRow("the days listed, font set while open") << true << false;
        QTest::newRow("the days chosen, font set before") << false << true;
        QTest::newRow("the days chosen, font set while open") << true << true;
    }
    void rowsAreTallEnoughForTheFont() {
        QFETCH(bool, whileOpen);
        QFETCH(bool, chooseDays);
        if (!whileOpen) SetItemViewFont(LargeFont());
        WindowHarness h;
        QVERIFY(h.Show());
        if (chooseDays) FindWeddingDays(ChoosePage(h));
        if (whileOpen) SetItemViewFont(LargeFont());
        const QTableView* days = chooseDays ? ChoosePage(h)->dayGrid : h->Query()->resultGrid;
        QCOMPARE(days->font().pixelSize(), kLargePixels);
        QVERIFY(days->model()->rowCount() > 0);
        const int line = days->fontMetrics().height();
        QVERIFY2(days->rowHeight(0) >= line + 2, qPrintable(QStringLiteral("%1 for a line of %2").arg(days->rowHeight(0)).arg(line)));
    }

    // Each activity's cell holds its name and the box to tick, and the list its three rows.
    void activitiesFitTheirCells_data() {
        QTest::addColumn<bool>("whileOpen");
        QTest::newRow("font set before") << false;
        QTest::newRow("font set while open") << true;
    }
    void activitiesFitTheirCells() {
        QFETCH(bool, whileOpen);
        if (!whileOpen) SetItemViewFont(LargeFont());
        WindowHarness h;
        QVERIFY(h.Show());
        h->pageTabs->setCurrentWidget(ChoosePage(h));
        if (whileOpen) SetItemViewFont(LargeFont());
        const QListWidget* list = ChoosePage(h)->activityList;
        QCOMPARE(list->font().pixelSize(), kLargePixels);
        const QSize cell = list->gridSize();
        const int tickBox = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
        QVERIFY2(cell.height() >= list->fontMetrics().height() + 2, qPrintable(QString::number(cell.height())));
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(cell.width() >= list->fontMetrics().horizontalAdvance(list->item(row)->text()) + tickBox,
                     qPrintable(list->item(row)->text()));
        QTRY_VERIFY(list->viewport()->height() >= 3 * cell.height());  // once the page is laid out anew
    }

    // The facts keep the form's type, so that their lines fit the panel's width.
    void factsFitTheirPanel() {
        QApplication::setFont(LargeFont(), "QLabel");
        WindowHarness h;
        QVERIFY(h.Show());
        const lunova::app::FactsPanel* facts = h->Query()->dayFacts;
        for (const QLabel* line : facts->widget()->findChildren<QLabel*>())
            QVERIFY2(line->geometry().right() < facts->viewport()->width(),
                     qPrintable(QStringLiteral("%1 ends at %2").arg(line->objectName()).arg(line->geometry().right())));
    }

    void columnsFitTheirTexts_data() {
        QTest::addColumn<bool>("whileOpen");
        QTest::newRow("font set before") << false;
        QTest::newRow("font set while open") << true;
    }
    void columnsFitTheirTexts() {
        QFETCH(bool, whileOpen);
        if (!whileOpen) SetItemViewFont(LargeFont());
        WindowHarness h;
        QVERIFY(h.Show());
        ChooseDayPage* page = ChoosePage(h);
        h->pageTabs->setCurrentWidget(page);
        FindWeddingDays(page);
        if (whileOpen) SetItemViewFont(LargeFont());
        const QTableView* days = page->dayGrid;
        QCOMPARE(days->font().pixelSize(), kLargePixels);
        const QAbstractItemModel* model = days->model();
        QVERIFY(model->rowCount() > 0);
        // The style leaves a margin on either side of a cell's text.
        const int margins = 2 * (days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
        for (int column = 0; column + 1 < model->columnCount(); ++column) {  // the last takes what is left
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->data(model->index(row, column)).toString();
                QVERIFY2(days->columnWidth(column) >= days->fontMetrics().horizontalAdvance(text) + margins,
                         qPrintable(QStringLiteral("%1 in %2 pixels").arg(text).arg(days->columnWidth(column))));
            }
        }
    }

private:
    QFont designFont_;
};

QTEST_MAIN(LargeFontTest)
#include "LargeFontTest.moc"
