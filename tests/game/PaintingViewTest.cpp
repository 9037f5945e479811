/*
 * Drags a touch across a zoomed, tilted picture and compares grabs of the view before and after
 * every move. The view's counters tell a partial repaint from a full one, and the region it
 * reports must be small and hold every changed pixel. A final zoom must raise the full count
 * instead.
 */
#include "GameRig.h"

#include "engine/gfx/Camera.h"
#include "screens/game/PaintingView.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Pixels that differ between two grabs of the view, outside `region`.
int ChangedOutside(const QImage& a, const QImage& b, const QRegion& region) {
    // The bool adds 0 or 1. Both grabs need the same size, since b is read at a's coordinates.
    int outside = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            outside += a.pixel(x, y) != b.pixel(x, y) && !region.contains(QPoint(x, y));
    return outside;
}

TEST_F(GameTest, AStrokeRedrawsOnlyWherePaintChangedAndThatCoversEveryChange) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    PaintingStage& stage = s.Stage();
    Vec2 c = s.PictureCentre();
    stage.navigation->Zoom(3.f, &c);
    stage.scene.paintableSprite->transform().localRotationZ = 25.f;
    // Lets the zoom and the tilt be drawn before the counters are first read.
    s.Frames(2);
    PaintingView& view = *menu.sceneView;

    Input& input = s.ctx.GetInput();
    input.QueueTouch(0, TouchPhase::Began, c);
    s.Frames(1);
    for (int i = 1; i <= 6; ++i) {
        const QImage before = view.grab().toImage();
        const int full = view.FullRedraws();
        const int partial = view.PaintRedraws();
        // Offsets count from c, so the sixth move ends 48 right and 18 along y.
        input.QueueTouch(0, TouchPhase::Moved, c + Vec2{8.f * i, 3.f * i});
        s.Frames(1);
        EXPECT_EQ(view.FullRedraws(), full) << "a stroke does not redraw the whole view";
        ASSERT_EQ(view.PaintRedraws(), partial + 1);
        const QRegion region = view.LastPaintRegion();
        EXPECT_LT(region.boundingRect().width() * region.boundingRect().height(),
                  view.width() * view.height() / 8);
        EXPECT_EQ(ChangedOutside(before, view.grab().toImage(), region), 0) << "frame " << i;
    }
    input.QueueTouch(0, TouchPhase::Ended, c);
    s.Frames(1);

    const int full = view.FullRedraws();
    stage.navigation->Zoom(0.5f, &c);
    s.Frames(1);
    EXPECT_EQ(view.FullRedraws(), full + 1) << "a zoom redraws everything";
}

} // namespace
