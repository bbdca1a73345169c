/*
 * Maps the shell's screen requests to forms: programScreens hands over two factory functions, one
 * for the menu and one for the lessons.
 */
#include "core/menu/lessons.h"

#include "core/balance/form2.h"
#include "core/blackboard/form3.h"
#include "core/menu/form1.h"
#include "core/transposition/form4.h"

namespace menu {

std::unique_ptr<core::Form> makeMenu(core::Shell& shell) {
    return std::make_unique<Form1>(shell);
}

std::unique_ptr<core::Form> makeLesson(core::Lesson lesson, core::Shell& shell) {
    switch (lesson) {
        case core::Lesson::Balance:
            return std::make_unique<balance::Form2>(shell);
        case core::Lesson::Blackboard:
            return std::make_unique<blackboard::Form3>(shell);
        case core::Lesson::Transposition:
            // Transposition falls through to the return after the switch, which also builds Form4
            // for any value the switch does not name.
            break;
    }
    return std::make_unique<transposition::Form4>(shell);
}

core::ScreenFactory programScreens() {
    return {&makeMenu, &makeLesson};
}

}  // namespace menu
