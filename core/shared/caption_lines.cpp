#include "core/shared/caption_lines.h"

#include <utility>

#include "core/shared/utf8.h"

namespace core {

namespace {

// No character of the faces the screens ask for is wider than its em, so a caption of n
// characters that fits in n em fits without being measured. The menu is described when the
// page is built, where nothing can be measured, and all of its captions fit this way.
bool fitsUnmeasured(Text caption, const FontSpec& font, int roomPixels) {
    return static_cast<int>(codePoints(caption).size()) * pointsToPixels(font.points) <= roomPixels;
}

struct SpacedWord {
    Text spaces;
    Text word;
};

// The caption's words, each with the run of spaces before it; spaces after the last word belong
// to none.
std::vector<SpacedWord> spacedWords(Text caption) {
    std::vector<SpacedWord> out;
    std::size_t i = 0;
    while (i < caption.size()) {
        const std::size_t start = i;
        while (i < caption.size() && caption[i] == ' ') {
            ++i;
        }
        const std::size_t wordStart = i;
        while (i < caption.size() && caption[i] != ' ') {
            ++i;
        }
        if (i > wordStart) {
            out.push_back({caption.substr(start, wordStart - start),
                           caption.substr(wordStart, i - wordStart)});
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> buttonLines(const Button& button, TextMetrics& metrics) {
    const std::string caption(button.caption);
    const int roomPixels = toPixels(button.place.width) - kButtonPaddingPixels;
    const int room = toTwips(roomPixels);
    if (caption.find(' ') == std::string::npos ||
        fitsUnmeasured(caption, button.font, roomPixels) ||
        metrics.advanceTwips(caption, button.font) <= room) {
        return {caption};
    }
    // Words keep the run of spaces before them, so that a line measures as it shows; the spaces
    // at a break are dropped.
    std::vector<std::string> lines;
    std::string line;
    for (const auto& [spaces, word] : spacedWords(caption)) {
        if (line.empty()) {
            line = word;
            continue;
        }
        std::string candidate = line;
        candidate.append(spaces).append(word);
        if (metrics.advanceTwips(candidate, button.font) > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = std::move(candidate);
        }
    }
    lines.push_back(line);
    return lines;
}

std::vector<std::string> labelLines(const Label& label, TextMetrics& metrics) {
    const FontSpec& font = label.style.font;
    const int edges = label.style.border ? 2 * kLabelBorderPixels : 0;
    const int roomPixels = toPixels(label.place.width) - edges;
    if (fitsUnmeasured(label.caption, font, roomPixels)) {
        return label.caption.empty() ? std::vector<std::string>{}
                                     : std::vector<std::string>{std::string(label.caption)};
    }
    const int room = toTwips(roomPixels);
    std::vector<std::string> lines;
    std::string line;
    int lineWidth = 0;
    for (const Text c : characters(label.caption)) {
        const int advance = metrics.advanceTwips(c, font);
        if (!line.empty() && lineWidth + advance > room) {
            const std::size_t space = line.rfind(' ');
            if (space != std::string::npos && space > 0) {
                lines.push_back(line.substr(0, space));
                line.erase(0, space + 1);
            } else {
                lines.push_back(line);
                line.clear();
            }
            lineWidth = line.empty() ? 0 : metrics.advanceTwips(line, font);
        }
        line += c;
        lineWidth += advance;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace core
