#pragma once
// BrushManager: owns the painting tools. Each tool is an object under `brushContainer`
// carrying a decal brush made from its BrushConfig's `tool` parameters (plus, when those ask
// for it, a PaintDirect turning the decal along the stroke) and a sound player. Tools are
// made on first request (GetBrushInfo), start inactive, and live for the whole run; exactly
// one is active after the first SetBrushActive. The painting session and the eyedropper
// switch the container (EnableBrush / DisableBrush): tools paint only while it is active.
// Colour and texture go to every tool that exists except the eraser's; OnPenScale rescales
// every tool from its authored radius, so a stroke keeps its width on screen while the view
// zooms. The user's size and opacity of each brush (BrushAdjustments, the preference store)
// scale the authored radius and opacity: SetBrushSize and SetBrushOpacity store and apply
// them.
//
// While a picture is open, a press of the primary pointer on the picture starts the current
// brush's sound (when sound is on): a looping sound whose volume follows the finger's speed
// (full maxVolume at 100 pixels per frame, fading out quickly when the finger stops) and
// stops on release; a play-once sound just plays.
//
// Class-wide state (events, current brush) lives in the app context. A scene singleton
// (BrushManager::I()). Main thread only.

#include "base/BrushType.h"
#include "base/SceneSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "painting/BrushInfo.h"

#include <map>
#include <memory>

namespace tintora {

class BrushManager : public SceneSingleton<BrushManager> {
public:
    static Event<Color>& OnColorChanged();
    static Event<Ref<Texture2D>>& OnTextureChanged();
    static Event<>& OnBrushChanged();
    // The current brush; set at start-up from the saved state and by SetBrushActive.
    static BrushType CurrentBrushType();
    static void SetCurrentBrushType(BrushType type);
    // The current brush's tool; empty until SetBrushActive is first called.
    static std::shared_ptr<BrushInfo> CurrentBrushInfo();

    // Parent of every tool: active = the tools may paint. Made under this object when the
    // scene set none.
    Ref<GameObject> brushContainer;
    std::map<BrushType, std::shared_ptr<BrushInfo>> brushDict;
    // Each tool's authored radius, by the tool object's instance id.
    std::map<int, float> brushSizeDict;
    // Each tool's authored opacity, by the tool object's instance id.
    std::map<int, float> brushOpacityDict;
    bool isMouseDown = false;
    Vec3 lastFingerPos;
    float maxVolume = 0.05f;
    // Maps the pointer to the world for the press test; the scene's main camera when unset.
    Ref<Camera> mainCamera;
    // The decal whose tile texture UpdateOffset moves.
    Ref<DecalBrush> material;
    Vec3 offset{1.f, 1.f, 0.f};
    Vec3 scale{1.f, 1.f, 0.f};
    // The last OnPenScale.
    float penScale = 1.f;

    // The tool of `type`, made on first request; empty when BrushConfigs has no such type.
    std::shared_ptr<BrushInfo> GetBrushInfo(BrushType type);
    void SetBrushActive(BrushType type);
    void SetColor(const Color& color);
    // Empty = no texture; a texture paints in its own colours (the pens turn white).
    void SetTexture(const Ref<Texture2D>& texture);
    void EnableBrush();
    void DisableBrush();
    // Pen radius = authored radius x the user's size x scale, for every tool made so far.
    void OnPenScale(float scale);
    // The user's size (opacity) of `type` as a factor of the authored one: stored, and
    // applied to its tool when it exists.
    void SetBrushSize(BrushType type, float factor);
    void SetBrushOpacity(BrushType type, float factor);
    // Moves and scales the current tool's tile texture by `offset` and `scale`.
    void UpdateOffset();
    // A press landed on the picture: start of the brush sound.
    void CheckMouseDown();

    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<BrushInfo> CreateTool(BrushType type);
    // Radius and opacity of `type`'s tool from its authored ones and the user's factors.
    void ApplyAdjustments(BrushType type, BrushInfo& info) const;
    GameObject& Container();
    bool HitsPicture(Vec2 screen);
};

} // namespace tintora
