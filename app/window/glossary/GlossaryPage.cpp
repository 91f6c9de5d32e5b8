/*
 * Puts a search field above a read-only text and fills the text from GlossaryText, whole at first
 * and narrowed at each change of the search. The page keeps no list of entries itself: each change
 * builds the text anew.
 */
#include "GlossaryPage.h"

#include "GlossaryText.h"
#include "ScreenReaderNames.h"
#include "ScriptedTexts.h"
#include "Widgets.h"

#include <QLineEdit>

namespace lunova::app {

GlossaryPage::GlossaryPage(QWidget* parent) : Page(parent) {
    glossarySearch = Named(new QLineEdit(this), "Edit_GlossarySearch");
    glossarySearch->setPlaceholderText(QStringLiteral("查找名词或释义，如 结婚、青龙、建"));
    glossarySearch->setClearButtonEnabled(true);
    NameClearButton(glossarySearch, QStringLiteral("清除查找"));
    glossarySearch->setAccessibleName(QStringLiteral("查找黄历名词"));
    glossaryText = ReadOnlyMemo(this, "Memo2");
    glossaryText->setPlainText(GlossaryText());
    glossaryText->setAccessibleName(QStringLiteral("黄历名词解释"));
    // The entries found as the search is typed, in the window's script.
    connect(glossarySearch, &QLineEdit::textChanged, glossaryText, [this](const QString& search) {
        glossaryText->setPlainText(GlossaryText(search));
        // Has to follow each setPlainText, which puts in the text as GlossaryText gives it, not
        // yet converted.
        ShowInScript(glossaryText);
    });
    QVBoxLayout* layout = FillingLayout(this, 0);
    layout->addWidget(glossarySearch);
    layout->addWidget(glossaryText);
}

}  // namespace lunova::app
