#include "AnniversaryMenu.h"

#include "CalendarFile.h"
#include "SavePlace.h"
#include "Today.h"
#include "WindowScript.h"

#include "DateCn.h"
#include "LunarDate.h"

#include <QAbstractItemView>
#include <QDir>
#include <QMenu>


namespace lunova::app {

using namespace std::chrono;

namespace {

constexpr int kYears = 10;

QString LunarName(const calendar::LunarDate& lunar) {
    return QStringLiteral("农历") + QString::fromStdString(calendar::CustomaryLunarDateText(lunar));
}

}  // namespace

std::vector<sys_days> ComingAnniversaries(sys_days day) {
    const auto lunar = calendar::LunarDateOf(day);
    const auto today = calendar::LunarDateOf(sys_days{present::Today()});
    if (!lunar) return {};
    const int first = today ? today->year : lunar->year;
    return calendar::AnniversaryDays(lunar->month, lunar->leap, lunar->day, first, first + kYears - 1);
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
    if (menu.exec(view_->viewport()->mapToGlobal(at)) == save) SaveAnniversaries(*day);
}

void AnniversaryMenu::SaveAnniversaries(sys_days day) {
    const auto lunar = calendar::LunarDateOf(day);
    if (!lunar) return;
    const QString name = LunarName(*lunar);
    const QString path = outlets_.chooseSaveFile(QDir(FolderToSaveIn()).filePath(Shown(name) + QStringLiteral(".ics")));
    if (path.isEmpty()) return;
    present::SearchedFor occasion;
    occasion.occasion = name.toStdString();
    if (const QString failure = WriteDaysAsCalendar(path, ComingAnniversaries(day), occasion); !failure.isEmpty())
        outlets_.showMessage(MessageKind::Error, failure);
}

}  // namespace lunova::app
