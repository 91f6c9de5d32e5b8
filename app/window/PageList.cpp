#include "PageList.h"

#include "AboutPage.h"
#include "ChooseDayPage.h"
#include "GlossaryPage.h"
#include "KeptDatesPage.h"
#include "MonthPage.h"
#include "QueryPage.h"

namespace lunova::app {

namespace {

constexpr char kChoosePageName[] = "TabSheet4";

// The 月历 page leaves out the days that clash with the animals ticked on 择日,
// and hands that page its month and marked activity.
Page* MakeMonthPage(const PageContext& context) {
    auto* month = new MonthPage(context.outlets, [page = context.page] {
        return qobject_cast<ChooseDayPage*>(page(QString::fromLatin1(kChoosePageName)))->AnimalsToAvoid();
    });
    QObject::connect(month, &MonthPage::chooseRequested, month,
                     [open = context.open](std::chrono::year_month shown, const QString& activity) {
                         qobject_cast<ChooseDayPage*>(open(QString::fromLatin1(kChoosePageName)))->ChooseFor(shown, activity);
                     });
    return month;
}

constexpr PageRow kPages[] = {
    {kQueryPageName, "黄历查询", "年、月或宜忌框中回车查询", std::nullopt,
     [](const PageContext& context) -> Page* { return new QueryPage(context.outlets, context.database); }},
    {"TabSheet3", "黄历解释", "", std::nullopt, [](const PageContext&) -> Page* { return new GlossaryPage; }},
    {kAboutPageName, "关于我们", "", std::nullopt,
     [](const PageContext& context) -> Page* { return new AboutPage(context.outlets); }},
    {kChoosePageName, "择日", "框中回车查找；筛选框中回车勾选", std::nullopt,
     [](const PageContext& context) -> Page* { return new ChooseDayPage(context.outlets); }},
    {"TabSheet5", "月历", "方向键换日，翻页键换月，Home今天，Ctrl+G跳转", std::nullopt, &MakeMonthPage},
    {"keptDatesPage", "纪念日", "回车编辑、Delete删除所选纪念日", WindowPage::KeptDates,
     [](const PageContext& context) -> Page* { return new KeptDatesPage(context.outlets); }},
};

}  // namespace

std::span<const PageRow> PageRows() { return kPages; }

const PageRow* PageRowNamed(const QString& objectName) {
    for (const PageRow& row : kPages)
        if (objectName == QLatin1String(row.objectName)) return &row;
    return nullptr;
}

}  // namespace lunova::app
