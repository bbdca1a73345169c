#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/shared/form.h"
#include "core/transposition/examples.h"

namespace transposition {

// The transposition screen: three examples shown term by term, the property of equality that
// solves each, equation ①, the collected equation and what transposition is.
class Form4 final : public core::Form {
  public:
    explicit Form4(core::Shell& shell);

    // The example presented: 1, 2 or 3; 0 until the first is presented.
    std::int16_t reidaiValue() const { return reidai; }

  private:
    template <std::size_t N>
    using BoxRow = std::array<core::Box*, N>;

    template <std::size_t N>
    BoxRow<N> boxRow(core::Text name);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

    void presentExample(std::int16_t n);

    std::int16_t reidai = 0;

    BoxRow<kExampleRowBoxes> Picture1;
    core::Box& Picture2;
    BoxRow<kIntermediateRowBoxes> Picture3;
    BoxRow<kCollectedRowBoxes> Picture4;
    core::Box& Picture5;
};

}  // namespace transposition
