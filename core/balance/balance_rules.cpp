/*
 * Applies the balance tables of the header. A number press checks the digit and the mode's limit
 * to give a pan's new count. Refusal and success texts are looked up by mode, pan and digit. The
 * counts then become fruit slots, a tilt, the slot grids for that tilt and a read-out line. No
 * function keeps state: the caller holds both counts and passes them back on each call.
 */
#include "core/balance/balance_rules.h"

#include <cstdio>

namespace balance {

namespace {

// Digits of a single-precision number, enough to write any float exactly as it reads.
constexpr int kSingleDigits = 7;

// The order matches the relation columns of ReadOutRow, which readOut indexes by this value.
enum Relation { Greater, Smaller, Equal };

// The tables hold one row per mode in the enum's order, 0 to 3, so the mode's value is its row
// index.
std::size_t at(Mode mode) {
    return static_cast<std::size_t>(mode);
}

PressResult accepted(int count) {
    return {true, static_cast<std::int16_t>(count)};
}
PressResult refused(std::int16_t count) {
    return {false, count};
}

// Returns nullptr for a digit outside 1 to 9, which refusal turns into kNeverRefused.
const RefusalRow* refusalRow(Pan pan, int n) {
    for (const RefusalRow& row : kRefusals) {
        if (row.pan == pan && row.n == n) {
            return &row;
        }
    }
    return nullptr;
}

// What the read-out tells of one side: fruit put on or taken away, the factor or the divisor.
double sideNumber(Mode mode, std::int16_t count) {
    switch (mode) {
        case Mode::Subtract:
            // With the start count of 9 and a count of 6, the read-out shows 3 taken away.
            return modeRow(Mode::Subtract).startCount - count;
        case Mode::Divide:
            // Worked in single precision; with the counts a divide mode allows it is whole.
            return static_cast<float>(modeRow(Mode::Divide).startCount) / static_cast<float>(count);
        case Mode::Add:
        case Mode::Multiply:
            break;
    }
    return count;
}

}  // namespace

const ModeRow& modeRow(Mode mode) {
    return kModes[at(mode)];
}

PressResult press(Mode mode, std::int16_t count, int n) {
    // A digit outside 1 to 9 is refused in every mode, and the count is kept.
    if (n < 1 || n > kDigitCount) {
        return refused(count);
    }
    switch (mode) {
        case Mode::Add:
            // Count 7 and press 3 gives 10, over kMostFruit, so the press is refused and 7 is
            // kept.
            return count + n <= kMostFruit ? accepted(count + n) : refused(count);
        case Mode::Subtract:
            return count - n >= 0 ? accepted(count - n) : refused(count);
        case Mode::Multiply:
            return count * n <= kMostFruit ? accepted(count * n) : refused(count);
        case Mode::Divide:
            // Count 8 and press 3 leaves remainder 2 and is refused; press 2 gives 4.
            return count % n == 0 ? accepted(count / n) : refused(count);
    }
    return refused(count);
}

core::Text refusal(Mode mode, Pan pan, int n) {
    const RefusalRow* row = refusalRow(pan, n);
    return row != nullptr ? row->byMode[at(mode)] : kNeverRefused;
}

core::Text successText(Mode mode, Pan pan, int n) {
    // The left add-mode "１" is the only button with its own success text.
    if (mode == Mode::Add && pan == Pan::Left && n == 1) {
        return kAddLeftOneSuccess;
    }
    return modeRow(mode).startText;
}

PanFruit placement(Mode mode, Pan pan, std::int16_t count) {
    const FruitRow& row = kFruit[at(mode)];
    const Fruit fruit = pan == Pan::Left ? row.left : row.right;
    const Fruit grey = pan == Pan::Left ? row.leftGrey : row.rightGrey;
    PanFruit out{};
    // In the subtract mode a count of 6 shows fruit in slots 0 to 5 and grey fruit in slots 6 to
    // 8; any later slots are blank.
    for (int slot = 0; slot < kSlotsPerGrid; ++slot) {
        Fruit shown = Fruit::None;
        if (slot < count) {
            shown = fruit;
        } else if (slot < row.greyEnd) {
            shown = grey;
        }
        out[static_cast<std::size_t>(slot)] = shown;
    }
    return out;
}

// The pan with more fruit hangs lower, so a heavier left pan raises the right one.
Tilt tiltFor(std::int16_t left, std::int16_t right) {
    if (left > right) {
        return Tilt::RightUp;
    }
    if (right > left) {
        return Tilt::LeftUp;
    }
    return Tilt::Level;
}

GridPair gridsFor(Tilt tilt) {
    // A grid's value is its row's index in pictures::kSlotGrids; if no row matches, Picture4 is
    // returned, and Picture4 and Picture5 are the pair when no tilt row matches.
    const auto grid = [](pictures::PanSide side, PanPosition position) {
        for (std::size_t i = 0; i < pictures::kSlotGrids.size(); ++i) {
            const pictures::SlotGrid& row = pictures::kSlotGrids[i];
            if (row.pan == side && row.position == position) {
                return static_cast<Grid>(i);
            }
        }
        return Grid::Picture4;
    };
    for (const TiltRow& row : kTilts) {
        if (row.tilt == tilt) {
            return {grid(pictures::PanSide::Left, row.left),
                    grid(pictures::PanSide::Right, row.right)};
        }
    }
    return {Grid::Picture4, Grid::Picture5};
}

ReadOut readOut(Mode mode, std::int16_t left, std::int16_t right) {
    const ReadOutRow& row = kReadOuts[at(mode)];
    const Relation relation = left > right ? Greater : (left < right ? Smaller : Equal);
    // In the add mode, counts 3 and 2 give "a + " and then " 3 >  b +  2".
    return {std::string(row.first),
            formatNumber(sideNumber(mode, left)) +
                std::string(row.relation[static_cast<std::size_t>(relation)]) +
                formatNumber(sideNumber(mode, right))};
}

std::string formatNumber(double value) {
    constexpr std::size_t kRoom = 32;
    std::array<char, kRoom> digits{};
    std::snprintf(digits.data(), digits.size(), "%.*g", kSingleDigits, value);
    // %.7g drops a zero fraction, so 4.0 prints as "4". A negative value keeps its minus sign, and
    // any other value gains a leading space.
    return value < 0 ? std::string(digits.data()) : ' ' + std::string(digits.data());
}

}  // namespace balance
