#pragma once

#include <QFrame>
#include <QImage>
#include <QString>
#include <vector>

#include "app/runtime/colour.h"
#include "app/runtime/fonts.h"
#include "app/runtime/twips.h"

namespace rt {

enum class Border {
    None,
    Sunken,  // the two-pixel sunken edge of a picture box
};

struct BoxStyle {
    QRgb back = 0xFFFFFFFF;
    QRgb fore = 0xFF000000;
    Border border = Border::None;
    FontSpec font{};
};

// One printed piece of text, as the box keeps it.
struct TextRun {
    QString text;
    int x = 0;  // twips from the top-left corner inside the border
    int y = 0;
    QRgb rgb = 0xFF000000;
    int colourIndex = kNoPaletteIndex;  // kNoPaletteIndex for a layout colour outside the palette
    double points = 0;
    bool bold = false;

    int lineHeight() const { return static_cast<int>(points * kTwipsPerPoint); }
    int row() const { return lineHeight() > 0 ? y / lineHeight() : 0; }
};

struct TextLine {
    std::vector<TextRun> runs;
    QString text() const;
    bool empty() const { return runs.empty(); }
};

class BoxSurface;

// A picture box: a surface for printed text and one image. It keeps a record of what it
// shows and paints from that record, so tests read the record and repaints lose nothing.
class Box : public QFrame {
    Q_OBJECT

  public:
    Box(QWidget* parent, const Twips& place, const BoxStyle& style);

    // Print operations.
    void cls();                           // text erased, image kept, position (0, 0)
    void print(const QString& text);      // print and end the line
    void printStay(const QString& text);  // print and stay on the line
    void newLine();                       // empty line
    void setPrintPosition(int xTwips, int yTwips);
    void setColourIndex(int index);
    void setFontSize(double points);
    void setBold(bool bold);

    // Images.
    void setImage(const QImage& image);  // the picture a holder keeps from the start
    void copyImageFrom(const Box& source);
    // Paints at once, for changes that must show while the thread is busy.
    void showNow();

    // The record.
    const std::vector<TextRun>& runs() const { return runs_; }
    std::vector<TextLine> lines() const;  // by row of the line height, empty rows included
    QString allText() const;              // lines joined with '\n'
    int printX() const { return x_; }
    int printY() const { return y_; }
    int printRow() const;  // row of the print position in the current font
    const QImage& image() const { return image_; }
    bool hasImage() const { return !image_.isNull(); }
    QRgb foreColour() const { return fore_; }
    QRgb backColour() const { return style_.back; }
    double fontPoints() const { return font_.points; }
    bool fontBold() const { return font_.bold; }
    int innerWidthTwips() const;
    int innerHeightTwips() const;

    // Children of a box are placed inside its border and clipped to it.
    QWidget* container() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class BoxSurface;
    void printRun(const QString& text);
    void changed();

    BoxStyle style_;
    FontSpec font_;
    QRgb fore_;
    int x_ = 0;
    int y_ = 0;
    QImage image_;
    std::vector<TextRun> runs_;
    BoxSurface* surface_;
};

}  // namespace rt
