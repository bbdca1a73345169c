#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The lessons' messages in やさしい日本語 and in the home languages of pupils who are learning
// Japanese, for support tools that show a translation beside the Japanese. Translations come from
// gettext PO files (core/reading/po/<tag>.po), which the build turns into a table keyed by the
// Japanese with named placeholders, so that one entry serves 「左のかごに２個のｽｲｶは入りません」
// and 「左のかごに８個のｽｲｶは入りません」 alike.
namespace reading {

enum class Language {
    EasyJapanese,
    English,
    Portuguese,
    Chinese,
    Filipino,
    Vietnamese,
    Spanish,
    Nepali,
    Korean,
    Indonesian,
};

inline constexpr std::size_t kLanguageCount = 10;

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
    {Language::Nepali, "ne", "नेपाली", "ne-NP ne", "この端末にはネパール語の音声がないため、日本語だけを読みます。", "यो यन्त्रमा नेपाली आवाज छैन, त्यसैले जापानी मात्र पढेर सुनाइन्छ।"},
    {Language::Korean, "ko", "한국어", "ko-KR ko", "この端末には韓国語の音声がないため、日本語だけを読みます。", "이 기기에는 한국어 음성이 없어서 일본어만 읽어 줍니다."},
    {Language::Indonesian, "id", "Bahasa Indonesia", "id-ID id in", "この端末にはインドネシア語の音声がないため、日本語だけを読みます。", "Perangkat ini tidak punya suara bahasa Indonesia, jadi hanya bahasa Jepang yang dibacakan."},
}};
// clang-format on

// The tags of a language's voices, best first.
std::vector<std::string_view> voiceTags(std::string_view voices);
std::vector<std::string_view> voiceTags(const LanguageName& language);

// The language a tag names; none for a tag that names none of them.
std::optional<Language> languageOfTag(std::string_view tag);

// The placeholders of a line's key. A number or term is a run of digits, full-width or ASCII,
// with its sign and "χ" where it has them ("２", "9", "１５", "χ", "－５χ"); an equation is such a
// run that holds "＝" or "=" ("χ＋２＝６"). The PO files name them ({count}, {term}, {equation}):
// the key is the Japanese of an entry with each name replaced by the placeholder of its kind.
inline constexpr std::string_view kNumberPlaceholder = "{n}";
inline constexpr std::string_view kEquationPlaceholder = "{eq}";
// The one name that stands for an equation; every other name stands for a number or term.
inline constexpr std::string_view kEquationName = "equation";
// The name of the number that chooses a plural form.
inline constexpr std::string_view kCountName = "count";

// The contexts of texts that are not messages: a button's caption and a screen's name.
inline constexpr std::string_view kButtonContext = "button";
inline constexpr std::string_view kScreenContext = "screen";

// Whether a line is only an equation, a relation or terms ("a +  3 >  b +  0", "２χ＋４＝１０",
// "４χ －１５ ＝ ９"), which a class reads the same in every language, or holds nothing at all.
bool isEquationOnly(std::string_view line);

// The key a line is looked up by: the line without the spaces around it, its numbers, terms and
// equations replaced by their placeholders: 「左のかごに9個のｽｲｶは入りません」 is
// 「左のかごに{n}個のｽｲｶは入りません」.
std::string translationKey(std::string_view line);
// The key of a caption, which spaces out its letters to fill its button (「終　了 す る」) or
// breaks its line with them: without any space.
std::string captionKey(std::string_view caption);
// The key of an entry's Japanese: 「左辺の項{term}が右辺にくると{opposite}になる。」 is
// 「左辺の項{n}が右辺にくると{n}になる。」.
std::string keyOfMsgid(std::string_view msgid);

// An entry of a PO file as the build writes it into the program (scripts/translations.py).
inline constexpr std::size_t kMostPluralForms = 4;
struct PoEntry {
    std::string_view context;  // "" for a message
    std::string_view msgid;    // the Japanese, with named placeholders
    bool plural;
    bool fuzzy;   // the Japanese changed since it was translated
    bool faulty;  // its placeholders are not those of the Japanese
    std::array<std::string_view, kMostPluralForms> forms;  // "" where untranslated
};

// A PO file: its language's tag, its Plural-Forms rule, its entries.
struct PoFile {
    std::string_view tag;
    int pluralCount;
    unsigned long (*plural)(unsigned long n);
    std::span<const PoEntry> entries;
};

// The program's PO files, as the build made them.
std::span<const PoFile> poFiles();

// The translations, by context and key.
class TranslationTable {
  public:
    struct Entry {
        std::string msgid;
        bool plural = false;
        bool fuzzy = false;
        bool faulty = false;
        std::vector<std::string> forms;  // empty strings where untranslated

        // Whether it can be shown: translated in every form, not fuzzy, its placeholders right.
        bool usable() const;
    };
    using Row = std::array<std::optional<Entry>, kLanguageCount>;  // by Language
    using Key = std::pair<std::string, std::string>;               // context, key

    // What cannot be used is named in problems(): a file of no language, a language with no
    // file, an entry whose Japanese is keyed as another's.
    static TranslationTable fromPo(std::span<const PoFile> files);

    // The row of a key; null when the table has none.
    const Row* find(std::string_view context, std::string_view key) const;
    const std::map<Key, Row, std::less<>>& rows() const { return rows_; }
    const std::vector<std::string>& problems() const { return problems_; }
    // The plural form of a count in a language, by its file's Plural-Forms.
    std::size_t pluralForm(Language language, unsigned long count) const;

  private:
    std::map<Key, Row, std::less<>> rows_;
    std::array<const PoFile*, kLanguageCount> files_{};
    std::vector<std::string> problems_;
};

// The program's own table.
const TranslationTable& translations();

struct Translation {
    enum class Kind {
        Translated,    // text holds the translation
        EquationOnly,  // the line is read the same in every language: nothing to show
        Lacking,       // no usable translation in that language: untranslated, fuzzy or faulty
    };
    Kind kind;
    std::string text;

    friend bool operator==(const Translation&, const Translation&) = default;
};

// One message line as a support panel shows it (without the spaces around it) in a language,
// with the numbers, terms and equations of the line put back in the translation by name, exactly
// as the pupil sees them: full-width "２" stays "２", the ASCII "9" stays "9"; in the plural form
// its {count} asks for.
Translation translate(std::string_view line, Language language,
                      const TranslationTable& table = translations());
// A button's caption or a screen's name (context kButtonContext or kScreenContext).
Translation translateCaption(std::string_view caption, std::string_view context, Language language,
                             const TranslationTable& table = translations());

// Korean particles written both ways, 「{term}을(를)」, as the word before them asks: 「２를」,
// 「３을」, 「χ를」. Where the word before is not one it knows, both stay.
std::string withKoreanParticles(std::string_view text);

}  // namespace reading
