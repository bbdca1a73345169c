#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/shared/form.h"
#include "core/shared/services.h"
#include "core/shared/shell.h"
#include "core/shared/timed_phases.h"

namespace core {

// Tells one screen instance from another: each screen a session opens gets the next number,
// the first screen 1.
using ScreenId = std::uint32_t;

// The boxes of one screen whose contents changed, by their index among the screen's boxes.
struct ScreenContents {
    ScreenId screen = 0;
    std::vector<int> boxes;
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
    // Adds what a later input changed, for a front-end that draws several inputs at once.
    void merge(const Changes& later);
};

// The screens a session opens: its first screen, and a new one for each visit.
struct ScreenFactory {
    std::function<std::unique_ptr<Form>(Shell& shell)> first;
    std::function<std::unique_ptr<Form>(Lesson lesson, Shell& shell)> visit;
};

enum class Key { Escape };

// One run of the program, as both front-ends drive it: the stack of open screens, the first at
// level 0, with their ids; visits, unloading and the end; the timed phases of the screen on top
// and when each is due. Input reaches the screen on top only, the screens' timers reach every
// open screen. Every input returns what it changed.
//
// A screen unloaded from inside its own handler leaves the stack once that handler has
// returned; a front-end whose views may outlive that moment holds the screen with share().
class Session final : private Shell {
  public:
    explicit Session(ScreenFactory screens);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Open screens; none once the program has ended.
    int levels() const { return static_cast<int>(stack_.size()); }
    bool ended() const { return ended_; }
    ScreenId idAt(int level) const;
    std::optional<int> levelOf(ScreenId id) const;
    Form& screen(int level);
    const Form& screen(int level) const;
    std::shared_ptr<Form> share(int level) const;

    Changes click(int level, int button, Clock::Ticks now);
    // Esc presses the cancel button of the screen on top, if it has one.
    Changes key(int level, Key key, Clock::Ticks now);
    Changes tick(int level, int timer, Clock::Ticks now);
    // Shows the phase due at `now`, or ends the phases once the last one has had its time.
    Changes advance(Clock::Ticks now);
    // The front-end closed a screen (its window's close box): it and every screen above it
    // close; the first screen closing ends the program. No handler runs.
    Changes close(int level);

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
        std::vector<std::uint64_t> revisions;  // of its boxes, as last reported
        bool unloaded = false;
    };

    // Shell
    void visit(Lesson lesson) override;
    void unload(Form& screen) override;
    void endProgram() override;

    void open(std::unique_ptr<Form> form);
    template <class Input>
    Changes handle(Clock::Ticks now, Input&& input);
    void releaseClosed();
    void startPendingPhases(Clock::Ticks now);
    void collectContents(Changes& changes);

    ScreenFactory screens_;
    std::vector<OpenScreen> stack_;
    ScreenId lastId_ = 0;
    bool ended_ = false;
    Changes gathering_;  // what the input being handled changed so far
    std::unique_ptr<PhasePlayer> player_;
    ScreenId playerScreen_ = 0;
};

}  // namespace core
