// Prints every text the lessons show that has a translation, one a line: its context, its key
// and where it is, separated by tabs, for scripts/translations.py to make the PO template from.
#include <iostream>

#include "tests/core/reading/translation_keys.h"

int main() {
    for (const reading::TranslationKey& key : testsupport::everyTranslationKey()) {
        std::cout << key.context << '\t' << key.key << '\t' << key.where << '\n';
    }
    return 0;
}
