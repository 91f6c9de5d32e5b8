// The statements that read table `data`, in one place for the window and the
// command line. They take typed values; user-typed text only ever travels as a
// bound value.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <chrono>

namespace lunova::store {

struct AlmanacStatement {
    QString sql;
    QVariantList values;  // bound in order to the statement's placeholders
};

enum class ActivityColumn { Yi, Ji };  // 宜 or 忌

// No 宜 or 忌 text of the almanac is longer than this many characters, so a
// longer activity can match no day; such an activity finds nothing.
inline constexpr int kLongestActivityText = 94;

bool ActivityTooLong(const QString& activity);

// Every row, in date order.
AlmanacStatement AllDaysStatement();

// The days of one month.
AlmanacStatement MonthStatement(std::chrono::year_month month);

// The one row of a day.
AlmanacStatement DayStatement(std::chrono::year_month_day day);

// The days of one month whose activity column contains the activity text; "%"
// and "_" in that text keep their LIKE meaning of any run / any one character.
AlmanacStatement ActivityStatement(std::chrono::year_month month, ActivityColumn column, const QString& activity);

// The same for several activity texts, every one of which the column must
// contain (an everyday word's names: 搬家 is 移徙 and 入宅).
AlmanacStatement ActivityStatement(std::chrono::year_month month, ActivityColumn column, const QStringList& activities);

// The days from `first` to `last`, both included, in date order.
AlmanacStatement RangeStatement(std::chrono::year_month_day first, std::chrono::year_month_day last);

// The 编号 of each row that `statement` lists, in its order.
AlmanacStatement NumbersStatement(const AlmanacStatement& statement);

// The rows whose 编号 is among `numbers`, in no set order.
AlmanacStatement NumberedRowsStatement(const QList<qint64>& numbers);

}  // namespace lunova::store
