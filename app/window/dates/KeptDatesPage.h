// The 纪念日 page: the dates the user keeps (store::KeptDates), each with the
// next day it falls on, the days left and a birthday's age, added, changed
// and removed through KeptDateDialog, imported from and exported to an
// iCalendar file. A file of kept dates that cannot be read is named on the
// page and left as it is, and nothing on the page changes it. Beside them, the
// user's other file of days: a notice of a year's holidays, pasted into
// HolidayNoticeDialog, is kept in the holiday file.
#pragma once

#include "KeptDate.h"
#include "UserOutlets.h"

#include "Page.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace lunova::store {
class KeptDates;
}

namespace lunova::app {

class HolidayNoticeDialog;
class KeptDateDialog;
class KeptDatesModel;

class KeptDatesPage : public Page {
    Q_OBJECT

public:
    // The dates are those of `path`, by default the user's file; the
    // exported file's name comes from `outlets`' chooser, failures go to the page's message.
    explicit KeptDatesPage(UserOutlets outlets, QString path = QString(), QWidget* parent = nullptr);
    ~KeptDatesPage() override;

    // Reads the file again and lists the dates as they fall from today on.
    void Reload();

    void AddDate();
    void EditDate();
    void RemoveDate();
    void ImportDates();
    void ExportDates();
    void EnterHolidays();

    // What the page asks the user, each a modal dialog by default; tests put in their own.
    std::function<bool(KeptDateDialog& dialog)> runDialog;  // true when accepted
    std::function<bool(const QString& question)> confirm;  // true for yes
    std::function<QString()> chooseImportFile;             // empty when cancelled
    std::function<bool(HolidayNoticeDialog& dialog)> runNoticeDialog;  // true when accepted

    KeptDatesModel* Model() const { return model_; }

    QLabel* messageLabel;  // what was done, or why the file cannot be read
    QTableView* dateGrid;
    QPushButton* addButton;
    QPushButton* editButton;
    QPushButton* removeButton;
    QPushButton* importButton;
    QPushButton* exportButton;
    QPushButton* holidaysButton;  // 节假日安排…

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a change of the file, then lists it anew and tells what the change
    // gave, or why it failed; false when the file may not be changed.
    bool Change(const std::function<QString(store::KeptDates& dates)>& change);
    void Tell(const QString& text);
    void EnableButtons();
    void SelectName(const std::string& name);
    std::vector<std::string> Names() const;

    UserOutlets outlets_;
    QString path_;
    std::unique_ptr<store::KeptDates> dates_;
    KeptDatesModel* model_;
    std::vector<calendar::KeptDate> kept_;
    bool readable_ = false;  // the file was read; else nothing may change it
};

}  // namespace lunova::app
