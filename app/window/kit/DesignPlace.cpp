#include "DesignPlace.h"

#include "Fonts.h"

#include <QVariant>

#include <algorithm>

namespace lunova::app {

namespace {

const char* const kDesignPlace = "lunovaDesignPlace";

}  // namespace

QWidget* PlaceAtDesign(QWidget* widget, const char* name, int left, int top, int width, int height) {
    Named(widget, name);
    widget->setProperty(kDesignPlace, QRect(left, top, width, height));
    if (width < 0) {
        widget->adjustSize();
        widget->move(left, top);
    } else {
        widget->setGeometry(left, top, width, height);
    }
    return widget;
}

QPushButton* PlacedButton(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    return Placed(PushButton(caption, parent), name, left, top, 75, 25);
}

QRect DesignPlace(const QWidget* widget) { return widget->property(kDesignPlace).toRect(); }

void PlaceForFont(QWidget* widget) {
    const QRect design = DesignPlace(widget);
    const QPoint at(FontScaled(design.x()), FontScaled(design.y()));
    if (design.width() < 0) {
        widget->adjustSize();
        widget->move(at);
    } else if (WindowFontPixels() == kDesignFontPixels) {
        widget->setGeometry(design);
    } else {
        const int height = std::max(FontScaled(design.height()), widget->minimumSizeHint().height());
        widget->setGeometry(QRect(at, QSize(FontScaled(design.width()), height)));
    }
}

void PlaceTreeForFont(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (widget->property(kDesignPlace).isValid()) PlaceForFont(widget);
}

}  // namespace lunova::app
