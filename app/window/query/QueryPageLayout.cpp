// The 黄历查询 page as designed: the query bar with its controls at their
// design places, the grid with the facts beside it, the day's detail below.
#include "QueryPage.h"

#include "Almanac.h"
#include "AlmanacResultModel.h"
#include "AlmanacSchema.h"
#include "AnniversaryMenu.h"
#include "DatePicker.h"
#include "DayGrid.h"
#include "DesignPlace.h"
#include "FactsPanel.h"
#include "FixedPitchLabel.h"
#include "Fonts.h"
#include "RoomyColumns.h"
#include "ScreenReaderNames.h"
#include "TableFit.h"
#include "TermTips.h"
#include "TextLines.h"
#include "WheelGuard.h"
#include "WorkingDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace lunova::app {

namespace {

// At the design size the grid's group is 273 high and the detail below it gets the rest.
constexpr int kDetailGroupHeight = 196;
constexpr int kRowHeight = 20;
// However low the window, the grid shows its titles and this many days, and
// the detail this many lines.
constexpr int kGridRowsAtLeast = 3;
constexpr int kDetailLinesAtLeast = 4;

// The years the almanac holds, as the year box lists them.
QStringList AlmanacYears() {
    QStringList years;
    for (int y = calendar::kFirstAlmanacYear; y <= calendar::kLastAlmanacYear; ++y) years << QString::number(y);
    return years;
}

QComboBox* ComboBox(QWidget* parent, const QStringList& items, bool editable) {
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->addItems(items);
    box->setCurrentIndex(-1);  // nothing chosen: the text is empty
    box->setMaxVisibleItems(15);
    box->setFocusPolicy(Qt::StrongFocus);  // the wheel alone does not take the focus
    if (editable) box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

}  // namespace

QueryPage::QueryPage(UserOutlets outlets, const store::WorkingDatabase& database, QWidget* parent)
    : Page(parent), outlets_(std::move(outlets)), database_(database) {
    auto* page = FillingLayout(this, 4);

    // The grid takes what height the window gains beyond its design size.
    resultGroup = Named(new QGroupBox(this), "GroupBox1");
    auto* upper = FillingLayout(resultGroup, 2);
    upper->setSpacing(0);
    upper->addWidget(BuildQueryBar());

    resultGrid = Named(new QTableView(resultGroup), "DBGrid1");
    resultModel_ = Named(new AlmanacResultModel(this), "ADOQuery1");
    resultGrid->setModel(resultModel_);
    SetUpDayGrid(resultGrid);
    new AnniversaryMenu(
        resultGrid,
        [this](const QModelIndex& cell) { return cell.isValid() ? resultModel_->DayAt(cell.row()) : std::nullopt; },
        outlets_);
    resultGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    resultGrid->horizontalHeader()->setSectionsMovable(true);
    resultGrid->verticalHeader()->setFixedWidth(14);
    new TableFit(resultGrid, kRowHeight, kGridRowsAtLeast);
    yiJiRoom_ = new RoomyColumns(resultGrid, {store::kYiColumn, store::kJiColumn}, kColumnWidth);
    // The selected day's further facts stand beside the days, where the grid's
    // columns scroll sideways anyway; the detail below keeps its whole width,
    // so its lines of 76 equals signs stay whole.
    dayFacts = new FactsPanel(resultGroup);
    auto* daysAndFacts = new QHBoxLayout;
    daysAndFacts->setSpacing(2);
    daysAndFacts->addWidget(resultGrid, 1);
    daysAndFacts->addWidget(dayFacts);
    upper->addLayout(daysAndFacts, 1);
    page->addWidget(resultGroup, 1);

    detailGroup = Named(new QGroupBox(this), "GroupBox3");
    detailGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    dayDetail = ReadOnlyMemo(detailGroup, "Memo_Info");
    dayDetail->setFrameShape(QFrame::NoFrame);
    // As designed it has its hint, the group's height less the margins, which
    // the group's Maximum policy keeps; lower, it gives way down to a few
    // lines (FitToFont).
    ExplainTermsOnHover(dayDetail);
    FillingLayout(detailGroup, 2)->addWidget(dayDetail);
    page->addWidget(detailGroup);

    // Never shown: the queries click it to arrange the grid's columns.
    arrangeColumnsButton = PlacedButton(this, "Button_PaiLie", QStringLiteral("Button_PaiLie"), 632, 40);
    arrangeColumnsButton->hide();
    KeepFromScreenReaders(arrangeColumnsButton);

    SetTabOrder();
    NameForScreenReaders();
    ConnectHandlers();
}

QWidget* QueryPage::BuildQueryBar() {
    queryBar = Named(new QWidget(resultGroup), "Panel1");

    // The 13-pixel 宋体 draws a blank 7 pixels wide and a Chinese character 13.
    queryHeadings = Placed(
        new FixedPitchLabel(QStringLiteral("按日查看                     按月查看                             按宜忌查询"), 7,
                            13, queryBar),
        "Label7", 9, 16);

    dayPicker = Placed(new DatePicker(QDate(2016, 1, 1), queryBar), "DateTimePicker1", 65, 13, 135, 21);

    monthText = Placed(new QLineEdit(queryBar), "EditDATE", 209, 26, 105, 21);
    monthText->hide();
    KeepFromScreenReaders(monthText);

    yearBox = Placed(ComboBox(queryBar, AlmanacYears(), true), "ComboBox_Y", 264, 13, 89, 21);
    QStringList months;
    for (int m = 1; m <= 12; ++m) months << QString::number(m);
    monthBox = Placed(ComboBox(queryBar, months, true), "ComboBox_M", 359, 13, 49, 21);
    monthSearchButton = Placed(PushButton(QStringLiteral("查询"), queryBar), "Button_Search", 415, 10, 46, 25);

    yiJiBox = Placed(ComboBox(queryBar, {QStringLiteral("宜"), QStringLiteral("忌")}, false), "ComboBox_YIjI", 530, 13,
                     41, 21);
    activityBox = Placed(ComboBox(queryBar,
                                  {QStringLiteral("嫁娶"), QStringLiteral("开市"), QStringLiteral("交易"),
                                   QStringLiteral("入宅"), QStringLiteral("入学"), QStringLiteral("纳财"),
                                   QStringLiteral("订盟"), QStringLiteral("安门"), QStringLiteral("出行"),
                                   QStringLiteral("开光"), QStringLiteral("求嗣"), QStringLiteral("祈福"),
                                   QStringLiteral("破土"), QStringLiteral("祭祀"), QStringLiteral("安葬")},
                                  true),
                         "ComboBoxYJ", 578, 13, 68, 21);
    activitySearchButton = Placed(PushButton(QStringLiteral("查询"), queryBar), "Button1", 651, 11, 46, 25);
    queryBar->installEventFilter(this);  // its width decides the bar's rows (WrapQueryBar)
    return queryBar;
}

// What is laid out by hand grows with the font: the query bar's places and
// sizes, the facts' width, the detail's height. At the design's font all
// stays as designed.
void QueryPage::FitToFont() {
    // Under a style sheet a font set on the window does not reach every control.
    for (QWidget* control : QList<QWidget*>{resultGrid->horizontalHeader(), queryHeadings}) control->setFont(WindowFont());
    PlaceTreeForFont(this);
    WrapQueryBar();
    dayFacts->FitToFont();
    dayFacts->setFixedWidth(FontScaled(kFactsPanelWidth));
    detailGroup->setMaximumHeight(FontScaled(kDetailGroupHeight));
    dayDetail->setMinimumHeight(HeightOfLines(dayDetail, kDetailLinesAtLeast));
}

// The query boxes' extent in their band.
QRect QueryPage::QueryBoxesRect() const {
    QRect boxes;
    for (const QWidget* box : queryBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!box->isHidden()) boxes |= box->geometry();
    return boxes;
}

// In one row wider than the window as designed, the query bar puts the 宜忌
// query on a second row under the others, its heading first on the line as
// 按日查看 is: an 18-point font then fits a screen 1280 pixels wide. The bar
// needs no more than those two rows, and takes one again where the window is
// wide enough for it; it is arranged anew as its band's width changes.
void QueryPage::WrapQueryBar() {
    auto* headings = static_cast<FixedPitchLabel*>(queryHeadings);
    const QList<QWidget*> secondRow = {yiJiBox, activityBox, activitySearchButton};
    headings->BreakBefore(-1, 0);
    for (QWidget* box : QList<QWidget*>{headings} + secondRow) PlaceForFont(box);
    // The margin after the boxes as before the first.
    const int oneRow = QueryBoxesRect().right() + 1 + queryHeadings->x();
    if (oneRow > kDesignWidth) {
        const QList<QWidget*> firstRow = {dayPicker, yearBox, monthBox, monthSearchButton};
        int top = firstRow.first()->y(), bottom = 0;
        for (const QWidget* box : firstRow) {
            top = std::min(top, box->y());
            bottom = std::max(bottom, box->geometry().bottom() + 1);
        }
        const int down = std::max(FontScaled(29), bottom - top + FontScaled(4));
        const int left = headings->Runs().value(2).x();
        headings->BreakBefore(2, down);
        headings->adjustSize();
        for (QWidget* box : secondRow) box->move(box->pos() + QPoint(-left, down));
        const int twoRows = QueryBoxesRect().right() + 1 + queryHeadings->x();
        queryBar->setMinimumWidth(twoRows);
        if (queryBar->width() >= oneRow) {
            headings->BreakBefore(-1, 0);
            for (QWidget* box : QList<QWidget*>{headings} + secondRow) PlaceForFont(box);
        }
    } else {
        queryBar->setMinimumWidth(oneRow);
    }
    // The query boxes stand in their band with the design's margin below them.
    queryBar->setFixedHeight(std::max(FontScaled(46), QueryBoxesRect().bottom() + 1 + FontScaled(10)));
}

void QueryPage::SetTabOrder() {
    // Hidden controls are skipped: the visible sequence of the page.
    const QList<QWidget*> order = {yearBox,  monthBox,   monthSearchButton, yiJiBox,  activityBox,
                                   activitySearchButton, dayPicker, resultGrid, dayDetail};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// What a screen reader says for each control whose own text does not tell it,
// and for the two 查询 buttons, which only their place tells apart.
void QueryPage::NameForScreenReaders() {
    const std::pair<QWidget*, QString> names[] = {
        {dayPicker, QStringLiteral("按日查看：日期")},
        {yearBox, QStringLiteral("按月查看：年")},
        {monthBox, QStringLiteral("按月查看：月")},
        {monthSearchButton, QStringLiteral("按月查询")},
        {yiJiBox, QStringLiteral("按宜忌查询：宜或忌")},
        {activityBox, QStringLiteral("按宜忌查询：事项")},
        {activitySearchButton, QStringLiteral("按宜忌查询")},
        {resultGrid, QStringLiteral("查询结果")},
        {dayDetail, QStringLiteral("当日详情")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(name);
    // Combo boxes would be read by their values alone.
    for (QComboBox* box : {yearBox, monthBox, yiJiBox, activityBox})
        app::NameForScreenReaders(box, box->accessibleName());
}

// Enter in a query box runs that box's query; the wheel over an input that
// has no focus is kept from changing it.
void QueryPage::ConnectHandlers() {
    connect(monthSearchButton, &QPushButton::clicked, this, &QueryPage::SearchMonth);
    connect(activitySearchButton, &QPushButton::clicked, this, &QueryPage::SearchActivity);
    connect(dayPicker, &QDateEdit::dateChanged, this, &QueryPage::SearchDay);
    connect(yearBox, &QComboBox::editTextChanged, this, &QueryPage::WriteMonthText);
    connect(monthBox, &QComboBox::editTextChanged, this, &QueryPage::WriteMonthText);
    connect(arrangeColumnsButton, &QPushButton::clicked, this, &QueryPage::ArrangeColumns);
    connect(resultGrid, &QTableView::clicked, this, &QueryPage::ShowClickedDay);
    connect(resultGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &QueryPage::CurrentRowChanged);

    connect(yearBox->lineEdit(), &QLineEdit::returnPressed, monthSearchButton, &QPushButton::click);
    connect(monthBox->lineEdit(), &QLineEdit::returnPressed, monthSearchButton, &QPushButton::click);
    connect(activityBox->lineEdit(), &QLineEdit::returnPressed, activitySearchButton, &QPushButton::click);
    for (QWidget* input : QList<QWidget*>{dayPicker, yearBox, monthBox, yiJiBox, activityBox}) WheelGuard::Guard(input);
}

}  // namespace lunova::app
