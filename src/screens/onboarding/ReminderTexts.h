#pragma once
// ReminderTexts: the reminder notifications' texts in the app's current language — the
// terms "Noti_Midday", "Noti_Evening" and "Noti_Short", in the order NotificationManager
// keeps them (midday, evening, short-term), and their title "Noti_Title". A term the table
// lacks keeps the manager's English default. Main thread only.

#include <string>
#include <vector>

namespace tintora {

struct ReminderTexts {
    static constexpr const char* Terms[] = {"Noti_Midday", "Noti_Evening", "Noti_Short"};
    static constexpr const char* TitleTerm = "Noti_Title";

    // The three texts in the current language.
    static std::vector<std::string> Current();
    static std::string CurrentTitle();
    // Sets NotificationManager::I().stringNotis to Current() and its title to
    // CurrentTitle(). Call before the manager
    // schedules (its Start), and again after a language change to have the next schedule
    // speak the new language.
    static void Apply();
    // Apply() now and after every language change, which also schedules the day reminders
    // again in the new language (they were scheduled days ahead in the old one). For the
    // whole run: the subscription is never removed.
    static void Follow();
};

} // namespace tintora
