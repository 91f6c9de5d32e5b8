#include "ScriptedLines.h"

namespace lunova::present {

void ScriptedLines::Write(std::string_view bytes) {
    if (!converter_) return sink_(bytes);
    const std::size_t end = bytes.rfind('\n');
    if (end == std::string_view::npos) {
        pending_ += bytes;
        return;
    }
    pending_ += bytes.substr(0, end + 1);
    sink_(converter_->Convert(pending_, userTexts_));
    pending_.assign(bytes.substr(end + 1));
}

void ScriptedLines::Finish() {
    if (converter_ && !pending_.empty()) sink_(converter_->Convert(pending_, userTexts_));
    pending_.clear();
}

}  // namespace lunova::present
