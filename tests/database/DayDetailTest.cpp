#include "AlmanacDb.h"
#include "AlmanacQueries.h"
#include "AlmanacRange.h"
#include "AlmanacSchema.h"
#include "DayDetail.h"
#include "DayRecord.h"
#include "FirstOfJanuary2013.h"
#include "SqliteConnection.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono;

namespace {

// The detail lines of each row the statement lists, as the store reads it; nothing for a row that names no day.
std::vector<std::optional<QStringList>> DetailsOf(sqlite3* db, const lunova::store::AlmanacStatement& statement) {
    std::vector<std::optional<QStringList>> details;
    lunova::store::ForEachRow(db, statement, [&](const lunova::store::AlmanacRow& row) {
        lunova::present::DayRecord day(lunova::calendar::kFirstAlmanacDay);
        details.emplace_back();
        if (!lunova::present::ReadRow(row, day)) return;
        details.back().emplace();
        for (const std::string& line : lunova::present::DayDetailLines(day)) *details.back() << QString::fromStdString(line);
    });
    return details;
}

// The detail lines of one row with the nine columns of table data, their values
// bound as given (QVariant() as a NULL); nothing when the row names no day.
std::optional<QStringList> DayDetailLines(const QVariantList& values) {
    static const lunova::store::SqliteConnection memory = [] {
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        return lunova::store::SqliteConnection(opened);
    }();
    QStringList columns;
    for (int c = 0; c < lunova::store::kAlmanacColumnCount; ++c)
        columns << QStringLiteral("? AS ") + lunova::store::AlmanacColumnName(static_cast<lunova::store::AlmanacColumn>(c));
    const auto details = DetailsOf(memory.get(), {QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")), values});
    return details.size() == 1 ? details.front() : std::nullopt;
}

TEST(DayDetail, WritesTheElevenLinesOfAStoredDay) {
    const auto details = DetailsOf(lunova::testing::AlmanacDb(), lunova::store::DayStatement(2013y / 1 / 1));
    ASSERT_EQ(details.size(), 1u);
    const auto& lines = details.front();
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, lunova::testing::DetailOfFirstOfJanuary2013());
}

TEST(DayDetail, KeepsTextsAsStoredAndLabelsAloneWhenEmpty) {
    const auto lines = DayDetailLines(
        QVariantList({1, QStringLiteral("2014-10-24"), QStringLiteral(" 炉中火 平执位"), QVariant(),
             QStringLiteral(" 祭祀  安葬 "), QString(), QStringLiteral("x"), QString(), QVariant()}));
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0], QStringLiteral("公历2014/10/24 农历闰九初一"));
    EXPECT_EQ((*lines)[2], QStringLiteral("五行: 炉中火 平执位"));
    EXPECT_EQ((*lines)[3], QStringLiteral("冲:"));
    EXPECT_EQ((*lines)[5], QStringLiteral("宜: 祭祀  安葬 "));
    EXPECT_EQ((*lines)[6], QStringLiteral("忌:"));
    EXPECT_EQ((*lines)[10], QStringLiteral("凶神宜忌:"));
}

TEST(DayDetail, RefusesARowWithoutADate) {
    for (const QVariant& date : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("2013/1/5")),
                                 QVariant(QStringLiteral("2013-02-30"))})
        EXPECT_FALSE(DayDetailLines({1, date, "", "", "", "", "", "", ""}));
}

TEST(DayDetail, LeavesTheLunarDateEmptyOutsideTheLunarTable) {
    const auto lines = DayDetailLines({1, QStringLiteral("2101-01-01"), "", "", "", "", "", "", ""});
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0], QStringLiteral("公历2101/1/1 农历"));
}

}  // namespace
