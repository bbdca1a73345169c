/*
 * Keeps a box's printed text as runs, each stamped with the print position, colour and font in
 * force when it was printed, so setColourIndex, setFontSize and setBold must come before the print
 * they apply to. Printing advances the position by the measured width, and lines() regroups the
 * runs into rows by line height for readers and tests. Every change to what the box shows bumps
 * the revision that front-ends watch.
 */
#include "core/shared/box.h"

#include <algorithm>

#include "core/shared/services.h"

namespace core {

std::string TextLine::text() const {
    std::string out;
    for (const TextRun& run : runs) {
        out += run.text;
    }
    return out;
}

Box::Box(std::string name, const Twips& place, const BoxStyle& style, int container,
         MessageRole role)
    : name_(std::move(name)),
      place_(place),
      style_(style),
      container_(container),
      role_(role),
      font_(style.font),
      fore_(style.fore) {}

namespace {
int edgePixels(Border border) {
    switch (border) {
        case Border::Sunken:
            return 2 * kSunkenEdgePixels;
        case Border::Single:
            return 2;
        case Border::None:
            break;
    }
    return 0;
}
}  // namespace

int Box::innerWidthTwips() const {
    const int edge = edgePixels(style_.border);
    // The edge is taken off in pixels and the result is clamped at zero: a sunken box loses 4
    // pixels and a single border 2.
    return toTwips(std::max(0, toPixels(place_.width) - edge));
}

int Box::innerHeightTwips() const {
    const int edge = edgePixels(style_.border);
    return toTwips(std::max(0, toPixels(place_.height) - edge));
}

void Box::cls() {
    // Only a box that held text counts as changed, but the print position resets either way.
    if (!runs_.empty()) {
        runs_.clear();
        changed();
    }
    x_ = 0;
    y_ = 0;
}

void Box::printRun(Text text) {
    if (text.empty()) {
        return;
    }
    const int width = textMetrics().advanceTwips(text, font_);
    // Runs that start wholly outside the box can never show; they are not kept.
    if (x_ < innerWidthTwips() && y_ < innerHeightTwips() && x_ + width > 0 &&
        y_ + lineHeightTwips(font_.points) > 0) {
        runs_.push_back(
            {std::string(text), x_, y_, fore_, paletteIndexOf(fore_), font_.points, font_.bold});
        changed();
    }
    // The position advances even for a run that is not kept, so the next run on the line still
    // lands after it.
    x_ += width;
}

void Box::print(Text text) {
    printRun(text);
    newLine();
}

void Box::printStay(Text text) {
    printRun(text);
}

void Box::newLine() {
    x_ = 0;
    y_ += lineHeightTwips(font_.points);
}

void Box::setPrintPosition(int xTwips, int yTwips) {
    x_ = xTwips;
    y_ = yTwips;
}

void Box::setColourIndex(int index) {
    fore_ = paletteColour(index);
}

void Box::setFontSize(double points) {
    font_.points = points;
}

void Box::setBold(bool bold) {
    font_.bold = bold;
}

void Box::describe(Text description) {
    if (description_ != description) {
        description_ = std::string(description);
        changed();
    }
}

void Box::setPicture(Picture picture) {
    if (picture_ != picture) {
        picture_ = picture;
        changed();
    }
}

std::vector<TextLine> Box::lines() const {
    std::vector<TextLine> out;
    for (const TextRun& run : runs_) {
        // Each run's row comes from its own font's line height, and runs above the top fold into
        // row 0. Rows that nothing was printed on stay as empty lines.
        const auto row = static_cast<std::size_t>(std::max(0, run.row()));
        if (out.size() <= row) {
            out.resize(row + 1);
        }
        out[row].runs.push_back(run);
    }
    for (TextLine& line : out) {
        // The stable sort orders runs left to right and keeps print order for runs at the same x.
        std::stable_sort(line.runs.begin(), line.runs.end(),
                         [](const TextRun& a, const TextRun& b) { return a.x < b.x; });
    }
    return out;
}

std::string Box::allText() const {
    std::string out;
    bool first = true;
    for (const TextLine& line : lines()) {
        if (!first) {
            out += '\n';
        }
        out += line.text();
        first = false;
    }
    return out;
}

int Box::printRow() const {
    const int height = lineHeightTwips(font_.points);
    return height > 0 ? y_ / height : 0;
}

}  // namespace core
