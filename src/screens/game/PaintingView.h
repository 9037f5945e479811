#pragma once
// PaintingView: the painting screen's view of the painting scene through its camera, and
// the source of the engine's input where no panel is (as the engine's scene view). It
// differs in what it redraws after each frame, and how:
//  - while only paint changed — a stroke going on, the camera, the picture, its renderers
//    and sprites where they were — it asks Qt to redraw just the screen rectangles of the
//    paint layers' changed pixels, so a frame of a stroke costs about the size of the brush,
//    not of the screen (and the panels over the view are drawn again only where they cross
//    those rectangles);
//  - while only places changed — a pinch, a pan, a twist, a zoom step, the picture
//    following a sliding panel — it redraws the whole view from the picture's composite
//    (one image of paper, paint and outline, see PictureComposite), turned and scaled
//    without smoothing: one plain lookup a screen pixel instead of two filtered layers;
//  - once places have stood still for kSettleSeconds it redraws the whole view from the
//    composite once more, smoothed (the full image, as the layers are): one filtered pass
//    instead of one for each layer, the same picture within the rounding of the filter;
//  - when anything else changes, it redraws the whole view layer by layer, smoothed, as
//    the scene renderer draws it.
// A whole-view redraw leaves out what the opaque bottom sheets hide (HiddenBySheets), which
// also spares Qt drawing those sheets and all on them again. The composite is kept current
// in still frames; the frames of a stroke never touch it. Main thread only.

#include "engine/core/Object.h"
#include "engine/platform/QtInputBridge.h"
#include "screens/game/PictureComposite.h"

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <map>
#include <vector>

class QPainter;

namespace tintora {

class AppContext;
class Camera;

class PaintingView : public QWidget {
    Q_OBJECT
public:
    PaintingView(AppContext& context, QWidget* parent = nullptr);
    ~PaintingView() override;

    void SetCamera(const Ref<Camera>& camera);
    const Ref<Camera>& GetCamera() const { return camera; }

    // How long places must stand still before the moving picture is redrawn smoothly.
    static constexpr double kSettleSeconds = 0.15;
    // How long the view must stand still, paint and places, before the composite is drawn
    // afresh in a frame of its own (after a picture opens): not in the middle of the
    // screen's own entrance, and well before the first pinch.
    static constexpr double kIdleSeconds = 0.5;

    // Redraws asked for since the view was made: of the whole view (of which, from the
    // composite while the view moves), of changed paint only.
    int FullRedraws() const { return fullRedraws; }
    int MovingRedraws() const { return movingRedraws; }
    int PaintRedraws() const { return paintRedraws; }
    // True while the view moves: what is redrawn comes from the composite.
    bool Moving() const { return moving; }
    const PictureComposite& Composite() const { return composite; }
    // The last region asked for by a paint-only redraw (widget pixels).
    const QRegion& LastPaintRegion() const { return lastPaintRegion; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What decides the picture apart from the paint itself: what is drawn, and where.
    struct Look {
        std::vector<double> content;
        std::vector<double> places;
    };

    // After each frame of the loop: what to redraw.
    void Invalidate();
    Look Signature(std::map<int, std::uint64_t>& layerVersions) const;
    // Asks for the whole view, drawn from the composite or layer by layer.
    void RedrawAll(bool fromComposite);
    // The whole view from the composite: unsmoothed while moving, smoothed once settled.
    void DrawComposite(QPainter& painter, const QRegion& region, bool smooth);
    QRect ScreenRectOfPixels(const class PaintableTexture& layer, const struct RectInt& pixels) const;

    AppContext* context;
    Ref<Camera> camera;
    QtInputBridge input;
    unsigned long long drawToken = 0;
    Look seen;
    bool seenAny = false;
    std::map<int, std::uint64_t> seenLayers;
    PictureComposite composite;
    bool moving = false;
    bool settling = false;     // the next whole redraw ends a move
    double stillSeconds = 0.0; // places unchanged, while moving
    double idleSeconds = 0.0;  // paint and places unchanged
    int fullRedraws = 0;
    int movingRedraws = 0;
    int paintRedraws = 0;
    QRegion lastPaintRegion;
};

} // namespace tintora
