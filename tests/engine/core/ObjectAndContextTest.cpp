/*
 * Checks object lifetime, event handlers and the application context that engine objects belong
 * to. Destroying an object and freeing its memory are separate steps: references read it as absent
 * at once, while the memory lasts until the last strong reference goes. Contexts nest, the newest
 * being current until it is destroyed, and each has its own scene, preferences, clock, typed slots
 * and log file.
 */
#include "engine/core/AppContext.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeState.h"
#include "engine/core/WeakRef.h"
#include "engine/gfx/Texture2D.h"

#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace tintora;

TEST(Object, DestroyedTextureReadsAsAbsentThroughEveryReference) {
    AppContext ctx;
    Ref<Texture2D> first = Texture2D::Create(4, 4);
    Ref<Texture2D> second(first.Shared()); // a second reference, not the same one
    ASSERT_TRUE(first && second);
    second->Destroy();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // Get hides a destroyed object, while Shared still hands out the pointer; that is what keeps
    // comparison and the size check below possible.
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(first == second);              // identity survives destruction
    EXPECT_EQ(first.Shared()->ByteSize(), 0u); // pixels freed at once
}

// A weak link back to an owner reads as absent once the owner is destroyed, and does not keep
// the owner's memory: the last Ref going frees it even while the weak link remains.
TEST(Object, AWeakRefNeitherOutlivesItsObjectNorKeepsItsMemory) {
    AppContext ctx;
    Ref<Texture2D> owner = Texture2D::Create(4, 4);
    const WeakRef<Texture2D> link = owner;
    EXPECT_EQ(link.Lock().Get(), owner.Get());
    owner->Destroy();
    EXPECT_FALSE(link.Lock());
    // Watches the memory without holding it, so it expires only if the owner was the last strong
    // reference and the weak link adds none.
    std::weak_ptr<Texture2D> memory = owner.Shared();
    owner.Reset();
    EXPECT_TRUE(memory.expired());
    EXPECT_FALSE(link.Lock().Shared());
}

TEST(Object, InstanceIdsAreUniqueAndNeverZero) {
    std::set<int> ids;
    // Each texture is released before the next is made, so 100 different ids also show that a
    // freed id is not handed out again.
    for (int i = 0; i < 100; ++i) {
        auto t = Texture2D::Create(1, 1);
        EXPECT_NE(t->GetInstanceID(), 0);
        ids.insert(t->GetInstanceID());
    }
    EXPECT_EQ(ids.size(), 100u);
}

TEST(Event, HandlersMayUnsubscribeDuringRaise) {
    Event<int> e;
    int a = 0, b = 0;
    // Declared ahead because the first handler captures it by reference; the real token is stored
    // before the first Raise.
    Event<int>::Token tb = 0;
    e.Subscribe([&](int v) {
        a += v;
        e.Unsubscribe(tb); // removes the later handler before it is reached
    });
    tb = e.Subscribe([&](int v) { b += v; });
    e.Raise(3);
    // The first handler now unsubscribes a token that is already gone, which must change nothing:
    // a is 3 + 4 = 7 and one subscriber is left.
    e.Raise(4);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(e.SubscriberCount(), 1u);
}

namespace {
struct Counter {
    int value = 0;
};
} // namespace

TEST(AppContext, TwoContextsOneAfterTheOtherShareNothing) {
    {
        // This context must end before the next is made, so that whatever it still holds, even an
        // object nobody removed, could only reach the new one through state shared between
        // contexts.
        AppContext ctx;
        ctx.Slot<Counter>().value = 5;
        GameObject::Create("left over");
        ctx.Prefs().SetInt("k", 1);
        EXPECT_EQ(ctx.GetScene().Roots().size(), 1u);
    }
    AppContext fresh;
    EXPECT_EQ(fresh.Slot<Counter>().value, 0);
    EXPECT_TRUE(fresh.GetScene().Roots().empty());
    EXPECT_FALSE(fresh.Prefs().HasKey("k"));
    EXPECT_EQ(fresh.Time().FrameCount(), 0);
}

TEST(AppContext, NestedContextRestoresThePreviousOne) {
    AppContext outer;
    {
        AppContext inner;
        EXPECT_EQ(&AppContext::Current(), &inner);
    }
    EXPECT_EQ(&AppContext::Current(), &outer);
}

TEST(AppContext, TheLogFileIsNamedByWhoeverMakesTheContext) {
    test::TempDir dir;
    {
        AppContext named({.dataFolder = dir.Path(), .logToStderr = false, .logName = "painter"});
        Log::Warning("into the named log");
    }
    {
        AppContext unnamed({.dataFolder = dir.Path(), .logToStderr = false});
        Log::Warning("into the default log");
    }
    const auto read = [&](const char* name) {
        QFile file(QString::fromStdString(dir.Path()) + "/logs/" + name);
        // A file that cannot be opened reads as empty text, so the two checks for a present
        // message fail. The last check, for an absent one, means something only because the first
        // has shown that the named log has content.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    EXPECT_NE(read("painter.log").find("into the named log"), std::string::npos);
    EXPECT_NE(read("app.log").find("into the default log"), std::string::npos);
    EXPECT_EQ(read("painter.log").find("into the default log"), std::string::npos);
}
