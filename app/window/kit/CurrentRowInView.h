// Keeps a list's current row in sight when the list grows lower or higher: a
// day that the entry below tells of never hides because the window was resized.
#pragma once

#include <QObject>

class QAbstractItemView;

namespace lunova::app {

class CurrentRowInView : public QObject {
    Q_OBJECT

public:
    explicit CurrentRowInView(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* view_;
};

}  // namespace lunova::app
