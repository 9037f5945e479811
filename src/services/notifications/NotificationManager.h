#pragma once
// NotificationManager: the reminders that bring the user back — midday and evening for
// fifteen days from each start, and a short-term reminder two hours after the app is left
// (paused or quit), cancelled when the app comes back. A scene singleton.

#include "base/SceneSingleton.h"
#include "services/notifications/ReminderContent.h"

#include <string>
#include <vector>

namespace tintora {

class NotificationManager : public SceneSingleton<NotificationManager> {
public:
    NotificationManager();

    // Entry 0 midday, 1 evening, 2 short-term. Settings with English defaults; the app
    // sets the translated texts of the current language.
    std::vector<std::string> stringNotis;
    // The title of every reminder; English default, the app sets the translated one.
    std::string title = DefaultTitle;
    int shortNotiId = -1;

    static constexpr const char* DefaultTitle = "Tintora - Come Back My Friend!";
    static std::vector<std::string> DefaultTexts();

    void Init();
    void SendDayNotification();
    void SendShortNoti(int seconds);
    void SendQuitApplicationNotification() { SendShortNoti(7200); }

    void Start() override { Init(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SendQuitApplicationNotification(); }

private:
    const std::string& Text(size_t index) const;
    ReminderContent Reminder(size_t index) const;
};

} // namespace tintora
