/*
 * Drives the two view navigations, one that moves a camera and one that moves a screen rectangle,
 * with touches, wheel and mouse, and checks zoom, pan, twist, brush scale and where paint lands.
 * Input is queued on the current AppContext and takes effect when a frame is stepped, so a context
 * must exist before any helper is called. Touches keep their ids from frame to frame, which lets a
 * test carry a gesture on after Pinch. Further tests cover strokes under changed views and the
 * controller that fits an object into a screen shape.
 */
#include "BrushTestStage.h"
#include "engine/core/PlatformProfile.h"
#include "painting/BrushConfigs.h"
#include "painting/CameraController.h"
#include "painting/NavigationRect.h"
#include "painting/ZoomAndPan.h"
#include "painting/ZoomAndPan2.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tintora;
using namespace tintora::brushtest;

namespace {

struct Finger {
    int id;
    TouchPhase phase;
    Vec2 at;
};

void Frame(std::initializer_list<Finger> fingers) {
    Input& input = AppContext::Current().GetInput();
    // All fingers are queued before the one frame is stepped, so navigation sees them move
    // together. A frame for each finger would give a different spread, midpoint and angle on the
    // way.
    for (const Finger& f : fingers)
        input.QueueTouch(f.id, f.phase, f.at);
    AppContext::Current().Loop().StepFrames(1);
}

// Two fingers put down around `centre`, `spread` apart, then moved to `spreadTo`.
void Pinch(Vec2 centre, float spread, float spreadTo) {
    // The first frame only puts the fingers down; the second brings the change in spread. The
    // fingers stay down afterwards, so tests go on with Moved events for ids 0 and 1, measured
    // from `spreadTo`.
    Frame({{0, TouchPhase::Began, centre - Vec2{spread / 2, 0}},
           {1, TouchPhase::Began, centre + Vec2{spread / 2, 0}}});
    Frame({{0, TouchPhase::Moved, centre - Vec2{spreadTo / 2, 0}},
           {1, TouchPhase::Moved, centre + Vec2{spreadTo / 2, 0}}});
}

void Lift(std::initializer_list<int> ids, Vec2 at = {}) {
    Input& input = AppContext::Current().GetInput();
    for (int id : ids)
        input.QueueTouch(id, TouchPhase::Ended, at);
    // Two frames: the first delivers the lifted fingers, and the second runs with no new touch
    // event before the test goes on.
    AppContext::Current().Loop().StepFrames(2);
}

// One brush whose authored radius is 1, so its radius reads as the pen scale.
void UnitBrush() {
    BrushConfigs::SetInstance(
        BrushConfigs::FromJsonText(R"({"configs": [{"type": 2, "name": "Brush", "tool": {"radius": 1}}]})"));
    // The configuration is put in place before the brush is made active, so the active brush is
    // the one with radius 1.
    BrushManager::I().SetBrushActive(BrushType::Brush);
}
float PenScale() {
    // Reads the live pen, so a test can also write a radius there and see whether navigation
    // overwrites it.
    return BrushManager::CurrentBrushInfo()->pen->radius;
}

struct CameraRig {
    Ref<Camera> camera;
    Ref<GameObject> picture;
    Ref<ZoomAndPan2> navigation;

    explicit CameraRig(int viewWidth = 1080, int viewHeight = 1920, bool mobile = true) {
        // The input mode is chosen before the navigation component is created. The orthographic
        // size is half the view's height in world units, so the default rig shows 20 units over
        // 1920 pixels, 96 pixels a unit.
        AppContext::Current().Profile().isMobileInput = mobile;
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetViewSize(viewWidth, viewHeight);
        camera->orthographicSize = 10.f;
        picture = GameObject::Create("Picture");
        navigation = GameObject::Create("Navigation")->AddComponent<ZoomAndPan2>();
        navigation->mainCamera = camera;
        navigation->paintable = picture;
        UnitBrush();
    }
};

} // namespace

TEST(ViewNavigation, PinchAndTwistMeasuresComeFromTheTouchPoints) {
    // Touch holds id, position, movement since the last frame, and phase. Here t1 came from (200,
    // 100), so the spread grew from 100 to 200 pixels, and the increment is 100 * 5 * 0.01 = 5.
    Touch t0{0, {100.f, 100.f}, {0.f, 0.f}, TouchPhase::Moved};
    Touch t1{1, {300.f, 100.f}, {100.f, 0.f}, TouchPhase::Moved};
    EXPECT_FLOAT_EQ(ViewNavigation::PinchIncrement(t0, t1, 5.f), 100.f * 5.f * 0.01f);
    EXPECT_EQ(ViewNavigation::Midpoint(t0, t1), Vec2(200.f, 100.f));

    // A quarter turn of the pair, and a small turn across the +-180 degree line, which
    // reads as nearly a full turn the other way: the same orientation.
    Touch a0{0, {0.f, 0.f}, {}, TouchPhase::Moved}, a1{1, {0.f, 100.f}, {-100.f, 100.f}, TouchPhase::Moved};
    EXPECT_NEAR(ViewNavigation::TwistDegrees(a0, a1), 90.f, 1e-3f);
    const float before = 170.f * math::Deg2Rad, after = -170.f * math::Deg2Rad;
    // The movement p - q puts the finger's previous position at q, 170 degrees, and its present
    // one at p, -170 degrees. The plain difference is -170 - 170 = -340.
    const Vec2 p{std::cos(after) * 100.f, std::sin(after) * 100.f},
        q{std::cos(before) * 100.f, std::sin(before) * 100.f};
    Touch b0{0, {}, {}, TouchPhase::Moved}, b1{1, p, p - q, TouchPhase::Moved};
    const float twist = ViewNavigation::TwistDegrees(b0, b1);
    EXPECT_NEAR(twist, -340.f, 1e-2f) << "no wrap-around correction";
    // fmod keeps the sign of its first argument, so 720 is added first: -340 + 720 = 380, which
    // leaves 20 degrees.
    EXPECT_NEAR(std::fmod(twist + 720.f, 360.f), 20.f, 1e-2f);
}

TEST(ViewNavigation, TwistingTwoFingersRotatesThePicture) {
    AppContext ctx;
    CameraRig rig;
    const Vec2 c{540.f, 960.f};
    Frame({{0, TouchPhase::Began, c + Vec2{-100.f, 0.f}}, {1, TouchPhase::Began, c + Vec2{100.f, 0.f}}});
    // The line from finger 0 to finger 1 turns from 0 to 90 degrees. Midpoint and spread stay the
    // same in all these frames, so the twist is the only thing that changes.
    Frame({{0, TouchPhase::Moved, c + Vec2{0.f, -100.f}}, {1, TouchPhase::Moved, c + Vec2{0.f, 100.f}}});
    EXPECT_NEAR(rig.picture->transform().localRotationZ, 90.f, 1e-3f);
    const float r = 170.f * math::Deg2Rad, s = -170.f * math::Deg2Rad;
    Frame({{0, TouchPhase::Moved, c - Vec2{std::cos(r), std::sin(r)} * 100.f},
           {1, TouchPhase::Moved, c + Vec2{std::cos(r), std::sin(r)} * 100.f}});
    const float atBefore = rig.picture->transform().localRotationZ;
    Frame({{0, TouchPhase::Moved, c - Vec2{std::cos(s), std::sin(s)} * 100.f},
           {1, TouchPhase::Moved, c + Vec2{std::cos(s), std::sin(s)} * 100.f}});
    // Only the last step is measured. It crosses the 180 degree line, and the remainder after
    // whole turns must be the 20 degrees the fingers really moved.
    const float turned = rig.picture->transform().localRotationZ - atBefore;
    EXPECT_NEAR(std::fmod(turned + 720.f, 360.f), 20.f, 1e-2f) << "a 360-degree jump is invisible";
}

TEST(ViewNavigation, CameraPinchStaysWithinItsLimitsAndStopsRescalingTheBrushesThere) {
    AppContext ctx;
    CameraRig rig;
    const Vec2 c{540.f, 960.f};
    // The spread grows by 40 pixels, which takes 40 * 5 * 0.01 = 2 off the size: 10 becomes 8, and
    // the brush scale 0.8.
    Pinch(c, 100.f, 140.f);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 10.f - 40.f * 5.f * 0.01f);
    EXPECT_FLOAT_EQ(PenScale(), rig.camera->orthographicSize / 10.f);

    // From 140 to 800 pixels of spread would take off 33, far past the lower limit, so the size
    // stops at 2 and the brushes at 2 / 10.
    Frame({{0, TouchPhase::Moved, c - Vec2{400.f, 0}}, {1, TouchPhase::Moved, c + Vec2{400.f, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 2.f);
    EXPECT_FLOAT_EQ(PenScale(), 0.2f);
    // A marker value no zoom would produce. If the next pinch rescaled the brushes although the
    // size cannot change, it would be overwritten.
    BrushManager::CurrentBrushInfo()->pen->radius = 0.123f;
    Frame({{0, TouchPhase::Moved, c - Vec2{500.f, 0}}, {1, TouchPhase::Moved, c + Vec2{500.f, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 2.f);
    EXPECT_FLOAT_EQ(PenScale(), 0.123f) << "no rescale once the limit is reached";

    // Closing from 1000 to 10 pixels runs into the upper limit of 10. The scale comes back as
    // exactly 1, so it is worked out from the camera size and not multiplied onto the marker
    // value.
    Frame({{0, TouchPhase::Moved, c - Vec2{5.f, 0}}, {1, TouchPhase::Moved, c + Vec2{5.f, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 10.f);
    EXPECT_FLOAT_EQ(PenScale(), 1.f);
}

TEST(ViewNavigation, ATwoFingerPanMovesTheCameraSoThePictureFollowsTheFingers) {
    AppContext ctx;
    CameraRig rig;
    const Vec2 start{400.f, 800.f};
    Frame({{0, TouchPhase::Began, start - Vec2{50.f, 0}}, {1, TouchPhase::Began, start + Vec2{50.f, 0}}});
    // The world point under the fingers' midpoint before they move. The spread stays at 100
    // pixels, so nothing zooms, and the same world point must lie under the midpoint afterwards.
    const Vec2 grabbed = rig.camera->ScreenToWorldPoint(start);
    const Vec2 moved = start + Vec2{120.f, -60.f};
    Frame({{0, TouchPhase::Moved, moved - Vec2{50.f, 0}}, {1, TouchPhase::Moved, moved + Vec2{50.f, 0}}});
    const Vec2 now = rig.camera->ScreenToWorldPoint(moved);
    EXPECT_NEAR(now.x, grabbed.x, 1e-4f);
    EXPECT_NEAR(now.y, grabbed.y, 1e-4f);
}

TEST(ViewNavigation, OnlyExactlyTwoTouchesNavigate) {
    AppContext ctx;
    CameraRig rig;
    const Vec2 c{540.f, 960.f};
    // A pinch that does work comes first, so the unchanged values below cannot be due to
    // navigation that never ran.
    Pinch(c, 100.f, 140.f);
    const float size = rig.camera->orthographicSize;
    const Vec2 position = rig.camera->gameObject().WorldPosition();
    Frame({{2, TouchPhase::Began, c + Vec2{0.f, 300.f}}});
    // Fingers 0 and 1 change their spread and midpoint a lot. Taken as a pair they would zoom and
    // pan, but with three touches down the frame must be ignored.
    Frame({{0, TouchPhase::Moved, c - Vec2{300.f, 0}},
           {1, TouchPhase::Moved, c + Vec2{300.f, 100.f}},
           {2, TouchPhase::Moved, c}});
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, size) << "a third finger neither zooms";
    EXPECT_EQ(rig.camera->gameObject().WorldPosition(), position) << "nor pans";
}

TEST(ViewNavigation, ResetOnLoadFitsTheScreenAndTheNextZoomStepClamps) {
    AppContext ctx;
    CameraRig narrow(1000, 2000);
    // Position and brush radius are put out of place first, so that the reset has something to
    // restore.
    narrow.camera->gameObject().transform().localPosition = {3.f, 4.f, -10.f};
    BrushManager::CurrentBrushInfo()->pen->radius = 0.7f;
    LevelManager::OnPreLoad().Raise();
    EXPECT_NEAR(narrow.camera->orthographicSize, 22.48f, 1e-4f);
    EXPECT_EQ(narrow.camera->gameObject().transform().localPosition, Vec3(0.f, -1.08f, -10.f));
    EXPECT_FLOAT_EQ(PenScale(), 1.f) << "the widest zoom's brush scale";
    // A zoom by nothing still applies the limits: the fitted size of about 22.48 lies above the
    // upper limit and drops to 10. The brush scale was already 1 there, so the clamp leaves stroke
    // width alone.
    narrow.navigation->Zoom(0.f);
    EXPECT_FLOAT_EQ(narrow.camera->orthographicSize, 10.f);
    EXPECT_FLOAT_EQ(PenScale(), 1.f);

    // Zoomed in on one picture, then another opens: strokes get the new view's width.
    narrow.camera->SetViewSize(1200, 1600);
    // The amount is subtracted from the size, so a positive one zooms in: 10 - 6 = 4, brush scale
    // 0.4. The reset must undo both.
    narrow.navigation->Zoom(6.f);
    EXPECT_FLOAT_EQ(PenScale(), 0.4f);
    LevelManager::OnPreLoad().Raise();
    EXPECT_FLOAT_EQ(narrow.camera->orthographicSize, 10.f) << "wider than 9:16";
    EXPECT_FLOAT_EQ(PenScale(), 1.f);
}

TEST(ViewNavigation, ScreenRectanglePinchStaysWithinItsLimitsAndResetsOnLoad) {
    AppContext ctx;
    ctx.Profile().isMobileInput = true;
    auto shape = ScreenShape::Create();
    auto nav = GameObject::Create("Navigation")->AddComponent<ZoomAndPan>();
    // The rectangle is linked to the shape it has to keep up to date, so the test can read the
    // effect of a zoom from either one.
    nav->rectTransform = NavigationRect::Create({0.f, 0.f, 1000.f, 1000.f}, shape);
    const Vec2 c{500.f, 500.f};
    Pinch(c, 100.f, 300.f);
    EXPECT_NEAR(nav->rectTransform->LocalScale().x, 1.2f, 1e-5f) << "0.1 per 100 pixels of spread";
    EXPECT_NEAR(shape->GetRect().width, 1200.f, 1e-2f) << "the surface's shape follows the rectangle";
    // The spread grows by 3700 pixels, which would add 3.7 to the scale; it stops at 2. The next
    // frame takes off about 4 and stops at 0.5.
    Frame({{0, TouchPhase::Moved, c - Vec2{2000.f, 0}}, {1, TouchPhase::Moved, c + Vec2{2000.f, 0}}});
    EXPECT_EQ(nav->rectTransform->LocalScale(), Vec3(2.f, 2.f, 1.f));
    Frame({{0, TouchPhase::Moved, c - Vec2{1.f, 0}}, {1, TouchPhase::Moved, c + Vec2{1.f, 0}}});
    EXPECT_EQ(nav->rectTransform->LocalScale(), Vec3(0.5f, 0.5f, 1.f));

    // The fingers stay 2 pixels apart and side by side, so scale and rotation hold still. The
    // midpoint goes from (500, 500) to (600, 550), and the rectangle's position with it.
    Frame({{0, TouchPhase::Moved, c + Vec2{99.f, 50.f}}, {1, TouchPhase::Moved, c + Vec2{101.f, 50.f}}});
    EXPECT_EQ(nav->rectTransform->Position(), Vec2(600.f, 550.f)) << "the midpoint's movement pans";
    // The gestures above never turned the rectangle, so a rotation is set by hand for the reset to
    // clear.
    nav->rectTransform->SetLocalRotationZ(30.f);
    LevelManager::OnPreLoad().Raise();
    EXPECT_EQ(nav->rectTransform->LocalScale(), Vec3(1.f, 1.f, 1.f));
    EXPECT_EQ(nav->rectTransform->OffsetMin(), Vec2());
    EXPECT_EQ(nav->rectTransform->OffsetMax(), Vec2());
    EXPECT_EQ(nav->rectTransform->LocalRotationZ(), 0.f);
    EXPECT_EQ(shape->GetRect(), (Rect{0.f, 0.f, 1000.f, 1000.f}));
}

// A tap right after a pinch: the screen-rectangle navigation paints again only once a single
// finger moves; the camera navigation paints at once.
TEST(ViewNavigation, ATapRightAfterAPinchPaintsOnlyWithTheCameraNavigation) {
    for (const bool cameraNavigation : {false, true}) {
        SCOPED_TRACE(cameraNavigation ? "ZoomAndPan2" : "ZoomAndPan");
        // Each pass has its own context, so no touch, brush or painting switch is left over from
        // the other navigation.
        AppContext ctx;
        ctx.Profile().isMobileInput = true;
        // The picture comes first, as in the painting scene: navigation still switches
        // painting off before the picture paints a two-finger frame.
        BrushStage stage(64, 64);
        auto navObject = GameObject::Create("Navigation");
        Ref<ViewNavigation> nav;
        if (cameraNavigation)
            nav = navObject->AddComponent<ZoomAndPan2>();
        else
            nav = navObject->AddComponent<ZoomAndPan>();
        // Navigation switches painting off and on through this sprite, so it must be the one the
        // stage paints with.
        nav->paintableSprite = stage.sprite;
        // The camera belongs to ZoomAndPan2 only; for the other navigation the cast gives null and
        // this is skipped.
        if (auto camNav = std::dynamic_pointer_cast<ZoomAndPan2>(nav.Shared()))
            camNav->mainCamera = stage.camera;
        BrushStage::Use(BrushType::Tech_Pen, Color::Red());

        const Vec2 c = BrushStage::Screen(32.f, 32.f);
        Frame({{0, TouchPhase::Began, c - Vec2{10.f, 0}}, {1, TouchPhase::Began, c + Vec2{10.f, 0}}});
        // The spread changes by a few pixels around the fixed midpoint c, enough for navigation to
        // take the frame as a gesture.
        Frame({{0, TouchPhase::Moved, c - Vec2{12.f, 0}}, {1, TouchPhase::Moved, c + Vec2{12.f, 0}}});
        Lift({0, 1}, c);
        EXPECT_EQ(stage.layer->Version(), 1u) << "the pinch painted nothing";

        // The tap does not move, so with the screen rectangle painting stays off and the pixel
        // stays open.
        BrushStage::Tap(c);
        EXPECT_EQ(stage.layer->GetPixel32(32, 32).a > 0, cameraNavigation);

        if (!cameraNavigation) {
            // Three different points make the finger move while it is the only one down, which is
            // what switches painting on again.
            BrushStage::Stroke({c, c + Vec2{6.f, 0.f}, c + Vec2{12.f, 0.f}});
            EXPECT_GT(stage.layer->GetPixel32(40, 32).a, 0) << "a moving finger paints again";
        }
    }
}

TEST(ViewNavigation, OnADesktopTheWheelZoomsTheMiddleButtonDragsAndAPinchKeepsItsCentre) {
    AppContext ctx;
    CameraRig rig(1080, 1920, false);
    Input& input = ctx.GetInput();
    input.QueueWheel({0.f, 1.f});
    ctx.Loop().StepFrames(1);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 10.f / 1.25f) << "one notch zooms in 1.25 x";

    // The press gets a frame of its own, so the drag has a starting point before the pointer
    // moves. The world point grabbed there must then be under the pointer.
    const Vec2 grab{300.f, 700.f}, drop{420.f, 640.f};
    const Vec2 grabbed = rig.camera->ScreenToWorldPoint(grab);
    input.QueueMouseButton(Input::MiddleButton, true, grab);
    ctx.Loop().StepFrames(1);
    input.QueuePointerMove(drop);
    ctx.Loop().StepFrames(1);
    const Vec2 underMouse = rig.camera->ScreenToWorldPoint(drop);
    EXPECT_NEAR(underMouse.x, grabbed.x, 1e-4f);
    EXPECT_NEAR(underMouse.y, grabbed.y, 1e-4f);
    input.QueueMouseButton(Input::MiddleButton, false, drop);
    ctx.Loop().StepFrames(1);
    // The drag has to be over before the pinch starts, or both would move the camera.
    EXPECT_FALSE(rig.navigation->isDragging);

    // Deliberately off the view's centre at (540, 960). Zooming from 8 to 6 about the centre would
    // shift the point under the fingers by about 0.08 units across, far more than the tolerance.
    const Vec2 c{500.f, 900.f};
    Frame({{0, TouchPhase::Began, c - Vec2{50.f, 0}}, {1, TouchPhase::Began, c + Vec2{50.f, 0}}});
    const Vec2 pinned = rig.camera->ScreenToWorldPoint(c);
    Frame({{0, TouchPhase::Moved, c - Vec2{70.f, 0}}, {1, TouchPhase::Moved, c + Vec2{70.f, 0}}});
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 8.f - 40.f * 5.f * 0.01f);
    const Vec2 stillThere = rig.camera->ScreenToWorldPoint(c);
    EXPECT_NEAR(stillThere.x, pinned.x, 1e-4f);
    EXPECT_NEAR(stillThere.y, pinned.y, 1e-4f);
}

// Strokes land under the finger whatever the view: the camera zoomed, panned and turned,
// the picture rotated.
TEST(ViewNavigation, AStrokeLandsUnderTheFingerAtEveryZoomPanAndRotation) {
    const struct {
        float cameraSize;
        Vec2 cameraPosition;
        float cameraRotation;
        float pictureRotation;
    } views[] = {
        {0.48f, {0.f, 0.f}, 0.f, 0.f},
        {0.2f, {0.1f, -0.05f}, 0.f, 0.f},
        {0.9f, {-0.2f, 0.1f}, 0.f, 37.f},
        {0.35f, {0.05f, 0.05f}, -20.f, 115.f},
    };
    for (const auto& v : views) {
        AppContext ctx;
        BrushStage stage(64, 64);
        // The brush scale grows with the camera size, so the stamp covers the same area on screen
        // in every view. The first row, 0.48, gives a scale of 1.
        BrushStage::Use(BrushType::Tech_Pen, Color::Red(), v.cameraSize / 0.48f);
        stage.camera->orthographicSize = v.cameraSize;
        stage.camera->gameObject().transform().localPosition = Vec3(v.cameraPosition);
        stage.camera->gameObject().transform().localRotationZ = v.cameraRotation;
        stage.surfaceObject->transform().localRotationZ = v.pictureRotation;

        // The finger goes where layer pixel (40, 22) is shown; the stamp must land there.
        const Vec2 expected{40.5f, 22.5f};
        // Worked out after camera and picture are in place, since both conversions read their
        // current transforms.
        const Vec2 finger =
            stage.camera->WorldToScreenPoint(stage.layer->WorldToPixel().Inverted().Map(expected));
        BrushStage::Tap(finger);
        float sx = 0.f, sy = 0.f, sum = 0.f;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Alpha is the weight and each pixel counts at its centre, so the quotient below
                // is the middle of the stamp. A stamp that landed one pixel off would miss by 1,
                // twice the tolerance.
                const float a = stage.layer->GetPixel32(x, y).a;
                sx += a * (x + 0.5f), sy += a * (y + 0.5f), sum += a;
            }
        }
        // Ends the test if nothing was painted, before the sums are divided by zero.
        ASSERT_GT(sum, 0.f);
        EXPECT_NEAR(sx / sum, expected.x, 0.5f) << "camera size " << v.cameraSize;
        EXPECT_NEAR(sy / sum, expected.y, 0.5f) << "camera size " << v.cameraSize;
    }
}

TEST(CameraController, FitsItsObjectIntoTheShapeAndSizesTheCamera) {
    AppContext ctx;
    auto camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetViewSize(1000, 1000);
    camera->orthographicSize = 10.f; // 50 pixels per world unit
    auto controller = GameObject::Create("Fit")->AddComponent<CameraController>();
    // At 50 pixels a unit, 800 x 400 pixels are 16 x 8 units. The shape's centre is (500, 500),
    // the middle of the view, which is why the object is expected at the world origin.
    controller->shape = ScreenShape::Create({100.f, 300.f, 800.f, 400.f});
    controller->size = {1280, 1280};
    controller->UpdateAlignment();
    // The shape is 16 x 8 world units: a square of 1280 units fits by the height.
    EXPECT_NEAR(controller->transform().localScale.x, 8.f / 1280.f, 1e-6f);
    const Vec2 centre = controller->gameObject().WorldPosition();
    EXPECT_NEAR(centre.x, 0.f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.f, 1e-4f);
    // With the scale of 0.00625 this comes to 5.003125, so the call also replaces the camera's
    // size of 10.
    EXPECT_NEAR(camera->orthographicSize, 8.f / 1280.f * 0.5f + 5.f, 1e-5f);

    controller->shape = {};
    // A size the fit would not produce, so any change by the second call would show.
    camera->orthographicSize = 3.f;
    controller->UpdateAlignment();
    EXPECT_EQ(camera->orthographicSize, 3.f) << "no shape: nothing moves";
}
