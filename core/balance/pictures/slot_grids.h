#pragma once

#include <array>
#include <cstddef>

#include "core/shared/twips.h"

namespace balance::pictures {

// The six grids of nine fruit slots inside the balance box, named after their control arrays.
enum class Grid { Picture4, Picture5, Picture6, Picture7, Picture8, Picture9 };

enum class PanSide { Left, Right };
enum class PanPosition { Level, Raised, Lowered };

inline constexpr int kGridCount = 6;
inline constexpr int kSlotsPerGrid = 9;
inline constexpr int kSlotsPerRow = 3;
// Neighbouring slots overlap by 15 twips.
inline constexpr int kSlotStepX = 600;
inline constexpr int kSlotStepY = 360;
inline constexpr int kSlotWidth = 615;
inline constexpr int kSlotHeight = 375;
// One slot of the level right grid is wider than the others.
inline constexpr Grid kWideSlotGrid = Grid::Picture5;
inline constexpr int kWideSlotIndex = 5;
inline constexpr int kWideSlotWidth = 735;

struct SlotGrid {
    PanSide pan;
    PanPosition position;
    int x0;  // slot 0, the bottom left one, in twips inside the balance box
    int y0;
};

inline constexpr std::array<SlotGrid, kGridCount> kSlotGrids{{
    {PanSide::Left, PanPosition::Level, 480, 3360},      // Picture4
    {PanSide::Right, PanPosition::Level, 5160, 3360},    // Picture5
    {PanSide::Left, PanPosition::Raised, 1200, 840},     // Picture6
    {PanSide::Right, PanPosition::Lowered, 4800, 5160},  // Picture7
    {PanSide::Left, PanPosition::Lowered, 960, 5160},    // Picture8
    {PanSide::Right, PanPosition::Raised, 4560, 840},    // Picture9
}};

constexpr const SlotGrid& slotGrid(Grid grid) {
    return kSlotGrids[static_cast<std::size_t>(grid)];
}

// Slots 0, 1, 2 form the bottom row from left to right, 6, 7, 8 the top row.
constexpr core::Twips slotPlace(Grid grid, int index) {
    const SlotGrid& g = slotGrid(grid);
    const bool wide = grid == kWideSlotGrid && index == kWideSlotIndex;
    return {g.x0 + kSlotStepX * (index % kSlotsPerRow), g.y0 - kSlotStepY * (index / kSlotsPerRow),
            wide ? kWideSlotWidth : kSlotWidth, kSlotHeight};
}

}  // namespace balance::pictures
