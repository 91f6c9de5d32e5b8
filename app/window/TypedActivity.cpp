#include "TypedActivity.h"

#include "EverydayWords.h"
#include "ScriptText.h"

namespace lunova::app {

QString TypedActivity(const QString& typed) {
    const QString trimmed = typed.trimmed();
    const std::string text = trimmed.toStdString();
    if (text.empty() || !calendar::ActivitiesMeant(text).empty()) return trimmed;
    return QString::fromStdString(present::SimplifiedOf(text));
}

}  // namespace lunova::app
