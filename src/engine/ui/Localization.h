#pragma once
// Localization: the app's texts by term in the current language. The interface the UI
// binds to — current language, term lookup, a language-changed event; the translation
// table itself is the app's (installed with Install). Until one is installed, the current
// context answers with an empty in-memory table (MemoryLocalization, language "English"),
// so labels show their terms. Main thread only.

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace tintora {

class Localization {
public:
    virtual ~Localization() = default;

    virtual std::string CurrentLanguage() const = 0;
    // Changes the language and raises OnLanguageChanged (also when it is the same one).
    virtual void SetCurrentLanguage(const std::string& language) = 0;
    // The text of `term` in the current language; false when the table has none.
    virtual bool TryGetTranslation(const std::string& term, std::string& text) const = 0;
    // The language the device is set to, when the table offers it; empty otherwise.
    virtual std::string SuggestedLanguage() const { return {}; }

    Event<> OnLanguageChanged;

    // The localisation of the current context.
    static Localization& Current();
    static void Install(std::shared_ptr<Localization> localization);
    // Raised when the current context's language changes or another table is installed;
    // what labels listen to (it outlives every installed table).
    static Event<>& Changed();
    // The text of `term`, or the term itself when it has no translation.
    static std::string Translate(const std::string& term);
};

} // namespace tintora
