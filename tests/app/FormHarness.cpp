#include "FormHarness.h"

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

FormHarness::FormHarness(const QString& folder, const QString& settingsFolder, const QLocale& systemLocale, Pages pages)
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
    form_ = std::make_unique<app::TForm1>(folder_, outlets);
    if (pages == Pages::All) form_->BuildLaterPages();
}

FormHarness::~FormHarness() = default;

bool FormHarness::Show() {
    form_->show();
    form_->activateWindow();
    return QTest::qWaitForWindowExposed(form_.get());
}

void FormHarness::ClearMessages() {
    notices.clear();
    errors.clear();
}

int FormHarness::Rows() const { return form_->ResultSet()->rowCount(); }

QString FormHarness::DateAt(int row) const {
    const auto* model = form_->ResultSet();
    return model->data(model->index(row, store::kDateColumn)).toString();
}

QStringList FormHarness::Dates() const {
    QStringList dates;
    for (int row = 0; row < Rows(); ++row) dates << DateAt(row);
    return dates;
}

int FormHarness::CurrentRow() const { return form_->DBGrid1->currentIndex().row(); }

void FormHarness::SearchMonth(const QString& year, const QString& month) {
    form_->ComboBox_Y->setEditText(year);
    form_->ComboBox_M->setEditText(month);
    QTest::mouseClick(form_->Button_Search, Qt::LeftButton);
}

void Wheel(QWidget* target, int distance) {
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, distance), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

void FormHarness::PickDay(int year, int month, int day) { form_->DateTimePicker1->setDate(QDate(year, month, day)); }

void FormHarness::SearchActivity(const QString& year, const QString& month, const QString& yiji,
                                 const QString& activity) {
    form_->ComboBox_Y->setEditText(year);
    form_->ComboBox_M->setEditText(month);
    form_->ComboBox_YIjI->setCurrentIndex(form_->ComboBox_YIjI->findText(yiji));
    form_->ComboBoxYJ->setEditText(activity);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
}

namespace {

QWidget* PageNamed(const QTabWidget* pages, const QString& name) {
    for (int tab = 0; tab < pages->count(); ++tab)
        if (pages->widget(tab)->objectName() == name) return pages->widget(tab);
    return nullptr;
}

}  // namespace

QWidget* FormHarness::Page(const QString& name) {
    if (!PageNamed(form_->PageControl1, name)) form_->BuildLaterPages();
    return PageNamed(form_->PageControl1, name);
}

QWidget* FormHarness::OpenPage(const QString& name) {
    QWidget* page = Page(name);
    if (page) form_->PageControl1->setCurrentWidget(page);
    return page;
}

QString FormHarness::TabCaption(const QString& name) {
    return form_->PageControl1->tabText(form_->PageControl1->indexOf(Page(name)));
}

QWidget* FormHarness::ClickTab(const QString& caption) {
    QTabBar* tabs = form_->PageControl1->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) != caption) continue;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        return form_->PageControl1->currentWidget();
    }
    return nullptr;
}

}  // namespace lunova::testing
