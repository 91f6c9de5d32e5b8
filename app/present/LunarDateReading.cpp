#include "LunarDateReading.h"

#include "NumberText.h"

#include "DateCn.h"

#include <QRegularExpression>

namespace lunova::present {

namespace {

const QString kDigits = QStringLiteral("〇一二三四五六七八九");

// 〇 … 九 (and 零) as 0 … 9; nothing for any other text.
std::optional<int> ChineseYear(const QString& text) {
    int year = 0;
    for (const QChar c : text) {
        const qsizetype digit = c == QChar(u'零') ? 0 : kDigits.indexOf(c);
        if (digit < 0) return std::nullopt;
        year = year * 10 + static_cast<int>(digit);
    }
    return year;
}

// 正 一 … 十 冬 十一 腊 十二, before 月.
int MonthByName(const QString& name) {
    if (name == QStringLiteral("正")) return 1;
    if (name == QStringLiteral("冬")) return 11;
    if (name == QStringLiteral("腊")) return 12;
    if (name == QStringLiteral("十")) return 10;
    if (name.size() == 2 && name[0] == QChar(u'十')) return 10 + static_cast<int>(kDigits.indexOf(name[1]));
    return static_cast<int>(kDigits.indexOf(name));
}

// 初一 … 初十, 十一 … 十九, 二十, 廿一 … 廿九 or 二十一 … 二十九, 三十.
int DayByName(const QString& name) {
    for (int day = 1; day <= 30; ++day)
        if (name == QString::fromStdString(calendar::LunarDayText(day))) return day;
    if (name.size() == 3 && name.startsWith(QStringLiteral("二十"))) {
        const qsizetype unit = kDigits.indexOf(name[2]);
        if (unit >= 1) return 20 + static_cast<int>(unit);
    }
    return 0;
}

// The few words of a lunar date that Traditional characters write otherwise:
// 農曆, 陰曆, 閏, 臘. Cheaper than opening a converter for every date typed.
QString InSimplifiedWords(QString text) {
    static const std::pair<char16_t, char16_t> words[] = {
        {u'農', u'农'}, {u'曆', u'历'}, {u'歷', u'历'}, {u'陰', u'阴'}, {u'閏', u'闰'}, {u'臘', u'腊'}};
    for (const auto& [traditional, simplified] : words) text.replace(QChar(traditional), QChar(simplified));
    return text;
}

std::optional<calendar::LunarDate> Checked(int year, int month, bool leap, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 30) return std::nullopt;
    return calendar::LunarDate{year, month, leap, day};
}

// The written month and day, after the year's 年 where there is one.
const QString kWrittenMonthDay = QStringLiteral(
    "(闰)?(正|冬|腊|十[一二]?|[一二三四五六七八九])月"
    "(初[一二三四五六七八九十]|十[一二三四五六七八九]|二十[一二三四五六七八九]?|廿[一二三四五六七八九]|三十)$");

}  // namespace

std::optional<LunarMonthDay> ReadLunarMonthDay(const QString& text) {
    static const QRegularExpression numbered(QStringLiteral("^(闰)?([0-9]{1,2})-([0-9]{1,2})$"));
    static const QRegularExpression written(QStringLiteral("^(?:农历|阴历)?") + kWrittenMonthDay);
    const QString plain = InSimplifiedWords(NormalizedNumberText(text));
    auto match = numbered.match(plain);
    const bool byNumber = match.hasMatch();
    if (!byNumber) match = written.match(plain);
    if (!match.hasMatch()) return std::nullopt;
    const int month = byNumber ? match.captured(2).toInt() : MonthByName(match.captured(2));
    const int day = byNumber ? match.captured(3).toInt() : DayByName(match.captured(3));
    const auto checked = Checked(0, month, !match.captured(1).isEmpty(), day);
    if (!checked) return std::nullopt;
    return LunarMonthDay{checked->month, checked->leap, checked->day};
}

std::optional<calendar::LunarDate> ReadLunarDate(const QString& text) {
    static const QRegularExpression numbered(QStringLiteral("^(?:农历|阴历)([0-9]{4})-(闰)?([0-9]{1,2})-([0-9]{1,2})$"));
    static const QRegularExpression written(QStringLiteral("^(?:农历|阴历)?([0-9]{4}|[〇零一二三四五六七八九]{4})年") +
                                            kWrittenMonthDay);
    const QString plain = InSimplifiedWords(NormalizedNumberText(text));
    if (const auto match = numbered.match(plain); match.hasMatch())
        return Checked(match.captured(1).toInt(), match.captured(3).toInt(), match.hasCaptured(2) && !match.captured(2).isEmpty(),
                       match.captured(4).toInt());
    if (const auto match = written.match(plain); match.hasMatch()) {
        const QString yearText = match.captured(1);
        const std::optional<int> year = yearText[0].isDigit() ? std::optional<int>(yearText.toInt()) : ChineseYear(yearText);
        if (!year) return std::nullopt;
        return Checked(*year, MonthByName(match.captured(3)), !match.captured(2).isEmpty(), DayByName(match.captured(4)));
    }
    return std::nullopt;
}

QString LunarMonthDayWritten(const LunarMonthDay& date) {
    return QString::fromStdString(calendar::CustomaryMonthText({0, date.month, date.leap, 1}) +
                                  calendar::LunarDayText(date.day));
}

QString LunarDateWritten(const calendar::LunarDate& lunar) {
    return QStringLiteral("农历%1年").arg(lunar.year) + QString::fromStdString(calendar::CustomaryLunarDateText(lunar));
}

}  // namespace lunova::present
