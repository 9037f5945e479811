#include "engine/ui/TermBinding.h"

#include "engine/core/AppContext.h"
#include "engine/ui/Localization.h"

namespace tintora {

TermBinding::~TermBinding() {
    Unbind();
}

void TermBinding::Bind(const std::string& value, Show callback) {
    Unbind();
    term = value;
    show = std::move(callback);
    context = &AppContext::Current();
    token = Localization::Changed().Subscribe([this] { Retranslate(); });
    Retranslate();
}

void TermBinding::Unbind() {
    if (context && AppContext::HasCurrent() && &AppContext::Current() == context)
        Localization::Changed().Unsubscribe(token);
    context = nullptr;
    term.clear();
    show = nullptr;
}

void TermBinding::Retranslate() const {
    show(QString::fromStdString(Localization::Translate(term)));
}

} // namespace tintora
