/*
 * Looks terms up in the table it holds, with English as the gate: a term without English text
 * yields no translations, even if other languages have it.
 */
#include "AppTexts.h"

namespace tintora {

std::vector<AppTexts::Translation> AppTexts::All(const std::string& term) const {
    std::vector<Translation> out;
    std::string text;
    if (!table.Lookup("en", term, text))
        return out;
    out.push_back({"en", text});
    for (const std::string& language : table.Languages()) {
        // English is already at the front, so it is skipped here.
        if (language != "en" && table.Lookup(language, term, text))
            out.push_back({language, text});
    }
    return out;
}

std::string AppTexts::English(const std::string& term) const {
    std::string text;
    table.Lookup("en", term, text);
    return text;
}

} // namespace tintora
