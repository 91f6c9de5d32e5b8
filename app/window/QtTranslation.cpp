#include "QtTranslation.h"

#include "WindowScript.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lunova::app {

namespace {

QString TranslationOf(present::Script script) {
    return script == present::Script::Simplified ? QStringLiteral("qtbase_zh_CN") : QStringLiteral("qtbase_zh_TW");
}

// Installs the script's translation in place of the one installed; Qt's texts
// stay in English when it is missing.
void Install(QTranslator* translator, present::Script script) {
    QCoreApplication::removeTranslator(translator);
    if (translator->load(TranslationOf(script), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

}  // namespace

void InstallQtChineseTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    Install(translator, WindowScript::Instance().Current());
    QObject::connect(&WindowScript::Instance(), &WindowScript::changed, translator,
                     [translator] { Install(translator, WindowScript::Instance().Current()); });
}

}  // namespace lunova::app
