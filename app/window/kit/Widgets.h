// The small helpers every page of the window builds its controls with.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace lunova::app {

// The width of a facts panel beside a list of days: its lines at 13 pixels a character.
inline constexpr int kFactsPanelWidth = 216;

// Gives the widget its object name, by which tests and style sheets find it.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Enter on a focused button presses it, as Space does.
inline QPushButton* PushButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(true);
    return button;
}

// Text the window presents, not the user's: selected and copied by mouse or
// keys, never changed; Tab goes on to the next control.
inline void ReadOnlyText(QPlainTextEdit* text) {
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setTabChangesFocus(true);
}

// A read-only text with its scroll bar always there, its lines wrapped at its width.
inline QPlainTextEdit* ReadOnlyMemo(QWidget* parent, const char* name) {
    auto* memo = Named(new QPlainTextEdit(parent), name);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ReadOnlyText(memo);
    return memo;
}

// A column of controls filling `parent`, `margin` around and between them.
inline QVBoxLayout* FillingLayout(QWidget* parent, int margin) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    return layout;
}

}  // namespace lunova::app
