#include "ChosenDaysSheet.h"

#include "AlmanacSchema.h"
#include "ChosenDayColumns.h"
#include "DayRecord.h"
#include "MonthSheet.h"
#include "WindowScript.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace lunova::app {

namespace {

// Of the page's width, each column's share: the six of the 择日 page, then 宜 and 忌.
constexpr qreal kColumnShares[] = {0.085, 0.055, 0.085, 0.09, 0.095, 0.11, 0.24, 0.24};
constexpr qsizetype kMostWidthsKept = 4096;
constexpr qsizetype kMostLinesKept = 20000;  // the words measured once: the activities' names, mostly
constexpr qsizetype kMostCellsKept = 4096;  // a column's texts laid out once: all but the dates come again and again

// A cell's text as lines within its width: whole words, as many as fit a
// line; a word wider than the cell is broken where it must be.
class Wrapper {
public:
    Wrapper(const QFont& font, QPaintDevice* device) : metrics_(font, device), space_(metrics_.horizontalAdvance(QLatin1Char(' '))) {}

    QStringList Lines(const QString& text, qreal width) {
        QStringList lines;
        QString line;
        qreal used = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qreal wide = Width(word);
            if (!line.isEmpty() && used + space_ + wide <= width) {
                line += QLatin1Char(' ') + word;
                used += space_ + wide;
                continue;
            }
            if (!line.isEmpty()) lines << line;
            line.clear();
            used = 0;
            if (wide <= width) {
                line = word;
                used = wide;
                continue;
            }
            for (const QChar letter : word) {
                const qreal letterWide = Width(letter);
                if (!line.isEmpty() && used + letterWide > width) {
                    lines << line;
                    line.clear();
                    used = 0;
                }
                line += letter;
                used += letterWide;
            }
        }
        if (!line.isEmpty()) lines << line;
        return lines;
    }

private:
    qreal Width(QChar letter) {
        if (const auto known = letterWidths_.constFind(letter); known != letterWidths_.cend()) return *known;
        return *letterWidths_.insert(letter, metrics_.horizontalAdvance(letter));
    }

    qreal Width(const QString& word) {
        if (const auto known = widths_.constFind(word); known != widths_.cend()) return *known;
        const qreal wide = metrics_.horizontalAdvance(word);
        if (widths_.size() < kMostWidthsKept) widths_.insert(word, wide);
        return wide;
    }

    QFontMetricsF metrics_;
    qreal space_;
    QHash<QString, qreal> widths_;
    QHash<QChar, qreal> letterWidths_;  // the dates' and others broken where they must be
};

// The pages as they are printed: the heading on the first, the column titles
// atop each, then the rows that fit whole, and the page's number at its foot.
class Sheet {
public:
    Sheet(QPainter& painter, QPagedPaintDevice& device)
        : painter_(painter), device_(device), page_(PageArea(device)), unit_(page_.height() / 60),
          font_(SheetFont(unit_ * 1.1)), bold_(SheetFont(unit_ * 1.1, true)), wrapper_(font_, &device),
          line_(QFontMetricsF(font_, &device).lineSpacing()), pad_(unit_ * 0.35) {
        qreal left = page_.left();
        for (const qreal share : kColumnShares) {
            lefts_.push_back(left);
            left += share * page_.width();
        }
        lefts_.push_back(page_.right());
        bottom_ = page_.bottom() - line_ - pad_;  // the page's number below the rows
        QStringList titles;
        for (const present::ChosenDayColumn& column : present::ChosenDayColumns()) titles << Shown(column.title);
        titles << Shown(QStringLiteral("宜")) << Shown(QStringLiteral("忌"));
        for (const QString& title : titles) {
            QTextLayout layout(title, bold_, &device_);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            Add(titles_.emplace_back(), layout.glyphRuns(), 0);
        }
        cells_.resize(titles_.size());
        spare_.resize(titles_.size());
        row_.resize(titles_.size());
    }

    void Heading(const QStringList& heading) {
        qreal top = page_.top();
        for (qsizetype i = 0; i < heading.size(); ++i) {
            const QFont font = i == 0 ? SheetFont(unit_ * 1.7, true) : font_;
            const qreal height = QFontMetricsF(font, &device_).lineSpacing();
            painter_.setFont(font);
            painter_.drawText(QRectF(page_.left(), top, page_.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                              Shown(heading[i]));
            top += height + (i == 0 ? pad_ : 0);
        }
        top_ = top + pad_;
    }

    // False when the device takes no further page.
    bool Row(const std::vector<QString>& cells) {
        qsizetype most = 1;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            row_[column] = &CellOf(column, cells[column]);
            most = std::max(most, row_[column]->lines);
        }
        const qreal height = most * line_ + 2 * pad_;
        if (!titled_) Titles();
        // A row goes whole to the next page; one taller than a page, which
        // the almanac's entries never are, is printed where it stands.
        if (y_ + height > bottom_ && y_ > rowsTop_) {
            if (!NextPage()) return false;
            Titles();
        }
        for (std::size_t column = 0; column < cells.size(); ++column) Keep(*row_[column], QPointF(lefts_[column] + pad_, y_ + pad_));
        y_ += height;
        rules_ << QLineF(page_.left(), y_, page_.right(), y_);
        return true;
    }

    void Finish() { EndPage(); }

private:
    static QRectF PageArea(QPagedPaintDevice& device) {
        const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
        return {0, 0, page.width(), page.height()};
    }

    qreal CellWidth(std::size_t column) const { return lefts_[column + 1] - lefts_[column] - 2 * pad_; }

    // A cell's text as printed: how many lines, and their glyphs from the
    // cell's corner, a font each.
    struct Cell {
        struct Run {
            std::size_t text;  // of pageText_
            QList<quint32> glyphs;
            QList<QPointF> positions;
        };
        qsizetype lines = 0;
        std::vector<Run> runs;
    };

    void Add(Cell& cell, const QList<QGlyphRun>& runs, qreal down) {
        for (const QGlyphRun& run : runs) {
            Cell::Run& laid = cell.runs.emplace_back(Cell::Run{TextOf(run.rawFont()), run.glyphIndexes(), {}});
            laid.positions.reserve(run.positions().size());
            for (const QPointF& position : run.positions()) laid.positions << QPointF(position.x(), position.y() + down);
        }
    }

    std::size_t TextOf(const QRawFont& font) {
        const auto kept = std::find_if(pageText_.cbegin(), pageText_.cend(), [&](const PageText& text) { return text.font == font; });
        if (kept != pageText_.cend()) return kept - pageText_.cbegin();
        pageText_.push_back(PageText{font, {}, {}});
        return pageText_.size() - 1;
    }

    // A column's text wrapped and its glyphs looked up once: the same
    // weekdays, lunar days, gods, hours and lists of 宜 and 忌 come day
    // after day.
    const Cell& CellOf(std::size_t column, const QString& text) {
        // What a column's table holds stays put until the table takes a cell.
        QHash<QString, Cell>& kept = cells_[column];
        if (const auto known = kept.constFind(text); known != kept.cend()) return *known;
        Cell cell;
        for (const QString& line : wrapper_.Lines(text, CellWidth(column))) Add(cell, Glyphs(line), cell.lines++ * line_);
        if (kept.size() < kMostCellsKept) return *kept.insert(text, std::move(cell));
        return spare_[column] = std::move(cell);
    }

    // A cell's glyphs join the page's, drawn at the page's end: the PDF
    // writer's cost is mostly per drawing call, so a page's text goes as one
    // run a font.
    void Keep(const Cell& cell, QPointF at) {
        for (const Cell::Run& run : cell.runs) {
            PageText& text = pageText_[run.text];
            text.glyphs += run.glyphs;
            // Whole device units, a fraction of a hair at print resolutions,
            // keep the page's text short to write and to compress.
            for (const QPointF& position : run.positions)
                text.positions << QPointF(std::round(position.x() + at.x()), std::round(position.y() + at.y()));
        }
    }

    void DrawKeptLines() {
        for (PageText& text : pageText_) {
            if (text.glyphs.isEmpty()) continue;
            {
                QGlyphRun run;
                run.setRawFont(text.font);
                run.setGlyphIndexes(text.glyphs);
                run.setPositions(text.positions);
                painter_.drawGlyphRun(QPointF(0, 0), run);
            }  // the run gone, the lists keep their room for the next page
            text.glyphs.clear();
            text.positions.clear();
        }
    }

    // A line of the rows' font set once: runs of activities and the dates'
    // broken halves come again in cells of their own. Spaces leave no mark,
    // so their glyphs go.
    const QList<QGlyphRun>& Glyphs(const QString& line) {
        if (const auto known = glyphs_.constFind(line); known != glyphs_.cend()) return *known;
        QTextLayout layout(line, font_, &device_);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> runs = layout.glyphRuns();
        for (QGlyphRun& run : runs) {
            const QList<quint32> blank = run.rawFont().glyphIndexesForString(QStringLiteral(" "));
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            QList<quint32> markedGlyphs;
            QList<QPointF> markedPositions;
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                if (blank.contains(glyphs[i])) continue;
                markedGlyphs << glyphs[i];
                markedPositions << positions[i];
            }
            run.setGlyphIndexes(markedGlyphs);
            run.setPositions(markedPositions);
        }
        if (glyphs_.size() >= kMostLinesKept) glyphs_.clear();
        return *glyphs_.insert(line, runs);
    }

    // The column titles, on grey, where the page's rows begin.
    void Titles() {
        const qreal height = line_ + 2 * pad_;
        painter_.setPen(QPen(QColor(0x99, 0x99, 0x99), 0));
        painter_.fillRect(QRectF(page_.left(), top_, page_.width(), height), QColor(0xee, 0xee, 0xee));
        painter_.drawLine(QPointF(page_.left(), top_), QPointF(page_.right(), top_));
        painter_.setPen(Qt::black);
        for (std::size_t column = 0; column < titles_.size(); ++column) Keep(titles_[column], QPointF(lefts_[column] + pad_, top_ + pad_));
        rowsTop_ = y_ = top_ + height;
        painter_.setPen(QPen(QColor(0x99, 0x99, 0x99), 0));
        painter_.drawLine(QPointF(page_.left(), y_), QPointF(page_.right(), y_));
        painter_.setPen(Qt::black);
        titled_ = true;
    }

    // The rules under the page's rows and down its columns, each kind in one
    // call, the page's text, and its number.
    void EndPage() {
        if (!titled_) Titles();
        painter_.drawLines(rules_);
        rules_.clear();
        QList<QLineF> columns;
        for (const qreal left : lefts_) columns << QLineF(left, top_, left, y_);
        painter_.setPen(QPen(QColor(0x99, 0x99, 0x99), 0));
        painter_.drawLines(columns);
        painter_.setPen(Qt::black);
        DrawKeptLines();
        painter_.setFont(font_);
        painter_.drawText(QRectF(page_.left(), page_.bottom() - line_, page_.width(), line_), Qt::AlignCenter,
                          Shown(QStringLiteral("第%1页").arg(number_)));
    }

    bool NextPage() {
        EndPage();
        if (!device_.newPage()) return false;
        ++number_;
        top_ = page_.top();
        return true;
    }

    QPainter& painter_;
    QPagedPaintDevice& device_;
    const QRectF page_;
    const qreal unit_;  // the sheet's measures follow the page's size
    const QFont font_;
    const QFont bold_;
    Wrapper wrapper_;
    const qreal line_;
    const qreal pad_;
    QHash<QString, QList<QGlyphRun>> glyphs_;
    std::vector<Cell> titles_;  // set once, atop every page with its rows' text
    std::vector<QHash<QString, Cell>> cells_;  // a column's each
    std::vector<Cell> spare_;  // a column's cell when it keeps no more
    std::vector<const Cell*> row_;  // the row's cells, a column each
    QList<QLineF> rules_;  // under the page's rows
    struct PageText {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    std::vector<PageText> pageText_;  // the page's titles' and rows' glyphs, a font each
    std::vector<qreal> lefts_;  // each column's left edge, then the table's right
    qreal bottom_;
    qreal top_ = 0;      // of the page's table
    qreal rowsTop_ = 0;  // under its titles
    qreal y_ = 0;        // under its last row
    bool titled_ = false;
    int number_ = 1;
};

}  // namespace

bool PrintChosenDays(QPagedPaintDevice& device, const QStringList& heading, const std::vector<std::chrono::sys_days>& days) {
    Q_ASSERT(std::size(kColumnShares) == present::ChosenDayColumns().size() + 2);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setPen(Qt::black);
    Sheet sheet(painter, device);
    sheet.Heading(heading);
    std::vector<QString> cells;
    for (const std::chrono::sys_days day : days) {
        const present::DayRecord record(day);
        cells.clear();
        for (const present::ChosenDayColumn& column : present::ChosenDayColumns()) {
            std::string text;
            column.append(text, record, present::DateForm::Iso);
            cells.push_back(Shown(QString::fromStdString(text)));
        }
        cells.push_back(Shown(record.Text(store::kYiColumn)));
        cells.push_back(Shown(record.Text(store::kJiColumn)));
        if (!sheet.Row(cells)) return false;
    }
    sheet.Finish();
    return painter.end();
}

}  // namespace lunova::app
