/*
 * Checks how the catalogue is loaded from its configuration asset and flattened for lookup.
 * Loading fills only the categories and their pictures; InitTextureList then derives the flat list
 * from them, and FindTexture searches by exact name. A caller therefore has to run InitTextureList
 * after loading before it relies on the flat list. The small config types serve only to test how
 * an asset's path follows from its type name.
 */
#include "catalogue/TextureConfigList.h"
#include "CatalogueFixtures.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tintora;
using tintora::test::MakePicture;

namespace {
std::shared_ptr<TextureCategory> Category(const std::string& name,
                                          std::vector<std::shared_ptr<TextureConfigItem>> pictures) {
    auto c = std::make_shared<TextureCategory>();
    c->name = name;
    c->textures = std::move(pictures);
    return c;
}
} // namespace

TEST(TextureConfigList, FlatListIsTheCategoriesInOrderAndStableOnRebuild) {
    AppContext ctx;
    auto cat = MakePicture("cat"), dog = MakePicture("dog"), rose = MakePicture("rose");
    auto otherCat = MakePicture("cat"); // same key, a different record in a later category
    TextureConfigList list;
    // The record cat sits in two categories and otherCat shares its key, so the flat list has five
    // entries, three of them named "cat": repeats are kept, not merged.
    list.categories = {Category("animals", {cat, dog}), Category("empty", {}),
                       Category("flowers", {rose, cat}), Category("more", {otherCat})};
    list.InitTextureList();
    const std::vector<std::shared_ptr<TextureConfigItem>> expected = {cat, dog, rose, cat, otherCat};
    EXPECT_EQ(list.textures, expected);
    EXPECT_EQ(list.categories.size(), 4u); // the empty category is still listed

    // A rebuild has to start from an empty list; appending would give ten entries.
    list.InitTextureList();
    EXPECT_EQ(list.textures, expected); // no duplicates from a second build

    EXPECT_EQ(list.FindTexture("cat"), cat); // the first occurrence, from the earlier category
    EXPECT_EQ(list.FindTexture("rose"), rose);
    EXPECT_EQ(list.FindTexture("Cat"), nullptr); // ordinal comparison
    EXPECT_EQ(list.FindTexture(""), nullptr);
}

// Configuration assets are found under "Configs/" + the type's name without its namespace
// (loading, caching and retrying are the loader's own tests).
namespace tintora::catalogue_test::deeper {
// Sits two namespaces below tintora, so the path is right only if every qualifier is removed, not
// just the first. It has no fields because only its name matters.
struct NamespacedConfig : ConfigAsset<NamespacedConfig> {
    template <class V> void Fields(V&) {}
};
} // namespace tintora::catalogue_test::deeper

// Declared in the global namespace, the case where there is no qualifier to remove.
struct PlainConfig : tintora::ConfigAsset<PlainConfig> {
    template <class V> void Fields(V&) {}
};

TEST(TextureConfigList, ConfigAssetPathsUseTheShortTypeName) {
    EXPECT_EQ(TextureConfigList::ResourcePath(), "Configs/TextureConfigList");
    EXPECT_EQ(PlainConfig::ResourcePath(), "Configs/PlainConfig");
    EXPECT_EQ(catalogue_test::deeper::NamespacedConfig::ResourcePath(), "Configs/NamespacedConfig");
}

TEST(TextureConfigList, LoadsTheAuthoredFieldsOfTheCatalogue) {
    QTemporaryDir root;
    AppContext ctx({.resourceRoots = {root.path().toStdString()}});
    const std::string base = root.path().toStdString();
    // The asset file has to be in place before I() is called below. The second picture carries an
    // extra key, "unknown", which loading must pass over without losing the picture.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(base + "/Configs/TextureConfigList.json", R"({"categories":[
        {"name":"animals","icon":"Icons/animals","textures":[
            {"isSVG":true,"textureName":"animals_cat","texturePath":"Pictures/animals/cat"},
            {"isSVG":false,"textureName":"animals_dog","texturePath":"Pictures/animals/dog","unknown":1}]},
        {"name":"empty","icon":"Icons/none","textures":[]}]})"));
    auto icon = Texture2D::Create(4, 4);
    // The catalogue names the icon without an extension, while the file is a real 4 x 4 PNG, which
    // gives the width of 4 checked below.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(base + "/Icons/animals.png", icon->EncodeToPNG()));

    auto list = TextureConfigList::I();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->categories.size(), 2u);
    const auto& animals = *list->categories[0];
    EXPECT_EQ(animals.name, "animals");
    ASSERT_TRUE(animals.icon);
    EXPECT_EQ(animals.icon->rect.width, 4.f);
    EXPECT_FALSE(list->categories[1]->icon); // a missing icon resource reads as none
    ASSERT_EQ(animals.textures.size(), 2u);
    EXPECT_TRUE(animals.textures[0]->isSVG);
    EXPECT_EQ(animals.textures[0]->textureName, "animals_cat");
    EXPECT_EQ(animals.textures[0]->texturePath, "Pictures/animals/cat");
    EXPECT_FALSE(animals.textures[1]->isSVG);
    EXPECT_TRUE(list->textures.empty()); // derived only by InitTextureList
    // Both pictures come from "animals"; the empty category adds none.
    list->InitTextureList();
    EXPECT_EQ(list->textures.size(), 2u);
}
