// Qt's own texts (the OK of a message box, the edit menus) in Simplified
// Chinese, like the rest of the window, where Qt's translations are installed.
#pragma once

class QCoreApplication;

namespace lunova::app {

void InstallQtChineseTranslation(QCoreApplication& application);

}  // namespace lunova::app
