// The texts a widget shows, in the window's script (WindowScript): its
// caption, title, placeholder, items, tab titles, tip and accessible names.
// Each widget keeps the Simplified original of every text it shows converted,
// so that another script, or Simplified again, starts from the original and
// never from converted text. Code sets a widget's texts in Simplified, as
// always, and then has them shown in the script; the window's whole tree is
// shown anew when the script changes.
#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QListWidgetItem;
class QWidget;

namespace lunova::app {

// The widget's own texts (not its children's) in the window's script.
void ShowInScript(QWidget* widget);
// The widget's and those of every widget under it, popups included.
void ShowTreeInScript(QWidget* root);

// Sets a label's text, in Simplified, and shows it in the script.
void SetShownText(QLabel* label, const QString& simplified);

// The Simplified original of a text shown in the script: what code matches
// against the almanac's names, whatever script the user reads.
QString SimplifiedText(const QAbstractButton* button);
QString SimplifiedText(const QListWidgetItem* item);

// A list or combo box whose items name themselves in their own scripts, such
// as the choice of script, keeps them as they are.
void KeepOwnScript(QWidget* widget);

}  // namespace lunova::app
