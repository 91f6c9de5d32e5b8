#include "DayRecord.h"

namespace lunova::present {

bool ReadRow(const store::AlmanacRow& row, DayRecord& record) {
    const auto day = row.Day();
    if (!day) return false;
    record.Assign(*day, row.Texts());
    return true;
}

}  // namespace lunova::present
