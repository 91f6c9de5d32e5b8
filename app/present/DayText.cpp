// A day as text lines, as `lunova day` prints it: its eleven detail lines, then
// after one separator its further facts.
#include "OutputFormats.h"

#include "DayDetail.h"
#include "FactsText.h"

namespace lunova::present {

namespace {

class DayText : public DayStream {
public:
    explicit DayText(ByteSink sink) : sink_(std::move(sink)) {}
    void Day(const DayRecord& day) override;
    void Finish() override {}

private:
    ByteSink sink_;
};

void DayText::Day(const DayRecord& day) {
    std::string text;
    const auto add = [&text](std::string_view line) {
        text += line;
        text += '\n';
    };
    for (const std::string& line : DayDetailLines(day)) add(line);
    if (const calendar::DayFacts* facts = day.Facts()) {
        add(kDetailSeparator);
        for (const std::string& line : FactsLines(*facts)) add(line);
    }
    sink_(text);
}

}  // namespace

OutputFormat TextFormat() {
    return {"text", [] { return std::string("the day's eleven lines, then its further facts"); },
            static_cast<unsigned>(DaysLayout::OneDay),
            [](DaysLayout, ByteSink sink, const SearchedFor&) -> std::unique_ptr<DayStream> {
                return std::make_unique<DayText>(std::move(sink));
            }};
}

}  // namespace lunova::present
