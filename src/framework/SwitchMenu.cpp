/*
 * Runs a slide as two position tweens, one per screen, plus one for the painting container when
 * either side shows it. Switch raises the flag, has UIManager show the new screen, places it
 * beside the old one and starts the tweens. The old screen's tween ends the slide: its completion
 * hides that screen and clears the flag.
 */
#include "framework/SwitchMenu.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/UIManager.h"

namespace tintora {

SwitchMenu::State& SwitchMenu::GetState() {
    return AppContext::Current().Slot<State>();
}

bool SwitchMenu::IsSwitching() {
    return GetState().isSwitching;
}

void SwitchMenu::SetPaintingContainer(const Ref<GameObject>& container, const Ref<Camera>& camera) {
    GetState().container = container;
    GetState().camera = camera;
}

Ref<GameObject> SwitchMenu::PaintingContainer() {
    return GetState().container;
}

float SwitchMenu::ScreenToWorldX(float anchoredX) {
    auto& camera = GetState().camera;
    if (!camera)
        return 0.f;
    const float canvasWidth = UIManager::UICanvas().SizeInUnits().x;
    const float w = static_cast<float>(camera->PixelWidth());
    const float h = static_cast<float>(camera->PixelHeight());
    // Anchored x 0 is the middle of the view: with a canvas 1080 wide and a camera of 540 pixels,
    // 1080 gives 270 + 540 = 810.
    const float pixelX = w * 0.5f + (canvasWidth > 0.f ? anchoredX / canvasWidth * w : 0.f);
    return camera->ScreenToWorldPoint({pixelX, h * 0.5f}).x;
}

void SwitchMenu::SlideContainer(float fromX, float toX) {
    Ref<GameObject> container = GetState().container;
    if (!container)
        return;
    // Two tweens must not write the same x.
    Tweens::Kill(container.Get());
    container->transform().localPosition = {fromX, 0.f, 0.f};
    Tweens::To(container.Get(), fromX, toX, SlideDuration, [container](float x) {
        if (container)
            container->transform().localPosition.x = x;
    })->SetEase(Ease::InQuad);
}

void SwitchMenu::Switch(const std::string& oldMenuName, const std::string& newMenuName, bool isFromLeft,
                        const UIParams& args) {
    // Raised before Show, so the new screen's Init already sees a switch under way.
    GetState().isSwitching = true;
    Ref<BaseMenu> oldMenu = UIManager::GetMenu(oldMenuName, true);
    Ref<BaseMenu> newMenu = UIManager::Show(newMenuName, args);
    if (!oldMenu || !newMenu) {
        Log::Warning("SwitchMenu: cannot slide from \"" + oldMenuName + "\" to \"" + newMenuName + "\"");
        GetState().isSwitching = false;
        return;
    }
    const float w = oldMenu->rectTransform().Size().x;
    const float startX = isFromLeft ? -w : w;
    // After Show, which sets the position to zero. With w = 1080 and isFromLeft the new screen
    // starts at -1080 and the old one ends at 1080.
    newMenu->rectTransform().SetAnchoredPosition({startX, 0.f});
    if (newMenuName == PaintingMenu && GetState().container)
        SlideContainer(ScreenToWorldX(startX), 0.f);
    // Show raised the new screen; the old one goes back above it.
    newMenu->Widget().stackUnder(&oldMenu->Widget());
    WidgetTweens::AnchorPosX(newMenu->Widget(), 0.f, SlideDuration)->SetEase(Ease::InQuad);

    const float endX = isFromLeft ? w : -w;
    if (oldMenuName == PaintingMenu && GetState().container) {
        Ref<GameObject> container = GetState().container;
        SlideContainer(container->transform().localPosition.x, ScreenToWorldX(endX));
    }
    WidgetTweens::AnchorPosX(oldMenu->Widget(), endX, SlideDuration)
        ->SetEase(Ease::InQuad)
        .OnComplete([oldMenu] {
            if (oldMenu)
                oldMenu->Hide();
            GetState().isSwitching = false;
        });
}

} // namespace tintora
