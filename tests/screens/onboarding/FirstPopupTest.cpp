/*
 * Taps through the onboarding questionnaire on a hand-stepped rig and checks which answers stay
 * selected, when continue unlocks, which analytics steps are sent and how the pages move. The
 * fixture's helpers open the popup, pass the welcome panel and fetch the current page's answers;
 * the tests then tap buttons and step time themselves. One test swaps in a template with
 * unanswerable pages before opening the popup. The last test uses no fixture, because it needs
 * several app runs in a row over one data folder.
 */
#include "OnboardingRig.h"
#include "support/TempDir.h"

#include "engine/core/AppLifecycle.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/UITemplates.h"
#include "save/GameData.h"
#include "save/SaveManager.h"
#include "screens/onboarding/FirstPopup.h"
#include "screens/onboarding/FirstPopupContent.h"
#include "screens/onboarding/FirstPopupItem.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

using Steps = std::vector<std::string>;

class FirstPopupTest : public ::testing::Test {
protected:
    // The rig steps one frame after showing, so the popup's Start has run on return. The checks
    // are EXPECT because ASSERT macros can't be used in a function that returns a value.
    Ref<FirstPopup> Open() {
        auto popup = rig.Show<FirstPopup>(FirstPopup::Identifier);
        EXPECT_TRUE(popup);
        EXPECT_EQ(FirstPopup::I(), popup);
        return popup;
    }
    // Opens the onboarding and passes the welcome panel.
    Ref<FirstPopup> Started() {
        auto popup = Open();
        // Tap refuses hidden or disabled buttons, so a failure here explains every refused tap
        // that follows on the questionnaire.
        EXPECT_TRUE(OnboardingRig::Tap(popup->buttonGetStart));
        return popup;
    }
    // The page is looked up at the moment of the call. After a continue or skip, a reference taken
    // earlier still shows the old page's answers, so call this again. `pageIndex` must be a valid
    // index into `pages`.
    static const std::vector<Ref<FirstPopupItem>>& Answers(const FirstPopup& popup) {
        return popup.pages[static_cast<std::size_t>(popup.pageIndex)]->Entries();
    }

    // GoogleTest builds a new fixture for each test, so every test starts with a fresh context and
    // no recorded steps.
    OnboardingRig rig;
};

} // namespace

TEST_F(FirstPopupTest, FivePagesOfAnswersWithTheirPicturesAndOnlyTheFirstTakesOneAnswer) {
    auto popup = Open();
    ASSERT_EQ(popup->pages.size(), 5u);
    for (std::size_t i = 0; i < popup->pages.size(); ++i) {
        const auto& page = *popup->pages[i];
        // Page 0 is the single-choice page; pages 1 to 4 take several answers.
        EXPECT_EQ(page.isSelectMultiple, i != 0) << "page " << i;
        EXPECT_GE(page.Entries().size(), 4u) << "page " << i;
        for (const auto& entry : page.Entries()) {
            EXPECT_TRUE(entry->img->GetSprite()) << entry->Info().name << " has a picture";
            EXPECT_FALSE(entry->textContent->Text().isEmpty());
            EXPECT_FALSE(entry->IsSelected());
        }
    }
    // isVisibleTo asks whether the panel would show if the popup did, so the result doesn't depend
    // on a real window being on screen.
    EXPECT_TRUE(popup->getStart->isVisibleTo(&popup->Widget()));
    EXPECT_FALSE(popup->quest->isVisibleTo(&popup->Widget()));
    EXPECT_FALSE(popup->end->isVisibleTo(&popup->Widget()));
    EXPECT_FALSE(popup->buttonContinue->isEnabled());
    EXPECT_TRUE(rig.Steps().empty());

    ASSERT_TRUE(OnboardingRig::Tap(popup->buttonGetStart));
    EXPECT_EQ(rig.Steps(), Steps{"get-stared"});
    EXPECT_FALSE(popup->getStart->isVisibleTo(&popup->Widget()));
    EXPECT_TRUE(popup->quest->isVisibleTo(&popup->Widget()));
    EXPECT_FLOAT_EQ(RectTransform::Of(*popup->quest).scale().x, 0.9f) << "grows in from 90 %";
    // The extra 0.05 s carries the clock past the end of the growth, so the scale has settled on
    // exactly 1 and not on a value just below it.
    rig.Seconds(FirstPopup::GrowSeconds + 0.05);
    EXPECT_FLOAT_EQ(RectTransform::Of(*popup->quest).scale().x, 1.f);
}

TEST_F(FirstPopupTest, SingleChoiceKeepsOneAnswerMultipleChoiceTogglesAndGatesContinue) {
    auto popup = Started();
    const auto& gender = Answers(*popup);
    ASSERT_TRUE(OnboardingRig::Tap(gender[0]->button));
    // On the single-choice page a second tap replaces the first answer: 0 is dropped and 2 becomes
    // the page's `selectedItem`.
    ASSERT_TRUE(OnboardingRig::Tap(gender[2]->button));
    EXPECT_FALSE(gender[0]->IsSelected());
    EXPECT_TRUE(gender[2]->IsSelected());
    EXPECT_EQ(popup->pages[0]->selectedItem, gender[2]);
    EXPECT_TRUE(popup->buttonContinue->isEnabled());

    ASSERT_TRUE(OnboardingRig::Tap(popup->buttonContinue));
    // The index moves with the tap itself; no time has been stepped, so the slide is still to
    // come.
    EXPECT_EQ(popup->pageIndex, 1);
    EXPECT_FALSE(popup->buttonContinue->isEnabled()) << "a new page starts unanswered";
    // Fetched again because the index is now 1; `gender` keeps referring to page 0.
    const auto& help = Answers(*popup);
    const auto& page = *popup->pages[1];

    // The only answer chosen, then un-chosen, then chosen again.
    OnboardingRig::Tap(help[1]->button);
    EXPECT_TRUE(popup->buttonContinue->isEnabled());
    OnboardingRig::Tap(help[1]->button);
    EXPECT_FALSE(help[1]->IsSelected());
    EXPECT_TRUE(page.selectedItems.empty());
    EXPECT_FALSE(popup->buttonContinue->isEnabled());
    OnboardingRig::Tap(help[1]->button);
    EXPECT_TRUE(help[1]->IsSelected());
    EXPECT_TRUE(popup->buttonContinue->isEnabled());

    // Several, kept in the order chosen; removing one keeps continue while others remain.
    OnboardingRig::Tap(help[3]->button);
    OnboardingRig::Tap(help[0]->button);
    EXPECT_EQ(page.selectedItems, (std::vector<Ref<FirstPopupItem>>{help[1], help[3], help[0]}));
    // Taking 3 out of {1, 3, 0} leaves {1, 0}: the others keep their order, and with two answers
    // left continue stays enabled.
    OnboardingRig::Tap(help[3]->button);
    EXPECT_EQ(page.selectedItems, (std::vector<Ref<FirstPopupItem>>{help[1], help[0]}));
    EXPECT_TRUE(popup->buttonContinue->isEnabled());
    // Page 1 has answers but was not continued, so its step is absent: a step is sent on leaving a
    // page, not on choosing.
    EXPECT_EQ(rig.Steps(), (Steps{"get-stared", "gender"}));
}

TEST_F(FirstPopupTest, ContinuingEveryPageReportsEachStepThenTheClosingPanel) {
    auto popup = Started();
    for (int page = 0; page < 5; ++page) {
        // One answer is enough to unlock continue on every page, the multiple-choice ones
        // included.
        ASSERT_TRUE(OnboardingRig::Tap(Answers(*popup)[0]->button)) << "page " << page;
        ASSERT_TRUE(OnboardingRig::Tap(popup->buttonContinue)) << "page " << page;
        // Lets each slide finish before the next page is tapped.
        rig.Seconds(FirstPopup::SlideSeconds + 0.05);
    }
    // Six steps: one for the start button and one for each of the five pages. The closing panel
    // adds none of its own.
    EXPECT_EQ(rig.Steps(), (Steps{"get-stared", "gender", "can-help-you?", "type-of-artwork",
                                  "favorite-palettes", "brushes-try"}));
    EXPECT_FALSE(popup->quest->isVisibleTo(&popup->Widget()));
    EXPECT_TRUE(popup->end->isVisibleTo(&popup->Widget()));
}

TEST_F(FirstPopupTest, SkippingEveryPageReportsOnlyTheStartAndTheLastPage) {
    auto popup = Started();
    // No time is stepped between the taps, so skip has to work while the previous slide is still
    // running.
    for (int page = 0; page < 5; ++page)
        ASSERT_TRUE(OnboardingRig::Tap(popup->buttonSkip)) << "page " << page;
    // The first four skips send nothing; the fifth leaves the last page and sends that page's
    // step.
    EXPECT_EQ(rig.Steps(), (Steps{"get-stared", "brushes-try"}));
    EXPECT_TRUE(popup->end->isVisibleTo(&popup->Widget()));
    EXPECT_FALSE(popup->buttonContinue->isEnabled())
        << "the last skip counts as continue though it was locked";
}

TEST_F(FirstPopupTest, PagesSlideOutLeftAndInFromTheRight) {
    auto popup = Started();
    // The distance of a slide is the full canvas width. On the rig's 1080-pixel canvas, at one
    // pixel per unit, the first page goes from 0 to -1080 and the second from 1080 to 0.
    const float w = UIManager::UIRectTrans().Size().x;
    auto& first = popup->pages[0]->Widget();
    auto& second = popup->pages[1]->Widget();
    OnboardingRig::Tap(popup->buttonSkip);
    // Checked before any frame is stepped: the incoming page must already wait at the right edge,
    // with both pages active, or it would flash in place.
    EXPECT_FLOAT_EQ(RectTransform::Of(second).anchoredPosition().x, w);
    EXPECT_TRUE(popup->pages[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(popup->pages[1]->gameObject().ActiveSelf());
    // Halfway only the direction is checked, so the easing curve can change without breaking the
    // test.
    rig.Seconds(FirstPopup::SlideSeconds / 2);
    EXPECT_LT(RectTransform::Of(first).anchoredPosition().x, 0.f);
    EXPECT_LT(RectTransform::Of(second).anchoredPosition().x, w);
    rig.Seconds(FirstPopup::SlideSeconds / 2 + 0.05);
    EXPECT_FLOAT_EQ(RectTransform::Of(first).anchoredPosition().x, -w);
    EXPECT_FALSE(popup->pages[0]->gameObject().ActiveSelf()) << "hidden once it is out";
    EXPECT_FLOAT_EQ(RectTransform::Of(second).anchoredPosition().x, 0.f);
}

TEST_F(FirstPopupTest, APageWithoutAnswersLeavesContinueLockedAndSkipMovesOn) {
    // Registered after the rig's constructor, which registers the usual templates, and before
    // Started() builds the popup from whichever template is in place.
    UITemplates::Register("UI/FirstPopup", [](const Ref<GameObject>& object) -> Ref<BaseMenu> {
        auto popup = object->AddComponent<FirstPopup>();
        popup->SetContent({{"Onboarding_Gender_Question", "Onboarding_PickOne", false, {}},
                           {"Onboarding_Help_Question", "Onboarding_PickAny", true, {}}});
        return popup;
    });
    auto popup = Started();
    ASSERT_EQ(popup->pages.size(), 2u);
    EXPECT_TRUE(popup->pages[0]->Entries().empty());
    EXPECT_FALSE(popup->buttonContinue->isEnabled());
    ASSERT_TRUE(OnboardingRig::Tap(popup->buttonSkip));
    EXPECT_EQ(popup->pageIndex, 1);
    ASSERT_TRUE(OnboardingRig::Tap(popup->buttonSkip));
    // With two pages the last one is page 1, and it sends the same step as page 1 of the full
    // questionnaire, not "brushes-try".
    EXPECT_EQ(rig.Steps(), (Steps{"get-stared", "can-help-you?"})) << "the last page's own step";
    EXPECT_TRUE(popup->end->isVisibleTo(&popup->Widget()));
}

TEST(FirstPopupFirstRun, TheFirstRunFlagClearsOnlyWhenTheOnboardingHides) {
    TempDir data;
    // One call is one app run. The rig is local to it and is destroyed on return, while the data
    // folder outlives all the runs. It returns whether the run began as a first run.
    auto run = [&](bool finish) {
        OnboardingRig rig(data.Path());
        GameData::I().Registry();
        SaveManager::I().Load();
        // Read after the load, so it reflects what the run before left in the folder.
        const bool wasFirst = GameData::I().IsFirstTime();
        auto popup = rig.Show<FirstPopup>(FirstPopup::Identifier);
        OnboardingRig::Tap(popup->buttonGetStart);
        for (int page = 0; page < 5; ++page)
            OnboardingRig::Tap(popup->buttonSkip);
        // Compared with `wasFirst` and not with true, because the third run starts with the flag
        // already cleared.
        EXPECT_EQ(GameData::I().IsFirstTime(), wasFirst) << "the closing panel is not the end yet";
        if (finish) {
            EXPECT_TRUE(OnboardingRig::Tap(popup->buttonContinueEnd));
            EXPECT_FALSE(UIManager::IsSpecificUIShown(FirstPopup::Identifier));
            EXPECT_FALSE(GameData::I().IsFirstTime());
        }
        // Quitting is announced in unfinished runs too, so the second run also proves that a quit
        // alone does not clear the flag.
        rig.ctx.Lifecycle().NotifyQuit();
        return wasFirst;
    };
    // The order matters, as each run starts from the state the previous one left: first run, still
    // first run, then no longer.
    EXPECT_TRUE(run(false));
    EXPECT_TRUE(run(true)) << "an onboarding left on its closing panel starts again";
    EXPECT_FALSE(run(false)) << "finished once, the next start is not a first run";
}
