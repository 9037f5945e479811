#pragma once
// CategoryCount: how many pictures a category holds and how many of them the user has
// painted (a saved painting, as the saved record's painted flags say). A picture listed
// twice counts once. Counted when asked, so categories added at run time count too.
// Main thread only.

#include <functional>
#include <string>

namespace tintora {

class TextureCategory;

struct CategoryCount {
    int pictures = 0;
    int painted = 0;

    // With the saved record's painted flags.
    static CategoryCount Of(const TextureCategory& category);
    static CategoryCount Of(const TextureCategory& category,
                            const std::function<bool(const std::string& textureName)>& isPainted);

    bool operator==(const CategoryCount&) const = default;
};

} // namespace tintora
