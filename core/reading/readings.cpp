#include "core/reading/readings.h"

#include <array>
#include <cstddef>
#include <optional>

#include "core/reading/number_words.h"
#include "core/reading/word_readings.h"

namespace reading {

namespace {

// ---- characters

struct Char {
    char32_t c;
    std::size_t at;      // byte offset in the text
    std::size_t length;  // bytes
};

constexpr char32_t kLeadTwo = 0xC0;
constexpr char32_t kLeadThree = 0xE0;
constexpr char32_t kLeadFour = 0xF0;
constexpr char32_t kLeadFive = 0xF8;
constexpr char32_t kContinuation = 0x80;
constexpr char32_t kContinuationMask = 0xC0;
constexpr char32_t kSixBits = 0x3F;
constexpr int kBitsPerContinuation = 6;
constexpr char32_t kLastOneByte = 0x7F;
constexpr char32_t kLastTwoBytes = 0x7FF;
constexpr char32_t kLastThreeBytes = 0xFFFF;

// The character at a byte offset; a malformed byte stands for itself.
Char charAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
    };
    const char32_t lead = byte(at);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= kLeadTwo && lead < kLeadThree) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= kLeadThree && lead < kLeadFour) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= kLeadFour && lead < kLeadFive) {
        length = 4;
        c = lead & 0x07;
    }
    if (length > 1) {
        if (at + length > text.size()) {
            return {lead, at, 1};
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(at + i) & kContinuationMask) != kContinuation) {
                return {lead, at, 1};
            }
            c = (c << kBitsPerContinuation) | (byte(at + i) & kSixBits);
        }
    }
    return {c, at, length};
}

std::vector<Char> decode(std::string_view text) {
    std::vector<Char> out;
    for (std::size_t at = 0; at < text.size();) {
        out.push_back(charAt(text, at));
        at += out.back().length;
    }
    return out;
}

void append(std::string& out, char32_t c) {
    if (c <= kLastOneByte) {
        out += static_cast<char>(c);
    } else if (c <= kLastTwoBytes) {
        out += static_cast<char>(kLeadTwo | (c >> kBitsPerContinuation));
        out += static_cast<char>(kContinuation | (c & kSixBits));
    } else if (c <= kLastThreeBytes) {
        out += static_cast<char>(kLeadThree | (c >> (2 * kBitsPerContinuation)));
        out += static_cast<char>(kContinuation | ((c >> kBitsPerContinuation) & kSixBits));
        out += static_cast<char>(kContinuation | (c & kSixBits));
    } else {
        out += static_cast<char>(kLeadFour | (c >> (3 * kBitsPerContinuation)));
        out += static_cast<char>(kContinuation | ((c >> (2 * kBitsPerContinuation)) & kSixBits));
        out += static_cast<char>(kContinuation | ((c >> kBitsPerContinuation) & kSixBits));
        out += static_cast<char>(kContinuation | (c & kSixBits));
    }
}

constexpr char32_t kFirstPrintable = U' ';

// A byte that begins no character, kept as itself.
bool isMalformed(const Char& ch) {
    return ch.length == 1 && ch.c > kLastOneByte;
}

bool isKanji(char32_t c) {
    return (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') ||
           (c >= U'\uF900' && c <= U'\uFAFF') || c == U'々';
}

bool isKana(char32_t c) {
    return (c >= U'\u3041' && c <= U'\u3096') || (c >= U'\u309D' && c <= U'\u309F') ||
           (c >= U'\u30A1' && c <= U'\u30FA') || (c >= U'\u30FC' && c <= U'\u30FF');
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0';
}

bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

std::optional<char> digitOf(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<char>(c);
    }
    if (c >= U'０' && c <= U'９') {
        return static_cast<char>(U'0' + (c - U'０'));
    }
    return std::nullopt;
}

bool isDecimalPoint(char32_t c) {
    return c == U'.' || c == U'．';
}

bool isFractionBar(char32_t c) {
    return c == U'/' || c == U'／';
}

// ---- words of equations

constexpr std::array<std::string_view, 26> kLetterNames{
    "エー",   "ビー",   "シー", "ディー", "イー",       "エフ",     "ジー", "エイチ", "アイ",
    "ジェー", "ケー",   "エル", "エム",   "エヌ",       "オー",     "ピー", "キュー", "アール",
    "エス",   "ティー", "ユー", "ブイ",   "ダブリュー", "エックス", "ワイ", "ゼット",
};

std::optional<std::string_view> letterName(char32_t c) {
    const auto at = [](char32_t offset) { return kLetterNames[static_cast<std::size_t>(offset)]; };
    if (c >= U'a' && c <= U'z') {
        return at(c - U'a');
    }
    if (c >= U'A' && c <= U'Z') {
        return at(c - U'A');
    }
    if (c >= U'ａ' && c <= U'ｚ') {
        return at(c - U'ａ');
    }
    if (c >= U'Ａ' && c <= U'Ｚ') {
        return at(c - U'Ａ');
    }
    if (c == U'χ') {  // the unknown, read as the x it stands for
        return "エックス";
    }
    return std::nullopt;
}

struct SymbolWord {
    char32_t c;
    std::string_view words;
};

// clang-format off
constexpr std::array kSymbolWords{
    SymbolWord{U'+', "プラス"}, SymbolWord{U'＋', "プラス"},
    SymbolWord{U'-', "マイナス"}, SymbolWord{U'－', "マイナス"}, SymbolWord{U'−', "マイナス"},
    SymbolWord{U'×', "かける"}, SymbolWord{U'*', "かける"}, SymbolWord{U'＊', "かける"},
    SymbolWord{U'÷', "わる"},
    SymbolWord{U'=', "イコール"}, SymbolWord{U'＝', "イコール"},
    SymbolWord{U'>', "だいなり"}, SymbolWord{U'＞', "だいなり"},
    SymbolWord{U'<', "しょうなり"}, SymbolWord{U'＜', "しょうなり"},
    SymbolWord{U'≧', "だいなりイコール"}, SymbolWord{U'≥', "だいなりイコール"},
    SymbolWord{U'≦', "しょうなりイコール"}, SymbolWord{U'≤', "しょうなりイコール"},
    SymbolWord{U'≠', "ノットイコール"},
    SymbolWord{U'%', "パーセント"}, SymbolWord{U'％', "パーセント"},
    SymbolWord{U'½', "にぶんのいち"}, SymbolWord{U'⅓', "さんぶんのいち"},
    SymbolWord{U'⅔', "さんぶんのに"}, SymbolWord{U'¼', "よんぶんのいち"},
    SymbolWord{U'¾', "よんぶんのさん"},
};
// clang-format on

std::optional<std::string_view> symbolWords(char32_t c) {
    for (const SymbolWord& entry : kSymbolWords) {
        if (entry.c == c) {
            return entry.words;
        }
    }
    return std::nullopt;
}

bool isOpenParen(char32_t c) {
    return c == U'(' || c == U'（';
}
bool isCloseParen(char32_t c) {
    return c == U')' || c == U'）';
}
bool isOpenAngle(char32_t c) {
    return c == U'<' || c == U'＜';
}
bool isCloseAngle(char32_t c) {
    return c == U'>' || c == U'＞';
}

constexpr char32_t kFirstCircledNumber = U'①';
constexpr char32_t kLastCircledNumber = U'⑳';

bool isCircledNumber(char32_t c) {
    return c >= kFirstCircledNumber && c <= kLastCircledNumber;
}

// What an equation may hold: inside brackets that hold nothing else, the brackets are read too.
bool isMathChar(char32_t c) {
    return digitOf(c) || isDecimalPoint(c) || isFractionBar(c) || letterName(c) || symbolWords(c) ||
           isSpace(c) || isOpenParen(c) || isCloseParen(c) || isCircledNumber(c);
}

// Marks and brackets that a reader only pauses at.
constexpr std::array<char32_t, 33> kPauseMarks{
    U'、', U'，', U',',  U'・', U':',  U'：', U';',  U'；', U'~',  U'～', U'〜',
    U'…',  U'‥',  U'「', U'」', U'『', U'』', U'【', U'】', U'〔', U'〕', U'［',
    U'］', U'[',  U']',  U'｛', U'｝', U'{',  U'}',  U'〈', U'〉', U'《', U'》',
};

bool isPauseMark(char32_t c) {
    for (const char32_t mark : kPauseMarks) {
        if (mark == c) {
            return true;
        }
    }
    return isFractionBar(c) || c == U'"' || c == U'\'' || c == U'“' || c == U'”' || c == U'‘' ||
           c == U'’';
}

std::optional<std::string_view> stopMark(char32_t c) {
    if (c == U'。' || c == U'.' || c == U'．') {
        return "。";
    }
    if (c == U'！' || c == U'!') {
        return "！";
    }
    if (c == U'？' || c == U'?') {
        return "？";
    }
    return std::nullopt;
}

// ---- half-width katakana

constexpr char32_t kFirstHalfWidthKana = U'\uFF66';  // ｦ
constexpr char32_t kLastHalfWidthKana = U'\uFF9D';   // ﾝ
constexpr char32_t kHalfWidthDakuten = U'\uFF9E';
constexpr char32_t kHalfWidthHandakuten = U'\uFF9F';

// ｦ to ﾝ in full width, in the order of the half-width block.
constexpr std::u32string_view kFullWidthKana =
    U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    U"ヤユヨラリルレロワン";

bool isHalfWidthKana(char32_t c) {
    return c >= kFirstHalfWidthKana && c <= kLastHalfWidthKana;
}

char32_t fullWidthKana(char32_t c) {
    return kFullWidthKana[static_cast<std::size_t>(c - kFirstHalfWidthKana)];
}

// The kana with the voicing mark: カ to ガ, ハ to バ (and パ with the semi-voicing mark), ウ to ヴ.
std::optional<char32_t> voiced(char32_t kana, bool semi) {
    const bool hRow = kana >= U'ハ' && kana <= U'ホ' && (kana - U'ハ') % 3 == 0;
    if (semi) {
        return hRow ? std::optional<char32_t>(kana + 2) : std::nullopt;
    }
    const bool kToChi = kana >= U'カ' && kana <= U'チ' && (kana - U'カ') % 2 == 0;
    const bool tsuToTo = kana == U'ツ' || kana == U'テ' || kana == U'ト';
    if (kToChi || tsuToTo || hRow) {
        return kana + 1;
    }
    if (kana == U'ウ') {
        return U'ヴ';
    }
    return std::nullopt;
}

// ---- the word table

struct Word {
    std::string surface;
    std::string spoken;
    std::vector<RubySegment> segments;
};

void addPlain(std::vector<RubySegment>& segments, std::string_view text) {
    if (!segments.empty() && segments.back().reading.empty()) {
        segments.back().base += text;
    } else {
        segments.push_back({std::string(text), {}});
    }
}

Word parseEntry(std::string_view entry) {
    Word word;
    std::string kanji;
    for (std::size_t at = 0; at < entry.size();) {
        const Char ch = charAt(entry, at);
        const std::string_view bytes = entry.substr(at, ch.length);
        at += ch.length;
        if (ch.c == U'(') {
            const std::size_t close = entry.find(')', at);
            const std::string_view reading = entry.substr(at, close - at);
            word.segments.push_back({kanji, std::string(reading)});
            word.spoken += reading;
            kanji.clear();
            at = close + 1;
            continue;
        }
        word.surface += bytes;
        if (isKanji(ch.c)) {
            kanji += bytes;
            continue;
        }
        if (!kanji.empty()) {  // kanji without a reading: left bare, and the tests say so
            addPlain(word.segments, kanji);
            word.spoken += kanji;
            kanji.clear();
        }
        addPlain(word.segments, bytes);
        if (!isSpace(ch.c)) {
            word.spoken += bytes;
        }
    }
    if (!kanji.empty()) {
        addPlain(word.segments, kanji);
        word.spoken += kanji;
    }
    return word;
}

const std::vector<Word>& words() {
    static const std::vector<Word> table = [] {
        std::vector<Word> out;
        out.reserve(kWordReadings.size());
        for (const std::string_view entry : kWordReadings) {
            out.push_back(parseEntry(entry));
        }
        return out;
    }();
    return table;
}

const Word* longestWordAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    const Word* best = nullptr;
    for (const Word& word : words()) {
        if (rest.starts_with(word.surface) &&
            (best == nullptr || word.surface.size() > best->surface.size())) {
            best = &word;
        }
    }
    return best;
}

// ---- the spoken form

enum class Kind { Math, Words, Pause, Space, Stop };

struct Piece {
    Kind kind;
    std::string text;
};

// Bracket pairs that read as words (かっこ … かっことじ) or as a pause, by what they hold.
struct Brackets {
    std::vector<bool> readAloud;  // parentheses around nothing but an equation
    std::vector<bool> pause;      // ＜問１＞: angle brackets around words
};

Brackets classifyBrackets(const std::vector<Char>& chars) {
    Brackets out{std::vector<bool>(chars.size()), std::vector<bool>(chars.size())};
    for (std::size_t open = 0; open < chars.size(); ++open) {
        if (isOpenParen(chars[open].c)) {
            int depth = 0;
            bool math = true;
            for (std::size_t i = open; i < chars.size(); ++i) {
                depth += isOpenParen(chars[i].c) ? 1 : 0;
                depth -= isCloseParen(chars[i].c) ? 1 : 0;
                math = math && isMathChar(chars[i].c);
                if (depth == 0) {
                    out.readAloud[open] = math;
                    out.readAloud[i] = math;
                    break;
                }
            }
        } else if (isOpenAngle(chars[open].c)) {
            bool words = false;
            for (std::size_t i = open + 1; i < chars.size() && !isLineBreak(chars[i].c); ++i) {
                if (isCloseAngle(chars[i].c)) {
                    if (words) {
                        out.pause[open] = true;
                        out.pause[i] = true;
                    }
                    break;
                }
                words = words || isKanji(chars[i].c) || isKana(chars[i].c);
            }
        }
    }
    return out;
}

class Speaker {
  public:
    explicit Speaker(std::string_view text)
        : text_(text), chars_(decode(text)), brackets_(classifyBrackets(chars_)) {}

    std::vector<Piece> pieces() {
        while (i_ < chars_.size()) {
            step();
        }
        return std::move(pieces_);
    }

  private:
    void add(Kind kind, std::string_view text = {}) {
        pieces_.push_back({kind, std::string(text)});
    }

    char32_t at(std::size_t i) const { return i < chars_.size() ? chars_[i].c : U'\0'; }

    void step() {
        const char32_t c = chars_[i_].c;
        if (const Word* word = longestWordAt(text_, chars_[i_].at)) {
            add(Kind::Words, word->spoken);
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
        ++i_;
        if (isSpace(c)) {
            add(Kind::Space);
        } else if (isLineBreak(c) || brackets_.pause[i_ - 1]) {
            add(Kind::Pause);
        } else if (brackets_.readAloud[i_ - 1]) {
            add(Kind::Math, isOpenParen(c) ? "かっこ" : "かっことじ");
        } else if (isOpenParen(c) || isCloseParen(c) || isPauseMark(c)) {
            add(Kind::Pause);
        } else if (const auto letter = letterName(c)) {
            add(Kind::Math, *letter);
        } else if (const auto symbol = symbolWords(c)) {
            add(Kind::Math, *symbol);
        } else if (isCircledNumber(c)) {
            add(Kind::Math, wholeNumberWords(std::to_string(c - kFirstCircledNumber + 1)));
        } else if (const auto stop = stopMark(c)) {
            add(Kind::Stop, *stop);
        } else if (isHalfWidthKana(c)) {
            halfWidthKana(c);
        } else if (c == U'｡') {
            add(Kind::Stop, "。");
        } else if (c == U'｢' || c == U'｣' || c == U'､' || c == U'･') {
            add(Kind::Pause);
        } else if (c == kHalfWidthDakuten || c == kHalfWidthHandakuten || c == U'゛' ||
                   c == U'゜' || c < kFirstPrintable || isMalformed(chars_[i_ - 1])) {
            // a voicing mark on nothing, a control character or a stray byte is not heard
        } else {
            std::string same;
            append(same, c);
            add(Kind::Words, same);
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
        add(Kind::Math, words);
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
        std::string out;
        append(out, kana);
        add(Kind::Words, out);
    }

    std::string_view text_;
    std::vector<Char> chars_;
    Brackets brackets_;
    std::size_t i_ = 0;
    std::vector<Piece> pieces_;
};

}  // namespace

std::string spokenForm(std::string_view utf8) {
    std::string out;
    Kind last = Kind::Stop;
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
                    last = Kind::Stop;
                }
                space = pause = false;
                continue;
            case Kind::Math:
            case Kind::Words:
                break;
        }
        if (!out.empty() && last != Kind::Stop) {
            if (pause) {
                out += "、";
            } else if (space) {
                out += last == Kind::Math && piece.kind == Kind::Math ? " " : "、";
            }
        }
        space = pause = false;
        out += piece.text;
        last = piece.kind;
    }
    return out;
}

std::vector<RubySegment> furigana(std::string_view utf8) {
    std::vector<RubySegment> out;
    for (std::size_t at = 0; at < utf8.size();) {
        if (const Word* word = longestWordAt(utf8, at)) {
            for (const RubySegment& segment : word->segments) {
                if (segment.reading.empty()) {
                    addPlain(out, segment.base);
                } else {
                    out.push_back(segment);
                }
            }
            at += word->surface.size();
            continue;
        }
        const std::size_t length = charAt(utf8, at).length;
        addPlain(out, utf8.substr(at, length));
        at += length;
    }
    return out;
}

namespace {

// The line without the spaces, half or full width, that indent it.
std::string_view withoutIndent(std::string_view line) {
    constexpr std::string_view kFullWidthSpace = "\u3000";
    while (!line.empty()) {
        if (line.front() == ' ') {
            line.remove_prefix(1);
        } else if (line.starts_with(kFullWidthSpace)) {
            line.remove_prefix(kFullWidthSpace.size());
        } else {
            break;
        }
    }
    return line;
}

}  // namespace

std::string withReadingsInBrackets(std::string_view utf8) {
    std::string out;
    for (const RubySegment& segment : furigana(utf8)) {
        out += segment.base;
        if (!segment.reading.empty()) {
            out += "（" + segment.reading + "）";
        }
    }
    return out;
}

std::string readingNote(std::string_view shownText) {
    std::string written;
    std::string spoken;
    std::size_t start = 0;
    while (start <= shownText.size()) {
        std::size_t end = shownText.find('\n', start);
        if (end == std::string_view::npos) {
            end = shownText.size();
        }
        const std::string_view line = shownText.substr(start, end - start);
        start = end + 1;
        const std::string words = spokenForm(line);
        if (words.empty()) {
            continue;
        }
        if (!written.empty()) {
            written += '\n';
            spoken += '\n';
        }
        written += withReadingsInBrackets(withoutIndent(line));
        spoken += words;
    }
    if (written.empty()) {
        return {};
    }
    return written + "\n\n" + spoken;
}

}  // namespace reading
