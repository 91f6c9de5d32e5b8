// A day's record from a row as Qt's SQL driver hands it over, apart from the
// record itself: the command line reads rows from SQLite directly and needs
// nothing of Qt's SQL module.
#include "DayRecord.h"

#include <QSqlRecord>
#include <QVariant>

namespace lunova::present {

std::optional<DayRecord> DayRecordOf(const QSqlRecord& row) {
    std::array<QByteArray, store::kAlmanacColumnCount> utf8;
    store::DayTexts texts;
    for (int c = 0; c < store::kAlmanacColumnCount; ++c) {
        utf8[static_cast<std::size_t>(c)] = row.value(c).toString().toUtf8();
        texts[static_cast<std::size_t>(c)] = std::string_view(utf8[static_cast<std::size_t>(c)].constData(),
                                                              static_cast<std::size_t>(utf8[static_cast<std::size_t>(c)].size()));
    }
    const auto day = store::DayOfStoredDate(texts[store::kDateColumn]);
    if (!day) return std::nullopt;
    return DayRecord(*day, texts);
}

}  // namespace lunova::present
