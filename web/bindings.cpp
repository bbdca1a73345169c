// The program as the page sees it: the open screens with their controls and records, input,
// timers and the timed phases, the pictures' pixels, and the values and enums that the page
// lays the screens out with.
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/menu/lessons.h"
#include "core/pictures/pictures.h"
#include "core/reading/messages.h"
#include "core/reading/news.h"
#include "core/reading/readings.h"
#include "core/reading/translations.h"
#include "core/shared/caption_lines.h"
#include "core/shared/form.h"
#include "core/shared/message_lines.h"
#include "core/shared/readable_colours.h"
#include "core/shared/services.h"
#include "core/shared/session.h"
#include "core/shared/visibility.h"

// Text widths come from the page, which measures with the faces it draws with.
// clang-format off
EM_JS(int, toushiki_measure_text, (const char* text, int length, int face, int pixels, int bold), {
    return Module["measureText"](UTF8ToString(text, length), face, pixels, !!bold);
});
// clang-format on

namespace web {

namespace {

using emscripten::val;

constexpr double kNanosecondsPerMillisecond = 1e6;

class PageTextMetrics final : public core::TextMetrics {
  public:
    int advanceTwips(core::Text text, const core::FontSpec& font) override {
        if (text.empty()) {
            return 0;
        }
        return core::toTwips(toushiki_measure_text(
            text.data(), static_cast<int>(text.size()), static_cast<int>(font.face),
            core::pointsToPixels(font.points), font.bold ? 1 : 0));
    }
};

core::Clock::Ticks ticksOf(double ms) {
    return core::Clock::Ticks(static_cast<long long>(ms * kNanosecondsPerMillisecond));
}

// A control's font as the page sets it: the face by its number in Face, and the size it is
// drawn at in pixels besides its points.
struct PageFont {
    int face = 0;
    double points = 0;
    int pixels = 0;
    bool bold = false;
};

PageFont fontOf(const core::FontSpec& font) {
    return {static_cast<int>(font.face), font.points, core::pointsToPixels(font.points), font.bold};
}

// A JS array of the items, each as `of` gives it.
template <class Items, class Of>
val arrayOf(const Items& items, Of of) {
    val out = val::array();
    for (const auto& item : items) {
        out.call<void>("push", of(item));
    }
    return out;
}

val linesOf(const std::vector<std::string>& lines) {
    return arrayOf(lines, [](const std::string& line) { return val(line); });
}

val refOf(const core::ControlRef& ref) {
    val out = val::array();
    out.call<void>("push", static_cast<int>(ref.kind), ref.index);
    return out;
}

val refsOf(const std::vector<core::ControlRef>& refs) {
    return arrayOf(refs, refOf);
}

double millisecondsOf(core::Clock::Ticks ticks) {
    return static_cast<double>(ticks.count()) / kNanosecondsPerMillisecond;
}

val idsOf(const std::vector<core::ScreenId>& ids) {
    return arrayOf(ids, [](core::ScreenId id) { return val(static_cast<double>(id)); });
}

// A piece of a text, {base, reading}, with the reading of its kanji in hiragana and "" for a
// piece without kanji.
val segmentOf(const reading::RubySegment& segment) {
    val out = val::object();
    out.set("base", segment.base);
    out.set("reading", segment.reading);
    return out;
}

// A text as the support panel shows and reads it: {text, spoken, furigana}.
val wordsOf(const reading::Words& words) {
    val out = val::object();
    out.set("text", words.text);
    out.set("spoken", words.spoken);
    out.set("furigana", arrayOf(words.furigana, segmentOf));
    return out;
}

// A line of a message: {text, spoken, furigana, translation: {text, spoken, furigana} | null}.
val lineOf(const reading::Line& line) {
    val out = wordsOf(line);
    out.set("translation", line.translation ? wordsOf(*line.translation) : val::null());
    return out;
}

val messageOf(const reading::Message& message) {
    val out = val::object();
    out.set("key", message.key);
    out.set("lines", arrayOf(message.lines, lineOf));
    return out;
}

val messageChangeOf(const core::MessageChange& message) {
    val out = val::object();
    out.set("key", message.key);
    out.set("firstNew", message.firstNew);
    return out;
}

// The groups screen readers meet: [{members: [ref], namedBy: [ref]}].
val groupsOf(const core::Form& form) {
    val out = val::array();
    for (const core::ControlGroup& group : form.groups()) {
        val item = val::object();
        item.set("members", refsOf(group.members));
        item.set("namedBy", refsOf(group.namedBy));
        out.call<void>("push", item);
    }
    return out;
}

}  // namespace

// The running program, as the page sees it: the session of the core, its screens by id, and
// times in the page's milliseconds. The page draws what changes() lists after each input; the
// shapes it reads are written down in src/wire.js. A screen that is no longer open is described
// as null and takes no input. A new Program starts everything afresh, the random series
// included, and its first changes() lists the first screen as opened.
class Program final {
  public:
    Program() : services_({nullptr, &random_, &metrics_}), session_(menu::programScreens()) {
        changes_ = session_.start();
    }

    val describe(core::ScreenId screen) const {
        const core::Form* open = session_.find(screen);
        if (open == nullptr) {
            return val::null();
        }
        const core::Form& form = *open;
        val out = val::object();
        out.set("caption", std::string(form.caption()));
        out.set("back", form.back());
        val buttons = val::array();
        for (const core::Button& b : form.buttons()) {
            val item = val::object();
            item.set("name", b.name);
            item.set("caption", std::string(b.caption));
            item.set("lines", linesOf(core::buttonLines(b, core::textMetrics())));
            item.set("place", b.place);
            item.set("font", fontOf(b.font));
            buttons.call<void>("push", item);
        }
        out.set("buttons", buttons);
        val labels = val::array();
        for (const core::Label& l : form.labels()) {
            val item = val::object();
            item.set("name", l.name);
            item.set("caption", std::string(l.caption));
            item.set("lines", linesOf(core::labelLines(l, core::textMetrics())));
            item.set("place", l.place);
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
            item.set("place", b.place());
            item.set("font", fontOf(b.style().font));
            item.set("back", b.style().back);
            item.set("border", static_cast<int>(b.style().border));
            item.set("innerWidth", b.innerWidthTwips());
            item.set("innerHeight", b.innerHeightTwips());
            item.set("announced", b.role().announced);
            boxes.call<void>("push", item);
        }
        out.set("boxes", boxes);
        val shapes = val::array();
        for (const core::Shape& s : form.shapes()) {
            val item = val::object();
            item.set("name", s.name);
            item.set("place", s.place);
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
        out.set("tabStops", refsOf(core::seenTabOrder(form)));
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
        out.set("groups", groupsOf(form));
        return out;
    }

    // What a box shows: its picture and its runs of text, with the text line by line, and its
    // picture in words ("" for none); null for a box of no open screen.
    val boxState(core::ScreenId screen, int box) const {
        const core::Form* form = session_.find(screen);
        if (form == nullptr || box < 0 || static_cast<std::size_t>(box) >= form->boxes().size()) {
            return val::null();
        }
        const core::Box& b = form->boxes()[static_cast<std::size_t>(box)];
        val out = val::object();
        out.set("picture", static_cast<int>(b.picture()));
        out.set("text", b.allText());
        out.set("description", core::textAlternative(b));
        val runs = val::array();
        for (const core::TextRun& run : b.runs()) {
            val item = val::object();
            item.set("text", run.text);
            item.set("x", run.x);
            item.set("y", run.y);
            item.set("rgb", run.rgb);
            item.set("pixels", core::pointsToPixels(run.points));
            item.set("bold", run.bold);
            item.set("row", run.row());
            runs.call<void>("push", item);
        }
        out.set("runs", runs);
        return out;
    }

    // The screen's messages in reading order, [{key, lines: [{text, spoken, furigana,
    // translation}]}], as the support panel shows and reads them, each line with its translation
    // into the language the tag names (none for "" or a tag of no language); null for a screen
    // that is not open.
    val messages(core::ScreenId screen, const std::string& language) const {
        const core::Form* form = session_.find(screen);
        if (form == nullptr) {
            return val::null();
        }
        return arrayOf(reading::messages(*form, reading::languageOfTag(language)), messageOf);
    }

    // Input reaches the screen on top only; timers keep running under a lesson, as they do
    // on the desktop. Input that comes while phases play waits in the core and runs after them.
    void click(core::ScreenId screen, int button, double nowMs) {
        changes_.merge(session_.click(screen, button, ticksOf(nowMs)));
    }
    void key(core::ScreenId screen, core::Key key, double nowMs) {
        changes_.merge(session_.key(screen, key, ticksOf(nowMs)));
    }
    void tick(core::ScreenId screen, int timer, double nowMs) {
        changes_.merge(session_.tick(screen, timer, ticksOf(nowMs)));
    }
    // The screen and every screen above it close; the first screen closing ends the program.
    void close(core::ScreenId screen) { changes_.merge(session_.close(screen)); }

    // Shows the phase due at nowMs, or ends the phases once the last one has had its time.
    void advance(double nowMs) { changes_.merge(session_.advance(ticksOf(nowMs))); }

    // What the input since the last call changed: {opened, closed: [screen id], contents:
    // [{screen, boxes: [box index], messages: [{key, firstNew}]}], nextDue, phase: {shown, due}
    // or null, ended, news: [{text, spoken}]}. nextDue and phase.due are in the page's
    // milliseconds; nextDue is Infinity while no phases play. news is what a screen reader
    // announces, in reading order (reading::news).
    val changes() {
        const core::Changes changes = std::exchange(changes_, {});
        val out = val::object();
        out.set("opened", idsOf(changes.opened));
        out.set("closed", idsOf(changes.closed));
        val contents = val::array();
        for (const core::ScreenContents& screen : changes.contents) {
            val item = val::object();
            item.set("screen", static_cast<double>(screen.screen));
            val boxes = val::array();
            for (const int box : screen.boxes) {
                boxes.call<void>("push", box);
            }
            item.set("boxes", boxes);
            item.set("messages", arrayOf(screen.messages, messageChangeOf));
            contents.call<void>("push", item);
        }
        out.set("contents", contents);
        const auto nextDue = session_.nextDue();
        out.set("nextDue",
                nextDue ? millisecondsOf(*nextDue) : std::numeric_limits<double>::infinity());
        const auto shownDue = session_.shownDue();
        if (shownDue) {
            val phase = val::object();
            phase.set("shown", session_.shownPhase());
            phase.set("due", millisecondsOf(*shownDue));
            out.set("phase", phase);
        } else {
            out.set("phase", val::null());
        }
        out.set("ended", changes.ended);
        val news = val::array();
        for (const reading::Words& line : reading::news(session_, changes)) {
            val item = val::object();
            item.set("text", line.text);
            item.set("spoken", line.spoken);
            news.call<void>("push", item);
        }
        out.set("news", news);
        return out;
    }

    // The open screens as the core holds them, for checking the page against.
    val snapshot() const {
        val out = val::array();
        for (int level = 0; level < session_.levels(); ++level) {
            const core::Form& form = session_.screen(level);
            val item = val::object();
            item.set("id", static_cast<double>(session_.idAt(level)));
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

  private:
    core::SeriesRandom random_;
    PageTextMetrics metrics_;
    core::ServicesOverride services_;
    core::Session session_;
    core::Changes changes_;
};

val pictureSize(int picture) {
    const core::PixelBuffer& pixels = pictures::pixels(static_cast<core::Picture>(picture));
    val out = val::object();
    out.set("width", pixels.width());
    out.set("height", pixels.height());
    return out;
}

// The picture's pixels as 0xAARRGGBB words, row by row; a view into the program's memory,
// valid until the memory grows.
val picturePixels(int picture) {
    const core::PixelBuffer& pixels = pictures::pixels(static_cast<core::Picture>(picture));
    return val(emscripten::typed_memory_view(pixels.pixels().size(), pixels.pixels().data()));
}

// How many pictures there are; they are numbered from 1 (0 is no picture).
int pictureCount() {
    return static_cast<int>(pictures::count());
}

// The picture the build cuts the site's icons from (tools/assemble.mjs).
int iconPicture() {
    return static_cast<int>(pictures::icon());
}

// The program's memory in bytes, as the page's memory figures count it.
double memoryBytes() {
    constexpr double kWasmPageBytes = 65536;
    return static_cast<double>(__builtin_wasm_memory_size(0)) * kWasmPageBytes;
}

// How a text is read aloud: its spoken form in kana, as the support panel speaks it.
// 見やすい色: a colour of the stage as the readable palette draws it, as a text or as a
// background (core/shared/readable_colours.h).
double readableColour(double rgb, bool text) {
    const auto colour = core::kOpaque | static_cast<core::Rgb>(rgb);
    return static_cast<double>((text ? core::readableText(colour) : core::readableBack(colour)) &
                               ~core::kOpaque);
}

std::string spokenForm(const std::string& text) {
    return reading::spokenForm(text);
}

// The languages a message can be translated into, as the support panel offers them: [{tag,
// name, voices: [tag], noVoiceJapanese, noVoice}].
val languages() {
    return arrayOf(reading::kLanguages, [](const reading::LanguageName& language) {
        val out = val::object();
        out.set("tag", std::string(language.tag));
        out.set("name", std::string(language.name));
        out.set("voices", arrayOf(reading::voiceTags(language),
                                  [](std::string_view tag) { return val(std::string(tag)); }));
        out.set("noVoiceJapanese", std::string(language.noVoiceJapanese));
        out.set("noVoice", std::string(language.noVoice));
        return out;
    });
}

}  // namespace web

// What the page needs to know of the core besides the screens: the values it lays them out
// with, and the enums that name the numbers in a description. A description carries those
// numbers, not the enums' objects, so that it stays plain data: the menu's is written into the
// page as JSON when it is built (tools/assemble.mjs), with these values beside it.
EMSCRIPTEN_BINDINGS(toushiki_values) {
    emscripten::enum_<core::ControlKind>("ControlKind")
        .value("Button", core::ControlKind::Button)
        .value("Label", core::ControlKind::Label)
        .value("Box", core::ControlKind::Box)
        .value("Shape", core::ControlKind::Shape);
    emscripten::enum_<core::Face>("Face")
        .value("Gothic", core::Face::Gothic)
        .value("RoundGothic", core::Face::RoundGothic)
        .value("Default", core::Face::Default);
    emscripten::enum_<core::Border>("Border")
        .value("None", core::Border::None)
        .value("Sunken", core::Border::Sunken)
        .value("Single", core::Border::Single);
    emscripten::enum_<core::Key>("Key").value("Escape", core::Key::Escape);
    emscripten::constant("twipsPerPixel", core::kTwipsPerPixel);
    emscripten::constant("onWindow", core::kOnWindow);
    emscripten::constant("clientWidthPixels", core::toPixels(core::kClientWidthTwips));
    emscripten::constant("clientHeightPixels", core::toPixels(core::kClientHeightTwips));
    emscripten::constant("cornerRadiusShare", core::kCornerRadiusShare);
    emscripten::value_object<core::Twips>("Twips")
        .field("left", &core::Twips::left)
        .field("top", &core::Twips::top)
        .field("width", &core::Twips::width)
        .field("height", &core::Twips::height);
    emscripten::value_object<web::PageFont>("Font")
        .field("face", &web::PageFont::face)
        .field("points", &web::PageFont::points)
        .field("pixels", &web::PageFont::pixels)
        .field("bold", &web::PageFont::bold);
}

EMSCRIPTEN_BINDINGS(toushiki) {
    emscripten::class_<web::Program>("Program")
        .constructor<>()
        .function("describe", &web::Program::describe)
        .function("boxState", &web::Program::boxState)
        .function("messages", &web::Program::messages)
        .function("click", &web::Program::click)
        .function("key", &web::Program::key)
        .function("tick", &web::Program::tick)
        .function("close", &web::Program::close)
        .function("advance", &web::Program::advance)
        .function("changes", &web::Program::changes)
        .function("snapshot", &web::Program::snapshot);
    emscripten::function("pictureSize", &web::pictureSize);
    emscripten::function("picturePixels", &web::picturePixels);
    emscripten::function("pictureCount", &web::pictureCount);
    emscripten::function("iconPicture", &web::iconPicture);
    emscripten::value_object<pictures::Area>("Area")
        .field("left", &pictures::Area::left)
        .field("top", &pictures::Area::top)
        .field("width", &pictures::Area::width)
        .field("height", &pictures::Area::height);
    emscripten::function("iconArea", &pictures::iconArea);
    emscripten::constant("iconCornerShare", pictures::kIconCornerShare);
    emscripten::function("memoryBytes", &web::memoryBytes);
    emscripten::function("spokenForm", &web::spokenForm);
    emscripten::function("readableColour", &web::readableColour);
    emscripten::function("languages", &web::languages);
}
