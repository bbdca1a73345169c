/*
 * Describes a balance scene in three lines: the left pan, the right pan, then the tilt that
 * tiltFor gives for the two counts. Text comes from the header's tables; a fruit or tilt missing
 * from them gives empty text.
 */
#include "core/balance/scene_words.h"

namespace balance {

namespace {

constexpr int kDecimalBase = 10;

core::Text fruitName(Fruit fruit) {
    for (const FruitNameRow& row : kFruitNames) {
        if (row.fruit == fruit) {
            return row.name;
        }
    }
    return {};
}

// Row 0 is the left pan, row 1 the right.
std::string panLine(Mode mode, Pan pan, std::int16_t count) {
    const PanSceneRow& row = kPanScenes[pan == Pan::Left ? 0 : 1];
    if (count <= 0) {
        return std::string(row.empty);
    }
    const FruitRow& fruit = kFruit[static_cast<std::size_t>(mode)];
    std::string line(row.holds);
    line += fruitName(pan == Pan::Left ? fruit.left : fruit.right);
    line += fullWidthNumber(count);
    line += kCounter;
    return line;
}

core::Text tiltLine(Tilt tilt) {
    for (const TiltSceneRow& row : kTiltScenes) {
        if (row.tilt == tilt) {
            return row.words;
        }
    }
    return {};
}

}  // namespace

// Digits are made from the lowest up, each inserted in front; the do-while gives 0 one digit, and
// 305 builds 5, 05, 305.
std::string fullWidthNumber(int value) {
    if (value < 0) {
        return {};
    }
    std::string digits;
    do {
        digits.insert(0, digitCaption(value % kDecimalBase));
        value /= kDecimalBase;
    } while (value > 0);
    return digits;
}

std::string sceneInWords(Mode mode, std::int16_t left, std::int16_t right) {
    std::string out = panLine(mode, Pan::Left, left);
    out += '\n';
    out += panLine(mode, Pan::Right, right);
    out += '\n';
    out += tiltLine(tiltFor(left, right));
    return out;
}

}  // namespace balance
