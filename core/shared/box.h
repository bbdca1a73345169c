#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/shared/colour.h"
#include "core/shared/font.h"
#include "core/shared/picture.h"
#include "core/shared/text.h"
#include "core/shared/twips.h"

namespace core {

enum class Border {
    None,
    Sunken,  // the two-pixel sunken edge of a picture box
    Single,  // the one-pixel border of a label
};

inline constexpr int kSunkenEdgePixels = 2;

struct BoxStyle {
    Rgb back = kWhite;
    Rgb fore = kBlack;
    Border border = Border::None;
    FontSpec font{};
};

// What a box says to the pupil beyond what it draws: whether it is part of one of the screen's
// messages (a caption or hint, the board, a read-out, a step), which support tools show as text
// and read aloud, and whether screen readers announce its changes as they happen. A message is
// one box, or the boxes of a control array read as one line.
struct MessageRole {
    bool message = false;
    bool announced = false;
    Text key;       // the message the box is part of: its name, or its control array's
    int order = 0;  // the message's place among the screen's messages, in reading order
    int part = 0;   // the box's place in its message, in reading order
};

// One printed piece of text, as the box keeps it.
struct TextRun {
    std::string text;
    int x = 0;  // twips from the top-left corner inside the border
    int y = 0;
    Rgb rgb = kBlack;
    int colourIndex = kNoPaletteIndex;  // kNoPaletteIndex for a layout colour outside the palette
    double points = 0;
    bool bold = false;

    int lineHeight() const { return lineHeightTwips(points); }
    int row() const { return lineHeight() > 0 ? y / lineHeight() : 0; }
};

struct TextLine {
    std::vector<TextRun> runs;
    std::string text() const;
    bool empty() const { return runs.empty(); }
};

// A picture box: a surface for printed text and one picture. It keeps a record of what it
// shows; front-ends paint from that record, and tests read it.
class Box {
  public:
    Box(std::string name, const Twips& place, const BoxStyle& style, int container,
        MessageRole role = {});

    // Print operations.
    void cls();                 // text erased, picture kept, position (0, 0)
    void print(Text text);      // print and end the line
    void printStay(Text text);  // print and stay on the line
    void newLine();             // empty line
    void setPrintPosition(int xTwips, int yTwips);
    void setColourIndex(int index);
    void setFontSize(double points);
    void setBold(bool bold);

    // Pictures: copying an image copies its id.
    void setPicture(Picture picture);
    void copyPictureFrom(const Box& source) { setPicture(source.picture()); }
    // What the box's picture shows, in words, for those who cannot see it: its text
    // alternative, "" for none. A message box with a description reads it after its text.
    void describe(Text description);

    // What the box is.
    const std::string& name() const { return name_; }
    const Twips& place() const { return place_; }
    const BoxStyle& style() const { return style_; }
    int container() const { return container_; }
    const MessageRole& role() const { return role_; }
    int innerWidthTwips() const;
    int innerHeightTwips() const;

    // The record.
    const std::vector<TextRun>& runs() const { return runs_; }
    std::vector<TextLine> lines() const;  // by row of the line height, empty rows included
    std::string allText() const;          // lines joined with '\n'
    int printX() const { return x_; }
    int printY() const { return y_; }
    int printRow() const;  // row of the print position in the current font
    Picture picture() const { return picture_; }
    const std::string& description() const { return description_; }
    Rgb foreColour() const { return fore_; }
    double fontPoints() const { return font_.points; }
    bool fontBold() const { return font_.bold; }
    const FontSpec& font() const { return font_; }
    // Grows whenever what the box shows changes, so front-ends repaint only what changed.
    std::uint64_t revision() const { return revision_; }

  private:
    void printRun(Text text);
    void changed() { ++revision_; }

    std::string name_;
    Twips place_;
    BoxStyle style_;
    int container_;
    MessageRole role_;
    FontSpec font_;
    Rgb fore_;
    int x_ = 0;
    int y_ = 0;
    Picture picture_ = Picture::None;
    std::string description_;
    std::vector<TextRun> runs_;
    std::uint64_t revision_ = 0;
};

}  // namespace core
