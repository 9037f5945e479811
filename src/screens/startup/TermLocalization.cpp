/*
 * Looks up terms in the current language and falls back to the table's first one. The constructor
 * and SetCurrentLanguage both pass a code through Resolve before using it. Only SetCurrentLanguage
 * writes the preference, so a merely suggested language is not saved as a choice.
 */
#include "screens/startup/TermLocalization.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/gfx/ResourceLoader.h"

namespace tintora {

TermLocalization::TermLocalization(TermTable t, const QLocale& device) : table(std::move(t)) {
    // "pt_BR" and "pt_PT" are both the table's "pt".
    const std::string deviceCode = device.name().section(QLatin1Char('_'), 0, 0).toStdString();
    if (device.language() != QLocale::C && table.HasLanguage(deviceCode))
        suggested = deviceCode;
    // When the table lacks the device's language, suggested is empty and, with nothing stored,
    // Resolve picks the first language.
    language = Resolve(AppContext::Current().Prefs().GetString(LanguageKey, suggested));
}

std::shared_ptr<TermLocalization> TermLocalization::LoadFromResources(const QLocale& device) {
    std::string text;
    TermTable parsed;
    std::string error;
    if (!ResourceLoader::LoadText(ResourcePath, ".csv", text))
        Log::Error(std::string("Localization: cannot read ") + ResourcePath + ".csv");
    else if (!TermTable::Parse(text, parsed, &error))
        Log::Error(std::string("Localization: ") + ResourcePath + ".csv: " + error);
    // Reached after an error too, so callers get an object and not null.
    return std::make_shared<TermLocalization>(std::move(parsed), device);
}

std::string TermLocalization::Resolve(const std::string& wanted) const {
    if (table.HasLanguage(wanted))
        return wanted;
    // An empty table has no first language, so the wanted code is kept unchanged.
    return table.Languages().empty() ? wanted : table.Languages().front();
}

void TermLocalization::SetCurrentLanguage(const std::string& value) {
    language = Resolve(value);
    AppContext::Current().Prefs().SetString(LanguageKey, language);
    // Raised last, so listeners already read the new language.
    OnLanguageChanged.Raise();
}

bool TermLocalization::TryGetTranslation(const std::string& term, std::string& text) const {
    if (table.Lookup(language, term, text))
        return true;
    return !table.Languages().empty() && table.Lookup(table.Languages().front(), term, text);
}

} // namespace tintora
