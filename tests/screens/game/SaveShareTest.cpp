/*
 * Drives a finished painting through its ways out: saving, discarding, publishing to the gallery,
 * rating the app and sharing. Each test builds a Session, paints one stroke on a ring picture and
 * reaches either the result popup (done button) or the save prompt (back button) through the
 * helpers below. Session's constructor installs the in-memory services, so a test that needs
 * another gallery, language or remote setting must install it after the Session is built. Many
 * answers arrive in later frames, so what is checked before stepping and what after it is part of
 * each test.
 */
#include "GameRig.h"

#include "engine/core/FileUtil.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "screens/saving/NoticePopup.h"
#include "screens/saving/RatePopup.h"
#include "screens/saving/SaveConfirmPopup.h"
#include "screens/saving/SavedPopup.h"
#include "screens/startup/TermLocalization.h"
#include "screens/widgets/Toast.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsTimeManager.h"
#include "services/ads/SplashAds.h"
#include "services/analytics/AnalyticsServices.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// The outcome of the read is not reported, so a caller that compares two readings must first make
// sure that the earlier one is not empty; otherwise two failed reads could pass as equal.
QByteArray FileBytes(const std::string& path) {
    QByteArray bytes;
    FileUtil::ReadFile(path, bytes);
    return bytes;
}

// Matches by name, since a painting is listed under its picture's textureName.
bool Listed(const std::string& name) {
    for (const auto& p : TextureManager::profileTextures()) {
        if (p->textureName == name)
            return true;
    }
    return false;
}

// Null while the popup is not shown, so the tests use this both as a check and as a way to reach
// the buttons. Rate() works the same way.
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
    // Only for saves that succeed: the popup is dereferenced at once. The test of a failed save
    // presses the done button itself for that reason.
    return *Saved();
}

// Paints, leaves with the back button and returns the save prompt, if it opened.
Ref<SaveConfirmPopup> PaintAndLeave(Session& s, const Picture& picture) {
    GameMenu& menu = s.Open(picture);
    UIManager::Hide("TutorialPopup");
    s.StrokeAtCentre();
    menu.buttonBack->click();
    // Time is stepped before the lookup so that the prompt has opened; the callers check the
    // result for null.
    s.ctx.Loop().StepSeconds(0.3);
    return RefCast<SaveConfirmPopup>(UIManager::IsSpecificUIShown(SaveConfirmPopup::Identifier));
}

// Checks the two halves of leaving separately: what holds within the click (prompt gone, slide
// running) and what holds once the slide is over.
TEST_F(GameTest, SaveThenLeaveStoresThePaintingAndSlidesHome) {
    Session s(data.Path());
    Picture ring = RingPicture("ring");
    auto prompt = PaintAndLeave(s, ring);
    ASSERT_TRUE(prompt);
    prompt->buttonSave->click();
    EXPECT_FALSE(s.Shown(SaveConfirmPopup::Identifier)) << "closed at once";
    EXPECT_TRUE(SwitchMenu::IsSwitching());
    // The slide takes less than 0.4 seconds, so after this step the home screen must have replaced
    // the painting screen.
    s.ctx.Loop().StepSeconds(0.4);
    EXPECT_FALSE(SwitchMenu::IsSwitching());
    EXPECT_TRUE(s.Shown("HomeMenu"));
    EXPECT_FALSE(s.Shown(GameMenu::Name));
    EXPECT_TRUE(FileUtil::Exists(data.File("Drawing/ring.png")));
    EXPECT_TRUE(GameData::I().IsTexturePainted("ring"));
    EXPECT_TRUE(Listed("ring")) << "in the works panel";
    // The picture object itself now carries the painting, besides the file on disk.
    ASSERT_TRUE(ring->drawedTexture);
}

// Saves once, paints over the result, discards, then compares both copies of the first painting:
// the file's bytes and the texture held by the picture.
TEST_F(GameTest, DiscardKeepsTheEarlierPainting) {
    Session s(data.Path());
    Picture ring = RingPicture("ring");
    PaintAndFinish(s, ring).buttonDone->click();
    s.ctx.Loop().StepSeconds(0.4);
    const QByteArray before = FileBytes(data.File("Drawing/ring.png"));
    ASSERT_FALSE(before.isEmpty());
    // Exported pictures are 2048 pixels square, so (1024, 1024) is the middle, where the first
    // stroke and the later one both start. A second stroke that was kept would show at this very
    // pixel.
    const Color32 saved = ring->drawedTexture->GetPixel32(1024, 1024);

    GameMenu& menu = s.Open(ring);
    // Another swatch is picked so that the new stroke can be told from the saved one by its
    // colour.
    s.TapSwatch(6);
    const Vec2 c = s.PictureCentre();
    s.Stroke({c, c + Vec2{-20.f, 0.f}, c + Vec2{-30.f, -10.f}});
    // Reopening starts with an empty undo history, so one stroke counts as one step. Without it
    // there would be nothing to discard and the test would prove nothing.
    ASSERT_EQ(PaintStateManager::Current().UndoCount(), 1) << "painted again";
    menu.buttonBack->click();
    s.ctx.Loop().StepSeconds(0.3);
    RefCast<SaveConfirmPopup>(UIManager::IsSpecificUIShown(SaveConfirmPopup::Identifier))
        ->buttonDiscard->click();
    s.ctx.Loop().StepSeconds(0.4);
    EXPECT_TRUE(s.Shown("HomeMenu"));
    // Compared as a plain bool, so a mismatch does not print two whole PNG files.
    EXPECT_TRUE(FileBytes(data.File("Drawing/ring.png")) == before) << "the file on disk is untouched";
    EXPECT_EQ(ring->drawedTexture->GetPixel32(1024, 1024), saved) << "and so is the picture's painting";
}

TEST_F(GameTest, SavePromptBackKeyCancelsExceptDuringASlide) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    // Nothing has been painted here: the back button asks even over an untouched picture.
    menu.buttonBack->click();
    s.ctx.Loop().StepSeconds(0.3);
    auto prompt = RefCast<SaveConfirmPopup>(UIManager::IsSpecificUIShown(SaveConfirmPopup::Identifier));
    ASSERT_TRUE(prompt);
    SwitchMenu::Switch("TutorialPopup", "HomeMenu", true); // some slide is running
    // The key has to be ignored while screens are sliding; the same call after the slide closes
    // the prompt and leaves the level playing.
    prompt->HandleAndroidBack();
    EXPECT_TRUE(s.Shown(SaveConfirmPopup::Identifier)) << "ignored during a slide";
    s.ctx.Loop().StepSeconds(0.4);
    prompt->HandleAndroidBack();
    EXPECT_FALSE(s.Shown(SaveConfirmPopup::Identifier));
    EXPECT_TRUE(LevelManager::IsPlaying()) << "the session goes on";
}

// The session's clock stands at 2024-05-06 10:00:00, so both files want the same name and the
// second must get a number to be kept beside the first.
TEST_F(GameTest, TwoPublishesMakeTwoGalleryFilesNamedByTheLocalTime) {
    Session s(data.Path());
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    EXPECT_FALSE(popup.savedPanel->isVisibleTo(&popup.Widget()));
    popup.buttonPublish->click();
    EXPECT_FALSE(popup.savedPanel->isVisibleTo(&popup.Widget())) << "not before the gallery says it is saved";
    // The gallery answers in a later frame; the confirmation has to wait for that answer and not
    // for the click.
    s.Frames(2);
    EXPECT_TRUE(popup.savedPanel->isVisibleTo(&popup.Widget()));
    // The first publish also opens the rating popup, which is put away before the second tap.
    if (auto rate = Rate())
        rate->Hide();
    popup.buttonPublish->click(); // the clock has not moved
    s.Frames(2);
    ASSERT_EQ(s.gallery->Saved().size(), 2u);
    const auto& first = s.gallery->Saved()[0];
    const auto& second = s.gallery->Saved()[1];
    EXPECT_EQ(first.album, "Tintora");
    EXPECT_EQ(first.fileName, "Tintora 2024-05-06 10-00-00.jpg");
    EXPECT_EQ(second.fileName, "Tintora 2024-05-06 10-00-00 (2).jpg") << "the same second gets a number";
    // Decoding the bytes shows that they are real JPEG data at the picture's full size, not at the
    // size of the 540 x 960 canvas.
    for (const auto& image : s.gallery->Saved()) {
        const QImage decoded = QImage::fromData(image.bytes, "JPG");
        EXPECT_EQ(decoded.size(), QSize(2048, 2048));
    }
}

// Runs the same publish against a scripted failure and against the real desktop saver. In both,
// the toast must carry the saver's own reason and the success panel must stay hidden.
TEST_F(GameTest, AFailedGallerySaveSaysWhyAndNeverThatItWasSaved) {
    struct Case {
        const char* name;
        bool desktop; // a real gallery folder that is a file, else a scripted failure
    };
    for (const Case c : {Case{"full disk", false}, Case{"folder is a file", true}}) {
        SCOPED_TRACE(c.name);
        // Declared before the Session, so that the session is destroyed first and its folder
        // outlives it.
        TempDir folder;
        Session s(folder.Path());
        Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
        std::string reason = "No space left on device";
        if (c.desktop) {
            const std::string pictures = folder.File("Pictures");
            // Opening the file for writing creates it empty at the album's path, so the saver
            // cannot make its folder there. The parent folder has to exist first.
            QFile blocker(QString::fromStdString(pictures + "/Tintora"));
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pictures)));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            SavingServices::Current().gallerySaver =
                std::make_shared<DesktopGallerySaver>(pictures, SavedPopup::Album);
            reason = pictures + "/Tintora is a file, not a folder";
        } else {
            s.gallery->failure = reason;
        }
        SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
        popup.buttonPublish->click();
        s.Frames(2);
        EXPECT_FALSE(popup.savedPanel->isVisibleTo(&popup.Widget())) << "no success message";
        Toast* toast = Toast::Showing();
        ASSERT_NE(toast, nullptr) << "the user is told";
        EXPECT_TRUE(toast->Text().startsWith("Couldn't save to the gallery")) << toast->Text().toStdString();
        EXPECT_TRUE(toast->Text().contains(QString::fromStdString(reason))) << toast->Text().toStdString();
        // The log line is required of the scripted failure only; for the desktop case this check
        // passes by itself.
        EXPECT_TRUE(c.desktop || s.Logged("the picture was not saved"));
        // A tenth of a second past the full show and fade time, so the toast must have removed
        // itself.
        s.ctx.Loop().StepSeconds(Toast::ShowSeconds + Toast::FadeSeconds + 0.1);
        EXPECT_EQ(Toast::Showing(), nullptr) << "and the toast goes away by itself";
    }
}

TEST_F(GameTest, TheGalleryConfirmationNamesTheAlbumFolder) {
    // A home folder of the test's own, with the gallery where a desktop has it.
    TempDir home;
    const QByteArray realHome = qgetenv("HOME");
    // Puts HOME back even when an ASSERT leaves the test early. It is declared before the Session
    // and after the temporary folder, so HOME changes back once the session is gone and before the
    // folder is deleted.
    struct RestoreHome {
        QByteArray value;
        ~RestoreHome() { qputenv("HOME", value); }
    } restore{realHome};
    qputenv("HOME", QByteArray::fromStdString(home.Path()));
    Session s(data.Path());
    Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
    // The gallery lies inside the new HOME, so its album path can be shortened to
    // "Pictures/Tintora" in the message.
    SavingServices::Current().gallerySaver =
        std::make_shared<DesktopGallerySaver>(home.File("Pictures"), SavedPopup::Album);
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    popup.buttonPublish->click();
    s.Frames(2);
    ASSERT_TRUE(popup.savedPanel->isVisibleTo(&popup.Widget()));
    // findChild returns the first matching descendant, or null when the panel has no label.
    const auto* note = popup.savedPanel->findChild<TextLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Text(), "Saved to Pictures/Tintora")
        << "shown from the home folder, as the user knows it";
    EXPECT_TRUE(
        QFile::exists(QString::fromStdString(home.File("Pictures/Tintora/Tintora 2024-05-06 10-00-00.jpg"))));
}

TEST_F(GameTest, PublishAsksForThePermissionAndUsesOnlyAnAnswerAlreadyGiven) {
    struct Case {
        InMemoryGallerySaver::Answer answer;
        // Both numbers are running totals. With GrantLater the first tap saves nothing and its
        // picture is not saved when the answer comes; the second tap finds the permission given
        // and saves, hence 0 and then 1.
        std::size_t savedByFirstTap;
        std::size_t savedBySecondTap;
    };
    using A = InMemoryGallerySaver::Answer;
    const Case cases[] = {
        {A::GrantNow, 1, 2}, {A::RefuseNow, 0, 0}, {A::GrantLater, 0, 1}, {A::RefuseLater, 0, 0}};
    for (const Case& c : cases) {
        TempDir folder;
        Session s(folder.Path());
        s.gallery->permitted = false;
        s.gallery->answer = c.answer;
        SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
        popup.buttonPublish->click();
        // Read before any frame is stepped, so only a save made within the click itself is
        // counted.
        EXPECT_EQ(s.gallery->Saved().size(), c.savedByFirstTap) << static_cast<int>(c.answer);
        EXPECT_TRUE(Rate()) << "the rating popup opens whatever the answer";
        Rate()->Hide();
        s.Frames(2); // a later answer arrives
        popup.buttonPublish->click();
        EXPECT_EQ(s.gallery->Saved().size(), c.savedBySecondTap) << static_cast<int>(c.answer);
        EXPECT_LE(s.gallery->RequestCount(), 2) << "at most one request a tap";
    }
}

// The inner block ends the first run before a second Session opens on the same folder, which makes
// the second one a restart that knows only what was saved.
TEST_F(GameTest, RatingPopupOpensOnTheFirstPublishOfAnInstallOnly) {
    {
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
        // Writes the "already shown" flag to disk; the second run reads it when its Session loads.
        SaveManager::I().Save();
    }
    Session s(data.Path());
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    popup.buttonPublish->click();
    EXPECT_FALSE(Rate()) << "nor after a restart";
    // The gallery is new with the second Session, so the one picture is this run's: publishing
    // still works without the rating popup.
    EXPECT_EQ(s.gallery->Saved().size(), 1u);
}

// Stars are indexed from 0, so a click on stars[2] lights 0, 1 and 2 and leaves the rest off.
TEST_F(GameTest, TheThirdOfFiveStarsLightsThree) {
    Session s(data.Path());
    UIManager::Show(RatePopup::Identifier);
    auto rate = Rate();
    ASSERT_TRUE(rate);
    auto* third = rate->stars[2]->findChild<QAbstractButton*>();
    ASSERT_NE(third, nullptr);
    third->click();
    for (int i = 0; i < RatePopup::StarCount; ++i)
        EXPECT_EQ(rate->stars[static_cast<size_t>(i)]->GetSprite().Get(),
                  (i < 3 ? rate->spriteOn : rate->spriteOff).Get())
            << i;
    rate->OnStarClick(0);
    EXPECT_EQ(rate->stars[1]->GetSprite().Get(), rate->spriteOff.Get())
        << "a lower star dims the ones after it";

    // Screen readers hear the star's number in the user's language.
    Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
    // The popup was open before the language was installed, so its names must follow the change,
    // here and again for German. One star also needs the singular.
    EXPECT_EQ(third->accessibleName(), QStringLiteral("3 stars"));
    EXPECT_EQ(rate->stars[0]->findChild<QAbstractButton*>()->accessibleName(), QStringLiteral("1 star"));
    Localization::Current().SetCurrentLanguage("de");
    EXPECT_EQ(third->accessibleName(), QStringLiteral("3 Sterne"));
}

TEST_F(GameTest, RateOpensTheAppsPageFromItsSettingAndSaysSoWhenItCannot) {
    struct Case {
        const char* setting; // null: not set
        const char* opened;
    };
    // Kept in a named string because the cases below hold pointers into it; it has to outlive
    // them.
    const std::string storePage =
        std::string("https://play.google.com/store/apps/details?id=") + RatePopup::PackageIdentifier;
    // Only a proper web address from the setting is opened. An unset value, plain text and a local
    // file address all fall back to the store page.
    const Case cases[] = {
        {nullptr, storePage.c_str()},
        {"https://tintora.example/app", "https://tintora.example/app"},
        {"not an address", storePage.c_str()},
        {"file:///etc/passwd", storePage.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(not set)");
        TempDir folder;
        Session s(folder.Path());
        Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
        auto remote = std::make_shared<InMemoryRemoteSettingsService>();
        // With no setting the service keeps no value at all, which is a different case from an
        // unusable one.
        if (c.setting)
            remote->SetDefaults({{RatePopup::StorePageSetting, c.setting}});
        AnalyticsServices::Current().remoteSettings = remote;
        UIManager::Show(RatePopup::Identifier);
        Rate()->buttonRate->click();
        ASSERT_EQ(s.store->Opened().size(), 1u);
        EXPECT_EQ(s.store->Opened()[0], c.opened);
        EXPECT_TRUE(Rate()) << "the popup stays open";
        EXPECT_EQ(Toast::Showing(), nullptr);
        // The second tap fails on purpose. The toast must then give the same address the first tap
        // opened, so the user can go there by hand.
        s.store->succeeds = false;
        Rate()->buttonRate->click();
        EXPECT_TRUE(s.Logged("cannot open the store page"));
        ASSERT_NE(Toast::Showing(), nullptr) << "told in words";
        EXPECT_EQ(Toast::Showing()->Text(),
                  QString("Couldn't open the web page. You can find it at ") + QString::fromUtf8(c.opened));
    }
}

TEST_F(GameTest, TheFirstPublishPausesTheTimedAdAndEasesTheCappingNeverBelowZero) {
    struct Case {
        float timer, capping, timerAfter, cappingAfter;
    };
    // Both counters drop by 30 seconds and stop at zero: a timer of 50 becomes 20 and a capping of
    // 45 becomes 15, while 10, 12 and 30 all become 0.
    const Case cases[] = {{10.f, 12.f, 0.f, 0.f}, {50.f, 30.f, 20.f, 0.f}, {0.f, 45.f, 0.f, 15.f}};
    for (const Case& c : cases) {
        TempDir folder;
        Session s(folder.Path());
        s.BuildAds();
        SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
        // Set after the painting and read right after the click, because stepped frames would move
        // these counters and blur the exact values.
        AdsTimeManager::I()->time = c.timer;
        AdsManager::ins()->_timeWatchAdsLastest = c.capping;
        popup.buttonPublish->click();
        EXPECT_FLOAT_EQ(AdsTimeManager::I()->time, c.timerAfter);
        EXPECT_FLOAT_EQ(AdsManager::ins()->_timeWatchAdsLastest, c.cappingAfter);
        EXPECT_TRUE(AdsSDK::ins()->isRateisShowing);
        // The loop variable is a reference, so comparing addresses picks out the first case. The
        // flag must clear however the popup closes, by the manager or by its own button.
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
        // Brings the capping counter up to its limit; below it the interstitial would not be due
        // and the overlay would have nothing to lead to.
        AdsManager::ins()->_timeWatchAdsLastest = AdsSDK::ins()->timeAdsCappingInter;
        (save ? prompt->buttonSave : prompt->buttonDiscard)->click();
        auto& overlay = *SplashAds::ins()->objLoading;
        EXPECT_TRUE(overlay.ActiveSelf()) << (save ? "save" : "discard");
        // The overlay is up within the click and covers the wait; after 1.6 seconds the ad must
        // have taken its place.
        s.ctx.Loop().StepSeconds(1.6);
        EXPECT_TRUE(AdsManager::IsFullScreenAdShowing()) << (save ? "save" : "discard");
        EXPECT_FALSE(overlay.ActiveSelf());
    }
}

// Reads the shared file back from disk to prove that a full-size image was written before the
// sheet was given its path.
TEST_F(GameTest, ShareHandsImagePngToTheShareSheetAndLogsTheAnswer) {
    Session s(data.Path());
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    popup.buttonShare->click();
    ASSERT_EQ(s.share->Shared().size(), 1u);
    const ShareContent& shared = s.share->Shared()[0];
    EXPECT_EQ(shared.filePath, data.File("Share/Image.png"));
    EXPECT_EQ(shared.subject, "Tintoraop");
    EXPECT_EQ(shared.text, "Well come to Tintora!");
    EXPECT_EQ(QImage(QString::fromStdString(shared.filePath)).size(), QSize(2048, 2048));
    // The sheet's answer comes in a later frame, and only then is there a result to log.
    s.Frames(2);
    EXPECT_TRUE(s.Logged("Share result: Shared, selected app: Test app"));
    EXPECT_TRUE(Saved()) << "the popup stays open";
}

TEST_F(GameTest, EveryShareAnswerIsToldInWords) {
    struct Case {
        ShareResult answer;
        const char* toast; // empty: no toast
    };
    // A successful share is worded by its target, a failed one by the reason given. A share that
    // was not made and has no reason means the sheet was closed, and that stays silent.
    const Case cases[] = {
        {{ShareResultKind::Shared, "Clipboard", ShareTarget::Clipboard, {}}, "Copied to the clipboard"},
        {{ShareResultKind::Shared, "File manager", ShareTarget::Folder, {}}, "Opened the picture's folder"},
        {{ShareResultKind::Shared, "E-mail", ShareTarget::Email, {}}, "New e-mail ready in your mail app"},
        {{ShareResultKind::NotShared, {}, ShareTarget::Email, "no mail program is set up on this computer"},
         "Couldn't share the picture: no mail program is set up on this computer"},
        {{ShareResultKind::NotShared, {}, ShareTarget::Unknown, {}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        TempDir folder;
        Session s(folder.Path());
        Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
        s.share->answer = c.answer;
        SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
        popup.buttonShare->click();
        s.Frames(2);
        Toast* toast = Toast::Showing();
        if (*c.toast == '\0') {
            EXPECT_EQ(toast, nullptr) << "closing the sheet without a choice says nothing";
            continue;
        }
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->Text(), QString::fromUtf8(c.toast));
    }
}

// Closing returns to the same painting, which can be finished again without a new stroke. The
// popup is then looked up afresh, since it has opened a second time.
TEST_F(GameTest, ResultPopupDoneGoesHomeAndCloseGoesBackToPainting) {
    Session s(data.Path());
    SavedPopup& popup = PaintAndFinish(s, RingPicture("ring"));
    popup.buttonClose->click();
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(s.Shown(GameMenu::Name));
    s.Menu().buttonDone->click();
    ASSERT_TRUE(Saved());
    Saved()->buttonDone->click();
    // The painting screen is hidden within the click, before the slide to the home screen is over.
    EXPECT_FALSE(s.Shown(GameMenu::Name));
    s.ctx.Loop().StepSeconds(0.4);
    EXPECT_TRUE(s.Shown("HomeMenu"));
    EXPECT_FALSE(Saved());
}

TEST_F(GameTest, AFailedSaveSaysWhyInTheUsersLanguageAndKeepsThePaintingOpen) {
    Session s(data.Path());
    Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
    Localization::Current().SetCurrentLanguage("fr");
    // Something that is no folder stands where the paintings go.
    QFile blocker(QString::fromStdString(data.File("Drawing")));
    // An empty file named "Drawing" takes the place of the folder for paintings, so every save
    // fails until it is removed.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Picture ring = RingPicture("ring");
    GameMenu& menu = s.Open(ring);
    UIManager::Hide("TutorialPopup");
    s.StrokeAtCentre();

    // Both ways of saving: the done button, then the save prompt of the back button.
    for (const char* way : {"done", "prompt"}) {
        // Both ways run on the same unsaved painting, so the second also proves that the first
        // failure left it intact.
        SCOPED_TRACE(way);
        if (std::string(way) == "done") {
            menu.buttonDone->click();
        } else {
            menu.buttonBack->click();
            s.ctx.Loop().StepSeconds(0.3);
            auto prompt =
                RefCast<SaveConfirmPopup>(UIManager::IsSpecificUIShown(SaveConfirmPopup::Identifier));
            ASSERT_TRUE(prompt);
            prompt->buttonSave->click();
            EXPECT_FALSE(s.Shown(SaveConfirmPopup::Identifier));
        }
        // Longer than a slide home takes, so the painting screen still being shown below means
        // that none was started.
        s.ctx.Loop().StepSeconds(0.5);
        auto notice = RefCast<NoticePopup>(UIManager::IsSpecificUIShown(NoticePopup::Identifier));
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->title->Text(), QStringLiteral("Votre dessin n'a pas été enregistré"));
        EXPECT_EQ(notice->body->Text(),
                  QStringLiteral("Un fichier occupe la place du dossier où sont gardés vos dessins.\n\n"
                                 "Votre dessin est toujours ouvert : rien n'est perdu. Corrigez le "
                                 "problème, puis enregistrez à nouveau."));
        EXPECT_FALSE(Saved()) << "no \"Beautiful work!\" for a painting that is not on disk";
        EXPECT_FALSE(SwitchMenu::IsSwitching());
        EXPECT_TRUE(s.Shown(GameMenu::Name)) << "the painting stays open";
        EXPECT_TRUE(LevelManager::IsPlaying());
        // The stroke can still be undone, and neither the picture, the save data nor the works
        // list has recorded a painting that never reached the disk.
        EXPECT_TRUE(PaintStateManager::Current().CanUndo());
        EXPECT_FALSE(ring->drawedTexture);
        EXPECT_FALSE(GameData::I().IsTexturePainted("ring"));
        EXPECT_FALSE(Listed("ring"));
        // Closed so that the next way of saving starts from the bare painting screen and its
        // notice is a new one.
        notice->buttonOk->click();
        EXPECT_FALSE(s.Shown(NoticePopup::Identifier));
    }

    // Once the way is clear, the same painting saves.
    QFile::remove(QString::fromStdString(data.File("Drawing")));
    // No stroke is added: what gets saved now is the painting that survived both failures.
    menu.buttonDone->click();
    s.Frames(1);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(GameData::I().IsTexturePainted("ring"));
}

} // namespace
