#include "painting/RegionCheck.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "painting/ColoringBook.h"
#include "painting/ColoringBookMasker.h"
#include "painting/ColoringBookOutline.h"
#include "painting/SegmentBuilder.h"
#include "painting/VectorOutlineCapture.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iostream>

namespace tintora {

namespace {

constexpr int kVectorLayer = 5;

// A raster picture through the colouring surface: the picture renderer and one outline
// renderer over the same rectangle, the raster at the picture's own size.
Ref<Texture2D> RasterOutline(const Ref<Texture2D>& picture) {
    const int w = picture->Width(), h = picture->Height();
    auto sprite = Sprite::Create(picture, {0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
    auto surfaceObject = GameObject::Create("ColoringBook");
    auto surface = surfaceObject->AddComponent<ColoringBook>();
    auto paint = GameObject::Create("Paint", surfaceObject)->AddComponent<SpriteRenderer>();
    paint->sprite = sprite;
    auto outlineObject = GameObject::Create("Outline", surfaceObject);
    outlineObject->AddComponent<SpriteRenderer>()->sprite = sprite;
    outlineObject->AddComponent<ColoringBookOutline>();
    surface->SetPaintableRenderer(paint);
    surface->SetOutlineSize({w, h});
    surface->BuildOutlineTexture();
    return surface->OutlineTexture();
}

// A vector picture through the svg camera, as the painting session rasterises it.
Ref<Texture2D> VectorOutline(const QByteArray& svg) {
    auto sprite = Sprite::CreateVector(svg);
    if (!sprite || !sprite->IsVector())
        return {};
    auto spriteObject = GameObject::Create("SvgSprite");
    auto renderer = spriteObject->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->layer = kVectorLayer;
    auto camera = GameObject::Create("SvgCamera")->AddComponent<Camera>();
    camera->cullingMask = 1 << kVectorLayer;
    return VectorOutlineCapture::Render(*camera, *renderer);
}

bool CountOne(const std::string& file, std::ostream& out, std::ostream& err) {
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) {
        err << file << ": cannot read the file\n";
        return false;
    }
    const QByteArray bytes = f.readAll();
    Ref<Texture2D> raster;
    if (QFileInfo(f.fileName()).suffix().compare("svg", Qt::CaseInsensitive) == 0) {
        raster = VectorOutline(bytes);
        if (!raster) {
            err << file << ": not a readable SVG picture\n";
            return false;
        }
    } else {
        auto picture = Texture2D::Create(1, 1);
        std::string error;
        if (!picture->LoadImage(bytes, &error)) {
            err << file << ": " << error << "\n";
            return false;
        }
        raster = RasterOutline(picture);
    }

    SegmentBuilder::BuildSegments(*raster, ColoringBookMasker::DefaultOutlineThreshold);
    const int n = SegmentBuilder::GetSegmentCount();
    int smallest = 0, largest = 0;
    for (int i = 0; i < n; ++i) {
        const int c = SegmentBuilder::GetSegment(i).Count;
        smallest = i == 0 ? c : std::min(smallest, c);
        largest = std::max(largest, c);
    }
    out << file << ": " << raster->Width() << "x" << raster->Height() << ", " << n << " regions (smallest "
        << smallest << " px, largest " << largest << " px)\n";
    return true;
}

} // namespace

int RunRegionCheck(const std::vector<std::string>& files) { return RunRegionCheck(files, std::cout, std::cerr); }

int RunRegionCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "usage: tintora --regions FILE...\n";
        return 2;
    }
    bool allCounted = true;
    for (const auto& file : files) {
        // A scene of its own per picture, so nothing of one picture is left for the next.
        AppContext context({.logToStderr = false});
        allCounted = CountOne(file, out, err) && allCounted;
    }
    return allCounted ? 0 : 1;
}

} // namespace tintora
