// The program as the page sees it: the open screens with their controls and records, input,
// timers and the timed phases, and the pictures' pixels.
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/balance/pictures/balance_pictures.h"
#include "core/menu/lessons.h"
#include "core/reading/readings.h"
#include "core/shared/form.h"
#include "core/shared/services.h"
#include "core/shared/timed_phases.h"

// Text widths come from the page, which measures with the faces it draws with.
// clang-format off
EM_JS(int, toushiki_measure_text, (const char* text, int length, int face, int pixels, int bold), {
    return Module["measureText"](UTF8ToString(text, length), face, pixels, !!bold);
});
// clang-format on

namespace web {

namespace {

using emscripten::val;

constexpr int kMenuLevel = 0;
constexpr int kLessonLevel = 1;
constexpr double kNanosecondsPerMillisecond = 1e6;

int pixelSize(double points) {
    return static_cast<int>(std::lround(points * core::kTwipsPerPoint / core::kTwipsPerPixel));
}

class PageTextMetrics final : public core::TextMetrics {
  public:
    int advanceTwips(core::Text text, const core::FontSpec& font) override {
        if (text.empty()) {
            return 0;
        }
        return core::toTwips(toushiki_measure_text(text.data(), static_cast<int>(text.size()),
                                                   static_cast<int>(font.face),
                                                   pixelSize(font.points), font.bold ? 1 : 0));
    }
};

core::Clock::Ticks ticksOf(double ms) {
    return core::Clock::Ticks(static_cast<long long>(ms * kNanosecondsPerMillisecond));
}

val placeOf(const core::Twips& place) {
    val out = val::object();
    out.set("left", place.left);
    out.set("top", place.top);
    out.set("width", place.width);
    out.set("height", place.height);
    return out;
}

val fontOf(const core::FontSpec& font) {
    val out = val::object();
    out.set("face", static_cast<int>(font.face));
    out.set("points", font.points);
    out.set("pixels", pixelSize(font.points));
    out.set("bold", font.bold);
    return out;
}

val refOf(const core::ControlRef& ref) {
    val out = val::array();
    out.call<void>("push", static_cast<int>(ref.kind), ref.index);
    return out;
}

val refsOf(const std::vector<core::ControlRef>& refs) {
    val out = val::array();
    for (const core::ControlRef& ref : refs) {
        out.call<void>("push", refOf(ref));
    }
    return out;
}

}  // namespace

// The running program: the menu, at most one lesson above it, and the timed phases being
// played. A new Program starts everything afresh, the random series included.
class Program final : public core::Shell {
  public:
    Program() : services_({nullptr, &random_, &metrics_}), menu_(menu::makeMenu(*this)) {}
    ~Program() override = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Open screens, the menu at level 0; none once the program has ended.
    int levels() const {
        if (ended_ || !menu_) {
            return 0;
        }
        return lesson_ ? kLessonLevel + 1 : kMenuLevel + 1;
    }
    bool ended() const { return ended_; }
    // Tells one screen instance from another: each new screen gets the next number.
    double formId(int level) const {
        if (level == kMenuLevel) {
            return menuId_;
        }
        return lessonId_;
    }

    val describe(int level) const {
        const core::Form& form = formAt(level);
        val out = val::object();
        out.set("caption", std::string(form.caption()));
        out.set("back", form.back());
        val buttons = val::array();
        for (const core::Button& b : form.buttons()) {
            val item = val::object();
            item.set("name", b.name);
            item.set("caption", std::string(b.caption));
            item.set("place", placeOf(b.place));
            item.set("font", fontOf(b.font));
            buttons.call<void>("push", item);
        }
        out.set("buttons", buttons);
        val labels = val::array();
        for (const core::Label& l : form.labels()) {
            val item = val::object();
            item.set("name", l.name);
            item.set("caption", std::string(l.caption));
            item.set("place", placeOf(l.place));
            item.set("font", fontOf(l.style.font));
            item.set("back", l.style.back);
            item.set("fore", l.style.fore);
            item.set("border", l.style.border);
            labels.call<void>("push", item);
        }
        out.set("labels", labels);
        val boxes = val::array();
        for (const core::Box& b : form.boxes()) {
            val item = val::object();
            item.set("name", b.name());
            item.set("place", placeOf(b.place()));
            item.set("font", fontOf(b.style().font));
            item.set("back", b.style().back);
            item.set("border", static_cast<int>(b.style().border));
            item.set("innerWidth", b.innerWidthTwips());
            item.set("innerHeight", b.innerHeightTwips());
            item.set("message", b.role().message);
            item.set("announced", b.role().announced);
            boxes.call<void>("push", item);
        }
        out.set("boxes", boxes);
        val shapes = val::array();
        for (const core::Shape& s : form.shapes()) {
            val item = val::object();
            item.set("name", s.name);
            item.set("place", placeOf(s.place));
            item.set("rounded", s.style.kind == core::ShapeKind::RoundedRectangle);
            item.set("fill", s.style.fill);
            item.set("border", s.style.border);
            item.set("borderWidth", s.style.borderWidth);
            shapes.call<void>("push", item);
        }
        out.set("shapes", shapes);
        // Stacking per container, topmost first: the window, then each box.
        val stacking = val::object();
        stacking.set(core::kOnWindow, refsOf(form.stackingTopFirst(core::kOnWindow)));
        for (std::size_t i = 0; i < form.boxes().size(); ++i) {
            const int container = static_cast<int>(i);
            const auto inside = form.stackingTopFirst(container);
            if (!inside.empty()) {
                stacking.set(container, refsOf(inside));
            }
        }
        out.set("stacking", stacking);
        out.set("tabOrder", refsOf(form.tabOrder()));
        out.set("focusAtOpen", refOf(form.focusAtOpen()));
        out.set("cancelButton", form.cancelButton() ? *form.cancelButton() : -1);
        val timers = val::array();
        for (const core::TimerModel& t : form.timers()) {
            val item = val::object();
            item.set("name", t.name);
            item.set("intervalMs", t.intervalMs);
            timers.call<void>("push", item);
        }
        out.set("timers", timers);
        return out;
    }

    int boxCount(int level) const { return static_cast<int>(formAt(level).boxes().size()); }
    double boxRevision(int level, int box) const {
        return static_cast<double>(boxAt(level, box).revision());
    }

    // What a box shows: its picture and its runs of text, with the text line by line.
    val boxState(int level, int box) const {
        const core::Box& b = boxAt(level, box);
        val out = val::object();
        out.set("picture", static_cast<int>(b.picture()));
        out.set("text", b.allText());
        val runs = val::array();
        for (const core::TextRun& run : b.runs()) {
            val item = val::object();
            item.set("text", run.text);
            item.set("x", run.x);
            item.set("y", run.y);
            item.set("rgb", run.rgb);
            item.set("pixels", pixelSize(run.points));
            item.set("bold", run.bold);
            item.set("row", run.row());
            runs.call<void>("push", item);
        }
        out.set("runs", runs);
        return out;
    }

    // Input reaches the screen on top only: the menu takes none while a lesson is open.
    void click(int level, int button, double nowMs) {
        if (level != levels() - 1) {
            return;
        }
        {
            const Busy busy(*this);
            formAt(level).click(button);
        }
        startPendingPhases(nowMs);
    }

    // Timers keep running under a lesson, as they do on the desktop.
    void tick(int level, int timer, double nowMs) {
        if (level < 0 || level >= levels()) {
            return;
        }
        {
            const Busy busy(*this);
            formAt(level).tick(timer);
        }
        startPendingPhases(nowMs);
    }

    bool playing() const { return player_ != nullptr && player_->playing(); }
    // Shows the phase due at nowMs; false once the phases have ended.
    bool advance(double nowMs) {
        if (!player_) {
            return false;
        }
        const int before = player_->shownPhase();
        bool still = false;
        {
            const Busy busy(*this);
            // A frame that comes after the last phase's time (a background tab) still shows
            // the last phase before the phases end, so the screen is left as they leave it.
            if (const auto& script = playerForm_->pendingPhases()) {
                const int last = script->count - 1;
                const double lastDue =
                    phaseStartMs_ + last * static_cast<double>(script->length.count());
                if (nowMs >= lastDue && player_->shownPhase() < last) {
                    player_->advance(ticksOf(lastDue));
                }
            }
            still = player_->advance(ticksOf(nowMs));
        }
        if (!player_) {
            return false;
        }
        if (!still) {
            player_.reset();
            playerForm_ = nullptr;
            return false;
        }
        if (player_->shownPhase() < before) {
            phaseStartMs_ = nowMs;  // phases that the rest of the handler started in turn
        }
        return true;
    }
    int shownPhase() const { return player_ ? player_->shownPhase() : -1; }
    double phaseStartMs() const { return phaseStartMs_; }
    double phaseLengthMs() const {
        if (playerForm_ == nullptr || !playerForm_->pendingPhases()) {
            return 0;
        }
        return static_cast<double>(playerForm_->pendingPhases()->length.count());
    }

    // The open screens as the core holds them, for checking the page against.
    val snapshot() const {
        val out = val::array();
        for (int level = 0; level < levels(); ++level) {
            const core::Form& form = formAt(level);
            val item = val::object();
            item.set("id", formId(level));
            item.set("caption", std::string(form.caption()));
            val boxes = val::array();
            for (const core::Box& b : form.boxes()) {
                val box = val::object();
                box.set("name", b.name());
                box.set("text", b.allText());
                box.set("picture", static_cast<int>(b.picture()));
                boxes.call<void>("push", box);
            }
            item.set("boxes", boxes);
            out.call<void>("push", item);
        }
        return out;
    }

    // core::Shell
    void visit(core::Lesson lesson) override {
        if (ended_ || lesson_) {
            return;
        }
        lesson_ = menu::makeLesson(lesson, *this);
        lessonId_ = ++lastId_;
    }
    void unload(core::Form& screen) override {
        if (&screen == lesson_.get()) {
            lessonUnloaded_ = true;
        } else {
            ended_ = true;  // the menu closing ends the program
        }
    }
    void endProgram() override { ended_ = true; }

  private:
    // A screen unloaded or ended from inside its own handler is released only once that
    // handler has returned.
    class Busy {
      public:
        explicit Busy(Program& program) : program_(program) { ++program_.depth_; }
        ~Busy() {
            if (--program_.depth_ == 0) {
                program_.releaseClosed();
            }
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

      private:
        Program& program_;
    };

    void releaseClosed() {
        if (lessonUnloaded_ || ended_) {
            if (playerForm_ == lesson_.get() || ended_) {
                player_.reset();
                playerForm_ = nullptr;
            }
            lesson_.reset();
            lessonUnloaded_ = false;
        }
        if (ended_) {
            menu_.reset();
        }
    }

    void startPendingPhases(double nowMs) {
        if (player_ || levels() == 0) {
            return;
        }
        core::Form& top = formAt(levels() - 1);
        if (!top.pendingPhases()) {
            return;
        }
        player_ = std::make_unique<core::PhasePlayer>(top);
        playerForm_ = &top;
        phaseStartMs_ = nowMs;
        bool started = false;
        {
            const Busy busy(*this);
            started = player_->start(ticksOf(nowMs));
        }
        if (player_ && !started) {
            player_.reset();
            playerForm_ = nullptr;
        }
    }

    const core::Form& formAt(int level) const {
        if (level == kLessonLevel && lesson_) {
            return *lesson_;
        }
        return *menu_;
    }
    core::Form& formAt(int level) {
        if (level == kLessonLevel && lesson_) {
            return *lesson_;
        }
        return *menu_;
    }
    const core::Box& boxAt(int level, int box) const {
        return formAt(level).boxes().at(static_cast<std::size_t>(box));
    }

    core::SeriesRandom random_;
    PageTextMetrics metrics_;
    core::ServicesOverride services_;
    std::unique_ptr<core::Form> menu_;
    std::unique_ptr<core::Form> lesson_;
    double menuId_ = 1;
    double lessonId_ = 0;
    double lastId_ = 1;
    bool lessonUnloaded_ = false;
    bool ended_ = false;
    int depth_ = 0;
    std::unique_ptr<core::PhasePlayer> player_;
    core::Form* playerForm_ = nullptr;
    double phaseStartMs_ = 0;
};

val pictureSize(int picture) {
    const core::PixelBuffer& pixels =
        balance::pictures::pixels(static_cast<core::Picture>(picture));
    val out = val::object();
    out.set("width", pixels.width());
    out.set("height", pixels.height());
    return out;
}

// The picture's pixels as 0xAARRGGBB words, row by row; a view into the program's memory,
// valid until the memory grows.
val picturePixels(int picture) {
    const core::PixelBuffer& pixels =
        balance::pictures::pixels(static_cast<core::Picture>(picture));
    return val(emscripten::typed_memory_view(pixels.pixels().size(), pixels.pixels().data()));
}

// How many pictures there are; they are numbered from 1 (0 is no picture).
int pictureCount() {
    return static_cast<int>(core::kPictureCount);
}

// The program's memory in bytes, as the page's memory figures count it.
double memoryBytes() {
    constexpr double kWasmPageBytes = 65536;
    return static_cast<double>(__builtin_wasm_memory_size(0)) * kWasmPageBytes;
}

// How a text is read aloud: its spoken form in kana, for the page's speech.
std::string spokenForm(const std::string& text) {
    return reading::spokenForm(text);
}

// The text in pieces, [{base, reading}], with the reading of each piece's kanji in hiragana
// and "" for a piece without kanji; the bases joined give the text back.
val furigana(const std::string& text) {
    val out = val::array();
    for (const reading::RubySegment& segment : reading::furigana(text)) {
        val item = val::object();
        item.set("base", segment.base);
        item.set("reading", segment.reading);
        out.call<void>("push", item);
    }
    return out;
}

}  // namespace web

EMSCRIPTEN_BINDINGS(toushiki) {
    emscripten::class_<web::Program>("Program")
        .constructor<>()
        .function("levels", &web::Program::levels)
        .function("ended", &web::Program::ended)
        .function("formId", &web::Program::formId)
        .function("describe", &web::Program::describe)
        .function("boxCount", &web::Program::boxCount)
        .function("boxRevision", &web::Program::boxRevision)
        .function("boxState", &web::Program::boxState)
        .function("click", &web::Program::click)
        .function("tick", &web::Program::tick)
        .function("playing", &web::Program::playing)
        .function("advance", &web::Program::advance)
        .function("shownPhase", &web::Program::shownPhase)
        .function("phaseStartMs", &web::Program::phaseStartMs)
        .function("phaseLengthMs", &web::Program::phaseLengthMs)
        .function("snapshot", &web::Program::snapshot);
    emscripten::function("pictureSize", &web::pictureSize);
    emscripten::function("picturePixels", &web::picturePixels);
    emscripten::function("pictureCount", &web::pictureCount);
    emscripten::function("memoryBytes", &web::memoryBytes);
    emscripten::function("spokenForm", &web::spokenForm);
    emscripten::function("furigana", &web::furigana);
}
