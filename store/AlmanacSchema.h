// Table `data` of the almanac database: one row a day, nine columns that the
// queries, the grid and the day detail address by place. Everything that names
// a column — the schema, the statements, the detail labels, the export header
// and the JSON keys — comes from the one table below.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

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

// How a column's text reads.
enum class ColumnForm {
    Number,  // the row number
    Date,    // YYYY-MM-DD
    Text,    // one text
    Names,   // names parted by spaces
};

struct AlmanacColumnSpec {
    AlmanacColumn column;
    std::string_view name;        // the SQL name, which is also its label (UTF-8)
    std::string_view definition;  // the SQL type and constraints
    std::string_view key;         // its key in the JSON day object; empty for none
    ColumnForm form;
};

inline constexpr std::array<AlmanacColumnSpec, kAlmanacColumnCount> kAlmanacColumns = {{
    {kNumberColumn, "编号", "INTEGER PRIMARY KEY AUTOINCREMENT", "", ColumnForm::Number},
    {kDateColumn, "公历",
     "TEXT NOT NULL UNIQUE CHECK (公历 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')", "date",
     ColumnForm::Date},
    {kWuxingColumn, "五行", "TEXT NOT NULL", "wuxing", ColumnForm::Text},
    {kChongColumn, "冲", "TEXT NOT NULL", "chong", ColumnForm::Text},
    {kYiColumn, "宜", "TEXT NOT NULL", "yi", ColumnForm::Names},
    {kJiColumn, "忌", "TEXT NOT NULL", "ji", ColumnForm::Names},
    {kPengzuColumn, "彭祖百忌", "TEXT NOT NULL", "pengzu", ColumnForm::Text},
    {kJishenColumn, "吉神宜趋", "TEXT NOT NULL", "jishen", ColumnForm::Names},
    {kXiongshenColumn, "凶神宜忌", "TEXT NOT NULL", "xiongshen", ColumnForm::Names},
}};

// The seven almanac texts of a day, in their stored order.
inline constexpr AlmanacColumn kFirstTextColumn = kWuxingColumn;

QString AlmanacColumnName(AlmanacColumn column);

// "编号, 公历, …": every column in its stored order, for SELECT and INSERT lists.
QString AlmanacColumnList(AlmanacColumn from = kNumberColumn);

// The statements that create an empty table `data` with its index.
QStringList AlmanacSchemaStatements();

}  // namespace lunova::store
