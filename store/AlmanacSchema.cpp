#include "AlmanacSchema.h"

namespace lunova::store {

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString AlmanacColumnName(AlmanacColumn column) { return Utf8(kAlmanacColumns.at(column).name); }

QString AlmanacColumnList(AlmanacColumn from) {
    QStringList names;
    for (int c = from; c < kAlmanacColumnCount; ++c) names << AlmanacColumnName(static_cast<AlmanacColumn>(c));
    return names.join(QStringLiteral(", "));
}

QStringList AlmanacSchemaStatements() {
    QStringList columns;
    for (const AlmanacColumnSpec& spec : kAlmanacColumns) columns << Utf8(spec.name) + ' ' + Utf8(spec.definition);
    return {QStringLiteral("CREATE TABLE %1 (%2)").arg(kAlmanacTable, columns.join(QStringLiteral(", ")))};
}

}  // namespace lunova::store
