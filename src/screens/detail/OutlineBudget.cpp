/*
 * Lists the outlines in the order they were loaded, through weak references, so the list keeps
 * neither pictures nor sprites alive. Loaded prunes stale entries, appends the new one, then drops
 * old ones while over the limit.
 */
#include "screens/detail/OutlineBudget.h"

#include "engine/core/AppContext.h"

namespace tintora {

OutlineBudget& OutlineBudget::Instance() {
    return AppContext::Current().Slot<OutlineBudget>();
}

std::size_t OutlineBudget::Count() {
    auto& order = Instance().order;
    std::erase_if(order, [](const Entry& e) {
        const auto picture = e.picture.lock();
        return !picture || !picture->outlineSprite || picture->outlineSprite.Shared() != e.sprite.lock();
    });
    return order.size();
}

void OutlineBudget::Loaded(const std::shared_ptr<TextureConfigItem>& picture,
                           const std::function<bool(const TextureConfigItem&)>& inUse) {
    if (!picture || !picture->outlineSprite)
        return;
    Count(); // forget entries whose outline is gone or was replaced
    auto& order = Instance().order;
    order.push_back({picture, picture->outlineSprite.Shared()});
    // The limit gives way to use: with 25 entries, all in use, the loop reaches the end and 25
    // stay. The picture just loaded is passed over too.
    for (auto it = order.begin(); order.size() > MaxOutlines && it != order.end();) {
        const auto held = it->picture.lock();
        if (held && held != picture && !(inUse && inUse(*held))) {
            held->outlineSprite = nullptr;
            it = order.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace tintora
