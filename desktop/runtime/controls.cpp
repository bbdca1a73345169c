/*
 * Builds the Qt widgets for the three simple layout controls from their core models: a button, a
 * label and a shape each take the model's name, font or style, and its place in twips turned to
 * pixels. Line breaks come from the core's caption_lines functions, measured with QtTextMetrics so
 * they match the faces the widgets draw with. Button shows the broken lines but gives screen
 * readers the whole caption, Label paints its precomputed lines itself instead of letting QLabel
 * wrap, and Shape only paints.
 */
#include "desktop/runtime/controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <string>
#include <vector>

#include "core/shared/caption_lines.h"
#include "desktop/runtime/convert.h"
#include "desktop/runtime/fonts.h"

namespace rt {

namespace {

// QPushButton shows each newline-separated part as its own line; an empty list gives an empty
// string.
QString joinLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) {
        out << QString::fromStdString(line);
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace

Button::Button(QWidget* parent, const core::Button& model)
    : QPushButton(parent), caption_(toQString(model.caption)) {
    setObjectName(QString::fromStdString(model.name));
    setFont(makeFont(model.font));
    setGeometry(toPixels(model.place));
    // Off together with setDefault, so Enter reaches a button only while it has focus, through
    // keyPressEvent below.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    QtTextMetrics metrics;
    setText(joinLines(core::buttonLines(model, metrics)));
    // A screen reader hears the caption whole, while the face shows it broken into lines.
    setAccessibleName(caption_);
}

void Button::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter arrives with the keypad modifier and presses the button all the same.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        event->accept();
        // A held key presses once, as a held mouse button or Space does: the repeats would
        // otherwise queue up behind a long handler and run it again and again.
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

void setBackground(QWidget* widget, QRgb colour) {
    QPalette palette = widget->palette();
    // Window is the role autoFillBackground paints with; a child widget does not fill its
    // background unless asked.
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The caption handed to QLabel serves its text() only; paintEvent draws lines_ instead.
Label::Label(QWidget* parent, const core::Label& model) : QLabel(toQString(model.caption), parent) {
    QtTextMetrics metrics;
    for (const std::string& line : core::labelLines(model, metrics)) {
        lines_ << QString::fromStdString(line);
    }
    const core::LabelStyle& style = model.style;
    setObjectName(QString::fromStdString(model.name));
    setFont(makeFont(style.font));
    setGeometry(toPixels(model.place));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setBackground(this, toQRgb(style.back));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(toQRgb(style.fore)));
    setPalette(palette);
    if (style.border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The frame's width narrows contentsRect, which paintEvent draws and clips within.
        setLineWidth(core::kLabelBorderPixels);
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    // Lines that run below the contents rectangle are cut off rather than drawn over the frame.
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int em = font().pixelSize();
    int top = area.top();
    for (const QString& line : lines_) {
        // Baselines step by the pixel size; e.g. with em 20 the first baseline is at top + 17
        // (17.6 truncated), the next at top + 37.
        painter.drawText(QPoint(area.left(), top + static_cast<int>(em * kEmAscent)), line);
        top += em;
    }
}

Shape::Shape(QWidget* parent, const core::Shape& model) : QWidget(parent), style_(model.style) {
    setObjectName(QString::fromStdString(model.name));
    setGeometry(toPixels(model.place));
    // Mouse events go to the widget beneath it, so a shape never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = style_.borderWidth;
    QPen pen(QColor::fromRgb(toQRgb(style_.border)), w);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(QColor::fromRgb(toQRgb(style_.fill)));
    // The border lies inside the shape's bounds, as a drawn outline does.
    const QRectF inner = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    if (style_.kind == core::ShapeKind::RoundedRectangle) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The radius follows the shorter side of the inset rectangle, so the corners keep their
        // proportion whatever the shape's aspect.
        const double radius = std::min(inner.width(), inner.height()) * core::kCornerRadiusShare;
        painter.drawRoundedRect(inner, radius, radius);
    } else {
        painter.drawRect(inner);
    }
}

}  // namespace rt
