/*
 * Looks texts up by language, then by term, without falling back to another language.
 */
#include "engine/ui/MemoryLocalization.h"

namespace tintora {

// Replaces an existing text and raises no event, so listeners hear nothing until the language is
// next set.
void MemoryLocalization::SetTerm(const std::string& lang, const std::string& term, const std::string& text) {
    table[lang][term] = text;
}

void MemoryLocalization::SetCurrentLanguage(const std::string& value) {
    language = value;
    OnLanguageChanged.Raise();
}

bool MemoryLocalization::TryGetTranslation(const std::string& term, std::string& text) const {
    auto lang = table.find(language);
    if (lang == table.end())
        return false;
    auto it = lang->second.find(term);
    if (it == lang->second.end())
        return false;
    text = it->second;
    return true;
}

} // namespace tintora
