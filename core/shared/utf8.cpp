#include "core/shared/utf8.h"

namespace core {

namespace {

// Bytes that follow a lead byte carry six bits each.
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationTag = 0x80;
constexpr unsigned char kSixBits = 0x3F;

struct Lead {
    unsigned char mask;
    unsigned char tag;
    int following;
};
constexpr Lead kLeads[] = {{0xE0, 0xC0, 1}, {0xF0, 0xE0, 2}, {0xF8, 0xF0, 3}};

struct Decoded {
    char32_t value = 0;
    std::size_t bytes = 1;
};

// The character that starts at text[i].
Decoded decodeAt(Text text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int following = 0;
    char32_t value = lead;
    for (const Lead& l : kLeads) {
        if ((lead & l.mask) == l.tag) {
            following = l.following;
            value = lead & static_cast<unsigned char>(~l.mask);
            break;
        }
    }
    bool whole = i + static_cast<std::size_t>(following) < text.size();
    for (int k = 1; whole && k <= following; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        whole = (next & kContinuationMask) == kContinuationTag;
        value = (value << 6) | (next & kSixBits);
    }
    if (!whole) {
        return {lead, 1};
    }
    return {value, static_cast<std::size_t>(following) + 1};
}

}  // namespace

std::vector<char32_t> codePoints(Text text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const Decoded c = decodeAt(text, i);
        out.push_back(c.value);
        i += c.bytes;
    }
    return out;
}

std::vector<Text> characters(Text text) {
    std::vector<Text> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t bytes = decodeAt(text, i).bytes;
        out.push_back(text.substr(i, bytes));
        i += bytes;
    }
    return out;
}

}  // namespace core
