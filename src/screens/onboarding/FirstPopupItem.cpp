/*
 * Builds an answer card and passes its taps on. Create assembles the widgets and activates the
 * object, which connects the button in Awake; the page then calls Init to fill in picture,
 * backdrop and caption. A tap does not change the card's own mark: it goes to the page, which
 * calls SetSelected back on whichever cards are affected.
 */
#include "screens/onboarding/FirstPopupItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "screens/onboarding/ClickWiring.h"
#include "screens/onboarding/FirstPopup.h"
#include "screens/onboarding/FirstPopupContent.h"
#include "screens/onboarding/SelectedMark.h"
#include "screens/widgets/CardButton.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

namespace {
constexpr float CaptionBand = 150.f;

AnchoredRect PictureOnDisc() {
    return UiFactory::Inset(56.f, CaptionBand + 12.f, 56.f, 44.f);
}

// Larger than the place on a disc: 24 units in from the sides instead of 56, and 146 up from the
// bottom instead of 162.
AnchoredRect PictureAlone() {
    return UiFactory::Inset(24.f, CaptionBand - 4.f, 24.f, 20.f);
}
} // namespace

Ref<FirstPopupItem> FirstPopupItem::Create(const Ref<GameObject>& parent, QWidget& container) {
    const Theme& t = Theme::Default();
    auto object = GameObject::Create("FirstPopupItem", parent);
    // Inactive until the widgets exist, because Awake connects `button` and ClickWiring silently
    // does nothing when the button is null.
    object->SetActive(false);
    auto item = object->AddComponent<FirstPopupItem>();
    auto* card = new CardButton(&container); // the component's widget
    item->SetWidget(card, true);
    item->button = card;
    Card& face = card->Face();
    face.SetRadius(t.cardRadius);
    auto* mark = UiFactory::Add<SelectedMark>(face, AnchoredRect::Stretch());
    mark->SetRadius(t.cardRadius);
    mark->setVisible(false);
    item->selected = mark;
    // Added before the picture, since Qt stacks later siblings above earlier ones and the picture
    // has to lie over its backdrop.
    item->bg = UiFactory::Add<FillImage>(face, UiFactory::Inset(28.f, CaptionBand, 28.f, 28.f));
    item->bg->SetPreserveAspect(true);
    item->img = UiFactory::Add<FillImage>(face, PictureOnDisc());
    item->img->SetPreserveAspect(true);
    item->textContent = UiFactory::Label(face, UiFactory::BottomBand(16.f, CaptionBand - 16.f, 20.f),
                                         t.bodySize, QFont::DemiBold);
    item->textContent->SetWordWrap(true);
    object->SetActive(true);
    return item;
}

void FirstPopupItem::Awake() {
    ClickWiring::OnClick(button, SelfRef<FirstPopupItem>(), &FirstPopupItem::OnClick);
}

void FirstPopupItem::Init(const FirstPopupItemInfo& itemInfo, const Ref<FirstPopupContent>& content) {
    info = itemInfo;
    firstPopupContent = content;
    if (img) {
        img->SetSprite(info.sprite);
        // A missing sprite hides its widget, so no blank fill shows in its place.
        img->setVisible(static_cast<bool>(info.sprite));
        // Alone, the picture takes the card's whole upper part; on a disc, the inside of it.
        RectTransform::Place(*img, info.bg ? PictureOnDisc() : PictureAlone());
    }
    if (bg) {
        bg->SetSprite(info.bg);
        bg->setVisible(static_cast<bool>(info.bg));
    }
    if (textContent)
        textContent->SetTerm(info.name);
    SetSelected(false);
}

void FirstPopupItem::SetSelected(bool isSelected) {
    if (selected)
        selected->setVisible(isSelected);
}

void FirstPopupItem::OnClick() {
    if (const auto popup = FirstPopup::I(); popup && popup->buttonSkip)
        popup->buttonSkip->setEnabled(true);
    // The page is held weakly, so the lock comes back empty once it is gone and the tap then has
    // no effect on the selection.
    if (const auto content = firstPopupContent.Lock())
        content->OnSelectItem(SelfRef<FirstPopupItem>());
}

} // namespace tintora
