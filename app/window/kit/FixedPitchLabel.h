// A one-line label drawn on the character pitch of the font the form was
// designed with. The query bar's headings part by runs of blanks measured in
// the 13-pixel 宋体 (blanks 7 pixels, Chinese characters 13); drawn on that
// pitch in whatever CJK font stands in for 宋体, each heading still stands
// right before its own controls; under a larger font the pitch grows as the
// controls' places do. Where the controls take two rows, the headings from
// one of them on stand on a second line, from the label's left.
#pragma once

#include <QLabel>

namespace lunova::app {

class FixedPitchLabel : public QLabel {
    Q_OBJECT

public:
    FixedPitchLabel(const QString& text, int blankWidth, int characterWidth, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Where each run of characters between the blanks, each heading, is drawn.
    QList<QRect> Runs() const;
    // The runs from `run` on drawn on a line `top` pixels below the first; a
    // run past the last, or none, keeps all on one line.
    void BreakBefore(qsizetype run, int top);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where each character stands, and after the last where the text ends.
    QList<QPoint> Places() const;
    int LineHeight() const;

    int blankWidth_;
    int characterWidth_;
    qsizetype breakRun_ = -1;  // none: one line
    int breakTop_ = 0;
};

}  // namespace lunova::app
