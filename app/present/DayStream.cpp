#include "DayStream.h"

#include "IcsDays.h"
#include "JsonDays.h"
#include "TsvDays.h"

namespace lunova::present {

std::optional<DayFormat> DayFormatNamed(const QString& name) {
    if (name == QLatin1String("tsv")) return DayFormat::Tsv;
    if (name == QLatin1String("json")) return DayFormat::Json;
    if (name == QLatin1String("ics")) return DayFormat::Ics;
    return std::nullopt;
}

std::unique_ptr<DayStream> MakeDayStream(DayFormat format, TsvLayout layout, ByteSink sink) {
    switch (format) {
        case DayFormat::Json: return std::make_unique<JsonDays>(std::move(sink));
        case DayFormat::Ics:
            return std::make_unique<IcsDays>(std::move(sink),
                                             std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
        case DayFormat::Tsv: break;
    }
    return std::make_unique<TsvDays>(layout, std::move(sink));
}

}  // namespace lunova::present
