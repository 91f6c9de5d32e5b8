/*
 * Lists the dates of one file in a table and carries out what the user asks of them. Reload fills
 * kept_ from the store, hands a copy to the model and sets readable_, which the actions on the
 * dates check before they do anything. Adding, editing, removing and importing each pass a small
 * function to Change, which runs it on the store, reads the file again and then tells the outcome,
 * so that the table shows what the file holds. Export writes from kept_, and the holiday notice
 * goes to another file without touching the store.
 */
#include "KeptDatesPage.h"

#include "CalendarFile.h"
#include "HolidayFileAddition.h"
#include "HolidayNoticeDialog.h"
#include "KeptDateDialog.h"
#include "KeptDates.h"
#include "KeptDatesIcs.h"
#include "KeptDatesModel.h"
#include "KeptDatesWatch.h"
#include "SavePlace.h"
#include "ScriptedTexts.h"
#include "TableFit.h"
#include "Today.h"
#include "Upcoming.h"
#include "UserHolidays.h"
#include "UpcomingFormats.h"
#include "Widgets.h"
#include "WindowScript.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace lunova::app {

namespace {

using namespace std::chrono;

bool RunModal(KeptDateDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

bool RunNoticeModal(HolidayNoticeDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

bool AskYesNo(const QString& question) {
    return QMessageBox::question(QApplication::activeWindow(), kApplicationTitle, Shown(question)) ==
           QMessageBox::Yes;
}

QString AskForCalendarToImport() {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), Shown(QStringLiteral("导入纪念日")),
                                        FolderToSaveIn(), QStringLiteral("iCalendar (*.ics)"));
}

}  // namespace

// The dialogs are set as plain functions that can be replaced after construction. DefaultPath may
// itself come back empty, which Reload tells on the page. The model belongs to the page through
// its parent.
KeptDatesPage::KeptDatesPage(UserOutlets outlets, QString path, QWidget* parent)
    : Page(parent),
      runDialog(RunModal),
      confirm(AskYesNo),
      chooseImportFile(AskForCalendarToImport),
      runNoticeDialog(RunNoticeModal),
      outlets_(std::move(outlets)),
      path_(path.isEmpty() ? store::KeptDates::DefaultPath() : std::move(path)),
      model_(new KeptDatesModel(this)) {
    messageLabel = Named(new QLabel(this), "keptDatesMessage");
    messageLabel->setWordWrap(true);
    messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    dateGrid = Named(new QTableView(this), "keptDatesGrid");
    dateGrid->setModel(model_);
    dateGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    dateGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    dateGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dateGrid->verticalHeader()->hide();
    dateGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would set this column back to its contents'
    // width, and needs the model in place, since the column does not exist before.
    dateGrid->horizontalHeader()->setSectionResizeMode(KeptDatesModel::Name, QHeaderView::Stretch);
    // Sends the table's key presses through eventFilter before the table itself handles them.
    dateGrid->installEventFilter(this);
    auto* caption = new QLabel(QStringLiteral("我的纪念日(&L)："), this);
    caption->setBuddy(dateGrid);

    auto* bar = new QWidget(this);
    addButton = Named(PushButton(QStringLiteral("添加…"), bar), "addDateButton");
    editButton = Named(PushButton(QStringLiteral("编辑…"), bar), "editDateButton");
    removeButton = Named(PushButton(QStringLiteral("删除"), bar), "removeDateButton");
    importButton = Named(PushButton(QStringLiteral("导入…"), bar), "importDatesButton");
    exportButton = Named(PushButton(QStringLiteral("导出…"), bar), "exportDatesButton");
    holidaysButton = Named(PushButton(QStringLiteral("节假日安排…"), bar), "holidayNoticeButton");
    holidaysButton->setToolTip(QStringLiteral("读取国务院办公厅的节假日安排通知，加入假日文件"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {addButton, editButton, removeButton}) row->addWidget(button);
    row->addStretch();
    row->addWidget(importButton);
    row->addWidget(exportButton);
    row->addWidget(holidaysButton);

    auto* page = new QVBoxLayout(this);
    page->addWidget(caption);
    page->addWidget(dateGrid, 1);
    page->addWidget(messageLabel);
    page->addWidget(bar);

    setTabOrder(dateGrid, addButton);
    setTabOrder(addButton, editButton);
    setTabOrder(editButton, removeButton);
    setTabOrder(removeButton, importButton);
    setTabOrder(importButton, exportButton);
    setTabOrder(exportButton, holidaysButton);

    // Every name says the page, as the other pages' do.
    const std::pair<QWidget*, QString> names[] = {
        {dateGrid, QStringLiteral("纪念日：我的纪念日")},
        {addButton, QStringLiteral("纪念日：添加")},
        {editButton, QStringLiteral("纪念日：编辑")},
        {removeButton, QStringLiteral("纪念日：删除")},
        {importButton, QStringLiteral("纪念日：从日历文件导入")},
        {exportButton, QStringLiteral("纪念日：导出为日历文件")},
        {holidaysButton, QStringLiteral("纪念日：读取节假日安排")},
    };
    for (const auto& [control, name] : names) control->setAccessibleName(name);

    connect(addButton, &QPushButton::clicked, this, &KeptDatesPage::AddDate);
    connect(editButton, &QPushButton::clicked, this, &KeptDatesPage::EditDate);
    connect(removeButton, &QPushButton::clicked, this, &KeptDatesPage::RemoveDate);
    connect(importButton, &QPushButton::clicked, this, &KeptDatesPage::ImportDates);
    connect(exportButton, &QPushButton::clicked, this, &KeptDatesPage::ExportDates);
    connect(holidaysButton, &QPushButton::clicked, this, &KeptDatesPage::EnterHolidays);
    connect(dateGrid, &QTableView::doubleClicked, this, &KeptDatesPage::EditDate);
    // Setting a model gives the view a new selection model, so this connection has to be made
    // after setModel.
    connect(dateGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &KeptDatesPage::EnableButtons);

    // Comes last, because it uses the table, the message label and the buttons made above.
    Reload();
}

// Defined here, where store::KeptDates is a complete type; the header only declares it, and the
// unique_ptr cannot delete it there.
KeptDatesPage::~KeptDatesPage() = default;

void KeptDatesPage::Reload() {
    // Remembered by name and read before Show, as the model's reset clears the current index and
    // the row's number may change with the new order.
    const std::string current =
        dateGrid->currentIndex().isValid() ? model_->DateAt(dateGrid->currentIndex().row()).name : std::string();
    // Cleared before the reading, so that a failure leaves an empty list and a page that changes
    // nothing.
    readable_ = false;
    kept_.clear();
    if (path_.isEmpty()) {
        Tell(QStringLiteral("没有存放纪念日的文件夹：XDG_DATA_HOME和HOME都没有给出。"));
    } else {
        try {
            // The store is opened at the first reading and used again at later ones, until a
            // reading fails.
            if (!dates_) dates_ = std::make_unique<store::KeptDates>(path_);
            kept_ = dates_->All();
            readable_ = true;
        } catch (const store::KeptDatesFailure& e) {
            dates_.reset();  // opened again at the next reading, once the file may be sound
            // what() names the file and says why.
            Tell(QStringLiteral("纪念日文件读不出来，已原样保留，在这里不能改动。%1").arg(QString::fromUtf8(e.what())));
        }
    }
    // Runs after a failure too, with an empty list, so that no rows of an earlier reading stay on
    // show.
    model_->Show(kept_, sys_days{present::Today()});
    if (!current.empty()) SelectName(current);
    // A row is current from the start, so that Enter and Delete act on it.
    if (!dateGrid->currentIndex().isValid() && model_->rowCount() > 0) dateGrid->setCurrentIndex(model_->index(0, 0));
    // Called outright, since the signal of the selection comes only with a change of row, and
    // readable_ or kept_ may have changed without one.
    EnableButtons();
}

void KeptDatesPage::Tell(const QString& text) { SetShownText(messageLabel, text); }

void KeptDatesPage::EnableButtons() {
    const bool chosen = dateGrid->currentIndex().isValid();
    addButton->setEnabled(readable_);
    importButton->setEnabled(readable_);
    editButton->setEnabled(readable_ && chosen);
    removeButton->setEnabled(readable_ && chosen);
    exportButton->setEnabled(readable_ && !kept_.empty());
}

void KeptDatesPage::SelectName(const std::string& name) {
    const int row = model_->RowOf(name);
    // A name that is not listed leaves the current row where it is.
    if (row >= 0) dateGrid->setCurrentIndex(model_->index(row, 0));
}

std::vector<std::string> KeptDatesPage::Names() const {
    std::vector<std::string> names;
    for (const calendar::KeptDate& date : kept_) names.push_back(date.name);
    return names;
}

bool KeptDatesPage::Change(const std::function<QString(store::KeptDates& dates)>& change) {
    // The keys and the public methods can get here without a button, so a disabled button is not
    // enough to guard the file.
    if (!readable_ || !dates_) return false;
    QString told;
    try {
        told = change(*dates_);
    } catch (const store::KeptDatesFailure& e) {
        told = QStringLiteral("纪念日没有保存。%1").arg(QString::fromUtf8(e.what()));
    }
    // Read again after a failure too, so that the list and readable_ follow the file and not the
    // change that was tried.
    Reload();
    KeptDatesWatch::Instance().Reload();  // the countdowns on the other pages
    // If the new reading failed, its message stays, as it matters more than the outcome of the
    // change.
    if (readable_) Tell(told);
    // Says that the change was tried, not that it succeeded: a refusal or a failed save also ends
    // here, with its reason in the message.
    return true;
}

void KeptDatesPage::AddDate() {
    if (!readable_) return;
    KeptDateDialog dialog(Names(), std::nullopt, this);
    if (!runDialog(dialog)) return;
    const auto date = dialog.Date();
    // runDialog can be replaced and may return true for a dialog whose date cannot be kept, so the
    // date is checked again here.
    if (!date) return;
    const QString name = QString::fromStdString(date->name);
    Change([&](store::KeptDates& dates) {
        return dates.Add(*date) ? QStringLiteral("已添加“%1”。").arg(name)
                                : QStringLiteral("已有名为“%1”的纪念日。").arg(name);
    });
    // Reload went back to the row that was current before; this moves on to the new date, or to
    // the one already holding the name if the adding was refused.
    SelectName(date->name);
}

void KeptDatesPage::EditDate() {
    if (!readable_ || !dateGrid->currentIndex().isValid()) return;
    // A copy, because Change reloads the model and its rows are replaced while the old name is
    // still needed.
    const calendar::KeptDate old = model_->DateAt(dateGrid->currentIndex().row());
    KeptDateDialog dialog(Names(), old, this);
    if (!runDialog(dialog)) return;
    const auto date = dialog.Date();
    if (!date) return;
    Change([&](store::KeptDates& dates) {
        return dates.Replace(old.name, *date)
                   ? QStringLiteral("已修改“%1”。").arg(QString::fromStdString(date->name))
                   : QStringLiteral("没有改动：“%1”已不在，或新名称已有。").arg(QString::fromStdString(old.name));
    });
    // After a renaming Reload does not find the old name and falls back to the first row, so the
    // new name is selected here.
    SelectName(date->name);
}

void KeptDatesPage::RemoveDate() {
    if (!readable_ || !dateGrid->currentIndex().isValid()) return;
    const int row = dateGrid->currentIndex().row();
    const std::string name = model_->DateAt(row).name;
    const QString shownName = QString::fromStdString(name);
    if (!confirm(QStringLiteral("删除纪念日“%1”？").arg(shownName))) return;
    Change([&](store::KeptDates& dates) {
        return dates.Remove(name) ? QStringLiteral("已删除“%1”。").arg(shownName)
                                  : QStringLiteral("“%1”已不在。").arg(shownName);
    });
    // The removed name is gone, so Reload chose the first row; this goes back to the same place in
    // the list. With three rows and the last, row 2, removed, two are left and min(2, 1) gives row
    // 1.
    if (model_->rowCount() > 0) dateGrid->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
    EnableButtons();
}

void KeptDatesPage::ImportDates() {
    if (!readable_) return;
    const QString path = chooseImportFile();
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Both values go in with one call, so a percent sign in the path is not taken for a place
        // to fill.
        Tell(QStringLiteral("%1读不出来：%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    const std::vector<calendar::KeptDate> found = present::KeptDatesInIcs({bytes.constData(), std::size_t(bytes.size())});
    if (found.empty()) {
        Tell(QStringLiteral("%1里没有Lunova导出的纪念日。").arg(QDir::toNativeSeparators(path)));
        return;
    }
    Change([&](store::KeptDates& dates) {
        int added = 0;
        for (const calendar::KeptDate& date : found)
            if (dates.Add(date)) ++added;
        // Add gives false for a name already kept, which also holds for a name that comes twice in
        // the imported file. With 5 found and 3 added, 2 are told as skipped.
        const int skipped = static_cast<int>(found.size()) - added;
        return skipped == 0 ? QStringLiteral("导入了%1个纪念日。").arg(added)
                            : QStringLiteral("导入了%1个纪念日，%2个同名的已有，没有导入。").arg(added).arg(skipped);
    });
}

void KeptDatesPage::ExportDates() {
    if (!readable_ || kept_.empty()) return;
    const QString suggested = QDir(FolderToSaveIn()).filePath(QStringLiteral("纪念日.ics"));
    const QString path = outlets_.chooseSaveFile(suggested);
    if (path.isEmpty()) return;
    // Taken once, so that the range of days and the rows in it start from the same day even if
    // midnight passes meanwhile.
    const sys_days today{present::Today()};
    const std::vector<present::UpcomingRow> rows = present::KeptDateRows(today, present::DaysOfTheComingYears(today), kept_);
    // An empty text means that the file was written; otherwise it is the reason, shown as an
    // error.
    const QString failure = WriteCalendarFile(path, Names(), [&](const present::ByteSink& sink) {
        present::UpcomingFormatNamed("ics")->write(rows, floor<seconds>(system_clock::now()), sink);
    });
    if (!failure.isEmpty()) {
        outlets_.showMessage(MessageKind::Error, failure);
        return;
    }
    // Counts the kept dates, not the rows written, which are made for the days of the coming
    // years.
    Tell(QStringLiteral("%1个纪念日已导出到%2。").arg(kept_.size()).arg(QDir::toNativeSeparators(path)));
}

void KeptDatesPage::EnterHolidays() {
    HolidayNoticeDialog dialog(this);
    // Accepting the dialog is not enough: a notice that was not read ends here too, with the
    // holiday file untouched.
    if (!runNoticeDialog(dialog) || !dialog.Notice().Read()) return;
    // Refers into the dialog, which therefore has to live until the end of this method.
    const calendar::HolidayNotice& notice = dialog.Notice();
    const present::HolidayFileAddition addition = present::AddToHolidayFile(notice.days);
    const QString path = QDir::toNativeSeparators(addition.path);
    const QString why = QString::fromStdString(addition.why);
    using Outcome = present::HolidayFileAddition::Outcome;
    switch (addition.outcome) {
        case Outcome::Added:
            // The holidays are read again before the window is asked to repaint, so that it draws
            // with the new ones.
            present::ReadHolidaysAgain();
            window()->update();
            // The second wording covers days the file already had: of 30 days in the notice with
            // 28 added, it tells 28 and another 2.
            Tell(addition.added == notice.days.size()
                     ? QStringLiteral("%1年的%2天已加入假日文件%3。").arg(notice.year).arg(addition.added).arg(path)
                     : QStringLiteral("%1年的%2天已加入假日文件%3，另%4天文件里已有。")
                           .arg(notice.year)
                           .arg(addition.added)
                           .arg(path)
                           .arg(notice.days.size() - addition.added));
            return;
        case Outcome::Different:
            Tell(QStringLiteral("没有保存：假日文件%1里有一天与通知不同（%2）。").arg(path, why));
            return;
        case Outcome::Unreadable:
            Tell(QStringLiteral("没有保存：假日文件%1读不出来（%2）。").arg(path, why));
            return;
        case Outcome::Unwritable:
            outlets_.showMessage(MessageKind::Error, QStringLiteral("假日文件%1没有写成，已原样保留：%2").arg(path, why));
            return;
    }
}

void KeptDatesPage::showEvent(QShowEvent* event) {
    Page::showEvent(event);
    Reload();  // the command line may have changed the file meanwhile
}

// Enter on a row edits it, Delete removes it.
bool KeptDatesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dateGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true keeps the
        // table from handling the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditDate();
            return true;
        }
        if (key == Qt::Key_Delete) {
            RemoveDate();
            return true;
        }
    }
    return Page::eventFilter(watched, event);
}

}  // namespace lunova::app
