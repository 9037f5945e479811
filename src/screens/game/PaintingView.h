#pragma once
// PaintingView: the painting screen's view of the painting scene through its camera, and
// the source of the engine's input where no panel is (as the engine's scene view). It
// differs in what it redraws after each frame: while only paint changed — a stroke going
// on, the camera, the picture, its renderers and sprites where they were — it asks Qt to
// redraw just the screen rectangles of the paint layers' changed pixels, so a frame of a
// stroke costs about the size of the brush, not of the screen (and the panels over the
// view are drawn again only where they cross those rectangles). Anything else that moved
// or changed redraws the whole view. Main thread only.

#include "engine/core/Object.h"
#include "engine/platform/QtInputBridge.h"

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <map>
#include <vector>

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

    // Redraws asked for since the view was made: of the whole view, of changed paint only.
    int FullRedraws() const { return fullRedraws; }
    int PaintRedraws() const { return paintRedraws; }
    // The last region asked for by a paint-only redraw (widget pixels).
    const QRegion& LastPaintRegion() const { return lastPaintRegion; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // After each frame of the loop: what to redraw.
    void Invalidate();
    // Everything that decides the picture apart from the paint itself.
    std::vector<double> Signature(std::map<int, std::uint64_t>& layerVersions) const;
    QRect ScreenRectOfPixels(const class PaintableTexture& layer, const struct RectInt& pixels) const;

    AppContext* context;
    Ref<Camera> camera;
    QtInputBridge input;
    unsigned long long drawToken = 0;
    std::vector<double> seenSignature;
    std::map<int, std::uint64_t> seenLayers;
    int fullRedraws = 0;
    int paintRedraws = 0;
    QRegion lastPaintRegion;
};

} // namespace tintora
