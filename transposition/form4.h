#pragma once

#include <array>
#include <cstdint>

#include "app/runtime/box.h"
#include "app/runtime/controls.h"
#include "app/runtime/screen.h"
#include "transposition/examples.h"

class QKeyEvent;

// The transposition screen: three examples shown term by term, the property of equality that
// solves each, equation ①, the collected equation and what transposition is.
class Form4 : public rt::Screen {
    Q_OBJECT

  public:
    Form4();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

    // The example presented: 1, 2 or 3; 0 until the first is presented.
    std::int16_t reidai = 0;

    rt::Shape* Shape1;
    rt::Button* Command2;
    rt::Button* Command3;
    rt::Button* Command4;
    rt::Button* Command1;
    rt::Shape* Shape2;
    std::array<rt::Box*, transposition::kExampleRowBoxes> Picture1{};
    rt::Button* Command5;
    rt::Box* Picture2;
    rt::Button* Command6;
    std::array<rt::Box*, transposition::kIntermediateRowBoxes> Picture3{};
    rt::Button* Command7;
    std::array<rt::Box*, transposition::kCollectedRowBoxes> Picture4{};
    rt::Button* Command8;
    rt::Box* Picture5;

  protected:
    // Esc presses Command8 wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void presentExample(std::int16_t n);
};
