// The spoken form of a text (readings.h), piece by piece: words from the word table, numbers as
// numbers, an equation's letters and signs as a class reads them, and the pauses between them.
#include <array>
#include <vector>

#include "core/reading/characters.h"
#include "core/reading/equation_words.h"
#include "core/reading/number_words.h"
#include "core/reading/readings.h"
#include "core/reading/word_table.h"
#include "core/shared/text.h"
#include "core/shared/utf8.h"

namespace reading {

namespace {

enum class Kind { Math, Words, Pause, Space, Stop };

struct Piece {
    Kind kind;
    std::string text;
    bool term = false;      // a number or a letter
    bool particle = false;  // words that start with a particle: を, が, と, から…
};

// The particles that follow a number or letter in the program's sentences, read on from it
// with no pause: 「両辺に ２　をたす」 is りょうへんに、にをたす.
constexpr std::array<std::string_view, 13> kParticles{
    "を", "が", "は", "に", "の", "で", "と", "も", "へ", "や", "から", "まで", "より",
};

bool startsWithParticle(std::string_view text) {
    for (const std::string_view particle : kParticles) {
        if (text.starts_with(particle)) {
            return true;
        }
    }
    return false;
}

// Bracket pairs that read as words (かっこ … かっことじ) or as a pause, by what they hold.
struct Brackets {
    std::vector<bool> readAloud;  // parentheses around nothing but an equation
    std::vector<bool> pause;      // ＜問１＞: angle brackets around words
};

// Whether the character at i stands between two terms, as the sign in 「χ < 3」 does.
bool betweenTerms(const std::vector<core::Character>& chars, std::size_t i) {
    std::size_t before = i;
    while (before > 0 && core::isSpace(chars[before - 1].value)) {
        --before;
    }
    std::size_t after = i + 1;
    while (after < chars.size() && core::isSpace(chars[after].value)) {
        ++after;
    }
    return before > 0 && after < chars.size() && endsTerm(chars[before - 1].value) &&
           startsTerm(chars[after].value);
}

Brackets classifyBrackets(const std::vector<core::Character>& chars) {
    Brackets out{std::vector<bool>(chars.size()), std::vector<bool>(chars.size())};
    for (std::size_t open = 0; open < chars.size(); ++open) {
        if (isOpenParen(chars[open].value)) {
            int depth = 0;
            bool math = true;
            for (std::size_t i = open; i < chars.size(); ++i) {
                depth += isOpenParen(chars[i].value) ? 1 : 0;
                depth -= isCloseParen(chars[i].value) ? 1 : 0;
                math = math && isMathChar(chars[i].value);
                if (depth == 0) {
                    out.readAloud[open] = math;
                    out.readAloud[i] = math;
                    break;
                }
            }
        } else if (isOpenAngle(chars[open].value) && !betweenTerms(chars, open)) {
            bool words = false;
            for (std::size_t i = open + 1; i < chars.size() && !isLineBreak(chars[i].value); ++i) {
                if (isCloseAngle(chars[i].value)) {
                    if (words) {
                        out.pause[open] = true;
                        out.pause[i] = true;
                    }
                    break;
                }
                words = words || isKanji(chars[i].value) || isKana(chars[i].value);
            }
        }
    }
    return out;
}

class Speaker {
  public:
    explicit Speaker(std::string_view text)
        : text_(text), chars_(core::decode(text)), brackets_(classifyBrackets(chars_)) {}

    std::vector<Piece> pieces() {
        while (i_ < chars_.size()) {
            step();
        }
        return std::move(pieces_);
    }

  private:
    void add(Kind kind, std::string_view text = {}, bool term = false) {
        pieces_.push_back({kind, std::string(text), term, false});
    }

    // Words from here on: a particle where the text, from here, starts with one.
    void addWords(std::string_view words) {
        add(Kind::Words, words);
        pieces_.back().particle = startsWithParticle(text_.substr(chars_[i_].at));
    }

    char32_t at(std::size_t i) const { return i < chars_.size() ? chars_[i].value : U'\0'; }

    void step() {
        const char32_t c = chars_[i_].value;
        if (const Word* word = longestWordAt(text_, chars_[i_].at)) {
            addWords(word->spoken);
            const std::size_t end = chars_[i_].at + word->surface.size();
            while (i_ < chars_.size() && chars_[i_].at < end) {
                ++i_;
            }
            return;
        }
        if (digitOf(c)) {
            number();
            return;
        }
        if (isKana(c)) {
            addWords(core::utf8(c));
            ++i_;
            return;
        }
        ++i_;
        if (core::isSpace(c)) {
            add(Kind::Space);
        } else if (isLineBreak(c) || brackets_.pause[i_ - 1]) {
            add(Kind::Pause);
        } else if (brackets_.readAloud[i_ - 1]) {
            add(Kind::Math, isOpenParen(c) ? "かっこ" : "かっことじ");
        } else if (isOpenParen(c) || isCloseParen(c) || isPauseMark(c)) {
            add(Kind::Pause);
        } else if (const auto letter = letterName(c)) {
            add(Kind::Math, *letter, true);
        } else if (const auto symbol = symbolWords(c)) {
            add(Kind::Math, *symbol);
        } else if (const auto circled = circledNumberWords(c)) {
            add(Kind::Math, *circled, true);
        } else if (const auto stop = stopMark(c)) {
            add(Kind::Stop, *stop);
        } else if (isHalfWidthKana(c)) {
            halfWidthKana(c);
        } else if (c == kHalfWidthDakuten || c == kHalfWidthHandakuten || c == U'゛' ||
                   c == U'゜' || c < kFirstPrintable || chars_[i_ - 1].malformed()) {
            // a voicing mark on nothing, a control character or a stray byte is not heard
        } else {
            add(Kind::Words, core::utf8(c));
        }
    }

    std::string digits() {
        std::string out;
        while (const auto digit = digitOf(at(i_))) {
            out += *digit;
            ++i_;
        }
        return out;
    }

    // A number, with what follows it and changes how it is read: a decimal point, a fraction
    // bar and its denominator, or the counter 個.
    void number() {
        const std::string whole = digits();
        std::string words = wholeNumberWords(whole);
        if (isDecimalPoint(at(i_)) && digitOf(at(i_ + 1))) {
            ++i_;
            words = geminated(words, false) + "てん" + digitByDigitWords(digits());
        } else if (isFractionBar(at(i_)) && digitOf(at(i_ + 1))) {
            ++i_;
            words = wholeNumberWords(digits()) + "ぶんの" + words;
        }
        if (at(i_) == U'個') {
            ++i_;
            words = geminated(words, true) + "こ";
        }
        add(Kind::Math, words, true);
    }

    void halfWidthKana(char32_t c) {
        char32_t kana = fullWidthKana(c);
        const char32_t mark = at(i_);
        if (mark == kHalfWidthDakuten || mark == kHalfWidthHandakuten) {
            if (const auto marked = voiced(kana, mark == kHalfWidthHandakuten)) {
                kana = *marked;
                ++i_;
            }
        }
        add(Kind::Words, core::utf8(kana));
    }

    std::string_view text_;
    std::vector<core::Character> chars_;
    Brackets brackets_;
    std::size_t i_ = 0;
    std::vector<Piece> pieces_;
};

// What comes between two pieces that a space parts: a short breath inside an equation, nothing
// between a number or letter and its particle or between phrases, a pause anywhere else.
std::string_view spaceBetween(const Piece& last, const Piece& next, Spaces spaces) {
    if (last.kind == Kind::Math && next.kind == Kind::Math) {
        return " ";
    }
    if ((last.term && next.particle) || spaces == Spaces::BetweenPhrases) {
        return "";
    }
    return "、";
}

}  // namespace

std::string spokenForm(std::string_view utf8, Spaces spaces) {
    std::string out;
    const Piece* last = nullptr;
    bool space = false;
    bool pause = false;
    for (const Piece& piece : Speaker(utf8).pieces()) {
        switch (piece.kind) {
            case Kind::Space:
                space = true;
                continue;
            case Kind::Pause:
                pause = true;
                continue;
            case Kind::Stop:
                if (!out.empty()) {
                    out += piece.text;
                    last = nullptr;
                }
                space = pause = false;
                continue;
            case Kind::Math:
            case Kind::Words:
                break;
        }
        if (last != nullptr) {
            if (pause) {
                out += "、";
            } else if (space) {
                out += spaceBetween(*last, piece, spaces);
            }
        }
        space = pause = false;
        out += piece.text;
        last = &piece;
    }
    return out;
}

}  // namespace reading
