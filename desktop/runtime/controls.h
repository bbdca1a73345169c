#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "core/shared/controls.h"

namespace rt {

// A command button. Enter, Return and Space press the focused button; no button is ever a
// default button that Enter would press from elsewhere. A caption that does not fit on one
// line breaks at its spaces.
class Button : public QPushButton {
    Q_OBJECT

  public:
    Button(QWidget* parent, const core::Button& model);
    // The caption as the layout gives it, before any line break.
    QString caption() const { return caption_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString caption_;
};

// A static caption: top-left aligned, wrapping inside its width, taking no focus. Lines are one
// em apart, as in boxes, whatever the face's own line spacing.
class Label : public QLabel {
    Q_OBJECT

  public:
    Label(QWidget* parent, const core::Label& model);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The caption as it breaks into lines at the label's width.
    QStringList lines_;
};

// A filled rectangle drawn beneath the controls that lie on it; it takes no input.
class Shape : public QWidget {
    Q_OBJECT

  public:
    Shape(QWidget* parent, const core::Shape& model);
    const core::ShapeStyle& style() const { return style_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    core::ShapeStyle style_;
};

// Layout colour values into fixed palette roles of a widget.
void setBackground(QWidget* widget, QRgb colour);

}  // namespace rt
