/*
 * Checks the palette list from two sides. The first test walks the palettes that load through the
 * shared instance and holds them to rules on number, ids, row length and textures. The second
 * fills a list by hand to pin the order of the combined list, its caching and the lookup by type.
 * Both open an AppContext before they touch a list.
 */
#include "base/ColorPackList.h"
#include "base/ImageRegistry.h"
#include "engine/core/AppContext.h"

#include <gtest/gtest.h>
#include <set>

using namespace tintora;

TEST(ColorPackList, ShippedPalettesAreCompleteAndLoad) {
    AppContext ctx;
    auto list = ColorPackList::I();
    ASSERT_TRUE(list);
    EXPECT_GE(list->colorPacks.size(), 8u);
    EXPECT_GE(list->gradientPacks.size(), 4u);
    EXPECT_GE(list->texturePacks.size(), 4u);
    // These three sets live across all the lists, so a palette id used by both a plain and a
    // gradient pack fails; `inPack` below starts afresh for each palette.
    std::set<std::string> ids;
    std::set<int> imageIds;
    std::set<std::string> imagePaths;
    const std::pair<const ColorPackList::PackList*, ColorPackType> lists[] = {
        {&list->colorPacks, ColorPackType::Plain},
        {&list->gradientPacks, ColorPackType::Gradient},
        {&list->texturePacks, ColorPackType::Texture},
    };
    for (auto [packs, type] : lists) {
        for (const auto& pack : *packs) {
            SCOPED_TRACE(pack->name);
            EXPECT_EQ(pack->type, type);
            EXPECT_EQ(pack->packId, pack->name);
            EXPECT_TRUE(ids.insert(pack->packId).second) << "palette ids are unique";
            EXPECT_GE(pack->colors.size(), 10u) << "a palette row shows 10 slots";
            std::set<std::string> inPack;
            for (const auto& swatch : pack->colors) {
                EXPECT_EQ(swatch->color.a, 1.f);
                if (type == ColorPackType::Plain) {
                    EXPECT_FALSE(swatch->texture);
                    continue;
                }
                // An assert rather than an expect, because the lines below dereference the
                // texture.
                ASSERT_TRUE(swatch->texture) << "every gradient and pattern swatch has its texture";
                const std::string path = ImageRegistry::StablePath(swatch->texture);
                EXPECT_TRUE(inPack.insert(path).second) << path << " twice in one palette";
                EXPECT_EQ(swatch->texture->Width(), swatch->texture->Height()) << path;
                // Palettes may share a texture, so only the first sighting of a path adds its id.
                // A refused id then means that two different paths map to one number.
                if (imagePaths.insert(path).second) {
                    EXPECT_TRUE(imageIds.insert(ImageRegistry::StableId(swatch->texture)).second)
                        << path << ": stable ids must not collide";
                }
            }
        }
    }
}

TEST(ColorPackList, AllPacksListsPlainThenGradientThenTexture) {
    AppContext ctx;
    ColorPackList list;
    // Sets the name alone; the id and type checked further down are filled in by CorrectPackType.
    auto make = [](const char* name) {
        auto p = std::make_shared<ColorPack>();
        p->name = name;
        return p;
    };
    list.colorPacks = {make("p1"), make("p2")};
    list.gradientPacks = {make("g1")};
    list.texturePacks = {make("t1")};
    auto names = [](const ColorPackList::PackList& packs) {
        std::vector<std::string> out;
        for (const auto& p : packs)
            out.push_back(p->name);
        return out;
    };
    const std::vector<std::string> expected{"p1", "p2", "g1", "t1"};
    EXPECT_EQ(names(list.GetAllPacks()), expected);
    EXPECT_EQ(names(list.AllPacks()), expected);

    // The lists now hold five packs, but AllPacks answers with the four it gathered earlier until
    // ResetData drops that result.
    list.texturePacks.push_back(make("t2"));
    EXPECT_EQ(list.AllPacks().size(), 4u) << "cached";
    list.ResetData();
    EXPECT_EQ(list.AllPacks().size(), 5u);

    list.CorrectPackType();
    EXPECT_EQ(list.colorPacks[1]->packId, "p2");
    EXPECT_EQ(list.colorPacks[1]->type, ColorPackType::Plain);
    EXPECT_EQ(list.gradientPacks[0]->type, ColorPackType::Gradient);
    EXPECT_EQ(list.texturePacks[1]->type, ColorPackType::Texture);

    EXPECT_EQ(&list.PacksOfType(ColorPackType::Gradient), &list.gradientPacks);
    EXPECT_EQ(&list.PacksOfType(ColorPackType::Texture), &list.texturePacks);
    // Types without a list of their own fall back to the plain one. Comparing addresses shows that
    // the member itself is returned, not a copy.
    for (auto type :
         {ColorPackType::Plain, ColorPackType::Recent, ColorPackType::None, ColorPackType::Custom})
        EXPECT_EQ(&list.PacksOfType(type), &list.colorPacks);
}
