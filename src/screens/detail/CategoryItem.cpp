/*
 * Builds a category card and fills it from a TextureCategory. Create assembles the widgets and
 * activates the object, SetData then binds the category and draws icon, caption, colour and count,
 * and RefreshCount can be repeated later by itself. A tap opens the category's grid. Until a
 * category is set, refreshing and tapping do nothing.
 */
#include "screens/detail/CategoryItem.h"

#include "catalogue/CategoryCount.h"
#include "catalogue/PictureSearch.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/SwitchMenu.h"
#include "screens/widgets/CardButton.h"
#include "screens/widgets/UiFactory.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseManager.h"

#include <array>
#include <cctype>

namespace tintora {

namespace {
// Soft card colours, one per category, chosen from the name so a category keeps its colour.
Color CardColour(const std::string& name) {
    static constexpr std::array<Color, 6> tints{{{1.f, 0.91f, 0.82f, 1.f},
                                                 {0.99f, 0.86f, 0.90f, 1.f},
                                                 {0.86f, 0.93f, 1.f, 1.f},
                                                 {0.87f, 0.96f, 0.90f, 1.f},
                                                 {0.93f, 0.89f, 1.f, 1.f},
                                                 {1.f, 0.96f, 0.80f, 1.f}}};
    // A base-31 hash whose overflow wraps harmlessly because it is unsigned. For "ab" it is 97 *
    // 31 + 98 = 3105, and 3105 % 6 = 3 picks the fourth tint. Different names can share a tint,
    // and changing the number of tints recolours existing categories.
    unsigned sum = 0;
    for (unsigned char c : name)
        sum = sum * 31u + c;
    return tints[sum % tints.size()];
}
// The count sits under the caption, smaller and quieter.
TextLabel* PlaceCount(QWidget& face) {
    const Theme& t = Theme::Default();
    TextLabel* label =
        UiFactory::Label(face, UiFactory::BottomBand(22.f, 46.f, 24.f), t.captionSize, QFont::Normal);
    label->SetColor(t.textSecondary);
    return label;
}
} // namespace

std::string CategoryItem::Capitalise(const std::string& name) {
    std::string out = name;
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast to unsigned char.
    if (!out.empty())
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string CategoryItem::CaptionTerm(const std::string& name) {
    return PictureSearch::CategoryTerm(name);
}

Ref<CategoryItem> CategoryItem::Create(const Ref<GameObject>& parent, QWidget& container) {
    auto object = GameObject::Create("CategoryItem", parent);
    // Inactive while it is put together: Awake binds the click to button, so button has to be set
    // before the object is activated at the end.
    object->SetActive(false);
    auto item = object->AddComponent<CategoryItem>();
    const Theme& t = Theme::Default();
    auto* card = new CardButton(&container); // the component's widget
    item->SetWidget(card, true);
    item->button = card;
    item->icon = UiFactory::Add<FillImage>(card->Face(), UiFactory::Inset(70.f, 150.f, 70.f, 30.f));
    item->icon->SetPreserveAspect(true);
    item->textName = UiFactory::Label(card->Face(), UiFactory::BottomBand(66.f, 76.f, 24.f), t.headingSize,
                                      QFont::DemiBold);
    item->textCount = PlaceCount(card->Face());
    object->SetActive(true);
    return item;
}

void CategoryItem::Awake() {
    UiFactory::BindClick(button, SelfRef<CategoryItem>(), &CategoryItem::OnClick);
}

// A null category is stored too, which turns taps and count refreshes off, but the card keeps the
// look it had.
void CategoryItem::SetData(const std::shared_ptr<TextureCategory>& value) {
    category = value;
    if (!category)
        return;
    if (icon)
        icon->SetSprite(category->icon);
    // The capitalised name goes along with the term as its plain text.
    if (textName)
        textName->SetTerm(CaptionTerm(category->name), Capitalise(category->name));
    if (auto* card = qobject_cast<CardButton*>(button.data()))
        card->Face().SetColor(CardColour(category->name));
    RefreshCount();
}

void CategoryItem::RefreshCount() {
    if (!category || !textCount)
        return;
    const CategoryCount count = CategoryCount::Of(*category);
    const QPointer<TextLabel> label = textCount;
    // The callback holds the numbers by value, so new painted flags show only after another
    // RefreshCount. The first arg fills the lower-numbered marker: with 3 painted of 12, a pattern
    // "%1 / %2" gives "3 / 12". The guarded label pointer lets the callback outlive the label.
    countTerm.Bind("Category_Painted", [label, count](const QString& pattern) {
        if (label)
            label->SetText(QString(pattern).arg(count.painted).arg(count.pictures));
    });
}

void CategoryItem::OnClick() {
    if (!category)
        return;
    SwitchMenu::Switch("HomeMenu", "DetailMenu", false, {category});
    FirebaseManager::event_category(category->name);
    // There may be no ads manager; the menu switch and the event have already happened by then.
    if (auto ads = AdsManager::ins())
        ads->ShowInterstitial("", nullptr);
}

} // namespace tintora
