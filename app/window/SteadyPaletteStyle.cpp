#include "SteadyPaletteStyle.h"

#include <QStyleOption>

#include <functional>

namespace lunova::app {

namespace {

// More would mean palettes made with ever new colours; starting again keeps them bounded.
constexpr std::size_t kMostPalettes = 256;

std::size_t ColoursHash(const QPalette& palette) {
    std::size_t hash = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush =
                palette.brush(static_cast<QPalette::ColorGroup>(group), static_cast<QPalette::ColorRole>(role));
            hash = hash * 1000003u ^ std::hash<quint64>{}(brush.color().rgba64()) ^ static_cast<std::size_t>(brush.style());
        }
    return hash;
}

}  // namespace

// Gives the option the steady palette for as long as a call lasts. The option
// is the caller's own, passed as const only: the styles copy what they change.
class SteadyPaletteStyle::SteadyOption {
public:
    SteadyOption(const SteadyPaletteStyle& style, const QStyleOption* option)
        : option_(const_cast<QStyleOption*>(option)) {
        if (!option_) return;
        own_ = option_->palette;
        option_->palette = style.Steady(own_);
    }
    ~SteadyOption() {
        if (option_) option_->palette = own_;
    }
    SteadyOption(const SteadyOption&) = delete;
    SteadyOption& operator=(const SteadyOption&) = delete;

private:
    QStyleOption* option_;
    QPalette own_;
};

SteadyPaletteStyle::SteadyPaletteStyle(QStyle* base) : QProxyStyle(base) {}

const QPalette& SteadyPaletteStyle::Steady(const QPalette& palette) const {
    if (count_ >= kMostPalettes) {
        kept_.clear();
        count_ = 0;
    }
    std::vector<QPalette>& alike = kept_[ColoursHash(palette)];
    for (const QPalette& kept : alike)
        if (kept == palette) return kept;
    ++count_;
    return alike.emplace_back(palette);
}

void SteadyPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
    const SteadyOption steady(*this, option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SteadyPaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    const SteadyOption steady(*this, option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SteadyPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
    const SteadyOption steady(*this, option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace lunova::app
