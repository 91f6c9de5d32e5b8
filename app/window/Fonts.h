// The window's typeface: 宋体, or the installed CJK font where 宋体 is missing.
#pragma once

#include <QFont>

namespace lunova::app {

QFont SongTiFont(int pixelSize);

}  // namespace lunova::app
