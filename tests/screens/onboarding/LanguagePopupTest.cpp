/*
 * Checks the language list: what it offers, how a tap changes the mark and all texts, what the
 * first close reports and which language is chosen in advance. Each test opens the popup on a rig,
 * taps an entry found by its language code and reads back the marked codes and the current
 * language. Texts are compared in the real translations, since the rig installs the app's own
 * table. The restart test builds two rigs one after the other over the same folder.
 */
#include "OnboardingRig.h"
#include "support/TempDir.h"

#include "engine/core/Preferences.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/TextLabel.h"
#include "screens/onboarding/ChooseLanguageItem.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/LanguageConfigs.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Gives an empty reference when the code is not offered. Callers use the result directly, so they
// must pass a code from the configured list.
Ref<ChooseLanguageItem> Entry(const ChooseLanguagePopup& popup, const std::string& code) {
    for (const auto& item : popup.Items()) {
        if (item->config.code == code)
            return item;
    }
    return {};
}

// Returns every marked code in list order, so two marks at once show up as a failure. isHidden
// reads the mark's own flag, whether or not the popup around it is on screen.
std::vector<std::string> Marked(const ChooseLanguagePopup& popup) {
    std::vector<std::string> out;
    for (const auto& item : popup.Items()) {
        if (!item->objOn->isHidden())
            out.push_back(item->config.code);
    }
    return out;
}

} // namespace

TEST(LanguagePopup, ListsTheOfferedLanguagesAndSwitchesEveryTextAtOnce) {
    OnboardingRig rig;
    const auto languages = LanguageConfigs::I();
    ASSERT_TRUE(languages);
    auto popup = rig.Show<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Items().size(), languages->configs.size());
    // Entries must come in the order of the configuration, as they are compared index by index.
    for (std::size_t i = 0; i < languages->configs.size(); ++i) {
        EXPECT_EQ(popup->Items()[i]->textName->Text().toStdString(), languages->configs[i].name);
        EXPECT_TRUE(popup->Items()[i]->imgIcon->GetSprite()) << languages->configs[i].code << " has a flag";
    }
    EXPECT_FALSE(popup->buttonClose->isEnabled()) << "locked until a language is tapped";
    EXPECT_TRUE(Marked(*popup).empty());

    // A label of another screen follows the switch as well as the popup's own.
    TextLabel elsewhere;
    // This label has no parent and is in no popup, so it can only change by following the language
    // switch itself.
    elsewhere.SetTerm("Settings_Title");
    auto* done = popup->buttonClose->findChild<TextLabel*>();
    ASSERT_NE(done, nullptr);
    // The starting text is English although no entry is marked: the current language and the mark
    // are separate.
    EXPECT_EQ(done->Text(), "Done");

    ASSERT_TRUE(OnboardingRig::Tap(Entry(*popup, "de")->button));
    EXPECT_TRUE(popup->buttonClose->isEnabled());
    EXPECT_EQ(Localization::Current().CurrentLanguage(), "de");
    EXPECT_EQ(done->Text(), "Fertig");
    EXPECT_EQ(elsewhere.Text(), "Einstellungen");
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"de"});

    ASSERT_TRUE(OnboardingRig::Tap(Entry(*popup, "vi")->button));
    EXPECT_EQ(done->Text(), "Xong");
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"vi"}) << "the mark moves, it does not add up";
}

TEST(LanguagePopup, LanguageStepOnTheFirstCloseOnlyAndTheChoiceSurvivesARestart) {
    TempDir data;
    {
        // The inner block destroys this rig before the next one is built over the same folder,
        // which is what makes it a restart.
        OnboardingRig rig(data.Path());
        int closed = 0;
        std::function<void()> onClose = [&closed] { ++closed; };
        auto popup = rig.Show<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier, {onClose});
        OnboardingRig::Tap(Entry(*popup, "fr")->button);
        ASSERT_TRUE(OnboardingRig::Tap(popup->buttonClose));
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(UIManager::IsSpecificUIShown(ChooseLanguagePopup::Identifier));
        EXPECT_EQ(rig.Steps(), std::vector<std::string>{"language"});
        EXPECT_EQ(rig.ctx.Prefs().GetInt(ChooseLanguagePopup::FirstOpenLanguageKey, 0), 1);

        // Again from the settings: no action, no step; the mark is still on French.
        auto again = rig.Show<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier);
        EXPECT_EQ(again, popup) << "made once, then kept";
        EXPECT_EQ(Marked(*again), std::vector<std::string>{"fr"});
        // A second choice and close, to show that neither the close action nor the "language" step
        // happens again.
        OnboardingRig::Tap(Entry(*again, "es")->button);
        ASSERT_TRUE(OnboardingRig::Tap(again->buttonClose));
        EXPECT_EQ(closed, 1) << "the first show's action ran once and was cleared";
        EXPECT_EQ(rig.Steps(), std::vector<std::string>{"language"});
    }
    OnboardingRig restarted(data.Path());
    // Nothing sets a language in this run, so "es" comes from the folder; the later choice
    // replaced "fr".
    EXPECT_EQ(Localization::Current().CurrentLanguage(), "es");
    EXPECT_EQ(OnboardingRig::Text("Settings_Title"), "Ajustes");
    auto popup = restarted.Show<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier);
    OnboardingRig::Tap(Entry(*popup, "en")->button);
    OnboardingRig::Tap(popup->buttonClose);
    EXPECT_TRUE(restarted.Steps().empty()) << "an install reports its first close only";
}

TEST(LanguagePopup, OnTheFirstRunTheDevicesLanguageComesChosen) {
    struct Case {
        QLocale device;
        std::vector<std::string> marked;
        bool unlocked;
    };
    // The region is ignored: Canadian French gives "fr" and Austrian German "de". Japanese is not
    // offered, so nothing is marked and the close button stays locked.
    const Case cases[] = {
        {QLocale(QLocale::French, QLocale::Canada), {"fr"}, true},
        {QLocale(QLocale::German, QLocale::Austria), {"de"}, true},
        {QLocale(QLocale::Japanese, QLocale::Japan), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.name().toStdString());
        OnboardingRig rig;
        // Replaces the table the rig installed for the C locale. It has to happen before the popup
        // is shown, as the choice is already made when it opens.
        Localization::Install(TermLocalization::LoadFromResources(c.device));
        auto popup = rig.Show<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier);
        ASSERT_TRUE(popup);
        EXPECT_EQ(Marked(*popup), c.marked);
        EXPECT_EQ(popup->buttonClose->isEnabled(), c.unlocked);
        if (!c.marked.empty()) {
            EXPECT_EQ(Localization::Current().CurrentLanguage(), c.marked[0]);
            EXPECT_EQ(popup->buttonClose->findChild<TextLabel*>()->Text().toStdString(),
                      Localization::Translate("Language_Done"));
        }
    }

    // Once a language was chosen the device no longer decides.
    OnboardingRig rig;
    // The choice is made before the table for a French device is loaded, so "es" has to win over
    // "fr".
    Localization::Current().SetCurrentLanguage("es");
    Localization::Install(TermLocalization::LoadFromResources(QLocale(QLocale::French)));
    auto popup = rig.Show<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier);
    // The language is still Spanish, yet a newly built popup marks nothing: only the device's
    // language on a first run is marked in advance.
    EXPECT_TRUE(Marked(*popup).empty());
    EXPECT_EQ(Localization::Current().CurrentLanguage(), "es");
}
