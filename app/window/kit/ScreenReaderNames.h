// What a screen reader says for a control besides its value. A combo box on
// Linux gives its value as its name, and names itself by the label that has it
// as buddy; a caption the window draws elsewhere (the query bar's headings,
// three at once) is given to such a control by a label of its own that is
// never shown.
#pragma once

#include <QString>

class QWidget;

namespace lunova::app {

// Names `control` by `caption`: its accessible name, a label buddy beside it,
// and, for an editable combo box, the name of the line edit that has the focus.
void NameForScreenReaders(QWidget* control, const QString& caption);

// Keeps a control that is never shown out of screen readers' sight: a
// window's hidden children stand among its accessible ones, a window of its
// own that never opens does not.
void KeepFromScreenReaders(QWidget* neverShown);

// Names the clear button that a line edit shows when it has text.
void NameClearButton(QWidget* lineEdit, const QString& caption);

}  // namespace lunova::app
