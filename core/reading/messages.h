#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reading/readings.h"
#include "core/reading/translations.h"
#include "core/shared/form.h"

// A screen's messages as support tools show and read them: the page's support panel and the
// desktop's reading tooltip alike.
namespace reading {

// A text as support tools show and read it: as it is shown, as it is spoken, and in pieces with
// the readings of their kanji.
struct Words {
    std::string text;
    std::string spoken;
    std::vector<RubySegment> furigana;
};

// One line of a message, as it is shown (core/shared/message_lines.h), and its translation into
// the language asked for: none where no language was asked for, for a line that is only an
// equation or a read-out, and for a line the table lacks.
struct Line : Words {
    // An equation, terms or a read-out, which a class reads the same in every language and so
    // has no translation in any, or a text, which has one in each (or lacks it: an error the
    // completeness test names).
    enum class Kind { Text, Equation };
    Kind kind = Kind::Text;
    std::optional<Words> translation;
};

Line readLine(std::string_view text);
// A text's lines as core::shownLines gives them, each read.
std::vector<Line> readLines(std::string_view text);

// A message line in a language (translations.h) as support tools show and read it. やさしい日本語
// is Japanese: its kanji carry their readings, and it is spoken in kana, read on over the spaces
// between its phrases. Another language is shown as it is written, with no readings, and spoken
// in the form a voice of that language reads (voiceForm).
std::optional<Words> translatedLine(std::string_view line, Language language);

// One of a screen's messages: its key (core::MessageBoxes) and its lines, in reading order.
struct Message {
    std::string key;
    std::vector<Line> lines;
};

// The screen's messages, in reading order; with a language, each line with its translation.
std::vector<Message> messages(const core::Form& form,
                              std::optional<Language> language = std::nullopt);

// A caption as support tools show it, with its translation into the language asked for.
struct Caption {
    Words text;
    std::optional<Words> translation;
};

// The screen's buttons in tab order, each with its translation, for a pupil who reads the
// buttons' Japanese with the help of their home language. A button whose caption is only a
// number or a term (「２」, 「χ」) is read the same in every language and left out, except a key
// of the balance's keypad, which is the sentence its keypad reads around it: 「左に ３ 個のｽｲｶ
// をのせる」.
std::vector<Caption> buttonCaptions(const core::Form& form, std::optional<Language> language);

// The screen's name (its window's caption), with its translation.
Caption screenName(const core::Form& form, std::optional<Language> language);

// A caption (a button's, a keypad key's sentence, a screen's name) in a language, as
// translatedLine gives a message line.
std::optional<Words> translatedCaption(std::string_view caption, std::string_view context,
                                       Language language);

// Every text of a screen that has a translation, as its context and key in the table
// (translations.h), and where it is: its name, its buttons, its messages' text lines.
struct TranslationKey {
    std::string context;
    std::string key;
    std::string where;
    std::string text;      // as the pupil sees it
    bool caption = false;  // translated by translatedCaption, else by translatedLine
};
std::vector<TranslationKey> translationKeys(const core::Form& form);

// How a box of the screen is read: the lines of the message it is part of, or its own lines.
std::vector<Line> linesOfBox(const core::Form& form, int box);

// A note on how lines are read, for a front-end that cannot speak them: the lines with their
// readings in brackets, then a blank line and their spoken forms. Empty for no lines.
std::string readingNote(const std::vector<Line>& lines);

}  // namespace reading
