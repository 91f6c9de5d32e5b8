// Text written in pieces, passed on in a script a whole line at a time:
// OpenCC reads words, and a piece may end inside one.
#pragma once

#include "ScriptText.h"

#include <functional>
#include <string>
#include <string_view>

namespace lunova::present {

class ScriptedLines {
public:
    using Sink = std::function<void(std::string_view)>;

    // Without a converter the bytes pass as they come.
    ScriptedLines(const ScriptConverter* converter, Sink sink) : converter_(converter), sink_(std::move(sink)) {}

    void Write(std::string_view bytes);
    // Passes on the last line when it has no end.
    void Finish();

private:
    const ScriptConverter* converter_;
    Sink sink_;
    std::string pending_;  // the start of a line that waits for its end
};

}  // namespace lunova::present
