/*
 * Tests a list that keeps cells just for the rows in view and reuses the others, and the object
 * pool with the same idea. Rows is the data source: the scroller asks it for the count, the sizes
 * and the cells, and for a cell it turns back to the scroller with a name and a function that
 * makes one. Cells report each change of activity into a log in Rows, which lets a test see
 * recycling happen.
 */
#include "support/UiTestSupport.h"

#include "engine/ui/ListScroller.h"
#include "engine/ui/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

#include <QPointer>
#include <set>

using namespace tintora;
using tintora::test::UiTest;

namespace {

// Rows of 400 units, like a picture grid.
class Rows : public ListScrollerDataSource {
public:
    int count = 100;
    std::vector<std::pair<int, bool>> activity; // (data index at the change, active)

    int GetNumberOfCells(ListScroller&) override { return count; }
    float GetCellViewSize(ListScroller&, int) override { return 400.f; }
    ListCellView* GetCellView(ListScroller& scroller, int, int) override {
        // The scroller calls the function only when it has no cell to reuse under this name, which
        // is why CreatedCount() can stay small. The callback set inside keeps a pointer to this
        // object, so Rows must not be gone while a cell can still change its state.
        return scroller.GetCellView("Row", [this](QWidget* parent) {
            auto* cell = new ListCellView(parent); // owned by the scroller's content
            cell->onActiveChanged = [this, cell](bool active) {
                activity.emplace_back(cell->dataIndex, active);
            };
            return cell;
        });
    }
};

// A set, so the tests don't depend on the order in which the scroller holds its active cells.
std::set<int> Indices(const ListScroller& s) {
    std::set<int> out;
    for (auto* c : s.ActiveCells())
        out.insert(c->dataIndex);
    return out;
}

class ListScrollerTest : public UiTest {
protected:
    ListScrollerTest() {
        scroller = new ListScroller(&canvas);                     // owned by the canvas
        RectTransform::Place(*scroller, AnchoredRect::Stretch()); // 1920 units high
        scroller->SetDataSource(&rows);
    }
    // Members are destroyed in reverse order, so rows goes before canvas, which owns the scroller.
    // Without this call the scroller would hold a dangling data source for that time.
    ~ListScrollerTest() override { scroller->SetDataSource(nullptr); }
    tintora::test::ShownCanvas canvas;
    Rows rows;
    ListScroller* scroller;
};

} // namespace

TEST_F(ListScrollerTest, OnlyTheVisibleRowsExistAndScrolledOutOnesAreRecycled) {
    scroller->ReloadData(0.f);
    // 1920 / 400 = 4.8, so the fifth row is partly in view and needs a cell as well.
    EXPECT_EQ(Indices(*scroller), (std::set<int>{0, 1, 2, 3, 4})) << "1920 units show rows 0 to 4";
    EXPECT_EQ(scroller->CreatedCount(), 5);
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 100 * 400.f - 1920.f);
    // Row 1 sits 400 units (200 pixels) below the top.
    for (auto* c : scroller->ActiveCells()) {
        if (c->dataIndex == 1) {
            EXPECT_EQ(c->geometry(), QRect(0, 200, 540, 200));
        }
    }

    // The view now spans 1000 to 2920 units, cutting rows at both ends. That makes six rows, one
    // more than at the top, hence a single new cell.
    scroller->SetScrollPosition(1000.f); // rows 2 (from 800) to 7 (up to 3200)
    EXPECT_EQ(Indices(*scroller), (std::set<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(scroller->CreatedCount(), 6);
    // Steps of 137 units are shorter than a row, so rows leave and enter one at a time. A view of
    // 1920 units can touch at most six rows of 400.
    for (int pos = 0; pos <= 30000; pos += 137)
        scroller->SetScrollPosition(static_cast<float>(pos));
    EXPECT_LE(scroller->CreatedCount(), 6) << "scrolling the whole list reuses the same few rows";
    // Each cell ever made is either active or waiting for reuse; a difference here would mean that
    // one got lost.
    EXPECT_EQ(static_cast<int>(scroller->ActiveCells().size()) + scroller->RecycledCount(),
              scroller->CreatedCount());
    for (auto* c : scroller->ActiveCells())
        EXPECT_TRUE(c->isVisibleTo(scroller));

    // Recycled rows were deactivated, and reactivated before they were bound again.
    const auto deactivations =
        std::count_if(rows.activity.begin(), rows.activity.end(), [](const auto& a) { return !a.second; });
    // The walk down passes about 74 whole rows, so 50 is a loose lower bound.
    EXPECT_GT(deactivations, 50);

    scroller->SetScrollPosition(1e9f);
    // The position is clamped to the end, 40000 - 1920 = 38080, where the last row, 99, is in
    // view.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());
    EXPECT_TRUE(Indices(*scroller).count(99));
}

TEST_F(ListScrollerTest, ReloadShowsTheNewDataFromTheTop) {
    scroller->ReloadData(0.f);
    scroller->SetScrollPosition(5000.f);
    rows.count = 3;
    scroller->ReloadData(0.f);
    // Three rows take 1200 units, less than the 1920 in view, so the scroll range must be 0 and
    // not negative, and the old position of 5000 is given up.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0.f);
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 0.f);
    EXPECT_EQ(Indices(*scroller), (std::set<int>{0, 1, 2}));
    rows.count = 0;
    scroller->ReloadData(0.f);
    EXPECT_TRUE(scroller->ActiveCells().empty());
}

TEST(ObjectPool, ReusesReleasedObjectsBeforeMakingNewOnes) {
    int made = 0;
    std::vector<std::string> log;
    // Objects are numbered as they are made, so the log tells which one was handled. The second
    // function runs at each Get(), for new objects too, and the third at each release that counts.
    ObjectPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(made++); },
                                          [&](auto& p) { log.push_back("get" + std::to_string(*p)); },
                                          [&](auto& p) { log.push_back("put" + std::to_string(*p)); });
    auto a = pool.Get();
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(a); // twice: kept once
    auto c = pool.Get();
    EXPECT_EQ(c, a);
    EXPECT_EQ(pool.CountCreated(), 2u);
    EXPECT_EQ(pool.CountInactive(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"get0", "get1", "put0", "get0"}));
    pool.Release(b);
    pool.Release(c);
    // b went back first and c second, so c comes out.
    EXPECT_EQ(pool.Get(), c) << "the last one released comes out first";
}
