/*
 * Checks the balance screen's pictures through balance::pictures::pixels. None yields an empty
 * buffer. Every other picture comes back non-empty and as the same buffer on each call. Each
 * picture's pixels must hash to a recorded fingerprint. The fingerprint folds in every byte of
 * every pixel in buffer order, so a changed colour or alpha byte, a moved pixel or a different
 * pixel count all change the hash.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/balance/pictures/balance_pictures.h"

namespace {

using namespace balance::pictures;  // the balance's pictures by name
using core::Picture;

// FNV-1a over every pixel's four bytes, lowest byte first.
std::uint64_t fingerprint(const core::PixelBuffer& picture) {
    constexpr std::uint64_t kOffsetBasis = 1469598103934665603ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    constexpr int kBytesPerPixel = 4;
    constexpr int kBitsPerByte = 8;
    constexpr core::Rgb kByte = 0xFFu;
    // Each byte is XORed in before the multiply. A picture with no pixels returns the offset basis
    // itself.
    std::uint64_t hash = kOffsetBasis;
    for (const core::Rgb pixel : picture.pixels()) {
        for (int byte = 0; byte < kBytesPerPixel; ++byte) {
            // Shifts of 0, 8, 16 and 24 bits, each masked to one byte; a pixel value 0xFF112233
            // feeds 0x33, 0x22, 0x11, then 0xFF.
            hash ^= (pixel >> (kBitsPerByte * byte)) & kByte;
            hash *= kPrime;
        }
    }
    return hash;
}

TEST(BalancePictures, NoneIsEmpty) {
    EXPECT_TRUE(balance::pictures::pixels(Picture::None).empty());
    EXPECT_EQ(balance::pictures::pixels(Picture::None).width(), 0);
}

TEST(BalancePictures, DrawnOnceAndKept) {
    // Casts each integer from 1 to kCount to a Picture, so the pictures after None are taken to be
    // numbered consecutively from 1.
    for (int i = 1; i <= static_cast<int>(balance::pictures::kCount); ++i) {
        const auto picture = static_cast<Picture>(i);
        const core::PixelBuffer& first = balance::pictures::pixels(picture);
        const core::PixelBuffer& again = balance::pictures::pixels(picture);
        // Equal addresses show the buffer is kept and handed out again, not drawn afresh on each
        // call.
        EXPECT_EQ(&first, &again) << i;
        EXPECT_FALSE(first.empty()) << i;
    }
}

// Every pixel as the Qt desktop drew these pictures before they moved into the core: a change
// to any one of them shows on the screen.
TEST(BalancePictures, PixelsAreUnchanged) {
    struct Case {
        Picture picture;
        const char* name;
        std::uint64_t fingerprint;
    };
    // Sized by kCount, so there is one slot per picture; more rows than slots would not compile.
    const std::array<Case, balance::pictures::kCount> cases{{
        {kLevel, "level", 0x27c9740e396c0f76ull},
        {kSlightlyTilted, "slightly tilted", 0xd5dfbc86de227136ull},
        {kRightUp, "right-up", 0x4a78bf6632c855c3ull},
        {kLeftUp, "left-up", 0xc9d68c02f7ee5212ull},
        {kWatermelon, "watermelon", 0x7efadc93e782281cull},
        {kGreyWatermelon, "grey watermelon", 0x18e400bff1cad6c3ull},
        {kMelon, "melon", 0xb0fe453145214fffull},
        {kGreyMelon, "grey melon", 0x6e4fcbd86949bf1full},
    }};
    for (const Case& c : cases) {
        // The name in the failure message says which picture changed, since the hashes themselves
        // are not readable.
        EXPECT_EQ(fingerprint(balance::pictures::pixels(c.picture)), c.fingerprint) << c.name;
    }
}

}  // namespace
