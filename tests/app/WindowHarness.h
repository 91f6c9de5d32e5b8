// The window for tests: its working database in a temporary folder, its message
// boxes, web addresses, save dialogs and prompts recorded instead of shown or opened.
#pragma once

#include "AboutPage.h"
#include "AlmanacResultModel.h"
#include "ChooseDayPage.h"
#include "GlossaryPage.h"
#include "KeptDatesPage.h"
#include "MainWindow.h"
#include "MonthPage.h"
#include "QueryPage.h"

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace lunova::testing {

class WindowHarness {
public:
    // The working database goes into `folder`, or into a fresh temporary folder;
    // the remembered settings into `settingsFolder`, or a fresh one, so that no
    // run of the window sees what another left. The user's locale is
    // `systemLocale`, whatever the machine's, so that a first run shows Simplified.
    // Every page is built at once, unless `pages` asks for them as the window
    // builds them: the first at once, the others when one of them is opened.
    enum class Pages { All, AsShown };
    explicit WindowHarness(const QString& folder = QString(), const QString& settingsFolder = QString(),
                         const QLocale& systemLocale = QLocale(QLocale::Chinese, QLocale::China),
                         Pages pages = Pages::All);
    ~WindowHarness();

    app::MainWindow& window() { return *window_; }
    const app::MainWindow& window() const { return *window_; }
    app::MainWindow* operator->() { return window_.get(); }

    // Shows the window offscreen and waits until it can take mouse and keys.
    bool Show();

    QString folder() const { return folder_; }

    QStringList notices;             // plain message boxes, in order
    std::function<void()> onNotice;  // called as each one shows, to see the window behind it
    QStringList errors;              // error reports, in order
    QList<QUrl> urls;                // addresses handed to the browser
    QStringList suggestedPaths;      // the paths save dialogs offered, in order
    QString savePath;                // what every save dialog answers; empty, as when cancelled
    QStringList offeredTexts;        // what the prompts for a name offered, in order
    std::optional<QString> typedText;  // what every such prompt answers; nothing takes what it offers
    bool cancelText = false;         // the prompts for a name are cancelled
    QStringList printTitles;         // the print dialogs opened, by their titles
    QString printPath;               // where they print, as PDF, instead of showing the dialog
    void ClearMessages();

    // The result set as the grid lists it.
    int Rows() const;                 // rows fetched so far
    QString DateAt(int row) const;    // 公历 as the grid shows it
    QStringList Dates() const;        // of the fetched rows
    int CurrentRow() const;

    // Queries as a user runs them.
    void SearchMonth(const QString& year, const QString& month);
    void PickDay(int year, int month, int day);
    void SearchActivity(const QString& year, const QString& month, const QString& yiji, const QString& activity);

    // A page by its object name, whatever its tab's place: built first if it
    // is not yet, as opening it builds it.
    QWidget* Page(const QString& name);
    template <class P>
    P* Page(const QString& name) { return qobject_cast<P*>(Page(name)); }
    // The page brought to the front as its tab brings it, and returned.
    QWidget* OpenPage(const QString& name);
    template <class P>
    P* OpenPage(const QString& name) { return qobject_cast<P*>(OpenPage(name)); }
    // The pages, each by its object name, built if they are not yet.
    app::QueryPage* Query() { return window_->Query(); }
    app::GlossaryPage* Glossary() { return Page<app::GlossaryPage>(QStringLiteral("TabSheet3")); }
    app::AboutPage* About() { return Page<app::AboutPage>(QStringLiteral("TabSheet2")); }
    app::ChooseDayPage* Choose() { return Page<app::ChooseDayPage>(QStringLiteral("TabSheet4")); }
    app::MonthPage* Month() { return Page<app::MonthPage>(QStringLiteral("TabSheet5")); }
    app::KeptDatesPage* KeptDates() { return Page<app::KeptDatesPage>(QStringLiteral("keptDatesPage")); }
    // The caption of the page's tab.
    QString TabCaption(const QString& name);
    // A click on the tab with this caption, as the user opens a page; the page opened.
    QWidget* ClickTab(const QString& caption);

private:
    QTemporaryDir temporary_;
    QTemporaryDir settingsTemporary_;
    QString folder_;
    std::unique_ptr<app::MainWindow> window_;
};

// A turn of the mouse wheel over the widget's middle: 120 one notch up
// (a step up), -120 one down.
void Wheel(QWidget* target, int distance);

}  // namespace lunova::testing
