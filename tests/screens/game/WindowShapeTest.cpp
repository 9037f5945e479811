// The painting screen in each window shape: in landscape the tools move to a side panel and
// a rail, and the picture takes most of the window's height (at least 85 % of a 1920 x 1080
// window, 80 % of a 1200 x 750 one), clear of every button and panel; a window turned from
// portrait to landscape while a picture is open re-arranges at once.

#include "GameRig.h"

#include "engine/gfx/Camera.h"
#include "engine/ui/LayoutShape.h"
#include "screens/game/GameMenuBuilder.h"

#include <QRectF>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

class WindowShapeTest : public GameTest {
protected:
    // The picture's outline as drawn, in the screen's pixels with y down.
    static QRectF DrawnPicture(Session& s) {
        const PaintingScene& scene = s.Stage().scene;
        const Rect world = scene.outlineRenderer->WorldBounds();
        const Vec2 a = scene.mainCamera->WorldToScreenPoint({world.x, world.y});
        const Vec2 b = scene.mainCamera->WorldToScreenPoint({world.x + world.width, world.y + world.height});
        const float h = static_cast<float>(s.canvas.height());
        return QRectF(QPointF(std::min(a.x, b.x), h - std::max(a.y, b.y)),
                      QPointF(std::max(a.x, b.x), h - std::min(a.y, b.y)));
    }

    // Every shown button and the tool area, in the canvas's pixels.
    static std::vector<QRectF> Obstacles(GameMenu& menu) {
        std::vector<QRectF> out;
        QWidget& root = menu.Widget();
        for (QWidget* w :
             {static_cast<QWidget*>(menu.buttonBack), static_cast<QWidget*>(menu.buttonUndo),
              static_cast<QWidget*>(menu.buttonRedo), static_cast<QWidget*>(menu.buttonDone),
              static_cast<QWidget*>(menu.buttonPickColor), static_cast<QWidget*>(menu.buttonOver),
              static_cast<QWidget*>(menu.buttonTutorial), menu.moreToolPanel.data()}) {
            if (w && w->isVisibleTo(&root))
                out.emplace_back(QRectF(w->mapTo(&root, QPoint(0, 0)), QSizeF(w->size())));
        }
        return out;
    }

    static void ExpectPictureClear(GameMenu& menu, const QRectF& picture) {
        for (const QRectF& r : Obstacles(menu)) {
            const QRectF overlap = r & picture;
            EXPECT_TRUE(overlap.width() < 2.0 || overlap.height() < 2.0)
                << "the picture lies under a panel or button at " << r.x() << "," << r.y() << " " << r.width()
                << "x" << r.height();
        }
    }
};

TEST_F(WindowShapeTest, LandscapePictureTakesMostOfTheHeightClearOfTheTools) {
    const struct {
        QSize window;
        double share;
    } cases[] = {{{1920, 1080}, 0.85}, {{1200, 750}, 0.80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()));
        Session s(data.Path(), c.window);
        GameMenu& menu = s.Open(RingPicture("ring"));
        s.Frames(3);
        ASSERT_TRUE(LayoutShape::Of(&menu.Widget()).IsLandscape());
        const QRectF picture = DrawnPicture(s);
        EXPECT_GE(picture.height(), c.share * c.window.height())
            << "picture " << picture.height() << " px high";
        EXPECT_GE(picture.top(), 0.0);
        EXPECT_LE(picture.bottom(), c.window.height());
        ExpectPictureClear(menu, picture);
        // The tool area is a side panel at the right edge, the full width of the phone canvas.
        const QRect tools(menu.BottomLayout->mapTo(&menu.Widget(), QPoint(0, 0)), menu.BottomLayout->size());
        EXPECT_EQ(tools.right() + 1, c.window.width());
        const float ppu = s.canvas.height() / 1920.f;
        EXPECT_NEAR(tools.width(), GameMenuBuilder::SidePanelWidth * ppu, 2.0);
        EXPECT_GT(picture.left(),
                  menu.buttonUndo->mapTo(&menu.Widget(), QPoint(menu.buttonUndo->width(), 0)).x())
            << "undo sits in the rail left of the picture";
    }
}

TEST_F(WindowShapeTest, TurningTheWindowReArrangesTheOpenScreen) {
    Session s(data.Path(), {450, 800});
    GameMenu& menu = s.Open(RingPicture("ring"));
    s.Frames(3);
    const QRectF portrait = DrawnPicture(s);
    ExpectPictureClear(menu, portrait);
    const int undoTop = menu.buttonUndo->mapTo(&menu.Widget(), QPoint(0, 0)).y();

    s.canvas.resize(1920, 1080);
    s.Frames(3);
    const QRectF landscape = DrawnPicture(s);
    EXPECT_GE(landscape.height(), 0.85 * 1080);
    ExpectPictureClear(menu, landscape);
    EXPECT_GT(menu.buttonUndo->mapTo(&menu.Widget(), QPoint(0, 0)).y(), menu.buttonBack->height())
        << "undo moved under back, into the rail";

    s.canvas.resize(450, 800);
    s.Frames(3);
    EXPECT_EQ(menu.buttonUndo->mapTo(&menu.Widget(), QPoint(0, 0)).y(), undoTop) << "back at the top centre";
    const QRectF back = DrawnPicture(s);
    EXPECT_NEAR(back.height(), portrait.height(), 1.0);
    ExpectPictureClear(menu, back);
}

} // namespace
