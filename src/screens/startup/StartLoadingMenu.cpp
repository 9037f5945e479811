/*
 * Builds the loading screen and times the start with a tween on its progress bar. Awake creates
 * the widgets once, and each Init stores a callback and starts the fill again from zero. The end
 * of the tween leads to OnFilled, which runs the callback, asks for the ad and schedules the hide.
 * The duration lives in the app context, not in the menu, so it can be set before any menu exists.
 */
#include "screens/startup/StartLoadingMenu.h"

#include "base/Timer.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/startup/BrandMark.h"
#include "screens/startup/GameManager.h"
#include "screens/widgets/TextDotLoading.h"
#include "screens/widgets/UiFactory.h"
#include "services/ads/AdsManager.h"

namespace tintora {

namespace {
struct LoadingSettings {
    float seconds = StartLoadingMenu::DefaultLoadingSeconds;
};
} // namespace

// Returns a reference that callers can write to. Init reads it when it starts the fill, so a
// change during a running fill counts only from the next Init.
float& StartLoadingMenu::LoadingSeconds() {
    return AppContext::Current().Slot<LoadingSettings>().seconds;
}

void StartLoadingMenu::Awake() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    // Added first, so the widgets created after it lie on top of it.
    UiFactory::Add<FillImage>(root, AnchoredRect::Stretch())->SetColor(t.accent);

    // The mark on a white tile, like the app's icon.
    auto* tile =
        UiFactory::Add<FillImage>(root, AnchoredRect::Fixed({0.5f, 0.5f}, {440.f, 440.f}, {0.f, 260.f}));
    tile->SetColor(t.surface);
    tile->SetCornerRadius(110.f);
    UiFactory::Add<BrandMark>(*tile, AnchoredRect::Fixed({0.5f, 0.5f}, {360.f, 360.f}));

    auto* title = UiFactory::Label(root, AnchoredRect::Fixed({0.5f, 0.5f}, {900.f, 140.f}, {0.f, -60.f}),
                                   112.f, QFont::Bold);
    title->SetText(QStringLiteral("Tintora"));
    title->SetColor(t.onAccent);
    auto* tagline =
        UiFactory::TermLabel(root, AnchoredRect::Fixed({0.5f, 0.5f}, {900.f, 80.f}, {0.f, -170.f}),
                             "Loading_Tagline", t.bodySize, QFont::Normal);
    tagline->SetColor({1.f, 1.f, 1.f, 0.85f});

    // The progress bar: a soft track and the white fill.
    auto* track =
        UiFactory::Add<FillImage>(root, AnchoredRect::Fixed({0.5f, 0.f}, {640.f, 28.f}, {0.f, 330.f}));
    track->SetColor({1.f, 1.f, 1.f, 0.28f});
    // Half of the track's height of 28, which makes the ends fully round. The fill uses the same
    // radius to match.
    track->SetCornerRadius(14.f);
    imgProgress = UiFactory::Add<FillImage>(*track, AnchoredRect::Stretch());
    imgProgress->SetColor(t.onAccent);
    imgProgress->SetCornerRadius(14.f);
    imgProgress->SetFillMethod(FillImage::FillMethod::Horizontal);
    imgProgress->SetFillAmount(0.f);

    // Centred at -260 and 600 wide, this label ends 40 units right of the middle. The dots label,
    // centred at 100 and 120 wide, starts at the same point, so the dots follow the text directly.
    auto* loading = UiFactory::TermLabel(
        root, AnchoredRect::Fixed({0.5f, 0.f}, {600.f, 70.f}, {-260.f, 230.f}), "Loading_Text", t.captionSize,
        QFont::DemiBold, Qt::AlignRight | Qt::AlignVCenter);
    loading->SetColor(t.onAccent);
    auto dotsObject = GameObject::Create("Dots", GetGameObjectRef());
    auto dots = dotsObject->AddComponent<TextDotLoading>();
    auto* dotsLabel = UiFactory::Label(root, AnchoredRect::Fixed({0.5f, 0.f}, {120.f, 70.f}, {100.f, 230.f}),
                                       t.captionSize, QFont::DemiBold, Qt::AlignLeft | Qt::AlignVCenter);
    dotsLabel->SetColor(t.onAccent);
    dots->SetWidget(dotsLabel, false);
    dots->txt = dotsLabel;
}

void StartLoadingMenu::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    const auto* callback = ParamAt<std::function<void()>>(initParams, 0);
    onComplete = callback ? *callback : std::function<void()>();
    // Without the bar no fill starts, so the callback doesn't run either.
    if (!imgProgress)
        return;
    // Stops a fill left from an earlier Init, which would otherwise move the bar alongside the new
    // one.
    WidgetTweens::Kill(*imgProgress);
    imgProgress->SetFillAmount(0.f);
    const auto self = SelfRef<StartLoadingMenu>();
    // With the default 8 seconds, a linear run to 1.1 passes 1.0 after about 7.3 seconds, so the
    // bar stands full for the last 0.7.
    WidgetTweens::Fill(*imgProgress, FillTarget, LoadingSeconds())->SetEase(Ease::Linear).OnComplete([self] {
        if (self)
            self->OnFilled();
    });
}

void StartLoadingMenu::OnFilled() {
    // Runs before the delayed hide, so the callback can put the next screen in place while this
    // one is still showing.
    if (onComplete)
        onComplete();
    if (auto ads = AdsManager::ins())
        ads->ShowAOA();
    const auto self = SelfRef<StartLoadingMenu>();
    // The menu may be gone before the second has passed, so the call checks it first.
    Timer::Schedule(GameManager::I(), 1.f, [self] {
        if (self)
            self->Hide();
    });
}

} // namespace tintora
