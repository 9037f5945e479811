#include "screens/startup/TermLocalization.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/gfx/ResourceLoader.h"

namespace tintora {

TermLocalization::TermLocalization(TermTable t) : table(std::move(t)) {
    language = Resolve(AppContext::Current().Prefs().GetString(LanguageKey, ""));
}

std::shared_ptr<TermLocalization> TermLocalization::LoadFromResources() {
    std::string text;
    TermTable parsed;
    std::string error;
    if (!ResourceLoader::LoadText(ResourcePath, ".csv", text))
        Log::Error(std::string("Localization: cannot read ") + ResourcePath + ".csv");
    else if (!TermTable::Parse(text, parsed, &error))
        Log::Error(std::string("Localization: ") + ResourcePath + ".csv: " + error);
    return std::make_shared<TermLocalization>(std::move(parsed));
}

std::string TermLocalization::Resolve(const std::string& wanted) const {
    if (table.HasLanguage(wanted))
        return wanted;
    return table.Languages().empty() ? wanted : table.Languages().front();
}

void TermLocalization::SetCurrentLanguage(const std::string& value) {
    language = Resolve(value);
    AppContext::Current().Prefs().SetString(LanguageKey, language);
    OnLanguageChanged.Raise();
}

bool TermLocalization::TryGetTranslation(const std::string& term, std::string& text) const {
    if (table.Lookup(language, term, text))
        return true;
    return !table.Languages().empty() && table.Lookup(table.Languages().front(), term, text);
}

} // namespace tintora
