// Runs press sequences through the core, natively, and prints every box of the screen on top
// afterwards as JSON, and the lines of every button's and label's caption:
// {"sequence": {"caption": ..., "boxes": {"Picture1": "line\nline"},
//               "captions": {"Command1": "line\nline", "Label1(0)": ...}}}.
// Each line of the input is "name: Button Button ...", pressed on the screen on top, from the
// menu; timed phases play out after each press.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/menu/lessons.h"
#include "core/shared/caption_lines.h"
#include "core/shared/form.h"
#include "core/shared/session.h"

namespace {

// The program as a front-end drives it; every phase is shown in turn, each at its due time.
class Program {
  public:
    Program() { session_.start(); }

    core::Form& top() { return session_.screen(session_.levels() - 1); }

    void press(const std::string& button) {
        const int level = session_.levels() - 1;
        session_.click(session_.idAt(level), session_.screen(level).buttonIndex(button), {});
        while (const auto due = session_.nextDue()) {
            session_.advance(*due);
        }
    }

  private:
    core::Session session_{menu::programScreens()};
};

std::string quoted(const std::string& text) {
    constexpr unsigned char kFirstPrintable = 0x20;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < kFirstPrintable) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += (i == 0 ? "" : "\n") + lines[i];
    }
    return out;
}

// Each button's and label's caption in the lines the core breaks it into.
std::string captionsOf(const core::Form& form) {
    std::string out = "{";
    const auto add = [&out](const std::string& name, const std::vector<std::string>& lines) {
        out += (out.size() > 1 ? ", " : "") + quoted(name) + ": " + quoted(joined(lines));
    };
    for (const core::Button& button : form.buttons()) {
        add(button.name, core::buttonLines(button, core::textMetrics()));
    }
    for (const core::Label& label : form.labels()) {
        add(label.name, core::labelLines(label, core::textMetrics()));
    }
    return out + "}";
}

}  // namespace

int main() {
    std::string line;
    bool first = true;
    std::cout << "{";
    while (std::getline(std::cin, line)) {
        const auto colon = line.find(':');
        if (line.empty() || line[0] == '#' || colon == std::string::npos) {
            continue;
        }
        Program program;
        std::istringstream presses(line.substr(colon + 1));
        std::string button;
        while (presses >> button) {
            program.press(button);
        }
        core::Form& top = program.top();
        std::cout << (first ? "\n" : ",\n") << quoted(line.substr(0, colon))
                  << ": {\"caption\": " << quoted(std::string(top.caption())) << ", \"boxes\": {";
        bool firstBox = true;
        for (const core::Box& box : top.boxes()) {
            std::cout << (firstBox ? "" : ", ") << quoted(box.name()) << ": "
                      << quoted(box.allText());
            firstBox = false;
        }
        std::cout << "}, \"captions\": " << captionsOf(top) << "}";
        first = false;
    }
    std::cout << "\n}\n";
    return 0;
}
