#include "AlmanacSchema.h"

namespace lunova::store {

QString AlmanacColumnName(AlmanacColumn column) {
    static const std::array<QString, kAlmanacColumnCount> names = {
        QStringLiteral("编号"),     QStringLiteral("公历"),     QStringLiteral("五行"),
        QStringLiteral("冲"),       QStringLiteral("宜"),       QStringLiteral("忌"),
        QStringLiteral("彭祖百忌"), QStringLiteral("吉神宜趋"), QStringLiteral("凶神宜忌")};
    return names.at(column);
}

QStringList AlmanacSchemaStatements() {
    return {
        QStringLiteral("CREATE TABLE data ("
                       "编号 INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "公历 TEXT NOT NULL UNIQUE CHECK (公历 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'), "
                       "五行 TEXT NOT NULL, "
                       "冲 TEXT NOT NULL, "
                       "宜 TEXT NOT NULL, "
                       "忌 TEXT NOT NULL, "
                       "彭祖百忌 TEXT NOT NULL, "
                       "吉神宜趋 TEXT NOT NULL, "
                       "凶神宜忌 TEXT NOT NULL)"),
    };
}

}  // namespace lunova::store
