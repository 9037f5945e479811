/*
 * Pins the JSON the codec writes and what it accepts when reading. A sample record with one field
 * for each kind of value goes through WriteRecord and ReadRecord, and its Fields method names the
 * keys for both directions. Further tests cover exact floats, damaged input, maps stored as two
 * arrays, and the asset form, which differs from the saved record form in images and colours.
 * Changes to the expected strings here are changes to the stored format.
 */
#include "base/JsonCodec.h"
#include "TestResources.h"
#include "base/ImageRegistry.h"
#include "engine/core/AppContext.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

using namespace tintora;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// A negative value and a gap show that enums travel as their number, not as a name or position.
enum class Kind : std::int32_t { Minus = -2, Zero = 0, Three = 3 };

struct Inner {
    int count = 7;
    std::string label = "inner";
    template <class V> void Fields(V& v) {
        v("count", count);
        v("label", label);
    }
};

// The order of the calls in Fields is the order of the keys in the output. The non-zero defaults
// let the tests tell a field left alone from one that was read.
struct Sample {
    bool flag = true;
    std::string text;
    Kind kind = Kind::Three;
    std::int32_t number = 0;
    float ratio = 0.5f;
    Color tint = Color::Clear();
    Ref<Texture2D> image;
    std::vector<Kind> kinds{Kind::Zero, Kind::Minus};
    std::shared_ptr<Inner> inner;
    std::vector<std::shared_ptr<Inner>> inners;
    SerializableDictionary<std::string, Inner> byName;
    template <class V> void Fields(V& v) {
        v("flag", flag);
        v("text", text);
        v("kind", kind);
        v("number", number);
        v("ratio", ratio);
        v("tint", tint);
        v("image", image);
        v("kinds", kinds);
        v("inner", inner);
        v("inners", inners);
        v("byName", byName);
    }
};

std::string Compact(const Sample& s) {
    return JsonCodec::WriteRecord(s, JsonForm::Record).dump();
}

// Reads into a freshly built Sample, so whatever the text leaves out shows its default in the
// result.
Sample Parse(const std::string& text) {
    Sample s;
    JsonCodec::ReadRecord(json::parse(text), s, JsonForm::Record);
    return s;
}

} // namespace

TEST(JsonCodec, WritesFieldsInDeclarationOrderCompactly) {
    AppContext ctx;
    Sample s;
    // Set in the order "b", "a" so that the expected text shows insertion order, not sorted keys.
    s.byName.Set("b", Inner{});
    s.byName.Set("a", Inner{2, "x"});
    // `inner` is null here, yet it is written as a default Inner with count 7. An empty image is
    // written as id 0.
    EXPECT_EQ(
        Compact(s),
        R"({"flag":true,"text":"","kind":3,"number":0,"ratio":0.5,"tint":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},)"
        R"("image":{"instanceID":0},"kinds":[0,-2],"inner":{"count":7,"label":"inner"},"inners":[],)"
        R"("byName":{"_keys":["b","a"],"_values":[{"count":7,"label":"inner"},{"count":2,"label":"x"}]}})");
}

TEST(JsonCodec, FloatsReadBackBitExact) {
    AppContext ctx;
    float denormal;
    // Bit pattern 1 is the smallest positive float, below the normal range.
    const std::uint32_t denormalBits = 1;
    std::memcpy(&denormal, &denormalBits, sizeof denormal);
    // 7.038531e-26 is one of the two floats whose shortest decimal, read as a double, narrows
    // to a neighbouring float.
    const float cases[] = {0.f,       -0.f,          0.1f,           1.f / 3.f, 0.7f,
                           123456.7f, 7.038531e-26f, -7.038531e-26f, FLT_MIN,   FLT_MAX,
                           -FLT_MAX,  denormal,      1e-7f,          16777217.f};
    for (float f : cases) {
        const std::string text = JsonCodec::WriteFloat(f).dump();
        // Starts at a value that is not among the cases, so a read that leaves its target alone
        // cannot pass.
        float back = 42.f;
        ASSERT_TRUE(JsonCodec::ReadFloat(json::parse(text), back)) << text;
        // Compares bits because == treats 0 and -0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << text;
    }
    EXPECT_EQ(JsonCodec::WriteFloat(0.1f).dump(), "0.1");
    EXPECT_EQ(JsonCodec::WriteFloat(0.7f).dump(), "0.7");
}

TEST(JsonCodec, RoundTripKeepsEveryField) {
    AppContext ctx;
    Sample s;
    s.flag = false;
    s.text = "héllo \"quoted\"";
    s.kind = Kind::Minus;
    // Spelled as a subtraction because 2147483648 does not fit in an int, so the lowest value
    // cannot be written as one int literal.
    s.number = -2147483647 - 1;
    s.ratio = 0.3f;
    s.tint = {0.1f, 0.2f, 0.3f, 1.f};
    s.kinds = {Kind::Three};
    s.inner = std::make_shared<Inner>(Inner{1, "one"});
    s.inners = {std::make_shared<Inner>(Inner{2, "two"})};
    s.byName.Set("k", Inner{3, "three"});
    const std::string first = Compact(s);
    const Sample back = Parse(first);
    // Comparing the written text covers each key in Fields at once, without an equality operator
    // on Sample.
    EXPECT_EQ(Compact(back), first);
    EXPECT_EQ(back.tint, s.tint);
    EXPECT_EQ(back.inners.at(0)->label, "two");
}

TEST(JsonCodec, ReadingIsTolerant) {
    AppContext ctx;
    struct Case {
        const char* text;
        bool flag;
        std::int32_t number;
        float ratio;
        const char* label;
    };
    // A value that cannot be used leaves its own field at the default and does not stop the rest:
    // with a null record, `flag` is still read as false. 2.0 counts as the integer 2, while 2.5 is
    // refused and not rounded.
    const Case cases[] = {
        {R"({})", true, 0, 0.5f, "inner"},                                      // missing keys keep defaults
        {R"({"unknown":1,"number":4})", true, 4, 0.5f, "inner"},                // unknown key ignored
        {R"({"flag":"no","number":"4","ratio":null})", true, 0, 0.5f, "inner"}, // wrong kinds keep defaults
        {R"({"number":4294967296,"ratio":1e300})", true, 0, 0.5f, "inner"},     // out of range keeps defaults
        {R"({"number":2.0,"ratio":2})", true, 2, 2.f, "inner"},      // integral float, integer float
        {R"({"number":2.5})", true, 0, 0.5f, "inner"},               // a fraction is no integer
        {R"({"inner":{"count":9}})", true, 0, 0.5f, "inner"},        // nested: missing key kept
        {R"({"inner":null,"flag":false})", false, 0, 0.5f, "inner"}, // null record: defaults
    };
    for (const auto& c : cases) {
        const Sample s = Parse(c.text);
        EXPECT_EQ(s.flag, c.flag) << c.text;
        EXPECT_EQ(s.number, c.number) << c.text;
        EXPECT_EQ(s.ratio, c.ratio) << c.text;
        // A null `inner` stands in as the default label, so the rows hold whether or not the
        // record was created.
        const std::string label = s.inner ? s.inner->label : "inner";
        EXPECT_EQ(label, c.label) << c.text;
    }
    EXPECT_EQ(Parse(R"({"inner":{"count":9}})").inner->count, 9);
    // The null element keeps its place in the list, so the count stays 2.
    EXPECT_EQ(Parse(R"({"inners":[null,{"label":"b"}]})").inners.size(), 2u);
}

TEST(JsonCodec, MapIsRebuiltFromParallelArrays) {
    AppContext ctx;
    struct Case {
        const char* map;
        std::vector<std::pair<std::string, int>> expected;
    };
    // Keys and values pair up by position. A repeated key keeps its first place but takes the last
    // value, so a, b, a with 1, 2, 3 gives a=3, b=2. The key 5 is not a string and is skipped
    // together with its value, so "c" still gets 3. A key without a value gets a default Inner,
    // whose count is 7.
    const Case cases[] = {
        {R"({"_keys":[],"_values":[]})", {}},
        {R"({"_keys":["a","b"],"_values":[{"count":1},{"count":2}]})", {{"a", 1}, {"b", 2}}},
        {R"({"_keys":["a","b","a"],"_values":[{"count":1},{"count":2},{"count":3}]})", {{"a", 3}, {"b", 2}}},
        {R"({"_keys":["a"],"_values":[{"count":1},{"count":2}]})", {{"a", 1}}},   // extra values dropped
        {R"({"_keys":["a","b"],"_values":[{"count":1}]})", {{"a", 1}, {"b", 7}}}, // key without value
        {R"({"_keys":["a",5,"c"],"_values":[{"count":1},{"count":2},{"count":3}]})", {{"a", 1}, {"c", 3}}},
        {R"({"_values":[{"count":1}]})", {}},
    };
    for (const auto& c : cases) {
        const Sample s = Parse(std::string(R"({"byName":)") + c.map + "}");
        std::vector<std::pair<std::string, int>> got;
        for (const auto& [k, v] : s.byName)
            got.emplace_back(k, v.count);
        EXPECT_EQ(got, c.expected) << c.map;
    }
}

TEST(JsonCodec, AssetFormNamesImagesByPathAndTakesHexColours) {
    test_support::TestResources res;
    res.WritePng("Textures/dot");
    AppContext ctx({.resourceRoots = {res.Root()}});
    Sample s;
    // The last two hex digits are alpha: 80 is 128, so alpha becomes 128/255.
    ASSERT_TRUE(JsonCodec::ReadRecord(json::parse(R"({"tint":"#FF000080","image":"Textures/dot"})"), s,
                                      JsonForm::Asset));
    EXPECT_FLOAT_EQ(s.tint.r, 1.f);
    EXPECT_FLOAT_EQ(s.tint.a, 128.f / 255.f);
    ASSERT_TRUE(s.image);
    // WritePng makes 4 by 4 images, so the width shows that the file itself was loaded.
    EXPECT_EQ(s.image->Width(), 4);
    const ordered_json asset = JsonCodec::WriteRecord(s, JsonForm::Asset);
    EXPECT_EQ(asset["image"], "Textures/dot");
    // The same image is written as a path in the asset form and as its stable id in the record
    // form.
    EXPECT_EQ(JsonCodec::WriteRecord(s, JsonForm::Record)["image"]["instanceID"],
              ImageRegistry::IdFor(ImageKind::Texture, "Textures/dot"));
    // A hex string is not a colour in a saved record.
    Sample r;
    JsonCodec::ReadRecord(json::parse(R"({"tint":"#FF0000"})"), r, JsonForm::Record);
    EXPECT_EQ(r.tint, Color::Clear());
}
