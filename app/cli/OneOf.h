// Names listed in a message: "a, b or c".
#pragma once

#include <QString>
#include <QStringList>

namespace lunova::cli {

// "a", "a or b", "a, b or c"; empty for no names.
QString OneOf(QStringList names);

}  // namespace lunova::cli
