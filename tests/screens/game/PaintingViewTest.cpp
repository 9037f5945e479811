#include "GameRig.h"

#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SceneRenderer.h"
#include "screens/game/HalfScale.h"
#include "screens/game/PaintingView.h"
#include "screens/game/PictureComposite.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Pixels that differ between two grabs of the view, outside `region`.
int ChangedOutside(const QImage& a, const QImage& b, const QRegion& region) {
    int outside = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            outside += a.pixel(x, y) != b.pixel(x, y) && !region.contains(QPoint(x, y));
    return outside;
}

// The view drawn afresh layer by layer, as the scene renderer draws it: the still picture.
QImage LayerByLayer(Session& s, PaintingView& view) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    SceneRenderer::Render(s.ctx.GetScene(), *view.GetCamera(), painter, image.width(), image.height());
    return image;
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the window shows: its backing store, as Qt's redraws left it.
QImage OnScreen(QWidget& window) {
    QCoreApplication::processEvents(); // the redraws asked for are drawn
    const auto* image = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

// Pixels where some channel differs by more than `tolerance`.
int Differing(const QImage& a, const QImage& b, int tolerance) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            differing += std::abs(qRed(p) - qRed(q)) > tolerance ||
                         std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                         std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    }
    return differing;
}

// Equal pixels, or where they first differ and how many do.
::testing::AssertionResult Same(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format())
        return ::testing::AssertionFailure() << "sizes or formats differ";
    int differing = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            if (differing++ == 0)
                first = QString("(%1, %2): %3 and %4")
                            .arg(x)
                            .arg(y)
                            .arg(a.pixel(x, y), 8, 16)
                            .arg(b.pixel(x, y), 8, 16);
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, first at " << first.toStdString();
}

int SettleFrames() {
    return static_cast<int>(std::ceil(PaintingView::kSettleSeconds * 60.0)) + 1;
}
int IdleFrames() {
    return static_cast<int>(std::ceil(PaintingView::kIdleSeconds * 60.0)) + 1;
}

TEST_F(GameTest, AStrokeRedrawsOnlyWherePaintChangedAndThatCoversEveryChange) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    PaintingStage& stage = s.Stage();
    Vec2 c = s.PictureCentre();
    stage.navigation->Zoom(3.f, &c);
    stage.scene.paintableSprite->transform().localRotationZ = 25.f;
    s.Frames(2);
    PaintingView& view = *menu.sceneView;

    Input& input = s.ctx.GetInput();
    // The finger's first stamp waits, long enough for the view to settle after the zoom.
    input.QueueTouch(0, TouchPhase::Began, c);
    s.Frames(stage.scene.paintableSprite->touchHoldFrames);
    s.ctx.Loop().StepSeconds(0.3);
    view.grab(); // what the window paints when the view settles, before the finger moves on
    for (int i = 1; i <= 6; ++i) {
        const QImage before = view.grab().toImage();
        const int full = view.FullRedraws();
        const int partial = view.PaintRedraws();
        input.QueueTouch(0, TouchPhase::Moved, c + Vec2{8.f * i, 3.f * i});
        s.Frames(1);
        EXPECT_EQ(view.FullRedraws(), full) << "a stroke does not redraw the whole view";
        // The stroke's curve lags the finger by one event: the first move paints nothing yet.
        ASSERT_EQ(view.PaintRedraws(), i == 1 ? partial : partial + 1);
        if (i == 1)
            continue;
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

// A move draws from the composite, unsmoothed; once it stops the view is drawn from it once
// more, smoothed: the still picture within the filter's rounding. And the window shows just that: the parts
// of the view left out under the sheet leave nothing stale where it shows through.
TEST_F(GameTest, AMoveDrawsTheCompositeAndTheSettledViewIsTheStillPicture) {
    Session s(data.Path(), {540, 960});
    GameMenu& menu = s.Open(RingPicture("ring"));
    PaintingStage& stage = s.Stage();
    PaintingView& view = *menu.sceneView;
    Vec2 c = s.PictureCentre();
    s.StrokeAtCentre();
    stage.navigation->Zoom(2.f, &c);
    stage.scene.paintableSprite->transform().localRotationZ = 25.f;
    s.Frames(SettleFrames());
    ASSERT_FALSE(view.Moving());
    const int full = view.FullRedraws(), moving = view.MovingRedraws();

    for (float step : {0.6f, -0.3f}) {
        stage.navigation->Zoom(step, &c);
        stage.scene.paintableSprite->transform().localRotationZ += 4.f;
        s.Frames(1);
        ASSERT_TRUE(view.Moving());
        const QImage still = LayerByLayer(s, view);
        const QImage shown = Grab(view);
        // The same picture in the same place, only not smoothed: its edges may step a pixel.
        EXPECT_GT(Differing(still, shown, 0), 0) << "drawn from the composite, not layer by layer";
        EXPECT_LT(Differing(still, shown, 96), view.width() * view.height() / 100);
        EXPECT_TRUE(Same(OnScreen(s.canvas), Grab(s.canvas)));
    }
    EXPECT_EQ(view.MovingRedraws(), moving + 2);
    EXPECT_EQ(view.FullRedraws(), full + 2);

    s.Frames(SettleFrames() - 2);
    EXPECT_TRUE(view.Moving()) << "still within the pause of a gesture";
    s.Frames(2);
    EXPECT_FALSE(view.Moving());
    EXPECT_EQ(view.FullRedraws(), full + 3) << "settling redraws the whole view once";
    // One filtered pass over the flattened picture: the still picture within the filter's
    // rounding, a level or two, more only along the lines' edges.
    const QImage settled = Grab(view), still = LayerByLayer(s, view).convertToFormat(QImage::Format_RGB32);
    const int area = view.width() * view.height();
    EXPECT_LT(Differing(still, settled, 2), area / 100);
    EXPECT_LT(Differing(still, settled, 32), area / 10000);
    EXPECT_TRUE(Same(OnScreen(s.canvas), Grab(s.canvas)));
}

// The composite kept current through the layer's changed rectangles is the composite drawn
// afresh, halvings and all: after a stroke, after its undo, and after paint added during a
// move. Drawing it whole waits for a rest; the stroke's frames do not touch it.
TEST_F(GameTest, TheCompositeFollowsStrokesAndUndoAsIfDrawnAfresh) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    PaintingStage& stage = s.Stage();
    const PaintingView& view = *menu.sceneView;
    const PictureComposite& composite = view.Composite();
    auto expectAfresh = [&](const char* when) {
        PictureComposite fresh;
        ASSERT_TRUE(fresh.Update(s.ctx.GetScene(), *stage.scene.mainCamera)) << when;
        ASSERT_EQ(composite.Levels(), fresh.Levels()) << when;
        for (int level = 0; level < fresh.Levels(); ++level)
            EXPECT_TRUE(Same(composite.Level(level), fresh.Level(level))) << when << ", halving " << level;
    };
    s.Frames(IdleFrames() - 3);
    EXPECT_EQ(composite.Levels(), 0) << "not drawn whole before a rest";
    s.Frames(3);
    ASSERT_EQ(composite.FullRebuilds(), 1);
    EXPECT_EQ(composite.Levels(), PictureComposite::kHalvings + 1);
    EXPECT_TRUE(composite.Opaque()) << "white paper under the whole picture";
    EXPECT_EQ(composite.Image().size(),
              QSize(stage.scene.paintableTexture->Width(), stage.scene.paintableTexture->Height()));
    expectAfresh("before painting");
    const QImage unpainted = composite.Image();

    Input& input = s.ctx.GetInput();
    const Vec2 c = s.PictureCentre();
    input.QueueTouch(0, TouchPhase::Began, c);
    s.Frames(1);
    for (int i = 1; i <= 4; ++i) {
        input.QueueTouch(0, TouchPhase::Moved, c + Vec2{10.f * i, 4.f * i});
        s.Frames(1);
        EXPECT_EQ(composite.PartialPixels(), 0) << "a stroke's frame " << i << " leaves the composite be";
    }
    input.QueueTouch(0, TouchPhase::Ended, c);
    s.Frames(2);
    EXPECT_GT(composite.PartialPixels(), 0);
    EXPECT_LT(composite.PartialPixels(), composite.Image().width() * composite.Image().height() / 4)
        << "only what the stroke changed is redrawn";
    EXPECT_NE(composite.Image(), unpainted);
    expectAfresh("after a stroke");

    LevelManager::I().Undo();
    s.Frames(2); // the undo's frame, then a still one
    expectAfresh("after the undo");
    EXPECT_TRUE(Same(composite.Image(), unpainted));

    // Paint while the view moves is drawn from the composite too, brought up to date first.
    Vec2 centre = c;
    stage.navigation->Zoom(0.5f, &centre);
    s.Frames(1);
    ASSERT_TRUE(view.Moving());
    s.StrokeAtCentre();
    ASSERT_TRUE(view.Moving());
    menu.sceneView->grab();
    expectAfresh("after a stroke during a move");
    EXPECT_EQ(composite.FullRebuilds(), 1);
}

// Each pixel of the half is the rounded mean of the 2 x 2 under it, channel by channel; an
// odd last column or row pairs with itself; redrawing a rectangle gives what halving the
// whole would.
TEST(HalfScale, EachPixelIsTheMeanOfTheTwoByTwoUnderIt) {
    QImage full(5, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            full.setPixel(x, y, qRgba(40 * x + y, 17 * y + x, 255 - 30 * x, 200 + 10 * y + x));
    ASSERT_EQ(HalfSize(full.size()), QSize(3, 2));
    QImage half(3, 2, QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(HalveInto(full, half, full.rect()), QRect(0, 0, 3, 2));
    auto mean = [&](int x, int y, int (*channel)(QRgb)) {
        const int x1 = std::min(2 * x + 1, 4), y1 = std::min(2 * y + 1, 2);
        return (channel(full.pixel(2 * x, 2 * y)) + channel(full.pixel(x1, 2 * y)) +
                channel(full.pixel(2 * x, y1)) + channel(full.pixel(x1, y1)) + 2) /
               4;
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const QRgb p = half.pixel(x, y);
            EXPECT_EQ(qRed(p), mean(x, y, qRed)) << x << "," << y;
            EXPECT_EQ(qGreen(p), mean(x, y, qGreen)) << x << "," << y;
            EXPECT_EQ(qBlue(p), mean(x, y, qBlue)) << x << "," << y;
            EXPECT_EQ(qAlpha(p), mean(x, y, qAlpha)) << x << "," << y;
        }
    }

    QImage kept = half.copy();
    full.setPixel(3, 1, qRgba(0, 0, 0, 0));
    full.setPixel(4, 2, qRgba(9, 9, 9, 9));
    EXPECT_EQ(HalveInto(full, kept, QRect(3, 1, 2, 2)), QRect(1, 0, 2, 2));
    HalveInto(full, half, full.rect());
    EXPECT_TRUE(Same(kept, half));
}

} // namespace
