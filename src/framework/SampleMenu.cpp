#include "framework/SampleMenu.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/UITemplates.h"

namespace tintora {

void SampleMenu::RegisterTemplates() {
    UITemplates::Register<SampleMenu>("SampleMenu");
    UITemplates::Register("UI/SamplePopup", [](const Ref<GameObject>& object) -> Ref<BaseMenu> {
        auto menu = object->AddComponent<SampleMenu>();
        menu->_UILayer = eUILayer::Popup;
        return menu;
    });
}

void SampleMenu::Awake() {
    if (_UILayer == eUILayer::Popup)
        BuildPopup();
    else
        BuildFullScreen();
}

void SampleMenu::HandleAndroidBack() {
    ++backCount;
    if (_UILayer == eUILayer::Popup)
        Hide();
}

void SampleMenu::BuildFullScreen() {
    QWidget& root = Widget();
    auto* background = new FillImage(&root); // owned by the screen's widget
    background->SetColor({0.973f, 0.969f, 0.984f, 1.f});
    RectTransform::Place(*background, AnchoredRect::Stretch());
    auto* card = new FillImage(&root);
    card->SetColor(Color::White());
    card->SetCornerRadius(48.f);
    RectTransform::Place(*card, AnchoredRect::Fixed({0.5f, 0.5f}, {900.f, 600.f}));
}

void SampleMenu::BuildPopup() {
    QWidget& root = Widget();
    auto* dim = new FillImage(&root); // owned by the screen's widget
    dim->SetColor({0.f, 0.f, 0.f, 0.4f});
    RectTransform::Place(*dim, AnchoredRect::Stretch());
    auto* panel = new FillImage(&root);
    panel->SetColor(Color::White());
    panel->SetCornerRadius(48.f);
    RectTransform::Place(*panel, AnchoredRect::Fixed({0.5f, 0.5f}, {800.f, 500.f}));
}

} // namespace tintora
