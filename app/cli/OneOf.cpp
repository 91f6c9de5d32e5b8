#include "OneOf.h"

#include <utility>

namespace lunova::cli {

namespace {

// The names parted by commas, the last two by `word`.
QString Listed(QStringList names, const QString& word) {
    if (names.isEmpty()) return QString();
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + word + last;
}

}  // namespace

QString OneOf(QStringList names) { return Listed(std::move(names), QStringLiteral(" or ")); }

QString AllOf(QStringList names) { return Listed(std::move(names), QStringLiteral(" and ")); }

}  // namespace lunova::cli
