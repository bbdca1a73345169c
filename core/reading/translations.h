#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The lessons' messages in やさしい日本語 and in the home languages of pupils who are learning
// Japanese, for support tools that show a translation beside the Japanese. Translations come from
// one table (translations.txt) keyed by the Japanese line with its numbers marked, so that one
// entry serves 「左のかごに２個のｽｲｶは入りません」 and 「左のかごに８個のｽｲｶは入りません」 alike.
namespace reading {

enum class Language { EasyJapanese, English, Portuguese, Chinese, Filipino, Vietnamese, Spanish };

inline constexpr std::size_t kLanguageCount = 7;

struct LanguageName {
    Language language;
    std::string_view tag;   // BCP 47, for a `lang` attribute and for choosing a voice
    std::string_view name;  // in the language itself, as a pupil looks for it
};

// In the order a front-end offers them.
inline constexpr std::array<LanguageName, kLanguageCount> kLanguages{{
    {Language::EasyJapanese, "ja", "やさしい日本語"},
    {Language::English, "en", "English"},
    {Language::Portuguese, "pt-BR", "Português"},
    {Language::Chinese, "zh-Hans", "中文"},
    {Language::Filipino, "fil", "Filipino"},
    {Language::Vietnamese, "vi", "Tiếng Việt"},
    {Language::Spanish, "es", "Español"},
}};

// The placeholders of a key and of its translations. A number or term is a run of digits,
// full-width or ASCII, with its sign and "χ" where it has them ("２", "9", "１５", "χ", "－５χ");
// an equation is such a run that holds "＝" or "=" ("χ＋２＝６").
inline constexpr std::string_view kNumberPlaceholder = "{n}";
inline constexpr std::string_view kEquationPlaceholder = "{eq}";

// A message's text as the lines a support panel shows and the table keys: cut at line breaks,
// each line without the spaces, half or full width, around it, empty lines left out.
std::vector<std::string> messageLines(std::string_view text);

// Whether a line is only an equation, a relation or terms ("a +  3 >  b +  0", "２χ＋４＝１０",
// "４χ －１５ ＝ ９"), which a class reads the same in every language, or holds nothing at all.
bool isEquationOnly(std::string_view line);

// The key a line is looked up by: the line without the spaces around it, its numbers, terms and
// equations replaced by their placeholders: 「左のかごに9個のｽｲｶは入りません」 is
// 「左のかごに{n}個のｽｲｶは入りません」.
std::string translationKey(std::string_view line);

// The translations, by key; read from the table's text.
class TranslationTable {
  public:
    using Row = std::array<std::string, kLanguageCount>;  // by Language; empty where lacking

    // The table's text: blocks separated by blank lines, each one or more Japanese keys at the
    // start of their lines, then one indented line per language, its tag and its translation.
    // Lines that begin with '#' are comments. What cannot be read is left out and named in
    // problems().
    static TranslationTable parse(std::string_view text);

    // The row of a key; null when the table has none.
    const Row* find(std::string_view key) const;
    const std::map<std::string, Row, std::less<>>& rows() const { return rows_; }
    // What is wrong with the text, one line each, with the number of the line it is on.
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    std::map<std::string, Row, std::less<>> rows_;
    std::vector<std::string> problems_;
};

// The program's own table.
const TranslationTable& translations();

struct Translation {
    enum class Kind {
        Translated,    // text holds the translation
        EquationOnly,  // the line is read the same in every language: nothing to show
        Lacking,       // the table has no translation of it in that language
    };
    Kind kind;
    std::string text;

    friend bool operator==(const Translation&, const Translation&) = default;
};

// One message line as a support panel shows it (without the spaces around it) in a language,
// with the numbers, terms and equations of the line put back in the translation exactly as the
// pupil sees them: full-width "２" stays "２", the ASCII "9" stays "9".
Translation translate(std::string_view line, Language language,
                      const TranslationTable& table = translations());

}  // namespace reading
