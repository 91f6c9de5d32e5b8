#include "AlmanacDb.h"
#include "AlmanacQueries.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using lunova::store::ActivityColumn;
using lunova::store::ActivityStatement;
using lunova::store::AllDaysStatement;
using lunova::store::DayStatement;
using lunova::store::MonthStatement;
using lunova::store::PrepareStatement;
using lunova::testing::AlmanacDb;
using lunova::testing::Dates;

namespace {

QStringList RowsOf(const lunova::store::AlmanacStatement& statement) {
    QSqlQuery query = PrepareStatement(statement, AlmanacDb());
    return Dates(query);
}

QStringList DaysOfMonth(int y, unsigned m, unsigned lastDay) {
    QStringList days;
    for (unsigned d = 1; d <= lastDay; ++d) days << QString::asprintf("%04d-%02u-%02u", y, m, d);
    return days;
}

TEST(MonthQuery, ListsExactlyThatMonthInDateOrder) {
    struct Case {
        const char* year;
        const char* month;
        int y;
        unsigned m;
        unsigned days;
    };
    const Case cases[] = {
        {"2013", "1", 2013, 1, 31},  {"2013", "10", 2013, 10, 31}, {"2016", "2", 2016, 2, 29},
        {"2015", "2", 2015, 2, 28},  {"1901", "1", 1901, 1, 31},   {"2050", "12", 2050, 12, 31},
        {"2013", "01", 2013, 1, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowsOf(MonthStatement(QString::fromUtf8(c.year), QString::fromUtf8(c.month))),
                  DaysOfMonth(c.y, c.m, c.days))
            << c.year << "/" << c.month;
}

TEST(MonthQuery, FindsNothingForTextsThatAreNoMonth) {
    const std::pair<const char*, const char*> cases[] = {
        {"1900", "12"}, {"2051", "1"},  {"2013", "13"}, {"2013", "0"}, {"", "1"},     {"2013", ""},
        {"abc", "1"},   {"2013", "一"}, {" 2013", "1"}, {"2013", "1 "}, {"2013", "%"}, {"20%", "1"},
        {"2013'", "1"}, {"2013", "1' OR '1'='1"}, {"2013", "1); DROP TABLE data; --"},
    };
    for (const auto& [y, m] : cases)
        EXPECT_TRUE(RowsOf(MonthStatement(QString::fromUtf8(y), QString::fromUtf8(m))).isEmpty()) << y << "/" << m;
    EXPECT_EQ(RowsOf(AllDaysStatement()).size(), 54787);  // nothing was dropped
}

TEST(DayQuery, ListsExactlyThatDay) {
    EXPECT_EQ(RowsOf(DayStatement(2013y / 1 / 1)), QStringList{QStringLiteral("2013-01-01")});
    EXPECT_EQ(RowsOf(DayStatement(2013y / 2 / 18)), QStringList{QStringLiteral("2013-02-18")});
    EXPECT_EQ(RowsOf(DayStatement(2013y / 1 / 3)), QStringList{QStringLiteral("2013-01-03")});
    EXPECT_TRUE(RowsOf(DayStatement(2051y / 1 / 1)).isEmpty());
}

TEST(ActivityQuery, MatchesTheChosenColumnWithinTheMonth) {
    const QStringList october = RowsOf(ActivityStatement("2013", "10", ActivityColumn::Yi, QStringLiteral("嫁娶")));
    EXPECT_EQ(october.size(), 10);
    for (const QString& day : october) EXPECT_TRUE(day.startsWith(QStringLiteral("2013-10-"))) << day.toStdString();
    EXPECT_TRUE(RowsOf(ActivityStatement("2013", "5", ActivityColumn::Yi, QStringLiteral("入学"))).isEmpty());

    // 宜 and 忌 are different columns: together with the days that name neither, they cover the month.
    const auto yi = RowsOf(ActivityStatement("2013", "10", ActivityColumn::Yi, QStringLiteral("嫁娶")));
    const auto ji = RowsOf(ActivityStatement("2013", "10", ActivityColumn::Ji, QStringLiteral("嫁娶")));
    for (const QString& day : yi) EXPECT_FALSE(ji.contains(day)) << day.toStdString();
}

TEST(ActivityQuery, KeepsTheWildcardsOfAContainsMatch) {
    const auto all = RowsOf(ActivityStatement("2013", "10", ActivityColumn::Yi, QStringLiteral("%")));
    EXPECT_EQ(all.size(), 31);
    // "嫁_" matches 嫁娶; "嫁%娶" too; a fragment matches the longer name that holds it.
    EXPECT_EQ(RowsOf(ActivityStatement("2013", "10", ActivityColumn::Yi, QStringLiteral("嫁_"))).size(), 10);
    EXPECT_EQ(RowsOf(ActivityStatement("2013", "10", ActivityColumn::Yi, QStringLiteral("嫁%娶"))).size(), 10);
    EXPECT_EQ(RowsOf(ActivityStatement("2013", "10", ActivityColumn::Yi, QStringLiteral("娶"))).size(), 10);
}

TEST(ActivityQuery, TreatsQuotesAndSqlAsPlainText) {
    for (const char* text : {"'", "\"", "嫁娶'", "' OR 1=1 --", "%' OR '1'='1", "\\", "); DELETE FROM data; --"})
        EXPECT_TRUE(RowsOf(ActivityStatement("2013", "10", ActivityColumn::Yi, QString::fromUtf8(text))).isEmpty())
            << text;
    EXPECT_EQ(RowsOf(AllDaysStatement()).size(), 54787);
}

}  // namespace

namespace {

// An activity longer than any text it could match finds nothing, however long, instead of failing.
TEST(ActivityQuery, FindsNothingForAnActivityTooLongToMatch) {
    using lunova::store::kLongestActivityText;
    for (const int length : {kLongestActivityText + 1, 50000}) {
        const QString activity(length, QChar(u'娶'));
        QSqlQuery query = PrepareStatement(ActivityStatement("2013", "10", ActivityColumn::Yi, activity), AlmanacDb());
        ASSERT_TRUE(query.exec()) << length;
        EXPECT_FALSE(query.next()) << length;
    }
    // The bound holds for every text the almanac holds.
    QSqlQuery longest(AlmanacDb());
    ASSERT_TRUE(longest.exec(QStringLiteral("SELECT MAX(MAX(LENGTH(宜)), MAX(LENGTH(忌))) FROM data")) && longest.next());
    EXPECT_LE(longest.value(0).toInt(), kLongestActivityText);
}

}  // namespace
