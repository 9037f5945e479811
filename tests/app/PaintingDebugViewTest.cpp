/*
 * Drives the painting debug view inside a real main window with synthetic clicks and keys, and
 * reads the results back from the widgets, the current brush, the painted texture and the window
 * title. Input and animation move on only when frames are stepped, so the tests step frames
 * between an action and the checks that depend on it. Positions are passed around in window pixels
 * and converted for the widget that receives them.
 */
#include "app/PaintingDebugView.h"
#include "app/MainWindow.h"
#include "colour/ColorButton.h"
#include "colour/ColorButtonBuilder.h"
#include "colour/ToolButton.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneView.h"
#include "engine/ui/UICanvas.h"
#include "framework/BaseUI.h"
#include "painting/BrushManager.h"
#include "support/UiTestSupport.h"

#include <QMouseEvent>
#include <QTest>
#include <cstdlib>

using namespace tintora;
using namespace tintora::test;

namespace {

// Builds the view on the animals_cat picture before each test and offers helpers for stepping
// frames, finding points and sending mouse events.
class PaintingDebugViewTest : public UiTest {
protected:
    PaintingDebugViewTest() {
        window.resize(MainWindow::DefaultWidth, MainWindow::DefaultHeight);
        std::string error;
        auto built = PaintingDebugView::Build(window, "animals_cat", &error);
        EXPECT_TRUE(built) << error;
        // EXPECT_TRUE does not stop the constructor, so a failed build must not be dereferenced
        // here.
        if (built)
            view = std::move(*built);
        window.show();
        Frames(2);
    }

    void Frames(int n) { ctx.Loop().StepFrames(n); }

    // The widget's own centre, mapped to the window's coordinates because childAt and ClickAt work
    // in those.
    QPoint CentreOf(QWidget& w) { return w.mapTo(&window, w.rect().center()); }

    // The picture's centre in window pixels (the shape is y up from the bottom).
    QPoint PictureCentre() {
        // In a window 1000 high, a shape at y 400 with height 400 has its centre 600 up from the
        // bottom, which is 400 down from the top.
        const Rect r = view.scene.shape->GetRect();
        return {static_cast<int>(r.x + r.width / 2), window.height() - static_cast<int>(r.y + r.height / 2)};
    }

    // A left click at window point `p`, delivered as Qt delivers it: to the widget under it.
    void ClickAt(QPoint p) {
        // childAt gives null where no child widget lies. The assertion then leaves only this
        // helper, and the test goes on, marked as failed.
        QWidget* target = window.childAt(p);
        ASSERT_TRUE(target);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&window, p));
    }

    // Sends one half of a click straight to the scene view, so that frames can run between press
    // and release. The point serves unchanged as the view's local position.
    void Button(QEvent::Type type, QPoint p) {
        // Qt reports the buttons held after the event, so a release carries NoButton.
        QMouseEvent e(type, QPointF(p), window.mapToGlobal(QPointF(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window.View(), &e);
    }

    static Color PenColour() { return BrushManager::CurrentBrushInfo()->pen->color; }

    // Declared before the view, so the view is destroyed first, while the window it was built in
    // still exists.
    MainWindow window{ctx};
    PaintingDebugView view;
};

TEST_F(PaintingDebugViewTest, TheTrayTakesThePointerOnlyWhereItIsAndThePictureStaysAboveIt) {
    ASSERT_EQ(view.row.colours->Buttons().size(), QuickRow::Colours().size());
    EXPECT_EQ(window.childAt(PictureCentre()), &window.View());
    const int trayTop = window.height() - view.row.PixelHeight();
    EXPECT_GT(view.row.PixelHeight(), 0);
    EXPECT_EQ(window.childAt(window.width() / 2, trayTop - 2), &window.View()) << "just above the tray";
    // The shape's y is its lower edge measured up from the window's bottom, so it compares
    // directly with the tray's height.
    EXPECT_GE(view.scene.shape->GetRect().y, view.row.PixelHeight()) << "the picture clears the tray";
    for (const auto& swatch : view.row.colours->Buttons())
        EXPECT_EQ(window.childAt(CentreOf(swatch->Widget())), &swatch->Widget());
    for (const auto& tab : view.row.tools)
        EXPECT_EQ(window.childAt(CentreOf(tab->Widget())), &tab->Widget());
}

TEST_F(PaintingDebugViewTest, AClickedColourIsTheNextStrokesColour) {
    EXPECT_EQ(BrushManager::CurrentBrushType(), BrushType::Brush);
    EXPECT_EQ(PenColour(), QuickRow::Colours()[0]) << "the first colour is chosen at start";

    const auto& blue = view.row.colours->Buttons()[4];
    ClickAt(CentreOf(blue->Widget()));
    EXPECT_EQ(PenColour(), blue->Color());
    EXPECT_EQ(ColorButton::CurrentColorButton(), blue);
    // The pen changes with the click itself; the sprites are checked only after a frame has run.
    Frames(1);
    EXPECT_EQ(blue->ColorVisual()->GetSprite(), blue->PickedSprite());
    EXPECT_EQ(view.row.colours->Buttons()[0]->ColorVisual()->GetSprite(), blue->DefaultSprite());
    EXPECT_EQ(view.row.ToolButtonOf(BrushType::Bucket)->Color(), blue->Color()) << "painting tabs wear it";

    // A tool first used after the click paints in the clicked colour too.
    ClickAt(CentreOf(view.row.ToolButtonOf(BrushType::Bucket)->Widget()));
    Frames(1);
    ASSERT_EQ(BrushManager::CurrentBrushType(), BrushType::Bucket);
    // The left cat's hind leg: a region of its own, about a fifth of the picture left of and
    // below the centre.
    const int side = static_cast<int>(view.scene.shape->GetRect().width);
    // Window y grows downwards, so the positive offset is below the centre: with a side of 800 the
    // point is 176 left and 176 down.
    const QPoint at = PictureCentre() + QPoint(-side * 22 / 100, side * 22 / 100);
    Button(QEvent::MouseButtonPress, at);
    Frames(2);
    Button(QEvent::MouseButtonRelease, at);
    Frames(2);

    const Color32 want = blue->Color().ToColor32();
    int painted = 0, other = 0;
    // Every eighth pixel both ways gives 256 by 256 samples of the texture; transparent ones are
    // unpainted and are skipped.
    for (int y = 0; y < 2048; y += 8) {
        for (int x = 0; x < 2048; x += 8) {
            const Color32 p = view.scene.paintableTexture->GetPixel32(x, y);
            if (p.a == 0)
                continue;
            // The three channel differences may add up to 6: 3, 2 and 1 still match, while 3, 3
            // and 1 count as another colour.
            ++(std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b) <= 6 ? painted
                                                                                             : other);
        }
    }
    EXPECT_GT(painted, 50);
    EXPECT_EQ(other, 0);
}

TEST_F(PaintingDebugViewTest, ATabSwitchesTheToolAndGlidesUpWhileTheOthersSink) {
    for (const QuickTool& tool : QuickRow::Tools()) {
        SCOPED_TRACE(tool.icon);
        const auto tab = view.row.ToolButtonOf(tool.type);
        ClickAt(CentreOf(tab->Widget()));
        Frames(1);
        EXPECT_EQ(BrushManager::CurrentBrushType(), tool.type);
        // Gives the glide time to finish, since the positions are compared with their resting
        // places.
        Frames(60);
        for (const auto& other : view.row.tools) {
            const Vec2 at = RectTransform::Of(*other->visualRoot).anchoredPosition();
            const Vec2 target =
                other == tab ? other->selectedAnchoredPosition : other->defaultAnchoredPosition;
            EXPECT_NEAR(at.y, target.y, 0.5f);
        }
    }

    // B is the bucket's shortcut, through its tab.
    ctx.GetInput().QueueKey(Qt::Key_B, true);
    Frames(2);
    EXPECT_EQ(ToolButton::Current(), view.row.ToolButtonOf(BrushType::Bucket));
    EXPECT_EQ(BrushManager::CurrentBrushType(), BrushType::Bucket);
}

TEST_F(PaintingDebugViewTest, GapKeysRebuildTheRegionMapAndSayWhatItCloses) {
    // Press and release get a frame each, so that the next press of the same key arrives as a new
    // one.
    auto key = [&](int k) {
        ctx.GetInput().QueueKey(k, true);
        Frames(1);
        ctx.GetInput().QueueKey(k, false);
        Frames(1);
    };
    const auto& masker = view.scene.masker;
    // Taken before any key is sent, as the reference for the default gap width.
    const int closed = masker->Regions().RegionCount();
    EXPECT_TRUE(window.windowTitle().contains("gaps closed up to 6 px"))
        << window.windowTitle().toStdString();
    key(Qt::Key_G);
    EXPECT_TRUE(window.windowTitle().contains("gaps open"));
    EXPECT_NE(masker->Regions().RegionCount(), closed) << "the cat's exact regions differ";
    key(Qt::Key_G);
    EXPECT_EQ(masker->Regions().RegionCount(), closed) << "back to the default width";
    key(Qt::Key_Minus);
    EXPECT_TRUE(window.windowTitle().contains("up to 5 px")) << window.windowTitle().toStdString();
    // Twenty presses are more than the way from 5 to 16 needs at one pixel each, so the title
    // shows that the width stops there. The comma operators make the four calls a single loop
    // body.
    for (int i = 0; i < 20; ++i)
        ctx.GetInput().QueueKey(Qt::Key_Equal, true), Frames(1),
            ctx.GetInput().QueueKey(Qt::Key_Equal, false), Frames(1);
    EXPECT_TRUE(window.windowTitle().contains("up to 16 px")) << "at most the widest gap";
}

} // namespace
