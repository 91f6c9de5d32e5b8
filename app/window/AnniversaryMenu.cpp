#include "AnniversaryMenu.h"

#include "CalendarFile.h"
#include "KeptDates.h"
#include "KeptDatesWatch.h"
#include "SavePlace.h"
#include "Today.h"
#include "WindowScript.h"

#include "DateCn.h"
#include "LunarDate.h"

#include <QAbstractItemView>
#include <QDir>
#include <QMenu>

#include <algorithm>

namespace lunova::app {

using namespace std::chrono;

namespace {

constexpr int kYears = 10;

QString LunarName(const calendar::LunarDate& lunar) {
    return QStringLiteral("农历") + QString::fromStdString(calendar::CustomaryLunarDateText(lunar));
}

// A name as the file's: a slash would make it a folder.
QString FileNamePart(QString name) { return name.replace(QLatin1Char('/'), QLatin1Char('-')); }

}  // namespace

std::vector<sys_days> ComingAnniversaries(sys_days day) {
    const auto lunar = calendar::LunarDateOf(day);
    const sys_days today{present::Today()};
    const auto todayLunar = calendar::LunarDateOf(today);
    if (!lunar) return {};
    const int first = todayLunar ? todayLunar->year : lunar->year;
    // This lunar year's day may be past already; then the years run on one further.
    auto days = calendar::AnniversaryDays(lunar->month, lunar->leap, lunar->day, first, first + kYears);
    std::erase_if(days, [today](sys_days d) { return d < today; });
    if (days.size() > static_cast<std::size_t>(kYears)) days.resize(kYears);
    return days;
}

AnniversaryMenu::AnniversaryMenu(QAbstractItemView* view, DayOfCell dayOf, UserOutlets outlets)
    : QObject(view), view_(view), dayOf_(std::move(dayOf)), outlets_(std::move(outlets)) {
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, &AnniversaryMenu::ShowMenu);
}

void AnniversaryMenu::ShowMenu(const QPoint& at) {
    const auto day = dayOf_(view_->indexAt(at));
    if (!day) return;
    QMenu menu(view_);
    QAction* save = menu.addAction(Shown(QStringLiteral("农历纪念日…")));
    save->setToolTip(Shown(QStringLiteral("把这一天的农历日期在今后十年里的日子保存为日历")));
    QAction* keep = menu.addAction(Shown(QStringLiteral("记为纪念日…")));
    keep->setToolTip(Shown(QStringLiteral("把这一天的农历日期记为自己的纪念日，每年提醒")));
    QAction* chosen = menu.exec(view_->viewport()->mapToGlobal(at));
    if (chosen == save) SaveAnniversaries(*day);
    if (chosen == keep) KeepDate(*day);
}

std::optional<QString> AnniversaryMenu::AskName(const calendar::LunarDate& lunar) const {
    const QString lunarName = LunarName(lunar);
    const auto typed = outlets_.askText(Shown(QStringLiteral("纪念日的名称：")), Shown(lunarName));
    if (!typed) return std::nullopt;
    // The lunar date as offered stays in Simplified, as the window keeps every
    // text, so that its UIDs are the same in either script; a name of the
    // user's own is theirs as typed.
    const QString trimmed = typed->trimmed();
    return trimmed.isEmpty() || trimmed == Shown(lunarName) ? lunarName : trimmed;
}

void AnniversaryMenu::SaveAnniversaries(sys_days day) {
    const auto lunar = calendar::LunarDateOf(day);
    if (!lunar) return;
    const auto asked = AskName(*lunar);
    if (!asked) return;
    const QString& name = *asked;
    const QString path = outlets_.chooseSaveFile(QDir(FolderToSaveIn()).filePath(FileNamePart(Shown(name)) + QStringLiteral(".ics")));
    if (path.isEmpty()) return;
    present::SearchedFor occasion;
    occasion.occasion = name.toStdString();
    if (const QString failure = WriteDaysAsCalendar(path, ComingAnniversaries(day), occasion); !failure.isEmpty())
        outlets_.showMessage(MessageKind::Error, failure);
}

void AnniversaryMenu::KeepDate(sys_days day) {
    const auto lunar = calendar::LunarDateOf(day);
    if (!lunar) return;
    const auto name = AskName(*lunar);
    if (!name) return;
    calendar::KeptDate date;
    date.name = name->toStdString();
    date.month = lunar->month;
    date.leap = lunar->leap;
    date.day = lunar->day;
    const QString lunarText = LunarName(*lunar);
    try {
        if (!store::KeptDates(store::KeptDates::DefaultPath()).Add(date)) {
            outlets_.showMessage(MessageKind::Notice, Shown(QStringLiteral("已有名为“%1”的纪念日，没有再记。")).arg(*name));
            return;
        }
    } catch (const store::KeptDatesFailure& failure) {
        outlets_.showMessage(MessageKind::Error, Shown(QStringLiteral("纪念日没有记下：%1。")).arg(QString::fromUtf8(failure.what())));
        return;
    }
    KeptDatesWatch::Instance().Kept(Shown(QStringLiteral("已记为纪念日：%1（%2）")).arg(*name, Shown(lunarText)));
}

}  // namespace lunova::app
