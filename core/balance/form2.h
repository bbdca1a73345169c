#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "core/balance/balance_rules.h"
#include "core/shared/form.h"

namespace balance {

// The balance screen: four operations started from a balanced a = b, two keypads that change
// one pan each, the balance drawn level, left pan down or right pan down, and the read-out.
class Form2 final : public core::Form {
  public:
    static constexpr int kSettlingPhases = 10;
    static constexpr std::chrono::milliseconds kSettlingPhaseLength{500};

    explicit Form2(core::Shell& shell);

    std::int16_t keisanValue() const { return keisan; }
    std::int16_t hidariKosuValue() const { return hidari_kosu; }
    std::int16_t migiKosuValue() const { return migi_kosu; }
    const std::string& msgValue() const { return msg; }

  private:
    using Slots = std::array<core::Box*, kSlotsPerGrid>;

    // Start buttons, back and quit.
    void Command2_Click();
    void Command22_Click();
    void Command23_Click();
    void Command24_Click();
    void Command1_Click();
    void Command25_Click();

    // Left keypad "１".."９".
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    // Right keypad "１".."９".
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();

    void Command21_Click();

    void syoukyo();
    void heikou();
    void tenbin_h();
    void migi_up();
    void hidari_up();
    void over_box();
    // The balance box's description: what it shows, in words.
    void describeScene();

    void startMode(Mode mode);
    void numberPress(Pan pan, int n);
    void placeFruit(Tilt drawing);
    Slots& grid(Grid which);
    const core::Box& holderOf(Fruit fruit) const;
    Mode mode() const { return static_cast<Mode>(keisan); }

    std::int16_t keisan = 0;
    std::int16_t hidari_kosu = 0;
    std::int16_t migi_kosu = 0;
    std::string msg;

    core::Box& Picture14;  // caption box
    core::Box& Picture15;  // read-out box
    core::Box& Picture16;  // left phrase box
    core::Box& Picture17;  // right phrase box
    core::Box& Picture1;   // the balance box
    // Inside the balance box: the image holders and the fruit slots.
    core::Box& Picture2;
    core::Box& Picture3;
    core::Box& Picture10;
    core::Box& Picture11;
    core::Box& Picture12;
    core::Box& Picture13;
    core::Box& Picture18;
    core::Box& Picture19;
    core::Box& Picture20;
    Slots Picture4{};
    Slots Picture5{};
    Slots Picture6{};
    Slots Picture7{};
    Slots Picture8{};
    Slots Picture9{};
};

}  // namespace balance
