#pragma once
// The painting scene in small for the brush and navigation tests: a main camera, a
// colouring surface (with a segment masker when an outline is given) and the picture with
// its paint layer at the app's 100 pixels per world unit, centred on the origin, with a
// margin of screen around it. The camera shows one layer pixel per screen pixel, so
// Screen(x, y) is where layer pixel (x, y) appears. Tools come from the brush list asset
// through the BrushManager; strokes go through the input queue and the frame loop exactly
// as a finger's would.

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "engine/platform/AudioSourceFactory.h"
#include "engine/platform/InMemoryAudioSource.h"
#include "painting/BrushManager.h"
#include "painting/ColoringBook.h"
#include "painting/ColoringBookMasker.h"
#include "painting/LevelManager.h"

#include <memory>
#include <vector>

namespace tintora::brushtest {

inline constexpr float UnitsPerPixel = 0.01f;
inline constexpr int Margin = 32;

// Hands out in-memory players and keeps them, in creation order.
struct AudioLog {
    std::vector<std::shared_ptr<InMemoryAudioSource>> players;

    AudioLog() {
        AudioSourceFactory::SetMaker([this] {
            players.push_back(std::make_shared<InMemoryAudioSource>());
            return players.back();
        });
    }
};

struct BrushStage {
    int width;
    int height;
    Ref<Camera> camera;
    Ref<GameObject> surfaceObject;
    Ref<ColoringBook> surface;
    Ref<ColoringBookMasker> masker;
    Ref<GameObject> picture;
    Ref<PaintableTexture> layer;
    Ref<PaintableTextureRenderer> renderer;
    Ref<PaintableSprite> sprite;

    // `outline`, when given, is the surface's outline raster (the layer's size) and turns
    // masking on.
    BrushStage(int w, int h, const Ref<Texture2D>& outline = {}) : width(w), height(h) {
        auto cameraObject = GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->SetViewSize(w + 2 * Margin, h + 2 * Margin);
        camera->orthographicSize = (h + 2 * Margin) * UnitsPerPixel * 0.5f;

        surfaceObject = GameObject::Create("ColoringBook");
        surfaceObject->transform().localScale = {UnitsPerPixel, UnitsPerPixel, 1.f};
        surface = surfaceObject->AddComponent<ColoringBook>();
        surface->SetOutlineSize({w, h});
        picture = GameObject::Create("Picture", surfaceObject);
        layer = picture->AddComponent<PaintableTexture>(w, h);
        renderer = picture->AddComponent<PaintableTextureRenderer>();
        renderer->sprite =
            Sprite::Create(Texture2D::Create(1, 1), {0.f, 0.f, float(w), float(h)}, {0.5f, 0.5f}, 1.f);
        surface->SetPaintableRenderer(renderer);
        sprite = picture->AddComponent<PaintableSprite>();
        sprite->camera = camera;
        if (outline) {
            surface->SetOutlineTexture(outline);
            masker = surfaceObject->AddComponent<ColoringBookMasker>();
            masker->SetSpriteToPaint(renderer);
            masker->SetTextureToMask(layer);
            masker->CheckMask();
        }

        BrushManager& brushes = BrushManager::I();
        brushes.mainCamera = camera;
        brushes.EnableBrush();
        LevelManager::IsPlaying() = true;
    }

    static Vec2 Screen(float x, float y) { return {x + Margin, y + Margin}; }

    // Makes `type` current with `color`, at `penScale` of its authored radius.
    static BrushInfo& Use(BrushType type, Color color = Color::Black(), float penScale = 1.f) {
        BrushManager& brushes = BrushManager::I();
        brushes.SetBrushActive(type);
        brushes.SetColor(color);
        brushes.OnPenScale(penScale);
        return *BrushManager::CurrentBrushInfo();
    }

    // One finger along `points` (screen pixels), one input event per frame, then lifted.
    static void Stroke(const std::vector<Vec2>& points, int fingerId = 0) {
        AppContext& ctx = AppContext::Current();
        Input& input = ctx.GetInput();
        input.QueueTouch(fingerId, TouchPhase::Began, points.front());
        ctx.Loop().StepFrames(1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            input.QueueTouch(fingerId, TouchPhase::Moved, points[i]);
            ctx.Loop().StepFrames(1);
        }
        input.QueueTouch(fingerId, TouchPhase::Ended, points.back());
        ctx.Loop().StepFrames(2);
    }

    static void Tap(Vec2 point, int fingerId = 0) { Stroke({point}, fingerId); }
};

} // namespace tintora::brushtest
