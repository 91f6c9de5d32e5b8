// A one-line label drawn on the character pitch of the font the form was
// designed with. Label7 parts its three headings by runs of blanks measured in
// the 13-pixel 宋体 (blanks 7 pixels, Chinese characters 13); drawn on that
// pitch in whatever CJK font stands in for 宋体, each heading still stands
// right before its own controls.
#pragma once

#include <QLabel>

namespace lunova::app {

class FixedPitchLabel : public QLabel {
    Q_OBJECT

public:
    FixedPitchLabel(const QString& text, int blankWidth, int characterWidth, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Pitch(QChar c) const { return c == QLatin1Char(' ') ? blankWidth_ : characterWidth_; }

    int blankWidth_;
    int characterWidth_;
};

}  // namespace lunova::app
