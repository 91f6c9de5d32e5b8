// The birth dates of the people whose clash a chosen day must avoid, a row
// each with the animal of its lunar year. 按生日 counts them all or none; the
// first row's "+" adds a person, each further row's "−" takes its person away.
#pragma once

#include <QDate>
#include <QDateEdit>
#include <QList>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;

namespace lunova::app {

class BirthDates : public QWidget {
    Q_OBJECT

public:
    // Makes each row's picker, as the page makes its own.
    using PickerMaker = std::function<QDateEdit*(QDate date)>;

    static constexpr int kMostPeople = 4;  // what the page's band has room for

    BirthDates(PickerMaker makePicker, QWidget* parent = nullptr);

    QCheckBox* byBirthBox;
    // The first row, which always stays.
    QDateEdit* birthEdit;
    QLabel* birthAnimal;
    QPushButton* addBirthButton;

    int Count() const { return static_cast<int>(rows_.size()); }
    QDateEdit* Picker(int row) const { return rows_.at(row).picker; }
    QLabel* AnimalLabel(int row) const { return rows_.at(row).animal; }
    QPushButton* RowButton(int row) const { return rows_.at(row).button; }  // "+" on the first row, "−" on others

    QList<QDate> Dates() const;
    // One row for each date, the first row always; without dates the first keeps its date.
    void SetDates(const QList<QDate>& dates);
    void AddRow(QDate date);
    void RemoveRow(int row);  // any but the first
    // The animals (0 鼠 … 11 猪) of the people's lunar years, in the rows' order.
    std::vector<int> Animals() const;
    // The rows' pickers and buttons, in the order Tab visits them.
    QList<QWidget*> TabOrder() const;

signals:
    void rowsChanged();

private:
    struct Row {
        QDateEdit* picker;
        QLabel* animal;
        QPushButton* button;

        QList<QWidget*> Widgets() const { return {picker, animal, button}; }
    };

    Row MakeRow(QDate date, QPushButton* button);
    void ShowAnimal(const Row& row);
    void PlaceRows();
    void EnableRows();

    PickerMaker makePicker_;
    QGridLayout* grid_;
    QList<Row> rows_;
};

}  // namespace lunova::app
