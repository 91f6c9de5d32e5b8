#include "TrayDay.h"

#include "FactsText.h"
#include "Upcoming.h"

#include "KeptDates.h"

#include "Almanac.h"
#include "DateCn.h"
#include "LunarDate.h"

#include <QStringList>

#include <string>

namespace lunova::tray {

namespace {

using namespace std::chrono;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The first of the activities an entry's text names, parted by blanks.
QString FirstActivity(const std::string& activities) {
    return Text(activities).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

QString GregorianText(sys_days day) {
    const year_month_day ymd{day};
    return QStringLiteral("%1年%2月%3日 %4")
        .arg(static_cast<int>(ymd.year()))
        .arg(static_cast<unsigned>(ymd.month()))
        .arg(static_cast<unsigned>(ymd.day()))
        .arg(Text(present::WeekdayText(static_cast<int>(weekday{day}.iso_encoding()))));
}

// 距春节还有52天, or 今天是春节.
QString Countdown(const present::UpcomingRow& row) {
    const QString what = Text(present::UpcomingWhat(row));
    return row.daysLeft == 0 ? QStringLiteral("今天是%1").arg(what)
                             : QStringLiteral("%1 还有%2天").arg(what).arg(row.daysLeft);
}

}  // namespace

QString TipOn(sys_days today, std::span<const calendar::KeptDate> kept, const calendar::HolidaySchedule& holidays) {
    QStringList lines{GregorianText(today)};
    if (const std::string lunar = calendar::CustomaryLunarDateText(today); !lunar.empty())
        lines << QStringLiteral("农历") + Text(lunar);
    if (const auto entry = calendar::EntryOfDay(today)) {
        // A day may have nothing to avoid, or nothing suitable: that side is left out.
        QStringList sides;
        const QString yi = FirstActivity(entry->Text(calendar::EntryField::Yi));
        const QString ji = FirstActivity(entry->Text(calendar::EntryField::Ji));
        if (!yi.isEmpty()) sides << QStringLiteral("宜:") + yi;
        if (!ji.isEmpty()) sides << QStringLiteral("忌:") + ji;
        if (!sides.isEmpty()) lines << sides.join(QStringLiteral("  "));
    }
    // Today's own festival, else the days to the next, as the facts panel counts them.
    if (const auto facts = calendar::FactsOf(today, holidays)) {
        if (!facts->festivals.empty())
            lines << QStringLiteral("今天是%1").arg(Text(std::string(facts->festivals.front())));
        else if (const std::string next = present::NextFestivalText(*facts); !next.empty())
            lines << Text(next);
    }
    if (const auto mine = present::NextKeptDate(today, kept)) lines << Countdown(*mine);
    return lines.join(QLatin1Char('\n'));
}

QString LunarDayOn(sys_days today) {
    const auto lunar = calendar::LunarDateOf(today);
    return lunar ? Text(calendar::LunarDayText(lunar->day)) : QString();
}

std::vector<Reminder> RemindersOn(sys_days today, std::span<const calendar::KeptDate> kept, const RemindAlso& also,
                                  const calendar::HolidaySchedule& holidays) {
    std::vector<Reminder> reminders;
    const auto remind = [&](const present::UpcomingRow& row) {
        const QString body = GregorianText(row.day) + QStringLiteral(" 农历") + Text(row.lunar);
        reminders.push_back({QStringLiteral("%1:%2:%3")
                                 .arg(Text(std::string(present::UpcomingKindName(row.kind))), Text(row.name))
                                 .arg(row.daysLeft),
                             Countdown(row), body});
    };
    for (const present::UpcomingRow& row : present::KeptDateRows(today, store::KeptDates::kLongestLead + 1, kept))
        if (row.daysLeft == 0 || row.daysLeft == row.lead.value_or(0)) remind(row);
    if (!also.festivals && !also.terms && !also.holidays) return reminders;
    for (const present::UpcomingRow& row : present::UpcomingRows(today, 1, {}, holidays)) {
        const bool wanted = (row.kind == present::UpcomingKind::Festival && also.festivals) ||
                            (row.kind == present::UpcomingKind::Term && also.terms) ||
                            (row.kind == present::UpcomingKind::Holiday && also.holidays);
        if (wanted) remind(row);
    }
    return reminders;
}

}  // namespace lunova::tray
