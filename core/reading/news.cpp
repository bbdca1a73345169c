/*
 * Collects what a screen reader announces after one input. It first reads the captions of screens
 * that opened. It then walks the session's levels from 0 upward and reads the new lines of each
 * changed message. Every text is read into its shown and spoken forms.
 */
#include "core/reading/news.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/shared/message_lines.h"

namespace reading {

namespace {

void add(std::vector<Words>& out, std::string_view text) {
    Line line = readLine(text);
    // Only the Words part of the read line is kept; its kind and its empty translation are
    // dropped.
    out.push_back(std::move(static_cast<Words&>(line)));
}

void addChangedMessages(std::vector<Words>& out, const core::Form& form,
                        const std::vector<core::MessageChange>& changed) {
    // The change list gives the messages in reading order already; the layout's order is the
    // one kept here, so the news never depends on the order in which boxes were touched.
    for (const core::MessageBoxes& message : form.messageBoxes()) {
        const auto change =
            std::find_if(changed.begin(), changed.end(),
                         [&](const core::MessageChange& c) { return c.key == message.key; });
        if (change == changed.end()) {
            continue;
        }
        const std::vector<std::string> lines = core::messageLines(form, message);
        for (std::size_t i = static_cast<std::size_t>(std::max(change->firstNew, 0));
             i < lines.size(); ++i) {
            add(out, lines[i]);
        }
    }
}

}  // namespace

std::vector<Words> news(const core::Session& session, const core::Changes& changes) {
    std::vector<Words> out;
    for (const core::ScreenId id : changes.opened) {
        // An opened id that the session cannot find is skipped.
        if (const core::Form* form = session.find(id)) {
            add(out, form->caption());
        }
    }
    for (int level = 0; level < session.levels(); ++level) {
        const core::ScreenId id = session.idAt(level);
        const auto contents =
            std::find_if(changes.contents.begin(), changes.contents.end(),
                         [&](const core::ScreenContents& c) { return c.screen == id; });
        if (contents != changes.contents.end()) {
            addChangedMessages(out, session.screen(level), contents->messages);
        }
    }
    return out;
}

}  // namespace reading
