/*
 * Builds a language row, fills it with a language and, on a tap, applies that language and moves
 * the chosen mark. Create makes the widgets, Awake wires the click and SetData must follow before
 * a tap can mean anything, since OnClick takes the language code from `config`. The marked entry
 * is kept in a slot of the current AppContext, so rows can find and unmark one another without
 * going through the popup.
 */
#include "screens/onboarding/ChooseLanguageItem.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/ClickWiring.h"
#include "screens/onboarding/SelectedMark.h"
#include "screens/widgets/CardButton.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

namespace {
// Kept per AppContext and not in a static, so another context starts with nothing chosen.
struct ChosenLanguageEntry {
    Ref<ChooseLanguageItem> current;
};
} // namespace

Ref<ChooseLanguageItem> ChooseLanguageItem::Current() {
    return AppContext::Current().Slot<ChosenLanguageEntry>().current;
}

void ChooseLanguageItem::SetCurrent(const Ref<ChooseLanguageItem>& item) {
    AppContext::Current().Slot<ChosenLanguageEntry>().current = item;
}

Ref<ChooseLanguageItem> ChooseLanguageItem::Create(const Ref<GameObject>& parentObject, QWidget& container) {
    const Theme& t = Theme::Default();
    auto object = GameObject::Create("ChooseLanguageItem", parentObject);
    // Awake connects `button`, so the object stays inactive until the widgets are in place.
    object->SetActive(false);
    auto item = object->AddComponent<ChooseLanguageItem>();
    auto* card = new CardButton(&container); // the component's widget
    item->SetWidget(card, true);
    item->button = card;
    Card& face = card->Face();
    face.SetColor(t.surfaceVariant);
    face.SetShadow(false);
    face.SetRadius(t.cardRadius);
    // The mark first, so that it lies beneath the flag and the name.
    auto* mark = UiFactory::Add<SelectedMark>(face, AnchoredRect::Stretch());
    mark->SetRadius(t.cardRadius);
    mark->setVisible(false);
    item->objOn = mark;
    // A hairline frame keeps white flag stripes apart from the card.
    auto* frame =
        UiFactory::Add<FillImage>(face, AnchoredRect::Fixed({0.f, 0.5f}, {124.f, 84.f}, {38.f, 0.f}));
    frame->SetColor(t.divider);
    frame->SetCornerRadius(10.f);
    item->imgIcon = UiFactory::Add<FillImage>(*frame, AnchoredRect::Inset(2.f, 2.f, 2.f, 2.f));
    // The flag fills the frame whatever its own proportions, so the hairline is even all round.
    item->imgIcon->SetPreserveAspect(false);
    item->textName = UiFactory::Label(face, UiFactory::Inset(200.f, 0.f, 140.f, 0.f), t.headingSize,
                                      QFont::DemiBold, Qt::AlignLeft | Qt::AlignVCenter);
    item->textName->SetWordWrap(true);
    object->SetActive(true);
    return item;
}

void ChooseLanguageItem::Awake() {
    ClickWiring::OnClick(button, SelfRef<ChooseLanguageItem>(), &ChooseLanguageItem::OnClick);
}

// Does not consult Current(), so filling the marked entry again hides its mark until the next tap.
void ChooseLanguageItem::SetData(const LanguageConfig& value, const Ref<ChooseLanguagePopup>& popup) {
    config = value;
    parent = popup;
    if (imgIcon)
        imgIcon->SetSprite(config.icon);
    if (textName)
        textName->SetText(config.name);
    if (objOn)
        objOn->setVisible(false);
}

// Also called by the popup to preselect the device's language, so that path has the same effects
// as a tap.
void ChooseLanguageItem::OnClick() {
    // The popup is held weakly; if it is gone, the language still changes.
    if (const auto popup = parent.Lock(); popup && popup->buttonClose)
        popup->buttonClose->setEnabled(true);
    Localization::Current().SetCurrentLanguage(config.code);
    // The old mark is hidden before the new one is shown. In the reverse order, tapping the marked
    // entry again would leave it without a mark.
    if (const auto previous = Current(); previous && previous->objOn)
        previous->objOn->setVisible(false);
    SetCurrent(SelfRef<ChooseLanguageItem>());
    if (objOn)
        objOn->setVisible(true);
}

} // namespace tintora
