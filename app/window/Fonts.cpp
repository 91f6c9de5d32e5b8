#include "Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>

namespace lunova::app {

QFont SongTiFont(int pixelSize) {
    QFont font;
    // Qt takes the first family that is installed; WenQuanYi is the one Lunova's set-up installs.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    return font;
}

// A desktop gives its font in points; QFontInfo tells its height on the
// screen. It is asked for every place laid out by hand, and QFontInfo resolves
// the font each time: measured again only when the font changes.
int WindowFontPixels() {
    static QFont measured;
    static int pixels = 0;
    const QFont desktop = QGuiApplication::font();
    if (pixels == 0 || desktop != measured) {
        measured = desktop;
        pixels = std::max(kDesignFontPixels, QFontInfo(desktop).pixelSize());
    }
    return pixels;
}

QFont WindowFont() { return SongTiFont(WindowFontPixels()); }

int FontScaled(int designPixels) {
    const int pixels = WindowFontPixels();
    return (designPixels * pixels + kDesignFontPixels / 2) / kDesignFontPixels;
}

}  // namespace lunova::app
