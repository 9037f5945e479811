#pragma once
// TermLocalization: the app's localisation over its term table ("i18n/terms", a CSV with a
// column per language code, see TermTable). The current language is a code of the table
// ("en", "vi", ...), kept in the preference store under "CurrentLanguage" so it survives a
// restart. Before the user has chosen one it is the device's language (the locale given)
// when the table has it; a code the table does not have falls back to the table's first
// language. A term
// whose text is empty in the current language shows the first language's text (English is
// always complete), so a half-translated language never shows raw terms. Main thread only.

#include "engine/platform/TermTable.h"
#include "engine/ui/Localization.h"

#include <QLocale>
#include <memory>

namespace tintora {

class TermLocalization : public Localization {
public:
    static constexpr const char* LanguageKey = "CurrentLanguage";
    static constexpr const char* ResourcePath = "i18n/terms";

    // `device`: the locale the device is set to (QLocale::system() in the app; QLocale::c()
    // suggests nothing).
    TermLocalization(TermTable table, const QLocale& device);

    // The table from the app's resources, the language from the preferences; an unreadable
    // table is logged and gives an empty one (labels then show their terms).
    static std::shared_ptr<TermLocalization> LoadFromResources(const QLocale& device);

    std::string CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(const std::string& language) override;
    bool TryGetTranslation(const std::string& term, std::string& text) const override;
    std::string SuggestedLanguage() const override { return suggested; }

    const TermTable& Table() const { return table; }

private:
    std::string Resolve(const std::string& language) const;

    TermTable table;
    std::string suggested;
    std::string language;
};

} // namespace tintora
