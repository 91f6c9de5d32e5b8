// Table `data` of the almanac database: one row a day, nine columns that the
// queries, the grid and the day detail address by place.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace lunova::store {

inline const QString kAlmanacTable = QStringLiteral("data");

// The columns in their stored order.
enum AlmanacColumn {
    kNumberColumn = 0,  // 编号
    kDateColumn,        // 公历, ISO text YYYY-MM-DD
    kWuxingColumn,      // 五行
    kChongColumn,       // 冲
    kYiColumn,          // 宜
    kJiColumn,          // 忌
    kPengzuColumn,      // 彭祖百忌
    kJishenColumn,      // 吉神宜趋
    kXiongshenColumn,   // 凶神宜忌
    kAlmanacColumnCount
};

QString AlmanacColumnName(AlmanacColumn column);

// The statements that create an empty table `data` with its index.
QStringList AlmanacSchemaStatements();

}  // namespace lunova::store
