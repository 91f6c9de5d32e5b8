// Qt's own texts (the OK of a message box, the edit menus) in Chinese, like
// the rest of the window, where Qt's translations are installed: in Simplified
// or Traditional characters, following the script the window shows.
#pragma once

class QCoreApplication;

namespace lunova::app {

void InstallQtChineseTranslation(QCoreApplication& application);

}  // namespace lunova::app
