/*
 * Checks how a JSON-backed asset is found, loaded, kept and loaded again. A small asset class is
 * read from files in a temporary resource root, and the log is captured to see when loading
 * happens. The tests move from a good file to a missing one, a broken one and a repaired one.
 */
#include "base/ConfigAsset.h"
#include "TestResources.h"
#include "engine/core/AppContext.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tintora;

namespace tintora_config_test {

class PlainAsset : public tintora::ConfigAsset<PlainAsset> {
public:
    std::string title = "default";
    std::vector<int> values;
    // Left out of Fields, so no JSON key can set it; only the hook that runs after loading does.
    int derived = 0;
    template <class V> void Fields(V& v) {
        v("title", title);
        v("values", values);
    }

protected:
    void OnAssetLoaded() override { derived = static_cast<int>(values.size()); }
};

} // namespace tintora_config_test

using tintora_config_test::PlainAsset;

namespace {
// Collects the text of each message logged from this call on and drops the level.
std::vector<std::string> Capture(AppContext& ctx, std::vector<std::string>& lines) {
    ctx.Log().OnMessage.Subscribe([&lines](LogLevel, const std::string& text) { lines.push_back(text); });
    return lines;
}
} // namespace

TEST(ConfigAsset, PathIsConfigsPlusTheClassNameWithoutNamespace) {
    EXPECT_EQ(PlainAsset::ResourcePath(), "Configs/PlainAsset");
}

TEST(ConfigAsset, LoadsOnceAndLogsSuccess) {
    test_support::TestResources res;
    res.WriteText("Configs/PlainAsset.json", R"({"title":"t","values":[1,2,3],"extra":true})");
    AppContext ctx({.resourceRoots = {res.Root()}});
    std::vector<std::string> lines;
    Capture(ctx, lines);
    auto first = PlainAsset::I();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, "t");
    EXPECT_EQ(first->derived, 3);
    EXPECT_EQ(PlainAsset::I().Get(), first.Get());
    // Comparing the whole log also shows that the second I() loaded nothing, since another load
    // would add a line.
    EXPECT_EQ(lines, std::vector<std::string>{"Load resources/Configs/PlainAsset Success"});
    first->Destroy();
    EXPECT_NE(PlainAsset::I().Get(), first.Get()) << "a destroyed asset is loaded again";
}

TEST(ConfigAsset, MissingOrBrokenAssetIsEmptyAndRetried) {
    test_support::TestResources res;
    AppContext ctx({.resourceRoots = {res.Root()}});
    std::vector<std::string> lines;
    Capture(ctx, lines);
    EXPECT_FALSE(PlainAsset::I());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Resources/Configs/PlainAsset cannot found ");

    // The text breaks off after the key, so parsing fails, and the log line is the same as for a
    // missing file.
    res.WriteText("Configs/PlainAsset.json", R"({"title": )");
    EXPECT_FALSE(PlainAsset::I());
    EXPECT_EQ(lines.back(), "Resources/Configs/PlainAsset cannot found ");

    // Neither failure is remembered: the next I() reads the file again and succeeds within the
    // same context.
    res.WriteText("Configs/PlainAsset.json", R"({"title":"late"})");
    ASSERT_TRUE(PlainAsset::I());
    EXPECT_EQ(PlainAsset::I()->title, "late");
    EXPECT_EQ(PlainAsset::I()->values.size(), 0u);
}
