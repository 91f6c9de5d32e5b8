// Controls laid out by hand, as the window was designed at its 13-pixel font:
// each keeps its design place, and stands there grown with a larger font.
#pragma once

#include "Widgets.h"

#include <QRect>
#include <QWidget>

namespace lunova::app {

// The window's size as designed.
inline constexpr int kDesignWidth = 845;
inline constexpr int kDesignHeight = 680;

// Names the widget and puts it at its design place; a width below 0 leaves
// it at the size of its text.
QWidget* PlaceAtDesign(QWidget* widget, const char* name, int left, int top, int width, int height);

template <class Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width = -1, int height = -1) {
    PlaceAtDesign(widget, name, left, top, width, height);
    return widget;
}

// A 75 by 25 button at its design place.
QPushButton* PlacedButton(QWidget* parent, const char* name, const QString& caption, int left, int top);

// Where the widget stands as designed; an empty rect for one never placed so.
QRect DesignPlace(const QWidget* widget);

// The widget at its design place grown with the window's font; at the
// design's font, exactly as designed.
void PlaceForFont(QWidget* widget);
// Every control under `root` that has a design place.
void PlaceTreeForFont(QWidget* root);

}  // namespace lunova::app
