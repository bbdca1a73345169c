#pragma once

#include <QFrame>
#include <cstdint>
#include <string>

#include "core/shared/box.h"
#include "core/shared/form.h"

namespace rt {

class BoxSurface;

// A picture box on screen: paints the core box's record, its picture and its background. Child
// controls lie in its inner area and are clipped to it.
class BoxView : public QFrame {
    Q_OBJECT

  public:
    // Box `index` of the screen, which reads the message the box is part of.
    BoxView(QWidget* parent, const core::Form& form, int index);
    // A box on its own, which reads its own lines.
    BoxView(QWidget* parent, const core::Box& model);

    const core::Box& model() const { return model_; }
    // The widget that child controls are placed in.
    QWidget* container() const;
    // Paints when the record changed since the last paint: scheduled, or with `now` at once,
    // for changes that must show while the thread is busy.
    void refresh(bool now = false);
    // How the box's text is read, shown as its tooltip: the lines of the message it is part of
    // (or its own lines) with the readings of their kanji in brackets, then their spoken forms.
    // Empty while the box shows nothing to read.
    QString readingTip() const;

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class BoxSurface;

    const core::Form* form_ = nullptr;
    int index_ = -1;
    const core::Box& model_;
    std::uint64_t paintedRevision_;
    std::string paintedDescription_;  // told to screen readers when it changes
    BoxSurface* surface_;
};

}  // namespace rt
