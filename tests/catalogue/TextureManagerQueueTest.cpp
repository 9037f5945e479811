// The loading queue of picture cells: one start a frame, at most four at once, no slot lost.

#include "CatalogueFixtures.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using namespace tintora;
using tintora::test::MakePicture;

namespace {
// A cell whose load routine runs until the test lets it finish.
class FakeCell : public QueuedCell {
public:
    TextureManager::Picture picture;
    int starts = 0;
    bool finish = false;
    bool finished = false;
    bool showsOutline = true;

    TextureManager::Picture QueuedPicture() const override { return picture; }
    bool ShowsOutline() const override { return showsOutline; }
    // Counts the start before the routine runs, so a load cut short still shows as started.
    void StartQueuedLoad(std::function<void()> onComplete) override {
        ++starts;
        StartCoroutine(Load(std::move(onComplete)));
    }

private:
    // The callback is taken by value so that the routine's own frame keeps it alive across the
    // wait, after StartQueuedLoad has returned.
    Routine Load(std::function<void()> onComplete) {
        co_await Wait::Until([this] { return finish; });
        // Reached only if the routine survives its wait, which lets a test tell a completed load
        // from one that was stopped.
        finished = true;
        onComplete();
    }
};

class LoadingQueue : public ::testing::Test {
protected:
    // Declared before the store reference because members are initialised in this order: the
    // context must exist when the store is looked up, and it is destroyed last.
    AppContext ctx;
    TextureManager& store = TextureManager::I();

    // Creates a cell and queues it at once, so the order of calls is the order in the queue. An
    // empty name leaves the picture null.
    Ref<FakeCell> Cell(const std::string& name) {
        auto cell = GameObject::Create("cell " + name)->AddComponent<FakeCell>();
        if (!name.empty())
            cell->picture = MakePicture(name);
        store.AddToQueue(cell);
        return cell;
    }
    // Adds up starts rather than counting started cells, so a cell started twice would push the
    // total above the expected number.
    static int Started(const std::vector<Ref<FakeCell>>& cells) {
        int n = 0;
        for (const auto& c : cells)
            n += c->starts;
        return n;
    }
};
} // namespace

TEST_F(LoadingQueue, SixCellsStartOnePerFrameUpToFourAndTheRestWaitForASlot) {
    std::vector<Ref<FakeCell>> cells;
    cells.reserve(6);
    for (int i = 0; i < 6; ++i)
        cells.push_back(Cell("p" + std::to_string(i)));
    // Frames 5 and 6 add nothing: all four slots are taken and no load has been allowed to finish.
    const int expectedStarted[] = {1, 2, 3, 4, 4, 4};
    for (int frame = 0; frame < 6; ++frame) {
        ctx.Loop().StepFrames(1);
        EXPECT_EQ(Started(cells), expectedStarted[frame]) << "after frame " << frame + 1;
        EXPECT_EQ(TextureManager::LoadingCount(), expectedStarted[frame]);
    }
    EXPECT_EQ(TextureManager::LevelItemQueue().size(), 2u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cells[i]->starts, 1) << i; // oldest first

    cells[1]->finish = true;
    ctx.Loop().StepFrames(1); // the routine ends and frees its slot
    // Three, not four: the freed slot is not filled again within the frame that frees it, so the
    // next cell needs a further frame.
    EXPECT_EQ(TextureManager::LoadingCount(), 3);
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(cells[4]->starts, 1);
    EXPECT_EQ(cells[5]->starts, 0); // four are running again
    EXPECT_EQ(TextureManager::LoadingCount(), 4);

    // This includes cell 5, still queued. Its condition already holds when its load starts, so
    // four frames are enough to start it and empty every slot.
    for (auto& c : cells)
        c->finish = true;
    ctx.Loop().StepFrames(4);
    EXPECT_EQ(Started(cells), 6);
    EXPECT_EQ(TextureManager::LoadingCount(), 0);
}

TEST_F(LoadingQueue, CellsThatCannotLoadTakeNoSlotAndCutShortLoadsGiveTheirsBack) {
    // A row sets one of the two hooks and leaves the other empty, which the loop skips. A row with
    // beforeTurn expects no start, a row with duringLoad exactly one.
    struct Case {
        const char* what;
        std::function<void(FakeCell&)> beforeTurn; // applied while queued
        std::function<void(FakeCell&)> duringLoad; // applied while its load runs
        int starts;
    };
    const Case cases[] = {
        {"no picture bound", [](FakeCell& c) { c.picture = nullptr; }, {}, 0},
        {"inactive at its turn", [](FakeCell& c) { c.gameObject().SetActive(false); }, {}, 0},
        {"destroyed at its turn", [](FakeCell& c) { c.gameObject().Destroy(); }, {}, 0},
        {"painting already loaded",
         [](FakeCell& c) { c.picture->UpdateDrawTexture(Texture2D::Create(2, 2)); },
         {},
         0},
        {"deactivated mid-load", {}, [](FakeCell& c) { c.gameObject().SetActive(false); }, 1},
        {"component disabled mid-load", {}, [](FakeCell& c) { c.SetEnabled(false); }, 1},
        {"destroyed mid-load", {}, [](FakeCell& c) { c.gameObject().Destroy(); }, 1},
    };
    for (const Case& c : cases) {
        // Each row gets its own context, and the store is looked up again under it instead of
        // through the fixture's reference.
        AppContext fresh;
        auto& queueStore = TextureManager::I();
        auto cell = GameObject::Create("cell")->AddComponent<FakeCell>();
        cell->picture = MakePicture("p");
        queueStore.AddToQueue(cell);
        // Taken while the cell is alive, because the counters are still read after a row has
        // destroyed it. The cell variable stays in scope for as long as this reference is used.
        FakeCell& raw = *cell;
        if (c.beforeTurn)
            c.beforeTurn(raw);
        fresh.Loop().StepFrames(1);
        EXPECT_EQ(raw.starts, c.starts) << c.what;
        EXPECT_TRUE(TextureManager::LevelItemQueue().empty()) << c.what;
        if (c.duringLoad) {
            EXPECT_EQ(TextureManager::LoadingCount(), 1) << c.what;
            c.duringLoad(raw);
            // One more frame must be enough for the slot to come back, although the load never
            // reaches its own callback.
            fresh.Loop().StepFrames(1);
            EXPECT_FALSE(raw.finished) << c.what;
        }
        EXPECT_EQ(TextureManager::LoadingCount(), 0) << c.what;
    }
}

TEST_F(LoadingQueue, APaintingInMemorySkipsTheLoadOnlyOfACellThatAlreadyShowsTheOutline) {
    auto shown = Cell("shown");
    auto bare = Cell("bare");
    bare->showsOutline = false; // e.g. a works-list copy whose outline was never read
    // The paintings arrive after both cells were queued, so the choice to skip has to be made at a
    // cell's turn, not when it joins.
    for (const auto& cell : {shown, bare})
        cell->picture->UpdateDrawTexture(Texture2D::Create(2, 2));
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(shown->starts, 0);
    EXPECT_EQ(bare->starts, 1) << "it still has its outline to read";
    EXPECT_TRUE(TextureManager::LevelItemQueue().empty());
}

TEST_F(LoadingQueue, ASlotIsGivenBackOnceHoweverOftenTheCallbackRuns) {
    // Completes inside the start call itself, before control returns to the queue, and then
    // reports completion a second time.
    struct TwiceCell : FakeCell {
        void StartQueuedLoad(std::function<void()> onComplete) override {
            ++starts;
            onComplete();
            onComplete();
        }
    };
    auto a = GameObject::Create("a")->AddComponent<TwiceCell>();
    a->picture = MakePicture("a");
    // Cell() queues b here, ahead of a, so b takes its slot in the first frame and a starts in the
    // second. If a's second callback counted, the total would fall to 0 while b is still loading.
    auto b = Cell("b");
    store.AddToQueue(a);
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(b->starts, 1);
    EXPECT_EQ(TextureManager::LoadingCount(), 1); // b still holds its slot
}

TEST_F(LoadingQueue, RemoveFromQueueDropsTheFirstOccurrenceOnly) {
    auto a = Cell("a");
    auto b = Cell("b");
    // Joining again is not refused, so the queue is now a, b, a. Removing the first a leaves b, a,
    // which puts the cell behind b. No frame is stepped in this test, so nothing else takes cells
    // out.
    store.AddToQueue(a); // a re-enabled cell joins again
    store.RemoveFromQueue(a);
    const std::vector<Ref<QueuedCell>> expected = {Ref<QueuedCell>(b), Ref<QueuedCell>(a)};
    EXPECT_EQ(TextureManager::LevelItemQueue(), expected);
    // Cell("c") has already queued itself by the time it is passed on, so this adds and removes
    // one entry and the size stays at 2.
    store.RemoveFromQueue(Cell("c"));
    store.RemoveFromQueue(Ref<QueuedCell>()); // not queued: nothing happens
    EXPECT_EQ(TextureManager::LevelItemQueue().size(), 2u);
}
