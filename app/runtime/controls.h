#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

#include "app/runtime/fonts.h"
#include "app/runtime/twips.h"

namespace rt {

// The widget that children of parent are placed in: a box's inner area, else parent itself.
QWidget* containerOf(QWidget* parent);

// A command button. Enter, Return and Space press the focused button; no button is ever a
// default button that Enter would press from elsewhere. A caption that does not fit on one
// line breaks at its spaces.
class Button : public QPushButton {
    Q_OBJECT

  public:
    Button(QWidget* parent, const QString& caption, const Twips& place, const FontSpec& font);
    // The caption as the layout gives it, before any line break.
    QString caption() const { return caption_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString caption_;
};

struct LabelStyle {
    QRgb back = 0xFFFFFFFF;
    QRgb fore = 0xFF000000;
    bool border = false;
    FontSpec font{};
};

// A static caption: top-left aligned, wrapping inside its width, taking no focus. Lines are one
// em apart, as in boxes, whatever the face's own line spacing.
class Label : public QLabel {
    Q_OBJECT

  public:
    Label(QWidget* parent, const QString& caption, const Twips& place, const LabelStyle& style);
    // The caption as it breaks into lines at the label's width.
    QStringList wrappedLines() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

enum class ShapeKind { Rectangle, RoundedRectangle };

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rectangle;
    QRgb fill = 0xFFFFFFFF;
    QRgb border = 0xFF000000;
    int borderWidth = 1;
};

// A filled rectangle drawn beneath the controls that lie on it; it takes no input.
class Shape : public QWidget {
    Q_OBJECT

  public:
    Shape(QWidget* parent, const Twips& place, const ShapeStyle& style);
    const ShapeStyle& style() const { return style_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ShapeStyle style_;
};

// Stacks siblings so that the first listed lies on top, as the layout tables read.
void stackTopFirst(std::initializer_list<QWidget*> topFirst);

// Tab order through the listed widgets, first to last.
void setTabOrder(std::initializer_list<QWidget*> order);

// Layout colour values into fixed palette roles of a widget.
void setBackground(QWidget* widget, QRgb colour);

}  // namespace rt
