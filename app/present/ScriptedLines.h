// Text written in pieces, passed on in a script a whole line at a time:
// OpenCC reads words, and a piece may end inside one.
#pragma once

#include "ScriptText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lunova::present {

class ScriptedLines {
public:
    using Sink = std::function<void(std::string_view)>;

    // Without a converter the bytes pass as they come. `userTexts` are the
    // user's own words among them, which the almanac's mends pass by.
    ScriptedLines(const ScriptConverter* converter, Sink sink, std::vector<std::string> userTexts = {})
        : converter_(converter), sink_(std::move(sink)), userTexts_(std::move(userTexts)) {}
    void AddUserText(std::string text) { userTexts_.push_back(std::move(text)); }

    void Write(std::string_view bytes);
    // Passes on the last line when it has no end.
    void Finish();

private:
    const ScriptConverter* converter_;
    Sink sink_;
    std::vector<std::string> userTexts_;
    std::string pending_;  // the start of a line that waits for its end
};

}  // namespace lunova::present
