// A cell whose text is cut to its column's width shows the whole text as its
// tip; a cell that shows all of it needs none.
#pragma once

#include <QStyledItemDelegate>

namespace lunova::app {

class CutTextTips : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

}  // namespace lunova::app
