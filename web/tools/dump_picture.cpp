// Writes the pixels of the picture the site's icons are cut from, for the build: width and height
// as two little-endian 32-bit words, then the pixels as 0xAARRGGBB words row by row.
#include <cstdint>
#include <cstdio>

#include "core/pictures/pictures.h"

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
    if (argc != 2) {
        std::fprintf(stderr, "usage: dump_picture OUTPUT_FILE\n");
        return 2;
    }
    const core::PixelBuffer& pixels = pictures::pixels(pictures::icon());
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "dump_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    putWord(out, static_cast<std::uint32_t>(pixels.width()));
    putWord(out, static_cast<std::uint32_t>(pixels.height()));
    for (const core::Rgb pixel : pixels.pixels()) {
        putWord(out, pixel);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
