#pragma once
// CategoryItem: one category on the home screen — a tappable card with the category's icon,
// its caption (the localisation term "Cat_" + the name with its first character
// upper-cased) and its count: how many pictures it holds and how many are painted
// ("Category_Painted", refreshed by RefreshCount). A tap slides the category's grid ("DetailMenu") in from
// the right with the category as its parameter, reports "category_selected" and asks for an interstitial.
// Main thread only.

#include "catalogue/TextureCategory.h"
#include "engine/ui/TermBinding.h"
#include "framework/BaseUI.h"

#include <QAbstractButton>
#include <QPointer>
#include <memory>

namespace tintora {

class FillImage;
class TextLabel;

class CategoryItem : public BaseUI {
public:
    QPointer<FillImage> icon;
    QPointer<TextLabel> textName;
    QPointer<TextLabel> textCount;
    QPointer<QAbstractButton> button;
    std::shared_ptr<TextureCategory> category;

    // A new entry object under `parent` whose card goes into `container`.
    static Ref<CategoryItem> Create(const Ref<GameObject>& parent, QWidget& container);

    void SetData(const std::shared_ptr<TextureCategory>& value);
    // The count again, from the saved record's painted flags now.
    void RefreshCount();
    void OnClick();

    // "Cat_" + `name` with its first character upper-cased.
    static std::string CaptionTerm(const std::string& name);
    // `name` with its first character upper-cased (ASCII), the rest unchanged.
    static std::string Capitalise(const std::string& name);

    void Awake() override;

private:
    TermBinding countTerm;
};

} // namespace tintora
