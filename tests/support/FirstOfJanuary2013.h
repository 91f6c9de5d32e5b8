// The day detail of 1 January 2013 from the real almanac: the eleven lines
// that the detail's writer gives for the stored day and that the window shows
// when the day is clicked. For the suites that use Qt.
#pragma once

#include <QString>
#include <QStringList>

namespace lunova::testing {

inline QStringList DetailOfFirstOfJanuary2013() {
    const QString separator(76, QLatin1Char('='));
    return {
        QStringLiteral("公历2013/1/1 农历冬月二十"),
        separator,
        QStringLiteral("五行:炉中火 平执位"),
        QStringLiteral("冲:冲鸡(辛酉)煞西"),
        separator,
        QStringLiteral("宜:祭祀 平治道涂 除服 成服 安葬 馀事勿取"),
        QStringLiteral("忌:嫁娶 入宅 纳采 订盟 掘井"),
        separator,
        QStringLiteral("彭祖百忌:丁不剃头头必生疮 卯不穿井水泉不香"),
        QStringLiteral("吉神宜趋:月德合 天恩 民日 不将 五合 玉堂 鸣吠对"),
        QStringLiteral("凶神宜忌:天罡 死神 致死 天贼"),
    };
}

}  // namespace lunova::testing
