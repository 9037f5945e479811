/*
 * Looks up a term and hands the text to a callback, once from Bind and again on each Localization
 * change.
 */
#include "engine/ui/TermBinding.h"

#include "engine/core/AppContext.h"
#include "engine/ui/Localization.h"

namespace tintora {

TermBinding::~TermBinding() {
    Unbind();
}

void TermBinding::Bind(const std::string& value, Show callback, const std::string& otherwise) {
    // Drops the old subscription while its token is still known; the new one overwrites it.
    Unbind();
    term = value;
    fallback = otherwise;
    show = std::move(callback);
    context = &AppContext::Current();
    // The subscription holds this object's address, which is why bindings cannot be copied.
    token = Localization::Changed().Subscribe([this] { Retranslate(); });
    Retranslate();
}

void TermBinding::Unbind() {
    if (context && AppContext::HasCurrent() && &AppContext::Current() == context)
        Localization::Changed().Unsubscribe(token);
    context = nullptr;
    term.clear();
    fallback.clear();
    show = nullptr;
}

void TermBinding::Retranslate() const {
    std::string text;
    if (!Localization::Current().TryGetTranslation(term, text))
        text = fallback.empty() ? term : fallback;
    show(QString::fromStdString(text));
}

} // namespace tintora
