#include "PageKeys.h"

#include "PageList.h"
#include "ScriptedTexts.h"

#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

namespace lunova::app {

QString KeysOfPage(const QString& pageName) {
    const PageRow* row = PageRowNamed(pageName);
    return row ? QString::fromUtf8(row->keys) : QString();
}

void ShowKeysOfPages(QStatusBar* bar, QTabWidget* pages) {
    auto* panel = bar->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!panel) return;
    const auto show = [panel, pages] {
        const QString keys = pages->currentWidget() ? KeysOfPage(pages->currentWidget()->objectName()) : QString();
        panel->setToolTip(keys);  // whole, should the panel cut it
        SetShownText(panel, keys);
    };
    QObject::connect(pages, &QTabWidget::currentChanged, panel, show);
    show();
}

}  // namespace lunova::app
