#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/blackboard/form3.h"
#include "core/shared/box.h"

namespace boardprobe {

// Presses the buttons whose captions the script lists, separated by ASCII spaces, in order.
inline void press(blackboard::Form3& form, std::string_view script) {
    while (!script.empty()) {
        const auto space = script.find(' ');
        const std::string_view caption = script.substr(0, space);
        script = space == std::string_view::npos ? std::string_view{} : script.substr(space + 1);
        if (caption.empty()) {
            continue;
        }
        const auto& buttons = form.buttons();
        const auto it = std::find_if(buttons.begin(), buttons.end(),
                                     [&](const core::Button& b) { return b.caption == caption; });
        ASSERT_NE(it, buttons.end()) << caption;
        form.click(static_cast<int>(it - buttons.begin()));
    }
}

// Board rows [from, to) as "colour|text", several colours of one row joined by '/', empty rows
// as "".
inline std::vector<std::string> rows(const core::Box& board, int from, int to) {
    const auto lines = board.lines();
    std::vector<std::string> out;
    for (int row = from; row < to; ++row) {
        const auto index = static_cast<std::size_t>(row);
        if (index >= lines.size() || lines[index].empty()) {
            out.emplace_back();
            continue;
        }
        std::vector<int> colours;
        for (const core::TextRun& run : lines[index].runs) {
            if (std::find(colours.begin(), colours.end(), run.colourIndex) == colours.end()) {
                colours.push_back(run.colourIndex);
            }
        }
        std::string line;
        for (const int colour : colours) {
            if (!line.empty()) {
                line += '/';
            }
            line += std::to_string(colour);
        }
        out.push_back(line + "|" + lines[index].text());
    }
    return out;
}

inline const core::Box& boardOf(const blackboard::Form3& form) {
    return form.box("Picture1");
}

// What the board shows down to where the next print would go.
inline std::vector<std::string> board(const blackboard::Form3& form) {
    return rows(boardOf(form), 0, boardOf(form).printRow());
}

}  // namespace boardprobe
