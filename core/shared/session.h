#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/shared/form.h"
#include "core/shared/services.h"
#include "core/shared/shell.h"
#include "core/shared/timed_phases.h"

namespace core {

// Tells one screen instance from another: each screen a session opens gets the next number,
// the first screen 1.
using ScreenId = std::uint32_t;

// A message of a screen whose lines changed (core/shared/message_lines.h), and the first of its
// lines that is new: the lines before it were there before, as they are now.
struct MessageChange {
    std::string key;
    int firstNew = 0;
    friend bool operator==(const MessageChange&, const MessageChange&) = default;
};

// The boxes of one screen whose contents changed, by their index among the screen's boxes, and
// the messages whose lines those changes changed, in reading order.
struct ScreenContents {
    ScreenId screen = 0;
    std::vector<int> boxes;
    std::vector<MessageChange> messages;
};

// What one input changed. A front-end draws this and nothing else: the screens opened, whole;
// the screens closed; the boxes of the screens that stayed open whose contents changed.
struct Changes {
    std::vector<ScreenId> opened;  // bottom first
    std::vector<ScreenId> closed;  // top first
    std::vector<ScreenContents> contents;
    // When advance() is due next; none while no phases play.
    std::optional<Clock::Ticks> nextDue;
    // Every screen has closed: the program is over.
    bool ended = false;

    bool empty() const { return opened.empty() && closed.empty() && contents.empty() && !ended; }
    // Adds what a later input changed, for a front-end that draws several inputs at once: a
    // message changed by both is new from the first line new in either.
    void merge(const Changes& later);
};

// The screens a session opens: its first screen, and a new one for each visit.
struct ScreenFactory {
    std::function<std::unique_ptr<Form>(Shell& shell)> first;
    std::function<std::unique_ptr<Form>(Lesson lesson, Shell& shell)> visit;
};

enum class Key { Escape };

// One run of the program, as both front-ends drive it: the stack of open screens, the first at
// level 0, each with an id; visits, unloading and the end; the timed phases of the screen on top
// and when each is due. Input names its screen by id and reaches it only while it is on top; the
// screens' timers reach every open screen; input for a screen that is not open changes nothing.
// Every input returns what it changed, start() included.
//
// A screen unloaded from inside its own handler leaves the stack once that handler has
// returned; a front-end whose views may outlive that moment holds the screen with share().
class Session final : private Shell {
  public:
    explicit Session(ScreenFactory screens);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the first screen; its change list names it as opened. Once only.
    Changes start();

    // Open screens; none before the start and once the program has ended.
    int levels() const { return static_cast<int>(stack_.size()); }
    bool ended() const { return ended_; }
    ScreenId idAt(int level) const;
    std::optional<int> levelOf(ScreenId id) const;
    Form& screen(int level);
    const Form& screen(int level) const;
    std::shared_ptr<Form> share(int level) const;
    // The screen with this id; null once it has closed.
    const Form* find(ScreenId id) const;

    Changes click(ScreenId screen, int button, Clock::Ticks now);
    // Esc presses the cancel button of the screen on top, if it has one.
    Changes key(ScreenId screen, Key key, Clock::Ticks now);
    // Timers keep running on the screens beneath the top one.
    Changes tick(ScreenId screen, int timer, Clock::Ticks now);
    // Shows the phase due at `now`, or ends the phases once the last one has had its time.
    Changes advance(Clock::Ticks now);
    // The front-end closed a screen (its window's close box): it and every screen above it
    // close; the first screen closing ends the program. No handler runs.
    Changes close(ScreenId screen);

    // The timed phases being played.
    bool playing() const { return player_ != nullptr && player_->playing(); }
    int shownPhase() const { return player_ ? player_->shownPhase() : -1; }
    std::optional<Clock::Ticks> nextDue() const;
    // When the phase shown was due; none while no phases play.
    std::optional<Clock::Ticks> shownDue() const;

  private:
    struct OpenScreen {
        ScreenId id = 0;
        std::shared_ptr<Form> form;
        std::vector<std::uint64_t> revisions;                // of its boxes, as last reported
        std::vector<std::vector<std::string>> messageLines;  // of its messages, as last reported
        bool unloaded = false;
    };

    // Shell
    void visit(Lesson lesson) override;
    void unload(Form& screen) override;
    void endProgram() override;

    void open(std::unique_ptr<Form> form);
    // The screen on top, if it has this id.
    Form* top(ScreenId id);
    template <class Input>
    Changes handle(Clock::Ticks now, Input&& input);
    void releaseClosed();
    void startPendingPhases(Clock::Ticks now);
    void collectContents(Changes& changes);
    static void noteShown(OpenScreen& screen);

    ScreenFactory screens_;
    std::vector<OpenScreen> stack_;
    ScreenId lastId_ = 0;
    bool ended_ = false;
    Changes gathering_;  // what the input being handled changed so far
    std::unique_ptr<PhasePlayer> player_;
    ScreenId playerScreen_ = 0;
};

}  // namespace core
