#include "AlmanacDb.h"
#include "AlmanacSchema.h"
#include "ReferenceTable.h"
#include "ShortDate.h"
#include "SqlResult.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using lunova::testing::AlmanacDb;

namespace {

lunova::testing::SqlResult Exec(const QString& sql) {
    lunova::testing::SqlResult result;
    EXPECT_NO_THROW(result = lunova::testing::RunSql(AlmanacDb(), sql)) << sql.toStdString();
    return result;
}

TEST(AlmanacDatabase, HasTheNineColumnsInOrder) {
    const QStringList columns = Exec(QStringLiteral("SELECT * FROM data LIMIT 1")).names;
    ASSERT_EQ(columns.size(), lunova::store::kAlmanacColumnCount);
    const char* names[] = {"编号", "公历", "五行", "冲", "宜", "忌", "彭祖百忌", "吉神宜趋", "凶神宜忌"};
    for (int i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i].toStdString(), names[i]);
}

TEST(AlmanacDatabase, HoldsEveryDayOnceNumberedInDateOrder) {
    sys_days expected{1900y / 1 / 1};
    int number = 1;
    for (const QStringList& row : Exec(QStringLiteral("SELECT 编号, 公历 FROM data")).rows) {
        ASSERT_EQ(row[0].toInt(), number);
        ASSERT_EQ(row[1].toStdString(), lunova::calendar::IsoDateText(year_month_day{expected}));
        ++number;
        expected += days{1};
    }
    EXPECT_EQ(number - 1, 73414);
    EXPECT_EQ(expected, sys_days{2101y / 1 / 1});
}

TEST(AlmanacDatabase, HasNoNullsAndNoEmptyFixedTexts) {
    const auto count = Exec(QStringLiteral(
        "SELECT COUNT(*) FROM data WHERE 五行 IS NULL OR 冲 IS NULL OR 宜 IS NULL OR 忌 IS NULL OR 彭祖百忌 IS NULL "
        "OR 吉神宜趋 IS NULL OR 凶神宜忌 IS NULL OR 五行 = '' OR 冲 = '' OR 彭祖百忌 = ''"));
    ASSERT_EQ(count.rows.size(), 1);
    EXPECT_EQ(count.rows[0][0].toInt(), 0);
}

TEST(AlmanacDatabase, AgreesWithEveryReferenceDay) {
    const auto table = lunova::testing::LoadReferenceTable("almanac_2013_2016.tsv");
    const auto days = Exec(QStringLiteral("SELECT * FROM data WHERE 公历 BETWEEN '2013-01-01' AND '2016-12-31'"));
    std::size_t row = 0;
    const char* columns[] = {"公历", "五行", "冲", "宜", "忌", "彭祖百忌", "吉神宜趋", "凶神宜忌"};
    for (const QStringList& values : days.rows) {
        ASSERT_LT(row, table.rows.size());
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(values[c + 1].toStdString(), table.rows[row][table.Column(columns[c])])
                << table.rows[row][0] << " " << columns[c];
        ++row;
    }
    EXPECT_EQ(row, table.rows.size());
}

TEST(AlmanacDatabase, LooksUpDaysThroughTheIndex) {
    for (const QString& where : {QStringLiteral("公历 = '2013-01-01'"),
                                 QStringLiteral("公历 BETWEEN '2013-01-01' AND '2013-01-31'")}) {
        const auto plans = Exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM data WHERE ") + where);
        ASSERT_FALSE(plans.rows.isEmpty());
        const QString plan = plans.rows[0][3];
        EXPECT_TRUE(plan.contains(QStringLiteral("INDEX"))) << plan.toStdString();
    }
}

}  // namespace

#include "SharedAlmanac.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The build's programs, two folders down, find the file the build wrote, whole.
TEST(AlmanacDatabase, IsSharedWholeFromTheBuildFolder) {
    EXPECT_EQ(lunova::store::SharedAlmanacPath(), QDir::cleanPath(QStringLiteral(LUNOVA_ALMANAC_DB)));
    EXPECT_EQ(lunova::store::SharedAlmanacBytes().size(), QFileInfo(QStringLiteral(LUNOVA_ALMANAC_DB)).size());
}

}  // namespace
