/*
 * Tests a horizontal pager at three levels: the bare snap decision, drags given as positions in
 * units, and mouse events sent to a button on a page. The container's x is minus the page index
 * times the page width, so page 2 of 1000-unit pages rests at -2000. Snaps run on the frame loop,
 * so the tests step frames to see them part way or finished. The fixture gathers the reports of
 * reached pages for comparison.
 */
#include "support/UiTestSupport.h"

#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

using namespace tintora;
using tintora::test::UiTest;

TEST(PageViewSnap, ReleaseChoosesThePageByDistanceAndFlick) {
    constexpr float w = 1000.f;
    struct Case {
        const char* name;
        float pos;
        float lastStep;
        int expected;
    };
    // The cases fit a rule in two steps: round to the nearest page, then go one page further
    // towards the side the rest points to, if that rest or the last step is large enough. At -600
    // rounding gives page 1, and the rest of 400 points back to page 0, so the answer is 0. At
    // -900 the rest is just 100 and page 1 stays. The result is clamped to 0 to 3 at the end.
    const Case cases[] = {
        {"30 % left of page 0 moves on", -300.f, -5.f, 1},
        {"60 % left of page 0 returns", -600.f, -5.f, 0},
        {"90 % left of page 0 settles on page 1", -900.f, -5.f, 1},
        {"a few units with a flick move on", -15.f, -150.f, 1},
        {"a flick back from page 1 moves back", -990.f, 150.f, 0},
        {"10 % short of page 2 stays there", -1900.f, 0.f, 2},
        {"far past the last page clamps", -5600.f, 0.f, 3},
        {"right of page 0 by less than half clamps to 0", 400.f, 0.f, 0},
        {"exactly half a page rounds to even (page 0), then moves on", -500.f, 0.f, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageView::SnapTarget(c.pos, w, c.lastStep, 4), c.expected) << c.name;
}

namespace {

class PageViewTest : public UiTest {
protected:
    PageViewTest() {
        view = new PageView(&canvas); // owned by the canvas
        RectTransform::Place(*view, AnchoredRect::Fixed({0.5f, 0.5f}, {1000.f, 400.f}));
        for (int i = 0; i < 4; ++i)
            view->AddPage(new QWidget());
        // Subscribed after the pages are added, so the list holds only reports made from here on.
        view->OnPageReached.Subscribe([this](int page) { reached.push_back(page); });
    }
    tintora::test::ShownCanvas canvas;
    PageView* view;
    std::vector<int> reached;
};

} // namespace

TEST_F(PageViewTest, PagesSitSideBySideAndJumpsClamp) {
    EXPECT_FLOAT_EQ(view->PageWidth(), 1000.f);
    EXPECT_EQ(RectTransform::Of(*view->Page(2)).RectInParent(), (Rect{2000.f, 0.f, 1000.f, 400.f}));
    EXPECT_EQ(RectTransform::Of(view->Container()).Size().x, 4000.f);
    // An index past the end goes to the last page, 3, at -3 x 1000. The jump isn't animated:
    // position and report are there without stepping a frame.
    view->JumpToIndex(7);
    EXPECT_EQ(view->CurrentIndex(), 3);
    EXPECT_FLOAT_EQ(view->ContainerX(), -3000.f);
    EXPECT_EQ(reached, (std::vector<int>{3}));
}

TEST_F(PageViewTest, DragFollowsTheFingerThenSnapsWithEaseOutAndReportsTheEnd) {
    view->JumpToIndex(1);
    // The jump to page 1 has reported as well; clearing leaves just what the drag causes.
    reached.clear();
    view->BeginDrag(500.f);
    view->DragTo(300.f);
    view->DragTo(200.f); // 30 % of a page to the left
    // The drag counts from where it began: 200 - 500 = -300, added to page 1's -1000.
    EXPECT_FLOAT_EQ(view->ContainerX(), -1300.f);
    view->EndDrag(-100.f);
    // Nine frames are 0.15 s, half the snap's time. The quadratic ease-out has then covered 1 -
    // 0.5 x 0.5 = 0.75 of the 700 units to go, which puts the container at -1825.
    ctx.Loop().StepFrames(9); // halfway through 0.3 s: three quarters of the way
    EXPECT_NEAR(view->ContainerX(), -1300.f - 700.f * 0.75f, 0.5f);
    EXPECT_TRUE(reached.empty()) << "reported only when the page is reached";
    ctx.Loop().StepFrames(9);
    EXPECT_FLOAT_EQ(view->ContainerX(), -2000.f);
    EXPECT_EQ(reached, (std::vector<int>{2}));
    EXPECT_EQ(view->CurrentIndex(), 2);

    // A new drag stops a snap that still runs.
    view->BeginDrag(0.f);
    view->DragTo(-200.f);
    view->EndDrag(0.f);
    ctx.Loop().StepFrames(3);
    // Touching the pages again after three of the snap's 18 frames must stop it. The 30 frames
    // below would be enough to finish it, so an unchanged x proves that it no longer runs.
    view->BeginDrag(0.f);
    const float x = view->ContainerX();
    ctx.Loop().StepFrames(30);
    EXPECT_FLOAT_EQ(view->ContainerX(), x);
}

TEST_F(PageViewTest, ADragThatStartsOnAButtonMovesThePagesAndDoesNotClick) {
    auto* button = new QPushButton(view->Page(0)); // owned by the page
    button->setGeometry(10, 10, 200, 100);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // Events go straight to the button, so the view must notice a drag that begins on a child
    // widget. The global point is worked out anew for each event, from where the button is at that
    // moment.
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons held) {
        const QPointF global = button->mapToGlobal(QPointF(local));
        QMouseEvent e(type, QPointF(local), global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &e);
    };
    // A tap clicks.
    send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    // Qt reports the buttons still held after the event, so a release of the only button carries
    // none.
    send(QEvent::MouseButtonRelease, {50, 50}, Qt::NoButton);
    EXPECT_EQ(clicks, 1);

    // A drag to the left, across the slop, takes the pages along and cancels the click.
    send(QEvent::MouseButtonPress, {150, 50}, Qt::LeftButton);
    // Moves of 10 pixels cross the slop gradually, as a finger does, and the 2 pixels of height
    // keep the drag clearly horizontal.
    for (int x = 140; x >= 20; x -= 10)
        send(QEvent::MouseMove, {x, 52}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {20, 52}, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    // The button saw a press, so cancelling the click must also let it up again.
    EXPECT_FALSE(button->isDown());
    // 130 pixels at 0.5 pixels per unit: 260 units, more than 20 % of a page.
    ctx.Loop().StepFrames(20);
    // The 20 frames above cover the 18 that a snap of 0.3 s takes.
    EXPECT_EQ(view->CurrentIndex(), 1);
}
