// Table `data` of the almanac database: one row a day, its number and date,
// then a column for each field of the entry (EntryFields.h) in the fields'
// order, which the queries, the grid and the day detail address by place.
// Everything that names a column — the schema, the statements, the detail
// labels, the export header and the JSON keys — comes from the table below,
// and the entry's columns from the calendar's table of fields.
#pragma once

#include "EntryFields.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace lunova::store {

inline const QString kAlmanacTable = QStringLiteral("data");

// The columns in their stored order.
enum AlmanacColumn : int {
    kNumberColumn = 0,  // 编号
    kDateColumn,        // 公历, ISO text YYYY-MM-DD
    kFirstTextColumn,   // the entry's fields from here on, in their order
    kAlmanacColumnCount = kFirstTextColumn + static_cast<int>(calendar::kEntryFieldCount)
};

constexpr AlmanacColumn ColumnOf(calendar::EntryField field) {
    return static_cast<AlmanacColumn>(kFirstTextColumn + static_cast<int>(calendar::Index(field)));
}

// Whether a column holds one of the entry's fields, and which.
constexpr bool IsEntryColumn(int column) { return column >= kFirstTextColumn && column < kAlmanacColumnCount; }
constexpr calendar::EntryField FieldOf(AlmanacColumn column) {
    return static_cast<calendar::EntryField>(column - kFirstTextColumn);
}

// The columns that queries and views address by name.
inline constexpr AlmanacColumn kWuxingColumn = ColumnOf(calendar::EntryField::Wuxing);
inline constexpr AlmanacColumn kChongColumn = ColumnOf(calendar::EntryField::Chong);
inline constexpr AlmanacColumn kYiColumn = ColumnOf(calendar::EntryField::Yi);
inline constexpr AlmanacColumn kJiColumn = ColumnOf(calendar::EntryField::Ji);
inline constexpr AlmanacColumn kPengzuColumn = ColumnOf(calendar::EntryField::Pengzu);
inline constexpr AlmanacColumn kJishenColumn = ColumnOf(calendar::EntryField::Jishen);
inline constexpr AlmanacColumn kXiongshenColumn = ColumnOf(calendar::EntryField::Xiongshen);

struct AlmanacColumnSpec {
    AlmanacColumn column;
    std::string_view name;        // the SQL name, which is also its label (UTF-8)
    std::string_view definition;  // the SQL type and constraints
    std::string_view key;         // its key in the JSON day object; empty for none
};

inline constexpr std::array<AlmanacColumnSpec, kAlmanacColumnCount> kAlmanacColumns = [] {
    std::array<AlmanacColumnSpec, kAlmanacColumnCount> columns{{
        {kNumberColumn, "编号", "INTEGER PRIMARY KEY AUTOINCREMENT", ""},
        {kDateColumn, "公历",
         "TEXT NOT NULL UNIQUE CHECK (公历 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')", "date"},
    }};
    for (const calendar::EntryFieldSpec& field : calendar::kEntryFields)
        columns[ColumnOf(field.field)] = {ColumnOf(field.field), field.label, "TEXT NOT NULL", field.key};
    return columns;
}();

QString AlmanacColumnName(AlmanacColumn column);

// "编号, 公历, …": every column in its stored order, for SELECT and INSERT lists.
QString AlmanacColumnList(AlmanacColumn from = kNumberColumn);

// The statements that create an empty table `data` with its index.
QStringList AlmanacSchemaStatements();

}  // namespace lunova::store
