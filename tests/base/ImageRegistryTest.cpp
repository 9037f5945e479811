/*
 * Checks that an image's numeric id follows from its kind and resource path, so that a saved id
 * still finds the image in a later run. Two contexts over the same files stand for two runs. The
 * other tests cover images without an id and resources that are destroyed and loaded again.
 */
#include "base/ImageRegistry.h"
#include "TestResources.h"
#include "engine/core/AppContext.h"
#include "engine/gfx/ResourceLoader.h"

#include <gtest/gtest.h>

using namespace tintora;

TEST(ImageRegistry, IdsAreStableAcrossRunsAndResolveToTheSameResource) {
    test_support::TestResources res;
    res.WritePng("Textures/a", Qt::red);
    res.WritePng("Textures/b", Qt::blue);
    int idA = 0;
    {
        AppContext run1({.resourceRoots = {res.Root()}});
        auto a = ImageRegistry::LoadTexture("Textures/a");
        ASSERT_TRUE(a);
        idA = ImageRegistry::StableId(a);
        // IdFor reaches the same number from kind and path alone, without an image; changing
        // either one changes the id.
        EXPECT_EQ(idA, ImageRegistry::IdFor(ImageKind::Texture, "Textures/a"));
        EXPECT_NE(idA, ImageRegistry::IdFor(ImageKind::Texture, "Textures/b"));
        EXPECT_NE(idA, ImageRegistry::IdFor(ImageKind::Sprite, "Textures/a"));
    }
    AppContext run2({.resourceRoots = {res.Root()}});
    EXPECT_FALSE(ImageRegistry::ResolveTexture(idA)) << "unknown until the resource is named in this run";
    // The first run loaded only "a"; loading "b" ahead of it here shows that ids do not depend on
    // load order.
    ImageRegistry::LoadTexture("Textures/b");
    ImageRegistry::LoadTexture("Textures/a");
    auto resolved = ImageRegistry::ResolveTexture(idA);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved.Get(), ResourceLoader::LoadTexture("Textures/a").Get());
    EXPECT_EQ(resolved->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(ImageRegistry::StablePath(resolved), "Textures/a");
}

TEST(ImageRegistry, ImagesWithoutStableNameHaveNone) {
    test_support::TestResources res;
    res.WritePng("Textures/a");
    AppContext ctx({.resourceRoots = {res.Root()}});
    auto made = Texture2D::Create(2, 2);
    made->SetName("Textures/a");
    // The name set by hand matches a real resource, yet the id is 0, the value for no stable
    // image.
    EXPECT_EQ(ImageRegistry::StableId(made), 0) << "a run-time texture named like a resource";
    EXPECT_EQ(ImageRegistry::StableId(Ref<Texture2D>()), 0);
    EXPECT_FALSE(ImageRegistry::ResolveTexture(0));
    EXPECT_FALSE(ImageRegistry::ResolveTexture(12345));
    EXPECT_FALSE(ImageRegistry::LoadTexture("Textures/missing"));

    auto known = ImageRegistry::LoadTexture("Textures/a");
    const int id = ImageRegistry::StableId(known);
    EXPECT_FALSE(ImageRegistry::ResolveSprite(id)) << "a texture id names no sprite";
    known->Destroy();
    EXPECT_EQ(ImageRegistry::StableId(known), 0);
    // The path behind the id was named earlier in this context, so the destroyed texture can be
    // loaded afresh as a new object.
    auto again = ImageRegistry::ResolveTexture(id);
    ASSERT_TRUE(again) << "a destroyed resource is loaded again";
    EXPECT_NE(again.Get(), known.Get());
}

TEST(ImageRegistry, TextureLoadedDirectlyFromResourcesKeepsItsName) {
    test_support::TestResources res;
    res.WritePng("Textures/a");
    AppContext ctx({.resourceRoots = {res.Root()}});
    const int id = ImageRegistry::StableId(ImageRegistry::LoadTexture("Textures/a"));
    // This reload goes through the loader and not the registry, and the new texture still has the
    // id of its path.
    auto direct = ResourceLoader::LoadTexture("Textures/a");
    direct->Destroy();
    auto reloaded = ResourceLoader::LoadTexture("Textures/a");
    EXPECT_EQ(ImageRegistry::StableId(reloaded), id);
}
