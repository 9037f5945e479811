#include "screens/onboarding/ReminderTexts.h"

#include "engine/ui/Localization.h"
#include "services/notifications/NotificationManager.h"

namespace tintora {

std::vector<std::string> ReminderTexts::Current() {
    std::vector<std::string> texts = NotificationManager::DefaultTexts();
    for (std::size_t i = 0; i < std::size(Terms) && i < texts.size(); ++i) {
        std::string text;
        if (Localization::Current().TryGetTranslation(Terms[i], text) && !text.empty())
            texts[i] = text;
    }
    return texts;
}

void ReminderTexts::Apply() {
    NotificationManager::I().stringNotis = Current();
}

void ReminderTexts::Follow() {
    Apply();
    Localization::Changed().Subscribe([] {
        if (!NotificationManager::IsInstanceValid())
            return;
        Apply();
        NotificationManager::I().Init();
    });
}

} // namespace tintora
