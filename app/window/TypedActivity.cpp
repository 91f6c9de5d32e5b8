#include "TypedActivity.h"

#include "ScriptText.h"

namespace lunova::app {

QString TypedActivity(const QString& typed) {
    return QString::fromStdString(present::SimplifiedActivity(typed.trimmed().toStdString()));
}

}  // namespace lunova::app
