// Runs press sequences through the core, natively, and prints every box of the screen on top
// afterwards as JSON: {"sequence": {"caption": ..., "boxes": {"Picture1": "line\nline"}}}.
// Each line of the input is "name: Button Button ...", pressed on the screen on top, from the
// menu; timed phases play out after each press.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "core/menu/lessons.h"
#include "core/shared/form.h"
#include "core/shared/session.h"

namespace {

// The program as a front-end drives it; every phase is shown in turn, each at its due time.
class Program {
  public:
    core::Form& top() { return session_.screen(session_.levels() - 1); }

    void press(const std::string& button) {
        const int level = session_.levels() - 1;
        session_.click(level, session_.screen(level).buttonIndex(button), {});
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
        std::cout << "}}";
        first = false;
    }
    std::cout << "\n}\n";
    return 0;
}
