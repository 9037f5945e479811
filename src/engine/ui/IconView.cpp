/*
 * Finds an icon's sprite by name through a cache kept in the current context and shows it as a
 * FillImage that lets the mouse through. SetIcon passes the result on even when it is empty, so a
 * missing icon clears the previous one.
 */
#include "engine/ui/IconView.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/ui/Theme.h"

#include <QByteArray>
#include <map>

namespace tintora {

namespace {
struct IconCache {
    std::map<std::string, Ref<Sprite>> sprites;
};
} // namespace

IconView::IconView(QWidget* parent) : FillImage(parent) {
    SetTintMode(TintMode::Replace);
    SetColor(Theme::Default().textPrimary);
    SetPreserveAspect(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Ref<Sprite> IconView::LoadIcon(const std::string& name) {
    auto& cache = AppContext::Current().Slot<IconCache>().sprites;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    const std::string path = "UI/Icons/" + name;
    QByteArray svg;
    Ref<Sprite> sprite;
    if (Resources::IsSafeResourcePath(path) &&
        AppContext::Current().GetResources().LoadBytes(path, {".svg"}, svg))
        sprite = Sprite::CreateVector(svg);
    // A sprite without an SVG renderer counts as missing too.
    if (!sprite || !sprite->SvgRenderer()) {
        Log::Warning("IconView: no icon \"" + path + "\"");
        sprite = nullptr;
    }
    // Misses are stored as well, so a missing icon is neither loaded nor logged again in this
    // context.
    cache[name] = sprite;
    return sprite;
}

bool IconView::SetIcon(const std::string& name) {
    iconName = name;
    Ref<Sprite> icon = LoadIcon(name);
    SetSprite(icon);
    return static_cast<bool>(icon);
}

} // namespace tintora
