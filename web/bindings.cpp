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
#include <numeric>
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

// The records the page reads. Each is a plain struct that embind turns into a plain object with
// the same fields (value_object, registered at the end of this file), and every array in them
// is a plain JS array (arrayOf): src/wire.js writes each record down field by field, and
// tests/web/wire.test.mjs holds the two to each other.

// A control's font as the page sets it: the face by its number in Face, and the size it is
// drawn at in pixels besides its points.
struct PageFont {
    int face = 0;
    double points = 0;
    int pixels = 0;
    bool bold = false;
};

// A control, [kind, index]: its ControlKind's number and its index among the controls of that
// kind.
struct PageRef {
    int kind = 0;
    int index = 0;
};

struct ButtonDescription {
    std::string name;
    std::string caption;
    val lines = val::array();
    core::Twips place;
    PageFont font;
};

// `bordered`: a label has a single one-pixel border or none.
struct LabelDescription {
    std::string name;
    std::string caption;
    val lines = val::array();
    core::Twips place;
    PageFont font;
    core::Rgb back = 0;
    core::Rgb fore = 0;
    bool bordered = false;
};

// `borderStyle`: a box's border, by its number in Border.
struct BoxDescription {
    std::string name;
    core::Twips place;
    PageFont font;
    core::Rgb back = 0;
    int borderStyle = 0;
    int innerWidth = 0;
    int innerHeight = 0;
    bool announced = false;
};

// `borderColour`: a shape's border is always drawn, `borderWidth` pixels wide.
struct ShapeDescription {
    std::string name;
    core::Twips place;
    bool rounded = false;
    core::Rgb fill = 0;
    core::Rgb borderColour = 0;
    int borderWidth = 0;
};

struct GroupDescription {
    val members = val::array();
    val namedBy = val::array();
};

struct Description {
    std::string caption;
    core::Rgb back = 0;
    val buttons = val::array();
    val labels = val::array();
    val boxes = val::array();
    val shapes = val::array();
    val stacking = val::object();
    val tabOrder = val::array();
    val tabStops = val::array();  // the tab order without the controls no one can see
    PageRef focusAtOpen;
    int cancelButton = -1;
    val timers = val::array();
    val groups = val::array();
    val keypads = val::array();
};

struct TextRun {
    std::string text;
    int x = 0;
    int y = 0;
    core::Rgb rgb = 0;
    int pixels = 0;
    bool bold = false;
    int row = 0;
};

struct BoxState {
    int picture = 0;
    std::string text;
    std::string description;  // its picture in words, "" for none
    val runs = val::array();
};

struct ScreenContents {
    double screen = 0;
    val boxes = val::array();
    val messages = val::array();
};

struct Phase {
    int shown = 0;
    double due = 0;
};

struct ChangeList {
    val opened = val::array();
    val closed = val::array();
    val contents = val::array();
    double nextDue = 0;
    val phase = val::null();
    bool ended = false;
    val news = val::array();
};

// A line a screen reader announces: as shown, and as spoken.
struct NewsLine {
    std::string text;
    std::string spoken;
};

struct Words {
    std::string text;
    std::string spoken;
    val furigana = val::array();
};

struct MessageLine {
    std::string text;
    std::string spoken;
    val furigana = val::array();
    std::string kind;  // "text" or "equation"
    val translation = val::null();
};

struct Caption {
    std::string text;
    std::string spoken;
    val furigana = val::array();
    val translation = val::null();
};

struct Message {
    std::string key;
    val lines = val::array();
};

struct Language {
    std::string tag;
    std::string name;
    val voices = val::array();
    std::string noVoiceJapanese;
    std::string noVoice;
};

struct SnapshotBox {
    std::string name;
    std::string text;
    int picture = 0;
};

struct SnapshotScreen {
    double id = 0;
    std::string caption;
    val boxes = val::array();
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

PageFont fontOf(const core::FontSpec& font) {
    return {static_cast<int>(font.face), font.points, core::pointsToPixels(font.points), font.bold};
}

// A JS array of the items, each as `of` gives it; without `of`, each as embind converts it.
template <class Items, class Of>
val arrayOf(const Items& items, Of of) {
    val out = val::array();
    for (const auto& item : items) {
        out.call<void>("push", val(of(item)));
    }
    return out;
}

template <class Items>
val arrayOf(const Items& items) {
    return arrayOf(items, [](const auto& item) { return item; });
}

PageRef refOf(const core::ControlRef& ref) {
    return {static_cast<int>(ref.kind), ref.index};
}

val refsOf(const std::vector<core::ControlRef>& refs) {
    return arrayOf(refs, refOf);
}

double millisecondsOf(core::Clock::Ticks ticks) {
    return static_cast<double>(ticks.count()) / kNanosecondsPerMillisecond;
}

val idsOf(const std::vector<core::ScreenId>& ids) {
    return arrayOf(ids, [](core::ScreenId id) { return static_cast<double>(id); });
}

// A text as the support panel shows and reads it.
Words wordsOf(const reading::Words& words) {
    return {words.text, words.spoken, arrayOf(words.furigana)};
}

// A line of a message: an equation has no translation in any language; a text has one wherever a
// language was asked for, unless the PO files lack it, which the core's tests name.
MessageLine lineOf(const reading::Line& line) {
    return {line.text,
            line.spoken,
            arrayOf(line.furigana),
            std::string(line.kind == reading::Line::Kind::Equation ? "equation" : "text"),
            line.translation ? val(wordsOf(*line.translation)) : val::null()};
}

// A button's caption or a screen's name, with its translation.
Caption captionOf(const reading::Caption& caption) {
    return {caption.text.text, caption.text.spoken, arrayOf(caption.text.furigana),
            caption.translation ? val(wordsOf(*caption.translation)) : val::null()};
}

Message messageOf(const reading::Message& message) {
    return {message.key, arrayOf(message.lines, lineOf)};
}

ButtonDescription buttonOf(const core::Button& b) {
    return {b.name, std::string(b.caption), arrayOf(core::buttonLines(b, core::textMetrics())),
            b.place, fontOf(b.font)};
}

LabelDescription labelOf(const core::Label& l) {
    return {l.name,       std::string(l.caption), arrayOf(core::labelLines(l, core::textMetrics())),
            l.place,      fontOf(l.style.font),   l.style.back,
            l.style.fore, l.style.border};
}

BoxDescription boxOf(const core::Box& b) {
    return {b.name(),
            b.place(),
            fontOf(b.style().font),
            b.style().back,
            static_cast<int>(b.style().border),
            b.innerWidthTwips(),
            b.innerHeightTwips(),
            b.role().announced};
}

ShapeDescription shapeOf(const core::Shape& s) {
    return {s.name,       s.place,        s.style.kind == core::ShapeKind::RoundedRectangle,
            s.style.fill, s.style.border, s.style.borderWidth};
}

// The groups screen readers meet.
GroupDescription groupOf(const core::ControlGroup& group) {
    return {refsOf(group.members), refsOf(group.namedBy)};
}

TextRun runOf(const core::TextRun& run) {
    return {run.text, run.x, run.y, run.rgb, core::pointsToPixels(run.points), run.bold, run.row()};
}

ScreenContents contentsOf(const core::ScreenContents& screen) {
    return {static_cast<double>(screen.screen), arrayOf(screen.boxes), arrayOf(screen.messages)};
}

NewsLine newsOf(const reading::Words& line) {
    return {line.text, line.spoken};
}

SnapshotBox snapshotOf(const core::Box& b) {
    return {b.name(), b.allText(), static_cast<int>(b.picture())};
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
        return val(
            Description{std::string(form.caption()), form.back(), arrayOf(form.buttons(), buttonOf),
                        arrayOf(form.labels(), labelOf), arrayOf(form.boxes(), boxOf),
                        arrayOf(form.shapes(), shapeOf), stacking, refsOf(form.tabOrder()),
                        refsOf(core::seenTabOrder(form)), refOf(form.focusAtOpen()),
                        form.cancelButton() ? *form.cancelButton() : -1, arrayOf(form.timers()),
                        arrayOf(form.groups(), groupOf), arrayOf(form.keypads(), refsOf)});
    }

    // What a box shows: its picture and its runs of text, with the text line by line, and its
    // picture in words ("" for none); null for a box of no open screen.
    val boxState(core::ScreenId screen, int box) const {
        const core::Form* form = session_.find(screen);
        if (form == nullptr || box < 0 || static_cast<std::size_t>(box) >= form->boxes().size()) {
            return val::null();
        }
        const core::Box& b = form->boxes()[static_cast<std::size_t>(box)];
        return val(BoxState{static_cast<int>(b.picture()), b.allText(), core::textAlternative(b),
                            arrayOf(b.runs(), runOf)});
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

    // The screen's buttons in tab order, each with its translation into the language the tag
    // names ([{text, spoken, furigana, translation}]; a keypad key as the sentence its keypad
    // reads around it); null for a screen that is not open.
    val buttonCaptions(core::ScreenId screen, const std::string& language) const {
        const core::Form* form = session_.find(screen);
        if (form == nullptr) {
            return val::null();
        }
        return arrayOf(reading::buttonCaptions(*form, reading::languageOfTag(language)), captionOf);
    }

    // The screen's name with its translation, {text, spoken, furigana, translation}; null for a
    // screen that is not open.
    val screenName(core::ScreenId screen, const std::string& language) const {
        const core::Form* form = session_.find(screen);
        if (form == nullptr) {
            return val::null();
        }
        return val(captionOf(reading::screenName(*form, reading::languageOfTag(language))));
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
    ChangeList changes() {
        const core::Changes changes = std::exchange(changes_, {});
        const auto nextDue = session_.nextDue();
        const auto shownDue = session_.shownDue();
        return {
            idsOf(changes.opened),
            idsOf(changes.closed),
            arrayOf(changes.contents, contentsOf),
            nextDue ? millisecondsOf(*nextDue) : std::numeric_limits<double>::infinity(),
            shownDue ? val(Phase{session_.shownPhase(), millisecondsOf(*shownDue)}) : val::null(),
            changes.ended,
            arrayOf(reading::news(session_, changes), newsOf)};
    }

    // The open screens as the core holds them, for checking the page against.
    val snapshot() const {
        std::vector<int> levels(static_cast<std::size_t>(session_.levels()));
        std::iota(levels.begin(), levels.end(), 0);
        return arrayOf(levels, [this](int level) {
            const core::Form& form = session_.screen(level);
            return SnapshotScreen{static_cast<double>(session_.idAt(level)),
                                  std::string(form.caption()), arrayOf(form.boxes(), snapshotOf)};
        });
    }

  private:
    core::SeriesRandom random_;
    PageTextMetrics metrics_;
    core::ServicesOverride services_;
    core::Session session_;
    core::Changes changes_;
};

PictureSize pictureSize(int picture) {
    const core::PixelBuffer& pixels = pictures::pixels(static_cast<core::Picture>(picture));
    return {pixels.width(), pixels.height()};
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
        return Language{std::string(language.tag), std::string(language.name),
                        arrayOf(reading::voiceTags(language),
                                [](std::string_view tag) { return std::string(tag); }),
                        std::string(language.noVoiceJapanese), std::string(language.noVoice)};
    });
}

// Japanese as the support panel reads it: {voices: [tag], noVoice}.
val japanese() {
    val out = val::object();
    out.set("voices", arrayOf(reading::voiceTags(reading::kJapanese.voices),
                              [](std::string_view tag) { return val(std::string(tag)); }));
    out.set("noVoice", std::string(reading::kJapanese.noVoice));
    return out;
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
}

// The records, field by field in the order src/wire.js writes them down.
EMSCRIPTEN_BINDINGS(toushiki_records) {
    using emscripten::value_array;
    using emscripten::value_object;
    using namespace web;
    value_object<core::Twips>("Place")
        .field("left", &core::Twips::left)
        .field("top", &core::Twips::top)
        .field("width", &core::Twips::width)
        .field("height", &core::Twips::height);
    value_object<PageFont>("Font")
        .field("face", &PageFont::face)
        .field("points", &PageFont::points)
        .field("pixels", &PageFont::pixels)
        .field("bold", &PageFont::bold);
    value_array<PageRef>("ControlRef").element(&PageRef::kind).element(&PageRef::index);
    value_object<ButtonDescription>("ButtonDescription")
        .field("name", &ButtonDescription::name)
        .field("caption", &ButtonDescription::caption)
        .field("lines", &ButtonDescription::lines)
        .field("place", &ButtonDescription::place)
        .field("font", &ButtonDescription::font);
    value_object<LabelDescription>("LabelDescription")
        .field("name", &LabelDescription::name)
        .field("caption", &LabelDescription::caption)
        .field("lines", &LabelDescription::lines)
        .field("place", &LabelDescription::place)
        .field("font", &LabelDescription::font)
        .field("back", &LabelDescription::back)
        .field("fore", &LabelDescription::fore)
        .field("bordered", &LabelDescription::bordered);
    value_object<BoxDescription>("BoxDescription")
        .field("name", &BoxDescription::name)
        .field("place", &BoxDescription::place)
        .field("font", &BoxDescription::font)
        .field("back", &BoxDescription::back)
        .field("borderStyle", &BoxDescription::borderStyle)
        .field("innerWidth", &BoxDescription::innerWidth)
        .field("innerHeight", &BoxDescription::innerHeight)
        .field("announced", &BoxDescription::announced);
    value_object<ShapeDescription>("ShapeDescription")
        .field("name", &ShapeDescription::name)
        .field("place", &ShapeDescription::place)
        .field("rounded", &ShapeDescription::rounded)
        .field("fill", &ShapeDescription::fill)
        .field("borderColour", &ShapeDescription::borderColour)
        .field("borderWidth", &ShapeDescription::borderWidth);
    value_object<core::TimerModel>("TimerDescription")
        .field("name", &core::TimerModel::name)
        .field("intervalMs", &core::TimerModel::intervalMs);
    value_object<GroupDescription>("GroupDescription")
        .field("members", &GroupDescription::members)
        .field("namedBy", &GroupDescription::namedBy);
    value_object<Description>("Description")
        .field("caption", &Description::caption)
        .field("back", &Description::back)
        .field("buttons", &Description::buttons)
        .field("labels", &Description::labels)
        .field("boxes", &Description::boxes)
        .field("shapes", &Description::shapes)
        .field("stacking", &Description::stacking)
        .field("tabOrder", &Description::tabOrder)
        .field("tabStops", &Description::tabStops)
        .field("focusAtOpen", &Description::focusAtOpen)
        .field("cancelButton", &Description::cancelButton)
        .field("timers", &Description::timers)
        .field("groups", &Description::groups)
        .field("keypads", &Description::keypads);
    value_object<TextRun>("TextRun")
        .field("text", &TextRun::text)
        .field("x", &TextRun::x)
        .field("y", &TextRun::y)
        .field("rgb", &TextRun::rgb)
        .field("pixels", &TextRun::pixels)
        .field("bold", &TextRun::bold)
        .field("row", &TextRun::row);
    value_object<BoxState>("BoxState")
        .field("picture", &BoxState::picture)
        .field("text", &BoxState::text)
        .field("description", &BoxState::description)
        .field("runs", &BoxState::runs);
    value_object<core::MessageChange>("MessageChange")
        .field("key", &core::MessageChange::key)
        .field("firstNew", &core::MessageChange::firstNew);
    value_object<ScreenContents>("ScreenContents")
        .field("screen", &ScreenContents::screen)
        .field("boxes", &ScreenContents::boxes)
        .field("messages", &ScreenContents::messages);
    value_object<Phase>("Phase").field("shown", &Phase::shown).field("due", &Phase::due);
    value_object<ChangeList>("ChangeList")
        .field("opened", &ChangeList::opened)
        .field("closed", &ChangeList::closed)
        .field("contents", &ChangeList::contents)
        .field("nextDue", &ChangeList::nextDue)
        .field("phase", &ChangeList::phase)
        .field("ended", &ChangeList::ended)
        .field("news", &ChangeList::news);
    value_object<NewsLine>("NewsLine")
        .field("text", &NewsLine::text)
        .field("spoken", &NewsLine::spoken);
    value_object<reading::RubySegment>("FuriganaPiece")
        .field("base", &reading::RubySegment::base)
        .field("reading", &reading::RubySegment::reading);
    value_object<Words>("Words")
        .field("text", &Words::text)
        .field("spoken", &Words::spoken)
        .field("furigana", &Words::furigana);
    value_object<MessageLine>("MessageLine")
        .field("text", &MessageLine::text)
        .field("spoken", &MessageLine::spoken)
        .field("furigana", &MessageLine::furigana)
        .field("kind", &MessageLine::kind)
        .field("translation", &MessageLine::translation);
    value_object<Caption>("Caption")
        .field("text", &Caption::text)
        .field("spoken", &Caption::spoken)
        .field("furigana", &Caption::furigana)
        .field("translation", &Caption::translation);
    value_object<Message>("Message").field("key", &Message::key).field("lines", &Message::lines);
    value_object<Language>("Language")
        .field("tag", &Language::tag)
        .field("name", &Language::name)
        .field("voices", &Language::voices)
        .field("noVoiceJapanese", &Language::noVoiceJapanese)
        .field("noVoice", &Language::noVoice);
    value_object<SnapshotBox>("SnapshotBox")
        .field("name", &SnapshotBox::name)
        .field("text", &SnapshotBox::text)
        .field("picture", &SnapshotBox::picture);
    value_object<SnapshotScreen>("SnapshotScreen")
        .field("id", &SnapshotScreen::id)
        .field("caption", &SnapshotScreen::caption)
        .field("boxes", &SnapshotScreen::boxes);
    value_object<PictureSize>("PictureSize")
        .field("width", &PictureSize::width)
        .field("height", &PictureSize::height);
    value_object<pictures::Area>("Area")
        .field("left", &pictures::Area::left)
        .field("top", &pictures::Area::top)
        .field("width", &pictures::Area::width)
        .field("height", &pictures::Area::height);
}

EMSCRIPTEN_BINDINGS(toushiki) {
    emscripten::class_<web::Program>("Program")
        .constructor<>()
        .function("describe", &web::Program::describe)
        .function("boxState", &web::Program::boxState)
        .function("messages", &web::Program::messages)
        .function("buttonCaptions", &web::Program::buttonCaptions)
        .function("screenName", &web::Program::screenName)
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
    emscripten::function("iconArea", &pictures::iconArea);
    emscripten::constant("iconCornerShare", pictures::kIconCornerShare);
    emscripten::function("memoryBytes", &web::memoryBytes);
    emscripten::function("spokenForm", &web::spokenForm);
    emscripten::function("readableColour", &web::readableColour);
    emscripten::function("languages", &web::languages);
    emscripten::function("japanese", &web::japanese);
}
