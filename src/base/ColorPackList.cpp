/*
 * Joins the three palette lists into one cached list and stamps each palette with its list's kind.
 * The cache holds the same palette objects, not copies.
 */
#include "base/ColorPackList.h"

namespace tintora {

const ColorPackList::PackList& ColorPackList::AllPacks() {
    // Changes to the three lists show up here only after ResetData or CorrectPackType.
    if (_allPacks.empty())
        _allPacks = GetAllPacks();
    return _allPacks;
}

ColorPackList::PackList ColorPackList::GetAllPacks() const {
    PackList all;
    all.reserve(colorPacks.size() + gradientPacks.size() + texturePacks.size());
    for (const PackList* list : {&colorPacks, &gradientPacks, &texturePacks})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

void ColorPackList::ResetData() {
    // AllPacks returns a reference to this very vector, so a caller still holding it sees it
    // emptied.
    _allPacks.clear();
}

void ColorPackList::CorrectPackType() {
    const std::pair<PackList*, ColorPackType> lists[] = {
        {&colorPacks, ColorPackType::Plain},
        {&gradientPacks, ColorPackType::Gradient},
        {&texturePacks, ColorPackType::Texture},
    };
    for (auto [list, type] : lists) {
        for (auto& pack : *list) {
            if (!pack)
                continue;
            // Palettes with equal names end up with equal ids.
            pack->packId = pack->name;
            pack->type = type;
        }
    }
    _allPacks = GetAllPacks();
}

const ColorPackList::PackList& ColorPackList::PacksOfType(ColorPackType type) const {
    switch (type) {
    case ColorPackType::Gradient:
        return gradientPacks;
    case ColorPackType::Texture:
        return texturePacks;
    default:
        return colorPacks;
    }
}

} // namespace tintora
