/*
 * Turns a list of kept dates into table rows ordered by the next day each falls on, and answers a
 * Qt view's questions about them. Show works out a row's next day, age and days left once, against
 * the day it is given, so they stay as they are until Show is called again, even past midnight.
 * Text gives the plain wording of a cell, and data converts it on the way out.
 */
#include "KeptDatesModel.h"

#include "KeptDateText.h"
#include "ShortDate.h"
#include "WindowScript.h"

#include <algorithm>

namespace lunova::app {

using namespace std::chrono;

KeptDatesModel::KeptDatesModel(QObject* parent) : QAbstractTableModel(parent) { ShowModelInScript(this); }

void KeptDatesModel::Show(std::vector<calendar::KeptDate> dates, sys_days today) {
    beginResetModel();
    rows_.clear();
    for (calendar::KeptDate& date : dates) {
        Row row;
        // Worked out while the date is still whole, as it is moved into the row below. Without a
        // next day the row keeps its defaults, no age and 0 days left.
        row.next = calendar::NextDayOf(date, today);
        if (row.next) {
            row.age = calendar::AgeOn(date, *row.next);
            // Both are whole days: with today 1 May and the next day 4 May this is 3, and on the
            // day itself 0.
            row.daysLeft = static_cast<int>((*row.next - today).count());
        }
        row.date = std::move(date);
        rows_.push_back(std::move(row));
    }
    // The dates come by name; a stable sort keeps that within a day.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
        if (a.next && b.next) return *a.next < *b.next;
        // Two rows without a next day compare equal, so they too keep the order they came in.
        return a.next.has_value() && !b.next.has_value();
    });
    endResetModel();
}

int KeptDatesModel::RowOf(const std::string& name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].date.name == name) return static_cast<int>(i);
    return -1;
}

int KeptDatesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int KeptDatesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString KeptDatesModel::Text(const Row& row, int column) const {
    switch (column) {
        case Name: return QString::fromStdString(row.date.name);
        case Kept: return present::KeptDateWritten(row.date);
        case NextDay:
            return row.next ? QString::fromStdString(calendar::IsoDateText(year_month_day{*row.next}))
                            : QStringLiteral("不再有");
        case DaysLeft:
            // Tested first, since daysLeft is 0 for such a row too and would read as 今天.
            if (!row.next) return {};
            return row.daysLeft == 0 ? QStringLiteral("今天") : QStringLiteral("还有%1天").arg(row.daysLeft);
        case Age:
            return row.age ? QStringLiteral("%1周岁 虚岁%2").arg(row.age->full).arg(row.age->nominal) : QString();
        case Lead: return row.date.lead == 0 ? QStringLiteral("当天") : QStringLiteral("提前%1天").arg(row.date.lead);
    }
    return {};
}

QVariant KeptDatesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const QString text = Text(rows_[static_cast<std::size_t>(index.row())], index.column());
    // The names are the user's, converted but not mended.
    return index.column() == Name ? ShownUserText(text) : Shown(text);
}

QVariant KeptDatesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // In the order of Column, whose values are the indexes here. The titles are kept unconverted
    // and go through Shown at each call.
    static const QString titles[ColumnCount] = {QStringLiteral("名称"),   QStringLiteral("日期"),
                                                QStringLiteral("下一次"), QStringLiteral("还有"),
                                                QStringLiteral("年龄"),   QStringLiteral("提醒")};
    return section >= 0 && section < ColumnCount ? Shown(titles[section]) : QVariant();
}

}  // namespace lunova::app
