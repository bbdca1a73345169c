#pragma once

namespace core {

class Form;

enum class Lesson { Balance, Blackboard, Transposition };

// What a screen asks of the program around it: the session, which keeps the stack of screens
// and reports what it did in the changes of the input. Nothing in a handler follows these
// calls.
class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a new instance of the lesson screen, modally.
    virtual void visit(Lesson lesson) = 0;
    // Closes the screen; its modal visit ends.
    virtual void unload(Form& screen) = 0;
    // Closes every screen and stops.
    virtual void endProgram() = 0;
};

}  // namespace core
