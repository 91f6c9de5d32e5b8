#include "ScriptedLines.h"

#include <string.h>

namespace lunova::present {

void ScriptedLines::Write(std::string_view bytes) {
    if (!converter_) return sink_(bytes);
    const void* last = bytes.empty() ? nullptr : memrchr(bytes.data(), '\n', bytes.size());
    if (!last) {
        pending_ += bytes;
        return;
    }
    const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(last) - bytes.data());
    if (pending_.empty()) {
        sink_(converter_->Convert(bytes.substr(0, end + 1), userTexts_));
    } else {
        pending_ += bytes.substr(0, end + 1);
        sink_(converter_->Convert(pending_, userTexts_));
    }
    pending_.assign(bytes.substr(end + 1));
}

void ScriptedLines::Finish() {
    if (converter_ && !pending_.empty()) sink_(converter_->Convert(pending_, userTexts_));
    pending_.clear();
}

}  // namespace lunova::present
