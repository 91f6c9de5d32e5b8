#include "DayDetail.h"

#include "AlmanacSchema.h"
#include "DateCn.h"
#include "ShortDate.h"

namespace lunova::store {

namespace {

using namespace std::chrono;

const QString kSeparator(76, QLatin1Char('='));

QString Field(const QSqlRecord& row, AlmanacColumn column) {
    // A NULL reads as the empty text.
    return row.value(column).toString();
}

}  // namespace

QString ShortDateOfStored(const QString& stored) {
    const auto date = calendar::ParseIsoDate(stored.toStdString());
    return date ? QString::fromStdString(calendar::ShortDateText(*date)) : stored;
}

std::optional<QStringList> DayDetailLines(const QSqlRecord& row) {
    const auto date = calendar::ParseIsoDate(Field(row, kDateColumn).toStdString());
    if (!date) return std::nullopt;
    const QString lunar = QString::fromStdString(calendar::LunarDateText(sys_days{*date}));
    return QStringList{
        QStringLiteral("公历") + QString::fromStdString(calendar::ShortDateText(*date)) + QStringLiteral(" 农历") +
            lunar,
        kSeparator,
        QStringLiteral("五行:") + Field(row, kWuxingColumn),
        QStringLiteral("冲:") + Field(row, kChongColumn),
        kSeparator,
        QStringLiteral("宜:") + Field(row, kYiColumn),
        QStringLiteral("忌:") + Field(row, kJiColumn),
        kSeparator,
        QStringLiteral("彭祖百忌:") + Field(row, kPengzuColumn),
        QStringLiteral("吉神宜趋:") + Field(row, kJishenColumn),
        QStringLiteral("凶神宜忌:") + Field(row, kXiongshenColumn),
    };
}

}  // namespace lunova::store
