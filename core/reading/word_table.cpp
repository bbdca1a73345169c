/*
 * Turns each entry of kWordReadings into a Word once, on first use, and finds the longest one that
 * a text holds at a byte offset. parseEntry splits an entry into the written surface, the spoken
 * form and the furigana segments. addPlain merges pieces without readings so that plain kana stay
 * one segment.
 */
#include "core/reading/word_table.h"

#include "core/reading/characters.h"
#include "core/reading/word_readings.h"
#include "core/shared/text.h"
#include "core/shared/utf8.h"

namespace reading {

namespace {

// Walks the entry one character at a time, holding a run of kanji until a bracket gives its
// reading. For "入(はい)りません": 入 is held, the bracket makes the segment {入, はい} and adds はい to
// spoken, and りません joins into one plain segment, giving surface 入りません and spoken はいりません.
Word parseEntry(std::string_view entry) {
    Word word;
    std::string kanji;
    for (std::size_t at = 0; at < entry.size();) {
        const core::Character ch = core::characterAt(entry, at);
        const std::string_view bytes = entry.substr(at, ch.bytes);
        at += ch.bytes;
        if (ch.value == U'(') {
            const std::size_t close = entry.find(')', at);
            const std::string_view reading = entry.substr(at, close - at);
            word.segments.push_back({kanji, std::string(reading)});
            word.spoken += reading;
            kanji.clear();
            at = close + 1;
            continue;
        }
        word.surface += bytes;
        if (isKanji(ch.value)) {
            kanji += bytes;
            continue;
        }
        if (!kanji.empty()) {  // kanji without a reading: left bare, and the tests say so
            addPlain(word.segments, kanji);
            word.spoken += kanji;
            kanji.clear();
        }
        addPlain(word.segments, bytes);
        // Spaces stay in surface and segments so that the entry matches a spaced-out caption, but
        // they are not spoken.
        if (!core::isSpace(ch.value)) {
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

}  // namespace

void addPlain(std::vector<RubySegment>& segments, std::string_view text) {
    if (!segments.empty() && segments.back().reading.empty()) {
        segments.back().base += text;
    } else {
        segments.push_back({std::string(text), {}});
    }
}

const Word* longestWordAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    const Word* best = nullptr;
    // On equal lengths the earlier entry stays, since only a strictly longer surface replaces
    // best.
    for (const Word& word : words()) {
        if (rest.starts_with(word.surface) &&
            (best == nullptr || word.surface.size() > best->surface.size())) {
            best = &word;
        }
    }
    return best;
}

}  // namespace reading
