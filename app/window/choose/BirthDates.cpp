/*
 * Keeps a band of birthdays, one grid row per person, each with a date picker, the animal of that
 * date and a button. The list rows_ is the single source for the grid, the names, the tab order
 * and the dates handed out; AddRow and RemoveRow change it, call PlaceRows to bring the widgets
 * into line, and then emit rowsChanged. The first row is made in the constructor and is never
 * removed, so rows_ is never empty, and birthEdit and birthAnimal stay valid. Its button adds a
 * person, while the button of a later row removes that row.
 */
#include "BirthDates.h"

#include "Widgets.h"
#include "QtDates.h"
#include "ScriptedTexts.h"
#include "Sexagenary.h"
#include "ZodiacOfBirth.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace lunova::app {

namespace {

const QDate kFirstBirthDate(1990, 1, 1);

// Grid columns of a row; the check box stands in row 0 only.
enum Column { kCheckColumn, kPickerColumn, kAnimalColumn, kButtonColumn };

// Keeps a button a square a line of its font high, and a margin, as its font changes.
class SquareToFont : public QObject {
public:
    // The button is the parent, so the filter is deleted with it and needs no other owner.
    explicit SquareToFont(QPushButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange) Fit();
        // Not consumed, so the button still handles the event itself.
        return false;
    }

private:
    void Fit() {
        // A font 16 pixels high gives a button of 22 by 22.
        const int side = button_->fontMetrics().height() + 6;
        button_->setFixedSize(side, side);
    }

    QPushButton* button_;
};

QPushButton* SmallButton(const QString& caption, QWidget* parent) {
    QPushButton* button = PushButton(caption, parent);
    new SquareToFont(button);
    return button;
}

}  // namespace

BirthDates::BirthDates(PickerMaker makePicker, QWidget* parent)
    : QWidget(parent), makePicker_(std::move(makePicker)), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("Panel_Births"));
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(4);
    grid_->setVerticalSpacing(2);
    grid_->setColumnStretch(kPickerColumn, 1);

    byBirthBox = new QCheckBox(QStringLiteral("按生日"), this);
    byBirthBox->setObjectName(QStringLiteral("Check_Birth"));
    byBirthBox->setAccessibleName(QStringLiteral("择日：按生日避开相冲"));
    grid_->addWidget(byBirthBox, 0, kCheckColumn);
    // Made before the first row, which takes it as its button, and before PlaceRows, which names
    // and enables it.
    addBirthButton = SmallButton(QStringLiteral("+"), this);
    addBirthButton->setToolTip(QStringLiteral("再添一个人的生日"));
    rows_ << MakeRow(kFirstBirthDate, addBirthButton);
    birthEdit = rows_.first().picker;
    birthAnimal = rows_.first().animal;

    connect(byBirthBox, &QCheckBox::toggled, this, &BirthDates::EnableRows);
    connect(addBirthButton, &QPushButton::clicked, this, [this] {
        AddRow(kFirstBirthDate);
        rows_.last().picker->setFocus();  // its date comes next
    });
    PlaceRows();
}

// Makes the widgets of a row without entering it in rows_; the caller appends it and calls
// PlaceRows. The handler looks the row up by its picker, because row numbers shift when an earlier
// row is removed.
BirthDates::Row BirthDates::MakeRow(QDate date, QPushButton* button) {
    const Row row{makePicker_(date), new QLabel(this), button};
    row.picker->setParent(this);
    connect(row.picker, &QDateEdit::dateChanged, this, [this, picker = row.picker] {
        for (const Row& each : rows_)
            if (each.picker == picker) ShowAnimal(each);
    });
    // Called directly, since the new picker has sent no change and the row is not yet in rows_ for
    // the handler to find.
    ShowAnimal(row);
    return row;
}

// A date for which ZodiacBranchOfBirth gives no branch clears the label.
void BirthDates::ShowAnimal(const Row& row) {
    const auto branch = calendar::ZodiacBranchOfBirth(present::ToSysDays(row.picker->date()));
    const std::string_view animal = branch ? calendar::ZodiacAnimal(*branch) : std::string_view();
    SetShownText(row.animal, branch ? QStringLiteral("属") + QString::fromUtf8(animal)
                                    : QString());
}

void BirthDates::AddRow(QDate date) {
    // At the limit nothing is added and rowsChanged is not emitted.
    if (Count() >= kMostPeople) return;
    Row row = MakeRow(date, SmallButton(QStringLiteral("−"), this));
    connect(row.button, &QPushButton::clicked, this, [this, button = row.button] {
        // Starts at 1, as the first row has no remove button. The row is found by its button at
        // the time of the click, not by the number it had when it was added.
        for (int i = 1; i < Count(); ++i)
            if (rows_[i].button == button) RemoveRow(i);
    });
    rows_ << row;
    PlaceRows();
    // At once, not when the layout would show them, so that they can take the focus.
    for (QWidget* widget : row.Widgets()) widget->show();
    emit rowsChanged();
}

void BirthDates::RemoveRow(int row) {
    // Row 0 is refused, which keeps birthEdit and the add button in place.
    if (row < 1 || row >= Count()) return;
    const Row gone = rows_.takeAt(row);
    // Read before the widgets are hidden, because hiding a widget takes the focus from it.
    const bool hadFocus = gone.picker->hasFocus() || gone.button->hasFocus();
    // Its button may be the sender of the click that removes it: gone at once
    // from the band, deleted once the click is over.
    for (QWidget* widget : gone.Widgets()) {
        grid_->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }
    // The row above exists in every case, as row is at least 1.
    if (hadFocus) rows_[row - 1].picker->setFocus();
    PlaceRows();
    emit rowsChanged();
}

// Gives the dates whether or not the box is ticked; a caller that wants them to count only then
// has to check byBirthBox.
QList<QDate> BirthDates::Dates() const {
    QList<QDate> dates;
    for (const Row& row : rows_) dates << row.picker->date();
    return dates;
}

// Cuts the band to its first row and builds it up again, so rowsChanged comes once for each row
// removed or added. Going from two rows to three dates emits it three times. An empty list leaves
// one row with its date unchanged, and dates beyond kMostPeople are dropped by AddRow.
void BirthDates::SetDates(const QList<QDate>& dates) {
    while (Count() > 1) RemoveRow(Count() - 1);
    if (dates.isEmpty()) return;
    birthEdit->setDate(dates.first());
    for (int i = 1; i < dates.size(); ++i) AddRow(dates[i]);
}

// Dates without a branch are skipped, so the result can be shorter than Dates() and its positions
// need not match the rows. Two people of the same animal give the same number twice.
std::vector<int> BirthDates::Animals() const {
    std::vector<int> animals;
    for (const Row& row : rows_)
        if (const auto branch = calendar::ZodiacBranchOfBirth(present::ToSysDays(row.picker->date())))
            animals.push_back(*branch);
    return animals;
}

QList<QWidget*> BirthDates::TabOrder() const {
    QList<QWidget*> order;
    for (const Row& row : rows_) order << row.picker << row.button;
    return order;
}

// Every row where it stands now, numbered for people and screen readers from 2 on.
void BirthDates::PlaceRows() {
    for (int i = 0; i < Count(); ++i) {
        const Row& row = rows_[i];
        for (const auto& [widget, column] : {std::pair<QWidget*, int>{row.picker, kPickerColumn},
                                            {row.animal, kAnimalColumn},
                                            {row.button, kButtonColumn}}) {
            // Taken out of its old cell first, since a row below a removed one moves up.
            grid_->removeWidget(widget);
            grid_->addWidget(widget, i, column);
        }
        // The first row has no number and the second is 2, so the pickers are DateEdit_Birth,
        // DateEdit_Birth2 and so on; after a removal the later rows are renamed.
        const QString number = i == 0 ? QString() : QString::number(i + 1);
        row.picker->setObjectName(QStringLiteral("DateEdit_Birth") + number);
        row.animal->setObjectName(QStringLiteral("Label_BirthAnimal") + number);
        row.picker->setAccessibleName(QStringLiteral("择日：生日") + number);
        if (i > 0) {
            row.button->setObjectName(QStringLiteral("Button_RemoveBirth") + number);
            row.button->setAccessibleName(QStringLiteral("择日：去掉生日") + number);
            row.button->setToolTip(QStringLiteral("去掉这个生日"));
        }
    }
    addBirthButton->setObjectName(QStringLiteral("Button_AddBirth"));
    addBirthButton->setAccessibleName(QStringLiteral("择日：添加生日"));
    EnableRows();
    ShowTreeInScript(this);  // a row added is shown in the window's script like the rest
}

// The dates count only with 按生日 ticked; a further person only while there is room.
void BirthDates::EnableRows() {
    const bool on = byBirthBox->isChecked();
    for (const Row& row : rows_)
        for (QWidget* widget : row.Widgets()) widget->setEnabled(on);
    // Set after the loop, which has already enabled this button as part of the first row, so that
    // the limit has the last word.
    addBirthButton->setEnabled(on && Count() < kMostPeople);
}

}  // namespace lunova::app
