#include "ShortDate.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using lunova::calendar::IsoDateText;
using lunova::calendar::ParseIsoDate;
using lunova::calendar::ParseShortDate;
using lunova::calendar::ShortDateText;

namespace {

TEST(ShortDate, WritesWithoutLeadingZeros) {
    EXPECT_EQ(ShortDateText(2013y / 1 / 5), "2013/1/5");
    EXPECT_EQ(ShortDateText(2016y / 12 / 31), "2016/12/31");
    EXPECT_EQ(IsoDateText(2013y / 1 / 5), "2013-01-05");
}

TEST(ShortDate, ReadsBackOnlyRealDays) {
    EXPECT_EQ(ParseShortDate("2013/1/5"), 2013y / 1 / 5);
    EXPECT_EQ(ParseShortDate("2013/01/05"), 2013y / 1 / 5);
    EXPECT_EQ(ParseIsoDate("2016-02-29"), 2016y / 2 / 29);
    for (const char* bad : {"", "2013/1", "2013/1/5/", "2013-1-5", "2013/2/30", "2013/13/1", "13/1/5", "2013/1/5 ",
                            "2013/+1/5", "2013/1/x", "2013/100/1"})
        EXPECT_FALSE(ParseShortDate(bad)) << bad;
    for (const char* bad : {"", "2013-1-05", "2015-02-29", "2013/01/05", "2013-01-05x", "20130105"})
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
}

}  // namespace
