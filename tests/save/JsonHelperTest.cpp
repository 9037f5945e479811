/*
 * Pins the text format JsonHelper uses for lists: a vector is written as the Item member of an
 * object, and text without that shape reads back as an empty vector.
 */
#include "save/JsonHelper.h"
#include "engine/core/AppContext.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {
struct Item {
    std::string name;
    float weight = 0.f;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("weight", weight);
    }
};
} // namespace

TEST(JsonHelper, ArraysTravelInsideAnItemWrapper) {
    AppContext ctx;
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2, 3}), R"({"Item":[1,2,3]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Item":[]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1}, true), "{\n    \"Item\": [\n        1\n    ]\n}");

    const std::vector<Item> items{{"a", 0.1f}, {"b", 2.5f}};
    const std::string text = JsonHelper::ToJson(items);
    EXPECT_EQ(text, R"({"Item":[{"name":"a","weight":0.1},{"name":"b","weight":2.5}]})");
    const auto back = JsonHelper::FromJson<Item>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "b");
    // The text holds the short form 0.1, and parsing it must give back the identical float, so the
    // comparison is exact.
    EXPECT_EQ(back[0].weight, 0.1f);
    for (const char* bad : {"", "[1,2]", R"({"Item":5})", R"({"Item":[1,)"})
        EXPECT_TRUE(JsonHelper::FromJson<int>(bad).empty()) << bad;
}

TEST(JsonHelper, TextThatIsNotUtf8IsStillWritten) {
    AppContext ctx;
    // The lone byte e9 is not a complete UTF-8 sequence, so the output carries the replacement
    // character, bytes ef bf bd, in its place.
    const std::vector<std::string> names{std::string("caf\xe9", 4)};
    const std::string text = JsonHelper::ToJson(names);
    EXPECT_EQ(text, "{\"Item\":[\"caf\xef\xbf\xbd\"]}");
}
