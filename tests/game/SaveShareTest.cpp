#include "GameRig.h"

#include "engine/core/FileUtil.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/ui/FillImage.h"
#include "framework/SwitchMenu.h"
#include "screens/saving/RatePopup.h"
#include "screens/saving/SaveConfirmPopup.h"
#include "screens/saving/SavedPopup.h"
#include "screens/startup/TermLocalization.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsTimeManager.h"
#include "services/ads/SplashAds.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// The result of the read is dropped, so check for empty bytes before comparing two files: a pair
// of failed reads could look equal.
QByteArray FileBytes(const std::string& path) {
    QByteArray bytes;
    FileUtil::ReadFile(path, bytes);
    return bytes;
}

bool Listed(const std::string& name) {
    for (const auto& p : TextureManager::profileTextures()) {
        if (p->textureName == name)
            return true;
    }
    return false;
}

// Null while the popup is closed, which the tests use as their check, so ask again after each
// opening instead of keeping an old result.
Ref<SavedPopup> Saved() {
    return RefCast<SavedPopup>(UIManager::IsSpecificUIShown(SavedPopup::Identifier));
}
Ref<RatePopup> Rate() {
    return RefCast<RatePopup>(UIManager::IsSpecificUIShown(RatePopup::Identifier));
}

// Paints, saves with the done button and returns the result popup.
SavedPopup& PaintAndFinish(Session& s, const Picture& picture) {
    GameMenu& menu = s.Open(picture);
    UIManager::Hide("TutorialPopup");
    s.StrokeAtCentre();
    menu.buttonDone->click();
    s.Frames(1);
    // Dereferenced unchecked: the done button must have opened the popup by the end of that one
    // frame. The local Ref ends here, so the returned reference is good only while something else
    // keeps the popup alive.
    return *Saved();
}

// Paints, leaves with the back button and returns the save prompt, if it opened.
Ref<SaveConfirmPopup> PaintAndLeave(Session& s, const Picture& picture) {
    GameMenu& menu = s.Open(picture);
    UIManager::Hide("TutorialPopup");
    s.StrokeAtCentre();
    menu.buttonBack->click();
    s.ctx.Loop().StepSeconds(0.3);
    return RefCast<SaveConfirmPopup>(UIManager::IsSpecificUIShown(SaveConfirmPopup::Identifier));
}

TEST_F(GameTest, SaveThenLeaveStoresThePaintingAndSlidesHome) {
    Session s(data.Path());
    Picture ring = RingPicture("ring");
    auto prompt = PaintAndLeave(s, ring);
    ASSERT_TRUE(prompt);
    prompt->buttonSave->click();
    // Nothing steps the loop between the click and these two checks, so the prompt has to close
    // and the slide has to start inside the click itself. The 0.4 seconds after them are enough
    // for the slide to end.
    EXPECT_FALSE(s.Shown(SaveConfirmPopup::Identifier)) << "closed at once";
    EXPECT_TRUE(SwitchMenu::IsSwitching());
    s.ctx.Loop().StepSeconds(0.4);
    EXPECT_FALSE(SwitchMenu::IsSwitching());
    EXPECT_TRUE(s.Shown("HomeMenu"));
    EXPECT_FALSE(s.Shown(GameMenu::Name));
    EXPECT_TRUE(FileUtil::Exists(data.File("Drawing/ring.png")));
    EXPECT_TRUE(GameData::I().IsTexturePainted("ring"));
    EXPECT_TRUE(Listed("ring")) << "in the works panel";
    ASSERT_TRUE(ring->drawedTexture);
}

TEST_F(GameTest, DiscardKeepsTheEarlierPainting) {
    Session s(data.Path());
    Picture ring = RingPicture("ring");
    // Makes the earlier painting: finishing and pressing done on the result popup leaves a file
    // and a drawedTexture to compare with later.
    PaintAndFinish(s, ring).buttonDone->click();
    s.ctx.Loop().StepSeconds(0.4);
    const QByteArray before = FileBytes(data.File("Drawing/ring.png"));
    ASSERT_FALSE(before.isEmpty());
    // Pixel (1024, 1024) is the middle of a 2048 by 2048 painting. The second stroke starts at the
    // picture's centre, so paint that leaked through the discard would land here.
    const Color32 saved = ring->drawedTexture->GetPixel32(1024, 1024);

    GameMenu& menu = s.Open(ring);
    s.TapSwatch(6);
    const Vec2 c = s.PictureCentre();
    s.Stroke({c, c + Vec2{-20.f, 0.f}, c + Vec2{-30.f, -10.f}});
    // Without a recorded stroke the discard would have nothing to throw away, and the checks below
    // would pass for no reason.
    ASSERT_EQ(PaintStateManager::Current().UndoCount(), 1) << "painted again";
    menu.buttonBack->click();
    s.ctx.Loop().StepSeconds(0.3);
    RefCast<SaveConfirmPopup>(UIManager::IsSpecificUIShown(SaveConfirmPopup::Identifier))
        ->buttonDiscard->click();
    s.ctx.Loop().StepSeconds(0.4);
    EXPECT_TRUE(s.Shown("HomeMenu"));
    EXPECT_TRUE(FileBytes(data.File("Drawing/ring.png")) == before) << "the file on disk is untouched";
    EXPECT_EQ(ring->drawedTexture->GetPixel32(1024, 1024), saved) << "and so is the picture's painting";
}

TEST_F(GameTest, SavePromptBackKeyCancelsExceptDuringASlide) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    // No stroke comes before this, so the prompt has to open for an unpainted picture too.
    menu.buttonBack->click();
    s.ctx.Loop().StepSeconds(0.3);
    auto prompt = RefCast<SaveConfirmPopup>(UIManager::IsSpecificUIShown(SaveConfirmPopup::Identifier));
    ASSERT_TRUE(prompt);
    SwitchMenu::Switch("TutorialPopup", "HomeMenu", true); // some slide is running
    prompt->HandleAndroidBack();
    EXPECT_TRUE(s.Shown(SaveConfirmPopup::Identifier)) << "ignored during a slide";
    // Lets the slide run out. The same back key call, ignored a moment ago, must now close the
    // prompt.
    s.ctx.Loop().StepSeconds(0.4);
    prompt->HandleAndroidBack();
    EXPECT_FALSE(s.Shown(SaveConfirmPopup::Identifier));
    EXPECT_TRUE(LevelManager::IsPlaying()) << "the session goes on";
}

TEST_F(GameTest, TwoPublishesMakeTwoGalleryFiles) {
    Session s(data.Path());
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    EXPECT_FALSE(popup.savedPanel->isVisibleTo(&popup.Widget()));
    popup.buttonPublish->click();
    EXPECT_TRUE(popup.savedPanel->isVisibleTo(&popup.Widget()));
    if (auto rate = Rate())
        rate->Hide();
    popup.buttonPublish->click(); // the clock has not moved
    ASSERT_EQ(s.gallery->Saved().size(), 2u);
    const auto& first = s.gallery->Saved()[0];
    const auto& second = s.gallery->Saved()[1];
    EXPECT_EQ(first.album, "Tintora");
    // A name built from the time alone would be the same for both clicks, so something else has to
    // tell the files apart.
    EXPECT_NE(first.fileName, second.fileName);
    for (const auto& image : s.gallery->Saved()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(image.fileName.rfind("pic_-", 0), 0u) << image.fileName;
        const QImage decoded = QImage::fromData(image.bytes, "JPG");
        EXPECT_EQ(decoded.size(), QSize(2048, 2048));
    }
}

TEST_F(GameTest, PublishAsksForThePermissionAndUsesOnlyAnAnswerAlreadyGiven) {
    struct Case {
        InMemoryGallerySaver::Answer answer;
        std::size_t savedByFirstTap;
        // The gallery's total after both taps, not what the second tap added.
        std::size_t savedBySecondTap;
    };
    using A = InMemoryGallerySaver::Answer;
    // GrantLater shows the rule: the first tap asks and saves nothing, the grant arrives during
    // the two frames, and the second tap saves, giving 0 then 1. GrantNow saves on both taps,
    // giving 1 then 2.
    const Case cases[] = {
        {A::GrantNow, 1, 2}, {A::RefuseNow, 0, 0}, {A::GrantLater, 0, 1}, {A::RefuseLater, 0, 0}};
    for (const Case& c : cases) {
        // The rating popup opens once per data folder, and every case expects to see it, so the
        // cases cannot share one.
        TempDir folder;
        Session s(folder.Path());
        s.gallery->permitted = false;
        s.gallery->answer = c.answer;
        SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
        popup.buttonPublish->click();
        EXPECT_EQ(s.gallery->Saved().size(), c.savedByFirstTap) << static_cast<int>(c.answer);
        EXPECT_TRUE(Rate()) << "the rating popup opens whatever the answer";
        Rate()->Hide();
        s.Frames(2); // a later answer arrives
        popup.buttonPublish->click();
        EXPECT_EQ(s.gallery->Saved().size(), c.savedBySecondTap) << static_cast<int>(c.answer);
        EXPECT_LE(s.gallery->RequestCount(), 2) << "at most one request a tap";
    }
}

TEST_F(GameTest, RatingPopupOpensOnTheFirstPublishOfAnInstallOnly) {
    {
        // The enclosing block ends this session before the next one opens the same folder, as a
        // restart would. The flag that the popup was shown has to come back from disk.
        Session s(data.Path());
        SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
        popup.buttonPublish->click();
        ASSERT_TRUE(Rate());
        EXPECT_TRUE(GameData::I().IsRatePopupShowed());
        Rate()->buttonNotNow->click();
        s.ctx.Loop().StepSeconds(0.3);
        EXPECT_FALSE(Rate());
        popup.buttonPublish->click();
        EXPECT_FALSE(Rate()) << "not twice in a run";
        // Written out while the session still lives, so that the second one can load the flag.
        SaveManager::I().Save();
    }
    Session s(data.Path());
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    popup.buttonPublish->click();
    EXPECT_FALSE(Rate()) << "nor after a restart";
    // The new session has its own gallery, so the two pictures published in the first run are not
    // counted.
    EXPECT_EQ(s.gallery->Saved().size(), 1u);
}

TEST_F(GameTest, TheThirdOfFiveStarsLightsThree) {
    Session s(data.Path());
    UIManager::Show(RatePopup::Identifier);
    auto rate = Rate();
    ASSERT_TRUE(rate);
    // The star is an image with the clickable button as its child, so the click goes to the child.
    auto* third = rate->stars[2]->findChild<QAbstractButton*>();
    ASSERT_NE(third, nullptr);
    third->click();
    for (int i = 0; i < RatePopup::StarCount; ++i)
        EXPECT_EQ(rate->stars[static_cast<size_t>(i)]->GetSprite().Get(),
                  (i < 3 ? rate->spriteOn : rate->spriteOff).Get())
            << i;
    // The index counts from zero: 0 is the first star, so the second and third must go dark again.
    rate->OnStarClick(0);
    EXPECT_EQ(rate->stars[1]->GetSprite().Get(), rate->spriteOff.Get())
        << "a lower star dims the ones after it";

    // Screen readers hear the star's number in the user's language.
    Localization::Install(TermLocalization::LoadFromResources());
    EXPECT_EQ(third->accessibleName(), QStringLiteral("3 stars"));
    EXPECT_EQ(rate->stars[0]->findChild<QAbstractButton*>()->accessibleName(), QStringLiteral("1 star"));
    // The popup stays open and `third` is still the same button, so the name has to follow the
    // language without the popup being built again.
    Localization::Current().SetCurrentLanguage("de");
    EXPECT_EQ(third->accessibleName(), QStringLiteral("3 Sterne"));
}

TEST_F(GameTest, RateOpensTheStorePageAndLogsAFailure) {
    Session s(data.Path());
    UIManager::Show(RatePopup::Identifier);
    Rate()->buttonRate->click();
    ASSERT_EQ(s.store->Opened().size(), 1u);
    EXPECT_EQ(s.store->Opened()[0], std::string("market://details?id=") + RatePopup::PackageIdentifier);
    EXPECT_TRUE(Rate()) << "the popup stays open";
    s.store->succeeds = false;
    Rate()->buttonRate->click();
    EXPECT_TRUE(s.Logged("cannot open the store page"));
}

TEST_F(GameTest, TheFirstPublishPausesTheTimedAdAndEasesTheCappingNeverBelowZero) {
    struct Case {
        float timer, capping, timerAfter, cappingAfter;
    };
    // Publishing takes 30 off both values and stops at zero: 50 and 30 become 20 and 0, while 10
    // and 12 both end at 0 instead of going negative.
    const Case cases[] = {{10.f, 12.f, 0.f, 0.f}, {50.f, 30.f, 20.f, 0.f}, {0.f, 45.f, 0.f, 15.f}};
    for (const Case& c : cases) {
        TempDir folder;
        Session s(folder.Path());
        s.BuildAds();
        SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
        // Set after painting, with no frame before the checks, so that only the publish can have
        // changed the values.
        AdsTimeManager::I()->time = c.timer;
        AdsManager::ins()->_timeWatchAdsLastest = c.capping;
        popup.buttonPublish->click();
        EXPECT_FLOAT_EQ(AdsTimeManager::I()->time, c.timerAfter);
        EXPECT_FLOAT_EQ(AdsManager::ins()->_timeWatchAdsLastest, c.cappingAfter);
        EXPECT_TRUE(AdsSDK::ins()->isRateisShowing);
        // The loop variable is a reference into the array, so comparing addresses picks out the
        // first case. Both ways of closing the popup must clear isRateisShowing, or the flag would
        // outlive it.
        if (&c == &cases[0])
            UIManager::Hide(RatePopup::Identifier); // closed at once, not through its own button
        else
            Rate()->buttonNotNow->click();
        EXPECT_FALSE(AdsSDK::ins()->isRateisShowing) << "the timed interstitial runs again";
    }
}

TEST_F(GameTest, SaveAndDiscardShowTheLoadingOverlayThenTheInterstitial) {
    for (const bool save : {true, false}) {
        TempDir folder;
        Session s(folder.Path());
        s.BuildAds(true);
        auto prompt = PaintAndLeave(s, RingPicture("ring"));
        ASSERT_TRUE(prompt);
        // Brings the counter up to the capping time, so that capping does not hold back the
        // interstitial expected below.
        AdsManager::ins()->_timeWatchAdsLastest = AdsSDK::ins()->timeAdsCappingInter;
        (save ? prompt->buttonSave : prompt->buttonDiscard)->click();
        auto& overlay = *SplashAds::ins()->objLoading;
        EXPECT_TRUE(overlay.ActiveSelf()) << (save ? "save" : "discard");
        // Long enough for the overlay to give way: by then the ad must be up and the overlay gone.
        s.ctx.Loop().StepSeconds(1.6);
        EXPECT_TRUE(AdsManager::IsFullScreenAdShowing()) << (save ? "save" : "discard");
        EXPECT_FALSE(overlay.ActiveSelf());
    }
}

TEST_F(GameTest, ShareHandsImagePngToTheShareSheetAndLogsTheAnswer) {
    Session s(data.Path());
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    popup.buttonShare->click();
    ASSERT_EQ(s.share->Shared().size(), 1u);
    const ShareContent& shared = s.share->Shared()[0];
    EXPECT_EQ(shared.filePath, data.File("Image.png"));
    EXPECT_EQ(shared.subject, "Tintoraop");
    EXPECT_EQ(shared.text, "Well come to Tintora!");
    // Loaded again from the path that was handed over, so the file must be complete on disk when
    // the share sheet gets it.
    EXPECT_EQ(QImage(QString::fromStdString(shared.filePath)).size(), QSize(2048, 2048));
    // The answer arrives in a later frame, not within the click, so the log is read only after
    // stepping.
    s.Frames(2);
    EXPECT_TRUE(s.Logged("Share result: Shared, selected app: Test app"));
    EXPECT_TRUE(Saved()) << "the popup stays open";
}

TEST_F(GameTest, ResultPopupDoneGoesHomeAndCloseGoesBackToPainting) {
    Session s(data.Path());
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    popup.buttonClose->click();
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(s.Shown(GameMenu::Name));
    // Done works again straight after closing, with no new stroke, and the popup must open within
    // the click because no frame runs before the check.
    s.Menu().buttonDone->click();
    ASSERT_TRUE(Saved());
    Saved()->buttonDone->click();
    EXPECT_FALSE(s.Shown(GameMenu::Name));
    s.ctx.Loop().StepSeconds(0.4);
    EXPECT_TRUE(s.Shown("HomeMenu"));
    EXPECT_FALSE(Saved());
}

} // namespace
