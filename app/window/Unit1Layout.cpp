// The form as designed: every control of Form1 with its place, size, texts and
// settings, at 96 dots per inch, and the binding of the handlers.
#include "Unit1.h"

#include "AnniversaryMenu.h"
#include "AutostartEntry.h"
#include "KeptDatesWatch.h"
#include "AlmanacResultModel.h"
#include "ChooseDayPage.h"
#include "ClickLabel.h"
#include "DayGrid.h"
#include "DatePicker.h"
#include "FixedPitchLabel.h"
#include "Almanac.h"
#include "FactsPanel.h"
#include "Fonts.h"
#include "GlossaryText.h"
#include "Identity.h"
#include "KeptDatesPage.h"
#include "MonthPage.h"
#include "PageKeys.h"
#include "ElidedLabel.h"
#include "RightAnchor.h"
#include "ScreenReaderFaces.h"
#include "ScreenReaderNames.h"
#include "ScriptedTexts.h"
#include "TableFit.h"
#include "TermTips.h"
#include "TextLines.h"
#include "WebLinks.h"
#include "WheelGuard.h"
#include "WindowScript.h"
#include "Widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace lunova::app {

namespace {

constexpr int kDesignWidth = 845;
constexpr int kDesignHeight = 680;
// At the design size the grid's group is 273 high and the detail below it gets the rest.
constexpr int kDetailGroupHeight = 196;
constexpr int kRowHeight = 20;
// However low the window, the grid shows its titles and this many days, and
// the detail this many lines.
constexpr int kGridRowsAtLeast = 3;
constexpr int kDetailLinesAtLeast = 4;

const QString kOfficialSiteName = QStringLiteral("Lunova官方网站");
const QString kSupportSiteName = QStringLiteral("Lunova技术支持");
const QString kContactAddress = QStringLiteral("lunova@example.com");

// Where a control stands at the design's font, its size there, or none for a
// label sized to its text; FitToFont places it anew from that for the font.
const char* const kDesignPlace = "lunovaDesignPlace";

void PlaceForFont(QWidget* widget) {
    const QRect design = widget->property(kDesignPlace).toRect();
    const QPoint at(FontScaled(design.x()), FontScaled(design.y()));
    if (design.width() < 0) {
        widget->adjustSize();
        widget->move(at);
    } else if (WindowFontPixels() == kDesignFontPixels) {
        widget->setGeometry(design);
    } else {
        const int height = std::max(FontScaled(design.height()), widget->minimumSizeHint().height());
        widget->setGeometry(QRect(at, QSize(FontScaled(design.width()), height)));
    }
}

// The tabs' captions, in their order.
const QString kPageCaptions[] = {QStringLiteral("黄历查询"), QStringLiteral("黄历解释"), QStringLiteral("关于我们"),
                                 QStringLiteral("择日"),     QStringLiteral("月历"),     QStringLiteral("纪念日")};

template <class Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width = -1, int height = -1) {
    Named(widget, name);
    widget->setProperty(kDesignPlace, QRect(left, top, width, height));
    if (width < 0) {
        widget->adjustSize();
        widget->move(left, top);
    } else {
        widget->setGeometry(left, top, width, height);
    }
    return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    return Placed(PushButton(caption, parent), name, left, top, 75, 25);
}


// The years the almanac holds, as the year box lists them.
QStringList AlmanacYears() {
    QStringList years;
    for (int y = calendar::kFirstAlmanacYear; y <= calendar::kLastAlmanacYear; ++y)
        years << QString::number(y);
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

QPlainTextEdit* Memo(QWidget* parent, const char* name) {
    auto* memo = Named(new QPlainTextEdit(parent), name);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ReadOnlyText(memo);
    return memo;
}

// The last control of any page that Tab reaches: each page sets its own order.
QWidget* LastOnPages(QTabWidget* pages) {
    QWidget* last = pages->tabBar();
    for (QWidget* w = pages->nextInFocusChain(); w != pages; w = w->nextInFocusChain())
        if (pages->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) last = w;
    return last;
}

QGroupBox* GroupBox(QWidget* parent, const char* name) { return Named(new QGroupBox(parent), name); }

QVBoxLayout* FillingLayout(QWidget* parent, int margin) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    return layout;
}

}  // namespace

void TForm1::BuildForm() {
    InstallScreenReaderFaces();  // before any control is named
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dayvora"));
    setFont(WindowFont());
    setLocale(QLocale(QLocale::Chinese, QLocale::China));
    resize(kDesignWidth, kDesignHeight);

    // Lower than designed, the bands give way down to what each needs to stay
    // readable; that sets the window's minimum size, which follows the fonts.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(BuildBanner());

    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    PageControl1->addTab(BuildQueryPage(), kPageCaptions[0]);
    // The pages behind the first wait for BuildLaterPages; meanwhile their tabs hold stand-ins.
    for (int page = 1; page < std::ssize(kPageCaptions); ++page) PageControl1->addTab(new QWidget, kPageCaptions[page]);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::BuildLaterPages);
    PageControl1->setCurrentWidget(TabSheet1);
    layout->addWidget(PageControl1, 1);

    layout->addWidget(BuildBottomRow());
    layout->addWidget(BuildStatusBar());

    // Never shown: the queries click it to arrange the grid's columns.
    Button_PaiLie = Button(this, "Button_PaiLie", QStringLiteral("Button_PaiLie"), 632, 40);
    Button_PaiLie->hide();
    KeepFromScreenReaders(Button_PaiLie);

    FitToFont();
    // Opens centred on the screen, at the design's size grown with the font as
    // far as the screen holds it, and never smaller than its bands need. A
    // geometry remembered from the last run replaces it (RestoreSettings).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const QSize design(kDesignWidth, kDesignHeight);
        const QSize opening = QSize(FontScaled(design.width()), FontScaled(design.height()))
                                  .boundedTo(room.size())
                                  .expandedTo(design)
                                  .expandedTo(layout->totalMinimumSize());
        resize(opening);
        move(room.center() - QPoint(opening.width() / 2, opening.height() / 2));
    }
    SetTabOrder();
    NameForScreenReaders();
    ConnectHandlers();
    ConnectKeyboard();
}

// The pages not shown at first, put in their tabs' places when one of them
// is first opened: a window used for its first page alone holds none of them.
void TForm1::BuildLaterPages() {
    if (laterPagesBuilt_) return;
    laterPagesBuilt_ = true;
    const QSignalBlocker fromCode(PageControl1);
    const int current = PageControl1->currentIndex();
    PlacePage(1, BuildGlossaryPage());
    PlacePage(2, BuildAboutPage());
    // A page of its own, which sets its own tab order and names for screen readers.
    TabSheet4 = new ChooseDayPage(outlets_);
    PlacePage(3, TabSheet4);
    TabSheet5 = new MonthPage(outlets_, [this] { return TabSheet4->AnimalsToAvoid(); });
    PlacePage(4, TabSheet5);
    TabSheet6 = new KeptDatesPage(outlets_);
    PlacePage(5, TabSheet6);
    PageControl1->setCurrentIndex(current);
    // Their controls take the font, and Tab runs through them to the bottom row.
    FitToFont();
    SetTabOrder();
    NameLaterPagesForScreenReaders();
    connect(Label3, &ClickLabel::clicked, this, &TForm1::Label3Click);
    connect(Label5, &ClickLabel::clicked, this, &TForm1::Label5Click);
    ConnectMonthPage();
    if (settingsRestored_) RestoreLaterPages();
    // The tabs' captions and the new pages take the window's script; the first
    // page took it as the window was built.
    ShowInScript(PageControl1);
    for (int index = 1; index < PageControl1->count(); ++index) ShowTreeInScript(PageControl1->widget(index));
    // Under a larger font the later pages may need a larger window: grown, it
    // stays on its screen rather than pushing its bottom row off it.
    layout()->activate();
    KeepOnScreen();
}

void TForm1::KeepOnScreen() {
    if (isMaximized() || isFullScreen() || !screen()) return;
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint shift(std::min(0, room.right() - frame.right()), std::min(0, room.bottom() - frame.bottom()));
    // Larger than the screen, it shows its top left corner.
    shift.setX(std::max(shift.x(), room.left() - frame.left()));
    shift.setY(std::max(shift.y(), room.top() - frame.top()));
    if (!shift.isNull()) move(pos() + shift);
}

// The frame a window manager draws around the window is known once the
// window is shown, or soon after: a window opened at its font's size gives
// the frame its room on the screen, as far as its design and its bands let
// it, and is centred frame and all.
void TForm1::FitFrameOnScreen() {
    const QSize frame = frameGeometry().size() - size();
    if (!frameToFit_ || frame.isNull() || !screen()) return;
    frameToFit_ = false;
    if (isMaximized() || isFullScreen()) return;
    const QRect room = screen()->availableGeometry();
    const QSize fitting =
        size().boundedTo(room.size() - frame).expandedTo(QSize(kDesignWidth, kDesignHeight)).expandedTo(minimumSize());
    if (fitting != size()) resize(fitting);
    QRect framed(QPoint(), fitting + frame);
    framed.moveCenter(room.center());
    move(framed.topLeft());
    KeepOnScreen();
}

// The page takes its stand-in's tab.
void TForm1::PlacePage(int index, QWidget* page) {
    QWidget* standIn = PageControl1->widget(index);
    PageControl1->removeTab(index);
    PageControl1->insertTab(index, page, kPageCaptions[index]);
    delete standIn;
}

QWidget* TForm1::BuildBanner() {
    Image1 = Named(new QLabel(this), "Image1");
    Image1->setFixedHeight(105);
    Image1->setScaledContents(true);

    // The banner's title keeps its size and place, whatever the font of the texts.
    Label9 = Named(new QLabel(QStringLiteral("Dayvora"), Image1), "Label9");
    Label9->setGeometry(40, 24, 512, 64);
    Label9->setFont(SongTiFont(64));
    QPalette olive = Label9->palette();
    olive.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x00));
    Label9->setPalette(olive);
    return Image1;
}

QWidget* TForm1::BuildQueryPage() {
    TabSheet1 = Named(new QWidget, "TabSheet1");
    auto* page = FillingLayout(TabSheet1, 4);

    // The grid takes what height the window gains beyond its design size.
    GroupBox1 = GroupBox(TabSheet1, "GroupBox1");
    auto* upper = FillingLayout(GroupBox1, 2);
    upper->setSpacing(0);
    upper->addWidget(BuildQueryPanel());

    DBGrid1 = Named(new QTableView(GroupBox1), "DBGrid1");
    ADOQuery1 = Named(new AlmanacResultModel(this), "ADOQuery1");
    DBGrid1->setModel(ADOQuery1);
    SetUpDayGrid(DBGrid1);
    new AnniversaryMenu(
        DBGrid1,
        [this](const QModelIndex& cell) { return cell.isValid() ? ADOQuery1->DayAt(cell.row()) : std::nullopt; },
        outlets_);
    DBGrid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    DBGrid1->horizontalHeader()->setSectionsMovable(true);
    DBGrid1->verticalHeader()->setFixedWidth(14);
    new TableFit(DBGrid1, kRowHeight, kGridRowsAtLeast);
    // The selected day's further facts stand beside the days, where the grid's
    // columns scroll sideways anyway; the detail below keeps its whole width,
    // so its lines of 76 equals signs stay whole.
    FactsPanel1 = new FactsPanel(GroupBox1);
    auto* daysAndFacts = new QHBoxLayout;
    daysAndFacts->setSpacing(2);
    daysAndFacts->addWidget(DBGrid1, 1);
    daysAndFacts->addWidget(FactsPanel1);
    upper->addLayout(daysAndFacts, 1);
    page->addWidget(GroupBox1, 1);

    GroupBox3 = GroupBox(TabSheet1, "GroupBox3");
    GroupBox3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    Memo_Info = Memo(GroupBox3, "Memo_Info");
    Memo_Info->setFrameShape(QFrame::NoFrame);
    // As designed it has its hint, the group's height less the margins, which
    // the group's Maximum policy keeps; lower, it gives way down to a few
    // lines (FitToFont).
    ExplainTermsOnHover(Memo_Info);
    FillingLayout(GroupBox3, 2)->addWidget(Memo_Info);
    page->addWidget(GroupBox3);
    return TabSheet1;
}

QWidget* TForm1::BuildQueryPanel() {
    Panel1 = Named(new QWidget(GroupBox1), "Panel1");

    // The 13-pixel 宋体 draws a blank 7 pixels wide and a Chinese character 13.
    Label7 = Placed(new FixedPitchLabel(QStringLiteral("按日查看                     按月查看                             按宜忌查询"),
                                        7, 13, Panel1),
                    "Label7", 9, 16);

    DateTimePicker1 = Placed(new DatePicker(QDate(2016, 1, 1), Panel1), "DateTimePicker1", 65, 13, 135, 21);

    EditDATE = Placed(new QLineEdit(Panel1), "EditDATE", 209, 26, 105, 21);
    EditDATE->hide();
    KeepFromScreenReaders(EditDATE);

    ComboBox_Y = Placed(ComboBox(Panel1, AlmanacYears(), true), "ComboBox_Y", 264, 13, 89, 21);
    QStringList months;
    for (int m = 1; m <= 12; ++m) months << QString::number(m);
    ComboBox_M = Placed(ComboBox(Panel1, months, true), "ComboBox_M", 359, 13, 49, 21);
    Button_Search = Placed(PushButton(QStringLiteral("查询"), Panel1), "Button_Search", 415, 10, 46, 25);

    ComboBox_YIjI = Placed(ComboBox(Panel1, {QStringLiteral("宜"), QStringLiteral("忌")}, false), "ComboBox_YIjI",
                           530, 13, 41, 21);
    ComboBoxYJ = Placed(ComboBox(Panel1,
                                 {QStringLiteral("嫁娶"), QStringLiteral("开市"), QStringLiteral("交易"),
                                  QStringLiteral("入宅"), QStringLiteral("入学"), QStringLiteral("纳财"),
                                  QStringLiteral("订盟"), QStringLiteral("安门"), QStringLiteral("出行"),
                                  QStringLiteral("开光"), QStringLiteral("求嗣"), QStringLiteral("祈福"),
                                  QStringLiteral("破土"), QStringLiteral("祭祀"), QStringLiteral("安葬")},
                                 true),
                        "ComboBoxYJ", 578, 13, 68, 21);
    Button1 = Placed(PushButton(QStringLiteral("查询"), Panel1), "Button1", 651, 11, 46, 25);
    Panel1->installEventFilter(this);  // its width decides the bar's rows (WrapQueryBar)
    return Panel1;
}

QWidget* TForm1::BuildGlossaryPage() {
    TabSheet3 = Named(new QWidget, "TabSheet3");
    Edit_GlossarySearch = Named(new QLineEdit(TabSheet3), "Edit_GlossarySearch");
    Edit_GlossarySearch->setPlaceholderText(QStringLiteral("查找名词或释义，如 结婚、青龙、建"));
    Edit_GlossarySearch->setClearButtonEnabled(true);
    NameClearButton(Edit_GlossarySearch, QStringLiteral("清除查找"));
    Memo2 = Memo(TabSheet3, "Memo2");
    Memo2->setPlainText(GlossaryText());
    // The entries found as the search is typed, in the window's script.
    connect(Edit_GlossarySearch, &QLineEdit::textChanged, Memo2, [this](const QString& search) {
        Memo2->setPlainText(GlossaryText(search));
        ShowInScript(Memo2);
    });
    QVBoxLayout* layout = FillingLayout(TabSheet3, 0);
    layout->addWidget(Edit_GlossarySearch);
    layout->addWidget(Memo2);
    return TabSheet3;
}

QWidget* TForm1::BuildAboutPage() {
    TabSheet2 = Named(new QWidget, "TabSheet2");
    GroupBox2 = GroupBox(TabSheet2, "GroupBox2");
    FillingLayout(TabSheet2, 0)->addWidget(GroupBox2);

    Label1 = Placed(new QLabel(QStringLiteral("软件名称：Lunova"), GroupBox2), "Label1", 40, 56);
    Label2 = Placed(new QLabel(QStringLiteral("软件版本："), GroupBox2), "Label2", 40, 80);
    Edit_SoftVer = Placed(new QLineEdit(kVersionText, GroupBox2), "Edit_SoftVer", 106, 76, 121, 21);
    Edit_SoftVer->setFrame(false);
    Edit_SoftVer->setReadOnly(true);
    Label3 = Placed(new ClickLabel(QStringLiteral("官方网站：") + kOfficialSiteName + QLatin1Char(' ') + OfficialHost(),
                                   GroupBox2),
                    "Label3", 40, 104);
    Label3->setCursor(Qt::WhatsThisCursor);
    Label4 = Placed(new QLabel(QStringLiteral("联系方式：") + kContactAddress, GroupBox2), "Label4", 40, 128);
    Label5 = Placed(new ClickLabel(QStringLiteral("技术支持：") + kSupportSiteName + QLatin1Char(' ') + SupportHost(),
                                   GroupBox2),
                    "Label5", 40, 152);
    Label5->setCursor(Qt::PointingHandCursor);
    Memo1 = Memo(GroupBox2, "Memo1");
    Placed(Memo1, "Memo1", 40, 184, 777, 281);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPlainText(QStringLiteral("更新说明:\n1.更新了黄道吉日数据库\n2.优化了查询算法"));
    return TabSheet2;
}

QWidget* TForm1::BuildBottomRow() {
    Panel2 = Named(new QWidget(this), "Panel2");
    Panel2->resize(kDesignWidth, 42);
    Button_Web = Button(Panel2, "Button_Web", QStringLiteral("在线版本"), 559, 6);
    Button_Updata = Button(Panel2, "Button_Updata", QStringLiteral("软件升级"), 655, 6);
    Button_Close = Button(Panel2, "Button_Close", QStringLiteral("退出"), 751, 6);
    new RightAnchor(Panel2, kDesignWidth, {Button_Web, Button_Updata, Button_Close});

    // The script at the row's other end, where the window's own settings go;
    // each choice names itself in its own characters.
    Label_Script = Named(new QLabel(QStringLiteral("文字"), Panel2), "Label_Script");
    ComboBox_Script = Named(new QComboBox(Panel2), "ComboBox_Script");
    for (const present::ScriptChoice& choice : present::Scripts())
        ComboBox_Script->addItem(ScriptCaption(choice.script), static_cast<int>(choice.script));
    KeepOwnScript(ComboBox_Script);
    ComboBox_Script->setFocusPolicy(Qt::StrongFocus);  // the wheel alone does not take the focus
    ComboBox_Script->setToolTip(QStringLiteral("窗口里的文字用简体还是繁体"));
    Label_Script->setBuddy(ComboBox_Script);

    // Beside it whose holidays the days show: a region is not a script.
    Label_Region = Named(new QLabel(QStringLiteral("假日"), Panel2), "Label_Region");
    ComboBox_Region = Named(new QComboBox(Panel2), "ComboBox_Region");
    for (const calendar::RegionChoice& choice : calendar::Regions())
        ComboBox_Region->addItem(QString::fromUtf8(choice.label), static_cast<int>(choice.region));
    ComboBox_Region->setFocusPolicy(Qt::StrongFocus);
    ComboBox_Region->setToolTip(QStringLiteral("日子标出哪里的公众假期（休、班）"));
    Label_Region->setBuddy(ComboBox_Region);

    // Beside the script, the other setting of the window's own.
    CheckBox_Tray = Named(new AutostartBox([this](const QString& failure) { outlets_.showMessage(MessageKind::Error, failure); }, Panel2),
                          "CheckBox_Tray");
    return Panel2;
}

QStatusBar* TForm1::BuildStatusBar() {
    StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(true);
    for (const int width : {300, 150}) {
        auto* panel = new ElidedLabel(StatusBar1);  // the first tells the page's keys (PageKeys)
        panel->setMinimumWidth(0);
        panel->setMaximumWidth(width);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        StatusBar1->addWidget(panel);
    }
    return StatusBar1;
}

// The form takes the desktop's font where it is larger than designed, and
// what is laid out by hand grows with it: the places and sizes, the bands'
// heights, the facts' width. At the design's font all stays as designed.
void TForm1::FitToFont() {
    setFont(WindowFont());
    // Under a style sheet a font set on the form does not reach every control.
    for (QWidget* control : QList<QWidget*>{PageControl1->tabBar(), DBGrid1->horizontalHeader(), Label7, Button_Web,
                                           Button_Updata, Button_Close, Label_Script, ComboBox_Script, Label_Region,
                                           ComboBox_Region, CheckBox_Tray})
        control->setFont(WindowFont());
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->property(kDesignPlace).isValid()) PlaceForFont(widget);
    WrapQueryBar();
    // The version stands after its caption, however wide the caption's font draws it.
    if (Edit_SoftVer) Edit_SoftVer->move(std::max(Edit_SoftVer->x(), Label2->geometry().right() + 1), Edit_SoftVer->y());

    FactsPanel1->FitToFont();
    FactsPanel1->setFixedWidth(FontScaled(kFactsPanelWidth));
    if (TabSheet4) {  // built with the later pages
        TabSheet4->FitToFont();
        TabSheet5->FitToFont();
    }
    GroupBox3->setMaximumHeight(FontScaled(kDetailGroupHeight));
    Memo_Info->setMinimumHeight(HeightOfLines(Memo_Info, kDetailLinesAtLeast));

    const int rowTop = FontScaled(6), rowHeight = FontScaled(25);
    Panel2->setFixedHeight(std::max(FontScaled(42), rowTop + std::max(rowHeight, Button_Close->height()) + rowTop));
    Label_Script->setGeometry(FontScaled(12), rowTop, Label_Script->sizeHint().width(), rowHeight);
    ComboBox_Script->setGeometry(Label_Script->geometry().right() + FontScaled(7), rowTop,
                                 ComboBox_Script->sizeHint().width(), rowHeight);
    Label_Region->setGeometry(ComboBox_Script->geometry().right() + FontScaled(17), rowTop,
                              Label_Region->sizeHint().width(), rowHeight);
    ComboBox_Region->setGeometry(Label_Region->geometry().right() + FontScaled(7), rowTop,
                                 ComboBox_Region->sizeHint().width(), rowHeight);
    CheckBox_Tray->setGeometry(ComboBox_Region->geometry().right() + FontScaled(17), rowTop,
                               CheckBox_Tray->sizeHint().width(), rowHeight);
    // Narrower, the buttons at the right would stand over the settings at the left.
    Panel2->setMinimumWidth(CheckBox_Tray->geometry().right() + 1 + FontScaled(17) +
                            FontScaled(kDesignWidth - Button_Web->property(kDesignPlace).toRect().x()));
    if (auto* anchor = Panel2->findChild<RightAnchor*>()) anchor->Place();
    StatusBar1->setFixedHeight(FontScaled(23));
}

// The query boxes' extent in their band.
QRect TForm1::QueryBoxesRect() const {
    QRect boxes;
    for (const QWidget* box : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!box->isHidden()) boxes |= box->geometry();
    return boxes;
}

// In one row wider than the window as designed, the query bar puts the 宜忌
// query on a second row under the others, its heading first on the line as
// 按日查看 is: an 18-point font then fits a screen 1280 pixels wide. The bar
// needs no more than those two rows, and takes one again where the window is
// wide enough for it; it is arranged anew as its band's width changes.
void TForm1::WrapQueryBar() {
    auto* headings = static_cast<FixedPitchLabel*>(Label7);
    const QList<QWidget*> secondRow = {ComboBox_YIjI, ComboBoxYJ, Button1};
    headings->BreakBefore(-1, 0);
    for (QWidget* box : QList<QWidget*>{headings} + secondRow) PlaceForFont(box);
    // The margin after the boxes as before the first.
    const int oneRow = QueryBoxesRect().right() + 1 + Label7->x();
    if (oneRow > kDesignWidth) {
        const QList<QWidget*> firstRow = {DateTimePicker1, ComboBox_Y, ComboBox_M, Button_Search};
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
        const int twoRows = QueryBoxesRect().right() + 1 + Label7->x();
        Panel1->setMinimumWidth(twoRows);
        if (Panel1->width() >= oneRow) {
            headings->BreakBefore(-1, 0);
            for (QWidget* box : QList<QWidget*>{headings} + secondRow) PlaceForFont(box);
        }
    } else {
        Panel1->setMinimumWidth(oneRow);
    }
    // The query boxes stand in their band with the design's margin below them.
    Panel1->setFixedHeight(std::max(FontScaled(46), QueryBoxesRect().bottom() + 1 + FontScaled(10)));
}

// When the desktop's font changes while the window is open: once every
// control has taken the new font, which some measure themselves by.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationFontChange)
        QMetaObject::invokeMethod(this, &TForm1::TakeDesktopFont, Qt::QueuedConnection);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) FitFrameOnScreen();
    return QWidget::event(event);
}

// The desktop's new font reaches the window alone. Under a style sheet no
// control takes it from the form, so each is told itself, shown or not, in
// the order of the tree: each takes what it would have taken had the window
// opened under the font, and what fits itself to its font does so.
void TForm1::TakeDesktopFont() {
    setFont(WindowFont());
    QEvent changed(QEvent::ApplicationFontChange);
    for (QWidget* control : findChildren<QWidget*>()) QCoreApplication::sendEvent(control, &changed);
    FitToFont();
}

void TForm1::SetTabOrder() {
    // Hidden controls are skipped: the visible sequence of the query page.
    const QList<QWidget*> order = {ComboBox_Y, ComboBox_M, Button_Search,   ComboBox_YIjI, ComboBoxYJ,
                                   Button1,    DateTimePicker1, DBGrid1,   Memo_Info};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    // Then, after whichever page is shown, the bottom row from left to right, as it reads.
    const QList<QWidget*> row = {LastOnPages(PageControl1), ComboBox_Script, ComboBox_Region, CheckBox_Tray, Button_Web, Button_Updata,
                                 Button_Close};
    for (int i = 1; i < row.size(); ++i) setTabOrder(row[i - 1], row[i]);
}

// What a screen reader says for each control whose own text does not tell it,
// and for the two 查询 buttons, which only their place tells apart.
void TForm1::NameForScreenReaders() {
    const std::pair<QWidget*, QString> names[] = {
        {PageControl1, QStringLiteral("页面")},
        {DateTimePicker1, QStringLiteral("按日查看：日期")},
        {ComboBox_Y, QStringLiteral("按月查看：年")},
        {ComboBox_M, QStringLiteral("按月查看：月")},
        {Button_Search, QStringLiteral("按月查询")},
        {ComboBox_YIjI, QStringLiteral("按宜忌查询：宜或忌")},
        {ComboBoxYJ, QStringLiteral("按宜忌查询：事项")},
        {Button1, QStringLiteral("按宜忌查询")},
        {DBGrid1, QStringLiteral("查询结果")},
        {Memo_Info, QStringLiteral("当日详情")},
        {ComboBox_Script, QStringLiteral("文字：简体或繁体")},
        {ComboBox_Region, QStringLiteral("假日：中国大陆、香港或台湾")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(name);
    // Combo boxes would be read by their values alone.
    for (QComboBox* box : {ComboBox_Y, ComboBox_M, ComboBox_YIjI, ComboBoxYJ})
        app::NameForScreenReaders(box, box->accessibleName());
}

// The same for the pages built later.
void TForm1::NameLaterPagesForScreenReaders() {
    const std::pair<QWidget*, QString> names[] = {
        {Edit_GlossarySearch, QStringLiteral("查找黄历名词")},
        {Memo2, QStringLiteral("黄历名词解释")},
        {Edit_SoftVer, QStringLiteral("软件版本")},
        {Memo1, QStringLiteral("更新说明")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(name);
}

// Enter in a query box runs that box's query; the wheel over an input that
// has no focus is kept from changing it.
void TForm1::ConnectKeyboard() {
    connect(ComboBox_Y->lineEdit(), &QLineEdit::returnPressed, Button_Search, &QPushButton::click);
    connect(ComboBox_M->lineEdit(), &QLineEdit::returnPressed, Button_Search, &QPushButton::click);
    connect(ComboBoxYJ->lineEdit(), &QLineEdit::returnPressed, Button1, &QPushButton::click);
    for (QWidget* input : QList<QWidget*>{DateTimePicker1, ComboBox_Y, ComboBox_M, ComboBox_YIjI, ComboBoxYJ, ComboBox_Script,
                                              ComboBox_Region})
        WheelGuard::Guard(input);
}

// The 月历 page hands its month and activity to the 择日 page.
void TForm1::ConnectMonthPage() {
    connect(TabSheet5, &MonthPage::chooseRequested, this, [this](std::chrono::year_month month, const QString& activity) {
        PageControl1->setCurrentWidget(TabSheet4);
        TabSheet4->ChooseFor(month, activity);
    });
}

void TForm1::ConnectHandlers() {
    connect(Button_Close, &QPushButton::clicked, this, &TForm1::Button_CloseClick);
    connect(Button_Web, &QPushButton::clicked, this, &TForm1::Button_WebClick);
    connect(Button_Updata, &QPushButton::clicked, this, &TForm1::Button_UpdataClick);

    connect(Button_Search, &QPushButton::clicked, this, &TForm1::Button_SearchClick);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm1::DateTimePicker1Change);
    connect(ComboBox_Y, &QComboBox::editTextChanged, this, &TForm1::ComboBox_YChange);
    connect(ComboBox_M, &QComboBox::editTextChanged, this, &TForm1::ComboBox_MChange);
    connect(ComboBox_Script, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox_ScriptChange);
    connect(ComboBox_Region, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox_RegionChange);
    ShowKeysOfPages(StatusBar1, PageControl1);
    connect(&KeptDatesWatch::Instance(), &KeptDatesWatch::kept, StatusBar1, [this](const QString& what) {
        StatusBar1->setToolTip(QString());
        StatusBar1->showMessage(what);
    });

    connect(Button_PaiLie, &QPushButton::clicked, this, &TForm1::Button_PaiLieClick);
    connect(DBGrid1, &QTableView::clicked, this, &TForm1::DBGrid1CellClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm1::CurrentRowChanged);
}

}  // namespace lunova::app
