/*
 * Makes the painting tools on demand, one per brush type, and passes colour, texture, size and
 * opacity on to their pens. The authored radius and opacity are noted when a tool is made, and
 * later changes are worked out from them afresh. The current brush and the events live in a slot
 * of the app context, shared by the static accessors and the manager. Once a frame, Update turns
 * the pointer's press, movement and release into the brush's sound.
 */
#include "painting/BrushManager.h"

#include "base/BrushConfig.h"
#include "base/ColorPackList.h"
#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"
#include "engine/paint/DecalBrushSettings.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/platform/AudioSourceFactory.h"
#include "painting/BrushAdjustments.h"
#include "painting/BrushConfigs.h"
#include "painting/ColoringBook.h"
#include "painting/LevelManager.h"
#include "painting/PaintDirect.h"
#include "painting/PrimaryPointer.h"
#include "painting/SoundSetting.h"
#include "save/GameData.h"

#include <algorithm>

namespace tintora {

namespace {
struct BrushManagerStatics {
    Event<Color> onColorChanged;
    Event<Ref<Texture2D>> onTextureChanged;
    Event<> onBrushChanged;
    BrushType currentBrushType = BrushType::Brush;
    std::shared_ptr<BrushInfo> currentBrushInfo;
};

BrushManagerStatics& Statics() {
    return AppContext::Current().Slot<BrushManagerStatics>();
}

// Pixels per frame of finger movement at which a brush sound is at full volume.
constexpr float FullVolumeSpeed = 100.f;
// How fast the volume falls towards silence, per second.
constexpr float FadeRate = 8.f;

// A swatch of one of the palette asset's gradient palettes.
bool IsGradientSwatch(const Ref<Texture2D>& texture) {
    const auto palettes = ColorPackList::I();
    if (!texture || !palettes)
        return false;
    for (const auto& pack : palettes->gradientPacks) {
        // A null pack is replaced by an empty list, so the loop simply passes over it.
        for (const auto& swatch : pack ? pack->colors : decltype(pack->colors){}) {
            if (swatch && swatch->texture == texture)
                return true;
        }
    }
    return false;
}
} // namespace

Event<Color>& BrushManager::OnColorChanged() {
    return Statics().onColorChanged;
}
Event<Ref<Texture2D>>& BrushManager::OnTextureChanged() {
    return Statics().onTextureChanged;
}
Event<>& BrushManager::OnBrushChanged() {
    return Statics().onBrushChanged;
}
BrushType BrushManager::CurrentBrushType() {
    return Statics().currentBrushType;
}
// Changes the type alone: unlike SetBrushActive, it switches no tool and raises no event.
void BrushManager::SetCurrentBrushType(BrushType type) {
    Statics().currentBrushType = type;
}
std::shared_ptr<BrushInfo> BrushManager::CurrentBrushInfo() {
    return Statics().currentBrushInfo;
}

void BrushManager::Awake() {
    Container();
}

// Made on first need, so a tool can be asked for before Awake has run.
GameObject& BrushManager::Container() {
    if (!brushContainer)
        brushContainer = GameObject::Create("BrushContainer", GetGameObjectRef());
    return *brushContainer;
}

// A failed creation is not remembered: a type without a configuration gives null and is looked up
// again at the next call.
std::shared_ptr<BrushInfo> BrushManager::GetBrushInfo(BrushType type) {
    auto it = brushDict.find(type);
    if (it != brushDict.end())
        return it->second;
    auto info = CreateTool(type);
    if (info)
        brushDict[type] = info;
    return info;
}

std::shared_ptr<BrushInfo> BrushManager::CreateTool(BrushType type) {
    const Ref<BrushConfigs> list = BrushConfigs::I();
    const BrushConfig* config = list ? list->Find(type) : nullptr;
    if (!config)
        return {};
    auto info = std::make_shared<BrushInfo>();
    info->brushConfig = *config;
    Container();
    info->brush = GameObject::Create(config->name.empty() ? "Brush" : config->name, brushContainer);
    // A tool waits inactive until it is made the current one.
    info->brush->SetActive(false);
    info->pen = info->brush->AddComponent<DecalBrush>();

    DecalBrushSettings settings;
    std::string error;
    // Settings that cannot be read are logged and not applied; the tool is still made, with the
    // pen's own defaults.
    if (DecalBrushSettings::FromJson(config->tool, settings, &error))
        info->pen->ApplySettings(settings);
    else
        Log::Warning("Brush " + config->name + ": " + error);
    if (const auto direct = config->tool.find("paintDirect");
        direct != config->tool.end() && direct->is_object()) {
        auto turn = info->brush->AddComponent<PaintDirect>();
        turn->decal = info->pen;
        // Without an angle in the configuration the component keeps its default.
        turn->offsetAngle = direct->value("offsetAngle", turn->offsetAngle);
    }

    info->audioSource = AudioSourceFactory::Create();
    info->audioSource->SetClip(config->sound);
    info->audioSource->SetLoop(!config->soundPlayOne);
    info->audioSource->SetVolume(maxVolume);
    // Must come after ApplySettings and before ApplyAdjustments: noted later, the radius would
    // already contain the user's factor, which would then be applied twice.
    brushSizeDict[info->brush->GetInstanceID()] = info->pen->radius;
    brushOpacityDict[info->brush->GetInstanceID()] = info->pen->opacity;
    ApplyAdjustments(type, *info);
    return info;
}

void BrushManager::SetBrushActive(BrushType type) {
    auto& statics = Statics();
    // The old tool is switched off before the new one is switched on, so choosing the current
    // brush again leaves it active. GetBrushInfo makes either tool if it does not exist yet.
    if (auto previous = GetBrushInfo(statics.currentBrushType))
        previous->brush->SetActive(false);
    statics.currentBrushType = type;
    statics.currentBrushInfo = GetBrushInfo(type);
    if (statics.currentBrushInfo)
        statics.currentBrushInfo->brush->SetActive(true);
    // Raised last, so listeners already see the new type and tool. For a type without a
    // configuration CurrentBrushInfo is null and no new tool is activated.
    statics.onBrushChanged.Raise();
}

void BrushManager::SetColor(const Color& color) {
    for (auto& [type, info] : brushDict) {
        // The eraser's pen keeps its own colour, and SetTexture passes it over as well.
        if (type != BrushType::Eraser)
            info->pen->color = color;
    }
    OnColorChanged().Raise(color);
    GameData::I().SetCurrentColor(color);
}

void BrushManager::SetTexture(const Ref<Texture2D>& texture) {
    for (auto& [type, info] : brushDict) {
        if (type == BrushType::Eraser)
            continue;
        info->pen->tileTexture = texture;
        // A null texture clears the tile but leaves the pen's colour as it was.
        if (texture)
            info->pen->color = Color::White();
        // A bucket fill with a gradient shows the gradient once across its region.
        info->pen->fitTileToMask = type == BrushType::Bucket && IsGradientSwatch(texture);
    }
    OnTextureChanged().Raise(texture);
    GameData::I().SetCurrentTexture(texture);
}

void BrushManager::EnableBrush() {
    // Switches the tools' parent and leaves their own active flags alone, so the choice of current
    // tool is kept across DisableBrush and EnableBrush.
    Container().SetActive(true);
}

void BrushManager::DisableBrush() {
    Container().SetActive(false);
}

void BrushManager::OnPenScale(float value) {
    penScale = value;
    for (auto& [type, info] : brushDict)
        ApplyAdjustments(type, *info);
}

// Starts from the authored values each time, so repeated calls do not add up: radius 10 with size
// factor 1.5 and pen scale 2 gives 30 however often it runs. The pen scale does not touch the
// opacity.
void BrushManager::ApplyAdjustments(BrushType type, BrushInfo& info) const {
    const int id = info.brush->GetInstanceID();
    if (const auto authored = brushSizeDict.find(id); authored != brushSizeDict.end())
        info.pen->radius = authored->second * BrushAdjustments::Size(type) * penScale;
    if (const auto authored = brushOpacityDict.find(id); authored != brushOpacityDict.end())
        info.pen->opacity = authored->second * BrushAdjustments::Opacity(type);
}

void BrushManager::SetBrushSize(BrushType type, float factor) {
    BrushAdjustments::SetSize(type, factor);
    // The factor is read back from the store, where it was clamped: 5 takes effect as 3. A tool
    // not made yet gets it in CreateTool.
    if (const auto it = brushDict.find(type); it != brushDict.end())
        ApplyAdjustments(type, *it->second);
}

void BrushManager::SetBrushOpacity(BrushType type, float factor) {
    BrushAdjustments::SetOpacity(type, factor);
    if (const auto it = brushDict.find(type); it != brushDict.end())
        ApplyAdjustments(type, *it->second);
}

void BrushManager::UpdateOffset() {
    const auto current = CurrentBrushInfo();
    // Cleared when there is no current brush, so `material` does not keep pointing to the previous
    // pen.
    material = current ? current->pen : Ref<DecalBrush>();
    if (!material || !material->tileTexture)
        return;
    material->tilingOffset = {offset.x, offset.y};
    material->tilingScale = {scale.x, scale.y};
}

void BrushManager::CheckMouseDown() {
    const auto current = CurrentBrushInfo();
    if (!current)
        return;
    // Set before the sound test, so the stroke and its finger position are followed with the sound
    // off too.
    isMouseDown = true;
    lastFingerPos = Vec3(PrimaryPointer::Read().position);
    if (!SoundSetting::IsSoundOn())
        return;
    current->audioSource->SetClip(current->brushConfig.sound);
    current->audioSource->SetTime(current->brushConfig.soundStartTime);
    current->audioSource->Play();
}

bool BrushManager::HitsPicture(Vec2 screen) {
    // The camera is looked up again at each call until there is one; until then nothing counts as
    // hit.
    if (!mainCamera)
        mainCamera = ColoringBook::MainCamera();
    if (!mainCamera)
        return false;
    const Vec2 world = mainCamera->ScreenToWorldPoint(screen);
    for (const auto& layer : PaintableTexture::All()) {
        if (!layer->IsActiveAndEnabled())
            continue;
        // The point is taken into the layer's own space, so the bounds test also holds for a layer
        // that is moved, turned or scaled.
        const Vec2 local = layer->gameObject().LocalToWorld().Inverted().Map(world);
        if (layer->LocalBounds().Contains(local))
            return true;
    }
    return false;
}

void BrushManager::Update() {
    if (!LevelManager::IsPlaying())
        return;
    const PrimaryPointer pointer = PrimaryPointer::Read();
    // Sound starts only for a press on the picture; a finger that slides onto it later leaves
    // isMouseDown unset.
    if (pointer.pressed && HitsPicture(pointer.position))
        CheckMouseDown();

    const auto current = CurrentBrushInfo();
    if (isMouseDown && pointer.held && current && !current->brushConfig.soundPlayOne) {
        IAudioSource& player = *current->audioSource;
        const float distance = Vec2::Distance(pointer.position, lastFingerPos.XY());
        // 50 pixels since the last frame give half of maxVolume, 100 or more give all of it.
        const float target = std::min(distance / FullVolumeSpeed, 1.f) * maxVolume;
        float volume = player.Volume();
        // A resting finger has target 0 and fades: at 60 frames a second the volume loses 8 / 60,
        // about 13 %, per frame. The clamp stops a long frame from overshooting: 0.5 s would give
        // 4, taken as 1, which is silence. Any movement sets the volume at once, without a fade.
        volume += (0.f - volume) * math::Clamp01(FadeRate * Time::DeltaTime());
        if (target != 0.f)
            volume = target;
        player.SetVolume(volume);
        // Moved on each frame, so the distance above is per frame and not from the start of the
        // stroke.
        lastFingerPos = Vec3(pointer.position);
    }

    if (pointer.released) {
        // Just the looping sounds are stopped; one that plays once runs to its end after the
        // finger lifts.
        if (current && SoundSetting::IsSoundOn() && !current->brushConfig.soundPlayOne)
            current->audioSource->Stop();
        isMouseDown = false;
    }
}

} // namespace tintora
