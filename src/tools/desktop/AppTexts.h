#pragma once
// AppTexts: the app's own texts for the desktop's files (name, summary, keywords,
// description) in every language of the term table, English first. Plain data.

#include "engine/platform/TermTable.h"

#include <string>
#include <vector>

namespace tintora {

class AppTexts {
public:
    struct Translation {
        std::string language; // "en", "vi", ...
        std::string text;
    };

    explicit AppTexts(TermTable terms) : table(std::move(terms)) {}

    // English first, then every other language that has the term, in column order. Empty
    // when English lacks it.
    std::vector<Translation> All(const std::string& term) const;
    // The English text; empty when missing.
    std::string English(const std::string& term) const;

private:
    TermTable table;
};

} // namespace tintora
