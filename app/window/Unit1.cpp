#include "Unit1.h"

#include "AlmanacQueries.h"
#include "AlmanacResultModel.h"
#include "AlmanacSchema.h"
#include "ChooseDayPage.h"
#include "CarriedAlmanac.h"
#include "DayDetail.h"
#include "EntryMemo.h"
#include "FactsPanel.h"
#include "Identity.h"
#include "KeptDatesPage.h"
#include "KeptDatesWatch.h"
#include "MonthPage.h"
#include "NearestActivities.h"
#include "NumberText.h"
#include "QtDates.h"
#include "RoomyColumns.h"
#include "RowWheel.h"
#include "ScriptedTexts.h"
#include "YearMonthText.h"
#include "ShortDate.h"
#include "Today.h"
#include "TypedActivity.h"
#include "UserHolidays.h"
#include "WebLinks.h"
#include "WindowScript.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QWheelEvent>

#include <cstdio>
#include <future>
#include <stdexcept>

namespace lunova::app {

namespace {

using namespace std::chrono;

const QString kChooseYiJi = QStringLiteral("请选择宜忌");
const QString kChooseDate = QStringLiteral("请选择日期");
const QString kStartupError = QStringLiteral("程序发生未知错误,请联系客服！");

constexpr int kColumnWidth = 150;
constexpr int kComputedColumnWidth = 90;

using present::ToQDate;
using present::ToYearMonthDay;

}  // namespace

TForm1::TForm1(QString workingFolder, UserOutlets outlets, QWidget* parent)
    : QWidget(parent), outlets_(std::move(outlets)), database_(std::move(workingFolder)) {
    // Every message and print title, the pages' too, in the script the window shows.
    outlets_.showMessage = [show = std::move(outlets_.showMessage)](MessageKind kind, const QString& text) {
        show(kind, Shown(text));
    };
    outlets_.previewPrint = [preview = std::move(outlets_.previewPrint)](const QString& title, const auto& paint) {
        preview(Shown(title), paint);
    };
    // The working file is written while the form is built: neither needs the
    // other, and the write is most of start-up's waiting. The copy brought the
    // shared almanac's bytes into memory; from then on the file is what is read.
    std::future<void> deployed = std::async(std::launch::async, [this] {
        database_.Deploy();
        store::ReleaseCarriedAlmanacPages();
    });
    BuildForm();
    yiJiRoom_ = new RoomyColumns(DBGrid1, {store::kYiColumn, store::kJiColumn}, kColumnWidth);
    FormCreate(deployed);
}

TForm1::~TForm1() { FormClose(); }

// ---- Start-up and shutdown ------------------------------------------------

void TForm1::FormCreate(std::future<void>& deployed) {
    setWindowTitle(windowTitle() + kVersionText);
    KeptDatesWatch::Instance().Reload();
    {
        const QSignalBlocker fromCode(ComboBox_Y);
        ComboBox_Y->setEditText(QStringLiteral("%1").arg(static_cast<int>(present::Today().year()), 4, 10, QLatin1Char('0')));
    }
    {
        const QSignalBlocker fromCode(ComboBox_M);
        ComboBox_M->setEditText(QString::number(static_cast<unsigned>(present::Today().month())));
    }
    try {
        SetPickerToToday();
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
        return;
    }

    // The guarded block: whatever fails here ends it with the one start-up message.
    std::exception_ptr queryFailure;
    try {
        deployed.get();
        handlerFailure_ = &queryFailure;
        Button_Search->click();
        handlerFailure_ = nullptr;
        if (queryFailure) std::rethrow_exception(queryFailure);
        InstallGridWndProc();
    } catch (const store::NoWorkingFolder& e) {
        handlerFailure_ = nullptr;
        TellStartupFailure(QStringLiteral("cannot make a private working folder: ") + QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        handlerFailure_ = nullptr;
        TellStartupFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        handlerFailure_ = nullptr;
        ShowNotice(kStartupError);
    }
    RestoreSettings();
    TellSkippedHolidayLines();
}

// The box and standard error, for whoever started the window, say why, the
// box below its one start-up message.
void TForm1::TellStartupFailure(const QString& reason) {
    std::fprintf(stderr, "lunova: %s\n", reason.toLocal8Bit().constData());
    ShowNotice(kStartupError + QLatin1Char('\n') + reason);
}

// Lines of the user's holiday file that do not read are named in the status
// bar, the first of them and how many there are; the tip holds the messages.
// A file that cannot be read at all is named there instead.
void TForm1::TellSkippedHolidayLines() {
    const present::UserHolidays& holidays = present::Holidays();
    const std::vector<std::string> messages = present::HolidayFileMessages(holidays);
    if (messages.empty()) return;
    QStringList lines;
    for (const std::string& message : messages) lines << QString::fromStdString(message);
    QString shown = holidays.failure.isEmpty()
                        ? QStringLiteral("假日文件有%1行未能读取，已跳过：%2").arg(holidays.linesNotTaken).arg(lines.first())
                        : QStringLiteral("假日文件未能读取，已跳过：%1").arg(lines.first());
    StatusBar1->showMessage(shown);
    StatusBar1->setToolTip(lines.join(QLatin1Char('\n')));
    ShowInScript(StatusBar1);
}

// After every query the entry and the facts tell of the grid's current row:
// today's when the list holds it, else the first; an empty list shows none.
void TForm1::ShowQueryRow() {
    if (ADOQuery1->rowCount() == 0) {
        ShowEntry(Memo_Info, nullptr);
        FactsPanel1->ShowDay(nullptr);
        return;
    }
    const int today = ADOQuery1->RowOf(std::chrono::sys_days{present::Today()});
    const int row = today >= 0 ? today : 0;
    const QModelIndex current = ADOQuery1->index(row, store::kDateColumn);
    {
        const QScopedValueRollback opening(openingResult_, true);
        DBGrid1->setCurrentIndex(current);
    }
    ShowDayDetail(row, false);
    ScrollCurrentRowIntoView();
}

// Centred where the list allows, so that the days after it show too.
void TForm1::ScrollCurrentRowIntoView() {
    if (DBGrid1->currentIndex().isValid()) DBGrid1->scrollTo(DBGrid1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        // Only once the window is laid out does the grid know its height.
        QMetaObject::invokeMethod(this, &TForm1::ScrollCurrentRowIntoView, Qt::QueuedConnection);
        // Reading the icon loads every image format plugin; it can come a moment
        // after the window, which it keeps from showing meanwhile.
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(QIcon(QStringLiteral(":/icons/lunova.png"))); }, Qt::QueuedConnection);
        frameToFit_ = !geometryRestored_;
        FitFrameOnScreen();
    }
    shownOnce_ = true;
}

// The picker gets today as the date that the year and month boxes read back
// and today's day make, in the short date format.
void TForm1::SetPickerToToday() {
    const QString text = ComboBox_Y->currentText() + QLatin1Char('/') + ComboBox_M->currentText() + QLatin1Char('/') +
                         QString::number(static_cast<unsigned>(present::Today().day()));
    const auto date = calendar::ParseShortDate(text.toStdString());
    if (!date) throw std::runtime_error("'" + text.toStdString() + "' is not a valid date");
    const QSignalBlocker fromCode(DateTimePicker1);
    DateTimePicker1->setDate(ToQDate(*date));
}

void TForm1::FormClose() {
    SaveSettings();
    // The result set lets go of the connection before it goes, and stays safe
    // to use afterwards.
    ADOQuery1->clear();
    database_.Remove();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::Button_CloseClick() { close(); }

void TForm1::OpenPage(WindowPage page) {
    BuildLaterPages();
    switch (page) {
    case WindowPage::KeptDates: PageControl1->setCurrentWidget(TabSheet6); break;
    }
}

std::optional<WindowPage> TForm1::CurrentPage() const {
    if (PageControl1->currentWidget() == TabSheet6) return WindowPage::KeptDates;
    return std::nullopt;
}

// ---- Messages ---------------------------------------------------------------

void TForm1::ShowNotice(const QString& text) { outlets_.showMessage(MessageKind::Notice, text); }

void TForm1::ReportError(const QString& text) {
    outlets_.showMessage(MessageKind::Error, text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.'));
}

// Handlers catch their own errors and report them; inside start-up's guarded
// block the error goes to that block instead.
void TForm1::RunHandler(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        if (handlerFailure_) {
            *handlerFailure_ = std::current_exception();
            return;
        }
        ReportError(QString::fromUtf8(e.what()));
    }
}

// ---- Web links --------------------------------------------------------------

// The version the About page shows, and before that page is built, the program's.
QString TForm1::SoftwareVersion() const { return Edit_SoftVer ? Edit_SoftVer->text() : kVersionText; }

void TForm1::Button_WebClick() { outlets_.openUrl(WebLinkUrl(WebLink::OnlineVersion, SoftwareVersion())); }

void TForm1::Button_UpdataClick() { outlets_.openUrl(WebLinkUrl(WebLink::SoftwareUpgrade, SoftwareVersion())); }

void TForm1::Label3Click() { outlets_.openUrl(WebLinkUrl(WebLink::OfficialSite, SoftwareVersion())); }

void TForm1::Label5Click() { outlets_.openUrl(WebLinkUrl(WebLink::TechnicalSupport, SoftwareVersion())); }

// ---- The script ---------------------------------------------------------------

void TForm1::ComboBox_ScriptChange() {
    ChooseScript(static_cast<present::Script>(ComboBox_Script->currentData().toInt()));
}

// A script whose converter cannot be had is reported, and the window stays in
// the one it shows. A window made while another script was shown is shown
// anew too, so the tree is walked whether or not the script changed.
void TForm1::ChooseScript(present::Script script) {
    WindowScript& shown = WindowScript::Instance();
    try {
        shown.Choose(script);
    } catch (const present::ScriptUnavailable& e) {
        ReportError(QString::fromStdString(e.why));
    }
    {
        const QSignalBlocker fromCode(ComboBox_Script);
        ComboBox_Script->setCurrentIndex(ComboBox_Script->findData(static_cast<int>(shown.Current())));
    }
    setLocale(LocaleOfScript(shown.Current()));
    ShowTreeInScript(this);
}

// ---- The region -------------------------------------------------------------

void TForm1::ComboBox_RegionChange() {
    ChooseRegion(static_cast<calendar::Region>(ComboBox_Region->currentData().toInt()));
}

// Every page that shows a day's holiday shows it anew; a later query, and the
// 择日 page's days off, read the region in use as they run.
void TForm1::ChooseRegion(calendar::Region region) {
    // The days shown are the region's already, as at start-up with the mainland's.
    const bool anew = region != present::RegionInUse();
    present::UseRegion(region);
    {
        const QSignalBlocker fromCode(ComboBox_Region);
        ComboBox_Region->setCurrentIndex(ComboBox_Region->findData(static_cast<int>(region)));
    }
    if (!anew) return;
    if (const QModelIndex current = DBGrid1->currentIndex(); current.isValid()) ShowDayDetail(current.row(), false);
    if (TabSheet4) TabSheet4->ShowHolidaysAnew();
    if (TabSheet5) TabSheet5->ShowHolidaysAnew();
}

// ---- Queries ----------------------------------------------------------------

QString TForm1::WriteMonthText() {
    EditDATE->setText(ComboBox_Y->currentText() + QLatin1Char('/') + ComboBox_M->currentText());
    return EditDATE->text();
}

void TForm1::ComboBox_YChange() { WriteMonthText(); }

void TForm1::ComboBox_MChange() { WriteMonthText(); }

// An empty year or month box stops a query with a request for the date.
bool TForm1::AskForMissingDate() {
    if (!present::NormalizedNumberText(ComboBox_Y->currentText()).isEmpty() &&
        !present::NormalizedNumberText(ComboBox_M->currentText()).isEmpty())
        return false;
    ShowNotice(kChooseDate);
    return true;
}

void TForm1::Button_SearchClick() {
    RunHandler([this] {
        WriteMonthText();
        if (AskForMissingDate()) return;
        const auto month = TypedMonth();
        RunQuery(month ? std::optional(store::MonthStatement(*month)) : std::nullopt);
    });
}

void TForm1::DateTimePicker1Change() {
    RunHandler([this] { RunQuery(store::DayStatement(ToYearMonthDay(DateTimePicker1->date()))); });
}

void TForm1::Button1Click() {
    RunHandler([this] {
        WriteMonthText();
        if (ComboBox_YIjI->currentText().isEmpty() || ComboBoxYJ->currentText().isEmpty()) {
            ShowNotice(kChooseYiJi);
            return;
        }
        if (AskForMissingDate()) return;
        const auto column = ComboBox_YIjI->currentText() == QStringLiteral("宜") ? store::ActivityColumn::Yi
                                                                                  : store::ActivityColumn::Ji;
        const auto month = TypedMonth();
        const QString activity = TypedActivity(ComboBoxYJ->currentText());
        RunQuery(month ? std::optional(store::ActivityStatement(*month, column, present::ActivitiesSought(activity)))
                       : std::nullopt,
                 present::ActivityNotFoundMessage(activity));
    });
}

// The month of the year and month boxes; nothing when they name none.
std::optional<std::chrono::year_month> TForm1::TypedMonth() const {
    return present::ReadYearMonth(ComboBox_Y->currentText(), ComboBox_M->currentText()).month;
}

// A query run: the statement's rows, or when it finds none (or there is no
// statement, for boxes that name no month), the not-found message and then
// every row; the columns are arranged in either case.
void TForm1::RunQuery(const std::optional<store::AlmanacStatement>& statement, const QString& notFoundMessage) {
    const auto showRow = qScopeGuard([this] { ShowQueryRow(); });
    if (statement) OpenResult(*statement);
    else ADOQuery1->clear();
    if (ADOQuery1->rowCount() == 0) {
        ShowQueryRow();  // while the message shows, the entry and the facts tell of no day
        ShowNotice(notFoundMessage);
        OpenResult(store::AllDaysStatement());
    }
    Button_PaiLie->click();
}

// Replaces the result set; a statement that fails leaves it empty.
void TForm1::OpenResult(const store::AlmanacStatement& statement) {
    // The row the query settles on (ShowQueryRow) shows its detail once, when the query is done.
    const QScopedValueRollback opening(openingResult_, true);
    try {
        ADOQuery1->Open(statement, database_.Connection());
    } catch (...) {
        ADOQuery1->clear();
        throw;
    }
}

// ---- Grid -------------------------------------------------------------------

// The column arrangement after every query: columns back in their places,
// 编号 hidden, every column of table `data` 150 pixels wide, and the lunar date
// and the day's term or festivals right after 公历; in a grid wider than its
// columns, 宜 and 忌 take the rest, so that their long lists are not cut.
void TForm1::Button_PaiLieClick() {
    QHeaderView* header = DBGrid1->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) header->moveSection(header->visualIndex(column), column);
    DBGrid1->setColumnHidden(store::kNumberColumn, true);
    for (int column = 0; column < header->count(); ++column)
        DBGrid1->setColumnWidth(column, column < store::kAlmanacColumnCount ? kColumnWidth : kComputedColumnWidth);
    for (int column = kLunarColumn; column < header->count(); ++column)
        header->moveSection(header->visualIndex(column), store::kDateColumn + 1 + (column - kLunarColumn));
    yiJiRoom_->Fit();
}

// The wheel moves the current row, not the view: one row per event, toward the
// end for a turn toward the user, whatever the distance. Sideways turns keep
// scrolling the grid sideways.
void TForm1::InstallGridWndProc() {
    for (QObject* target : {static_cast<QObject*>(DBGrid1), static_cast<QObject*>(DBGrid1->viewport()),
                            static_cast<QObject*>(DBGrid1->verticalScrollBar())})
        target->installEventFilter(this);
    gridWndProcInstalled_ = true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel1 && event->type() == QEvent::Resize) WrapQueryBar();
    const bool overGrid = watched == DBGrid1 || watched == DBGrid1->viewport() || watched == DBGrid1->verticalScrollBar();
    if (gridWndProcInstalled_ && overGrid && event->type() == QEvent::Wheel)
        return GridWndProc(static_cast<QWheelEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool TForm1::GridWndProc(QWheelEvent* event) { return MoveCurrentRowByWheel(DBGrid1, event); }

// ---- Day detail -------------------------------------------------------------

void TForm1::DBGrid1CellClick(const QModelIndex& index) {
    if (!index.isValid() || index.model() != ADOQuery1 || index.row() >= ADOQuery1->rowCount()) return;
    ShowDayDetail(index.row(), true);
}

// The detail follows the current row as the user moves it, by keys or wheel alike.
void TForm1::CurrentRowChanged(const QModelIndex& current) {
    ADOQuery1->SetMarkedRow(current.row());
    // A click reports a row that is no day; the press that made it current stays quiet.
    if (!openingResult_ && current.isValid()) ShowDayDetail(current.row(), false);
}

// The row's fields are read by their place in the result set, so a hidden or
// moved grid column changes nothing.
void TForm1::ShowDayDetail(int row, bool reportBadDate) {
    const auto day = ADOQuery1->RecordAt(row);
    FactsPanel1->ShowDay(day ? &*day : nullptr);
    ShowEntry(Memo_Info, day ? &*day : nullptr);
    if (!day && reportBadDate) {
        const QString date = ADOQuery1->data(ADOQuery1->index(row, store::kDateColumn)).toString();
        ReportError(QStringLiteral("'%1' is not a valid date").arg(date));
    }
}

}  // namespace lunova::app
