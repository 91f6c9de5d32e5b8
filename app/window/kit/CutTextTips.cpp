/*
 * Answers a tooltip request by measuring the cell's text against the room the style gives it, and
 * shows a tip only when the text is wider. Other help events go to the base delegate.
 */
#include "CutTextTips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace lunova::app {

bool CutTextTips::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid()) return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The copy is filled from the index, so the text and font measured are the cell's own.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The room the style leaves the text, as it draws it.
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width();
    if (cell.text.isEmpty() || cell.fontMetrics.horizontalAdvance(cell.text) <= room) {
        // Clears a tip still showing from a neighbouring cell.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    return true;
}

}  // namespace lunova::app
