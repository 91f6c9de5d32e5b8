// The platform's style under the style sheet, handed one palette object for
// each palette it draws with. The style sheet makes a new palette for every
// control it paints, and Qt's styles key their cached pictures (Fusion's arrows,
// frames and buttons) by the palette object, so every repaint of a box stored
// another picture in the pixmap cache that no paint would ever find again.
#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <unordered_map>
#include <vector>

namespace lunova::app {

class SteadyPaletteStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Draws as `base` does, which it takes over.
    explicit SteadyPaletteStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The palette kept for the colours of `palette`: the same object for
    // every palette of the same colours.
    const QPalette& Steady(const QPalette& palette) const;

private:
    class SteadyOption;

    // By a hash of their colours; a window uses a few dozen.
    mutable std::unordered_map<std::size_t, std::vector<QPalette>> kept_;
    mutable std::size_t count_ = 0;
};

}  // namespace lunova::app
