#include "AlmanacDb.h"
#include "AlmanacQueries.h"
#include "SqlResult.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using lunova::store::ActivityColumn;
using lunova::store::ActivityStatement;
using lunova::store::AllDaysStatement;
using lunova::store::DayStatement;
using lunova::store::MonthStatement;
using lunova::testing::AlmanacDb;
using lunova::testing::Dates;

namespace {

QStringList RowsOf(const lunova::store::AlmanacStatement& statement) { return Dates(statement); }

QStringList DaysOfMonth(int y, unsigned m, unsigned lastDay) {
    QStringList days;
    for (unsigned d = 1; d <= lastDay; ++d) days << QString::asprintf("%04d-%02u-%02u", y, m, d);
    return days;
}

TEST(MonthQuery, ListsExactlyThatMonthInDateOrder) {
    struct Case {
        year_month month;
        unsigned days;
    };
    const Case cases[] = {
        {2013y / 1, 31}, {2013y / 10, 31}, {2016y / 2, 29}, {2015y / 2, 28}, {1900y / 1, 31}, {2100y / 12, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowsOf(MonthStatement(c.month)),
                  DaysOfMonth(int(c.month.year()), unsigned(c.month.month()), c.days))
            << int(c.month.year()) << "/" << unsigned(c.month.month());
}

TEST(MonthQuery, FindsNothingOutsideTheAlmanac) {
    for (const year_month month : {1899y / 12, 2101y / 1})
        EXPECT_TRUE(RowsOf(MonthStatement(month)).isEmpty()) << int(month.year());
}

TEST(DayQuery, ListsExactlyThatDay) {
    EXPECT_EQ(RowsOf(DayStatement(2013y / 1 / 1)), QStringList{QStringLiteral("2013-01-01")});
    EXPECT_EQ(RowsOf(DayStatement(2013y / 2 / 18)), QStringList{QStringLiteral("2013-02-18")});
    EXPECT_EQ(RowsOf(DayStatement(2013y / 1 / 3)), QStringList{QStringLiteral("2013-01-03")});
    EXPECT_EQ(RowsOf(DayStatement(1900y / 1 / 1)), QStringList{QStringLiteral("1900-01-01")});
    EXPECT_EQ(RowsOf(DayStatement(2100y / 12 / 31)), QStringList{QStringLiteral("2100-12-31")});
    EXPECT_TRUE(RowsOf(DayStatement(1899y / 12 / 31)).isEmpty());
    EXPECT_TRUE(RowsOf(DayStatement(2101y / 1 / 1)).isEmpty());
}

TEST(ActivityQuery, MatchesTheChosenColumnWithinTheMonth) {
    const QStringList october = RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("嫁娶")));
    EXPECT_EQ(october.size(), 10);
    for (const QString& day : october) EXPECT_TRUE(day.startsWith(QStringLiteral("2013-10-"))) << day.toStdString();
    EXPECT_TRUE(RowsOf(ActivityStatement(2013y / 5, ActivityColumn::Yi, QStringLiteral("入学"))).isEmpty());

    // 宜 and 忌 are different columns: together with the days that name neither, they cover the month.
    const auto yi = RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("嫁娶")));
    const auto ji = RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Ji, QStringLiteral("嫁娶")));
    for (const QString& day : yi) EXPECT_FALSE(ji.contains(day)) << day.toStdString();
}

// Several activities: a day is listed when its column holds every one.
TEST(ActivityQuery, SeveralActivitiesMustAllBeHeld) {
    const auto both = RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringList{"移徙", "入宅"}));
    const auto out = RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("移徙")));
    const auto in = RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("入宅")));
    QStringList expected = out;
    expected.removeIf([&](const QString& day) { return !in.contains(day); });
    EXPECT_EQ(both, expected);
    EXPECT_EQ(both.size(), 6);
    EXPECT_LT(both.size(), out.size());
    EXPECT_EQ(RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringList{"嫁娶"})),
              RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("嫁娶"))));
    // One activity too long to match leaves no day, the others notwithstanding.
    const QString tooLong(lunova::store::kLongestActivityText + 1, QChar(u'娶'));
    EXPECT_TRUE(RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringList{"嫁娶", tooLong})).isEmpty());
}

TEST(ActivityQuery, KeepsTheWildcardsOfAContainsMatch) {
    const auto all = RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("%")));
    EXPECT_EQ(all.size(), 31);
    // "嫁_" matches 嫁娶; "嫁%娶" too; a fragment matches the longer name that holds it.
    EXPECT_EQ(RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("嫁_"))).size(), 10);
    EXPECT_EQ(RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("嫁%娶"))).size(), 10);
    EXPECT_EQ(RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QStringLiteral("娶"))).size(), 10);
}

TEST(ActivityQuery, TreatsQuotesAndSqlAsPlainText) {
    for (const char* text : {"'", "\"", "嫁娶'", "' OR 1=1 --", "%' OR '1'='1", "\\", "); DELETE FROM data; --"})
        EXPECT_TRUE(RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, QString::fromUtf8(text))).isEmpty())
            << text;
    EXPECT_EQ(RowsOf(AllDaysStatement()).size(), 73414);
}

}  // namespace

namespace {

// An activity longer than any text it could match finds nothing, however long, instead of failing.
TEST(ActivityQuery, FindsNothingForAnActivityTooLongToMatch) {
    using lunova::store::kLongestActivityText;
    for (const int length : {kLongestActivityText + 1, 50000}) {
        const QString activity(length, QChar(u'娶'));
        QStringList rows;
        ASSERT_NO_THROW(rows = RowsOf(ActivityStatement(2013y / 10, ActivityColumn::Yi, activity))) << length;
        EXPECT_TRUE(rows.isEmpty()) << length;
    }
    // The bound holds for every text the almanac holds.
    const auto longest =
        lunova::testing::RunSql(AlmanacDb(), QStringLiteral("SELECT MAX(MAX(LENGTH(宜)), MAX(LENGTH(忌))) FROM data"));
    ASSERT_EQ(longest.rows.size(), 1);
    EXPECT_LE(longest.rows[0][0].toInt(), kLongestActivityText);
}

}  // namespace
