#include "WindowHarness.h"

#include "AlmanacSchema.h"
#include "MonthSheet.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

namespace lunova::testing {

WindowHarness::WindowHarness(const QString& folder, const QString& settingsFolder, const QLocale& systemLocale, Pages pages)
    : folder_(folder.isEmpty() ? temporary_.path() : folder) {
    const QString settings = settingsFolder.isEmpty() ? settingsTemporary_.path() : settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    app::UserOutlets outlets;
    outlets.showMessage = [this](app::MessageKind kind, const QString& text) {
        (kind == app::MessageKind::Error ? errors : notices).append(text);
        if (kind != app::MessageKind::Error && onNotice) onNotice();
    };
    outlets.openUrl = [this](const QUrl& url) { urls.append(url); };
    outlets.chooseSaveFile = [this](const QString& suggestedPath) {
        suggestedPaths.append(suggestedPath);
        return savePath;
    };
    outlets.askText = [this](const QString&, const QString& suggested) -> std::optional<QString> {
        offeredTexts.append(suggested);
        if (cancelText) return std::nullopt;
        return typedText.value_or(suggested);
    };
    outlets.previewPrint = [this](const QString& title, const std::function<void(QPrinter*)>& paint) {
        printTitles.append(title);
        if (printPath.isEmpty()) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPath);
        app::UseA4Landscape(printer);
        paint(&printer);
    };
    outlets.systemLocale = [systemLocale] { return systemLocale; };
    window_ = std::make_unique<app::MainWindow>(folder_, outlets);
    if (pages == Pages::All) window_->BuildEveryPage();
}

WindowHarness::~WindowHarness() = default;

bool WindowHarness::Show() {
    window_->show();
    window_->activateWindow();
    return QTest::qWaitForWindowExposed(window_.get());
}

void WindowHarness::ClearMessages() {
    notices.clear();
    errors.clear();
}

int WindowHarness::Rows() const { return window_->Query()->Results()->rowCount(); }

QString WindowHarness::DateAt(int row) const {
    const auto* model = window_->Query()->Results();
    return model->data(model->index(row, store::kDateColumn)).toString();
}

QStringList WindowHarness::Dates() const {
    QStringList dates;
    for (int row = 0; row < Rows(); ++row) dates << DateAt(row);
    return dates;
}

int WindowHarness::CurrentRow() const { return window_->Query()->resultGrid->currentIndex().row(); }

void WindowHarness::SearchMonth(const QString& year, const QString& month) {
    window_->Query()->yearBox->setEditText(year);
    window_->Query()->monthBox->setEditText(month);
    QTest::mouseClick(window_->Query()->monthSearchButton, Qt::LeftButton);
}

void Wheel(QWidget* target, int distance) {
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, distance), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

void WindowHarness::PickDay(int year, int month, int day) { window_->Query()->dayPicker->setDate(QDate(year, month, day)); }

void WindowHarness::SearchActivity(const QString& year, const QString& month, const QString& yiji,
                                 const QString& activity) {
    window_->Query()->yearBox->setEditText(year);
    window_->Query()->monthBox->setEditText(month);
    window_->Query()->yiJiBox->setCurrentIndex(window_->Query()->yiJiBox->findText(yiji));
    window_->Query()->activityBox->setEditText(activity);
    QTest::mouseClick(window_->Query()->activitySearchButton, Qt::LeftButton);
}

QWidget* WindowHarness::Page(const QString& name) { return window_->PageNamed(name); }

QWidget* WindowHarness::OpenPage(const QString& name) { return window_->OpenPageNamed(name); }

QString WindowHarness::TabCaption(const QString& name) {
    return window_->pageTabs->tabText(window_->pageTabs->indexOf(Page(name)));
}

QWidget* WindowHarness::ClickTab(const QString& caption) {
    QTabBar* tabs = window_->pageTabs->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) != caption) continue;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        return window_->pageTabs->currentWidget();
    }
    return nullptr;
}

}  // namespace lunova::testing
