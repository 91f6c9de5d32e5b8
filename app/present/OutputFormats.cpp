#include "OutputFormats.h"

namespace lunova::present {

// Each format's row, in its writer's file.
OutputFormat TextFormat();
OutputFormat TsvFormat();
OutputFormat JsonFormat();
OutputFormat JsonLinesFormat();
OutputFormat IcsFormat();

namespace {

std::span<const OutputFormat> Listed() {
    static const OutputFormat formats[] = {TextFormat(), TsvFormat(), JsonFormat(), JsonLinesFormat(), IcsFormat()};
    return formats;
}

}  // namespace

std::span<const OutputFormat> OutputFormats() { return Listed(); }

std::vector<const OutputFormat*> FormatsOf(DaysLayout layout) {
    std::vector<const OutputFormat*> formats;
    for (const OutputFormat& format : Listed())
        if (format.Writes(layout)) formats.push_back(&format);
    return formats;
}

const OutputFormat* FormatNamed(std::string_view name, DaysLayout layout) {
    for (const OutputFormat& format : Listed())
        if (format.name == name && format.Writes(layout)) return &format;
    return nullptr;
}

}  // namespace lunova::present
