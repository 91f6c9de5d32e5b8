// What the window remembers between runs: its size and place, the last
// year, month and activity of the query boxes, the 择日 and 月历 pages' choices,
// and the page last used. On
// a first run there is nothing to restore and the window opens as designed.
#include "ChooseDayPage.h"
#include "MonthPage.h"
#include "Unit1.h"
#include "UserFolders.h"

#include <QComboBox>
#include <QSettings>
#include <QTabWidget>

namespace lunova::app {

namespace {

QSettings UserSettings() { return QSettings(QStringLiteral("lunova"), QStringLiteral("lunova")); }

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kYearKey = QStringLiteral("query/year");
const QString kMonthKey = QStringLiteral("query/month");
const QString kYiJiKey = QStringLiteral("query/yiji");
const QString kActivityKey = QStringLiteral("query/activity");
const QString kPageKey = QStringLiteral("window/page");

// Like every setting from code, this raises no change event and runs no query.
void RestoreText(QComboBox* box, const QSettings& settings, const QString& key) {
    if (!settings.contains(key)) return;
    const QSignalBlocker fromCode(box);
    const QString text = settings.value(key).toString();
    if (box->isEditable()) box->setEditText(text);
    else box->setCurrentIndex(box->findText(text));
}

// Without a configuration folder there is nowhere to keep them.
bool CanKeepSettings() { return !store::ConfigHome().isEmpty(); }

}  // namespace

void TForm1::RestoreSettings() {
    if (!CanKeepSettings()) return;
    const QSettings settings = UserSettings();
    if (settings.contains(kGeometryKey)) restoreGeometry(settings.value(kGeometryKey).toByteArray());
    RestoreText(ComboBox_Y, settings, kYearKey);
    RestoreText(ComboBox_M, settings, kMonthKey);
    RestoreText(ComboBox_YIjI, settings, kYiJiKey);
    RestoreText(ComboBoxYJ, settings, kActivityKey);
    TabSheet4->RestoreChoices(settings);
    TabSheet5->RestoreChoices(settings);
    // The page used last, by its name, which stays when pages are added.
    if (QWidget* page = PageControl1->findChild<QWidget*>(settings.value(kPageKey).toString());
        page && PageControl1->indexOf(page) >= 0)
        PageControl1->setCurrentWidget(page);
}

void TForm1::SaveSettings() const {
    if (!CanKeepSettings()) return;
    QSettings settings = UserSettings();
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kYearKey, ComboBox_Y->currentText());
    settings.setValue(kMonthKey, ComboBox_M->currentText());
    settings.setValue(kYiJiKey, ComboBox_YIjI->currentText());
    settings.setValue(kActivityKey, ComboBoxYJ->currentText());
    TabSheet4->SaveChoices(settings);
    TabSheet5->SaveChoices(settings);
    settings.setValue(kPageKey, PageControl1->currentWidget()->objectName());
}

}  // namespace lunova::app
