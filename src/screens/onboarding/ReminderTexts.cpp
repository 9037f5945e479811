/*
 * Looks the terms up in the current Localization table and writes the results into
 * NotificationManager, with the manager's defaults as the fallback for a missing or empty
 * translation.
 */
#include "screens/onboarding/ReminderTexts.h"

#include "engine/ui/Localization.h"
#include "services/notifications/NotificationManager.h"

namespace tintora {

std::vector<std::string> ReminderTexts::Current() {
    std::vector<std::string> texts = NotificationManager::DefaultTexts();
    // Bounded by both lists, so default texts beyond the last term stay untouched.
    for (std::size_t i = 0; i < std::size(Terms) && i < texts.size(); ++i) {
        std::string text;
        if (Localization::Current().TryGetTranslation(Terms[i], text) && !text.empty())
            texts[i] = text;
    }
    return texts;
}

std::string ReminderTexts::CurrentTitle() {
    std::string title;
    if (Localization::Current().TryGetTranslation(TitleTerm, title) && !title.empty())
        return title;
    return NotificationManager::DefaultTitle;
}

void ReminderTexts::Apply() {
    NotificationManager::I().stringNotis = Current();
    NotificationManager::I().title = CurrentTitle();
}

void ReminderTexts::Follow() {
    Apply();
    Localization::Changed().Subscribe([] {
        // The subscription can outlive the manager, so this is checked before I() is used. Apply
        // then precedes Init, so that scheduling finds the new texts.
        if (!NotificationManager::IsInstanceValid())
            return;
        Apply();
        NotificationManager::I().Init();
    });
}

} // namespace tintora
