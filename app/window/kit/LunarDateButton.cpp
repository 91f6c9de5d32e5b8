#include "LunarDateButton.h"

#include "LunarDatePicker.h"
#include "ScriptedTexts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace lunova::app {

namespace {

// Keeps the button at the right end of the picker's text, clear of the text.
class CompanionPlace : public QObject {
public:
    CompanionPlace(QLineEdit* line, QToolButton* button) : QObject(button), line_(line), button_(button) {
        line->installEventFilter(this);
        Place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == line_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) Place();
        return QObject::eventFilter(watched, event);
    }

private:
    void Place() {
        const int width = CompanionWidth(button_);
        const int height = std::max(12, line_->height() - 2);
        button_->setGeometry(line_->width() - width, (line_->height() - height) / 2, width, height);
        line_->setTextMargins(0, 0, width, 0);
    }

    QLineEdit* line_;
    QToolButton* button_;
};

}  // namespace

int CompanionWidth(const QWidget* button) { return button->fontMetrics().height() + 4; }

LunarDateButton::LunarDateButton(QWidget* parent, QWidget* anchor) : QToolButton(parent), anchor_(anchor) {
    setObjectName(QStringLiteral("Button_Lunar"));
    setText(QStringLiteral("农"));
    setToolTip(QStringLiteral("按农历选日期 (Ctrl+L)"));
    setAccessibleName(QStringLiteral("按农历选日期"));
    connect(this, &QToolButton::clicked, this, &LunarDateButton::ShowPopup);
}

LunarDatePicker* LunarDateButton::Picker() {
    if (picker_) return picker_;
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setObjectName(QStringLiteral("Popup_Lunar"));
    popup_->setFrameShape(QFrame::StyledPanel);
    popup_->setAccessibleName(QStringLiteral("农历日期"));
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(6, 6, 6, 6);
    picker_ = new LunarDatePicker(popup_);
    layout->addWidget(picker_);
    if (date_.isValid()) picker_->setDate(date_);
    connect(picker_, &LunarDatePicker::dateChosen, this, [this](QDate date) {
        date_ = date;
        emit dateChosen(date);
    });
    connect(picker_, &LunarDatePicker::accepted, popup_, &QWidget::hide);
    ShowTreeInScript(popup_);
    return picker_;
}

void LunarDateButton::setDate(QDate date) {
    date_ = date;
    if (picker_) picker_->setDate(date);
}

// Below its control, and within the screen.
void LunarDateButton::ShowPopup() {
    emit aboutToOpen();
    Picker();
    popup_->adjustSize();
    const QWidget* anchor = anchor_ ? anchor_ : this;
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    if (const QScreen* screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - popup_->width())));
        if (at.y() + popup_->height() > room.bottom()) at.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - popup_->height());
    }
    popup_->move(at);
    popup_->show();
    picker_->lunarYearBox->setFocus();
}

LunarDateButton* AddLunarCompanion(QDateEdit* edit) {
    auto* line = edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    auto* button = new LunarDateButton(line ? static_cast<QWidget*>(line) : edit, edit);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoRaise(true);
    if (line) new CompanionPlace(line, button);
    button->setDate(edit->date());
    QObject::connect(edit, &QDateEdit::dateChanged, button, &LunarDateButton::setDate);
    // A date set with the picker's signals blocked is read when the popup opens.
    QObject::connect(button, &LunarDateButton::aboutToOpen, edit, [edit, button] { button->setDate(edit->date()); });
    QObject::connect(button, &LunarDateButton::dateChosen, edit, &QDateEdit::setDate);
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), edit);
    open->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(open, &QShortcut::activated, button, &LunarDateButton::ShowPopup);
    return button;
}

}  // namespace lunova::app
