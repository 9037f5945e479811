/*
 * Builds the welcome panel, the question pages and the closing panel inside one `body` widget, and
 * switches between them by showing one and hiding the others. Awake creates the widgets and pages,
 * and Start connects the buttons and sets the opening state, so it relies on what Awake made.
 * Continue and skip both move on through AdvancePage and ShowPage, with `pageIndex` as the shared
 * position. Answer cards reach the buttons through the instance slot that Awake fills. Update
 * keeps `body` clear of the banner for as long as the popup runs.
 */
#include "screens/onboarding/FirstPopup.h"

#include "engine/ui/LayoutShapeWatch.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/UIManager.h"
#include "save/GameData.h"
#include "screens/onboarding/ClickWiring.h"
#include "screens/onboarding/FirstPopupContent.h"
#include "screens/onboarding/OnboardingPages.h"
#include "screens/onboarding/TermButton.h"
#include "screens/startup/BrandMark.h"
#include "screens/widgets/BannerSpace.h"
#include "screens/widgets/UiFactory.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseManager.h"

#include <array>

namespace tintora {

namespace {
struct FirstPopupInstance {
    Ref<FirstPopup> instance;
};
// The slot belongs to the current AppContext, so the instance is kept per context and not in a
// process-wide static.
FirstPopupInstance& Instance() {
    return AppContext::Current().Slot<FirstPopupInstance>();
}

constexpr float HeaderHeight = 190.f;
constexpr float FooterHeight = 300.f;
constexpr float MainButtonWidth = 760.f;

// A panel's closing words: title and body under a picture, a wide button at the bottom.
TermButton& PanelText(QWidget& panel, const char* titleTerm, const char* bodyTerm, const char* buttonTerm) {
    const Theme& t = Theme::Default();
    auto* title = UiFactory::TermLabel(panel, AnchoredRect::Fixed({0.5f, 0.5f}, {960.f, 180.f}, {0.f, -90.f}),
                                       titleTerm, 76.f, QFont::Bold);
    title->SetWordWrap(true);
    auto* text = UiFactory::TermLabel(panel, AnchoredRect::Fixed({0.5f, 0.5f}, {900.f, 240.f}, {0.f, -310.f}),
                                      bodyTerm, t.bodySize, QFont::Normal);
    text->SetWordWrap(true);
    text->SetColor(t.textSecondary);
    auto* button = UiFactory::Add<TermButton>(
        panel, AnchoredRect::Fixed({0.5f, 0.f}, {MainButtonWidth, t.buttonSize}, {0.f, 110.f}));
    button->SetTerm(buttonTerm, t.headingSize);
    return *button;
}
} // namespace

// The order here must match the order of the pages, since the index is the only link between them.
// Outside 0 to 4 the result is nullptr, which NextPage takes as nothing to report.
const char* FirstPopup::StepOfPage(int index) {
    static constexpr std::array<const char*, 5> steps{"gender", "can-help-you?", "type-of-artwork",
                                                      "favorite-palettes", "brushes-try"};
    return index >= 0 && index < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

Ref<FirstPopup> FirstPopup::I() {
    return Instance().instance;
}

FirstPopup::FirstPopup() {
    _UILayer = eUILayer::Popup;
}

void FirstPopup::Awake() {
    Instance().instance = SelfRef<FirstPopup>();
    // The flag, not an empty list, decides this, so an empty list passed to SetContent stays empty
    // and is not replaced by the app's own pages.
    if (!hasContent)
        content = OnboardingPages::Build();
    // Has to run before the loop, because it creates `pagesArea`, which every page is placed in,
    // and it also reads `content` to size the progress bar.
    Build();
    for (const OnboardingPage& page : content) {
        auto contentPage = FirstPopupContent::Create(GetGameObjectRef(), *pagesArea, page);
        contentPage->gameObject().SetActive(true); // made now: its answer cards are created
        pages.push_back(contentPage);
    }
}

void FirstPopup::OnDestroy() {
    // A popup made later may already have taken the slot; clearing it without this check would cut
    // the newer popup off from its answer cards.
    if (Instance().instance.Shared().get() == this)
        Instance().instance = {};
}

void FirstPopup::Build() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    UiFactory::Add<FillImage>(root, AnchoredRect::Stretch())->SetColor(t.background);
    body = UiFactory::Add<QWidget>(root, AnchoredRect::Stretch());

    // Welcome.
    getStart = UiFactory::Add<QWidget>(*body, AnchoredRect::Stretch());
    auto* tile =
        UiFactory::Add<FillImage>(*getStart, AnchoredRect::Fixed({0.5f, 0.5f}, {460.f, 460.f}, {0.f, 330.f}));
    tile->SetColor(t.surface);
    tile->SetCornerRadius(120.f);
    UiFactory::Add<BrandMark>(*tile, AnchoredRect::Fixed({0.5f, 0.5f}, {360.f, 360.f}));
    buttonGetStart =
        &PanelText(*getStart, "Onboarding_Welcome_Title", "Onboarding_Welcome_Body", "Onboarding_GetStarted");

    // The questionnaire: progress and skip on top, the pages, continue at the bottom.
    quest = UiFactory::Add<QWidget>(*body, AnchoredRect::Stretch());
    AnchoredRect barPlace = UiFactory::TopBand(88.f, 24.f);
    // Only the horizontal offsets are replaced; the vertical ones from TopBand are written back
    // unchanged. The 420 units on the right leave room for the skip button, which is 340 wide and
    // set in by the margin.
    barPlace.SetOffsetMin({t.margin, barPlace.OffsetMin().y});
    barPlace.SetOffsetMax({-420.f, barPlace.OffsetMax().y});
    auto* bar = UiFactory::Add<QWidget>(*quest, barPlace);
    // At least one segment is drawn, even with no pages. With five pages, segment 1 runs from 0.2
    // to 0.4 of the bar, and the 6 units taken off each side leave 12 between neighbours.
    const std::size_t steps = std::max<std::size_t>(1, content.size());
    for (std::size_t i = 0; i < steps; ++i) {
        AnchoredRect segment = AnchoredRect::Stretch();
        segment.anchorMin = {static_cast<float>(i) / static_cast<float>(steps), 0.f};
        segment.anchorMax = {static_cast<float>(i + 1) / static_cast<float>(steps), 1.f};
        segment.SetOffsetMin({6.f, 0.f});
        segment.SetOffsetMax({-6.f, 0.f});
        auto* piece = UiFactory::Add<FillImage>(*bar, segment);
        piece->SetCornerRadius(12.f);
        progress.push_back(piece);
    }
    auto* skip = UiFactory::Add<TermButton>(
        *quest, AnchoredRect::Fixed({1.f, 1.f}, {340.f, t.minTouchTarget}, {-t.margin, -40.f}),
        RoundButton::Style::Tonal);
    skip->SetTerm("Onboarding_Skip");
    buttonSkip = skip;
    pagesArea = UiFactory::Add<QWidget>(*quest, UiFactory::Inset(0.f, FooterHeight, 0.f, HeaderHeight));
    auto* next = UiFactory::Add<TermButton>(
        *quest, AnchoredRect::Fixed({0.5f, 0.f}, {MainButtonWidth, t.buttonSize}, {0.f, 110.f}));
    next->SetTerm("Onboarding_Continue", t.headingSize);
    buttonContinue = next;

    // The end.
    end = UiFactory::Add<QWidget>(*body, AnchoredRect::Stretch());
    auto* badge =
        UiFactory::Add<FillImage>(*end, AnchoredRect::Fixed({0.5f, 0.5f}, {400.f, 400.f}, {0.f, 330.f}));
    badge->SetColor(t.accentSoft);
    badge->SetCornerRadius(200.f);
    auto* disc = UiFactory::Add<FillImage>(*badge, AnchoredRect::Fixed({0.5f, 0.5f}, {260.f, 260.f}));
    disc->SetColor(t.accent);
    disc->SetCornerRadius(130.f);
    auto* check = UiFactory::Add<IconView>(*disc, AnchoredRect::Fixed({0.5f, 0.5f}, {150.f, 150.f}));
    check->SetIcon("check");
    check->SetColor(t.onAccent);
    buttonContinueEnd =
        &PanelText(*end, "Onboarding_End_Title", "Onboarding_End_Body", "Onboarding_StartPainting");
}

void FirstPopup::Start() {
    // Continue starts locked and is unlocked by the page once an answer is chosen; AdvancePage
    // locks it again for the next page.
    if (buttonContinue)
        buttonContinue->setEnabled(false);
    const auto self = SelfRef<FirstPopup>();
    ClickWiring::OnClick(buttonSkip, self, &FirstPopup::Skip);
    ClickWiring::OnClick(buttonContinue, self, &FirstPopup::NextPage);
    // Awake activated every page to get its cards made, so all are switched off here before the
    // first one is shown alone.
    for (const auto& page : pages)
        page->gameObject().SetActive(false);
    pageIndex = 0;
    if (!pages.empty()) {
        pages.front()->gameObject().SetActive(true);
        RectTransform::Of(pages.front()->Widget()).SetAnchoredPosition({0.f, 0.f});
    }
    ShowProgress(0);
    if (getStart)
        getStart->setVisible(true);
    if (quest)
        quest->setVisible(false);
    if (end)
        end->setVisible(false);
    ClickWiring::OnClick(buttonGetStart, self, &FirstPopup::GetStart);
    ClickWiring::OnClick(buttonContinueEnd, self, &FirstPopup::Hide);
    // A wide window keeps the pages a phone's width, centred, so the answer cards stay a
    // readable size.
    LayoutShapeWatch::FollowSize(Widget(), [self](const LayoutShape&) {
        if (!self)
            return;
        // The banner height may be the same after a resize, and PlaceForBanner would then return
        // early. Setting a value that differs from any real height forces the placement to be
        // worked out again for the new width.
        self->placedBanner = -1.f;
        self->PlaceForBanner(BannerSpace::Height());
    });
}

void FirstPopup::Update() {
    // The banner can come or go at any time, so its height is polled; an unchanged height costs
    // just a comparison.
    PlaceForBanner(BannerSpace::Height());
}

void FirstPopup::PlaceForBanner(float height) {
    if (height == placedBanner || !body)
        return;
    placedBanner = height;
    AnchoredRect place = UiFactory::Inset(0.f, height, 0.f, 0.f);
    // A 1440-unit window gets a centred column of 1080 with 180 free on either side, while a
    // window of 1080 or less keeps the full-width stretch. Only the x parts are changed, so the
    // banner inset at the bottom stays.
    if (RectTransform::SizeInUnits(&Widget()).x > ColumnWidth) {
        place.anchorMin.x = place.anchorMax.x = place.pivot.x = 0.5f;
        place.sizeDelta.x = ColumnWidth;
        place.anchoredPosition.x = 0.f;
    }
    RectTransform::Of(*body).SetPlacement(place);
}

void FirstPopup::GetStart() {
    if (getStart)
        getStart->setVisible(false);
    if (quest) {
        quest->setVisible(true);
        // The panel starts at nine tenths of its size and grows to full size, so the scale has to
        // be set before the tween starts.
        RectTransform::Of(*quest).SetScale({0.9f, 0.9f});
        WidgetTweens::Scale(*quest, 1.f, GrowSeconds);
    }
    FirebaseManager::event_tutorial("get-stared");
    if (auto ads = AdsManager::ins())
        ads->ShowMrec(true);
}

void FirstPopup::NextPage() {
    // Reported before AdvancePage runs, because that call changes `pageIndex` and the next page's
    // step would be sent instead.
    if (const char* step = StepOfPage(pageIndex))
        FirebaseManager::event_tutorial(step);
    // Index 4 is the page reported as "brushes-try"; leaving it takes down the ad that GetStart
    // put up.
    if (pageIndex == 4) {
        if (auto ads = AdsManager::ins())
            ads->HideMrec(true);
    }
    if (AdvancePage())
        return;
    if (quest)
        quest->setVisible(false);
    if (end)
        end->setVisible(true);
}

bool FirstPopup::AdvancePage() {
    // With five pages, index 3 moves on to 4, while at 4 the test 5 >= 5 returns false.
    // `pageIndex` is then left as it was, so callers can still use it for the last page. An empty
    // list returns false at once.
    if (pageIndex + 1 >= static_cast<int>(pages.size()))
        return false;
    ++pageIndex;
    ShowPage(pageIndex);
    if (buttonContinue)
        buttonContinue->setEnabled(false);
    return true;
}

void FirstPopup::Skip() {
    // Skipping the last page is continue, whether or not an answer was chosen.
    if (!AdvancePage())
        NextPage();
}

void FirstPopup::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size()))
        return;
    const float w = UIManager::UIRectTrans().Size().x;
    // Every other page still active is sent out to the left, not just the previous one, since
    // quick taps can leave an older page in mid-slide. Its running tween is killed first so that
    // two tweens do not pull at the same position.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& page = pages[i];
        if (static_cast<int>(i) == index || !page->gameObject().ActiveSelf())
            continue;
        QWidget& leavingWidget = page->Widget();
        WidgetTweens::Kill(leavingWidget);
        Ref<FirstPopupContent> leaving = page;
        // The page is switched off only when the slide ends, as it must stay visible while it
        // moves out.
        WidgetTweens::AnchorPosX(leavingWidget, -w, SlideSeconds)->OnComplete([leaving] {
            if (leaving)
                leaving->gameObject().SetActive(false);
        });
    }
    const auto& shown = pages[static_cast<std::size_t>(index)];
    QWidget& shownWidget = shown->Widget();
    WidgetTweens::Kill(shownWidget);
    // The new page waits one full UI width to the right before it is activated, then slides to 0
    // while the old one goes to minus that width.
    RectTransform::Of(shownWidget).SetAnchoredPosition({w, 0.f});
    shown->gameObject().SetActive(true);
    WidgetTweens::AnchorPosX(shownWidget, 0.f, SlideSeconds);
    ShowProgress(index);
}

void FirstPopup::ShowProgress(int index) {
    const Theme& t = Theme::Default();
    for (std::size_t i = 0; i < progress.size(); ++i) {
        // Pages already passed stay lit along with the current one: index 2 colours segments 0, 1
        // and 2.
        if (progress[i])
            progress[i]->SetColor(static_cast<int>(i) <= index ? t.accent : t.divider);
    }
}

void FirstPopup::Hide() {
    BaseMenu::Hide();
    // Cleared only here, so closing the app before the final button leaves the flag set.
    GameData::I().SetIsFirstTime(false);
}

} // namespace tintora
