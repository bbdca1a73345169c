/*
 * Declares the balance screen as one rt::Screen that keeps every control as a public pointer,
 * along with counters for the two pans, the chosen operation and the slot grids inside the balance
 * box. Each click handler is named after its control. The private helpers take only what differs
 * between handlers: startMode takes a Mode, numberPress takes a Pan and a digit, and placeFruit
 * takes a Tilt drawing. keisan stores the operation as a raw number that mode() casts back to its
 * type.
 */
#pragma once

#include <QString>
#include <array>
#include <chrono>

#include "app/runtime/box.h"
#include "app/runtime/controls.h"
#include "app/runtime/screen.h"
#include "balance/balance_rules.h"

// The balance screen: four operations started from a balanced a = b, two keypads that change
// one pan each, the balance drawn level, left pan down or right pan down, and the read-out.
class Form2 : public rt::Screen {
    Q_OBJECT

  public:
    using Slots = std::array<rt::Box*, balance::kSlotsPerGrid>;

    // The settling animation runs this many phases, each kSettlingPhaseLength long, so a full run
    // takes 10 × 500 ms = 5000 ms.
    static constexpr int kSettlingPhases = 10;
    static constexpr std::chrono::milliseconds kSettlingPhaseLength{500};

    Form2();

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

    // Holds the operation as a plain number. mode() casts it to balance::Mode with no range check,
    // so only Mode values may be stored here.
    qint16 keisan = 0;
    qint16 hidari_kosu = 0;
    qint16 migi_kosu = 0;
    QString msg;

    rt::Button* Command25 = nullptr;
    rt::Button* Command24 = nullptr;
    rt::Button* Command23 = nullptr;
    rt::Button* Command22 = nullptr;
    rt::Box* Picture17 = nullptr;
    rt::Box* Picture16 = nullptr;
    rt::Box* Picture15 = nullptr;
    rt::Button* Command21 = nullptr;
    rt::Box* Picture14 = nullptr;
    rt::Button* Command20 = nullptr;
    rt::Button* Command19 = nullptr;
    rt::Button* Command18 = nullptr;
    rt::Button* Command17 = nullptr;
    rt::Button* Command16 = nullptr;
    rt::Button* Command15 = nullptr;
    rt::Button* Command14 = nullptr;
    rt::Button* Command13 = nullptr;
    rt::Button* Command12 = nullptr;
    rt::Button* Command11 = nullptr;
    rt::Button* Command10 = nullptr;
    rt::Button* Command9 = nullptr;
    rt::Button* Command8 = nullptr;
    rt::Button* Command7 = nullptr;
    rt::Button* Command6 = nullptr;
    rt::Button* Command5 = nullptr;
    rt::Button* Command4 = nullptr;
    rt::Button* Command3 = nullptr;
    rt::Button* Command2 = nullptr;
    rt::Button* Command1 = nullptr;
    rt::Box* Picture1 = nullptr;  // the balance box, element 0 of its control array
    rt::Shape* Shape2 = nullptr;
    std::array<rt::Label*, 2> Label1{};
    rt::Shape* Shape1 = nullptr;

    // Inside the balance box: the fruit slots and the image holders.
    rt::Box* Picture13 = nullptr;
    rt::Box* Picture12 = nullptr;
    // Each Slots array holds kSlotsPerGrid box pointers. grid() returns one of these arrays by
    // non-const reference, so callers change its slots in place.
    Slots Picture9{};
    Slots Picture8{};
    Slots Picture7{};
    Slots Picture6{};
    Slots Picture5{};
    Slots Picture4{};
    rt::Box* Picture2 = nullptr;
    rt::Box* Picture11 = nullptr;
    rt::Box* Picture3 = nullptr;
    rt::Box* Picture10 = nullptr;
    rt::Box* Picture18 = nullptr;
    rt::Box* Picture19 = nullptr;
    rt::Box* Picture20 = nullptr;

    // Turns a pan and a digit into a button pointer. The left keypad is Command3..Command11 and
    // the right keypad is Command12..Command20, nine buttons each.
    rt::Button* numberButton(balance::Pan pan, int digit) const;
    Slots& grid(balance::Grid which);

  private:
    void buildControls();
    void buildBalanceBox();
    void stackAndTab();
    void startMode(balance::Mode mode);
    void numberPress(balance::Pan pan, int n);
    void placeFruit(balance::Tilt drawing);
    // Returns a const reference, so the holder box must outlive every use of the result.
    const rt::Box& holderOf(balance::Fruit fruit) const;
    balance::Mode mode() const { return static_cast<balance::Mode>(keisan); }
};
