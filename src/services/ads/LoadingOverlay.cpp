/*
 * Draws a dimmed card with a turning ring and a caption while an ad is awaited. Create makes the
 * object switched off, Build fills in the widgets, and Update animates the ring for as long as it
 * exists.
 */
#include "services/ads/LoadingOverlay.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeState.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "framework/UIManager.h"
#include "services/ads/TestAdStyle.h"

#include "engine/ui/TextLabel.h"

#include <cmath>

namespace tintora {

Ref<GameObject> LoadingOverlay::Create(const Ref<GameObject>& parent) {
    auto go = GameObject::Create("LoadingOverlay", parent);
    // Switched off before the component is added, so that the overlay does not start out active.
    go->SetActive(false);
    go->AddComponent<LoadingOverlay>();
    return go;
}

QWidget& LoadingOverlay::Host() const {
    return UIManager::UICanvas();
}

void LoadingOverlay::Build(QWidget& root) {
    root.setAttribute(Qt::WA_TransparentForMouseEvents);
    FillImage* card = TestAdStyle::AddDimmedCard(root, {640.f, 420.f}, 48.f);

    ring = new FillImage(card);
    ring->SetColor(TestAdStyle::Accent);
    // The radius is half the size, which makes a circle. The hole below does the same with 44 of
    // 88, leaving a band 16 wide.
    ring->SetCornerRadius(60.f);
    ring->SetFillMethod(FillImage::FillMethod::Radial360);
    ring->SetFillOrigin(2);
    RectTransform::Place(*ring, AnchoredRect::Fixed({0.5f, 1.f}, {120.f, 120.f}, {0.f, -70.f}));
    auto* hole = new FillImage(ring);
    hole->SetColor(TestAdStyle::Card);
    hole->SetCornerRadius(44.f);
    RectTransform::Place(*hole, AnchoredRect::Fixed({0.5f, 0.5f}, {88.f, 88.f}));

    auto* text = TestAdStyle::AddTermLabel(*card, "Ads_Loading", 52.f, TestAdStyle::Ink, true);
    RectTransform::Place(*text, AnchoredRect::Fixed({0.5f, 0.f}, {560.f, 120.f}, {0.f, 60.f}));
}

void LoadingOverlay::Update() {
    // The ring is null until Build has run, and again once its widget is deleted.
    if (!ring)
        return;
    // One fill and empty of the ring per 1.2 seconds.
    phase = std::fmod(phase + Time::UnscaledDeltaTime() / 1.2f, 1.f);
    // The fill goes from 0.15 at phase 0 to 0.95 at phase 0.5 and back to 0.15 at phase 1, so the
    // wrap to 0 shows no jump.
    ring->SetFillAmount(0.15f + 0.8f * std::abs(std::sin(phase * 3.14159265f)));
    // Without this request the frame loop could sleep and the ring would stand still.
    AppContext::Current().Demand().KeepRunning("loading ring");
}

} // namespace tintora
