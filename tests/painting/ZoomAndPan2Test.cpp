// The camera navigation as a user meets it with a mouse and keys: zoom about the pointer in
// even steps within the limits, a picture that cannot be pushed out of view, the fit, the
// turns and their snapping. A real camera and a picture of known bounds; the frame loop
// stepped by hand.
#include "painting/ZoomAndPan2.h"
#include "BrushTestStage.h"
#include "engine/core/PlatformProfile.h"
#include "engine/gfx/Renderer2D.h"
#include "painting/BrushConfigs.h"
#include "painting/PanBounds.h"
#include "painting/RotationSteps.h"

#include <gtest/gtest.h>

#include <Qt>
#include <cmath>

using namespace tintora;

namespace {

// The picture's place and size, and nothing drawn.
class Bounds : public Renderer2D {
public:
    Rect bounds;
    void Draw(QPainter&, float) override {}
    Rect LocalBounds() const override { return bounds; }
};

constexpr float HalfPicture = 3.5f; // world units: 672 pixels at the reset view
constexpr float DefaultY = -1.08f;

void Step(int frames = 1) {
    AppContext::Current().Loop().StepFrames(frames);
}

// A 1080 x 1920 view at the reset zoom (96 pixels a world unit) over a square picture at the
// view's centre, on a desktop.
struct ViewRig {
    Ref<Camera> camera;
    Ref<GameObject> picture;
    Ref<ZoomAndPan2> navigation;

    ViewRig() {
        AppContext::Current().Profile().isMobileInput = false;
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetViewSize(1080, 1920);
        picture = GameObject::Create("Picture");
        picture->transform().localPosition = {0.f, DefaultY, 0.f};
        picture->AddComponent<Bounds>()->bounds = {-HalfPicture, -HalfPicture, 2 * HalfPicture,
                                                   2 * HalfPicture};
        navigation = GameObject::Create("Navigation")->AddComponent<ZoomAndPan2>();
        navigation->mainCamera = camera;
        navigation->paintable = picture;
        BrushConfigs::SetInstance(BrushConfigs::FromJsonText(
            R"({"configs": [{"type": 2, "name": "Brush", "tool": {"radius": 1}}]})"));
        BrushManager::I().SetBrushActive(BrushType::Brush);
        LevelManager::OnPreLoad().Raise();
        Step();
    }

    float Size() const { return camera->orthographicSize; }
    float Rotation() const { return navigation->PictureRotation(); }
    // Where a point of the picture (its own units) is on screen.
    Vec2 OnScreen(Vec2 local) const { return camera->WorldToScreenPoint(picture->LocalToWorld().Map(local)); }
    Vec2 UnderScreen(Vec2 screen) const {
        return picture->LocalToWorld().Inverted().Map(camera->ScreenToWorldPoint(screen));
    }

    void Wheel(float notches, Vec2 at, unsigned modifiers = NoModifier) {
        AppContext::Current().GetInput().QueueWheel({0.f, notches}, at, modifiers);
        Step();
    }
    void MiddleDrag(Vec2 from, Vec2 to) {
        Input& input = AppContext::Current().GetInput();
        input.QueueMouseButton(Input::MiddleButton, true, from);
        Step();
        input.QueuePointerMove(to);
        Step();
        input.QueueMouseButton(Input::MiddleButton, false, to);
        Step();
    }
    void TwoFingerDrag(Vec2 from, Vec2 to) {
        Input& input = AppContext::Current().GetInput();
        const Vec2 apart{60.f, 0.f};
        input.QueueTouch(0, TouchPhase::Began, from - apart);
        input.QueueTouch(1, TouchPhase::Began, from + apart);
        Step();
        input.QueueTouch(0, TouchPhase::Moved, to - apart);
        input.QueueTouch(1, TouchPhase::Moved, to + apart);
        Step();
        input.QueueTouch(0, TouchPhase::Ended, to - apart);
        input.QueueTouch(1, TouchPhase::Ended, to + apart);
        Step(2);
    }

    // The share of the picture on screen, counted on a grid of the picture's points, and the
    // common area it makes as a share of the smaller of the picture and the view.
    float CommonShare() const {
        constexpr int N = 200;
        int inside = 0;
        const Rect view = navigation->VisibleRect();
        for (int j = 0; j < N; ++j) {
            for (int i = 0; i < N; ++i) {
                const Vec2 local{-HalfPicture + 2 * HalfPicture * (i + 0.5f) / N,
                                 -HalfPicture + 2 * HalfPicture * (j + 0.5f) / N};
                inside += view.Contains(OnScreen(local)) ? 1 : 0;
            }
        }
        const float pixels = 2 * HalfPicture * camera->PixelsPerWorldUnit();
        const float pictureArea = pixels * pixels;
        return inside / float(N * N) * pictureArea / std::min(pictureArea, view.width * view.height);
    }
};

} // namespace

// The picture point under the pointer stays under it (within a pixel) notch after notch, in
// and out, wherever the pointer is over the picture and however the picture is turned; the
// half-height is divided by 1.25 a notch until the limit.
TEST(ZoomAndPan2, TheWheelZoomsAboutThePointerInEvenStepsWithinTheLimits) {
    const Vec2 pointers[] = {
        {540.f, 960.f}, {310.f, 730.f}, {770.f, 1190.f}, {310.f, 1190.f}, {650.f, 900.f}};
    const float rotations[] = {0.f, 15.f, 90.f, 200.f};
    for (const Vec2 pointer : pointers) {
        for (const float rotation : rotations) {
            SCOPED_TRACE(testing::Message()
                         << "pointer " << pointer.x << "," << pointer.y << " rotation " << rotation);
            AppContext ctx;
            ViewRig rig;
            rig.picture->transform().localRotationZ = rotation;
            const Vec2 held = rig.UnderScreen(pointer);
            float drift = 0.f;
            for (const float direction : {1.f, -1.f}) {
                for (int notch = 1; notch <= 10; ++notch) {
                    const float before = rig.Size();
                    rig.Wheel(direction, pointer);
                    const float expected = std::clamp(before / std::pow(1.25f, direction), 2.f, 10.f);
                    ASSERT_NEAR(rig.Size(), expected, 1e-4f) << "notch " << notch;
                    drift = std::max(drift, Vec2::Distance(rig.OnScreen(held), pointer));
                }
            }
            EXPECT_LT(drift, 1.f);
            EXPECT_FLOAT_EQ(rig.Size(), 10.f);
        }
    }
}

TEST(ZoomAndPan2, FineWheelTurnsZoomInProportionAndTheLimitsHold) {
    AppContext ctx;
    ViewRig rig;
    const Vec2 at{540.f, 960.f};
    Input& input = ctx.GetInput();
    for (int i = 0; i < 4; ++i)
        input.QueueWheel({0.f, 0.25f}, at);
    Step();
    EXPECT_NEAR(rig.Size(), 8.f, 1e-4f) << "four quarter notches are one notch";
    rig.Wheel(0.5f, at);
    EXPECT_NEAR(rig.Size(), 8.f / std::sqrt(1.25f), 1e-4f);
    for (int i = 0; i < 20; ++i)
        rig.Wheel(1.f, at);
    EXPECT_FLOAT_EQ(rig.Size(), 2.f);
    EXPECT_FLOAT_EQ(BrushManager::CurrentBrushInfo()->pen->radius, 0.2f);
    for (int i = 0; i < 20; ++i)
        rig.Wheel(-1.f, at);
    EXPECT_FLOAT_EQ(rig.Size(), 10.f);
    EXPECT_FLOAT_EQ(BrushManager::CurrentBrushInfo()->pen->radius, 1.f);

    // The keys zoom about the view's centre in the same steps.
    const Vec2 centre = rig.navigation->ViewCentre();
    const Vec2 held = rig.UnderScreen(centre);
    rig.navigation->ZoomNotches(1.f, centre);
    EXPECT_NEAR(rig.Size(), 8.f, 1e-4f);
    EXPECT_LT(Vec2::Distance(rig.OnScreen(held), centre), 0.01f);
}

// Drags far beyond the screen, in every direction, zoomed out and in, straight and turned,
// with the middle button and two fingers: a quarter of the picture (or of the view, once the
// picture is larger) stays on screen, and no more than that is forced.
TEST(ZoomAndPan2, ExtremeDragsLeaveAQuarterOfThePictureInView) {
    const struct {
        float size;
        float rotation;
        bool fingers;
        bool panelsBelow;
    } cases[] = {
        {10.f, 0.f, false, false}, {2.f, 0.f, false, false}, {10.f, 45.f, false, false},
        {3.f, 30.f, true, false},  {10.f, 0.f, true, true},  {2.f, 120.f, false, true},
    };
    const Vec2 throws[] = {{5000.f, 0.f}, {-5000.f, 0.f}, {0.f, 5000.f}, {0.f, -5000.f}, {4000.f, -4000.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " rotation " << c.rotation
                                        << (c.fingers ? " fingers" : " middle button"));
        AppContext ctx;
        ViewRig rig;
        if (c.panelsBelow)
            rig.navigation->visibleShape = ScreenShape::Create({0.f, 700.f, 1080.f, 1000.f});
        rig.picture->transform().localRotationZ = c.rotation;
        rig.navigation->ZoomBy(10.f / c.size, {540.f, 960.f});
        for (const Vec2 by : throws) {
            for (int i = 0; i < 3; ++i) {
                const Vec2 from{540.f, 960.f};
                if (c.fingers)
                    rig.TwoFingerDrag(from, from + by);
                else
                    rig.MiddleDrag(from, from + by);
            }
            EXPECT_GE(rig.CommonShare(), 0.245f) << "thrown by " << by.x << "," << by.y;
            EXPECT_LE(rig.CommonShare(), 0.27f) << "pulled back just far enough";
        }
    }
}

// Zooming out about a point off the picture, or turning about one, also keeps it in view.
TEST(ZoomAndPan2, ZoomAndTurnKeepThePictureInViewToo) {
    AppContext ctx;
    ViewRig rig;
    rig.navigation->ZoomBy(5.f, {540.f, 960.f});
    rig.MiddleDrag({540.f, 960.f}, {5540.f, 960.f});
    for (int i = 0; i < 10; ++i)
        rig.Wheel(-1.f, {1070.f, 10.f});
    EXPECT_GE(rig.CommonShare(), 0.245f);
    rig.navigation->ZoomBy(5.f, {540.f, 960.f});
    rig.MiddleDrag({540.f, 960.f}, {-4460.f, 960.f});
    for (int i = 0; i < 6; ++i)
        rig.Wheel(1.f, {1070.f, 1900.f}, ShiftModifier);
    EXPECT_GE(rig.CommonShare(), 0.245f);
}

// The fit — a double click of the middle button, or FitView from the key and the button —
// moves the camera back to the fitted view and the rotation to 0 over fitSeconds, the short
// way round; the wheel in the middle of it takes over from where it is.
TEST(ZoomAndPan2, FitAnimatesBackToTheFittedViewAndStraightens) {
    for (const bool doubleClick : {true, false}) {
        SCOPED_TRACE(doubleClick ? "double click" : "FitView");
        AppContext ctx;
        ViewRig rig;
        auto fitted = GameObject::Create("Fitted")->AddComponent<Camera>();
        fitted->gameObject().SetWorldPosition({0.25f, -1.f});
        fitted->orthographicSize = 9.f;
        rig.navigation->fitView = fitted;
        rig.Wheel(3.f, {310.f, 730.f});
        rig.MiddleDrag({540.f, 960.f}, {700.f, 800.f});
        rig.picture->transform().localRotationZ = 300.f;

        Input& input = ctx.GetInput();
        if (doubleClick) {
            const Vec2 at{600.f, 900.f};
            input.QueueMouseButton(Input::MiddleButton, true, at);
            input.QueueMouseButton(Input::MiddleButton, false, at);
            Step();
            input.QueueMouseButton(Input::MiddleButton, true, at, true);
            input.QueueMouseButton(Input::MiddleButton, false, at);
        } else {
            rig.navigation->FitView();
        }
        Step();
        ASSERT_TRUE(rig.navigation->IsFitting());
        ctx.Loop().StepSeconds(rig.navigation->fitSeconds * 0.5);
        EXPECT_GT(rig.Size(), 10.f / std::pow(1.25f, 3.f) + 0.1f) << "half way";
        EXPECT_LT(rig.Size(), 9.f - 0.1f);
        EXPECT_GT(rig.Rotation(), -60.f + 5.f) << "from -60 the short way";
        EXPECT_LT(rig.Rotation(), -5.f);
        ctx.Loop().StepSeconds(rig.navigation->fitSeconds);
        EXPECT_FALSE(rig.navigation->IsFitting());
        EXPECT_FLOAT_EQ(rig.Size(), 9.f);
        EXPECT_EQ(rig.camera->gameObject().WorldPosition(), Vec2(0.25f, -1.f));
        EXPECT_EQ(rig.Rotation(), 0.f);
        EXPECT_FLOAT_EQ(BrushManager::CurrentBrushInfo()->pen->radius, 0.9f);
    }

    AppContext ctx;
    ViewRig rig;
    rig.Wheel(4.f, {540.f, 960.f});
    rig.navigation->FitView();
    Step(3);
    const float during = rig.Size();
    rig.Wheel(1.f, {540.f, 960.f});
    EXPECT_FALSE(rig.navigation->IsFitting());
    EXPECT_NEAR(rig.Size(), during / 1.25f, 1e-3f);
    Step(30);
    EXPECT_NEAR(rig.Size(), during / 1.25f, 1e-3f) << "the fit stays stopped";
}

// Keys turn to the next 15-degree line about the view's centre; Shift + wheel turns 15
// degrees a notch about the pointer; a turn that rests within 5 degrees of a right angle
// snaps to it, one further away stays.
TEST(ZoomAndPan2, TurnsGoIn15DegreeStepsAndSnapToRightAnglesWhenTheyEnd) {
    AppContext ctx;
    ViewRig rig;
    rig.Wheel(2.f, {400.f, 800.f});
    const struct {
        float from;
        int direction;
        float to;
    } keys[] = {{0.f, 1, 15.f}, {0.f, -1, -15.f},   {7.f, 1, 15.f},
                {7.f, -1, 0.f}, {180.f, 1, -165.f}, {-172.f, -1, 180.f}};
    for (const auto& k : keys) {
        rig.picture->transform().localRotationZ = k.from;
        const Vec2 centre = rig.navigation->ViewCentre();
        const Vec2 held = rig.UnderScreen(centre);
        rig.navigation->RotateStep(k.direction);
        EXPECT_NEAR(rig.Rotation(), k.to, 1e-3f) << "from " << k.from << " by " << k.direction;
        EXPECT_LT(Vec2::Distance(rig.OnScreen(held), centre), 0.05f) << "about the view's centre";
    }

    rig.picture->transform().localRotationZ = 0.f;
    const Vec2 pointer{700.f, 1000.f};
    const Vec2 held = rig.UnderScreen(pointer);
    rig.Wheel(1.f, pointer, ShiftModifier);
    EXPECT_NEAR(rig.Rotation(), 15.f, 1e-3f);
    EXPECT_LT(Vec2::Distance(rig.OnScreen(held), pointer), 0.05f) << "about the pointer";
    EXPECT_FLOAT_EQ(rig.Size(), 10.f / 1.5625f) << "Shift + wheel does not zoom";
    const struct {
        float notches;
        float resting;
    } turns[] = {{-0.8f, 0.f}, {0.5f, 7.5f}, {5.4f, 90.f}, {6.f, 180.f}, {-0.3f, 180.f}};
    for (const auto& t : turns) {
        // Several fine turns in a row rest only once, at the end.
        for (int i = 0; i < 4; ++i)
            rig.Wheel(t.notches / 4.f, pointer, ShiftModifier);
        ctx.Loop().StepSeconds(ViewNavigation::WheelRestSeconds + 0.05f);
        EXPECT_NEAR(std::abs(rig.Rotation()), std::abs(t.resting), 1e-3f)
            << "after " << t.notches << " notches";
    }

    // A twist that ends 3 degrees short of a quarter turn settles on it.
    rig.picture->transform().localRotationZ = 0.f;
    Input& input = ctx.GetInput();
    const Vec2 c{540.f, 960.f};
    input.QueueTouch(0, TouchPhase::Began, c - Vec2{100.f, 0.f});
    input.QueueTouch(1, TouchPhase::Began, c + Vec2{100.f, 0.f});
    Step();
    const float a = 87.f * math::Deg2Rad;
    const Vec2 arm{100.f * std::cos(a), 100.f * std::sin(a)};
    input.QueueTouch(0, TouchPhase::Moved, c - arm);
    input.QueueTouch(1, TouchPhase::Moved, c + arm);
    Step();
    EXPECT_NEAR(rig.Rotation(), 87.f, 1e-2f);
    input.QueueTouch(0, TouchPhase::Ended, c - arm);
    input.QueueTouch(1, TouchPhase::Ended, c + arm);
    Step(2);
    EXPECT_NEAR(rig.Rotation(), 90.f, 1e-3f);
}

// Holding R, a left drag turns the picture with the pointer's angle around the view's centre
// and paints nothing; let go of R and the left button paints again.
TEST(ZoomAndPan2, RAndALeftDragTurnsThePictureWithoutPainting) {
    AppContext ctx;
    ctx.Profile().isMobileInput = false;
    brushtest::BrushStage stage(64, 64);
    auto nav = GameObject::Create("Navigation")->AddComponent<ZoomAndPan2>();
    nav->mainCamera = stage.camera;
    nav->paintable = stage.picture;
    nav->paintableSprite = stage.sprite;
    nav->minCameraSize = nav->maxCameraSize = stage.camera->orthographicSize;
    brushtest::BrushStage::Use(BrushType::Tech_Pen, Color::Red());
    Input& input = ctx.GetInput();
    const Vec2 pivot = nav->ViewCentre();
    const std::uint64_t blank = stage.layer->Version();

    input.QueueKey(Qt::Key_R, true);
    input.QueueMouseButton(Input::LeftButton, true, pivot + Vec2{20.f, 0.f});
    Step();
    for (int degrees = 10; degrees <= 88; degrees += 13) {
        const float a = degrees * math::Deg2Rad;
        input.QueuePointerMove(pivot + Vec2{std::cos(a), std::sin(a)} * 20.f);
        Step();
    }
    EXPECT_NEAR(nav->PictureRotation(), 88.f, 1e-2f);
    input.QueueMouseButton(Input::LeftButton, false, input.MousePosition());
    Step();
    EXPECT_NEAR(nav->PictureRotation(), 90.f, 1e-3f) << "snapped when the button came up";
    Step();
    EXPECT_EQ(stage.layer->Version(), blank) << "the turn painted nothing";

    input.QueueKey(Qt::Key_R, false);
    Step();
    const Vec2 dot = pivot + Vec2{6.f, 4.f};
    input.QueueMouseButton(Input::LeftButton, true, dot);
    Step();
    input.QueueMouseButton(Input::LeftButton, false, dot);
    Step(2);
    EXPECT_NE(stage.layer->Version(), blank) << "without R the left button paints";
}

TEST(RotationSteps, NormalizeSnapAndStep) {
    const struct {
        float in, normalized, snapped;
    } angles[] = {{0.f, 0.f, 0.f},    {360.f, 0.f, 0.f},     {-185.f, 175.f, 180.f},
                  {95.f, 95.f, 90.f}, {95.5f, 95.5f, 95.5f}, {275.f, -85.f, -90.f},
                  {-4.f, -4.f, 0.f},  {540.f, 180.f, 180.f}, {-180.f, 180.f, 180.f}};
    for (const auto& a : angles) {
        EXPECT_NEAR(RotationSteps::Normalized(a.in), a.normalized, 1e-4f) << a.in;
        EXPECT_NEAR(RotationSteps::Snapped(a.in), a.snapped, 1e-4f) << a.in;
    }
    EXPECT_EQ(RotationSteps::NextStep(15.0001f, 1), 30.f) << "on a line within rounding";
    EXPECT_EQ(RotationSteps::NextStep(-0.5f, 1), 0.f);
    EXPECT_EQ(RotationSteps::NextStep(175.f, 1), 180.f);
    EXPECT_EQ(RotationSteps::NextStep(180.f, 1), -165.f);
}

TEST(PanBounds, TheCommonAreaOfATurnedPictureAndTheViewIsClippedExactly) {
    const Rect view{0.f, 0.f, 100.f, 200.f};
    // A 100 x 100 square half over the left edge: 5000 in common.
    const PanBounds::Quad half{{{-50.f, 50.f}, {50.f, 50.f}, {50.f, 150.f}, {-50.f, 150.f}}};
    EXPECT_NEAR(PanBounds::VisibleArea(half, view), 5000.f, 1e-2f);
    EXPECT_EQ(PanBounds::Correction(half, view), Vec2());
    // A diamond (a square turned 45 degrees, area 20000) centred on the view's corner: a quarter.
    const PanBounds::Quad diamond{{{0.f, -100.f}, {100.f, 0.f}, {0.f, 100.f}, {-100.f, 0.f}}};
    EXPECT_NEAR(PanBounds::VisibleArea(diamond, view), 5000.f, 1e-2f);
    EXPECT_NEAR(PanBounds::Area(diamond), 20000.f, 1e-2f);
    // Far away: it comes back along the line to the view's centre until a quarter of the
    // smaller area (the view's 20000 and the diamond's) is in common.
    PanBounds::Quad far = diamond;
    for (Vec2& p : far)
        p += Vec2{-900.f, 0.f};
    const Vec2 shift = PanBounds::Correction(far, view);
    EXPECT_NEAR(shift.y / shift.x, 100.f / 950.f, 1e-4f) << "straight towards the centre";
    PanBounds::Quad back = far;
    for (Vec2& p : back)
        p += shift;
    EXPECT_NEAR(PanBounds::VisibleArea(back, view), 5000.f, 5.f);
    EXPECT_GE(PanBounds::VisibleArea(back, view), 5000.f);
}
