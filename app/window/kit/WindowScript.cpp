#include "WindowScript.h"

#include "UserHolidays.h"

#include <QAbstractItemModel>
#include <QLocale>

#include <algorithm>
#include <span>

namespace lunova::app {

namespace {

// Past this many, the texts kept converted are dropped and gathered anew.
constexpr qsizetype kMostKept = 20000;

// A text beyond the built-in tables whose OpenCC cannot be read, while the
// window paints, is shown as it is.
QString Converted(const present::ScriptConverter& converter, std::string_view simplified,
                  std::span<const std::string> userTexts, const QString& asItIs) {
    try {
        return QString::fromStdString(converter.Convert(simplified, userTexts));
    } catch (const present::ScriptUnavailable&) {
        return asItIs;
    }
}

}  // namespace

WindowScript& WindowScript::Instance() {
    // Never destroyed: models and widgets may ask it for texts while they go.
    static WindowScript* const script = new WindowScript;
    return *script;
}

void WindowScript::Choose(present::Script script) {
    if (script == script_) return;
    const present::ScriptConverter* converter = nullptr;
    if (script != present::Script::Simplified) {
        auto& kept = converters_[script];
        if (!kept) {
            try {
                kept = std::make_unique<present::ScriptConverter>(script);
            } catch (...) {
                converters_.erase(script);
                throw;
            }
        }
        converter = kept.get();
    }
    script_ = script;
    converter_ = converter;
    converted_.clear();
    emit changed();
}

int WindowScript::OpenedOpenCC() const {
    return static_cast<int>(std::count_if(converters_.begin(), converters_.end(),
                                          [](const auto& kept) { return kept.second->OpenedOpenCC(); }));
}

QString WindowScript::Shown(const QString& simplified) const {
    if (!converter_ || simplified.isEmpty()) return simplified;
    if (const auto found = converted_.constFind(simplified); found != converted_.cend()) return *found;
    if (converted_.size() >= kMostKept) converted_.clear();
    const QString text = ShownOnce(simplified);
    converted_.insert(simplified, text);
    return text;
}

QString WindowScript::ShownOnce(const QString& simplified) const {
    if (!converter_ || simplified.isEmpty()) return simplified;
    const QByteArray bytes = simplified.toUtf8();
    // The user's holiday names are converted but not mended as the almanac's words are.
    return Converted(*converter_, std::string_view(bytes.constData(), bytes.size()), present::Holidays().ownNames,
                     simplified);
}

QString Shown(const QString& simplified) { return WindowScript::Instance().Shown(simplified); }

QString Shown(std::string_view simplified) {
    return Shown(QString::fromUtf8(simplified));
}

QString ShownUserText(const QString& text) {
    const present::ScriptConverter* converter = WindowScript::Instance().Converter();
    if (!converter || text.isEmpty()) return text;
    const std::string bytes = text.toStdString();
    return Converted(*converter, bytes, std::span<const std::string>(&bytes, 1), text);
}

void ShowModelInScript(QAbstractItemModel* model) {
    QObject::connect(&WindowScript::Instance(), &WindowScript::changed, model, [model] {
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        if (columns == 0) return;
        if (rows > 0) emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
        emit model->headerDataChanged(Qt::Horizontal, 0, columns - 1);
    });
}

present::Script ScriptOfLocale(const QLocale& locale) {
    return present::ScriptOfLocale(locale.name().toStdString());
}

QString ScriptCaption(present::Script script) {
    switch (script) {
        case present::Script::Traditional: return QStringLiteral("繁體");
        case present::Script::HongKong: return QStringLiteral("繁體（香港）");
        case present::Script::Taiwan: return QStringLiteral("繁體（台灣）");
        case present::Script::Simplified: break;
    }
    return QStringLiteral("简体");
}

QLocale LocaleOfScript(present::Script script) {
    switch (script) {
        case present::Script::Traditional: return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::AnyTerritory);
        case present::Script::HongKong: return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong);
        case present::Script::Taiwan: return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
        case present::Script::Simplified: break;
    }
    return QLocale(QLocale::Chinese, QLocale::China);
}

}  // namespace lunova::app
