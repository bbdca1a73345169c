#pragma once

#include <vector>

#include "core/reading/messages.h"

// Every text the lessons show that has a translation, as the table keys it: the menu's and each
// lesson's name, buttons and message lines, the lessons driven through their routes, in the order
// first met, each once.
namespace testsupport {

std::vector<reading::TranslationKey> everyTranslationKey();

}  // namespace testsupport
