#pragma once

#include "AssetJson.h"

#include "base/ColorPackType.h"

#include <array>
#include <string>
#include <vector>

// How palettes sit in the palette asset: three lists by kind ("colorPacks" plain,
// "gradientPacks", "texturePacks"), each palette of a list taking the list's kind, palettes
// matched by packId across the lists. Shared by the sheet and the palette-document imports.
// Pure functions.
class PaletteLists {
public:
    using Json = AssetJson::Json;

    // The three list keys, in the asset's order.
    static const std::array<std::string, 3>& Keys();
    static bool IsListKey(const std::string& key);
    // The kind a list's palettes take.
    static tintora::ColorPackType KindOf(const std::string& listKey);
    // The list a palette of `kind` belongs in: gradients and textures their own, every other
    // kind the plain list (as the palette strip lists them).
    static std::string ListOf(tintora::ColorPackType kind);

    // The palette with `packId` in any list of `asset`, or null; `listKey` (when given) receives
    // the list it was found in.
    static const Json* Find(const Json& asset, const std::string& packId, std::string* listKey = nullptr);
    // `palette` (packId, type, name, colors of swatch objects, each key optional) completed from
    // `existing` (may be null): keys the palette lacks come from it, and so do the keys each
    // swatch lacks, from the swatch in the same slot (a swatch's texture, its second colour).
    static Json MergePalette(const Json& palette, const Json* existing);
    // An asset with the three lists, empty, in their order.
    static Json EmptyAsset();
};
