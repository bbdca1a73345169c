/*
 * Implements the picture box, a QFrame whose inner BoxSurface paints the background, one image and
 * the recorded text runs. Print calls move a print position in twips and append runs to the
 * record. Each change schedules a repaint of the surface, and lines() and allText() regroup the
 * record into rows for readers and tests. An accessibility factory, installed once with the first
 * box, lets screen readers read a box as its text.
 */
#include "app/runtime/box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/runtime/controls.h"

namespace rt {

namespace {

constexpr int kSunkenEdgePixels = 2;

int lineHeightTwips(const FontSpec& font) {
    // One em converted to twips and truncated, the same rule TextRun::lineHeight uses, so printRow
    // and the rows of lines() agree.
    return static_cast<int>(font.points * kTwipsPerPoint);
}

// Screen readers read a box as the text it shows, line by line.
class BoxAccessible final : public QAccessibleWidget {
  public:
    explicit BoxAccessible(Box* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const Box*>(widget());
        switch (t) {
            case QAccessible::Name:
            case QAccessible::Value:
                return box->allText();
            case QAccessible::Description:
                return box->accessibleDescription();
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* boxAccessibleFactory(const QString& className, QObject* object) {
    // Matching the class name limits the factory to boxes; returning nullptr leaves every other
    // object to Qt's other factories.
    if (className == QLatin1String("rt::Box") && object->isWidgetType()) {
        return new BoxAccessible(static_cast<Box*>(object));
    }
    return nullptr;
}

}  // namespace

// The inner area of a box: background, image and text, and the parent of child controls.
class BoxSurface final : public QWidget {
  public:
    explicit BoxSurface(Box* box) : QWidget(box), box_(box) {
        // The surface fills every pixel itself, so Qt need not clear it before each paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(box_->style_.back));
        if (!box_->image_.isNull()) {
            painter.drawImage(QPoint(0, 0), box_->image_);
        }
        for (const TextRun& run : box_->runs_) {
            // Runs record no face, so every run is drawn in the box's current face with its own
            // size and weight.
            QFont font = makeFont({box_->font_.face, run.points, run.bold});
            painter.setFont(font);
            painter.setPen(QColor::fromRgb(run.rgb));
            // A run stores its top in twips. The baseline sits kEmAscent of the pixel size below
            // it: a 20-pixel font puts it 17 pixels down (17.6 truncated).
            const int baseline = toPixels(run.y) + static_cast<int>(font.pixelSize() * kEmAscent);
            painter.drawText(QPoint(toPixels(run.x), baseline), run.text);
        }
    }

  private:
    Box* box_;
};

QString TextLine::text() const {
    QString out;
    for (const TextRun& run : runs) {
        out += run.text;
    }
    return out;
}

Box::Box(QWidget* parent, const Twips& place, const BoxStyle& style)
    : QFrame(containerOf(parent)),
      style_(style),
      font_(style.font),
      fore_(style.fore),
      surface_(new BoxSurface(this)) {
    // The static initializer runs once across all boxes, so the factory is installed a single
    // time.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(boxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Box"));
    if (style.border == Border::Sunken) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(kSunkenEdgePixels);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    setFocusPolicy(Qt::StrongFocus);
    // The frame style is set before sizing, so contentsRect() already excludes a sunken edge when
    // the surface is placed.
    setGeometry(toPixels(place));
    surface_->setGeometry(contentsRect());
}

QWidget* Box::container() const {
    return surface_;
}

void Box::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The surface follows the inner rectangle on every resize, keeping painting and child controls
    // inside the border.
    surface_->setGeometry(contentsRect());
}

int Box::innerWidthTwips() const {
    return toTwips(contentsRect().width());
}
int Box::innerHeightTwips() const {
    return toTwips(contentsRect().height());
}

void Box::cls() {
    runs_.clear();
    x_ = 0;
    y_ = 0;
    changed();
}

void Box::printRun(const QString& text) {
    // Empty text adds nothing and leaves the print position where it is.
    if (text.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(makeFont(font_));
    const int width = toTwips(metrics.horizontalAdvance(text));
    // Runs that start wholly outside the box can never show; they are not kept.
    if (x_ < innerWidthTwips() && y_ < innerHeightTwips() && x_ + width > 0 &&
        y_ + lineHeightTwips(font_) > 0) {
        // The run captures the current colour, its palette index or kNoPaletteIndex, and the font
        // size and weight. Later changes therefore do not alter text already printed.
        runs_.push_back({text, x_, y_, fore_, paletteIndexOf(fore_), font_.points, font_.bold});
        changed();
    }
    // The position advances even for a run that was not kept, so following text lands where it
    // would have appeared.
    x_ += width;
}

void Box::print(const QString& text) {
    printRun(text);
    newLine();
}

void Box::printStay(const QString& text) {
    printRun(text);
}

void Box::newLine() {
    x_ = 0;
    y_ += lineHeightTwips(font_);
}

void Box::setPrintPosition(int xTwips, int yTwips) {
    x_ = xTwips;
    y_ = yTwips;
}

void Box::setColourIndex(int index) {
    fore_ = paletteColour(index).rgb();
}

void Box::setFontSize(double points) {
    font_.points = points;
}

void Box::setBold(bool bold) {
    font_.bold = bold;
}

void Box::setImage(const QImage& image) {
    image_ = image;
    changed();
}

void Box::copyImageFrom(const Box& source) {
    // Copies of one QImage share a cache key, so the same key with the same nullness means nothing
    // changed and no repaint is scheduled.
    if (image_.cacheKey() == source.image_.cacheKey() &&
        image_.isNull() == source.image_.isNull()) {
        return;
    }
    image_ = source.image_;
    changed();
}

void Box::showNow() {
    // repaint() paints immediately, while changed() only queues an update for the event loop.
    surface_->repaint();
}

std::vector<TextLine> Box::lines() const {
    std::vector<TextLine> out;
    for (const TextRun& run : runs_) {
        // Each run's row is its y divided by its own line height, and negative rows fold into row
        // 0. With a 240-twip line, a run at y 500 lands in row 2, leaving rows 0 and 1 as empty
        // lines.
        const auto row = static_cast<std::size_t>(std::max(0, run.row()));
        if (out.size() <= row) {
            out.resize(row + 1);
        }
        out[row].runs.push_back(run);
    }
    for (TextLine& line : out) {
        // stable_sort keeps print order for runs that start at the same x.
        std::stable_sort(line.runs.begin(), line.runs.end(),
                         [](const TextRun& a, const TextRun& b) { return a.x < b.x; });
    }
    return out;
}

QString Box::allText() const {
    QStringList rows;
    for (const TextLine& line : lines()) {
        rows << line.text();
    }
    return rows.join(QLatin1Char('\n'));
}

int Box::printRow() const {
    const int height = lineHeightTwips(font_);
    // A zero line height gives row 0 instead of dividing by zero.
    return height > 0 ? y_ / height : 0;
}

void Box::changed() {
    // update() is coalesced by Qt, so many prints before the next paint cost one repaint.
    surface_->update();
}

}  // namespace rt
