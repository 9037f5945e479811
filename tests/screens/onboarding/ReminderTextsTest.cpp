/*
 * Checks which texts the reminder notifications carry: the manager's built-in English ones, the
 * translated ones after a language change, and the built-in ones again when the term table has
 * nothing to offer. The first two tests compare texts directly, while the last follows them
 * through the manager into a notification service held in memory. Each test creates its
 * OnboardingRig first and then sets the language or table it needs, since both are reached through
 * global accessors.
 */
#include "OnboardingRig.h"

#include "engine/core/GameObject.h"
#include "engine/platform/InMemoryNotificationService.h"
#include "engine/ui/MemoryLocalization.h"
#include "screens/onboarding/ReminderTexts.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationServices.h"

#include <set>

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

TEST(ReminderTexts, FollowTheLanguageAndAreTheManagersOwnInEnglish) {
    OnboardingRig rig;
    Localization::Current().SetCurrentLanguage("en");
    EXPECT_EQ(ReminderTexts::Current(), NotificationManager::DefaultTexts())
        << "the English terms are the texts the reminders had before they were translated";
    EXPECT_EQ(ReminderTexts::CurrentTitle(), NotificationManager::DefaultTitle);

    Localization::Current().SetCurrentLanguage("de");
    ReminderTexts::Apply();
    const auto& texts = NotificationManager::I().stringNotis;
    ASSERT_EQ(texts.size(), 3u);
    // Being non-empty and different from the English default catches a term that silently fell
    // back, for every slot, including the middle one that is not compared with its term below.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(texts[i].empty());
        EXPECT_NE(texts[i], NotificationManager::DefaultTexts()[i]);
    }
    EXPECT_EQ(texts[0], OnboardingRig::Text("Noti_Midday"));
    EXPECT_EQ(texts[2], OnboardingRig::Text("Noti_Short"));
    EXPECT_EQ(NotificationManager::I().title, "Tintora - Komm zurück, mein Freund!");
}

TEST(ReminderTexts, ATableWithoutTheTermsKeepsTheDefaults) {
    OnboardingRig rig;
    // The new table replaces the current one and is given no terms, so each lookup misses although
    // the language is English.
    Localization::Install(std::make_shared<MemoryLocalization>("en"));
    EXPECT_EQ(ReminderTexts::Current(), NotificationManager::DefaultTexts());
    EXPECT_EQ(ReminderTexts::CurrentTitle(), NotificationManager::DefaultTitle);
}

TEST(ReminderTexts, AfterALanguageSwitchTheScheduledRemindersSpeakTheNewLanguage) {
    OnboardingRig rig;
    auto service = std::make_shared<InMemoryNotificationService>();
    NotificationServices::Install(service);
    Localization::Current().SetCurrentLanguage("en");
    auto object = GameObject::Create("Notifications");
    object->AddComponent<NotificationManager>();
    // Follow comes before the switch, and Apply is not called afterwards, so the French texts can
    // only arrive through the language change itself.
    ReminderTexts::Follow();
    rig.Frames(1); // the manager schedules in its Start
    ASSERT_FALSE(service->Pending().empty());
    const std::size_t scheduled = service->Pending().size();

    Localization::Current().SetCurrentLanguage("fr");
    const auto pending = service->Pending();
    EXPECT_EQ(pending.size(), scheduled) << "the same reminders, not a second set";
    // Only the midday and evening texts are accepted, so a leftover English reminder fails here.
    // The short text is not expected among the pending ones and is checked on the manager instead.
    const std::set<std::string> french = {OnboardingRig::Text("Noti_Midday"),
                                          OnboardingRig::Text("Noti_Evening")};
    for (const auto& n : pending)
        EXPECT_TRUE(french.count(n.text)) << n.text;
    EXPECT_EQ(NotificationManager::I().stringNotis[2], OnboardingRig::Text("Noti_Short"));
}
