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

namespace {

class Program final : public core::Shell {
  public:
    Program() : menu_(menu::makeMenu(*this)) {}

    core::Form& top() { return lesson_ ? *lesson_ : *menu_; }

    void press(const std::string& button) {
        top().click(button);
        settle();
        if (unloaded_) {
            lesson_.reset();
            unloaded_ = false;
        }
    }

    void visit(core::Lesson lesson) override { lesson_ = menu::makeLesson(lesson, *this); }
    void unload(core::Form&) override { unloaded_ = true; }
    void endProgram() override {}

  private:
    void settle() {
        core::Form& form = top();
        while (const auto script = form.pendingPhases()) {
            for (int phase = 0; phase < script->count; ++phase) {
                form.showPhase(phase);
            }
            form.endPhases();
        }
    }

    std::unique_ptr<core::Form> menu_;
    std::unique_ptr<core::Form> lesson_;
    bool unloaded_ = false;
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
