/*
 * Shows one core::Box model as a Qt frame whose inner surface paints the model's background,
 * picture and text runs. It also exposes the box to screen readers and gives it a reading tooltip.
 * BoxView keeps a reference to the model plus the revision and description it last showed. refresh
 * compares these with the model, repaints only on a change, and reports a changed description to
 * accessibility. BoxSurface reads the model through its BoxView each time Qt asks it to paint.
 */
#include "desktop/runtime/box_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "core/reading/messages.h"
#include "core/shared/message_lines.h"
#include "desktop/runtime/convert.h"
#include "desktop/runtime/fonts.h"
#include "desktop/runtime/pictures.h"

namespace rt {

namespace {

// Screen readers read a box as the text it shows, line by line, and a picture by its
// description from the core.
class BoxAccessible final : public QAccessibleWidget {
  public:
    explicit BoxAccessible(BoxView* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const BoxView*>(widget());
        switch (t) {
            case QAccessible::Name:
            case QAccessible::Value:
                // Name and Value both give the whole text the box shows.
                return QString::fromStdString(box->model().allText());
            case QAccessible::Description: {
                const std::string described = core::textAlternative(box->model());
                // When the core has no text alternative, this falls back to the widget's own
                // accessible description.
                return described.empty() ? box->accessibleDescription()
                                         : QString::fromStdString(described);
            }
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* boxAccessibleFactory(const QString& className, QObject* object) {
    // Qt asks each installed factory about every object; returning null for anything but a BoxView
    // leaves those objects to other factories or Qt's default.
    if (className == QLatin1String("rt::BoxView") && object->isWidgetType()) {
        return new BoxAccessible(static_cast<BoxView*>(object));
    }
    return nullptr;
}

}  // namespace

// The inner area of a box: background, picture and text, and the parent of child controls.
class BoxSurface final : public QWidget {
  public:
    explicit BoxSurface(BoxView* box) : QWidget(box), box_(box) {
        // The fill below covers the whole rectangle, so Qt need not erase the surface before
        // painting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const core::Box& model = box_->model_;
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(toQRgb(model.style().back)));
        // A null image means the model has no picture, and only the background and text are drawn.
        const QImage& picture = image(model.picture());
        if (!picture.isNull()) {
            painter.drawImage(QPoint(0, 0), picture);
        }
        for (const core::TextRun& run : model.runs()) {
            // Each run carries its own size and weight, while the face is always the box's.
            QFont font = makeFont({model.font().face, run.points, run.bold});
            painter.setFont(font);
            painter.setPen(QColor::fromRgb(toQRgb(run.rgb)));
            // run.y is converted from twips to pixels, and the ascent share of the font's pixel
            // size is added to reach the baseline. For a pixel size of 32 and an ascent fraction
            // of 0.8, that adds 25, since 25.6 is truncated.
            const int baseline =
                core::toPixels(run.y) + static_cast<int>(font.pixelSize() * kEmAscent);
            painter.drawText(QPoint(core::toPixels(run.x), baseline),
                             QString::fromStdString(run.text));
        }
    }

  private:
    BoxView* box_;
};

// The form and index let readingTip read the box in the context of its form; at() throws on an
// index outside the form's boxes.
BoxView::BoxView(QWidget* parent, const core::Form& form, int index)
    : BoxView(parent, form.boxes().at(static_cast<std::size_t>(index))) {
    form_ = &form;
    index_ = index;
}

// The painted revision starts at the model's current one, so refresh does nothing until the model
// changes. The first paint comes from Qt showing the widget.
BoxView::BoxView(QWidget* parent, const core::Box& model)
    : QFrame(parent),
      model_(model),
      paintedRevision_(model_.revision()),
      paintedDescription_(model_.description()),
      surface_(new BoxSurface(this)) {
    // A function-local static runs its initialiser once, so only the first BoxView built installs
    // the factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(boxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QString::fromStdString(model_.name()));
    switch (model_.style().border) {
        case core::Border::Sunken:
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            setLineWidth(core::kSunkenEdgePixels);
            break;
        case core::Border::Single:
            setFrameStyle(QFrame::Box | QFrame::Plain);
            setLineWidth(1);
            break;
        case core::Border::None:
            setFrameStyle(QFrame::NoFrame);
            break;
    }
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(toPixels(model_.place()));
    // Must follow the frame style and line width, which decide the contents rectangle the surface
    // fills.
    surface_->setGeometry(contentsRect());
}

QWidget* BoxView::container() const {
    return surface_;
}

QString BoxView::readingTip() const {
    // With a form, the lines come from linesOfBox over that form; a box built from a bare model is
    // read from its own text alone.
    const std::vector<reading::Line> lines = form_ != nullptr
                                                 ? reading::linesOfBox(*form_, index_)
                                                 : reading::readLines(model_.allText());
    return QString::fromStdString(reading::readingNote(lines));
}

// The tooltip is made when it is asked for, so a box's text changing costs nothing more.
bool BoxView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QFrame::event(event);
    }
    const QString tip = readingTip();
    // An empty tip hides any tooltip still shown, and the event is ignored. The event still counts
    // as handled.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    }
    return true;
}

void BoxView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    surface_->setGeometry(contentsRect());
}

// With now set, the surface is repainted at once, which Program uses while phases play. Otherwise
// a later paint is scheduled.
void BoxView::refresh(bool now) {
    if (paintedRevision_ == model_.revision()) {
        return;
    }
    paintedRevision_ = model_.revision();
    if (model_.description() != paintedDescription_) {
        paintedDescription_ = model_.description();
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    if (now) {
        surface_->repaint();
    } else {
        surface_->update();
    }
}

}  // namespace rt
