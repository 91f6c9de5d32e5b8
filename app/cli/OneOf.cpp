/*
 * Takes the last name off, joins the rest with commas, then appends it after "or".
 */
#include "OneOf.h"

namespace lunova::cli {

QString OneOf(QStringList names) {
    if (names.isEmpty()) return QString();
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace lunova::cli
