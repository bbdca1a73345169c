#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/shared/form.h"
#include "core/shared/layout.h"

namespace sample {

inline constexpr int kPhaseCount = 4;
inline constexpr std::chrono::milliseconds kPhaseLength{500};
inline constexpr int kTimer1IntervalMs = 1000;

// A label row that a layout table gives a tab index; labels take no focus all the same.
constexpr core::LayoutRow withTabIndex(core::LayoutRow row, int tabIndex) {
    row.control.tabIndex = tabIndex;
    return row;
}

inline constexpr core::FontSpec kFont{core::Face::Gothic, 12, false};
inline constexpr core::Rgb kBack = core::kWhite;
inline constexpr core::Rgb kFore = core::kBlack;

// Tab indexes run against the layout order, and Command1 is neither first in the layout nor
// first in the tab order.
// clang-format off
inline constexpr std::array kLayout{
    withTabIndex(core::label("Label1", "見出し", {120, 120, 4000, 600}, kFont, kBack, kFore, true), 8),
    core::button("Command2", "二", {120, 900, 1500, 600}, kFont, 3),
    core::shape("Shape1", {0, 0, 6000, 3000}, core::ShapeKind::Rectangle, kBack, kFore, 1),
    core::box("Picture1", {2000, 900, 3000, 2000}, kFont, kBack, kFore, core::Border::Sunken, 1),
    core::element(core::box("Picture9", {6000, 0, 615, 375}, kFont, kBack, kFore, core::Border::None, 5), 0),
    core::element(core::box("Picture9", {6000, 375, 615, 375}, kFont, kBack, kFore, core::Border::None, 6), 1),
    core::element(core::box("Picture9", {6000, 750, 615, 375}, kFont, kBack, kFore, core::Border::None, 7), 2),
    core::element(core::box("Picture9", {6000, 1125, 615, 375}, kFont, kBack, kFore, core::Border::None, 2), 3),
    core::inside("Picture1", core::label("Label2", "中", {0, 0, 900, 300}, kFont, kBack, kFore)),
    core::inside("Picture1", core::button("Command3", "三", {0, 300, 900, 300}, kFont, 0)),
    core::inside("Picture1", core::shape("Shape2", {0, 600, 900, 300}, core::ShapeKind::RoundedRectangle, kBack, kFore, 2)),
    core::inside("Picture1", core::box("Picture2", {0, 900, 900, 300}, kFont, kBack, kFore, core::Border::None, -1)),
    core::button("Command1", "一", {120, 1800, 1500, 600}, kFont, 4),
};
// clang-format on

// A small screen whose handlers write down what they do: Command2 starts timed phases and
// leaves a step for after them, Command3 leaves a step for after phases that are not there.
class SampleForm final : public core::Form {
  public:
    explicit SampleForm(core::Shell& shell)
        : core::Form("試験", kBack, kLayout, shell), Picture1(boxNamed("Picture1")) {
        onClick("Command1", &SampleForm::Command1_Click);
        onClick("Command2", &SampleForm::Command2_Click);
        onClick("Command3", &SampleForm::Command3_Click);
        onTimer("Timer1", kTimer1IntervalMs, &SampleForm::Timer1_Timer);
        setCancelButton("Command1");
    }

    const std::vector<std::string>& log() const { return log_; }

  private:
    void Command1_Click() { log_.push_back("Command1"); }
    void Command2_Click() {
        log_.push_back("Command2");
        startPhases(kPhaseCount, kPhaseLength, [this](int phase) {
            log_.push_back("phase " + std::to_string(phase));
            Picture1.print("＊");
        });
        afterPhases([this] { log_.push_back("Command2 after"); });
    }
    void Command3_Click() {
        log_.push_back("Command3");
        afterPhases([this] { log_.push_back("Command3 after"); });
    }
    void Timer1_Timer() { log_.push_back("Timer1"); }

    core::Box& Picture1;
    std::vector<std::string> log_;
};

}  // namespace sample
