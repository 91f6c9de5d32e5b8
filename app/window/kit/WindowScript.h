// The script the window shows its texts in: 简体, or Traditional characters as
// generally written, as in Hong Kong or as in Taiwan. The window is written in
// Simplified characters and stays so underneath; what the user reads is
// converted as it is shown (ScriptedTexts for the widgets' own texts, Shown()
// where models and panels make theirs). A converter is made when its
// Traditional script is first chosen and then kept, and the Simplified script
// makes none; the window's own texts convert through the tables built in, and
// OpenCC's dictionaries, a tenth of a second or more to open, are opened only
// for a text beyond them, a name the user gave.
#pragma once

#include "ScriptText.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <string_view>

class QAbstractItemModel;
class QLocale;

namespace lunova::app {

class WindowScript : public QObject {
    Q_OBJECT

public:
    // The window's: a process shows one window.
    static WindowScript& Instance();

    present::Script Current() const { return script_; }
    // Shows every text in `script` from now on; changed() tells those that
    // show texts. Throws present::ScriptUnavailable, keeping the script it had,
    // when OpenCC cannot be read.
    void Choose(present::Script script);
    // How many converters have been made so far.
    int OpenedConverters() const { return static_cast<int>(converters_.size()); }
    // How many of them have opened OpenCC's dictionaries.
    int OpenedOpenCC() const;

    // Simplified text in the current script.
    QString Shown(const QString& simplified) const;
    // The same for a text shown once, a document say, which is not kept.
    QString ShownOnce(const QString& simplified) const;
    // The current script's converter; none for Simplified.
    const present::ScriptConverter* Converter() const { return converter_; }

signals:
    void changed();

private:
    WindowScript() = default;

    present::Script script_ = present::Script::Simplified;
    std::map<present::Script, std::unique_ptr<present::ScriptConverter>> converters_;
    const present::ScriptConverter* converter_ = nullptr;  // the current script's; none for Simplified
    // Texts already converted: a grid asks for its cells at every paint.
    mutable QHash<QString, QString> converted_;
};

// Simplified text in the window's script.
QString Shown(const QString& simplified);
QString Shown(std::string_view simplified);

// A text the user gave, a name, in the window's script: converted as all
// text is, but not mended as the almanac's words are (冲浪 is 衝浪, not 沖浪).
QString ShownUserText(const QString& text);

// Tells the model's views, whenever the script changes, that every cell and
// title has changed: a model shows its texts through Shown().
void ShowModelInScript(QAbstractItemModel* model);

// The script of the user's locale: zh_TW is Taiwan's, zh_HK and zh_MO Hong
// Kong's; anything else Simplified.
present::Script ScriptOfLocale(const QLocale& locale);

// How the choice of script names each, in its own characters: 简体, 繁體,
// 繁體（香港）, 繁體（台灣）.
QString ScriptCaption(present::Script script);

// The locale whose calendar names and Qt texts suit the script.
QLocale LocaleOfScript(present::Script script);

}  // namespace lunova::app
