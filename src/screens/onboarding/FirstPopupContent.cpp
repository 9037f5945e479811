/*
 * Creates a question page and keeps track of which of its answers are chosen. Create lays out the
 * texts and the card area and copies the page's data into an inactive object; activating that
 * object runs Awake and so Init, which fills the grid. Each card reports its tap to OnSelectItem,
 * which updates the selection, sets the marks on the cards and locks or unlocks the popup's
 * continue button through FirstPopup::I().
 */
#include "screens/onboarding/FirstPopupContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "screens/onboarding/FirstPopup.h"
#include "screens/onboarding/FirstPopupItem.h"
#include "screens/widgets/UiFactory.h"

#include <algorithm>

namespace tintora {

namespace {
constexpr float QuestionTop = 24.f;
constexpr float QuestionHeight = 170.f;
constexpr float HintHeight = 64.f;
// Comes to 294 units: 24 + 170 + 64 + 36.
constexpr float GridTop = QuestionTop + QuestionHeight + HintHeight + 36.f;
constexpr float Gap = 32.f;
} // namespace

FirstPopupContent::FirstPopupContent() {
    prefab = &FirstPopupItem::Create;
}

Ref<FirstPopupContent> FirstPopupContent::Create(const Ref<GameObject>& parent, QWidget& pagesArea,
                                                 const OnboardingPage& page) {
    const Theme& t = Theme::Default();
    auto object = GameObject::Create("FirstPopupContent", parent);
    // Kept inactive so that Awake does not run on AddComponent; Init needs `container` and
    // `items`, which are set further down.
    object->SetActive(false);
    auto content = object->AddComponent<FirstPopupContent>();
    auto* root = UiFactory::Add<QWidget>(pagesArea, AnchoredRect::Stretch()); // the component's widget
    content->SetWidget(root, true);
    auto* question = UiFactory::TermLabel(*root, UiFactory::TopBand(QuestionTop, QuestionHeight, t.margin),
                                          page.titleTerm, t.titleSize, QFont::Bold);
    question->SetWordWrap(true);
    auto* hint = UiFactory::TermLabel(
        *root, UiFactory::TopBand(QuestionTop + QuestionHeight + 8.f, HintHeight, t.margin), page.hintTerm,
        t.bodySize, QFont::Normal);
    hint->SetColor(t.textSecondary);
    content->container = UiFactory::Add<QWidget>(*root, UiFactory::Inset(t.margin, 0.f, t.margin, GridTop));
    content->isSelectMultiple = page.isSelectMultiple;
    content->items = page.items;
    return content;
}

void FirstPopupContent::Init() {
    if (inited)
        return;
    // Set before the checks, so a call that finds no prefab or container also counts as the one
    // run.
    inited = true;
    if (!prefab || !container)
        return;
    const auto self = SelfRef<FirstPopupContent>();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Ref<FirstPopupItem> item = prefab(GetGameObjectRef(), *container);
        if (!item)
            continue;
        // The cell follows the item's index, so if the prefab returns nothing for an item its cell
        // stays empty and the later cards keep their places.
        RectTransform::Place(item->Widget(), CellPlacement(i, items.size()));
        item->Init(items[i], self);
        entries.push_back(item);
    }
}

AnchoredRect FirstPopupContent::CellPlacement(std::size_t index, std::size_t count) {
    // Two columns; the rows share the grid's height, so fewer answers get larger cards.
    const std::size_t rows = std::max<std::size_t>(1, (count + 1) / 2);
    const float column = static_cast<float>(index % 2);
    const int rowIndex = index / 2;
    const float row = static_cast<float>(rowIndex);
    const float h = 1.f / static_cast<float>(rows);
    AnchoredRect cell = AnchoredRect::Stretch();
    // Anchors count upwards from the bottom, hence the subtraction from 1 to put row 0 on top.
    // Index 3 of 5 is column 1, row 1: x from 0.5 to 1, y from one third to two thirds.
    cell.anchorMin = {column * 0.5f, 1.f - (row + 1.f) * h};
    cell.anchorMax = {(column + 1.f) * 0.5f, 1.f - row * h};
    // Each inner edge gives up 16, which makes 32 between neighbours, while edges on the grid's
    // border stay flush.
    cell.SetOffsetMin(
        {column == 0.f ? 0.f : Gap * 0.5f, row + 1.f == static_cast<float>(rows) ? 0.f : Gap * 0.5f});
    cell.SetOffsetMax({column == 0.f ? -Gap * 0.5f : 0.f, row == 0.f ? 0.f : -Gap * 0.5f});
    return cell;
}

void FirstPopupContent::SetContinueInteractable(bool value) {
    if (const auto popup = FirstPopup::I(); popup && popup->buttonContinue)
        popup->buttonContinue->setEnabled(value);
}

void FirstPopupContent::OnSelectItem(const Ref<FirstPopupItem>& item) {
    if (!item)
        return;
    if (isSelectMultiple) {
        const auto found = std::find(selectedItems.begin(), selectedItems.end(), item);
        if (found == selectedItems.end()) {
            item->SetSelected(true);
            selectedItems.push_back(item);
        } else {
            item->SetSelected(false);
            selectedItems.erase(found);
        }
        // Tapping A, B, A leaves B chosen and continue unlocked; tapping B again empties the list
        // and locks it.
        SetContinueInteractable(!selectedItems.empty());
        return;
    }
    // The old mark is removed before the new one is set, so tapping the chosen answer again leaves
    // it chosen.
    if (selectedItem)
        selectedItem->SetSelected(false);
    selectedItem = item;
    selectedItem->SetSelected(true);
    SetContinueInteractable(true);
}

} // namespace tintora
