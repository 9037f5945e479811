#pragma once
// MemoryLocalization: a translation table held in memory (language -> term -> text); the
// default localisation and the one tests fill. Main thread only.

#include "engine/ui/Localization.h"

#include <map>

namespace tintora {

class MemoryLocalization : public Localization {
public:
    explicit MemoryLocalization(std::string startLanguage = "English") : language(std::move(startLanguage)) {}

    void SetTerm(const std::string& language, const std::string& term, const std::string& text);

    std::string CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(const std::string& value) override;
    bool TryGetTranslation(const std::string& term, std::string& text) const override;

private:
    std::string language;
    std::map<std::string, std::map<std::string, std::string>> table;
};

} // namespace tintora
