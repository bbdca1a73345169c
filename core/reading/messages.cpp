#include "core/reading/messages.h"

#include <algorithm>

#include "core/shared/message_lines.h"

namespace reading {

namespace {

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

Line readLine(std::string_view text) {
    return {{std::string(text), spokenForm(text), furigana(text)}, std::nullopt};
}

std::vector<Line> readLines(std::string_view text) {
    return readLines(core::shownLines(text));
}

std::optional<Words> translatedLine(std::string_view line, Language language) {
    const Translation translation = translate(line, language);
    if (translation.kind != Translation::Kind::Translated) {
        return std::nullopt;
    }
    const std::string& text = translation.text;
    if (language == Language::EasyJapanese) {
        return Words{text, spokenForm(text, Spaces::BetweenPhrases), furigana(text)};
    }
    return Words{text, voiceForm(text), {{text, ""}}};
}

std::vector<Message> messages(const core::Form& form, std::optional<Language> language) {
    std::vector<Message> out;
    for (const core::MessageBoxes& message : form.messageBoxes()) {
        out.push_back({message.key, readLines(core::messageLines(form, message), language)});
    }
    return out;
}

std::vector<Line> linesOfBox(const core::Form& form, int box) {
    for (const core::MessageBoxes& message : form.messageBoxes()) {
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
