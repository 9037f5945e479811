/*
 * Checks reading brush settings from JSON and turning a brush's settings into a paint command.
 * Parsing fills a settings object or refuses the whole input with a message naming the culprit,
 * and the settings are then applied to a brush that builds commands from them. Which brush is
 * active follows from the enabled and active state of the components, so the second test changes
 * that state step by step.
 */
#include "engine/paint/DecalBrush.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/paint/DecalBrushSettings.h"

#include <gtest/gtest.h>

using namespace tintora;

TEST(DecalBrushSettings, ReadsKnownKeysIgnoresUnknownOnesAndNamesTheBadKey) {
    DecalBrushSettings s;
    std::string error;
    ASSERT_TRUE(DecalBrushSettings::FromJson(
        nlohmann::json::parse(
            R"({"radius": 0.3, "blendMode": "Erase", "color": [1, 0, 0, 0.5], "future": true})"),
        s, &error))
        << error;
    EXPECT_FLOAT_EQ(s.radius, 0.3f);
    EXPECT_EQ(s.blendMode, "Erase");
    EXPECT_FLOAT_EQ(s.color[3], 0.5f);
    EXPECT_FLOAT_EQ(s.opacity, 1.f) << "missing keys keep their defaults";

    const struct {
        const char* json;
        const char* key;
    } bad[] = {
        {R"({"radius": "big"})", "radius"},
        {R"({"color": [1, 0]})", "color"},
        {R"({"shape": 3})", "shape"},
        {R"({"blendMode": "Glow"})", "blendMode"},
        {R"([1, 2])", "object"},
    };
    for (const auto& b : bad) {
        DecalBrushSettings untouched;
        // Emptied for each case, so a message left by an earlier one cannot satisfy the search
        // below.
        error.clear();
        EXPECT_FALSE(DecalBrushSettings::FromJson(nlohmann::json::parse(b.json), untouched, &error))
            << b.json;
        EXPECT_NE(error.find(b.key), std::string::npos) << error;
        EXPECT_FLOAT_EQ(untouched.radius, 0.5f) << "a refused object changes nothing";
    }

    DecalBrushSettings back;
    ASSERT_TRUE(DecalBrushSettings::FromJson(s.ToJson(), back, &error));
    // Compared as JSON, so each value that ToJson writes has to survive the round trip.
    EXPECT_EQ(back.ToJson(), s.ToJson());
}

TEST(DecalBrush, TheLastEnabledActiveBrushIsTheActiveOneAndCommandsCarryItsParameters) {
    AppContext ctx;
    auto a = GameObject::Create("a")->AddComponent<DecalBrush>();
    auto b = GameObject::Create("b")->AddComponent<DecalBrush>();
    EXPECT_EQ(DecalBrush::Active(), b);
    // Switching off the object and, below, disabling the component are two separate ways for a
    // brush to drop out; both must be honoured.
    b->gameObject().SetActive(false);
    EXPECT_EQ(DecalBrush::Active(), a);
    a->SetEnabled(false);
    EXPECT_FALSE(DecalBrush::Active());

    DecalBrushSettings s;
    s.radius = 2.f;
    s.angle = 30.f;
    s.opacity = 0.25f;
    s.blendMode = "Smudge";
    b->gameObject().SetActive(true);
    b->ApplySettings(s);
    const DecalCommand c = b->CreateCommand({1, 2, 0});
    EXPECT_EQ(c.position, Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(c.radius, 2.f);
    EXPECT_FLOAT_EQ(c.angle, 30.f);
    EXPECT_FLOAT_EQ(c.opacity, 0.25f);
    // The settings hold the mode by name, while the command carries the enum value.
    EXPECT_EQ(c.blendMode, DecalBlendMode::Smudge);
    EXPECT_FLOAT_EQ(b->StampDistance(), 0.5f);
}
