// The 黄历解释 page: what the almanac's words mean, narrowed to the entries
// found as a search is typed.
#pragma once

#include "Page.h"

class QLineEdit;
class QPlainTextEdit;

namespace lunova::app {

class GlossaryPage : public Page {
    Q_OBJECT

public:
    explicit GlossaryPage(QWidget* parent = nullptr);

    QLineEdit* glossarySearch;
    QPlainTextEdit* glossaryText;
};

}  // namespace lunova::app
