/*
 * Finds the translation of a message line or caption. marked turns a line into its key, replacing
 * each run of number and equation characters with a placeholder and keeping each run's text in
 * order; fromPo keys each PO entry the same way through keyOfMsgid, one row per context and key
 * with a slot per language. lookup matches the entry's placeholder names to the line's runs by
 * order, picks a plural form by the count value, fills that form and, for Korean, settles the
 * particles.
 */
#include "core/reading/translations.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/shared/message_lines.h"
#include "core/shared/text.h"
#include "core/shared/utf8.h"

namespace reading {

namespace {

// Row slots and files_ are indexed by the enum's value, and fromPo's last check walks kLanguages,
// so each language must sit at the index of its enum value; a reordered table fails the build.
static_assert(
    [] {
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            if (static_cast<std::size_t>(kLanguages[i].language) != i) {
                return false;
            }
        }
        return true;
    }(),
    "kLanguages lists the languages in the order of the enum, which indexes a table row");

bool isDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}

bool isSign(char32_t c) {
    return c == U'+' || c == U'-' || c == U'＋' || c == U'－' || c == U'−';
}

bool isEquals(char32_t c) {
    return c == U'=' || c == U'＝';
}

bool isComparison(char32_t c) {
    return c == U'<' || c == U'>' || c == U'＜' || c == U'＞' || c == U'≦' || c == U'≧' ||
           c == U'≠';
}

bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'ａ' && c <= U'ｚ') ||
           (c >= U'Ａ' && c <= U'Ｚ');
}

bool isValue(char32_t c) {
    return isDigit(c) || c == U'χ';
}

// What a number, a term or an equation written inside a sentence is made of.
bool isTermPart(char32_t c) {
    // Parentheses count, so a bracketed term such as （χ＋２） stays one run; letters other than χ do
    // not, so they stay in the key.
    return isValue(c) || isSign(c) || isEquals(c) || c == U'×' || c == U'÷' || c == U'(' ||
           c == U')' || c == U'（' || c == U'）';
}

// A line as its key, with what the placeholders stand for in this line, in order.
struct Marked {
    std::string key;
    std::vector<std::string> numbers;
    std::vector<std::string> equations;
};

Marked marked(std::string_view line) {
    Marked out;
    const std::vector<core::Text> characters = core::characters(line);
    const std::vector<char32_t> points = core::codePoints(line);
    // characters and points are indexed by the same i. In 「左のかごに９個のｽｲｶ」 the run ９ holds a value
    // and no equals sign, so the key gets {n} and numbers gets ９; χ＋２＝６ would go to equations.
    for (std::size_t i = 0; i < characters.size();) {
        if (!isTermPart(points[i])) {
            out.key += characters[i++];
            continue;
        }
        std::string run;
        bool value = false;
        bool equation = false;
        for (; i < characters.size() && isTermPart(points[i]); ++i) {
            run += characters[i];
            value = value || isValue(points[i]);
            equation = equation || isEquals(points[i]);
        }
        if (!value) {  // a sign or bracket on its own is part of the sentence
            out.key += run;
        } else if (equation) {
            out.key += kEquationPlaceholder;
            out.equations.push_back(std::move(run));
        } else {
            out.key += kNumberPlaceholder;
            out.numbers.push_back(std::move(run));
        }
    }
    return out;
}

std::string quoted(std::string_view text) {
    return "「" + std::string(text) + "」";
}

// The placeholder names of an entry's Japanese or of a translation, in order.
std::vector<std::string_view> namesIn(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // An unclosed brace ends the search, so nothing after it is taken as a name.
        if (close == std::string_view::npos) {
            break;
        }
        out.push_back(text.substr(open + 1, close - open - 1));
    }
    return out;
}

// The values of a line by the names its entry gives them: numbers and equations each in order.
std::map<std::string_view, std::string> valuesByName(std::string_view msgid, const Marked& line) {
    // Names are taken in the order the msgid writes them: the equation name takes the line's next
    // equation, any other name the next number. A name with no run left gets no value, and filled
    // then leaves its placeholder as written.
    std::map<std::string_view, std::string> out;
    std::size_t number = 0;
    std::size_t equation = 0;
    for (const std::string_view name : namesIn(msgid)) {
        if (name == kEquationName && equation < line.equations.size()) {
            out[name] = line.equations[equation++];
        } else if (name != kEquationName && number < line.numbers.size()) {
            out[name] = line.numbers[number++];
        }
    }
    return out;
}

// A translation with each placeholder replaced by what its name stands for in the line.
std::string filled(std::string_view translation,
                   const std::map<std::string_view, std::string>& values) {
    std::string out;
    for (std::size_t at = 0; at < translation.size();) {
        const std::size_t close = translation.find('}', at);
        // Only a brace whose name has a value is replaced, skipping the whole {name}; any other
        // brace is copied as one character. With count mapped to ２, 「{count} apples」 gives 「２
        // apples」.
        if (translation[at] == '{' && close != std::string_view::npos) {
            const auto value = values.find(translation.substr(at + 1, close - at - 1));
            if (value != values.end()) {
                out += value->second;
                at = close + 1;
                continue;
            }
        }
        out += translation[at++];
    }
    return out;
}

// The count a number stands for, full-width or ASCII digits; none for a term such as "χ".
std::optional<unsigned long> countOf(std::string_view number) {
    // Digits accumulate in base ten: １５ gives 1, then 1×10+5 = 15. A sign, χ or any other
    // character gives none, and so does an empty string.
    unsigned long count = 0;
    bool digits = false;
    for (const char32_t c : core::codePoints(number)) {
        if (c >= U'0' && c <= U'9') {
            count = count * 10 + (c - U'0');
            digits = true;
        } else if (c >= U'０' && c <= U'９') {
            count = count * 10 + (c - U'０');
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    return digits ? std::optional(count) : std::nullopt;
}

// Korean particles follow the sound the word before them ends in: 을/를, 이/가, 은/는, 과/와,
// 으로/로. A translation writes both, 「{term}을(를)」, and the word before settles which: a
// syllable with a final consonant takes the first (ㄹ takes 로), and so do the digits read 영, 일,
// 삼, 육, 칠, 팔 (the last digit names the sound: 10 is 십, 100 백); χ, read 엑스, takes the
// second. Where the word before is none of these, both stay.
enum class Final { Vowel, Consonant, Rieul, Unknown };

Final finalSound(char32_t c) {
    constexpr char32_t kFirstSyllable = 0xAC00;
    constexpr char32_t kLastSyllable = 0xD7A3;
    constexpr char32_t kFinals = 28;
    constexpr char32_t kRieul = 8;
    if (c >= kFirstSyllable && c <= kLastSyllable) {
        // A precomposed Hangul syllable's final consonant is its offset from the first syllable
        // modulo 28, 0 meaning none and 8 meaning ㄹ: 사 lies 28×189 past the start, remainder 0, a
        // vowel; 삼 lies 16 further, a consonant.
        const char32_t final = (c - kFirstSyllable) % kFinals;
        return final == 0 ? Final::Vowel : final == kRieul ? Final::Rieul : Final::Consonant;
    }
    if (isDigit(c)) {
        constexpr std::string_view kDigitFinals = "CRVCVVCRRV";  // 영 일 이 삼 사 오 육 칠 팔 구
        // Indexed by the digit's value, full-width or ASCII: ２ gives index 2, 'V', so 「２을(를)」
        // becomes 「２를」.
        const char f = kDigitFinals[c >= U'０' ? c - U'０' : c - U'0'];
        return f == 'V' ? Final::Vowel : f == 'R' ? Final::Rieul : Final::Consonant;
    }
    // The 0 that withKoreanParticles starts from falls through to Unknown, like any character not
    // listed.
    if (c == U'χ' || c == U'x' || c == U'ａ' || c == U'ｂ' || c == U'a' || c == U'b') {
        return Final::Vowel;
    }
    return Final::Unknown;
}

struct Particle {
    std::string_view written;
    std::string_view afterConsonant;
    std::string_view afterVowel;
    // Set only for (으)로, which after ㄹ takes the vowel form 로; the other particles treat ㄹ as a
    // consonant.
    bool rieulAsVowel;
};

constexpr std::array<Particle, 5> kParticles{{
    {"을(를)", "을", "를", false},
    {"이(가)", "이", "가", false},
    {"은(는)", "은", "는", false},
    {"과(와)", "과", "와", false},
    {"(으)로", "으로", "로", true},
}};

}  // namespace

std::string withKoreanParticles(std::string_view text) {
    std::string out;
    // before is the last character copied; it starts at 0 and returns to 0 after each particle, so
    // a particle at the start or right after another keeps both forms.
    char32_t before = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const auto particle =
            std::find_if(kParticles.begin(), kParticles.end(),
                         [&](const Particle& p) { return rest.starts_with(p.written); });
        if (particle != kParticles.end()) {
            const Final final = finalSound(before);
            if (final == Final::Unknown) {
                out += particle->written;
            } else {
                // A digit 1 ('R') takes 을 with 을(를), whose rieulAsVowel is false, but 로 with (으)로.
                const bool vowel =
                    final == Final::Vowel || (final == Final::Rieul && particle->rieulAsVowel);
                out += vowel ? particle->afterVowel : particle->afterConsonant;
            }
            at += particle->written.size();
            before = 0;
            continue;
        }
        // Not a particle: one whole character is copied and becomes the sound the next particle
        // follows.
        const core::Character c = core::decode(rest).front();
        out += rest.substr(0, c.bytes);
        before = c.value;
        at += c.bytes;
    }
    return out;
}

namespace {

Translation lookup(std::string_view context, const Marked& line, Language language,
                   const TranslationTable& table) {
    const TranslationTable::Row* row = table.find(context, line.key);
    // A line with no row, a language with no entry in it, or an entry usable() rejects all give
    // Lacking with no text.
    if (row == nullptr) {
        return {Translation::Kind::Lacking, {}};
    }
    const std::optional<TranslationTable::Entry>& entry =
        (*row)[static_cast<std::size_t>(language)];
    if (!entry || !entry->usable()) {
        return {Translation::Kind::Lacking, {}};
    }
    const auto values = valuesByName(entry->msgid, line);
    std::size_t form = 0;
    // Where count has no value or is not plain digits, the count is taken as 0. The form is capped
    // at the entry's last form, which usable() ensures exists.
    if (entry->plural) {
        const auto count = values.find(kCountName);
        const std::optional<unsigned long> n =
            count == values.end() ? std::nullopt : countOf(count->second);
        form = std::min(table.pluralForm(language, n.value_or(0)), entry->forms.size() - 1);
    }
    std::string text = filled(entry->forms[form], values);
    // Particles are settled after filling, so they follow the numbers put back.
    if (language == Language::Korean) {
        text = withKoreanParticles(text);
    }
    return {Translation::Kind::Translated, std::move(text)};
}

}  // namespace

std::optional<Language> languageOfTag(std::string_view tag) {
    for (const LanguageName& language : kLanguages) {
        if (language.tag == tag) {
            return language.language;
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> voiceTags(const LanguageName& language) {
    return voiceTags(language.voices);
}

std::vector<std::string_view> voiceTags(std::string_view voices) {
    std::vector<std::string_view> out;
    // Splits at each single space: "en-US en-GB en" gives three tags, an empty string none;
    // std::min turns the last find's npos into the end.
    for (std::size_t start = 0; start < voices.size();) {
        const std::size_t end = std::min(voices.find(' ', start), voices.size());
        out.push_back(voices.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool isEquationOnly(std::string_view line) {
    // An empty line has no character to fail the test, so it counts as equation-only.
    const std::vector<char32_t> points = core::codePoints(line);
    return std::all_of(points.begin(), points.end(), [](char32_t c) {
        return isTermPart(c) || isComparison(c) || isLetter(c) || core::isSpace(c);
    });
}

std::string translationKey(std::string_view line) {
    return marked(core::unpadded(line)).key;
}

std::string captionKey(std::string_view caption) {
    std::string joined;
    const std::vector<core::Text> characters = core::characters(caption);
    const std::vector<char32_t> points = core::codePoints(caption);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!core::isSpace(points[i])) {
            // Only characters core::isSpace rejects are kept, so a caption spaced to fill its
            // button keys as its letters joined.
            joined += characters[i];
        }
    }
    return marked(joined).key;
}

std::string keyOfMsgid(std::string_view msgid) {
    std::string out;
    std::size_t at = 0;
    // Each {name} is found from where the last ended and replaced by its kind's placeholder, the
    // text between copied as it is; at moves past the name and both braces.
    for (const std::string_view name : namesIn(msgid)) {
        std::string placeholder = "{";
        placeholder.append(name);
        placeholder.push_back('}');
        const std::size_t open = msgid.find(placeholder, at);
        out += msgid.substr(at, open - at);
        out += name == kEquationName ? kEquationPlaceholder : kNumberPlaceholder;
        at = open + name.size() + 2;
    }
    out += msgid.substr(at);
    return out;
}

bool TranslationTable::Entry::usable() const {
    return !fuzzy && !faulty && !forms.empty() &&
           std::none_of(forms.begin(), forms.end(), [](const std::string& f) { return f.empty(); });
}

TranslationTable TranslationTable::fromPo(std::span<const PoFile> files) {
    TranslationTable table;
    for (const PoFile& file : files) {
        const std::optional<Language> language = languageOfTag(file.tag);
        // A file of unknown tag is reported and skipped. files_ keeps a pointer to the file, which
        // pluralForm calls through later.
        if (!language) {
            table.problems_.push_back("the PO file " + std::string(file.tag) +
                                      ".po is of no language the program offers");
            continue;
        }
        const auto index = static_cast<std::size_t>(*language);
        table.files_[index] = &file;
        for (const PoEntry& po : file.entries) {
            Entry entry{std::string(po.msgid), po.plural, po.fuzzy, po.faulty, {}};
            // A plural entry keeps as many forms as its file's Plural-Forms count, a plain one
            // only the first, never more than the PO entry holds.
            const std::size_t formCount =
                po.plural ? static_cast<std::size_t>(file.pluralCount) : std::size_t{1};
            for (std::size_t form = 0; form < formCount && form < po.forms.size(); ++form) {
                entry.forms.emplace_back(po.forms[form]);
            }
            Row& row = table.rows_[{std::string(po.context), keyOfMsgid(po.msgid)}];
            // When a language already has an entry under this context and key, the later entry is
            // reported and dropped, keeping the first.
            if (row[index]) {
                table.problems_.push_back(std::string(file.tag) + ": " + quoted(po.msgid) +
                                          " has the key of " + quoted(row[index]->msgid));
                continue;
            }
            row[index] = std::move(entry);
        }
    }
    for (const LanguageName& language : kLanguages) {
        if (table.files_[static_cast<std::size_t>(language.language)] == nullptr) {
            table.problems_.push_back("no PO file for " + std::string(language.tag));
        }
    }
    return table;
}

const TranslationTable::Row* TranslationTable::find(std::string_view context,
                                                    std::string_view key) const {
    const auto found = rows_.find(Key{context, key});
    return found == rows_.end() ? nullptr : &found->second;
}

std::size_t TranslationTable::pluralForm(Language language, unsigned long count) const {
    const PoFile* file = files_[static_cast<std::size_t>(language)];
    // A language with no file always takes form 0.
    return file == nullptr ? 0 : static_cast<std::size_t>(file->plural(count));
}

const TranslationTable& translations() {
    static const TranslationTable table = TranslationTable::fromPo(poFiles());
    return table;
}

Translation translate(std::string_view line, Language language, const TranslationTable& table) {
    // Surrounding spaces are dropped before both the equation test and the key, and an
    // equation-only line is never looked up.
    line = core::unpadded(line);
    if (isEquationOnly(line)) {
        return {Translation::Kind::EquationOnly, {}};
    }
    return lookup("", marked(line), language, table);
}

Translation translateCaption(std::string_view caption, std::string_view context, Language language,
                             const TranslationTable& table) {
    // The values come from the caption as written, the key from it with spaces removed, under the
    // caption's own context rather than the empty one messages use.
    Marked key = marked(caption);
    key.key = captionKey(caption);
    return lookup(context, key, language, table);
}

}  // namespace reading
