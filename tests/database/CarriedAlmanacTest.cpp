// The almanac the executable carries, read in place: in memory, read-only,
// whole.
#include "CarriedAlmanac.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

TEST(CarriedAlmanac, OpensReadOnlyWithEveryDay) {
    const QString name = QStringLiteral("carried-almanac-under-test");
    {
        const QSqlDatabase db = lunova::store::OpenCarriedAlmanac(name);
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM data")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), 54787);

        for (const QString& write : {QStringLiteral("DELETE FROM data"), QStringLiteral("CREATE TABLE t (x)"),
                                     QStringLiteral("UPDATE data SET 宜 = '' WHERE 公历 = '2013-01-05'")}) {
            QSqlQuery refused(db);
            EXPECT_FALSE(refused.exec(write)) << write.toStdString();
            EXPECT_EQ(refused.lastError().nativeErrorCode(), QStringLiteral("8")) << write.toStdString();  // SQLITE_READONLY
        }
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT 宜 FROM data WHERE 公历 = '2013-01-05'")) && query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("解除 破屋 坏垣 馀事勿取"));
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace
