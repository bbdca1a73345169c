#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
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
    std::string_view tag;   // BCP 47, for a `lang` attribute
    std::string_view name;  // in the language itself, as a pupil looks for it
    // The languages of the voices that read it, best first, separated by spaces: a voice whose
    // tag is one of them, or begins with one and a hyphen, reads it ("pt" takes "pt-PT" where no
    // "pt-BR" voice is offered). Mandarin in simplified characters is read by a "zh-CN" voice
    // before a "zh-TW" one, and never by Cantonese ("zh-HK").
    std::string_view voices;
    // What a support tool says where the device has no such voice and reads only the Japanese:
    // in Japanese, then in the language itself. None for やさしい日本語, which the Japanese voice
    // reads.
    std::string_view noVoiceJapanese;
    std::string_view noVoice;
};

// Japanese, the language every message is written in, as a support tool reads it: by the voices
// these tags name, best first (as a language's voices above), and where the device has none, it
// reads nothing and says so.
struct SpokenLanguage {
    std::string_view voices;
    std::string_view noVoice;
};
inline constexpr SpokenLanguage kJapanese{
    "ja-JP ja", "この端末には日本語の音声がないため、読み上げは使えません。"};

// In the order a front-end offers them, one language a row.
// clang-format off
inline constexpr std::array<LanguageName, kLanguageCount> kLanguages{{
    {Language::EasyJapanese, "ja", "やさしい日本語", kJapanese.voices, "", ""},
    {Language::English, "en", "English", "en-US en-GB en", "この端末には英語の音声がないため、日本語だけを読みます。", "This device has no English voice, so only the Japanese is read aloud."},
    {Language::Portuguese, "pt-BR", "Português", "pt-BR pt", "この端末にはポルトガル語の音声がないため、日本語だけを読みます。", "Este aparelho não tem voz em português, então só o japonês é lido em voz alta."},
    {Language::Chinese, "zh-Hans", "中文", "zh-CN zh-Hans zh-SG cmn zh-TW", "この端末には中国語の音声がないため、日本語だけを読みます。", "这台设备没有中文语音，所以只朗读日语。"},
    {Language::Filipino, "fil", "Filipino", "fil tl", "この端末にはフィリピノ語の音声がないため、日本語だけを読みます。", "Walang boses na Filipino ang device na ito, kaya Japanese lang ang babasahin nang malakas."},
    {Language::Vietnamese, "vi", "Tiếng Việt", "vi", "この端末にはベトナム語の音声がないため、日本語だけを読みます。", "Thiết bị này không có giọng đọc tiếng Việt, nên chỉ đọc phần tiếng Nhật."},
    {Language::Spanish, "es", "Español", "es-419 es-MX es-US es", "この端末にはスペイン語の音声がないため、日本語だけを読みます。", "Este dispositivo no tiene voz en español, así que solo se lee el japonés en voz alta."},
}};
// clang-format on

// The tags of a language's voices, best first.
std::vector<std::string_view> voiceTags(std::string_view voices);
std::vector<std::string_view> voiceTags(const LanguageName& language);

// The language a tag names; none for a tag that names none of them.
std::optional<Language> languageOfTag(std::string_view tag);

// The placeholders of a key and of its translations. A number or term is a run of digits,
// full-width or ASCII, with its sign and "χ" where it has them ("２", "9", "１５", "χ", "－５χ");
// an equation is such a run that holds "＝" or "=" ("χ＋２＝６").
inline constexpr std::string_view kNumberPlaceholder = "{n}";
inline constexpr std::string_view kEquationPlaceholder = "{eq}";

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
