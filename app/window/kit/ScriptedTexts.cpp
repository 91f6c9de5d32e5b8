#include "ScriptedTexts.h"

#include "WindowScript.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>

#include <functional>

namespace lunova::app {

namespace {

constexpr char kOwnScript[] = "lunovaOwnScript";
// Where list and combo box items keep their original and what was shown of it.
constexpr int kOriginalRole = Qt::UserRole + 0x5C1;
constexpr int kShownRole = kOriginalRole + 1;

// The original of a text: the one kept, while the text is still what was
// shown of it; else code has set the text since, in Simplified.
QString OriginalOf(const QString& current, const QVariant& original, const QVariant& shown) {
    return shown.isValid() && shown.toString() == current ? original.toString() : current;
}

QByteArray Key(const char* kind, const char* slot) { return QByteArray("lunova") + kind + '_' + slot; }

// A text never shown converted is its own original, which Simplified shows as it is.
bool NothingToDo(const QString& current, const QVariant& shown) {
    return !shown.isValid() && (current.isEmpty() || WindowScript::Instance().Current() == present::Script::Simplified);
}

// A text of `holder` kept in its properties by the name of its slot.
void ShowSlot(QObject* holder, const char* slot, const QString& current, const std::function<void(const QString&)>& set) {
    const QVariant shown = holder->property(Key("Shown", slot));
    if (NothingToDo(current, shown)) return;
    const QString original = OriginalOf(current, holder->property(Key("Original", slot)), shown);
    const QString converted = Shown(original);
    if (converted == shown.toString() && shown.isValid() && converted == current) return;
    holder->setProperty(Key("Original", slot), original);
    holder->setProperty(Key("Shown", slot), converted);
    if (converted != current) set(converted);
}

void ShowItems(QComboBox* box) {
    for (int i = 0; i < box->count(); ++i) {
        const QString current = box->itemText(i);
        const QVariant shown = box->itemData(i, kShownRole);
        if (NothingToDo(current, shown)) continue;
        const QString original = OriginalOf(current, box->itemData(i, kOriginalRole), shown);
        const QString converted = Shown(original);
        box->setItemData(i, original, kOriginalRole);
        box->setItemData(i, converted, kShownRole);
        if (converted != current) box->setItemText(i, converted);
    }
}

void ShowItems(QListWidget* list) {
    const QSignalBlocker quiet(list);  // its items' texts, not their ticks, change
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const QString current = item->text();
        if (NothingToDo(current, item->data(kShownRole))) continue;
        const QString original = SimplifiedText(item);
        const QString converted = Shown(original);
        item->setData(kOriginalRole, original);
        item->setData(kShownRole, converted);
        if (converted != current) item->setText(converted);
    }
}

void ShowActions(QWidget* widget) {
    for (QAction* action : widget->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        ShowSlot(action, "text", action->text(), [action](const QString& text) { action->setText(text); });
        ShowSlot(action, "toolTip", action->toolTip(), [action](const QString& text) { action->setToolTip(text); });
    }
}

// Until a Traditional script is first chosen no text has been shown
// converted, and Simplified shows each as it stands: nothing to look at.
bool NothingEverConverted() {
    const WindowScript& script = WindowScript::Instance();
    return script.Current() == present::Script::Simplified && script.OpenedConverters() == 0;
}

}  // namespace

void ShowInScript(QWidget* w) {
    if (NothingEverConverted()) return;
    ShowSlot(w, "toolTip", w->toolTip(), [w](const QString& text) { w->setToolTip(text); });
    ShowSlot(w, "accessibleName", w->accessibleName(), [w](const QString& text) { w->setAccessibleName(text); });
    ShowSlot(w, "accessibleDescription", w->accessibleDescription(),
             [w](const QString& text) { w->setAccessibleDescription(text); });
    if (w->isWindow()) ShowSlot(w, "windowTitle", w->windowTitle(), [w](const QString& text) { w->setWindowTitle(text); });
    ShowActions(w);
    if (auto* label = qobject_cast<QLabel*>(w))
        ShowSlot(w, "text", label->text(), [label](const QString& text) { label->setText(text); });
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        ShowSlot(w, "text", button->text(), [button](const QString& text) { button->setText(text); });
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        ShowSlot(w, "title", group->title(), [group](const QString& text) { group->setTitle(text); });
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        ShowSlot(w, "placeholder", edit->placeholderText(), [edit](const QString& text) { edit->setPlaceholderText(text); });
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        ShowSlot(w, "plainText", memo->toPlainText(), [memo](const QString& text) {
            memo->setPlainText(text);
            memo->moveCursor(QTextCursor::Start);
        });
    else if (auto* box = qobject_cast<QComboBox*>(w); box && !w->property(kOwnScript).toBool())
        ShowItems(box);
    else if (auto* list = qobject_cast<QListWidget*>(w); list && !w->property(kOwnScript).toBool())
        ShowItems(list);
    else if (auto* bar = qobject_cast<QStatusBar*>(w))
        ShowSlot(w, "message", bar->currentMessage(), [bar](const QString& text) { bar->showMessage(text); });
    else if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i) {
            // Kept by the page, which keeps its place when pages are added.
            ShowSlot(tabs->widget(i), "tabText", tabs->tabText(i), [tabs, i](const QString& text) { tabs->setTabText(i, text); });
            ShowSlot(tabs->widget(i), "tabToolTip", tabs->tabToolTip(i),
                     [tabs, i](const QString& text) { tabs->setTabToolTip(i, text); });
        }
}

void ShowTreeInScript(QWidget* root) {
    if (NothingEverConverted()) return;
    ShowInScript(root);
    // The calendar that drops down from a date picker names its months and
    // weekdays by the locale, which follows the script.
    if (qobject_cast<QCalendarWidget*>(root)) return;
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) ShowTreeInScript(child);
}

void SetShownText(QLabel* label, const QString& simplified) {
    label->setText(simplified);
    ShowInScript(label);
}

QString SimplifiedText(const QAbstractButton* button) {
    return OriginalOf(button->text(), button->property(Key("Original", "text")), button->property(Key("Shown", "text")));
}

QString SimplifiedText(const QListWidgetItem* item) {
    return OriginalOf(item->text(), item->data(kOriginalRole), item->data(kShownRole));
}

void KeepOwnScript(QWidget* widget) { widget->setProperty(kOwnScript, true); }

}  // namespace lunova::app
