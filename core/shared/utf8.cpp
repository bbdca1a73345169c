/*
 * Decodes and encodes UTF-8 one character at a time. characterAt matches a lead byte against
 * kLeads to learn how many continuation bytes follow, and folds their six-bit payloads into the
 * value. decode, codePoints and characters all step through the text by the byte count it returns,
 * so each ends exactly at the text's end.
 */
#include "core/shared/utf8.h"

namespace core {

namespace {

// Bytes that follow a lead byte carry six bits each.
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationTag = 0x80;
constexpr unsigned char kSixBits = 0x3F;
constexpr int kBitsPerContinuation = 6;
constexpr char32_t kLastOneByte = 0x7F;

struct Lead {
    unsigned char mask;
    unsigned char tag;
    int following;
    char32_t last;  // the largest code point this many bytes spell
};
constexpr Lead kLeads[] = {
    {0xE0, 0xC0, 1, 0x7FF}, {0xF0, 0xE0, 2, 0xFFFF}, {0xF8, 0xF0, 3, 0x10FFFF}};

}  // namespace

bool Character::malformed() const {
    return bytes == 1 && value > kLastOneByte;
}

Character characterAt(Text text, std::size_t at) {
    // A byte that matches no entry, whether ASCII or a stray continuation byte, keeps its own
    // value and is one byte long.
    const auto lead = static_cast<unsigned char>(text[at]);
    int following = 0;
    char32_t value = lead;
    for (const Lead& l : kLeads) {
        if ((lead & l.mask) == l.tag) {
            following = l.following;
            value = lead & static_cast<unsigned char>(~l.mask);
            break;
        }
    }
    // The last following byte must lie inside the text. A character cut off at the end, or any
    // following byte that is not a continuation, makes the lead byte stand alone, one byte long,
    // so the next call starts right after it.
    bool whole = at + static_cast<std::size_t>(following) < text.size();
    for (int k = 1; whole && k <= following; ++k) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        whole = (next & kContinuationMask) == kContinuationTag;
        value = (value << kBitsPerContinuation) | (next & kSixBits);
    }
    if (!whole) {
        return {lead, at, 1};
    }
    return {value, at, static_cast<std::size_t>(following) + 1};
}

std::vector<Character> decode(Text text) {
    std::vector<Character> out;
    for (std::size_t at = 0; at < text.size();) {
        out.push_back(characterAt(text, at));
        at += out.back().bytes;
    }
    return out;
}

std::vector<char32_t> codePoints(Text text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = characterAt(text, at);
        out.push_back(c.value);
        at += c.bytes;
    }
    return out;
}

std::vector<Text> characters(Text text) {
    std::vector<Text> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = characterAt(text, at).bytes;
        out.push_back(text.substr(at, bytes));
        at += bytes;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c <= kLastOneByte) {
        out += static_cast<char>(c);
        return;
    }
    for (const Lead& l : kLeads) {
        // Entries run from fewest bytes up, so the first whose last covers c gives the shortest
        // spelling; the lead byte carries the high bits and each continuation six more.
        if (c > l.last) {
            continue;
        }
        out += static_cast<char>(l.tag | (c >> (l.following * kBitsPerContinuation)));
        for (int k = l.following - 1; k >= 0; --k) {
            out += static_cast<char>(kContinuationTag |
                                     ((c >> (k * kBitsPerContinuation)) & kSixBits));
        }
        return;
    }
}

std::string utf8(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}

}  // namespace core
