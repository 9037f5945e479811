// The artwork budget's policy alone: which pictures let their artwork go, in which order,
// with pictures that hold sizes of our choosing.

#include "catalogue/ArtworkBudget.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tintora;

namespace {
using Names = std::vector<std::string>;

// Pictures holding `held` bytes each; `kept` may not go; `partial` keep that much after going.
struct Pictures {
    std::map<std::string, std::size_t> held;
    std::set<std::string> kept;
    std::map<std::string, std::size_t> partial;

    Names Trim(ArtworkBudget& budget) {
        return budget.Trim([this](const std::string& n) { return held[n]; },
                           [this](const std::string& n) { return !kept.count(n); },
                           [this](const std::string& n) { held[n] = partial.count(n) ? partial[n] : 0; });
    }
};

ArtworkBudget Used(std::size_t max, const Names& names) {
    ArtworkBudget budget(max);
    for (const auto& n : names)
        budget.Use(n);
    return budget;
}
} // namespace

TEST(ArtworkBudget, LetsTheLeastRecentlyUsedGoUntilTheRestFit) {
    struct Case {
        const char* what;
        std::size_t max;
        Names used;
        std::set<std::string> kept;
        Names released;
        Names left;
    };
    const std::vector<Case> cases = {
        {"within the budget nothing goes", 40, {"a", "b", "c", "d"}, {}, {}, {"a", "b", "c", "d"}},
        {"oldest first, only as many as needed", 20, {"a", "b", "c", "d"}, {}, {"a", "b"}, {"c", "d"}},
        {"a picture in use is passed over", 20, {"a", "b", "c", "d"}, {"a"}, {"b", "c"}, {"a", "d"}},
        {"the most recent always stays", 0, {"a", "b", "c"}, {}, {"a", "b"}, {"c"}},
        {"all in use: over the budget, nothing goes", 10, {"a", "b", "c"}, {"a", "b"}, {}, {"a", "b", "c"}},
        {"using again makes a picture the most recent",
         20,
         {"a", "b", "c", "a", "d"},
         {},
         {"b", "c"},
         {"a", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pictures pictures;
        for (const auto& n : c.used)
            pictures.held[n] = 10;
        pictures.kept = c.kept;
        ArtworkBudget budget = Used(c.max, c.used);
        EXPECT_EQ(pictures.Trim(budget), c.released);
        EXPECT_EQ(Names(budget.Order().begin(), budget.Order().end()), c.left);
        for (const auto& n : c.released)
            EXPECT_EQ(pictures.held[n], 0u) << n;
    }
}

// An unsaved painting stays when its picture goes: the picture is asked again, stays in the
// order with what it kept, and the budget goes on to the next one.
TEST(ArtworkBudget, WhatAPictureKeepsAfterGoingStillCounts) {
    Pictures pictures;
    pictures.held = {{"a", 30}, {"b", 10}, {"c", 10}};
    pictures.partial = {{"a", 15}};
    ArtworkBudget budget = Used(25, {"a", "b", "c"});
    EXPECT_EQ(pictures.Trim(budget), (Names{"a", "b"})); // 50 -> 35 -> 25
    EXPECT_EQ(Names(budget.Order().begin(), budget.Order().end()), (Names{"a", "c"}));
    pictures.held["c"] = 20; // over again: a is asked again and keeps what it kept
    EXPECT_EQ(pictures.Trim(budget), (Names{"a"}));
    EXPECT_EQ(pictures.held["a"], 15u);
    EXPECT_EQ(Names(budget.Order().begin(), budget.Order().end()), (Names{"a", "c"}));
}

TEST(ArtworkBudget, AForgottenPictureLeavesTheOrderAndSizesAreAskedEachTime) {
    Pictures pictures;
    pictures.held = {{"a", 10}, {"b", 10}};
    ArtworkBudget budget = Used(15, {"a", "b"});
    budget.Forget("a");
    budget.Forget("never used");
    EXPECT_EQ(Names(budget.Order().begin(), budget.Order().end()), Names{"b"});
    EXPECT_TRUE(pictures.Trim(budget).empty());
    budget.Use("a");
    pictures.held["b"] = 1; // b shrank (a texture went elsewhere)
    EXPECT_TRUE(pictures.Trim(budget).empty()) << "11 bytes fit in 15";
}
