/*
 * Checks the saved game record without a user interface: its defaults, loading from text, the
 * marking for saving, the recent colours, palette ids, painted flags and recovery from a damaged
 * file. Tests of the record alone feed text to SetData and read it back through JsonHelper::Dump,
 * touching no file themselves. The golden-file and damaged-file tests go through SaveManager and a
 * temporary folder, calling Registry, then Load, then a lifecycle notice that writes the file. An
 * AppContext must exist before GameData::I() or a GameObject is used, so every test opens with one
 * or opens one per run.
 */
#include "save/GameData.h"
#include "base/ColorPackList.h"
#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/GameObject.h"
#include "save/JsonHelper.h"
#include "save/SaveManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tintora;

namespace {

// The file is opened without the Text flag, so line endings come through untouched and two results
// can be compared byte for byte.
std::string ReadAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

// Without a second argument the swatch has no texture and stands for a plain colour. Each call
// makes a new object, so a test can tell by pointer whether the record kept this swatch or another
// of the same colour.
std::shared_ptr<ColorConfig> Swatch(Color color, Ref<Texture2D> texture = {}) {
    auto s = std::make_shared<ColorConfig>();
    s->color = color;
    s->texture = std::move(texture);
    return s;
}

// Two calls with the same id give two distinct palettes, which is what lets UserPalettes tell the
// stored one from an edited one.
std::shared_ptr<ColorPack> Pack(const std::string& id) {
    auto p = std::make_shared<ColorPack>();
    p->packId = id;
    p->InitEmpty();
    return p;
}

} // namespace

TEST(GameData, FreshInstallDefaults) {
    AppContext ctx({.logToStderr = false});
    GameData& data = GameData::I();
    data.SetData("");
    // The expected colour and palette name come from the catalogue itself, so a change to its
    // first palette does not break this test.
    const auto firstPlain = ColorPackList::I()->colorPacks.front();
    EXPECT_TRUE(data.IsFirstTime());
    EXPECT_TRUE(data.NeedShowTutorial());
    EXPECT_FALSE(data.IsRatePopupShowed());
    EXPECT_EQ(data.CurrentBrushType(), BrushType::Brush);
    EXPECT_EQ(data.GetBrushShowingList(), (std::vector<BrushType>{BrushType::Eraser, BrushType::Bucket,
                                                                  BrushType::Brush, BrushType::Pencil}));
    EXPECT_EQ(data.CurrentColor(), firstPlain->colors.front()->color);
    EXPECT_EQ(data.CurrentColorPackIdName(), firstPlain->name);
    EXPECT_EQ(data.CurrentPackType(), ColorPackType::Plain);
    EXPECT_FALSE(data.CurrentTexture());
    const auto& recent = *data.GetRecentPack();
    EXPECT_EQ(recent.packId, "-2");
    EXPECT_EQ(recent.name, "Recent Colors");
    EXPECT_EQ(recent.type, ColorPackType::Recent);
    ASSERT_EQ(recent.colors.size(), 10u);
    for (const auto& s : recent.colors) {
        EXPECT_EQ(s->color, Color::White());
        EXPECT_EQ(s->color2, Color::Clear());
        EXPECT_FALSE(s->texture);
    }
    EXPECT_TRUE(data.ShouldSave()) << "the defaults must reach disk";
    EXPECT_EQ(data.gameObject().GetName(), "[@GameData]");
}

// The defaults alone mark the record, so the pause notice has something to write although no
// setter was called.
TEST(GameData, FreshInstallFileMatchesGoldenBytes) {
    QTemporaryDir dir;
    {
        AppContext ctx({.dataFolder = dir.path().toStdString(), .logToStderr = false});
        GameData::I().Registry();
        SaveManager::I().Load();
        ctx.Lifecycle().NotifyPause(true);
    }
    const std::string written = ReadAll(dir.filePath("SaveFolder/GameData"));
    const std::string golden = ReadAll(SAVE_TEST_DATA "/GameData.fresh");
    // The comparison is of raw bytes, so key order, spacing and number format count as much as the
    // values. The temporary folder is deleted when the test ends, so on a mismatch the bytes are
    // copied to the system's temporary folder, where they can still be compared with the golden
    // file.
    if (written != golden) {
        const QString actual = QDir::temp().filePath("GameData.fresh.actual");
        QFile out(actual);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(written.data(), static_cast<qint64>(written.size()));
        ADD_FAILURE() << "fresh-install record differs from the golden file; actual bytes in "
                      << actual.toStdString();
    }
}

TEST(GameData, LoadedRecordKeepsMissingDefaultsAndDropsUnknownKeys) {
    AppContext ctx({.logToStderr = false});
    GameData& data = GameData::I();
    // This text lacks most keys, holds one the record does not know and gives the recent palette a
    // single colour. One load therefore shows three rules: gaps keep defaults, strangers are
    // dropped, and a short palette is not filled up to ten.
    data.SetData(R"({"isFirstTime":false,"futureFeature":{"x":1},"currentBrushType":4,)"
                 R"("recentPack":{"packId":"-2","type":0,"name":"Recent Colors","colors":[)"
                 R"({"color":{"r":0.25,"g":0.5,"b":0.75,"a":1.0}}]}})");
    EXPECT_FALSE(data.IsFirstTime());
    EXPECT_TRUE(data.NeedShowTutorial()) << "missing key keeps its default";
    EXPECT_EQ(data.CurrentBrushType(), BrushType::Pencil);
    EXPECT_EQ(data.GetBrushShowingList().size(), 4u);
    EXPECT_EQ(data.GetRecentPack()->colors.size(), 1u) << "a non-empty recent palette is kept";
    EXPECT_EQ(data.GetRecentPack()->type, ColorPackType::Recent);
    EXPECT_EQ(data.CurrentColorPackIdName(), ColorPackList::I()->colorPacks.front()->name);
    EXPECT_TRUE(data.ShouldSave()) << "the repaired name marks the record";
    const std::string written = JsonHelper::Dump(data.GetData());
    EXPECT_EQ(written.find("futureFeature"), std::string::npos);
    EXPECT_NE(written.find(R"("currentBrushType":4)"), std::string::npos);
}

// A round trip: the dump of a default record goes into a second component in the same context.
// Nothing is missing, so nothing is repaired and no mark is set, and dumping it again gives the
// same text.
TEST(GameData, CompleteFileLoadsUnmarked) {
    AppContext ctx({.logToStderr = false});
    GameData& data = GameData::I();
    data.SetData("");
    const std::string text = JsonHelper::Dump(data.GetData());
    GameData& other = *GameObject::Create("second")->AddComponent<GameData>();
    other.SetData(text);
    EXPECT_FALSE(other.ShouldSave());
    EXPECT_EQ(JsonHelper::Dump(other.GetData()), text);
}

TEST(GameData, EveryWriteMarksTheRecord) {
    AppContext ctx({.logToStderr = false});
    // Many of these calls store what the record already holds, such as the brush type Brush, or
    // change nothing, such as deleting the absent palette 9. The mark must come from the call
    // itself and not from a difference in value.
    const std::vector<std::pair<const char*, std::function<void(GameData&)>>> writes = {
        {"IsFirstTime", [](GameData& d) { d.SetIsFirstTime(true); }},
        {"CurrentColorPackId", [](GameData& d) { d.SetCurrentColorPackId(""); }},
        {"CurrentPackType", [](GameData& d) { d.SetCurrentPackType(ColorPackType::Plain); }},
        {"IndexOnColorPack", [](GameData& d) { d.SetIndexOnColorPack(0); }},
        {"TextureSaveInfos", [](GameData& d) { d.SetTextureSaveInfos({}); }},
        {"CurrentColor", [](GameData& d) { d.SetCurrentColor(Color::Red()); }},
        {"CurrentTexture", [](GameData& d) { d.SetCurrentTexture({}); }},
        {"CurrentBrushType", [](GameData& d) { d.SetCurrentBrushType(BrushType::Brush); }},
        {"NeedShowTutorial", [](GameData& d) { d.SetNeedShowTutorial(false); }},
        {"IsRatePopupShowed", [](GameData& d) { d.SetIsRatePopupShowed(true); }},
        {"BrushShowingList", [](GameData& d) { d.SetBrushShowingList({}); }},
        {"SetTextureIsPainted", [](GameData& d) { d.SetTextureIsPainted("a", false); }},
        {"SavePack", [](GameData& d) { d.SavePack(Pack("1")); }},
        {"DeletePack", [](GameData& d) { d.DeletePack(*Pack("9")); }},
        {"AddToRecentPack", [](GameData& d) { d.AddToRecentPack(Swatch(Color::Red())); }},
    };
    // Records loaded from this text start unmarked, whereas one that has just taken its defaults
    // is already marked and could not show the effect of a write.
    const std::string complete = [] {
        GameData& d = *GameObject::Create("source")->AddComponent<GameData>();
        d.SetData("");
        return JsonHelper::Dump(d.GetData());
    }();
    for (const auto& [name, write] : writes) {
        // A component of its own for each write keeps the mark left by one from hiding a missing
        // mark in the next.
        GameData& d = *GameObject::Create(name)->AddComponent<GameData>();
        d.SetData(complete);
        ASSERT_FALSE(d.ShouldSave()) << name;
        write(d);
        EXPECT_TRUE(d.ShouldSave()) << name;
    }
}

TEST(GameData, RecentColours) {
    AppContext ctx({.logToStderr = false});
    GameData& data = GameData::I();
    data.SetData("");
    auto& recent = *data.GetRecentPack();
    int updates = 0;
    // Counts the notices to listeners: an added swatch must raise one, a refused swatch none.
    recent.OnUpdate.Subscribe([&updates] { ++updates; });

    data.AddToRecentPack(Swatch(Color::White()));
    EXPECT_EQ(updates, 0) << "white is already there";
    EXPECT_EQ(recent.colors.size(), 10u);

    std::vector<std::shared_ptr<ColorConfig>> added;
    // Eleven distinct reds, 0 to 0.5 in steps of 0.05, go into ten places. The first one added
    // falls off the end, so slot 0 holds added[10] and slot 9 holds added[1].
    for (int i = 0; i < 11; ++i) {
        added.push_back(Swatch({i / 20.f, 0.1f, 0.2f, 1.f}));
        data.AddToRecentPack(added.back());
    }
    EXPECT_EQ(updates, 11);
    ASSERT_EQ(recent.colors.size(), 10u);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(recent.colors[slot], added[10 - slot]) << "newest first, the swatch itself";

    // This copies the pointers, so the comparisons below notice a moved or replaced swatch even
    // when the colours are equal.
    const auto order = recent.colors;
    data.AddToRecentPack(Swatch(added[5]->color));
    EXPECT_EQ(recent.colors, order) << "a colour already there changes nothing";

    // Within the tolerance (squared distance below 9.99999944e-11) counts as the same.
    const float tiny = 7e-6f;    // squared: 4.9e-11
    const float apart = 1.1e-5f; // squared: 1.21e-10
    // Only red differs, so the squared distance is just the square of that difference. The base is
    // 5 / 20 = 0.25, where neighbouring floats lie about 3e-8 apart, so the offset of 7e-6
    // survives rounding.
    data.AddToRecentPack(Swatch({added[5]->color.r + tiny, 0.1f, 0.2f, 1.f}));
    EXPECT_EQ(recent.colors, order);
    data.AddToRecentPack(Swatch({added[5]->color.r + apart, 0.1f, 0.2f, 1.f}));
    EXPECT_NE(recent.colors, order);

    auto textureA = Texture2D::Create(2, 2);
    auto textureB = Texture2D::Create(2, 2);
    const Color same{0.9f, 0.9f, 0.1f, 1.f};
    // The same colour counts as a different swatch with a different texture, so the first three
    // calls each add one. The fourth repeats textureA and is refused without moving it to the
    // front, which leaves textureB, textureA, then the plain colour.
    data.AddToRecentPack(Swatch(same));
    data.AddToRecentPack(Swatch(same, textureA));
    data.AddToRecentPack(Swatch(same, textureB));
    data.AddToRecentPack(Swatch(same, textureA));
    EXPECT_TRUE(recent.colors[0]->texture == textureB);
    EXPECT_TRUE(recent.colors[1]->texture == textureA);
    EXPECT_FALSE(recent.colors[2]->texture);
    EXPECT_EQ(recent.colors[2]->color, same);

    // The swatch still holds its reference after Destroy(), so the comparison has to look at
    // whether the texture is alive, not just whether one is set.
    ColorConfig destroyed;
    destroyed.color = same;
    destroyed.texture = Texture2D::Create(2, 2);
    destroyed.texture->Destroy();
    EXPECT_TRUE(GameData::IsSameSwatch(destroyed, *recent.colors[2])) << "a destroyed texture counts as none";
}

TEST(GameData, NewPackIds) {
    AppContext ctx({.logToStderr = false});
    struct Case {
        std::vector<std::string> stored;
        std::string expected;
    };
    // The expected id is one more than the largest whole number stored, whatever the order: 5 and
    // 2 give 6, and the gap in 1 and 3 is not filled. Ids that are not plain numbers are passed
    // over, including " 7" and "3x", and so is one too large to hold. With only -5 stored the
    // answer is -4, so the largest id is not assumed to be at least 0.
    const std::vector<Case> cases = {
        {{}, "1"},
        {{"1", "2", "5"}, "6"},
        {{"1", "3"}, "4"},
        {{"5", "2"}, "6"},
        {{"1", "abc", "", " 7", "3x", "2"}, "3"},
        {{"abc"}, "1"},
        {{"99999999999999999999", "4"}, "5"},
        {{"-5"}, "-4"},
    };
    for (const auto& c : cases) {
        GameData& data = *GameObject::Create("d")->AddComponent<GameData>();
        data.SetData("");
        // The ids go straight into the list, past SavePack, so they are stored as given and in
        // this order.
        for (const auto& id : c.stored)
            data.GetCustomPacks().push_back(Pack(id));
        EXPECT_EQ(data.GetNewPackId(), c.expected) << ::testing::PrintToString(c.stored);
    }
}

TEST(GameData, UserPalettes) {
    AppContext ctx({.logToStderr = false});
    GameData& data = GameData::I();
    data.SetData("");
    auto first = Pack("1");
    EXPECT_TRUE(data.SavePack(first));
    EXPECT_TRUE(data.SavePack(Pack("2")));
    auto edited = Pack("1");
    // SavePack goes by packId and returns true only when it added the palette. A second palette
    // with id 1 is turned away, and the pointer check below shows that it did not replace the
    // first.
    EXPECT_FALSE(data.SavePack(edited));
    ASSERT_EQ(data.GetCustomPacks().size(), 2u);
    EXPECT_EQ(data.GetCustomPacks()[0], first) << "the stored palette stays";

    data.DeletePack(*Pack("7"));
    EXPECT_EQ(data.GetCustomPacks().size(), 2u);
    // The palette passed in is a new object, so the match is by id. Only id 1 remains, and 1 + 1
    // gives 2 again.
    data.DeletePack(*Pack("2"));
    EXPECT_EQ(data.GetNewPackId(), "2") << "deleting the newest frees its id";
}

TEST(GameData, PaintedFlags) {
    AppContext ctx({.logToStderr = false});
    GameData& data = GameData::I();
    // Names and values are parallel lists matched by position. A name the catalogue no longer has
    // must still load and be written back, and the new entry for dog goes at the end.
    data.SetData(R"({"textureSaveInfos":{"_keys":["gone_from_catalogue","cat"],)"
                 R"("_values":[{"isPainted":true},{"isPainted":false}]}})");
    EXPECT_TRUE(data.IsTexturePainted("gone_from_catalogue"));
    EXPECT_FALSE(data.IsTexturePainted("cat"));
    EXPECT_FALSE(data.IsTexturePainted("never"));
    data.SetTextureIsPainted("dog", true);
    EXPECT_TRUE(data.IsTexturePainted("dog"));
    data.SetTextureIsPainted("dog", false);
    EXPECT_FALSE(data.IsTexturePainted("dog"));
    EXPECT_TRUE(data.TextureSaveInfos().ContainsKey("dog")) << "a deleted painting keeps its entry";
    const std::string written = JsonHelper::Dump(data.GetData());
    EXPECT_NE(written.find(R"("textureSaveInfos":{"_keys":["gone_from_catalogue","cat","dog"],)"
                           R"("_values":[{"isPainted":true},{"isPainted":false},{"isPainted":false}]})"),
              std::string::npos)
        << written;
}

TEST(GameData, TextThatIsNoRecordLoadsFresh) {
    AppContext ctx({.logToStderr = false});
    GameData& data = GameData::I();
    // This is valid JSON but a list instead of an object, so a check for parse errors alone would
    // let it through.
    data.SetData("[1,2]");
    EXPECT_TRUE(data.IsFirstTime());
    EXPECT_EQ(data.GetRecentPack()->colors.size(), 10u);
    EXPECT_TRUE(data.ShouldSave());
}

TEST(GameData, DamagedFileLoadsAsFreshInstallAndIsKeptAside) {
    QTemporaryDir dir;
    std::string complete;
    {
        // The first context ends with this block, so the second run can know only what is in the
        // file.
        AppContext run1({.dataFolder = dir.path().toStdString(), .logToStderr = false});
        GameData::I().Registry();
        SaveManager::I().Load();
        GameData::I().SetIsFirstTime(false);
        GameData::I().SetTextureIsPainted("cat", true);
        run1.Lifecycle().NotifyQuit();
        complete = ReadAll(dir.filePath("SaveFolder/GameData"));
    }
    // Half of a JSON object has no closing brace, so it cannot be parsed.
    const std::string truncated = complete.substr(0, complete.size() / 2);
    {
        // The block closes the file, which flushes the shortened text to disk before the second
        // run loads it.
        QFile f(dir.filePath("SaveFolder/GameData"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(truncated.data(), static_cast<qint64>(truncated.size()));
    }
    AppContext run2({.dataFolder = dir.path().toStdString(), .logToStderr = false});
    GameData::I().Registry();
    SaveManager::I().Load();
    EXPECT_TRUE(GameData::I().IsLoaded());
    EXPECT_TRUE(GameData::I().IsFirstTime());
    EXPECT_FALSE(GameData::I().IsTexturePainted("cat"));
    EXPECT_EQ(GameData::I().GetRecentPack()->colors.size(), 10u);
    // The damaged bytes must survive unchanged under a new name, because the save below writes a
    // fresh record to the original path.
    const QStringList aside = QDir(dir.filePath("SaveFolder")).entryList({"GameData.broken-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadAll(dir.filePath("SaveFolder/" + aside[0])), truncated);
    run2.Lifecycle().NotifyPause(true);
    EXPECT_EQ(ReadAll(dir.filePath("SaveFolder/GameData")), ReadAll(SAVE_TEST_DATA "/GameData.fresh"));
}
