#include "tests/core/support/lesson_routes.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "core/balance/balance_rules.h"
#include "core/blackboard/answer_scripts.h"
#include "core/menu/lessons.h"
#include "core/shared/services.h"
#include "core/transposition/examples.h"
#include "tests/core/support/fakes.h"

namespace testsupport {

namespace {

using core::Text;

// One lesson visit, driven press by press, each state handed on.
class Visit {
  public:
    Visit(core::Lesson lesson, const ScreenSeen& seen, std::string where)
        : seen_(seen),
          where_(std::move(where)),
          session_(Opened::Visited,
                   [lesson](core::Shell& shell) { return menu::makeLesson(lesson, shell); }) {}

    void press(Text button) {
        core::Form& form = session_.screen();
        form.click(button);
        settle(form, clock_);
        where_ += ' ';
        where_ += button;
        seen_(form, where_);
    }

  private:
    const ScreenSeen& seen_;
    std::string where_;
    ManualClock clock_;
    ScriptedRandom random_;
    core::EmTextMetrics em_;
    core::ServicesOverride services_{{&clock_, &random_, &em_}};
    ScreenSession<> session_;
};

}  // namespace

void walkBalanceRoutes(const ScreenSeen& seen) {
    constexpr std::array<Text, balance::kModeCount> kStartButtons{"Command2", "Command22",
                                                                  "Command23", "Command24"};
    const auto numberButton = [](balance::Pan pan, int n) {
        constexpr int kFirstLeft = 3;
        constexpr int kFirstRight = 12;
        return "Command" +
               std::to_string((pan == balance::Pan::Left ? kFirstLeft : kFirstRight) + n - 1);
    };
    for (int m = 0; m < balance::kModeCount; ++m) {
        const auto mode = static_cast<balance::Mode>(m);
        std::map<std::pair<int, int>, std::vector<std::string>> reached;
        const int start = balance::modeRow(mode).startCount;
        std::deque<std::pair<int, int>> queue{{start, start}};
        reached[{start, start}] = {};
        while (!queue.empty()) {
            const auto [left, right] = queue.front();
            queue.pop_front();
            for (const balance::Pan pan : {balance::Pan::Left, balance::Pan::Right}) {
                for (int n = 1; n <= balance::kDigitCount; ++n) {
                    const int count = pan == balance::Pan::Left ? left : right;
                    const balance::PressResult result =
                        balance::press(mode, static_cast<std::int16_t>(count), n);
                    if (!result.accepted) {
                        continue;
                    }
                    const std::pair<int, int> next = pan == balance::Pan::Left
                                                         ? std::pair{int{result.count}, right}
                                                         : std::pair{left, int{result.count}};
                    if (reached.try_emplace(next, reached[{left, right}]).second) {
                        reached[next].push_back(numberButton(pan, n));
                        queue.push_back(next);
                    }
                }
            }
        }
        for (const auto& [counts, presses] : reached) {
            Visit visit(core::Lesson::Balance, seen, "balance");
            visit.press(kStartButtons[static_cast<std::size_t>(m)]);
            for (const std::string& button : presses) {
                visit.press(button);
            }
            visit.press("Command21");
            for (const balance::Pan pan : {balance::Pan::Left, balance::Pan::Right}) {
                for (int n = 1; n <= balance::kDigitCount; ++n) {
                    visit.press(numberButton(pan, n));
                }
            }
        }
    }
}

void walkBlackboardRoutes(const ScreenSeen& seen) {
    constexpr std::array<Text, blackboard::kProblemCount> kProblemButtons{
        "Command2", "Command3", "Command4", "Command5", "Command6", "Command16"};
    constexpr std::array<Text, blackboard::kOperandCount> kOperandButtons{"Command7", "Command8",
                                                                          "Command9", "Command10"};
    constexpr std::array<Text, blackboard::kOperationCount> kOperationButtons{
        "Command11", "Command12", "Command13", "Command14"};
    const auto run = [&](const std::vector<Text>& presses) {
        Visit visit(core::Lesson::Blackboard, seen, "blackboard");
        for (const Text button : presses) {
            visit.press(button);
        }
    };
    for (const Text operation : kOperationButtons) {
        run({operation});
        run({kProblemButtons[0], "Command15", operation});
        for (const Text problem : kProblemButtons) {
            run({problem, operation, operation, operation});
        }
    }
    for (const Text problem : kProblemButtons) {
        for (const Text operand1 : kOperandButtons) {
            for (const Text operation1 : kOperationButtons) {
                // A second operation with no new operand chosen after the first step.
                for (const Text operation : kOperationButtons) {
                    run({problem, operand1, operation1, operation});
                }
                for (const Text operand2 : kOperandButtons) {
                    for (const Text operation2 : kOperationButtons) {
                        run({problem, operand1, operation1, operand2, operation2, operation2});
                    }
                }
            }
        }
    }
}

void walkTranspositionRoutes(const ScreenSeen& seen) {
    constexpr std::array<Text, transposition::kExampleCount> kExampleButtons{"Command2", "Command3",
                                                                             "Command4"};
    std::array<Text, 4> steps{"Command5", "Command6", "Command7", "Command8"};
    {
        Visit visit(core::Lesson::Transposition, seen, "transposition");
        for (const Text step : steps) {
            visit.press(step);
        }
    }
    for (const Text example : kExampleButtons) {
        std::sort(steps.begin(), steps.end());
        do {
            Visit visit(core::Lesson::Transposition, seen, "transposition");
            visit.press(example);
            for (const Text step : steps) {
                visit.press(step);
            }
        } while (std::next_permutation(steps.begin(), steps.end()));
    }
}

void walkLessonRoutes(const ScreenSeen& seen) {
    walkBalanceRoutes(seen);
    walkBlackboardRoutes(seen);
    walkTranspositionRoutes(seen);
}

}  // namespace testsupport
