#include "Fonts.h"

#include <QStringList>

namespace lunova::app {

QFont SongTiFont(int pixelSize) {
    QFont font;
    // Qt takes the first family that is installed; WenQuanYi is the one Lunova's set-up installs.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace lunova::app
