/*
 * Counts a category's distinct pictures and how many of them are painted; the first overload
 * passes the game data's painted check to the second, which does the counting.
 */
#include "catalogue/CategoryCount.h"

#include "catalogue/TextureCategory.h"
#include "save/GameData.h"

#include <set>

namespace tintora {

CategoryCount CategoryCount::Of(const TextureCategory& category) {
    const GameData& data = GameData::I();
    return Of(category, [&data](const std::string& name) { return data.IsTexturePainted(name); });
}

CategoryCount CategoryCount::Of(const TextureCategory& category,
                                const std::function<bool(const std::string& textureName)>& isPainted) {
    CategoryCount count;
    std::set<std::string> seen;
    for (const auto& picture : category.textures) {
        // Null entries and repeated names are skipped, so a name listed twice counts once in both
        // totals.
        if (!picture || !seen.insert(picture->textureName).second)
            continue;
        ++count.pictures;
        if (isPainted && isPainted(picture->textureName))
            ++count.painted;
    }
    return count;
}

} // namespace tintora
