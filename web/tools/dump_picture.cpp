// Writes one picture's pixels for the build: width and height as two little-endian 32-bit
// words, then the pixels as 0xAARRGGBB words row by row. The icons of the site are made from it.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/balance/pictures/balance_pictures.h"

namespace {

void putWord(std::FILE* out, std::uint32_t word) {
    constexpr int kBytes = 4;
    constexpr int kBitsPerByte = 8;
    constexpr std::uint32_t kByteMask = 0xFFu;
    for (int i = 0; i < kBytes; ++i) {
        std::fputc(static_cast<int>((word >> (i * kBitsPerByte)) & kByteMask), out);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dump_picture PICTURE_NUMBER OUTPUT_FILE\n");
        return 2;
    }
    const auto picture = static_cast<core::Picture>(std::stoi(argv[1]));
    const core::PixelBuffer& pixels = balance::pictures::pixels(picture);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "dump_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    putWord(out, static_cast<std::uint32_t>(pixels.width()));
    putWord(out, static_cast<std::uint32_t>(pixels.height()));
    for (const core::Rgb pixel : pixels.pixels()) {
        putWord(out, pixel);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
