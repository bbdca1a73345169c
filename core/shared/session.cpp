/*
 * Runs one session of the program: a stack of open screens, the first at index 0, and a report of
 * what each input changed. Every public input goes through handle, which clears gathering_ and
 * runs the input. It then releases screens marked unloaded, or the whole stack once ended_ is set,
 * and starts the top screen's pending phases in a PhasePlayer. Last, it diffs each remaining
 * screen's box revisions and message lines against those last reported. The Shell overrides only
 * push a screen or set flags, so removal waits until handle resumes.
 */
#include "core/shared/session.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/shared/message_lines.h"

namespace core {

namespace {

// One revision per box, in the form's box order, so collectContents can compare them index by
// index.
std::vector<std::uint64_t> revisionsOf(const Form& form) {
    std::vector<std::uint64_t> revisions;
    revisions.reserve(form.boxes().size());
    for (const Box& box : form.boxes()) {
        revisions.push_back(box.revision());
    }
    return revisions;
}

bool listed(const std::vector<ScreenId>& ids, ScreenId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void Changes::merge(const Changes& later) {
    opened.insert(opened.end(), later.opened.begin(), later.opened.end());
    closed.insert(closed.end(), later.closed.begin(), later.closed.end());
    for (const ScreenContents& screen : later.contents) {
        const auto same = std::find_if(contents.begin(), contents.end(), [&](const auto& known) {
            return known.screen == screen.screen;
        });
        if (same == contents.end()) {
            contents.push_back(screen);
            continue;
        }
        for (const int box : screen.boxes) {
            if (std::find(same->boxes.begin(), same->boxes.end(), box) == same->boxes.end()) {
                same->boxes.push_back(box);
            }
        }
        for (const MessageChange& message : screen.messages) {
            const auto known = std::find_if(same->messages.begin(), same->messages.end(),
                                            [&](const auto& m) { return m.key == message.key; });
            if (known == same->messages.end()) {
                same->messages.push_back(message);
            } else {
                known->firstNew = std::min(known->firstNew, message.firstNew);
            }
        }
    }
    // A screen that has closed has no contents to draw, and one that opened and closed since the
    // last draw was never seen: neither is kept, so what waits to be drawn stays as small as the
    // screens open.
    for (const ScreenId gone : later.closed) {
        std::erase_if(contents, [&](const ScreenContents& known) { return known.screen == gone; });
        const auto seen = std::find(opened.begin(), opened.end(), gone);
        if (seen != opened.end()) {
            opened.erase(seen);
            std::erase(closed, gone);
        }
    }
    nextDue = later.nextDue;
    ended = ended || later.ended;
}

Session::Session(ScreenFactory screens) : screens_(std::move(screens)) {}

Changes Session::start() {
    // lastId_ stays zero only until the first open, so a second start opens nothing.
    const bool first = lastId_ == 0;
    return handle(Clock::Ticks{}, [&] {
        if (first) {
            open(screens_.first(*this));
        }
    });
}

Session::~Session() {
    // The player holds a reference to a form kept in stack_, so it is released before the forms.
    player_.reset();
}

ScreenId Session::idAt(int level) const {
    // at() throws std::out_of_range for any level outside 0 to levels() - 1; a negative level
    // converts to a huge index and throws too.
    return stack_.at(static_cast<std::size_t>(level)).id;
}

std::optional<int> Session::levelOf(ScreenId id) const {
    for (std::size_t level = 0; level < stack_.size(); ++level) {
        if (stack_[level].id == id) {
            return static_cast<int>(level);
        }
    }
    return std::nullopt;
}

Form& Session::screen(int level) {
    return *stack_.at(static_cast<std::size_t>(level)).form;
}

const Form& Session::screen(int level) const {
    return *stack_.at(static_cast<std::size_t>(level)).form;
}

std::shared_ptr<Form> Session::share(int level) const {
    return stack_.at(static_cast<std::size_t>(level)).form;
}

const Form* Session::find(ScreenId id) const {
    const auto level = levelOf(id);
    return level ? &screen(*level) : nullptr;
}

Form* Session::top(ScreenId id) {
    // An id other than the top screen's gives null, so the input does nothing, yet handle still
    // reports.
    return !stack_.empty() && stack_.back().id == id ? stack_.back().form.get() : nullptr;
}

Changes Session::click(ScreenId screen, int button, Clock::Ticks now) {
    return handle(now, [&] {
        if (Form* form = top(screen)) {
            form->click(button);
        }
    });
}

Changes Session::key(ScreenId screen, Key key, Clock::Ticks now) {
    return handle(now, [&] {
        Form* form = top(screen);
        if (form == nullptr || key != Key::Escape) {
            return;
        }
        if (const auto cancel = form->cancelButton()) {
            form->click(*cancel);
        }
    });
}

Changes Session::tick(ScreenId screen, int timer, Clock::Ticks now) {
    return handle(now, [&] {
        // levelOf searches the whole stack, so timers of covered screens still fire.
        if (const auto level = levelOf(screen)) {
            this->screen(*level).tick(timer);
        }
    });
}

Changes Session::advance(Clock::Ticks now) {
    return handle(now, [&] {
        // false means nothing plays any more; dropping the player lets startPendingPhases start a
        // new one in this same handle.
        if (player_ && !player_->advance(now)) {
            player_.reset();
        }
    });
}

Changes Session::close(ScreenId screen) {
    return handle(Clock::Ticks{}, [&] {
        const auto level = levelOf(screen);
        if (!level) {
            return;
        }
        if (*level == 0) {
            ended_ = true;
            return;
        }
        // Marks rather than erases; releaseClosed removes them top first. With ids 1, 2, 3
        // stacked, close(2) reports closed as 3 then 2.
        for (std::size_t above = static_cast<std::size_t>(*level); above < stack_.size(); ++above) {
            stack_[above].unloaded = true;
        }
    });
}

std::optional<Clock::Ticks> Session::nextDue() const {
    return player_ ? player_->nextDue() : std::nullopt;
}

std::optional<Clock::Ticks> Session::shownDue() const {
    return player_ ? player_->shownDue() : std::nullopt;
}

template <class Input>
Changes Session::handle(Clock::Ticks now, Input&& input) {
    // Cleared first, so gathering_ holds only what this input does.
    gathering_ = {};
    if (!ended_) {
        input();
        // A screen unloaded or ended from inside its own handler is released only now that
        // the handler has returned; the phases of the screen on top then start.
        releaseClosed();
        startPendingPhases(now);
        // A second pass, so that anything unloaded or ended while the phases started also leaves
        // within this report.
        releaseClosed();
    }
    // Moved out and then reset, since a moved-from vector is left valid but unspecified.
    Changes changes = std::move(gathering_);
    gathering_ = {};
    // Diffed after release, so screens that just closed are not compared.
    collectContents(changes);
    changes.nextDue = nextDue();
    return changes;
}

void Session::open(std::unique_ptr<Form> form) {
    OpenScreen screen;
    screen.id = ++lastId_;
    screen.form = std::move(form);
    noteShown(screen);
    gathering_.opened.push_back(screen.id);
    stack_.push_back(std::move(screen));
}

// A screen is drawn whole when it opens: what it shows then is its first report.
void Session::noteShown(OpenScreen& screen) {
    const Form& form = *screen.form;
    screen.revisions = revisionsOf(form);
    screen.messageLines.clear();
    for (const MessageBoxes& message : form.messageBoxes()) {
        screen.messageLines.push_back(messageLines(form, message));
    }
}

void Session::releaseClosed() {
    // Ending closes every screen, top first, and drops the player whose form is about to go.
    if (ended_ && !stack_.empty()) {
        player_.reset();
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            gathering_.closed.push_back(it->id);
        }
        stack_.clear();
        gathering_.ended = true;
        return;
    }
    // Walks from the top down, so erasing an entry never shifts one not yet visited.
    for (std::size_t level = stack_.size(); level-- > 0;) {
        if (!stack_[level].unloaded) {
            continue;
        }
        // The player refers to this form, so it must go before the form's entry is erased.
        if (player_ && playerScreen_ == stack_[level].id) {
            player_.reset();
        }
        gathering_.closed.push_back(stack_[level].id);
        stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(level));
    }
}

void Session::startPendingPhases(Clock::Ticks now) {
    // One player at a time, and only for the top screen; a running player blocks new phases.
    if (player_ || stack_.empty()) {
        return;
    }
    OpenScreen& top = stack_.back();
    if (!top.form->pendingPhases()) {
        return;
    }
    player_ = std::make_unique<PhasePlayer>(*top.form);
    playerScreen_ = top.id;
    // start returns false when nothing is left playing, and then no player is kept.
    if (!player_->start(now)) {
        player_.reset();
    }
}

void Session::collectContents(Changes& changes) {
    for (OpenScreen& screen : stack_) {
        const Form& form = *screen.form;
        // A screen opened during this input is drawn whole, so its state is only recorded again;
        // the handler may have changed it after open.
        if (listed(changes.opened, screen.id)) {
            noteShown(screen);
            continue;
        }
        ScreenContents changed{screen.id, {}, {}};
        for (std::size_t i = 0; i < form.boxes().size(); ++i) {
            const std::uint64_t revision = form.boxes()[i].revision();
            // revisions is indexed by box, so the screen's box count must stay what it was at
            // noteShown.
            if (revision != screen.revisions[i]) {
                screen.revisions[i] = revision;
                changed.boxes.push_back(static_cast<int>(i));
            }
        }
        // Messages are built from boxes, so with no changed box no message lines are rebuilt.
        if (changed.boxes.empty()) {
            continue;
        }
        for (std::size_t m = 0; m < form.messageBoxes().size(); ++m) {
            const MessageBoxes& message = form.messageBoxes()[m];
            const bool touched =
                std::any_of(message.boxes.begin(), message.boxes.end(), [&](int box) {
                    return std::find(changed.boxes.begin(), changed.boxes.end(), box) !=
                           changed.boxes.end();
                });
            if (!touched) {
                continue;
            }
            std::vector<std::string> lines = messageLines(form, message);
            std::vector<std::string>& before = screen.messageLines[m];
            if (lines == before) {
                continue;
            }
            // Lines that only grew keep the old ones as a prefix. If before is a, b and now a, b,
            // c, firstNew is 2; if now is a, x, it is 0 and the whole message is new.
            const bool added = lines.size() > before.size() &&
                               std::equal(before.begin(), before.end(), lines.begin());
            changed.messages.push_back({message.key, added ? static_cast<int>(before.size()) : 0});
            before = std::move(lines);
        }
        changes.contents.push_back(std::move(changed));
    }
}

void Session::visit(Lesson lesson) {
    if (ended_) {
        return;
    }
    open(screens_.visit(lesson, *this));
}

void Session::unload(Form& screen) {
    for (std::size_t level = 0; level < stack_.size(); ++level) {
        if (stack_[level].form.get() != &screen) {
            continue;
        }
        if (level == 0) {
            ended_ = true;  // the first screen closing ends the program
        } else {
            stack_[level].unloaded = true;
        }
        return;
    }
}

void Session::endProgram() {
    ended_ = true;
}

}  // namespace core
