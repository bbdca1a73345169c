#include "tests/core/reading/translation_keys.h"

#include <set>
#include <string>
#include <utility>

#include "core/menu/lessons.h"
#include "core/shared/services.h"
#include "tests/core/support/fakes.h"
#include "tests/core/support/lesson_routes.h"

namespace testsupport {

namespace {

// Texts the screens show outside the routes' messages: the menu's title, and the balance in
// words, a text alternative of its picture, line by line (a pan's fruit, or nothing; the tilt).
const reading::TranslationKey kOtherTexts[]{
    {std::string(reading::kScreenContext), "等式の性質を考えよう", "menu: its title",
     "等式の性質を考えよう", true},
    {"", "左の皿にスイカ{n}個。", "balance: its picture in words", "左の皿にスイカ２個。", false},
    {"", "左の皿には何ものっていません。", "balance: its picture in words",
     "左の皿には何ものっていません。", false},
    {"", "右の皿にスイカ{n}個。", "balance: its picture in words", "右の皿にスイカ２個。", false},
    {"", "右の皿にメロン{n}個。", "balance: its picture in words", "右の皿にメロン２個。", false},
    {"", "右の皿には何ものっていません。", "balance: its picture in words",
     "右の皿には何ものっていません。", false},
    {"", "つりあっています。", "balance: its picture in words", "つりあっています。", false},
    {"", "左が下がっています。", "balance: its picture in words", "左が下がっています。", false},
    {"", "右が下がっています。", "balance: its picture in words", "右が下がっています。", false},
};

}  // namespace

std::vector<reading::TranslationKey> everyTranslationKey() {
    std::vector<reading::TranslationKey> out;
    std::set<std::pair<std::string, std::string>> seen;
    const auto add = [&](const core::Form& screen) {
        for (reading::TranslationKey& key : reading::translationKeys(screen)) {
            if (seen.emplace(key.context, key.key).second) {
                out.push_back(std::move(key));
            }
        }
    };
    {
        ManualClock clock;
        ScriptedRandom random;
        core::EmTextMetrics em;
        const core::ServicesOverride services{{&clock, &random, &em}};
        ScreenSession<> menu(Opened::First, &menu::makeMenu);
        add(menu.screen());
        // Each lesson as it opens, before any press (the balance's keypads before a mode).
        for (const core::Lesson lesson :
             {core::Lesson::Balance, core::Lesson::Blackboard, core::Lesson::Transposition}) {
            ScreenSession<> opened(Opened::Visited, [lesson](core::Shell& shell) {
                return menu::makeLesson(lesson, shell);
            });
            add(opened.screen());
        }
    }
    walkLessonRoutes([&](const core::Form& screen, const std::string&) { add(screen); });
    for (const reading::TranslationKey& key : kOtherTexts) {
        if (seen.emplace(key.context, key.key).second) {
            out.push_back(key);
        }
    }
    return out;
}

}  // namespace testsupport
