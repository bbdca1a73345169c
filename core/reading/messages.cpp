/*
 * Builds the shown, spoken and furigana forms of a screen's texts for support tools, with optional
 * translations. Message lines pass through readLines, buttons through buttonTexts and
 * keypadSentence, and the screen's name through caption. Every translation passes through shown,
 * which keeps only translated results. translationKeys lists the table key of each translatable
 * text, and readingNote flattens read lines into plain text for a front-end that cannot speak.
 */
#include "core/reading/messages.h"

#include <algorithm>

#include "core/shared/message_lines.h"

namespace reading {

namespace {

// Reads each line and attaches its translation only when a language is given; the public readLines
// passes none.
std::vector<Line> readLines(const std::vector<std::string>& shown,
                            std::optional<Language> language = std::nullopt) {
    std::vector<Line> out;
    out.reserve(shown.size());
    for (const std::string& line : shown) {
        out.push_back(readLine(line));
        if (language) {
            out.back().translation = translatedLine(line, *language);
        }
    }
    return out;
}

}  // namespace

// The translation is always left empty here; the kind alone marks whether one is expected.
Line readLine(std::string_view text) {
    return {{std::string(text), spokenForm(text), furigana(text)},
            isEquationOnly(text) ? Line::Kind::Equation : Line::Kind::Text,
            std::nullopt};
}

std::vector<Line> readLines(std::string_view text) {
    return readLines(core::shownLines(text));
}

namespace {

std::optional<Words> shown(const Translation& translation, Language language) {
    // Any result other than Translated gives no words, so a missing translation reaches callers as
    // nullopt.
    if (translation.kind != Translation::Kind::Translated) {
        return std::nullopt;
    }
    const std::string& text = translation.text;
    if (language == Language::EasyJapanese) {
        return Words{text, spokenForm(text, Spaces::BetweenPhrases), furigana(text)};
    }
    // Other languages get a single furigana segment holding the whole text with an empty reading,
    // so no kanji reading is attached.
    return Words{text, voiceForm(text, language), {{text, ""}}};
}

Words japanese(std::string_view text) {
    return {std::string(text), spokenForm(text), furigana(text)};
}

Caption caption(std::string_view text, std::string_view context, std::optional<Language> language) {
    Caption out{japanese(text), std::nullopt};
    if (language) {
        out.translation = translatedCaption(text, context, *language);
    }
    return out;
}

// A keypad key as its keypad reads around it: the label before the keys, the key, the lines of
// the phrase box after them; empty for a button of no keypad.
std::string keypadSentence(const core::Form& form, int button) {
    // Only the first group that holds the button is used.
    for (const core::ControlGroup& group : form.groups()) {
        const bool member = std::any_of(
            group.members.begin(), group.members.end(), [&](const core::ControlRef& control) {
                return control.kind == core::ControlKind::Button && control.index == button;
            });
        if (!member) {
            continue;
        }
        std::string sentence;
        const auto add = [&sentence](std::string_view piece) {
            // Each piece is unpadded, empty pieces are dropped, and the rest are joined with
            // single spaces.
            piece = core::unpadded(piece);
            if (!piece.empty()) {
                sentence += sentence.empty() ? "" : " ";
                sentence += piece;
            }
        };
        for (std::size_t i = 0; i < group.namedBy.size(); ++i) {
            // The key's caption goes in just before the second naming control, so label 左に, key ３
            // and box line 個のｽｲｶをのせる make 左に ３ 個のｽｲｶをのせる.
            if (i == 1) {
                add(form.buttons().at(static_cast<std::size_t>(button)).caption);
            }
            const core::ControlRef& name = group.namedBy[i];
            if (name.kind == core::ControlKind::Label) {
                add(form.labels().at(static_cast<std::size_t>(name.index)).caption);
            } else if (name.kind == core::ControlKind::Box) {
                for (const std::string& line : core::shownLines(
                         form.boxes().at(static_cast<std::size_t>(name.index)).allText())) {
                    add(line);
                }
            }
        }
        return sentence;
    }
    return {};
}

// The buttons in tab order, each with the text a pupil reads on it and its context.
struct ButtonText {
    std::string text;
    std::string_view context;
    std::string name;
};

std::vector<ButtonText> buttonTexts(const core::Form& form) {
    std::vector<ButtonText> out;
    for (const core::ControlRef& control : form.tabOrder()) {
        if (control.kind != core::ControlKind::Button) {
            continue;
        }
        const core::Button& button = form.buttons().at(static_cast<std::size_t>(control.index));
        // The keypad test comes first, so a key such as ３ stays although its caption is only a
        // number; keypad sentences carry an empty context.
        if (const std::string sentence = keypadSentence(form, control.index); !sentence.empty()) {
            out.push_back({sentence, "", button.name});
        } else if (!isEquationOnly(button.caption)) {
            out.push_back(
                {std::string(core::unpadded(button.caption)), kButtonContext, button.name});
        }
    }
    return out;
}

}  // namespace

std::optional<Words> translatedLine(std::string_view line, Language language) {
    return shown(translate(line, language), language);
}

std::optional<Words> translatedCaption(std::string_view caption, std::string_view context,
                                       Language language) {
    return shown(translateCaption(caption, context, language), language);
}

std::vector<Caption> buttonCaptions(const core::Form& form, std::optional<Language> language) {
    std::vector<Caption> out;
    for (const ButtonText& button : buttonTexts(form)) {
        out.push_back(caption(button.text, button.context, language));
    }
    return out;
}

Caption screenName(const core::Form& form, std::optional<Language> language) {
    return caption(form.caption(), kScreenContext, language);
}

std::vector<TranslationKey> translationKeys(const core::Form& form) {
    const std::string screen(form.caption());
    // The screen's own name is always the first key, followed by the buttons and then the message
    // lines.
    std::vector<TranslationKey> out{{std::string(kScreenContext), captionKey(form.caption()),
                                     screen + ": its name", std::string(form.caption()), true}};
    for (const ButtonText& button : buttonTexts(form)) {
        out.push_back({std::string(button.context), captionKey(button.text),
                       screen + ": button " + button.name, button.text, true});
    }
    for (const core::MessageBoxes& message : form.messageBoxes()) {
        for (const std::string& line : core::messageLines(form, message)) {
            // Equation-only lines are left out because they are never translated; message lines
            // take an empty context and are marked as not captions.
            if (!isEquationOnly(line)) {
                out.push_back(
                    {"", translationKey(line), screen + ": message " + message.key, line, false});
            }
        }
    }
    return out;
}

std::vector<Message> messages(const core::Form& form, std::optional<Language> language) {
    std::vector<Message> out;
    for (const core::MessageBoxes& message : form.messageBoxes()) {
        // One Message for each message group, in the form's order, with every line read and
        // translated when a language is given.
        out.push_back({message.key, readLines(core::messageLines(form, message), language)});
    }
    return out;
}

std::vector<Line> linesOfBox(const core::Form& form, int box) {
    for (const core::MessageBoxes& message : form.messageBoxes()) {
        // A box inside a message is read as that whole message, not just its own text.
        if (std::find(message.boxes.begin(), message.boxes.end(), box) != message.boxes.end()) {
            return readLines(core::messageLines(form, message));
        }
    }
    return readLines(form.boxes().at(static_cast<std::size_t>(box)).allText());
}

std::string readingNote(const std::vector<Line>& lines) {
    std::string written;
    std::string spoken;
    for (const Line& line : lines) {
        // The written and spoken parts grow line by line in step, so both halves keep the same
        // line count: lines a and b, spoken A and B, give a and b, then a blank line, then A and
        // B, each on its own line.
        if (!written.empty()) {
            written += '\n';
            spoken += '\n';
        }
        written += withReadingsInBrackets(line.furigana);
        spoken += line.spoken;
    }
    if (written.empty()) {
        return {};
    }
    return written + "\n\n" + spoken;
}

}  // namespace reading
