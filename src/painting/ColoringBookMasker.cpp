#include "painting/ColoringBookMasker.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeState.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/PaintEvents.h"
#include "engine/paint/PaintableTexture.h"
#include "painting/ColoringBook.h"
#include "painting/GapPreference.h"

#include <algorithm>

namespace tintora {

namespace {

float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : math::Clamp01((v - a) / (b - a));
}

} // namespace

bool Mask::HasOwner(const Ref<Object>& owner) const {
    return std::find(Owners.begin(), Owners.end(), owner) != Owners.end();
}

void Mask::AddOwner(const Ref<Object>& owner) {
    if (!HasOwner(owner))
        Owners.push_back(owner);
}

void Mask::RemoveOwner(const Ref<Object>& owner) {
    std::erase(Owners, owner);
}

void ColoringBookMasker::SetTextureToMask(const Ref<PaintableTexture>& value) {
    const bool wasSubscribed = subscribed;
    if (wasSubscribed)
        Unsubscribe();
    textureToMask = value;
    if (wasSubscribed)
        Subscribe();
}

void ColoringBookMasker::OnEnable() {
    Subscribe();
}

void ColoringBookMasker::OnDisable() {
    Unsubscribe();
}

void ColoringBookMasker::Start() {
    CheckMask();
}

void ColoringBookMasker::Subscribe() {
    if (subscribed)
        return;
    subscribed = true;
    if (textureToMask) {
        subscribedTexture = textureToMask;
        addCommandToken =
            textureToMask->OnAddCommand.Subscribe([this](PaintCommand& c) { HandleAddCommand(c); });
    }
    beginPaintingToken = PaintEvents::Current().onBeginPainting.Subscribe(
        [this](const Ref<Object>& painter) { HandleBeginPainting(painter); });
}

void ColoringBookMasker::Unsubscribe() {
    if (!subscribed)
        return;
    subscribed = false;
    if (subscribedTexture)
        subscribedTexture->OnAddCommand.Unsubscribe(addCommandToken);
    subscribedTexture.Reset();
    PaintEvents::Current().onBeginPainting.Unsubscribe(beginPaintingToken);
}

void ColoringBookMasker::Update() {
    CheckMask();
    const float dt = Time::DeltaTime();
    for (auto& mask : masks) {
        mask->Age += dt;
        if (mask->Age > MaskLifetime && mask->Tex) {
            mask->Tex->Destroy();
            mask->Tex.Reset();
            mask->Seg = -1;
            mask->Owners.clear();
        } else if (mask->Tex) {
            AppContext::Current().Demand().WakeAt(Time::UnscaledTime() + (MaskLifetime - mask->Age) + 1e-3);
        }
    }
    // A released entry never matches again; dropping it keeps the list as long as the
    // number of regions painted within the last second.
    std::erase_if(masks, [](const auto& m) { return m->Seg < 0; });
}

void ColoringBookMasker::CheckMask() {
    auto surface = gameObject().GetComponentInParent<ColoringBook>();
    if (!surface || !textureToMask)
        return;
    const Ref<Texture2D> texture = surface->OutlineTexture();
    if (!texture)
        return;
    const GapSettings gaps = GapsFor(texture->Width(), texture->Height());
    if (texture.Shared() == maskedTexture.Shared() && gaps == builtGaps)
        return;
    maskedTexture = texture;
    builtGaps = gaps;
    textureToMask->Resize(texture->Width(), texture->Height(), true);
    regions.Build(*texture, outlineThreshold, feather, gaps);
    ReleaseAllMasks();
}

GapSettings ColoringBookMasker::GapsFor(int width, int height) const {
    const bool on = closeGaps ? *closeGaps : GapPreference::IsOn();
    if (!on)
        return GapSettings::Off();
    return gapWidth == DefaultGapWidth ? GapSettings::DefaultFor(width, height)
                                       : GapSettings::WithGap(gapWidth, width, height);
}

bool ColoringBookMasker::TakeStrokeStart(const Ref<Object>& strokeOwner) {
    const bool began = std::erase(startingOwners, strokeOwner) > 0;
    if (began || use != UseType::SegmentFirstUnderFinger)
        return began;
    // A command with no begin-painting before it (a tap) starts a stroke when its owner
    // holds no region yet.
    return std::none_of(masks.begin(), masks.end(), [&](const auto& m) { return m->HasOwner(strokeOwner); });
}

void ColoringBookMasker::ReleaseAllMasks() {
    for (auto& mask : masks) {
        if (mask->Tex)
            mask->Tex->Destroy();
    }
    masks.clear();
}

void ColoringBookMasker::HandleAddCommand(PaintCommand& command) {
    auto* decal = dynamic_cast<DecalCommand*>(&command);
    if (!decal || regions.IsEmpty() || !textureToMask || !IsActiveAndEnabled() || !spriteToPaint)
        return;
    const Vec2 p = spriteToPaint->gameObject().LocalToWorld().Inverted().Map(decal->position.XY());
    const Rect bounds = spriteToPaint->LocalBounds();
    const float u = InverseLerp(bounds.x, bounds.xMax(), p.x);
    const float v = InverseLerp(bounds.y, bounds.yMax(), p.y);
    // Halves round to the even pixel index.
    const int x =
        std::clamp(math::RoundToInt(u * static_cast<float>(regions.Width())), 0, regions.Width() - 1);
    const int y =
        std::clamp(math::RoundToInt(v * static_cast<float>(regions.Height())), 0, regions.Height() - 1);
    int id = regions.GetSegment(x, y);
    if (TakeStrokeStart(PaintEvents::Current().lastPaintingObject) && id < 1)
        id = regions.NearestRegion(x, y);
    if (id < 1)
        textureToMask->RemoveCommand(command);
    else
        ApplyMask(*decal, id);
}

void ColoringBookMasker::ApplyMask(DecalCommand& command, int segment) {
    Mask& mask = GetMask(PaintEvents::Current().lastPaintingObject, segment);
    mask.Age = 0.f;
    command.localMaskTexture = mask.Tex;
    command.localMaskChannel = Color{0.f, 0.f, 0.f, 1.f};
    if (command.fitTileToMask && command.tileTexture)
        FitTileToRegion(command, segment);
}

void ColoringBookMasker::FitTileToRegion(DecalCommand& command, int segment) const {
    const RectInt box = regions.RegionBounds(segment);
    if (box.IsEmpty())
        return;
    // A gradient swatch runs its colours once across its texture's diagonal, from the top
    // left to the bottom right as the swatch shows it (the texture's u minus v, rows bottom
    // up). Half the texture on each axis makes one run of it: that half is stretched over
    // the region's box, top-left corner to bottom-right, so the fill shows the whole
    // gradient once, whatever the region's size.
    const float w = static_cast<float>(regions.Width()), h = static_cast<float>(regions.Height());
    const float sx = 0.5f * w / static_cast<float>(box.width), sy = 0.5f * h / static_cast<float>(box.height);
    command.tilingScale = {sx, sy};
    command.tilingOffset = {-static_cast<float>(box.x) / w * sx, 0.5f - static_cast<float>(box.y) / h * sy};
}

Mask& ColoringBookMasker::GetMask(const Ref<Object>& strokeOwner, int segment) {
    if (use == UseType::SegmentFirstUnderFinger) {
        for (auto& mask : masks) {
            if (mask->HasOwner(strokeOwner))
                return *mask;
        }
    } else {
        for (auto& mask : masks)
            mask->RemoveOwner(strokeOwner);
    }
    for (auto& mask : masks) {
        if (mask->Seg == segment) {
            mask->AddOwner(strokeOwner);
            return *mask;
        }
    }
    return CreateMask(segment, strokeOwner);
}

Mask& ColoringBookMasker::CreateMask(int segment, const Ref<Object>& strokeOwner) {
    auto mask = std::make_unique<Mask>();
    ReplaceMask(*mask, segment);
    mask->AddOwner(strokeOwner);
    masks.push_back(std::move(mask));
    return *masks.back();
}

void ColoringBookMasker::ReplaceMask(Mask& mask, int segment) {
    bool clear = false;
    if (!mask.Tex) {
        mask.Tex = Texture2D::Create(regions.Width(), regions.Height(), TextureFormat::Alpha8);
        mask.Tex->filterMode = FilterMode::Point;
        mask.Tex->wrapMode = WrapMode::Clamp;
        clear = true;
    } else if (mask.Tex->Width() != regions.Width() || mask.Tex->Height() != regions.Height()) {
        mask.Tex->Reinitialize(regions.Width(), regions.Height());
        clear = true;
    }
    regions.FillMask(segment, mask.Tex->Data(), clear);
    mask.Tex->Apply();
    mask.Seg = segment;
}

void ColoringBookMasker::HandleBeginPainting(const Ref<Object>& strokeOwner) {
    if (std::find(startingOwners.begin(), startingOwners.end(), strokeOwner) == startingOwners.end()) {
        // A stroke that never issues a command (begun off the picture) must not keep its
        // owner here for ever; a handful of fingers is all that can be starting at once.
        if (startingOwners.size() >= MaxStartingOwners)
            startingOwners.erase(startingOwners.begin());
        startingOwners.push_back(strokeOwner);
    }
    for (auto& mask : masks) {
        if (!mask->HasOwner(strokeOwner))
            continue;
        mask->Age = 0.f;
        // The new stroke chooses its region where it lands; the mask stays for reuse.
        if (use == UseType::SegmentFirstUnderFinger)
            mask->RemoveOwner(strokeOwner);
    }
}

} // namespace tintora
