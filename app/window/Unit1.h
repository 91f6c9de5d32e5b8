// Unit1: the main window Form1 of class TForm1 — the query page with its grid
// and day detail, the glossary and About pages, the bottom row of buttons —
// and its handlers for start-up, shutdown, the queries, the grid and the links.
#pragma once

#include "AlmanacQueries.h"
#include "DayDetail.h"
#include "HolidayRegion.h"
#include "ScriptText.h"
#include "StartPage.h"
#include "UserOutlets.h"
#include "WorkingDatabase.h"

#include <QWidget>

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QStatusBar;
class QTabWidget;
class QTableView;
class QWheelEvent;

namespace lunova::app {

class AlmanacResultModel;
class ChooseDayPage;
class MonthPage;
class KeptDatesPage;
class FactsPanel;
class RoomyColumns;
class ClickLabel;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs FormCreate: the working database goes into
    // `workingFolder`, messages and web addresses into `outlets`.
    explicit TForm1(QString workingFolder = store::WorkingDatabase::DefaultFolder(), UserOutlets outlets = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Start-up and shutdown.
    void FormClose();
    void Button_CloseClick();
    // Turns to the page asked for, whichever was open; the user's pages
    // remembered are unchanged until they leave the window.
    void OpenPage(WindowPage page);
    std::optional<WindowPage> CurrentPage() const;  // of those OpenPage turns to
    // Builds the pages behind the first, which the window otherwise builds
    // when one of them is first opened; until then their controls below are null.
    void BuildLaterPages();

    // Web links.
    void Button_WebClick();
    void Button_UpdataClick();
    void Label3Click();
    void Label5Click();

    // Queries.
    void Button_SearchClick();
    void DateTimePicker1Change();
    void Button1Click();
    void ComboBox_YChange();
    void ComboBox_MChange();

    // The script the window shows its texts in.
    void ComboBox_ScriptChange();
    // Whose holidays its days show.
    void ComboBox_RegionChange();

    // Grid and day detail.
    void Button_PaiLieClick();
    void DBGrid1CellClick(const QModelIndex& index);
    bool GridWndProc(QWheelEvent* event);  // true when the wheel event was taken

    const store::WorkingDatabase& Database() const { return database_; }
    AlmanacResultModel* ResultSet() const { return ADOQuery1; }

    // The controls, by their names in the form.
    QLabel* Image1;
    QLabel* Label9;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet2 = nullptr;
    ChooseDayPage* TabSheet4 = nullptr;  // 择日
    MonthPage* TabSheet5 = nullptr;      // 月历
    KeptDatesPage* TabSheet6 = nullptr;  // 纪念日
    QWidget* Panel2;
    QPushButton* Button_Web;
    QPushButton* Button_Updata;
    QPushButton* Button_Close;
    QLabel* Label_Script;
    QComboBox* ComboBox_Script;  // 简体 or one of the Traditional scripts
    QLabel* Label_Region;
    QComboBox* ComboBox_Region;  // 假日: 中国大陆, 香港 or 台湾
    QCheckBox* CheckBox_Tray;    // 登录时启动提醒: the companion's autostart entry
    QStatusBar* StatusBar1;
    QPushButton* Button_PaiLie;

    QGroupBox* GroupBox1;
    QWidget* Panel1;
    QLabel* Label7;
    QDateEdit* DateTimePicker1;
    QLineEdit* EditDATE;
    QComboBox* ComboBox_Y;
    QComboBox* ComboBox_M;
    QPushButton* Button_Search;
    QComboBox* ComboBox_YIjI;
    QComboBox* ComboBoxYJ;
    QPushButton* Button1;
    QTableView* DBGrid1;
    QGroupBox* GroupBox3;
    QPlainTextEdit* Memo_Info;
    FactsPanel* FactsPanel1;

    QLineEdit* Edit_GlossarySearch = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit_SoftVer = nullptr;
    ClickLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    ClickLabel* Label5 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Unit1Layout.cpp: the form as designed.
    void BuildForm();
    QWidget* BuildBanner();
    QWidget* BuildQueryPage();
    QWidget* BuildQueryPanel();
    QWidget* BuildGlossaryPage();
    QWidget* BuildAboutPage();
    QWidget* BuildBottomRow();
    QStatusBar* BuildStatusBar();
    void FitToFont();
    void TakeDesktopFont();
    void WrapQueryBar();
    QRect QueryBoxesRect() const;
    void KeepOnScreen();
    void FitFrameOnScreen();
    void SetTabOrder();
    void NameForScreenReaders();
    void NameLaterPagesForScreenReaders();
    void ConnectHandlers();
    void ConnectKeyboard();
    void ConnectMonthPage();
    void TellSkippedHolidayLines();
    void PlacePage(int index, QWidget* page);

    // Unit1.cpp.
    void FormCreate(std::future<void>& deployed);  // `deployed`: the working file's writing
    void SetPickerToToday();
    void InstallGridWndProc();
    void RunHandler(const std::function<void()>& work);
    QString SoftwareVersion() const;
    void ShowNotice(const QString& text);
    void TellStartupFailure(const QString& reason);
    void ReportError(const QString& text);
    QString WriteMonthText();
    bool AskForMissingDate();
    std::optional<std::chrono::year_month> TypedMonth() const;
    void RunQuery(const std::optional<store::AlmanacStatement>& statement,
                  const QString& notFoundMessage = present::kNotFoundMessage);
    void OpenResult(const store::AlmanacStatement& statement);
    void ShowDayDetail(int row, bool reportBadDate);
    void CurrentRowChanged(const QModelIndex& current);
    void ShowQueryRow();
    void ScrollCurrentRowIntoView();

    // FormSettings.cpp: what the window remembers between runs.
    void RestoreSettings();
    void RestoreScript(const QSettings* settings);
    void RestoreRegion(const QSettings* settings);
    void RestoreLaterPages();
    void SaveSettings() const;

    // Shows every text in the script, remembering the choice in the box.
    void ChooseScript(present::Script script);
    // Shows the region's holidays on every page, remembering the choice in the box.
    void ChooseRegion(calendar::Region region);

    UserOutlets outlets_;
    store::WorkingDatabase database_;  // the working file and connection (ADOConnection1)
    AlmanacResultModel* ADOQuery1;     // the result set the grid shows
    RoomyColumns* yiJiRoom_ = nullptr;  // 宜 and 忌 take what the grid has beyond its columns
    bool gridWndProcInstalled_ = false;
    bool openingResult_ = false;  // a query is replacing the result set
    bool shownOnce_ = false;
    bool geometryRestored_ = false;  // from the last run, instead of the size the font asks
    bool frameToFit_ = false;  // shown at the font's size, until the frame around it is known
    bool settingsRestored_ = false;  // SaveSettings() keeps nothing before
    bool laterPagesBuilt_ = false;
    // While start-up's guarded block runs, a failing handler hands its error here.
    std::exception_ptr* handlerFailure_ = nullptr;
};

}  // namespace lunova::app
