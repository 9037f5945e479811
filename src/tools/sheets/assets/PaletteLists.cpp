/*
 * Ties the palette asset's three list keys to the palette kinds, finds a palette across the lists
 * and fills in a partial palette from an older one. Keys() is the only source of the names and
 * their order: KindOf and ListOf pick entries by index and Find searches in that order, so
 * reordering the array changes all three. An importer calls Find for the old palette, then passes
 * the result, null or not, to MergePalette.
 */
#include "PaletteLists.h"

#include "FieldsTable.h"

#include "base/ColorConfig.h"
#include "base/ColorPack.h"

#include <algorithm>

const std::array<std::string, 3>& PaletteLists::Keys() {
    static const std::array<std::string, 3> keys = {"colorPacks", "gradientPacks", "texturePacks"};
    return keys;
}

bool PaletteLists::IsListKey(const std::string& key) {
    return std::find(Keys().begin(), Keys().end(), key) != Keys().end();
}

// An unknown key also gives Plain, so check text typed by a user with IsListKey first.
tintora::ColorPackType PaletteLists::KindOf(const std::string& listKey) {
    if (listKey == Keys()[1]) {
        return tintora::ColorPackType::Gradient;
    }
    if (listKey == Keys()[2]) {
        return tintora::ColorPackType::Texture;
    }
    return tintora::ColorPackType::Plain;
}

std::string PaletteLists::ListOf(tintora::ColorPackType kind) {
    switch (kind) {
    case tintora::ColorPackType::Gradient:
        return Keys()[1];
    case tintora::ColorPackType::Texture:
        return Keys()[2];
    default:
        return Keys()[0];
    }
}

// The first list with a match wins. When nothing matches, `listKey` is left untouched, so a caller
// that passes an empty string can read "still empty" as "not found".
const PaletteLists::Json* PaletteLists::Find(const Json& asset, const std::string& packId,
                                             std::string* listKey) {
    for (const std::string& key : Keys()) {
        if (!asset.contains(key)) {
            continue;
        }
        if (const Json* found = AssetJson::FindByKey(asset[key], "packId", packId)) {
            if (listKey != nullptr) {
                *listKey = key;
            }
            return found;
        }
    }
    return nullptr;
}

PaletteLists::Json PaletteLists::MergePalette(const Json& palette, const Json* existing) {
    static const std::vector<std::string> packKeys = DeclaredFieldNames<tintora::ColorPack>();
    static const std::vector<std::string> swatchKeys = DeclaredFieldNames<tintora::ColorConfig>();
    Json completed = palette;
    // Swatches are completed one by one before the outer merge, which works on whole keys and
    // would take the new "colors" as it stands. The new palette sets the count: 3 colours over 5
    // old swatches keep slots 0 to 2 and drop the rest, while 5 over 3 leave slots 3 and 4 with
    // nothing to inherit.
    if (palette.contains("colors") && palette["colors"].is_array()) {
        const Json* oldSwatches =
            existing != nullptr && existing->contains("colors") && (*existing)["colors"].is_array()
                ? &(*existing)["colors"]
                : nullptr;
        Json swatches = Json::array();
        for (std::size_t slot = 0; slot < palette["colors"].size(); ++slot) {
            const Json* old =
                oldSwatches != nullptr && slot < oldSwatches->size() ? &(*oldSwatches)[slot] : nullptr;
            swatches.push_back(AssetJson::Merge(
                palette["colors"][slot], old != nullptr && old->is_object() ? old : nullptr, swatchKeys));
        }
        completed["colors"] = std::move(swatches);
    }
    return AssetJson::Merge(completed, existing, packKeys);
}

PaletteLists::Json PaletteLists::EmptyAsset() {
    Json asset = Json::object();
    for (const std::string& key : Keys()) {
        asset[key] = Json::array();
    }
    return asset;
}
