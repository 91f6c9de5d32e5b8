// What a text meant to be in Traditional characters still writes in
// Simplified: the characters of the almanac's commonest words that the two
// scripts write apart (农历, 节, 开市, 动土, 纳采, 门, 阴阳, 龙, 马, 鸡, 猪, 黄道, 吉时…).
#pragma once

#include <QString>

namespace lunova::testing {

inline QString SimplifiedLeft(const QString& text) {
    static const QString simplifiedOnly = QStringLiteral("农历节开动纳门阴阳龙马鸡猪黄时东会愿盖宁");
    QString left;
    for (const QChar c : text)
        if (simplifiedOnly.contains(c) && !left.contains(c)) left += c;
    return left;
}

}  // namespace lunova::testing
