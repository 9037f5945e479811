#pragma once
// TermBinding: ties a widget's text to a localisation term. Bind shows the term's
// translation (or, when the table has none, the fallback given, else the term itself) at once and again
// whenever the language changes or another table is installed, until Unbind or the binding's destruction.
// Held as a member of the widget it feeds, so the widget can never be called after it is gone. Main thread
// only.

#include "engine/core/Event.h"

#include <QString>
#include <functional>
#include <string>

namespace tintora {

class AppContext;

class TermBinding {
public:
    using Show = std::function<void(const QString& text)>;

    TermBinding() = default;
    ~TermBinding();
    TermBinding(const TermBinding&) = delete;
    TermBinding& operator=(const TermBinding&) = delete;

    // Replaces any earlier binding.
    void Bind(const std::string& term, Show show, const std::string& fallback = {});
    void Unbind();
    // The bound term; empty when unbound.
    const std::string& Term() const { return term; }

private:
    void Retranslate() const;

    std::string term;
    std::string fallback;
    Show show;
    // The context whose language event holds the subscription: a binding outliving it (or
    // destroyed under another one) has nothing left to unsubscribe from.
    AppContext* context = nullptr;
    Event<>::Token token = 0;
};

} // namespace tintora
