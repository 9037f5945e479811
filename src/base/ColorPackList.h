#pragma once
// ColorPackList: the palette asset ("Configs/ColorPackList"), three lists of built-in
// palettes by kind. The first plain palette is the app's default. Main thread only.

#include "base/ColorPack.h"
#include "base/ConfigAsset.h"

#include <memory>
#include <vector>

namespace tintora {

class ColorPackList : public ConfigAsset<ColorPackList> {
public:
    using PackList = std::vector<std::shared_ptr<ColorPack>>;

    PackList colorPacks;
    PackList gradientPacks;
    PackList texturePacks;

    // Every built-in palette (plain, then gradient, then texture), cached; rebuilt when the
    // cache is empty.
    const PackList& AllPacks();
    // A new list of every built-in palette, in that order.
    PackList GetAllPacks() const;
    // Drops the cache.
    void ResetData();
    // Authoring aid: every palette takes its list's kind and its name as id; then the cache
    // is rebuilt.
    void CorrectPackType();

    // The palettes of one kind as the palette strip lists them: Gradient and Texture their own
    // lists, every other kind the plain ones (custom palettes live in the saved record).
    const PackList& PacksOfType(ColorPackType type) const;

    template <class V> void Fields(V& v) {
        v("colorPacks", colorPacks);
        v("gradientPacks", gradientPacks);
        v("texturePacks", texturePacks);
    }

private:
    PackList _allPacks;
};

} // namespace tintora
